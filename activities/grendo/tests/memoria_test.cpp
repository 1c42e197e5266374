// The memory-card games: Grendo 1 lessons 7 and 10, Grendo 2 lesson 9.
#include "activities/grendo/memoria.h"
#include "support/toque.h"

namespace {

class Memoria : public fixture::JogosToque {
 public:
  float alfa(const std::string& nome) { return objeto(nome)->get<plat::RawImage>()->color.a; }
  std::string fruta(int n) { return objeto("cartaFruta" + std::to_string(n))->get<plat::RawImage>()->texture; }
  // The two cards of each fruit dealt now.
  std::vector<std::pair<int, int>> pares(grendo::Game7& j) {
    std::vector<std::pair<int, int>> out;
    // Card objects are named "carta" and a number, so skipping five characters leaves the number:
    // "carta12" gives 12.
    for (const auto& p : j.listaFrutasEmJogo)
      out.push_back({std::atoi(p.objPosicao1->name().c_str() + 5), std::atoi(p.objPosicao2->name().c_str() + 5)});
    return out;
  }
  void vira(int n) { ASSERT_TRUE(d.tap("carta" + std::to_string(n))); }
};

TEST_F(Memoria, Game7ShowsFruitsTestsPairsAfterTheWordAndDealsNewFruitsInTurnTwo) {
  abre("CHALLENGE_47_7");
  ASSERT_TRUE(d.tap("BtnOk"));
  auto& j = jogo<grendo::Game7>();
  auto p = pares(j);
  ASSERT_EQ(p.size(), 5u);
  std::set<std::string> turno1;
  for (auto [a, b] : p) {
    EXPECT_EQ(fruta(a), fruta(b));
    turno1.insert(fruta(a));
  }
  EXPECT_EQ(turno1.size(), 5u);
  EXPECT_EQ(alfa("cartaFruta1"), 1.0f);
  // The looks at 7.8 s and 8.1 s bracket the 8 s for which the fruits stay shown.
  app.advance(7.8);
  EXPECT_FALSE(d.tap("carta1")) << "shown 8 s behind the waiting panel";
  app.advance(0.3);
  EXPECT_EQ(alfa("cartaFruta1"), 0.0f);
  EXPECT_EQ(alfa("carta1"), 1.0f);

  // A wrong pair: each card's word, then the test; both turn back 0.5 s later and take taps again.
  const int a = p[0].first, b = p[1].first;
  size_t marca = plat::audioLog().size();
  vira(a);
  // The word's clip is named after the last part of the fruit's texture path: whatever follows the
  // final slash is appended to Sons/GV1/l7/.
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/GV1/l7/" + fruta(a).substr(fruta(a).rfind('/') + 1)});
  app.advance(kPalavra + 0.05);
  EXPECT_EQ(j.objSelecionado1, "carta" + std::to_string(a));
  const size_t antesSegundo = plat::audioLog().size();
  vira(a);  // the turned card takes no tap
  EXPECT_EQ(tocados(antesSegundo).size(), 0u);
  vira(b);
  // The second word ends between these two looks: 0.1 s before its end nothing has been tested,
  // and 0.05 s after it the error clip has been played.
  app.advance(kPalavra - 0.1);
  EXPECT_TRUE(j.objSelecionado2.empty()) << "tested only after the second word";
  app.advance(0.15);
  EXPECT_EQ(conta(tocados(marca), "Sons/nao"), 1u);
  EXPECT_EQ(alfa("cartaFruta" + std::to_string(b)), 1.0f);
  app.advance(0.5);
  EXPECT_EQ(alfa("cartaFruta" + std::to_string(b)), 0.0f);
  EXPECT_TRUE(objeto("carta" + std::to_string(a))->get<plat::Button>()->interactable);
  app.advance(kErro);

  // Solves pairs at the game's own pace: the first card's word, then the second card's word and
  // the hit clip, each with a small margin.
  auto resolve = [&](const std::vector<std::pair<int, int>>& ps) {
    for (auto [x, y] : ps) {
      vira(x);
      app.advance(kPalavra + 0.05);
      vira(y);
      app.advance(kPalavra + 0.05 + kAcerto + 0.1);
    }
  };
  resolve(p);
  EXPECT_EQ(j.turno, 2);
  app.advance(1.1);
  auto p2 = pares(j);
  ASSERT_EQ(p2.size(), 5u);
  for (auto [x, y] : p2) EXPECT_EQ(turno1.count(fruta(x)), 0u) << fruta(x);
  app.advance(8.1);
  // The last pair is played by hand to time the ending: from the end of its second word, 0.45 s is
  // too early and 0.6 s is enough.
  resolve({p2.begin(), p2.end() - 1});
  vira(p2.back().first);
  app.advance(kPalavra + 0.05);
  vira(p2.back().second);
  app.advance(kPalavra + 0.05 + 0.4);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.15);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 7);
}

