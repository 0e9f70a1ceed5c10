#pragma once
// A list held in place while it has at most N values, on the heap beyond: a case's check
// records and what its verdict names, built for every case and every combination of a design
// search without touching the heap, while a verdict over many cases' records (a schedule's)
// still holds them all. Only the values held are written, copied or moved, never the room.

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace glassfin {

template <typename T, std::size_t N> class SmallList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "values copied as bytes");

  public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SmallList() = default;
    SmallList(std::initializer_list<T> values) {
        for (const T& value : values) {
            push_back(value);
        }
    }
    SmallList(const SmallList& other) { *this = other; }
    SmallList& operator=(const SmallList& other) {
        if (this != &other) {
            size_ = other.size_;
            if (other.spilled()) {
                heap_ = other.heap_;
            } else {
                heap_.clear();
                std::memcpy(room_, other.room_, size_ * sizeof(T));
            }
        }
        return *this;
    }
    ~SmallList() = default;

    void push_back(const T& value) {
        if (size_ < N) {
            ::new (static_cast<void*>(room_ + size_ * sizeof(T))) T(value);
        } else {
            if (size_ == N) {
                heap_.assign(inPlace(), inPlace() + N);
            }
            heap_.push_back(value);
        }
        ++size_;
    }
    void clear() {
        size_ = 0;
        heap_.clear();
    }
    // Keeps the values `keep` says true of, in their order.
    template <typename Keep> void keepIf(Keep&& keep) {
        SmallList kept;
        for (const T& value : *this) {
            if (keep(value)) {
                kept.push_back(value);
            }
        }
        *this = kept;
    }

    // A contiguous range: a span of the values is made from the list itself.
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return spilled() ? heap_.data() : inPlace(); }
    const T* data() const { return spilled() ? heap_.data() : inPlace(); }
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
    bool spilled() const { return size_ > N; }
    T* inPlace() { return std::launder(reinterpret_cast<T*>(room_)); }
    const T* inPlace() const { return std::launder(reinterpret_cast<const T*>(room_)); }

    alignas(T) unsigned char room_[N * sizeof(T)];
    std::size_t size_ = 0;
    std::vector<T> heap_; // every value once there are more than N
};

} // namespace glassfin
