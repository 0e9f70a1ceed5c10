#pragma once
// The process in a locale whose decimal mark is a comma, as a window started on a German
// desktop runs (Qt sets the process locale from the desktop's): printf and strtod then write
// and read "0,45". The C locale again at the end.

#include <clocale>
#include <string>

namespace glassfin::testing {

class CommaLocale {
  public:
    static constexpr const char* name = "de_DE.UTF-8";
    // Why a test can't run: it says so rather than pass in a locale it did not get.
    static constexpr const char* missing =
        "the locale de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it)";

    CommaLocale() {
        set_ = std::setlocale(LC_ALL, name) != nullptr &&
               std::string(std::localeconv()->decimal_point) == ",";
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool isSet() const { return set_; }

  private:
    bool set_ = false;
};

} // namespace glassfin::testing
