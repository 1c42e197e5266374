/*
 * Checks the UTF-8 text helpers: counting and cutting by character, case mapping, code point
 * conversion, splitting, trimming, searching and integer parsing. Many rows mix in ill-formed
 * bytes, which count as one character each and are kept, except in the conversion to code points,
 * where they become U+FFFD.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

namespace t = plat::text;

namespace {

// `length` is in characters: "ação" has 4, though it takes 6 bytes. `upper` and `lower` are both
// made from `in`, not from each other.
struct CountCase {
  const char* in;
  size_t length;
  const char* upper;
  const char* lower;
};

TEST(Text, LengthAndCaseByCharacter) {
  const CountCase cases[] = {
      {"", 0, "", ""},
      {"abc", 3, "ABC", "abc"},
      {"ação", 4, "AÇÃO", "ação"},
      {"Ñandú", 5, "ÑANDÚ", "ñandú"},
      {"straße", 6, "STRASSE", "straße"},  // full mapping: one ß becomes two letters
      {"ΟΔΥΣΣΕΥΣ", 8, "ΟΔΥΣΣΕΥΣ", "οδυσσευς"},  // final sigma at the end of the word
      {"İi", 2, "İI", "i̇i"},  // root locale: no Turkish dotless i
      {"a😀b", 3, "A😀B", "a😀b"},
      {"a\xff" "b", 3, "A\xff" "B", "a\xff" "b"},  // an ill-formed byte is kept and counts once
      {"\xe2\x82", 2, "\xe2\x82", "\xe2\x82"},  // a cut-off sequence counts byte by byte
      {"\xc3", 1, "\xc3", "\xc3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(t::length(c.in), c.length);
    EXPECT_EQ(t::upper(c.in), c.upper);
    EXPECT_EQ(t::lower(c.in), c.lower);
  }
}

// Positions and counts are in characters. A start past the end gives "", and a count that is too
// large stops at the end.
TEST(Text, CutsOnCharacterBoundaries) {
  struct Case {
    const char* in;
    size_t start, count;
    const char* out;
  } cases[] = {
      {"ação", 1, 2, "çã"},   {"ação", 2, t::npos, "ão"}, {"ação", 4, 1, ""},     {"ação", 9, 1, ""},
      {"😀x😀", 1, 5, "x😀"}, {"", 0, 3, ""},             {"ΑΒΓ", 0, 0, ""},      {"a\xff" "ç", 1, 2, "\xff" "ç"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.in) + " @" + std::to_string(c.start));
    EXPECT_EQ(t::substr(c.in, c.start, c.count), c.out);
  }
  EXPECT_EQ(t::left("Ñoño", 2), "Ño");
  EXPECT_EQ(t::left("Ñoño", 10), "Ñoño");
  EXPECT_EQ(t::charAt("ßΩ😀", 1), "Ω");
  EXPECT_EQ(t::charAt("ßΩ😀", 2), "😀");
  EXPECT_EQ(t::charAt("ßΩ😀", 3), "");
  // The pieces keep their original bytes, even the ill-formed one, so putting them together gives
  // the input back.
  EXPECT_EQ(t::chars("aç😀\xff"), (std::vector<std::string>{"a", "ç", "😀", "\xff"}));
  EXPECT_TRUE(t::chars("").empty());
}

TEST(Text, LettersAndCodePoints) {
  // A string counts as letters only if it has at least one character and all are letters; "a1" and
  // "" therefore fail.
  for (const char* letter : {"a", "Ç", "ß", "Ω", "я", "中", "ação"}) EXPECT_TRUE(t::isLetter(letter)) << letter;
  for (const char* other : {"", "1", " ", "_", "😀", "a1", "\xff"}) EXPECT_FALSE(t::isLetter(other)) << other;
  EXPECT_TRUE(t::isLetter(U'ñ'));
  EXPECT_FALSE(t::isLetter(U'-'));
  // One above the last Unicode code point.
  EXPECT_FALSE(t::isLetter(char32_t{0x110000}));

  EXPECT_EQ(t::toU32("aç😀"), (std::u32string{U'a', U'ç', U'😀'}));
  EXPECT_EQ(t::toU32("a\xff"), (std::u32string{U'a', U'\uFFFD'}));
  EXPECT_EQ(t::fromU32(U"Ñß😀"), "Ñß😀");
  EXPECT_EQ(t::fromU32(std::u32string{char32_t{0xD800}, char32_t{0x110000}}), "\uFFFD\uFFFD");
  // The round trip holds for well-formed text; the bad byte above would come back as U+FFFD.
  EXPECT_EQ(t::fromU32(t::toU32("ΟΔΥΣΣΕΥΣ ação")), "ΟΔΥΣΣΕΥΣ ação");
}

// The number of parts is one more than the number of separators, so "|a||" has four and "" has one
// empty part.
TEST(Text, SplitKeepsEmptyFieldsAndJoinUndoesIt) {
  struct Case {
    const char* in;
    std::vector<std::string> parts;
  } cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a|b", {"a", "b"}},
      {"|a||", {"", "a", "", ""}},
      {"ç|ñ|😀", {"ç", "ñ", "😀"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(t::split(c.in, '|'), c.parts);
    EXPECT_EQ(t::join(c.parts, "|"), c.in);
  }
  // No parts and a single empty part both join to "", so splitting cannot tell them apart again.
  EXPECT_EQ(t::join({}, ","), "");
}

TEST(Text, TrimReplaceAndSearch) {
  EXPECT_EQ(t::trim("  ação \t\n"), "ação");
  EXPECT_EQ(t::trim("\u00A0\u3000Ñ x\u2003"), "Ñ x");  // Unicode spaces too
  EXPECT_EQ(t::trim(" \t "), "");
  EXPECT_EQ(t::trim(""), "");
  EXPECT_EQ(t::trim(" \xff "), "\xff");

  EXPECT_EQ(t::replaceAll("a_b_c", "_", " "), "a b c");
  EXPECT_EQ(t::replaceAll("aaa", "a", "aa"), "aaaaaa");  // replaced text is not scanned again
  EXPECT_EQ(t::replaceAll("ção ção", "ção", "x"), "x x");
  EXPECT_EQ(t::replaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(t::replaceAll("", "a", "b"), "");

  EXPECT_TRUE(t::startsWith("ñandú", "ña"));
  EXPECT_FALSE(t::startsWith("ña", "ñandú"));
  EXPECT_TRUE(t::endsWith("ñandú", "dú"));
  EXPECT_TRUE(t::endsWith("x", ""));
  EXPECT_TRUE(t::contains("a😀b", "😀"));
  EXPECT_FALSE(t::contains("", "a"));
}

// The default of -1 is no row's real value, so it marks a refusal. The smallest int is written as
// a subtraction because 2147483648 does not fit an int.
TEST(Text, ToIntFallsBackToDefault) {
  struct Case {
    const char* in;
    int out;
  } cases[] = {
      {"42", 42},          {"-7", -7},           {"+7", 7},           {"  12 \t", 12},
      {"007", 7},          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", -1},  {"", -1},             {"   ", -1},          {"-", -1},
      {"+-3", -1},         {"--3", -1},          {"- 3", -1},         {"1 2", -1},
      {"12abc", -1},       {"3.5", -1},          {"0x10", -1},        {"١٢", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(t::toInt(c.in, -1), c.out) << '"' << c.in << '"';
  // Without a second argument the fallback is 0.
  EXPECT_EQ(t::toInt("x"), 0);
}

}  // namespace
