#include "report/basis2021/book_date.h"

#include <chrono>
#include <cstdlib>
#include <string_view>

namespace glassfin::book2021 {

std::string bookDateOf(long long secondsSinceEpoch) {
    using namespace std::chrono;
    year_month_day day{floor<days>(sys_seconds{seconds{secondsSinceEpoch}})};
    return std::to_string(static_cast<int>(day.year())) + "年" +
           std::to_string(static_cast<unsigned>(day.month())) + "月" +
           std::to_string(static_cast<unsigned>(day.day())) + "日";
}

std::string bookDate() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0' && seconds >= 0) {
            return bookDateOf(seconds);
        }
    }
    auto now = std::chrono::system_clock::now();
    return bookDateOf(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

} // namespace glassfin::book2021
