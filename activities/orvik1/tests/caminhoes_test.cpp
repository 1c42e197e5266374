// The truck game of the chain's scene and the line game of its own sample scene.
#include "activities/orvik1/caminhoes.h"

#include <set>

#include "activities/orvik1/tests/cadeia.h"
#include "engine/conteudo.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace {

using cadeia::Cadeia;

// Opens the truck screen for each test. Trucks are looked up by the word they show, so no test
// depends on which truck carries which word.
struct CadeiaCaminhoes : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    abre("Jogo 5");
  }
  orvik1::ValidaJogo5* jogo() { return comp<orvik1::ValidaJogo5>("Jogo 5"); }
  // The truck index with this word, or -1.
  int caminhaoDe(const std::string& w) {
    for (int i = 0; i < 5; ++i)
      if (d.text("Caminhao" + std::to_string(i)) == w) return i;
    return -1;
  }
  std::vector<std::string> figuras() {
    std::vector<std::string> v;
    // Collects the pictures by their drag component, so the names come from the scene and not from
    // a list kept here.
    for (auto* p : obj("Jogo 5")->getAllInChildren<orvik1::DragBaloes5>()) v.push_back(p->go().name());
    return v;
  }
  // Drags the picture up under truck i, then onto it, so that it brushes no other truck.
  void noCaminhao(const std::string& w, int i) {
    // The trucks move with the panel, so the place is read just before the drag and not kept
    // between drags.
    const plat::Vec2 t = em("Caminhao" + std::to_string(i));
    arrastaPor(w, {{t.x, t.y - 300}, t});
  }
  bool carga(int i) { return obj("Carga" + std::to_string(i))->get<plat::Image>()->enabled(); }
  // The line game's screen, which the trucks hand over to.
  plat::GameObject* linhas() { return obj("Canvas")->findChild("Jogo6/Jogo6Tela"); }
};

TEST_F(CadeiaCaminhoes, TheWordsRideThePanelAt100AndItComesBackPast1300) {
  std::set<std::string> trucks, pics;
  for (int i = 0; i < 5; ++i) trucks.insert(d.text("Caminhao" + std::to_string(i)));
  for (const auto& f : figuras()) pics.insert(f);
  const std::set<std::string> palavras{"PINS", "UMBRELLA", "UNICORN", "INSECT", "OCTOPUS"};
  EXPECT_EQ(trucks, palavras);
  EXPECT_EQ(pics, palavras);
  for (const auto& f : figuras()) EXPECT_EQ(obj(f)->get<plat::Image>()->sprite, "Baloes/" + f);
  plat::GameObject* painel = obj("PainelCaminhoes");
  const plat::Vec3 inicio = painel->localPosition();
  app.advance(1.0);
  // The tolerance of 3 is 0.03 s of travel at 100 a second.
  EXPECT_NEAR(painel->localPosition().x - inicio.x, 100, 3);
  // From 1299 a single frame must cross 1300, which at 100 a second needs a frame longer than 0.01
  // s. The panel then has to stand exactly at posiInicial, with no leftover step added.
  painel->setLocalPosition({1299, inicio.y, 0});
  app.runFrames(1);
  const plat::Vec2 p0 = jogo()->posiInicial;
  EXPECT_EQ(p0, (plat::Vec2{-300, 200})) << "where the panel stood when the game started";
  EXPECT_EQ(painel->localPosition(), (plat::Vec3{p0.x, p0.y, 0}));
}

TEST_F(CadeiaCaminhoes, TheLastTruckTouchedDecidesWhereverThePictureIsLetGo) {
  const std::string w = figuras()[0];
  // The remainder wraps the last truck round to the first: with certo 4, outro is (4 + 1) % 5 = 0.
  const int certo = caminhaoDe(w), outro = (certo + 1) % 5;
  const plat::Vec3 casa = obj(w)->position();
  // Over another truck, then let go in empty space: wrong, home.
  arrastaPor(w, {em("Caminhao" + std::to_string(outro)), {960, 60}});
  EXPECT_EQ(jogo()->Erros, 1);
  EXPECT_EQ(obj(w)->position(), casa);
  app.advance(1.3);
  // Over nothing: home in silence, nothing counted.
  arrastaPor(w, {{200, 60}});
  EXPECT_EQ(jogo()->Erros, 1);
  EXPECT_FALSE(d.visible("Bloqueio5"));
  // Over its own truck, let go in empty space: right; that truck shows its cargo.
  arrastaPor(w, {em("Caminhao" + std::to_string(certo)), {960, 60}});
  EXPECT_EQ(jogo()->Acertos, 1);
  EXPECT_TRUE(carga(certo));
  EXPECT_FALSE(d.visible(w));
  EXPECT_FALSE(d.visible("Bloqueio5")) << "hidden again while the game goes on";
}

