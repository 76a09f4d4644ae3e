#include "script/utf8.h"

namespace zembrolt::script {

Utf8Char firstUtf8Char(std::string_view text) {
  const auto byte = [&](std::size_t k) {
    return k < text.size() ? static_cast<unsigned char>(text[k]) : 0;
  };
  const unsigned char lead = byte(0);
  if (text.empty()) return {};
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range, for this lead
  unsigned char high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) low = 0xa0;   // no overlong forms
    if (lead == 0xed) high = 0x9f;  // no surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;  // nothing past U+10FFFF
  } else {
    return {};
  }
  if (byte(1) < low || byte(1) > high) return {};
  char32_t c = lead & (0x7f >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xbf) return {};
    c = (c << 6) | (byte(k) & 0x3f);
  }
  return {length, c};
}

}  // namespace zembrolt::script
