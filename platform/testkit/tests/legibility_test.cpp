// Contrast as a person sees it: worked out from the colours drawn behind a text (fades, canvas
// groups, fills, masks, pictures' own colours) and over it (overlays dim both the letters and their
// background); an outline around the letters stands in for the background when it stands out more.
#include <gtest/gtest.h>

#include <string>

#include "platform/testkit/driver.h"
#include "platform/testkit/legibility.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/looks.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

using namespace plat;
using testkit::contrastRatio;
using testkit::readText;

namespace {

TEST(Contrast, WcagRatios) {
  EXPECT_NEAR(contrastRatio(Color::black(), Color::white()), 21, 0.01);
  EXPECT_NEAR(contrastRatio(Color::white(), Color::black()), 21, 0.01);
  EXPECT_NEAR(contrastRatio(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.5f, 0.5f, 0.5f, 1}), 1, 1e-4);
  // #777 on white is the classic just-short grey (4.48:1); #767676 the just-enough one (4.54:1).
  EXPECT_LT(contrastRatio(Color{0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}, Color::white()), testkit::kLeastContrast);
  EXPECT_GT(contrastRatio(Color{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, Color::white()), testkit::kLeastContrast);
}

class Legibility : public ::testing::Test {
 public:
  void SetUp() override {
    Registry::addScene("Folha", [](Scene& s) {
      GameObject* c = ui::canvas(s);
      ui::panel(c, "Papel", Color::white());
      Text* t = ui::text(c, "Frase", {0, 0, 800, 100}, "Read me", 40);
      t->color = Color::black();
    });
    app.load("Folha");
  }
  void TearDown() override { setPictureColours(nullptr); }
  Text* frase() { return engine().find("Frase")->get<Text>(); }
  Image* papel() { return engine().find("Papel")->get<Image>(); }
  TestApp app;
};

TEST_F(Legibility, WhatIsDrawnBehindAndOverTheTextCounts) {
  struct Case {
    const char* name;
    std::function<void(Legibility&)> change;
    bool faint;
  };
  auto canvas = [] { return engine().find("Canvas"); };
  const Case cases[] = {
      {"black on white", [](Legibility&) {}, false},
      {"the paper faded: black on the camera's black", [](Legibility& l) { l.papel()->setAlpha(0.1f); }, true},
      {"the text at a fifth", [](Legibility& l) { l.frase()->setAlpha(0.2f); }, true},
      {"a canvas group dims the text",
       [canvas](Legibility&) {
         GameObject* g = ui::node(canvas(), "Grupo", {0, -300, 800, 100});
         g->add<CanvasGroup>()->alpha = 0.2f;
         engine().find("Frase")->setParent(g, false);
       },
       true},
      {"a dark overlay over both",
       [canvas](Legibility&) { ui::image(canvas(), "Veu", {0, 0, 900, 200}, "", {0, 0, 0, 0.85f}); }, true},
      {"a light overlay over both",
       [canvas](Legibility&) { ui::image(canvas(), "Veu", {0, 0, 900, 200}, "", {0, 0, 0, 0.2f}); }, false},
      {"a dark panel behind, half filled away from the text",
       [canvas](Legibility&) {
         Image* fita = ui::image(canvas(), "Fita", {0, 0, 900, 200}, "", Color::black());
         fita->type = Image::Type::Filled;
         fita->fillMethod = Image::FillMethod::Vertical;
         fita->fillAmount = 0.1f;  // its bottom tenth only, under the text's rect
         engine().find("Frase")->setAsLastSibling();
       },
       false},
      {"a dark panel behind, masked away",
       [canvas](Legibility&) {
         GameObject* janela = ui::node(canvas(), "Janela", {0, 400, 100, 100});
         janela->add<RectMask2D>();
         ui::image(janela, "Escuro", {0, -400, 900, 200}, "", Color::black());
         engine().find("Frase")->setAsLastSibling();
       },
       false},
      {"a black outline round white letters on white",
       [](Legibility& l) {
         l.frase()->color = Color::white();
         l.frase()->go().add<Outline>()->effectColor = Color::black();
       },
       false},
      {"white letters on white", [](Legibility& l) { l.frase()->color = Color::white(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.load("Folha");
    app.runFrames(1);
    c.change(*this);
    app.runFrames(1);
    testkit::TextReading r = readText(*frase());
    EXPECT_EQ(r.faint(), c.faint) << r.contrast;
    EXPECT_FALSE(r.overflows);
  }
}

// A picture counts as white unless the front end said its colours; then its colour where the
// text is, tinted by the image's colour.
TEST_F(Legibility, APicturesOwnColoursCountWhereTheyAreKnown) {
  papel()->sprite = "papel/listrado";
  EXPECT_FALSE(readText(*frase()).faint());
  // Dark in its middle band, white above and below.
  setPictureColours([](const std::string& name, Vec2 uv) -> std::optional<Color> {
    if (name != "papel/listrado") return std::nullopt;
    return uv.y > 0.4f && uv.y < 0.6f ? Color{0.1f, 0.1f, 0.1f, 1} : Color::white();
  });
  EXPECT_TRUE(readText(*frase()).faint());
  engine().find("Frase")->setPosition({960, 900, 0});  // over the white band
  EXPECT_FALSE(readText(*frase()).faint());
  papel()->color = {0.2f, 0.2f, 0.2f, 1};  // tinted dark
  EXPECT_TRUE(readText(*frase()).faint());
}

// The runner's `screen` marks a text [overflows] at the size its object's scale draws it: the box
// and the letters grow and shrink together, and a line in a box squeezed sideways keeps the
// letters' height and spills.
TEST_F(Legibility, ScreenReadsATextAtTheSizeItsScaleDrawsIt) {
  struct Case {
    const char* name;
    Vec3 scale;
    const char* text;
    bool overflows;
  };
  const Case cases[] = {
      {"as built, it fits", {1, 1, 1}, "Read me, please, once again", false},
      {"scaled down, its letters shrink with its box", {0.3f, 0.3f, 1}, "Read me, please, once again", false},
      {"scaled up, they grow with it", {2, 2, 1}, "Read me, please, once again", false},
      {"squeezed sideways, the letters keep their height", {0.3f, 1, 1}, "Read me, please, once again", true},
      {"too long at any scale", {0.5f, 0.5f, 1}, "Read me, and read me once again, and then read me once more, slowly, to the end", true},
  };
  Driver d(app);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.load("Folha");
    app.runFrames(1);
    frase()->text = c.text;
    frase()->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line
    frase()->go().setLocalScale(c.scale);
    app.runFrames(1);
    std::string linha;
    for (const ScreenItem& it : d.screen())
      if (it.object == &frase()->go()) linha = it.line();
    ASSERT_NE(linha, "");
    EXPECT_EQ(linha.find("[overflows]") != std::string::npos, c.overflows) << linha;
    EXPECT_EQ(readText(*frase()).overflows, c.overflows);
  }
}

}  // namespace