TEST_F(CadeiaCaminhoes, FiveRightWinAndThreeWrongLose) {
  // The list is built once, before the loop, so pictures hidden by a right drop do not disturb the
  // iteration.
  for (const auto& w : figuras()) {
    // The last truck touched decides, so the approach from below matters: a straight drag could
    // brush another truck on its way.
    noCaminhao(w, caminhaoDe(w));
    app.advance(1.3);
  }
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_TRUE(linhas()->activeSelf()) << "the line game comes next";
  EXPECT_FALSE(obj("Canvas")->findChild("Jogo 5")->activeSelf());

  abre("Jogo 5");
  for (int i = 0; i < 3; ++i) {
    // A miss sends the picture home, so the same one can be dragged wrong three times.
    const std::string w = figuras()[0];
    arrasta(w, "Caminhao" + std::to_string((caminhaoDe(w) + 1) % 5));
    // No wait after the third miss: the checks below read the state it leaves at once.
    if (i < 2) app.advance(1.3);
  }
  EXPECT_EQ(pref("errosCalc"), 1);
  // activeSelf reads the blocker's own flag, which says nothing about whether its parent screen is
  // still shown.
  EXPECT_TRUE(obj("Canvas")->findChild("Jogo 5/Bloqueio5")->activeSelf()) << "the blocker stays";
  EXPECT_TRUE(linhas()->activeSelf());
}

TEST_F(CadeiaCaminhoes, ATruckWithoutAnIndexTagIsIgnored) {
  plat::GameObject* falso = &plat::ui::image(obj("Jogo 5"), "Falso", {0, -50, 200, 60})->go();
  falso->get<plat::Image>()->raycastTarget = false;
  falso->setTag("tagX");
  falso->add<plat::BoxCollider2D>()->isTrigger = true;
  falso->setLayer(orvik1::kCamadaAlvos);
  // The word matches the picture dragged below, so a game that judged by the word alone would
  // count a hit; only the tag sets this truck apart.
  plat::ui::text(falso, "Palavra", {0, 0, 200, 60}, figuras()[0]);
  app.runFrames(2);
  plat::clearLog();
  const std::string w = figuras()[0];
  arrastaPor(w, {em("Falso"), {200, 60}});
  EXPECT_TRUE(plat::logContains("ignores \"Falso\""));
  EXPECT_EQ(jogo()->Acertos + jogo()->Erros, 0);
}

// ---------------------------------------------------------------- lines

struct CadeiaLinhas : Cadeia {
  void SetUp() override {
    Cadeia::SetUp();
    // Both counters start at 4 so that reading 0 after the load proves the game reset them.
    plat::prefs().setInt("acertosCalc", 4);
    plat::prefs().setInt("errosCalc", 4);
    app.load("LIGAR_PALAVRAS_51");
    app.runFrames(3);
  }
  orvik1::ValidaJogo6* jogo() { return comp<orvik1::ValidaJogo6>("Jogo6"); }
  // The handle and the plate of word k.
  std::string alca(int k) { return "Botao" + std::to_string(k); }
  // The handle sits under its Opcao object, so its local position serves directly as the line's
  // second point, with {0, 0} as the first.
  std::vector<plat::Vec2> pontos(int k) {
    return app.eng().find("Opcao" + std::to_string(k))->get<engine::UILineRenderer_Personal>()->Points;
  }
};

