#pragma once
// A list of at most N values held in place: a case's check records and what its verdict
// names, built for every case and every combination of a design search without touching the
// heap. Only the values held are written, copied or moved, never the room behind them.

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace glassfin {

template <typename T, std::size_t N> class FixedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "values copied as bytes");

  public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    FixedList() = default;
    FixedList(std::initializer_list<T> values) {
        for (const T& value : values) {
            push_back(value);
        }
    }
    FixedList(const FixedList& other) : size_(other.size_) {
        std::memcpy(room_, other.room_, size_ * sizeof(T));
    }
    FixedList& operator=(const FixedList& other) {
        if (this != &other) {
            size_ = other.size_;
            std::memcpy(room_, other.room_, size_ * sizeof(T));
        }
        return *this;
    }
    ~FixedList() = default;

    // A record more than a case can hold is a fault of the steps, never one to pass over.
    void push_back(const T& value) {
        if (size_ == N) {
            throw std::length_error("more values than a fixed list holds");
        }
        ::new (static_cast<void*>(room_ + size_ * sizeof(T))) T(value);
        ++size_;
    }
    void clear() { size_ = 0; }
    // Keeps the values `keep` says true of, in their order.
    template <typename Keep> void keepIf(Keep&& keep) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            if (keep(data()[i])) {
                data()[kept++] = data()[i];
            }
        }
        size_ = kept;
    }

    // A contiguous range: a span of the values is made from the list itself.
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return N; }
    T* data() { return std::launder(reinterpret_cast<T*>(room_)); }
    const T* data() const { return std::launder(reinterpret_cast<const T*>(room_)); }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[size_ - 1]; }
    std::span<const T> span() const { return {data(), size_}; }

  private:
    alignas(T) unsigned char room_[N * sizeof(T)];
    std::size_t size_ = 0;
};

} // namespace glassfin
