// Grendo 3 (book 49): every marker of the walking map and every bonus road of the claw opens a
// lesson game of the book's table, as the launcher opens it, with its lesson's instruction; a child
// plays one of each family to its win and it ends in the book's album with the lesson's sticker,
// the start record naming the marker; the claw's road after each sticker opens its bonus game.
#include "activities/grendo/arrastar_som.h"
#include "activities/grendo/cenas_livro49.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/instrucao.h"
#include "engine/conteudo.h"
#include "support/arrastar.h"
#include "support/livro49.h"

namespace {

using grendo::FamiliaLicao;

class Livro49 : public fixture::JogosDeArrastar {
 public:
  // The base set-up runs first and book 49 is chosen on top of it. The seed is fixed so that
  // random draws come out the same on each run and a failure can be repeated.
  void SetUp() override {
    JogosDeArrastar::SetUp();
    plat::assets().addClip("Sons/GV3/garra", 4);
    livro(49);
    plat::seedRandom(11);
  }

  static std::string inicio(const std::string& cena) { return fixture::inicioDoJogo49(cena); }
  // The lesson's instruction as the child reads it (the table's key for the scene).
  static std::string instrucao(const std::string& cena) {
    // Walks the activity table for a row whose key starts with book 49 and whose scene name
    // matches, and returns its text in the app's language. No match gives an empty string, which
    // the marker test reports as a failure.
    for (const auto& [chave, a] : engine::conteudo().atividades())
      if (std::get<0>(chave) == 49 && a.nome == cena) return engine::conteudo().instrucao(a.instrucao, kit::linguaDoApp());
    return "";
  }
  bool mostraTexto(const std::string& texto) {
    for (const plat::ScreenItem& i : d.screen())
      if (i.kind == "Text" && i.text == texto && i.coveredBy.empty()) return true;
    return false;
  }

