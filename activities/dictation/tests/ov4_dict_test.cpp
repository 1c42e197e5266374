// The letter-button dictation played as a child would: taps on the letter buttons.
#include <gtest/gtest.h>

#include <set>

#include "activities/dictation/ov4_dict.h"
#include "activities/dictation/tests/support/jogo.h"

namespace {

// Plays scene DICTATION_5_14, where a word's pieces are tapped in order on eight letter buttons.
// The first buttons show the word's own pieces, shuffled, and the others show random filler
// letters, so helpers find a button by its label. A click is judged by that label against the next
// piece, and acertoRodada tells how many are already placed. Set-up, feedback and the sound button
// all take clock time, so the helpers advance it before the next tap. The game ends when the
// rounds run out or at the third lost word.
struct Ditado : fixture::Jogo<dictation::OV4_Dict> {
  explicit Ditado(const std::function<void(dictation::OV4_Dict&)>& ajusta = {})
      : fixture::Jogo<dictation::OV4_Dict>("DICTATION_5_14", ajusta) {
    t.app.advance(0.5);  // the first set-up
  }
  std::string rotulo(size_t i) { return tela->Alternativas[i]->text; }
  // The button showing `peca`, the word's own button first.
  int botao(const std::string& peca, bool filler = false) {
    // The word's n pieces sit on buttons 0 to n-1, so a search for a filler starts at n. The
    // result is -1 when no button shows the piece.
    const size_t n = tela->ListaOV4[static_cast<size_t>(tela->rodada)].LetrasResposta.size();
    for (size_t i = filler ? n : 0; i < tela->Alternativas.size(); ++i)
      if (rotulo(i) == peca) return static_cast<int>(i);
    return -1;
  }
  void clica(int i, double espera = 0.05) {
    ASSERT_TRUE(d().tap("Letra" + std::to_string(i + 1))) << i;
    t.app.advance(espera);
  }
  // Returns a copy, so a loop over the pieces keeps its word even when the round changes under it.
  std::vector<std::string> pecas() { return tela->ListaOV4[static_cast<size_t>(tela->rodada)].LetrasResposta; }
  void palavra() {
    for (const std::string& p : pecas()) clica(botao(p));
    t.app.advance(2.5);  // the fisherman, then the next set-up
  }
  // Three clicks on a button that is not the next piece: the word is lost and shown.
  void perde() {
    // The number of pieces already placed is also the index of the next one.
    const std::string proxima = pecas()[static_cast<size_t>(tela->acertoRodada)];
    int errado = 0;
    while (rotulo(static_cast<size_t>(errado)) == proxima) ++errado;
    // Each wrong click is followed by 2.05 s, enough to outlast the 2 s feedback before the next
    // click.
    for (int i = 0; i < 3; ++i) clica(errado, 2.05);
    t.app.advance(0.5);
  }
};

TEST(OV4_Dict, PiecesBuildTheAnswerLineWithTheGetUpSpacing) {
  Ditado j;
  EXPECT_EQ(j.texto("NumExercicio"), "1.");
  // The pieces are shuffled over the buttons, so they are compared as a multiset, which ignores
  // order but still counts repeats.
  std::multiset<std::string> primeiros, esperados{"G", "E", "T", "U", "P"};
  for (size_t i = 0; i < 5; ++i) primeiros.insert(j.rotulo(i));
  EXPECT_EQ(primeiros, esperados);
  for (size_t i = 5; i < j.tela->Alternativas.size(); ++i) {
    ASSERT_EQ(j.rotulo(i).size(), 1u);
    EXPECT_TRUE(j.rotulo(i)[0] >= 'A' && j.rotulo(i)[0] <= 'Z') << j.rotulo(i);
  }
  // The space comes in together with the "U": after three pieces the line is "GET", with nothing
  // behind it.
  const char* linhas[5] = {"G", "GE", "GET", "GET U", "GET UP"};
  for (int k = 0; k < 5; ++k) {
    j.clica(j.botao(j.pecas()[static_cast<size_t>(k)]));
    EXPECT_EQ(j.texto("CampoResposta"), linhas[k]);
  }
  EXPECT_TRUE(j.visivel("PescadorPescando"));
  EXPECT_EQ(j.tela->acertos, 1);
  j.t.app.advance(2.0);
  EXPECT_FALSE(j.visivel("PescadorPescando"));
  // The next round's set-up takes 0.5 s.
  EXPECT_EQ(j.texto("NumExercicio"), "1.");
  j.t.app.advance(0.5);
  EXPECT_EQ(j.texto("NumExercicio"), "2.");
  EXPECT_EQ(j.texto("CampoResposta"), "");
}

TEST(OV4_Dict, ALostWordShowsItsPiecesJoined) {
  Ditado j;
  j.clica(j.botao("G"));
  // "P" belongs to the word, but after "G" the next piece is "E", so it counts as wrong all three
  // times.
  for (int i = 0; i < 3; ++i) j.clica(j.botao("P"), 2.05);
  EXPECT_EQ(j.tela->erros, 1);
  EXPECT_EQ(j.texto("CampoResposta"), "GETUP");
}

TEST(OV4_Dict, AFillerShowingTheNextPieceCounts) {
  // A round whose button fillers are all drawn: one piece on eight buttons.
  Ditado j([](dictation::OV4_Dict& t) {
    // Put at the front, this becomes round 0; its single piece takes button 0 and leaves seven
    // buttons for fillers.
    t.ListaOV4.insert(t.ListaOV4.begin(), dictation::InfoRodada{{"A"}, {}});
  });
  int filler = j.botao("A", true);
  for (int tentativa = 0; filler < 0 && tentativa < 40; ++tentativa) {
    // Reroll the fillers of the first round until one shows "A" (seeded, so this is short).
    j.tela->rodada = 0;
    // Starts at 1 so that button 0 keeps the word's own piece.
    for (size_t i = 1; i < j.tela->Alternativas.size(); ++i) j.tela->Alternativas[i]->text = dictation::OV4_Dict::embaralhaLetra();
    filler = j.botao("A", true);
  }
  // Rules out both -1, no filler found, and 0, the word's own button.
  ASSERT_GT(filler, 0);
  j.clica(filler);
  EXPECT_EQ(j.tela->acertos, 1);
}

TEST(OV4_Dict, TenRoundsWithTwoLostPassAndTheThirdLossClosesAfterItsDisplay) {
  {
    Ditado j;
    for (int r = 0; r < 10; ++r) {
      // Two lost rounds of ten leave eight hits: 8/10 = 80%, a pass.
      if (r == 3 || r == 7)
        j.perde();
      else
        j.palavra();
    }
    EXPECT_EQ(j.texto("pcent"), "80%");
    EXPECT_TRUE(j.visivel("congrat"));
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
    EXPECT_EQ(j.relatorios(), 1);
  }
  Ditado j;
  j.palavra();
  j.perde();
  j.perde();
  const std::string proxima = j.pecas()[0];
  // Button 0 is the wrong choice unless it shows the first piece, in which case button 1 is taken.
  const int errado = proxima == j.rotulo(0) ? 1 : 0;
  // The last wait is short so that the test can look inside the 2 s display: the panel is still
  // hidden at 1.95 s and open at 2.05 s.
  for (int i = 0; i < 3; ++i) j.clica(errado, i < 2 ? 2.05 : 0.05);
  EXPECT_FALSE(j.visivel("painelScore"));
  j.t.app.advance(1.9);
  EXPECT_FALSE(j.visivel("painelScore"));
  j.t.app.advance(0.1);
  // One word built and three lost make 1/4 = 25%.
  EXPECT_EQ(j.texto("pcent"), "25%");
  EXPECT_TRUE(j.visivel("tryagain"));
  EXPECT_EQ(j.tela->rodada, 4);
  j.t.app.advance(3);
  // The round index has moved to 4, but no set-up follows the close, so the number on screen stays
  // at the fourth exercise.
  EXPECT_EQ(j.texto("NumExercicio"), "4.");
  EXPECT_EQ(j.relatorios(), 1);
}

TEST(OV4_Dict, TheSoundButtonBlocksForTwoSeconds) {
  Ditado j;
  ASSERT_TRUE(j.d().tap("BtnSom"));
  EXPECT_FALSE(j.visivel("PescadorPescando"));
  j.t.app.advance(1.95);
  EXPECT_TRUE(j.visivel("FundoEspera"));
  // The tap itself fails while the cover is up, so the letter never reaches the game.
  EXPECT_FALSE(j.d().tap("Letra1"));
  j.t.app.advance(0.1);
  EXPECT_FALSE(j.visivel("FundoEspera"));
}

TEST(OV4_Dict, BadRoundsAreSkippedOrEndTheGame) {
  {
    // With no rounds at all, the first set-up closes the game with a score of 0.
    Ditado j([](dictation::OV4_Dict& t) { t.ListaOV4.clear(); });
    EXPECT_EQ(j.texto("pcent"), "0%");
    EXPECT_TRUE(j.visivel("congrat"));
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
  }
  Ditado j([](dictation::OV4_Dict& t) {
    // Nine pieces cannot fit on eight buttons. The round is passed over but keeps its number, so
    // play starts at "2.".
    t.ListaOV4.insert(t.ListaOV4.begin(), dictation::InfoRodada{{"A", "B", "C", "D", "E", "F", "G", "H", "I"}, {}});
  });
  EXPECT_EQ(j.tela->rodada, 1);
  EXPECT_EQ(j.texto("NumExercicio"), "2.");
  EXPECT_TRUE(fixture::logou("pieces for 8 buttons; skipped"));
  // There is no button 40; an index outside the buttons is ignored and adds no error.
  j.tela->TestarAcerto(40);
  EXPECT_EQ(j.tela->erros, 0);
}

}  // namespace