TEST_F(CadeiaLinhas, ItZeroesTheCountersAndLaysOutTheWords) {
  EXPECT_EQ(pref("acertosCalc"), 0);
  EXPECT_EQ(pref("errosCalc"), 0);
  std::set<std::string> ws;
  for (int i = 0; i < 4; ++i) {
    const std::string w = d.text("Placa" + std::to_string(i));
    ws.insert(w);
    // Maps plate i to word k. If PosicoesPalavras[0] is 2, Placa0 shows Palavras[2] and holds
    // Opcao2/Botao2: the line and handle travel with the word, not with the plate.
    const int k = jogo()->PosicoesPalavras[i];
    EXPECT_EQ(w, jogo()->Palavras[k]);
    EXPECT_EQ(obj("Placa" + std::to_string(i))->findChild("Opcao" + std::to_string(k) + "/Botao" + std::to_string(k))
                  ? "ok" : "", "ok");
  }
  std::set<std::string> daTabela;
  for (const auto& p : engine::conteudo().atividade(51, 5, "LIGAR_PALAVRAS_51").palavras) daTabela.insert(p.texto);
  // Four distinct texts are needed, or the set comparison below could hide a word laid out twice.
  EXPECT_EQ(daTabela.size(), 4u);
  EXPECT_EQ(ws, daTabela);
}

TEST_F(CadeiaLinhas, TheLineFollowsTheHandleAndARightDropKeepsIt) {
  auto* linha = obj("Opcao2")->get<engine::UILineRenderer_Personal>();
  const int desenhos = linha->rebuildCount();
  auto& es = plat::eventSystem();
  const plat::Vec2 a = em(alca(2)), z = em("Resposta2");
  // The pointer is driven by hand, because the line has to be checked in the middle of the drag.
  es.pointerDown(a);
  app.runFrames(1);
  for (int i = 1; i <= 4; ++i) {
    es.pointerMove(plat::Vec2::lerp(a, {960, 540}, i / 4.0f));
    app.runFrames(1);
  }
  const plat::Vec3 local = obj(alca(2))->localPosition();
  EXPECT_EQ(pontos(2), (std::vector<plat::Vec2>{{0, 0}, {local.x, local.y}}));
  // Equal points alone would not show a redraw; the rebuild count must also have grown since
  // before the press.
  EXPECT_GT(linha->rebuildCount(), desenhos) << "drawn anew";
  for (int i = 1; i <= 6; ++i) {
    es.pointerMove(plat::Vec2::lerp({960, 540}, z, i / 6.0f));
    app.runFrames(1);
  }
  es.pointerUp(z);
  app.runFrames(2);
  EXPECT_EQ(jogo()->Acertos, 1);
  // The handle must land exactly on the answer, and the line's end must follow it there.
  EXPECT_EQ(obj(alca(2))->position(), obj("Resposta2")->position());
  const plat::Vec3 fim = obj(alca(2))->localPosition();
  EXPECT_EQ(pontos(2), (std::vector<plat::Vec2>{{0, 0}, {fim.x, fim.y}}));
  EXPECT_EQ(obj("Imagem2")->get<plat::Image>()->sprite,
            engine::conteudo().atividade(51, 5, "LIGAR_PALAVRAS_51").palavras[2].figura);
  EXPECT_FALSE(obj(alca(2))->get<plat::Image>()->enabled());
}

TEST_F(CadeiaLinhas, AWrongDropLeavesNoLineAndFourRightWin) {
  arrasta(alca(0), "Resposta1");
  EXPECT_EQ(jogo()->Erros, 1);
  // Both points fall together at the origin, so the line has no length.
  EXPECT_EQ(pontos(0), (std::vector<plat::Vec2>{{0, 0}, {0, 0}}));
  app.advance(1.3);
  // Starts with word 0 again, so its earlier miss must not stop it from being joined; one wrong
  // and four right still win.
  for (int k = 0; k < 4; ++k) {
    arrasta(alca(k), "Resposta" + std::to_string(k));
    app.advance(1.3);
  }
  EXPECT_EQ(pref("acertosCalc"), 1);
  EXPECT_EQ(pref("errosCalc"), 0);
  EXPECT_TRUE(d.visible("PnlFim"));
  EXPECT_FALSE(d.visible("Jogo6"));
}

TEST_F(CadeiaLinhas, AHandleWithoutANumberDrawsNothing) {
  obj(alca(3))->setName("Botao");
  plat::clearLog();
  // Resposta3 is the answer of this handle's own word, so a drop that still counted would raise
  // Acertos.
  arrasta("Botao", "Resposta3");
  EXPECT_TRUE(plat::logContains("names no line"));
  EXPECT_EQ(jogo()->Acertos + jogo()->Erros, 0);
}

}  // namespace
