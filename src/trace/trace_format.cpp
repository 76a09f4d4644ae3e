#include "trace/trace_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "script/utf8.h"
#include "trace/shortest_number.h"

namespace zembrolt::trace {

namespace {

void appendInt(std::string& out, long long value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;  // 32 bytes always hold a long long
  out.append(buf, end);
}

void appendKey(std::string& out, std::string_view key) {
  out += out.size() == 1 ? "\"" : ",\"";
  out += key;
  out += "\":";
}

void appendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

}  // namespace

std::string formatNumber(double value) {
  if (!std::isfinite(value)) return "null";
#if defined(__cpp_lib_to_chars)
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  (void)ec;  // the shortest form of a double is at most 24 characters
  return std::string(buf, end);
#else
  // A standard library without std::to_chars for double.
  return shortestNumber(value);
#endif
}

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      const std::size_t length = script::firstUtf8Char(text.substr(i)).bytes;
      if (length == 0) {
        out += "\\ufffd";
        ++i;
        continue;
      }
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    ++i;
  }
  out += "\"";
  return out;
}

std::string formatTraceLine(std::int64_t tick, const TraceState& state) {
  std::string out = "{";
  appendKey(out, "tick");
  appendInt(out, tick);
  appendKey(out, "level");
  appendInt(out, state.level);
  appendKey(out, "shots");
  appendInt(out, state.shots);
  appendKey(out, "x");
  out += formatNumber(state.x);
  appendKey(out, "y");
  out += formatNumber(state.y);
  appendKey(out, "vx");
  out += formatNumber(state.vx);
  appendKey(out, "vy");
  out += formatNumber(state.vy);
  appendKey(out, "grounded");
  appendBool(out, state.grounded);
  appendKey(out, "angle");
  out += formatNumber(state.angle);
  appendKey(out, "power");
  out += formatNumber(state.power);
  appendKey(out, "ugf");
  appendBool(out, state.ugf);
  appendKey(out, "menu");
  appendBool(out, state.menu);
  appendKey(out, "shapes");
  appendInt(out, state.shapes);
  appendKey(out, "decos");
  appendInt(out, state.decos);
  appendKey(out, "song");
  appendInt(out, state.song);
  appendKey(out, "slot");
  out += jsonString(state.slot);
  // Only on the endless screen, so every other line stays as it was.
  if (state.hole != 0) {
    appendKey(out, "hole");
    appendInt(out, state.hole);
  }
  out += "}";
  return out;
}

}  // namespace zembrolt::trace
