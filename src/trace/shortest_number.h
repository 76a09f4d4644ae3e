// The shortest round-trip form of a double, written as libstdc++'s
// std::to_chars(first, last, value) writes it: the fewest significant
// digits that read back as the same double (the nearest such digits when
// several fit), in fixed notation unless scientific is shorter. For
// standard libraries without a floating-point std::to_chars (the
// WebAssembly build's libc++); native builds check it against the real one.
#pragma once

#include <string>

namespace zembrolt::trace {

// value must be finite.
std::string shortestNumber(double value);

}  // namespace zembrolt::trace
