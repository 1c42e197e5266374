#pragma once
// A PNG file's soundness, read before the picture decoder sees it: the decoder reports a damaged
// file only with bare lines of its own on standard error, which name no file.
#include <string>
#include <string_view>

namespace plat::front {

// What is wrong with a PNG file's bytes: "" when it is whole (signature, header first, every
// chunk complete with its checksum, the end chunk, image data that inflates to exactly the rows
// its header gives, each with a known filter), else a short description ("cut short at byte 812").
std::string pngDamage(std::string_view bytes);

}  // namespace plat::front
