#pragma once
// Which characters a typeface draws, read from its file's character map: what the layout check asks
// of every visible text (a character the shipped typeface lacks shows as an empty box).
//
//   const plat::testkit::Typeface& face = plat::testkit::shippedTypeface();
//   if (!face.draws(U'►')) ...
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plat::testkit {

class Typeface {
 public:
  // Reads the character map of a TrueType or OpenType file; not ok() when it cannot be read.
  explicit Typeface(const std::string& path);
  bool ok() const { return !ranges_.empty(); }
  // Whether the face has a glyph of its own for `c` (spaces and control characters, which draw
  // nothing, always pass). A face that could not be read draws everything: it judges nothing.
  bool draws(char32_t c) const;
  // The characters of `s` (UTF-8) the face does not draw, each once, in order.
  std::u32string lacks(std::string_view s) const;

 private:
  std::vector<std::pair<char32_t, char32_t>> ranges_;  // sorted, inclusive
};

// The app's own typeface, shipped in assets/fonts (regular or bold face), read once.
const Typeface& shippedTypeface(bool bold = false);

// "U+25BA ►": a character as a failure message names it.
std::string describeChar(char32_t c);

}  // namespace plat::testkit
