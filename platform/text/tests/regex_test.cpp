/*
 * Checks the regex wrapper on several scripts, on groups, replacement, patterns that do not
 * compile, subjects with ill-formed bytes, and copying. Failures are observed through the shared
 * debug log, so a test clears it before the step whose message it looks for.
 */
#include "platform/text/regex.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

// `found` is the result of matches and `whole` that of fullMatch. A row with true and false, such
// as \w+ on "ação!", shows that a hit inside the subject is not enough for the second.
TEST(Regex, SearchAndFullMatchKnowEveryScript) {
  struct Case {
    const char* pattern;
    bool caseless;
    const char* subject;
    bool found, whole;
  } cases[] = {
      {R"(^\w+$)", false, "ção", true, true},
      {R"(\w+)", false, "ação!", true, false},
      {R"(^\w+$)", false, "Ωμέγα", true, true},
      {R"(^\w+$)", false, "中文", true, true},
      {R"(\w)", false, "😀 - !", false, false},
      {R"(\bção\b)", false, "a ção b", true, false},
      {"ÇÃO", true, "ação", true, false},
      {"ÇÃO", false, "ação", false, false},
      {"ñandú", true, "ÑANDÚ", true, true},
      {"σ+", true, "ΣσςΣ", true, true},
      {"straße", true, "STRASSE", false, false},  // caseless is one letter to one letter
      {"a|ab", false, "ab", true, true},          // whole-text match backtracks to the longer branch
      {"", false, "", true, true},
      {"b", false, "", false, false},
      {R"(\d+)", false, "abc 123", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.subject);
    plat::Regex re(c.pattern, c.caseless);
    // Without this, a pattern that failed to compile would pass each row that expects no match.
    ASSERT_TRUE(re.ok());
    EXPECT_EQ(re.matches(c.subject), c.found);
    EXPECT_EQ(re.fullMatch(c.subject), c.whole);
  }
}

TEST(Regex, GroupsOfTheFirstMatch) {
  plat::Regex date(R"((\d\d)/(\d\d)/(\d{4}))");
  EXPECT_EQ(date.groups("de 05/03/2024 a 06/03/2024"),
            (std::vector<std::string>{"05/03/2024", "05", "03", "2024"}));
  EXPECT_TRUE(date.groups("sem data").empty());

  plat::Regex optional(R"((\w+)(?:-(\d+))?)");
  EXPECT_EQ(optional.groups("ação"), (std::vector<std::string>{"ação", "ação", ""}));  // unset group reads ""
}

// $0 stands for the whole match. In the "$$" row four matches give four dollars, since each pair
// in the replacement writes one.
TEST(Regex, ReplaceEveryMatch) {
  struct Case {
    const char* pattern;
    const char* subject;
    const char* replacement;
    const char* out;
  } cases[] = {
      {R"(\s+)", "a  b\tc", " ", "a b c"},
      {R"(\w+)", "olá mundo", "<$0>", "<olá> <mundo>"},
      {R"((\w+)@(\w+))", "joão@escola", "$2:$1", "escola:joão"},
      {"x", "abc", "y", "abc"},
      {"a", "", "b", ""},
      {"ç", "çaçaç", "c", "cacac"},
      {"a", "aaaa", "$$", "$$$$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(plat::Regex(c.pattern).replace(c.subject, c.replacement), c.out);
  }
  const std::string longer(300, 'z');  // more output than the first buffer holds
  EXPECT_EQ(plat::Regex("b").replace("abcb", longer), "a" + longer + "c" + longer);
  // Drops earlier lines, so the message found below comes from this replacement.
  plat::clearLog();
  EXPECT_EQ(plat::Regex("b").replace("abc", "$7"), "abc");  // no such group: unchanged, logged
  EXPECT_TRUE(plat::logContains("replace failed"));
}

TEST(Regex, BadPatternLogsOnceAndFindsNothing) {
  for (const char* bad : {"(abc", "[z-a]", "a{2,1}", "\\", "\xff"}) {
    SCOPED_TRACE(bad);
    plat::clearLog();
    plat::Regex re(bad);
    EXPECT_FALSE(re.ok());
    // Stops the test here if the log is empty, before the first line is read.
    ASSERT_EQ(plat::logLines().size(), 1u);
    EXPECT_NE(plat::logLines()[0].find("bad pattern"), std::string::npos);
    EXPECT_FALSE(re.matches("abc"));
    EXPECT_FALSE(re.fullMatch("abc"));
    EXPECT_TRUE(re.groups("abc").empty());
    EXPECT_EQ(re.replace("abc", "x"), "abc");
    // Copying must also work when there is no compiled code to duplicate.
    plat::Regex copy = re;
    EXPECT_FALSE(copy.ok());
  }
}

TEST(Regex, IllFormedSubjectIsSearchedAroundTheBadBytes) {
  plat::Regex word(R"(\w+)");
  // The literal is split because a hex escape takes in every hex digit that follows, and the 'a'
  // of "ação" is one. The subject holds two words, with a stray byte in front, a lone lead byte
  // between them and a cut-off sequence at the end.
  const std::string bad = "\xff" "ação\xc3" "x\xe2\x82";
  EXPECT_TRUE(word.matches(bad));
  EXPECT_FALSE(word.fullMatch(bad));
  EXPECT_FALSE(word.fullMatch("\xff" "ab"));
  EXPECT_FALSE(word.fullMatch("ab\xff"));
  EXPECT_TRUE(word.fullMatch("ab"));
  EXPECT_EQ(word.groups(bad), (std::vector<std::string>{"ação"}));
  // Both words are replaced and the ill-formed bytes come through unchanged.
  EXPECT_EQ(word.replace(bad, "w"), "\xff" "w\xc3" "w\xe2\x82");
  // The match can reach only byte 1 of 2, although $ may hold before the bad byte.
  EXPECT_FALSE(plat::Regex("^.+$").fullMatch("a\xff"));
  EXPECT_TRUE(plat::Regex("^.+$").fullMatch("aç"));
}

TEST(Regex, CopiesAreIndependent) {
  plat::Regex a("ção", true);
  plat::Regex b = a;
  plat::Regex c("x");
  c = b;
  // Replacing the first object's code must leave the two copies working, which fails if they share
  // it.
  a = plat::Regex("zzz");
  EXPECT_TRUE(b.matches("AÇÃO"));
  EXPECT_TRUE(c.matches("AÇÃO"));
  EXPECT_FALSE(a.matches("AÇÃO"));
  EXPECT_EQ(c.pattern(), "ção");
}

}  // namespace