TEST_F(Memoria, Game7WithAShortPoolAndAFruitWithoutItsWordStillEnds) {
  abre("CHALLENGE_47_7");
  // Both lists are cut before BtnOk is pressed. Turn one uses five fruits, so six cannot fill a
  // second turn.
  auto& j = jogo<grendo::Game7>();
  j.Frutas.resize(6);          // one fruit left for turn 2
  j.AudiosFruta.erase(j.AudiosFruta.begin());  // the first fruit has no word
  ASSERT_TRUE(d.tap("BtnOk"));
  app.advance(8.1);
  // The pairs are read once as each turn's inner loop begins, so the new deal set off by turn
  // one's last pair does not change the list being walked.
  for (int turno = 1; turno <= 2; ++turno)
    for (auto [x, y] : pares(j)) {
      vira(x);
      app.advance(kPalavra + 0.05);
      vira(y);
      app.advance(kPalavra + 0.05 + kAcerto + 0.1);
      // True only after turn one's last pair: 1.1 s for the new deal and 8.1 s for its fruits to
      // be shown and hidden, so that turn two's cards take taps.
      if (turno == 1 && j.turno == 2) app.advance(1.1 + 8.1);
    }
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(linhasDoLog("fruit pool ran out"), 1u);
  EXPECT_EQ(linhasDoLog("no word for the fruit"), 1u);
}

TEST_F(Memoria, Game10AsksTheCardsInTheWordsOrder) {
  abre("CHALLENGE_47_10");
  ASSERT_TRUE(d.tap("BtnOk"));
  auto& j = jogo<grendo::Game10>();
  ASSERT_EQ(j.cartasSelecionadas.size(), 3u);
  // Finds the card that stands for the given word by comparing the PosicaoBtn of the card's own
  // Game10 component with the word's entry in cartasSelecionadas. No match gives an empty name.
  auto cartaDa = [&](size_t palavra) {
    for (const plat::Obj& c : j.ListaCartas)
      if (c->get<grendo::Game10>()->PosicaoBtn == j.cartasSelecionadas[palavra]) return c->name();
    return std::string();
  };
  EXPECT_EQ(objeto(cartaDa(0))->get<plat::RawImage>()->texture, j.ListaImagens[static_cast<size_t>(j.cartasSelecionadas[0])]);
  size_t marca = plat::audioLog().size();
  app.advance(10.05);
  EXPECT_EQ(objeto(cartaDa(0))->get<plat::RawImage>()->texture, j.VersoCarta);
  app.advance(3 * kPalavra);
  std::vector<std::string> palavras;
  for (int i : j.cartasSelecionadas) palavras.push_back("Sons/fun_gv1_l10_" + std::to_string(i));
  EXPECT_EQ(tocados(marca), palavras);
  EXPECT_FALSE(d.visible("PnlEspera"));
  app.advance(5.1);  // the words' own panel timers run out

  // The second word's card first: wrong, shown for the error clip, turned back; the first still asked.
  ASSERT_TRUE(d.tap(cartaDa(1)));
  EXPECT_EQ(objeto(cartaDa(1))->get<plat::RawImage>()->texture, j.ListaImagens[static_cast<size_t>(j.cartasSelecionadas[1])]);
  EXPECT_TRUE(d.visible("PnlEspera"));
  app.advance(kErro + 0.05);
  EXPECT_EQ(objeto(cartaDa(1))->get<plat::RawImage>()->texture, j.VersoCarta);
  // Counted from the wrong tap, this look falls at kErro + 4.9 s and the next step ends at kErro +
  // 5.05 s, on either side of the panel's end.
  app.advance(5 - 0.15);
  EXPECT_TRUE(d.visible("PnlEspera")) << "a sound holds the panel its length + 5 s";
  app.advance(0.15);
  EXPECT_EQ(j.questaoAtual, 0);

  // The sound button: the three words again; cards and the button take no press meanwhile.
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("BtnSom"));
  EXPECT_FALSE(d.tap("BtnSom"));
  EXPECT_FALSE(d.tap(cartaDa(0)));
  app.advance(3 * kPalavra + 5.1);
  EXPECT_EQ(tocados(marca), palavras);

  for (size_t w = 0; w < 3; ++w) {
    ASSERT_TRUE(d.tap(cartaDa(w)));
    EXPECT_FALSE(objeto(cartaDa(w))->get<plat::Button>()->interactable);
    // There is no wait after the third card, so the looks at 1.4 s and 1.55 s below are counted
    // from its tap.
    if (w < 2) app.advance(kAcerto + 5.1);
  }
  app.advance(1.4);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.15);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 10);
}

