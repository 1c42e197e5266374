// Texts are laid out as a person reads them: lines break between words, a word too wide for its box
// sets the text smaller, best fit takes the largest size that fits, and what does not fit is left
// out (Truncate) or spills (the overflow modes) and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using namespace plat;

namespace {

// With the estimates, a character is half the size wide and lines are 1.15 sizes apart: at size
// 20 a character is 10 pixels, a line 23.
struct Case {
  const char* name;
  std::string text;
  float w, h;
  int size;
  HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical = VerticalWrapMode::Truncate;
  bool bestFit = false;
  std::vector<std::string> lines;
  int px;
  bool shrunk = false, leftOut = false, overflows = false;
};

TEST(TextLayout, LinesBreakBetweenWordsAndWhatDoesNotFitIsSaid) {
  const Case cases[] = {
      {"breaks between words, never inside one", "climbing the tree", 100, 100, 20, {}, {}, false,
       {"climbing", "the tree"}, 20},
      {"the text's own line breaks", "one\ntwo words", 200, 100, 20, {}, {}, false, {"one", "two words"}, 20},
      {"a word wider than the box sets the text smaller", "extraordinarily so", 100, 100, 20, {}, {}, false,
       {"extraordinarily", "so"}, 13, true},
      {"truncate leaves out the lines below the box", "aa bb cc dd", 40, 50, 20, {}, {}, false, {"aa", "bb"}, 20,
       false, true, true},
      {"truncate keeps a first line taller than the box, cut", "aa", 50, 10, 20, {}, {}, false, {"aa"}, 20, false,
       true, true},
      {"vertical overflow keeps every line, past the bottom", "aa bb cc dd", 40, 50, 20, {},
       VerticalWrapMode::Overflow, false, {"aa", "bb", "cc", "dd"}, 20, false, false, true},
      {"horizontal overflow does not break, past the sides", "climbing the tree", 100, 100, 20,
       HorizontalWrapMode::Overflow, {}, false, {"climbing the tree"}, 20, false, false, true},
      {"best fit: the largest size that fits", "aa bb", 100, 100, 14, {}, {}, true, {"aa bb"}, 40},
      {"best fit shrinks a long text below its size", "aa bb cc dd ee ff", 100, 40, 30, {}, {}, true,
       {"aa bb cc dd", "ee ff"}, 17},
      {"fits exactly", "abcd", 40, 23, 20, {}, {}, false, {"abcd"}, 20},
  };
  TestApp app;
  Registry::addScene("Textos", [](Scene& s) { ui::canvas(s); });
  app.load("Textos");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* t = ui::text(engine().find("Canvas"), "T", {0, 0, c.w, c.h}, c.text, c.size);
    t->horizontalOverflow = c.wrap;
    t->verticalOverflow = c.vertical;
    t->resizeTextForBestFit = c.bestFit;
    t->resizeTextMinSize = 10;
    t->resizeTextMaxSize = 40;
    TextLayout l = layoutText(*t);
    EXPECT_EQ(l.lines, c.lines);
    EXPECT_EQ(l.px, c.px);
    EXPECT_EQ(l.shrunkForWord, c.shrunk);
    EXPECT_EQ(l.linesLeftOut, c.leftOut);
    EXPECT_EQ(l.overflows, c.overflows);
    if (!c.overflows) {  // inside its box
      EXPECT_GE(l.x, -1);
      EXPECT_LE(l.x + l.width, c.w + 1);
      EXPECT_GE(l.y, -1);
      EXPECT_LE(l.y + l.height, c.h + 1);
    }
    engine().destroy(&t->go());
    app.runFrames(1);
  }
}

// The alignment places the lines' block in the box, and a scaled text is laid out at its size on
// screen.
TEST(TextLayout, AlignmentAndScalePlaceTheLines) {
  TestApp app;
  Registry::addScene("Textos", [](Scene& s) { ui::canvas(s); });
  app.load("Textos");
  Text* t = ui::text(engine().find("Canvas"), "T", {0, 0, 200, 100}, "abcd", 20);
  t->alignment = TextAnchor::LowerRight;
  TextLayout l = layoutText(*t);
  EXPECT_FLOAT_EQ(l.x, 200 - 40);
  EXPECT_FLOAT_EQ(l.y, 100 - 23);
  t->alignment = TextAnchor::MiddleCenter;
  l = layoutText(*t);
  EXPECT_FLOAT_EQ(l.x, 80);
  EXPECT_FLOAT_EQ(l.y, (100 - 23) / 2.0f);
  t->go().setLocalScale({2, 2, 1});
  l = layoutText(*t);
  EXPECT_EQ(l.px, 40);
  EXPECT_FLOAT_EQ(l.width, 80);
}

}  // namespace
