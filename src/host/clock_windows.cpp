#include "host/clock.h"

namespace zembrolt {

std::tm utcTime(std::time_t when) {
  std::tm out{};
  gmtime_s(&out, &when);
  return out;
}

std::tm localTime(std::time_t when) {
  std::tm out{};
  localtime_s(&out, &when);
  return out;
}

}  // namespace zembrolt