  // A child playing the game on screen to its win.
  void vence(FamiliaLicao j, int licao) {
    // The table's word count sets the number of rounds in the listen-and-pick games and of drags
    // in ArrastaOuve, so a lesson with more words needs no change here.
    const size_t palavras = grendo::palavrasLicao(49, licao).size();
    // A family without a player here ends in FAIL. That and each ASSERT leave only this function,
    // so a caller has to check HasFatalFailure() before going on.
    switch (j) {
      case FamiliaLicao::OuveQuatro:
      case FamiliaLicao::OuveEscolhe: venceOuveEscolhe(static_cast<int>(palavras)); break;
      case FamiliaLicao::Rodadas:
      case FamiliaLicao::RodadasSome: venceRodadas<grendo::RodadasSom>(); break;
      case FamiliaLicao::TurnosPares: venceGv1L12(); break;
      case FamiliaLicao::ArrastaOuve:
        ASSERT_TRUE(d.tap("btStart"));
        // Picture i goes to sound button i: with three words, imagemCG20 goes to btSomCG20, then 1
        // to 1 and 2 to 2. The wait lets each hit clip end before the next drag.
        for (size_t i = 0; i < palavras; ++i) {
          solta("imagemCG2" + std::to_string(i), "btSomCG2" + std::to_string(i));
          app.advance(kAcerto + 0.05);
        }
        app.advance(kPalavra + kAcerto);
        break;
      default: FAIL() << "played by the game's own tests";
    }
  }
};

TEST_F(Livro49, EveryMarkerAndBonusRoadOpensItsLessonGameWithItsInstructionAndItsBackButtonClosesIt) {
  std::vector<std::string> esperadas;
  // Twenty-four markers with two scenes each make 48 names, and the twelve bonus roads below bring
  // the list to 60.
  for (int n = 1; n <= 24; ++n)
    for (const char* tipo : {"CHALLENGE_49_", "DICTATION_49_"}) esperadas.push_back(tipo + std::to_string(n));
  for (int n = 1; n <= 12; ++n) esperadas.push_back("DICTATION_49_" + std::to_string(n) + "B");
  for (const std::string& cena : esperadas) {
    SCOPED_TRACE(cena);
    // ASSERT leaves the whole test, so the first unregistered scene stops the ones after it from
    // being tried; the EXPECTs below let the loop go on.
    ASSERT_NE(plat::Registry::scene(cena), nullptr) << "registered";
    abre(cena);
    ASSERT_TRUE(carregada(cena));
    const grendo::EntradaLivro* e = grendo::entradaDaCena(grendo::entradasLivro49(), cena);
    ASSERT_NE(e, nullptr) << "a row of the book's table";
    const int licao = e->licao;
    EXPECT_FALSE(grendo::palavrasLicao(49, licao).empty()) << "lesson " << licao << " has words in the table";
    if (cena != "DICTATION_49_11") {  // that one plays Grendo 2's lesson 12
      std::vector<std::string> daCena, daLicao;
      for (const auto& p : engine::conteudo().atividade(49, licao, cena).palavras) daCena.push_back(p.clip);
      for (const auto& p : grendo::palavrasLicao(49, licao)) daLicao.push_back(p.clip);
      // The clips are compared as vectors, so a word missing, doubled or in another order fails
      // too.
      EXPECT_EQ(daCena, daLicao) << "the table gives the scene its lesson's words";
    }
    ASSERT_TRUE(d.tap(inicio(cena))) << "its start button is there and uncovered";
    app.advance(0.2);
    const std::string texto = instrucao(cena);
    EXPECT_FALSE(texto.empty()) << "the table gives its instruction";
    EXPECT_TRUE(mostraTexto(texto)) << "the child reads \"" << texto << "\"";
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
    EXPECT_FALSE(app.prefs().has("GG_gv3")) << "left without a sticker";
  }
}

TEST_F(Livro49, OneGameOfEachFamilyPlayedToItsWinEndsInTheAlbumWithItsLessonsSticker) {
  struct Caso {
    const char* cena;
    FamiliaLicao jogo;
    int licao, marcador;
  };
  // Lesson and marker differ past 12: marker 16 belongs to lesson 4 and marker 20 to lesson 8,
  // which shows that the start record keeps the marker and the sticker keeps the lesson.
  const Caso casos[] = {
      {"CHALLENGE_49_1", FamiliaLicao::OuveQuatro, 1, 1},   {"DICTATION_49_2", FamiliaLicao::OuveEscolhe, 2, 2},
      {"CHALLENGE_49_3", FamiliaLicao::Rodadas, 3, 3},      {"DICTATION_49_16", FamiliaLicao::RodadasSome, 4, 16},
      {"CHALLENGE_49_2", FamiliaLicao::ArrastaOuve, 2, 2},        {"DICTATION_49_3", FamiliaLicao::TurnosPares, 3, 3},
      {"CHALLENGE_49_20", FamiliaLicao::TurnosPares, 8, 20},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cena);
    ASSERT_EQ(fixture::familia49(c.cena), c.jogo);
    ASSERT_EQ(fixture::licao49(c.cena), c.licao);
    // A leftover 40 gives the zero expected below its meaning: it has to come from opening the
    // game.
    app.prefs().setInt("totalJogo", 40);
    // Earlier cases load GameScore3 too, so the counts start afresh for the check that this win
    // loads it once.
    carregadas.clear();
    abre(c.cena);
    // The start record says which marker the child opened.
    EXPECT_EQ(app.prefs().getInt("NumeroJogoAtv"), c.marcador);
    EXPECT_EQ(app.prefs().getInt(prefixo() + "gv3_jogoSelecionado"), c.marcador);
    EXPECT_EQ(app.prefs().getInt("totalJogo"), 0);
    vence(c.jogo, c.licao);
    if (HasFatalFailure()) return;

    EXPECT_FALSE(carregada(c.cena));
    EXPECT_TRUE(carregada("GameScore3"));
    EXPECT_EQ(carregadas["GameScore3"], 1);
    EXPECT_EQ(app.prefs().getString("CenaChamada"), "GameScore3");
    EXPECT_EQ(app.prefs().getInt("GG_gv3"), c.licao);
    EXPECT_TRUE(app.net().log().empty()) << "a Grendo game reports nothing to the school";

    // The album presents the sticker; collected, it is the lesson's.
    const std::string figurinha = "Figurinha" + std::to_string(c.licao);
    app.advance(0.2);
    ASSERT_TRUE(d.tap(figurinha));
    app.advance(1 + kFigurinha + 0.2);
    // For lesson 8 the key ends in recompensa8_gv3 and holds the text "8", not a number.
    const std::string chave = prefixo() + "recompensa" + std::to_string(c.licao) + "_gv3";
    EXPECT_EQ(app.prefs().getString(chave), std::to_string(c.licao));
    ASSERT_TRUE(d.tap("btnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
    // Lessons 2 and 3 each come up twice in the table, so a sticker left from the first game could
    // satisfy the check of the second.
    app.prefs().erase("GG_gv3");
    app.prefs().erase(chave);
  }
}

TEST_F(Livro49, TheClawsRoadAfterEveryStickerOpensItsBonusGameWhichClosesItself) {
  app.prefs().setString("EhBonus", "N");
  for (int n = 1; n <= 12; ++n) {
    const std::string bonus = "DICTATION_49_" + std::to_string(n) + "B";
    SCOPED_TRACE(bonus);
    // GG_gv3 holds the sticker just won, and the claw scene picks its bonus from it: 5 leads to
    // DICTATION_49_5B.
    app.prefs().setInt("GG_gv3", n);
    app.prefs().setString("CenaChamada", "GameScore3");  // what the last ending left there
    app.eng().loadScene("DICTATION_49_SCORE", plat::LoadMode::Additive);
    app.advance(8.3);
    ASSERT_TRUE(carregada(bonus));
    EXPECT_FALSE(carregada("DICTATION_49_SCORE"));
    EXPECT_EQ(app.prefs().getString("CenaChamada"), bonus) << "it names itself as it opens";
    EXPECT_EQ(app.prefs().getInt("NumeroJogoAtv"), n);
    ASSERT_TRUE(d.tap(inicio(bonus)));
    app.advance(0.2);
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.advance(0.1);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
  }

  // Played to its win, sticker 7's road ends in the album with sticker 7 again.
  app.prefs().setInt("GG_gv3", 7);
  app.eng().loadScene("DICTATION_49_SCORE", plat::LoadMode::Additive);
  app.advance(8.3);
  ASSERT_TRUE(carregada("DICTATION_49_7B"));
  // Erased once the road has opened, so the 7 read at the end has to come from this win and not
  // from the line that led here.
  app.prefs().erase("GG_gv3");
  vence(fixture::familia49("DICTATION_49_7B"), 7);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(carregada("DICTATION_49_7B"));
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 7);
}

TEST_F(Livro49, ALessonsFourMarkersAreFourDifferentGames) {
  using Jogo = std::pair<FamiliaLicao, void (*)(plat::Scene&)>;  // a family, or a game of its own
  for (int licao = 1; licao <= 12; ++licao) {
    SCOPED_TRACE(licao);
    std::vector<Jogo> jogos;
    // Lesson 5, for example, owns the CHALLENGE and DICTATION scenes of markers 5 and 17, four in
    // all.
    for (int n : {licao, licao + 12})
      for (const char* tipo : {"CHALLENGE_49_", "DICTATION_49_"}) {
        const grendo::EntradaLivro* e = grendo::entradaDaCena(grendo::entradasLivro49(), tipo + std::to_string(n));
        ASSERT_NE(e, nullptr) << tipo << n;
        EXPECT_EQ(e->licao, licao);
        const Jogo j{e->familia, e->propria};
        // Each game is looked up among the earlier ones before it is added. Two rows of one family
        // still pass if their own functions differ.
        EXPECT_EQ(std::count(jogos.begin(), jogos.end(), j), 0) << tipo << n;
        jogos.push_back(j);
      }
  }
}

}  // namespace
