#pragma once
// The date a book is written, as its cover prints it ("2026年12月24日"). SOURCE_DATE_EPOCH,
// when set, stands for the clock, so that a book can be made again byte for byte.

#include <string>

namespace glassfin::book2021 {

std::string bookDate();
// The date of a moment given in seconds since 1970 (UTC).
std::string bookDateOf(long long secondsSinceEpoch);

} // namespace glassfin::book2021
