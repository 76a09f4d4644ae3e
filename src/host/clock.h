// Calendar time in the C library's thread-safe calls, which differ between
// POSIX systems and Windows.
#pragma once

#include <ctime>

namespace zembrolt {

std::tm utcTime(std::time_t when);
std::tm localTime(std::time_t when);

}  // namespace zembrolt
