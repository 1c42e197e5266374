#pragma once
// UTF-8 text helpers. Everything that counts, cuts or changes the case of a text works on Unicode
// characters (code points). A byte that is not part of a well-formed UTF-8 sequence counts as one
// character of its own and is kept as it is where a helper returns pieces of the input.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::text {

inline constexpr size_t npos = static_cast<size_t>(-1);

size_t length(std::string_view s);
// Full Unicode case mapping with the root locale ("ß" upper-cases to "SS", no Turkish dotless i).
std::string upper(std::string_view s);
std::string lower(std::string_view s);
// `count` characters from character `start` on; an out-of-range start gives "".
std::string substr(std::string_view s, size_t start, size_t count = npos);
std::string charAt(std::string_view s, size_t i);  // "" past the end
std::vector<std::string> chars(std::string_view s);
std::string left(std::string_view s, size_t n);

bool isLetter(char32_t c);
// True when `s` is not empty and every character in it is a letter.
bool isLetter(std::string_view s);

// Ill-formed bytes decode to U+FFFD; surrogates and values past U+10FFFF encode as U+FFFD.
std::u32string toU32(std::string_view s);
std::string fromU32(std::u32string_view s);

// Keeps empty fields: split("a,,b", ',') is {"a", "", "b"}; split("", ',') is {""}.
std::vector<std::string> split(std::string_view s, char sep);
std::string join(const std::vector<std::string>& parts, std::string_view sep);
// Removes Unicode white space at both ends.
std::string trim(std::string_view s);
// Replaces every occurrence, left to right, without rescanning replaced text; an empty `from` changes nothing.
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
bool startsWith(std::string_view s, std::string_view prefix);
bool endsWith(std::string_view s, std::string_view suffix);
bool contains(std::string_view s, std::string_view needle);
// Decimal integer with an optional sign and surrounding blanks; anything else, or a value out of
// the int range, gives `def`.
int toInt(std::string_view s, int def = 0);
// The same reading; empty when the text is not such an integer.
std::optional<int> parseInt(std::string_view s);

// The device's number format: the decimal separator that numbers shown to a person use ('.' unless
// set, for example ',' for Portuguese).
void setDecimalSeparator(char c);
// `v` rounded to `decimals` places, without trailing zeros ("50", "16.7"), in the device's format.
std::string formatDecimal(double v, int decimals);

}  // namespace plat::text
