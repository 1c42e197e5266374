// The connect-the-dots games: Grendo 2 lesson 12, its Grendo 3 copy and Grendo 3 lesson 11.
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/ligar_pontos.h"
#include "engine/ui_line_renderer.h"
#include "support/toque.h"

namespace {

class LigaPontos : public fixture::JogosToque {
 public:
  // The line copies under "Linhas" (the template left out).
  std::vector<plat::GameObject*> copias() {
    std::vector<plat::GameObject*> out;
    // The template is itself a child of "Linhas", so it is skipped by name. The copies keep their
    // child order, which lets the tests take index 0 as the oldest line.
    for (plat::GameObject* c : objeto("Linhas")->children())
      if (c->name() != "linha") out.push_back(c);
    return out;
  }
  engine::UILineRenderer_52_5* grafico(plat::GameObject* o) { return o->get<engine::UILineRenderer_52_5>(); }
  // The assertions make this return early on a failed tap, but only from here: the calling test
  // carries on.
  void par(int cima, int baixo) {
    ASSERT_TRUE(d.tap("PontoCima" + std::to_string(cima)));
    ASSERT_TRUE(d.tap("PontoBaixo" + std::to_string(baixo)));
  }
  void parteInteira() {
    // Waits out the right sound after each pair, the last one included, but not the further delay
    // before the part changes; callers add that themselves.
    for (int n = 1; n <= 4; ++n) {
      par(n, n);
      app.advance(kAcerto + 0.05);
    }
  }
};

TEST_F(LigaPontos, TwoPartGameJoinsPairsLocksDotsAndChangesPart) {
  livro(48);
  abre("CHALLENGE_48_12");
  auto& j = jogo<grendo::ScriptPrincipal_cha_48_Game12>();
  for (size_t i = 0; i < 4; ++i)  // each lower dot follows its (shuffled) picture sideways
    EXPECT_FLOAT_EQ(j.pontosBaixo[i]->localPosition().x, j.imagensBaixo[i]->localPosition().x);
  ASSERT_TRUE(d.tap("btStart"));

  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("FiguraCima0"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv2_l12_1"});
  ASSERT_TRUE(d.tap("PontoCima1"));  // ignored while the word plays
  // Still empty, so the early tap was dropped and not kept for when the word ends.
  EXPECT_EQ(j.perguntaOuResposta, "");
  app.advance(kPalavra);

  // Taps within one row move the selection and test nothing.
  marca = plat::audioLog().size();
  // The selection goes from dot 1 to dot 2, and tapping dot 2 again does not clear it. Sprite 1
  // marks the selected dot and sprite 0 a free one, so dot 1 must be back on sprite 0.
  ASSERT_TRUE(d.tap("PontoCima1"));
  ASSERT_TRUE(d.tap("PontoCima2"));
  ASSERT_TRUE(d.tap("PontoCima2"));
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_EQ(j.primeiroPonto->name(), "PontoCima2");
  EXPECT_EQ(objeto("PontoCima2")->get<plat::Image>()->sprite, j.imagensPonto[1]);
  EXPECT_EQ(objeto("PontoCima1")->get<plat::Image>()->sprite, j.imagensPonto[0]);

  // A wrong pair: a red line between the two dots' local points; a right pair within 2 s keeps its line.
  ASSERT_TRUE(d.tap("PontoBaixo3"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  ASSERT_EQ(copias().size(), 1u);
  plat::GameObject* vermelha = copias()[0];
  EXPECT_EQ(vermelha->name(), "linha1");
  EXPECT_EQ(vermelha->localPosition(), (plat::Vec3{50, 50, 0}));
  EXPECT_EQ(vermelha->localScale(), (plat::Vec3{1, 1, 1}));
  EXPECT_EQ(grafico(vermelha)->color, (plat::Color{1, 0, 0, 1}));
  // The line's points are the dots' own local positions with z dropped, the upper dot first.
  const plat::Vec3 a = objeto("PontoCima2")->localPosition(), b = objeto("PontoBaixo3")->localPosition();
  EXPECT_EQ(grafico(vermelha)->Points, (std::vector<plat::Vec2>{{a.x, a.y}, {b.x, b.y}}));
  app.advance(kErro + 0.05);
  // Made while the red line is still up, so that there are two lines of different ages when the
  // red one expires.
  par(1, 1);
  ASSERT_EQ(copias().size(), 2u);
  plat::GameObject* certa = copias()[1];
  EXPECT_EQ(grafico(certa)->color, j.corLinha);
  EXPECT_FALSE(objeto("PontoCima1")->get<plat::Button>()->interactable);
  EXPECT_FALSE(objeto("PontoBaixo1")->get<plat::Button>()->interactable);
  // This brings the time since the wrong pair to 2.05 s, just past the red line's 2 s. Only the
  // right pair's line may remain, and the game must still hold it as its first kept line.
  app.advance(2.0 - kErro);
  ASSERT_EQ(copias().size(), 1u);
  EXPECT_EQ(copias()[0], certa);
  EXPECT_EQ(j.guardaLinhas[0].get(), certa);

  // Three more right pairs: 2 s later part 2, no line left, all dots free, the "B" words.
  app.advance(0.1);
  for (int n = 2; n <= 4; ++n) {
    par(n, n);
    app.advance(kAcerto + 0.05);
  }
  EXPECT_EQ(copias().size(), 4u);
  // Together with the wait in the loop, this comes to 2.05 s after the fourth pair: the four lines
  // stay up until then, and the part changes at 2 s.
  app.advance(2.0 - kAcerto);
  EXPECT_EQ(j.parte, 2);
  EXPECT_TRUE(copias().empty());
  EXPECT_TRUE(objeto("PontoBaixo4")->get<plat::Button>()->interactable);
  EXPECT_EQ(objeto("FiguraCima0")->get<plat::Image>()->sprite, "Imagens/Grendo/som");
  for (size_t i = 0; i < 4; ++i) {
    // Checked again because the lower row is laid out anew for part 2, and a dot left at its part
    // 1 place would no longer sit with its picture.
    EXPECT_FLOAT_EQ(j.pontosBaixo[i]->localPosition().x, j.imagensBaixo[i]->localPosition().x);
    EXPECT_EQ(j.imagensBaixo[i]->get<plat::Image>()->sprite, j.imagensParte2[i]);
  }
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("FiguraCima0"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv2_l12_B1"});
  app.advance(kPalavra);

  // Part 2 won: the album once, the right sound's length after the last pair.
  for (int n = 1; n <= 3; ++n) {
    par(n, n);
    app.advance(kAcerto + 0.05);
  }
  // The last pair is kept out of the loop so that its wait can be split: no album 0.1 s before the
  // right sound ends, the album 0.1 s after. Unlike part 1, no 2 s pause follows.
  par(4, 4);
  app.advance(kAcerto - 0.1);
  EXPECT_FALSE(carregada("GameScore2"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_FALSE(carregada("CHALLENGE_48_12"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 12);
  app.advance(1);
  EXPECT_EQ(carregadas["GameScore2"], 1);
}

// Every sound icon of part 2 says its own word, whatever part 1 played last.
TEST_F(LigaPontos, Cha11_2SoundIconsOfPartTwoSayTheirOwnWords) {
  livro(49);
  // Played twice, without and with a sound icon used in part 1, because a leftover from that tap
  // must not change what the icons say in part 2.
  for (bool tocouNaParte1 : {false, true}) {
    SCOPED_TRACE(tocouNaParte1);
    abre("DICTATION_49_11");
    ASSERT_TRUE(d.tap("btStart"));
    if (tocouNaParte1) {
      ASSERT_TRUE(d.tap("FiguraBaixo2"));
      app.advance(kPalavra);
    }
    parteInteira();
    app.advance(2.0);
    auto& j = jogo<grendo::cha11_2>();
    ASSERT_EQ(j.parte, 2);
    const size_t marca = plat::audioLog().size();
    ASSERT_TRUE(d.tap("FiguraCima0"));
    EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/cha_gv3_l11_B1"});
    app.advance(1.0);  // the pack's clip, a little longer than a word
    EXPECT_FALSE(j.estaTocando);
    parteInteira();
    app.advance(0.1);
    // The scene opens from book 49, but its ending is that of book 48's lesson 12: the same album,
    // key and sticker number.
    EXPECT_TRUE(carregada("GameScore2"));
    EXPECT_EQ(app.prefs().getInt("GG_gv2"), 12);
    // Closed by hand so that the second pass starts without the album and its check proves a new
    // load.
    app.eng().unloadScene("GameScore2");
    app.advance(0.1);
  }
}

TEST_F(LigaPontos, ADotWithoutAPairNumberMakesOnlyWrongPairs) {
  livro(48);
  // Must be set before the scene opens, since the dot is renamed while the scene is being built.
  renomeiaAoConstruir("CHALLENGE_48_12", "PontoCima1", "PontoCimaX");
  abre("CHALLENGE_48_12");
  EXPECT_EQ(linhasDoLog("has no pair number"), 1u);
  ASSERT_TRUE(d.tap("btStart"));
  const size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("PontoCimaX"));
  // The only upper dot without a number meets the lower dot that has lost its partner, and the
  // pair is still wrong: nothing is matched by elimination. The pair 2-2 afterwards shows that the
  // game goes on.
  ASSERT_TRUE(d.tap("PontoBaixo1"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  app.advance(kErro + 0.05);
  par(2, 2);
  EXPECT_EQ(jogo<grendo::ScriptPrincipal_cha_48_Game12>().numeroDaLinha, 2);
}

TEST_F(LigaPontos, Cha11AsksRoundsInOrderAndRevealsThePlacedLine) {
  livro(49);
  abre("CHALLENGE_49_11");
  auto& j = jogo<grendo::cha11>();
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv3_l11_0"});
  // Here the tap itself fails, because the backdrop is on top; in the book 48 game the tap lands
  // and is ignored.
  EXPECT_FALSE(d.tap("PontoCima1")) << "the backdrop covers the dots while the word plays";
  app.advance(kPalavra + 0.05);

  // Rounds count from 0 and dots from 1, so round 0 wants pair 1-1. The pair 3-3 is refused now
  // and its dots must stay usable, since round 2 will ask for them.
  par(3, 3);  // a pair of equal numbers, not the round's
  EXPECT_EQ(j.rodadaAtual, 0);
  app.advance(kErro + 0.05);
  EXPECT_TRUE(objeto("PontoCima3")->get<plat::Button>()->interactable);

  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    // The start button has already played the first round's word; later rounds stay silent until
    // the sound button is pressed.
    if (r > 1) {
      marca = plat::audioLog().size();
      app.advance(3);
      EXPECT_TRUE(tocados(marca).empty()) << "no word after a right pair until the sound button";
      ASSERT_TRUE(d.tap("BtnSom"));
      EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv3_l11_" + std::to_string(r - 1)});
      app.advance(kPalavra + 0.05);
    }
    par(r, r);
    if (r == 1) {  // the copy keeps the template's last line (the wrong pair's, red) and stays hidden
      // Asserted first because the lines below dereference it. What the player sees is the scene's
      // own ready-made line, checked further down, not this copy.
      ASSERT_TRUE(j.guardaLinhas[0]);
      EXPECT_FALSE(j.guardaLinhas[0]->activeSelf());
      EXPECT_EQ(grafico(j.guardaLinhas[0].get())->color, (plat::Color{1, 0, 0, 1}));
    }
    const std::string k = std::to_string(r - 1);
    EXPECT_TRUE(objeto("Completa" + k)->activeSelf());
    EXPECT_TRUE(objeto("LinhaPronta" + k)->activeSelf());
    // The completed picture goes away with the right sound, while the placed line stays for the
    // rest of the game. Round 4 is left out because the album replaces the scene after that sound,
    // and these objects go with it.
    if (r < 4) {
      app.advance(kAcerto + 0.05);
      EXPECT_FALSE(objeto("Completa" + k)->activeSelf());
      EXPECT_TRUE(objeto("LinhaPronta" + k)->activeSelf());
    }
  }
  EXPECT_FALSE(carregada("GameScore3"));
  app.advance(kAcerto + 0.05);
  EXPECT_TRUE(carregada("GameScore3"));
  EXPECT_EQ(app.prefs().getInt("GG_gv3"), 11);
  app.advance(1);
  EXPECT_EQ(carregadas["GameScore3"], 1);
}

}  // namespace
