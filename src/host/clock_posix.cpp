#include "host/clock.h"

namespace zembrolt {

std::tm utcTime(std::time_t when) {
  std::tm out{};
  gmtime_r(&when, &out);
  return out;
}

std::tm localTime(std::time_t when) {
  std::tm out{};
  localtime_r(&when, &out);
  return out;
}

}  // namespace zembrolt
