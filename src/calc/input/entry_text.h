#pragma once
// A field's text that is almost always one of its list's entries: an entry is held as the
// list's own text, anything else as a copy of its own, so that reading an entry allocates
// nothing and any other text is still there to be refused by name.

#include <initializer_list>
#include <string>
#include <string_view>

namespace glassfin {

class EntryText {
  public:
    EntryText() = default;
    EntryText(const EntryText& other) { *this = other; }
    EntryText& operator=(const EntryText& other) {
        if (this != &other) {
            own_ = other.own_;
            owned_ = other.owned_;
            view_ = owned_ ? std::string_view(own_) : other.view_;
        }
        return *this;
    }
    ~EntryText() = default;

    // `entries` are texts of static storage, the field's list.
    void assign(std::string_view text, std::initializer_list<std::string_view> entries) {
        for (std::string_view entry : entries) {
            if (text == entry) {
                own_.clear();
                owned_ = false;
                view_ = entry;
                return;
            }
        }
        own_.assign(text);
        owned_ = true;
        view_ = own_;
    }

    std::string_view view() const { return view_; }
    operator std::string_view() const { return view_; }
    bool empty() const { return view_.empty(); }

    friend bool operator==(const EntryText& a, std::string_view b) { return a.view_ == b; }
    friend std::string operator+(std::string_view a, const EntryText& b) {
        std::string joined(a);
        joined += b.view_;
        return joined;
    }
    friend std::string operator+(const EntryText& a, std::string_view b) {
        std::string joined(a.view_);
        joined += b;
        return joined;
    }

  private:
    std::string own_;
    bool owned_ = false;
    std::string_view view_;
};

} // namespace glassfin
