// The instruction at the top of the shipped activity screens, as a child sees it: in the language
// chosen with the flags, readable (a size read with ease, inside its box and the screen), not under
// anything and over nothing else the screen shows; and it follows a change of language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/tests/visivel.h"
#include "app/registry.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

struct Tela {
  plat::TestApp app;
  plat::Driver d{app};
  // The scene opened as a launcher opens it, in the language stored by the flags (0 pt, 1 en, 2 es).
  Tela(const std::string& cena, int lingua) {
    app::registerAll();
    plat::prefs().setInt(engine::DLgs::kChaveIdioma, lingua);
    plat::prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.advance(0.5);
  }
  ~Tela() { plat::Registry::clear(); }
  std::string tela() const {
    std::string s;
    for (const auto& it : d.screen()) s += it.line(true) + "\n";
    return s;
  }
  // The visible text that reads `texto`, or null.
  const plat::ScreenItem* texto(const std::string& texto) const {
    items_ = d.screen();
    for (const auto& it : items_)
      if (it.kind == "Text" && it.text == texto) return &it;
    return nullptr;
  }

 private:
  mutable std::vector<plat::ScreenItem> items_;
};

// What is wrong with how `it` reads on its screen ("" when nothing is).
std::string comoSeLe(const Tela& t, const plat::ScreenItem& it) {
  const auto* txt = it.object->get<plat::Text>();
  if (txt->fontSize < 28) return "font size " + std::to_string(txt->fontSize);
  if (txt->preferredWidth() > it.rect.w + 1) return "wider than its box";
  const float w = static_cast<float>(plat::Input::screenWidth()), h = static_cast<float>(plat::Input::screenHeight());
  if (it.rect.x < 0 || it.rect.y < 0 || it.rect.x + it.rect.w > w || it.rect.y + it.rect.h > h) return "outside the screen";
  if (std::string c = kit::teste::descoberto(t.d, it.object); !c.empty()) return c;
  // Over nothing else: no text, button, field or picture of the screen (its backgrounds and covering
  // panels aside) shares its box.
  for (const auto& o : t.d.screen()) {
    if (o.object == it.object || it.object->isChildOf(o.object) || o.object->isChildOf(it.object)) continue;
    if (o.rect.w * o.rect.h > 0.4f * w * h) continue;
    if (o.rect.overlaps(it.rect)) return "over " + o.path;
  }
  return "";
}

TEST(Instrucao, EachActivityScreenShowsItsInstructionAtTheTopInTheAppsLanguage) {
  struct Caso {
    const char* cena;  // a chain of parts, a dictation, a Grendo lesson
    int lingua;
    const char* texto;
  };
  const Caso casos[] = {
      {"CHALLENGE_51_1", 0, "Leia a palavra e toque na figura"},  // the word to find is written
      {"CHALLENGE_51_1", 1, "Read the word and touch its picture"},
      {"CHALLENGE_51_1", 2, "Lee la palabra y toca su dibujo"},
      {"DICTATION_51_1", 0, "Ouça e arraste a palavra até a figura"},  // the word boxes onto the pictures
      {"DICTATION_51_1", 1, "Listen and drag the word to its picture"},
      {"DICTATION_51_1", 2, "Escucha y arrastra la palabra a su dibujo"},
      {"CHALLENGE_47_2", 0, "Ouça e arraste a figura até o seu lugar"},  // pictures into frames
      {"CHALLENGE_47_2", 1, "Listen and drag the picture to its place"},
      {"CHALLENGE_47_2", 2, "Escucha y arrastra el dibujo a su lugar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cena) + " in language " + std::to_string(c.lingua));
    Tela t(c.cena, c.lingua);
    const plat::ScreenItem* it = t.texto(c.texto);
    ASSERT_NE(it, nullptr) << t.tela();
    EXPECT_EQ(comoSeLe(t, *it), "") << t.tela();
    // At the top: in the upper fifth of the screen.
    EXPECT_GT(it->rect.y, 0.8f * static_cast<float>(plat::Input::screenHeight())) << t.tela();
  }
}

TEST(Instrucao, TheInstructionFollowsAChangeOfLanguage) {
  Tela t("CHALLENGE_47_2", 0);
  ASSERT_NE(t.texto("Ouça e arraste a figura até o seu lugar"), nullptr) << t.tela();
  engine::DLgs::SetaIdioma(2);  // as the flags do
  t.app.advance(0.1);
  EXPECT_NE(t.texto("Escucha y arrastra el dibujo a su lugar"), nullptr) << t.tela();
}

}  // namespace
