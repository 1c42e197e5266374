// The common ending of every Grendo lesson game, one row per game: a win replaces the game by its
// book's album (loaded once, named under "CenaChamada") and stores the sticker under the book's game
// key, nothing else; the back button leaves with no key written.
#include "support/jogos.h"

namespace {

using fixture::JogosGrendo;

// One row of the table: the scene to open, the book whose map it is opened from, the album scene
// expected after the win, the preference key that receives the sticker and the sticker's number.
// The last field plays the scene to its win through the fixture, because the games are won in
// different ways.
struct Jogo {
  const char* cena;
  int livro;
  const char* album;
  const char* chave;
  int figurinha;
  std::function<void(JogosGrendo&)> vence;
};

using FinalComum = JogosGrendo;

const std::vector<Jogo>& jogos() {
  static const std::vector<Jogo> j = {
      {"CHALLENGE_49_5", 49, "GameScore3", "GG_gv3", 5, [](JogosGrendo& f) { f.venceOuveEscolhe(12); }},
      {"CHALLENGE_49_9", 49, "GameScore3", "GG_gv3", 9, [](JogosGrendo& f) { f.venceOuveEscolhe(5); }},
      {"CHALLENGE_48_7", 48, "GameScore2", "GG_gv2", 7, [](JogosGrendo& f) { f.venceOuveEscolhe(7); }},
      {"CHALLENGE_49_6", 49, "GameScore3", "GG_gv3", 6,
       [](JogosGrendo& f) { f.venceRodadas<grendo::cha6>(); }},
      {"CHALLENGE_49_7", 49, "GameScore3", "GG_gv3", 7,
       [](JogosGrendo& f) { f.venceRodadas<grendo::cha7>(); }},
      {"CHALLENGE_47_9", 47, "GameScore", "GG", 9,
       [](JogosGrendo& f) { f.venceRodadas<grendo::ScriptPrincipal_cha_Game9>(); }},
      {"CHALLENGE_47_1", 47, "GameScore", "GG", 1, [](JogosGrendo& f) { f.venceGame1(); }},
      {"CHALLENGE_47_12", 47, "GameScore", "GG", 12, [](JogosGrendo& f) { f.venceGv1L12(); }},
  };
  return j;
}

TEST_F(FinalComum, EveryGameEndsInItsBooksAlbumWithItsSticker) {
  for (const Jogo& j : jogos()) {
    SCOPED_TRACE(j.cena);
    livro(j.livro);
    // Both scores get known values that the ending must leave alone. The 4 is written before the
    // key snapshot, so this key can't count as new. The total is 0 while the scene opens and 33
    // just before the win, so a write by the ending would show.
    app.prefs().setInt("totalJogo", 0);
    app.prefs().setInt(prefixo() + "CHALLENGE_Comp" + std::to_string(j.figurinha), 4);
    // Several rows share an album, four of them GameScore3, so the load counts must restart for
    // the check of exactly one load to hold in each row.
    carregadas.clear();
    abre(j.cena);
    ASSERT_TRUE(carregada(j.cena));
    // Taken after the scene has opened, so that keys written on opening are not blamed on the
    // ending.
    const std::vector<std::string> chavesAntes = app.prefs().keys();
    app.prefs().setInt("totalJogo", 33);
    j.vence(*this);
    // A fatal assertion inside a helper returns only from that helper; without this line the loop
    // would go on with a game that was not won.
    if (HasFatalFailure()) return;

    EXPECT_FALSE(carregada(j.cena));
    EXPECT_TRUE(carregada(j.album));
    EXPECT_EQ(carregadas[j.album], 1);
    EXPECT_EQ(app.eng().sceneCount(), 2) << "the map and the album";
    EXPECT_EQ(app.prefs().getString("CenaChamada"), j.album);
    EXPECT_EQ(app.prefs().getInt(j.chave), j.figurinha);
    EXPECT_EQ(app.prefs().getInt("totalJogo"), 33);
    EXPECT_EQ(app.prefs().getInt(prefixo() + "CHALLENGE_Comp" + std::to_string(j.figurinha)), 4);
    std::vector<std::string> novas;
    for (const std::string& k : app.prefs().keys())
      if (std::find(chavesAntes.begin(), chavesAntes.end(), k) == chavesAntes.end()) novas.push_back(k);
    for (const std::string& k : novas) EXPECT_EQ(k, j.chave) << "only the game key is new";
    EXPECT_TRUE(app.net().log().empty());

    // The album leaves the map alone.
    ASSERT_TRUE(d.tap("btnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
    // Rows of one book share the key: left in place, it would already be in the next row's
    // snapshot.
    app.prefs().erase(j.chave);
  }
}

TEST_F(FinalComum, TheBackButtonLeavesWithNoKeyWritten) {
  // Set before the loop so that it is in place when the CHALLENGE_47_1 row goes back; the result
  // is read after the loop.
  app.prefs().setString("pararSom", "0");
  for (const Jogo& j : jogos()) {
    SCOPED_TRACE(j.cena);
    livro(j.livro);
    abre(j.cena);
    // The scenes name their start button differently, so each of the three names is tapped only
    // where it is visible.
    if (d.visible("btStart")) {
      ASSERT_TRUE(d.tap("btStart"));
    }
    if (d.visible("BtnStart")) {
      ASSERT_TRUE(d.tap("BtnStart"));
    }
    if (d.visible("BtnOk")) {
      ASSERT_TRUE(d.tap("BtnOk"));
    }
    app.advance(0.2);
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
    EXPECT_FALSE(app.prefs().has(j.chave));
    // Still the game's own name: leaving this way must not announce an album.
    EXPECT_EQ(app.prefs().getString("CenaChamada"), j.cena);
  }
  // Game1's back also puts the main menu's sound setting back: "0" switches the menu's sound off.
  auto* menu = app.eng().find("controleBase")->get<navigation::ControleMenu>();
  EXPECT_FALSE(menu->comSom);
  EXPECT_FALSE(menu->AudiosParaParar[0]->enabled());
}

TEST_F(FinalComum, TheEndingActsOnceAndAnUnknownBookOpensNothing) {
  livro(48);
  abre("CHALLENGE_48_7");
  // The qualified name is the game's ending class, not this file's fixture alias. The first call
  // ends the game and returns true; the second returns false, and the load count of 1 below
  // confirms that it did nothing.
  grendo::FinalComum fim(48, 7);
  EXPECT_TRUE(fim.termina());
  EXPECT_FALSE(fim.termina());
  app.advance(0.1);
  EXPECT_EQ(carregadas["GameScore2"], 1);
  EXPECT_FALSE(carregada("CHALLENGE_48_7"));

  // A book without an album still returns true on the first call, but it only logs a line, and the
  // scene name stays the one stored by the ending before it.
  grendo::FinalComum outro(51, 3);
  EXPECT_TRUE(outro.termina());
  app.advance(0.1);
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "GameScore2");
  EXPECT_EQ(linhasDoLog("no album for book 51"), 1u);
}

}  // namespace
