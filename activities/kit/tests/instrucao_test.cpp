// Where a screen's instruction goes, one per screen: into a title that is empty; a title that reads
// something is the screen's instruction and stays alone, as it is; a screen without a title gets
// one at its top. The table's activity named as the scene
// gives its key before the base's own.
#include <gtest/gtest.h>

#include <string>

#include "activities/kit/instrucao.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Palco {
  plat::TestApp app;
  plat::GameObject* tela = nullptr;
  plat::Text* titulo = nullptr;
  // A screen "Game1" in scene `cena`, with a title "Game1Titulo" reading `titulo` unless null.
  Palco(const char* titulo, const std::string& cena = "Palco") {
    plat::prefs().setInt(engine::DLgs::kChaveIdioma, 1);
    plat::Registry::addScene(cena, [this, titulo](plat::Scene& s) {
      tela = plat::ui::node(plat::ui::canvas(s), "Game1", {0, 0, 1920, 1080});
      if (titulo) this->titulo = plat::ui::text(tela, "Game1Titulo", {0, 470, 1200, 80}, titulo, 40);
    });
    app.load(cena);
  }
  ~Palco() { plat::Registry::clear(); }
};

TEST(Instrucao, AScreenWithATitleOfItsOwnShowsOnlyThatAndAnEmptyTitleTakesTheInstruction) {
  struct Caso {
    const char* titulo;
    const char* visto;  // what the title shows afterwards
  };
  const Caso casos[] = {
      {"", "Listen and touch the picture"},
      {"Ouça e toque na figura", "Ouça e toque na figura"},  // its builder's instruction stays
      {"Tap the red apple", "Tap the red apple"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    Palco p(c.titulo);
    plat::Text* t = kit::mostraInstrucao(*p.tela, "listen_touch");
    EXPECT_EQ(t, p.titulo);
    EXPECT_EQ(p.titulo->text, c.visto);
    // No second line beside it, shown again or not (a part that starts once more).
    EXPECT_EQ(kit::mostraInstrucao(*p.tela, "find_pairs"), p.titulo);
    EXPECT_EQ(p.tela->childCount(), 1u);
  }
}

TEST(Instrucao, AScreenWithoutATitleGetsOneAtItsTop) {
  Palco p(nullptr);
  plat::Text* t = kit::mostraInstrucao(*p.tela, "listen_touch");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->go().name(), "Instrucao");
  EXPECT_EQ(t->text, "Listen and touch the picture");
  EXPECT_GT(t->go().worldRect().y, 0.8f * p.tela->worldRect().h);
  // Shown again (a part that starts once more), it is the same text.
  EXPECT_EQ(kit::mostraInstrucao(*p.tela, "find_pairs"), t);
  EXPECT_EQ(t->text, "Find the pairs");
}

TEST(Instrucao, AKeyTheTableLacksShowsNothingAndSaysSo) {
  Palco p("Game1");
  plat::clearLog();
  EXPECT_EQ(kit::mostraInstrucao(*p.tela, "no_such_key"), nullptr);
  EXPECT_EQ(p.titulo->text, "Game1");
  ASSERT_FALSE(plat::logLines().empty());
  EXPECT_NE(plat::logLines().back().find("no_such_key"), std::string::npos);
}

TEST(Instrucao, TheTablesActivityNamedAsTheSceneGivesTheKey) {
  struct Caso {
    const char* cena;
    const char* chave;
  };
  // Book 47's table names its lessons as their scenes; the book of a scene name must match.
  const Caso casos[] = {
      {"CHALLENGE_47_2", "listen_drag_picture_place"}, {"CHALLENGE_47_7", "find_pairs"}, {"Palco", "paint"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cena);
    Palco p("Game1", c.cena);
    EXPECT_EQ(kit::chaveDaInstrucao(*p.tela, "paint"), c.chave);
  }
}

}  // namespace
