// UTF-8 as the game's messages and traces read it: whole, valid sequences
// only (no overlong forms, no surrogates, nothing past U+10FFFF).
#pragma once

#include <cstddef>
#include <string_view>

namespace zembrolt::script {

// The bytes of the valid UTF-8 character `text` starts with, and the
// character; 0 bytes when it starts with no valid character.
struct Utf8Char {
  std::size_t bytes = 0;
  char32_t value = 0;
};
Utf8Char firstUtf8Char(std::string_view text);

}  // namespace zembrolt::script