class Memoria9 : public Memoria {
 public:
  grendo::ScriptPrincipal_cha_48_Game9& j() { return jogo<grendo::ScriptPrincipal_cha_48_Game9>(); }
  std::string face(const std::string& c) { return objeto(c)->get<plat::Image>()->sprite; }
  // The first number is the card and the second its pair digit: pair 3 is Figura6_3 and Figura7_3.
  // Here the parameter d hides the fixture's d used for taps.
  std::string carta(int k, int d) { return "Figura" + std::to_string(k) + "_" + std::to_string(d); }
};

TEST_F(Memoria9, FacesShownThenPairsPlayTheirWordAndAFoundCardReplaysIt) {
  livro(48);
  abre("CHALLENGE_48_9");
  ASSERT_TRUE(d.tap("btStart"));
  EXPECT_EQ(face(carta(7, 3)), j().imagensFiguras[3]);
  app.advance(10.05);
  EXPECT_EQ(face(carta(7, 3)), j().imagemPadrao);

  // A wrong second card: its face for the error clip, then both turn back.
  ASSERT_TRUE(d.tap(carta(0, 0)));
  ASSERT_TRUE(d.tap(carta(2, 1)));
  EXPECT_EQ(face(carta(2, 1)), j().imagensFiguras[1]);
  app.advance(kErro + 0.05);
  EXPECT_EQ(face(carta(0, 0)), j().imagemPadrao);
  EXPECT_EQ(face(carta(2, 1)), j().imagemPadrao);

  // Pair 0 plays clip 1; a found card replays it and leaves a turned first card turned.
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap(carta(0, 0)));
  ASSERT_TRUE(d.tap(carta(1, 0)));
  app.advance(kPalavra + kAcerto + 0.05);
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/fun_gv2_l9_1", "Sons/acerto1"}));
  // A first card is turned before the found one is tapped; idCarta still being "2" afterwards
  // shows that the replay did not use up the choice.
  ASSERT_TRUE(d.tap(carta(4, 2)));
  marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap(carta(1, 0)));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv2_l9_1"});
  app.advance(kPalavra + 0.05);
  EXPECT_EQ(j().idCarta, "2");
  EXPECT_EQ(face(carta(4, 2)), j().imagensFiguras[2]);
  ASSERT_TRUE(d.tap(carta(5, 2)));
  app.advance(kPalavra + kAcerto + 0.05);
  // Pairs 0 and 2 are already found, so eight remain; pair dd is cards 2*dd and 2*dd+1. The last
  // one gets no wait, so that the ending can be timed from its tap.
  for (int dd = 1; dd < 10; ++dd) {
    if (dd == 2) continue;
    auto r = d.tap(carta(2 * dd, dd));
    ASSERT_TRUE(r) << r.error;
    ASSERT_TRUE(d.tap(carta(2 * dd + 1, dd)));
    if (dd < 9) app.advance(kPalavra + kAcerto + 0.05);
  }
  EXPECT_EQ(j().acertos, 10);  // the ending counts 3 s from the tenth pair's tap
  app.advance(2.9);
  EXPECT_FALSE(carregada("GameScore2"));
  app.advance(0.3);
  EXPECT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 9);
  app.advance(3.5);
  EXPECT_EQ(carregadas["GameScore2"], 1);
}

TEST_F(Memoria9, NoWaitAndABadCardNameNeverBlock) {
  livro(48);
  renomeiaAoConstruir("CHALLENGE_48_9", carta(3, 1), "FiguraSemDigito");
  abre("CHALLENGE_48_9");
  // With no waiting time the panel must be gone within 0.1 s of the start, not after the 10 s of
  // the test above.
  j().tempoEspera = 0;
  ASSERT_TRUE(d.tap("btStart"));
  app.advance(0.1);
  EXPECT_FALSE(d.visible("fundoEspera"));
  ASSERT_TRUE(d.tap("FiguraSemDigito"));
  // After the bad card taps must still be accepted, and the next good card becomes an ordinary
  // first choice with digit 0.
  EXPECT_TRUE(j().podeTocar);
  EXPECT_EQ(linhasDoLog("has no pair digit"), 1u);
  ASSERT_TRUE(d.tap(carta(0, 0)));
  EXPECT_EQ(j().idCarta, "0");
}

}  // namespace
