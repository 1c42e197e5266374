#pragma once
// Standard base64 (RFC 4648 alphabet, with padding, no line breaks when encoding).
#include <optional>
#include <string>
#include <string_view>

namespace plat {

std::string base64Encode(std::string_view bytes);
// Skips spaces, tabs and line breaks; nothing for any other character outside the alphabet, a
// length that is not a whole number of groups, or padding that is not at the end.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace plat
