// The calendar time as the operating system breaks it down.
#pragma once

#include <ctime>

namespace zembrolt {

std::tm localTime(std::time_t t);
std::tm utcTime(std::time_t t);

}  // namespace zembrolt
