// Book 51's challenges and the typing games as a child sees them: the shipped scenes played with
// taps, drags and typing, and what each answer draws read from the frame drawn off screen — the
// burst, the cheese, the pointing hand, a found pair's line and rings, the red border, the riders
// of the race and the boy up the tree; and, over every screen of the book's challenges, no word or
// picture shown twice among its pieces and targets.
//
// With ZELTO_SHOTS set to a folder, the race mid-way and the pair part after a right pair are
// saved there (960 x 540) as they are tested.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/dictation/ov3_1.h"
#include "activities/dictation/ov4_1.h"
#include "activities/dictation/textos_orvik3.h"
#include "activities/kit/parte.h"
#include "activities/kit/varios_alvos.h"
#include "activities/orvik1/arraste.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/front/shot.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

namespace tk = plat::testkit;

struct Cena {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Cena(const std::string& nome) {
    (void)g_env;
    app::registerAll();
    testes::alunaNoLivro(51);
    plat::Prefs& p = plat::prefs();
    p.setString("CenaChamada", nome);
    app.load(nome);
    app.runFrames(3);
  }
  ~Cena() { plat::Registry::clear(); }
  // By path from the canvas ("Canvas/Game5/F0") or by name; shown or not.
  plat::GameObject* obj(const std::string& nome) const {
    plat::GameObject* canvas = plat::engine().find("Canvas");
    plat::GameObject* o = nome.rfind("Canvas/", 0) == 0 && canvas ? canvas->findChild(nome.substr(7)) : plat::engine().find(nome);
    EXPECT_NE(o, nullptr) << nome;
    return o;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
  }
  // The chain's screens before `parte` handed over as their own hand-over does (each shows the
  // next and hides itself), so that `parte` is the one shown.
  void vaiA(const std::string& parte) {
    plat::GameObject* canvas = plat::engine().find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (plat::GameObject* c : canvas->children())
      if (c->get<kit::Parte>()) c->setActive(c->name() == parte);
    app.runFrames(2);
  }
  void foto(const std::string& arquivo) {
    const char* pasta = std::getenv("ZELTO_SHOTS");
    if (!pasta) return;
    std::string erro;
    EXPECT_TRUE(plat::front::saveShot(std::string(pasta) + "/" + arquivo, 960, 540, erro)) << erro;
  }
};

// `o` appeared where it stands between two frames, and shows a picture there.
void apareceu(const tk::Drawn& antes, const tk::Drawn& depois, plat::GameObject* o, const std::string& quem) {
  ASSERT_NE(o, nullptr) << quem;
  EXPECT_TRUE(o->activeInHierarchy()) << quem;
  const plat::Rect r = o->worldRect();
  EXPECT_TRUE(tk::changed(antes, depois, r)) << quem << ": " << tk::describe(antes, depois, r);
  EXPECT_TRUE(tk::showsPicture(depois, r, 4)) << quem;
}

TEST(Livro51Desenho, ChallengeFiveOpenerBurstsOverTheRightPicture) {
  Cena c("CHALLENGE_51_5");
  const tk::Drawn antes = tk::draw();
  ASSERT_TRUE(antes.ok());
  c.toca("Canvas/Game5/F0");  // round 0's picture
  c.app.advance(1.0);         // the burst comes 0.9 s after the tap
  const tk::Drawn depois = tk::draw();
  plat::GameObject* burst = c.obj("Canvas/Game5/Explosao");
  apareceu(antes, depois, burst, "the burst");
  EXPECT_FALSE(c.obj("Canvas/Game5/Jato0")->activeInHierarchy());
  // Over the answered picture.
  const plat::Rect f = c.obj("Canvas/Game5/F0")->worldRect(), b = burst->worldRect();
  EXPECT_LT(std::abs((b.x + b.w / 2) - (f.x + f.w / 2)), f.w);
  EXPECT_LT(std::abs((b.y + b.h / 2) - (f.y + f.h / 2)), f.h);
}

TEST(Livro51Desenho, ChallengeSixOpenerEatsTheCheeseOfTheRightPicture) {
  Cena c("CHALLENGE_51_6");
  plat::GameObject* inteiro = c.obj("Canvas/Game6/Queijo0");
  ASSERT_NE(inteiro, nullptr);
  const tk::Drawn antes = tk::draw();
  EXPECT_TRUE(tk::showsPicture(antes, inteiro->worldRect()));
  c.toca("Canvas/Game6/F0");
  c.app.advance(1.1);
  const tk::Drawn depois = tk::draw();
  apareceu(antes, depois, c.obj("Canvas/Game6/QueijoComido0"), "the eaten cheese");
  EXPECT_FALSE(inteiro->activeInHierarchy());
}

TEST(Livro51Desenho, ChallengeFourOpenerPointsTheHandAtTheAnswer) {
  Cena c("CHALLENGE_51_4");
  c.toca("Canvas/Game4/Palavra2");
  ASSERT_TRUE(c.app.runUntil([&] { return !c.obj("Canvas/Game4/Game4Tela")->activeInHierarchy(); }, 10));
  const tk::Drawn antes = tk::draw();
  c.toca("Canvas/Game4/F2");
  c.app.advance(0.35);  // the front hand shows 0.3 s after the tap
  const tk::Drawn depois = tk::draw();
  plat::GameObject* mao = c.obj("Canvas/Game4/MaoDeFrente");
  apareceu(antes, depois, mao, "the pointing hand");
  const plat::Rect f = c.obj("Canvas/Game4/F2")->worldRect(), m = mao->worldRect();
  EXPECT_LT(std::abs((m.x + m.w / 2) - (f.x + f.w / 2)), 1.0f);
  // A wrong tap points at the picture tapped.
  c.app.advance(3);
  c.toca("Canvas/Game4/F5");
  c.app.advance(0.65);  // the back of the hand between the two front views
  EXPECT_TRUE(c.obj("Canvas/Game4/MaoDeCosta")->activeInHierarchy());
  EXPECT_TRUE(tk::showsPicture(tk::draw(), c.obj("Canvas/Game4/MaoDeCosta")->worldRect(), 4));
}

TEST(Livro51Desenho, ChallengeFourPairsDrawTheRedBorderOfTheChoice) {
  Cena c("CHALLENGE_51_4");
  c.vaiA("Game4_part5");
  const tk::Drawn antes = tk::draw();
  c.toca("Canvas/Game4_part5/Grupo1/0");
  c.app.runFrames(2);
  apareceu(antes, tk::draw(), c.obj("Canvas/Game4_part5/Grupo1/Borda0"), "the red border");
}

TEST(Livro51Desenho, ChallengeFivePairsDrawTheRingsAndTheLineOfARightPair) {
  Cena c("CHALLENGE_51_5");
  c.vaiA("Game5_part9");
  c.toca("Canvas/Game5_part9/btStart");
  ASSERT_TRUE(c.app.runUntil([&] { return c.d.visible("Canvas/Game5_part9/objetosJogo/som1"); }, 10));
  c.app.advance(2.5);
  const tk::Drawn antes = tk::draw();
  c.toca("Canvas/Game5_part9/objetosJogo/som1");
  c.app.runFrames(2);
  const tk::Drawn comSom = tk::draw();
  apareceu(antes, comSom, c.obj("Canvas/Game5_part9/objetosJogo/cont1"), "the sound's ring");
  c.app.advance(2.5);
  c.toca("Canvas/Game5_part9/objetosJogo/img1");
  c.app.runFrames(2);
  const tk::Drawn par = tk::draw();
  apareceu(comSom, par, c.obj("Canvas/Game5_part9/objetosJogo/circ1"), "the picture's ring");
  plat::GameObject* linha = c.obj("Canvas/Game5_part9/objetosJogo/linha1");
  ASSERT_TRUE(linha->activeInHierarchy());
  // The line runs between the sound and its picture: the middle of the way changed.
  const plat::Rect s = c.obj("Canvas/Game5_part9/objetosJogo/som1")->worldRect();
  const plat::Rect f = c.obj("Canvas/Game5_part9/objetosJogo/img1")->worldRect();
  const plat::Vec2 meio{(s.x + s.w / 2 + f.x + f.w / 2) / 2, (s.y + f.y + f.h) / 2};
  EXPECT_TRUE(tk::changed(comSom, par, {meio.x - 30, meio.y - 30, 60, 60}, 0.05))
      << tk::describe(comSom, par, {meio.x - 30, meio.y - 30, 60, 60});
  c.foto("challenge-51-5-pair-found.png");
}

TEST(Livro51Desenho, ChallengeFiveCloserOutlinesTheRightPicture) {
  Cena c("CHALLENGE_51_5");
  c.vaiA("Game5_part10");
  c.toca("Canvas/Game5_part10/btStart");
  ASSERT_TRUE(c.app.runUntil([&] { return c.d.visible("Canvas/Game5_part10/objetosJogo/som1"); }, 10));
  c.app.advance(2);
  c.toca("Canvas/Game5_part10/objetosJogo/som1");
  c.app.advance(1.5);
  const tk::Drawn antes = tk::draw();
  c.toca("Canvas/Game5_part10/objetosJogo/img0");
  c.app.runFrames(2);
  apareceu(antes, tk::draw(), c.obj("Canvas/Game5_part10/objetosJogo/contorno0"), "the outline");
}

// Chain 4's closer keeps its pieces where the scene lays them.
TEST(Livro51Desenho, ChallengeFourCloserStartsWithItsPiecesInPlace) {
  for (int vez = 0; vez < 3; ++vez) {
    Cena c("CHALLENGE_51_4");
    c.vaiA("Game4_part10");
    float x = -1e9f;
    for (int i = 1; i <= 6; ++i) {
      const plat::Rect r = c.obj("Canvas/Game4_part10/" + std::to_string(i))->worldRect();
      EXPECT_GT(r.x, x) << "piece " << i;
      x = r.x;
    }
  }
}

// ------------------------------------------------------------------ the same word twice

// The words and pictures a screen shows on its pieces and targets: the texts inside its buttons and
// drop targets, and their pictures, each counted once per object that shows it.
void contaNaPeca(plat::GameObject* o, std::map<std::string, int>& textos, std::map<std::string, int>& figuras) {
  if (!o->activeSelf()) return;
  // A paint region's label names the colour it wants: two regions may want the same one.
  if (o->name() == "Cor") return;
  if (auto* t = o->get<plat::Text>(); t && !t->text.empty()) ++textos[t->text];
  if (auto* i = o->get<plat::Image>(); i && i->sprite.find("Imagens/orvik1/") == 0 && i->sprite != "Imagens/orvik1/botao")
    ++figuras[i->sprite];
  if (auto* r = o->get<plat::RawImage>(); r && r->texture.find("Imagens/orvik1/") == 0 && r->texture != "Imagens/orvik1/botao")
    ++figuras[r->texture];
  for (plat::GameObject* c : o->children()) contaNaPeca(c, textos, figuras);
}

// A piece or a target: what takes a tap, a drag or a drop (a button, anything with a collider,
// whatever its tag).
bool ePeca(plat::GameObject* o) {
  return o->get<plat::Button>() || o->get<plat::Collider2D>() || o->tag() == "colisor";
}

void juntaPecas(plat::GameObject* o, std::vector<plat::GameObject*>& pecas) {
  if (ePeca(o)) {
    pecas.push_back(o);
    return;
  }
  for (plat::GameObject* c : o->children()) juntaPecas(c, pecas);
}

// Pieces and cards that name a word repeat no word among themselves, and targets and pictures no
// picture; a word card and its picture card (a pair) are one of each.
TEST(Livro51Desenho, NoScreenOfTheChallengesShowsAWordOrAPictureTwice) {
  const std::vector<std::string> decorativas = {"Imagens/orvik1/ouvir", "Imagens/orvik1/verso", "Imagens/orvik1/marca",
                                                "Imagens/orvik1/cartao", "Imagens/orvik1/alvo", "Imagens/orvik1/pincel",
                                                "Imagens/orvik1/borda", "Imagens/orvik1/quadro", "Imagens/orvik1/jato",
                                                "Imagens/orvik1/queijo", "Imagens/orvik1/queijo_comido",
                                                "Imagens/orvik1/estrela", "Imagens/orvik1/tecla",
                                                // the frames that carry the words: balloons, lines, boxes,
                                                // trucks, handles
                                                "Imagens/orvik1/balao", "Imagens/orvik1/fala", "Imagens/orvik1/caixa",
                                                "Imagens/orvik1/caminhao", "Imagens/orvik1/alca"};
  for (int n = 1; n <= 7; ++n) {
    const std::string cena = "CHALLENGE_51_" + std::to_string(n);
    Cena c(cena);
    plat::GameObject* canvas = plat::engine().find("Canvas");
    ASSERT_NE(canvas, nullptr) << cena;
    for (plat::GameObject* parte : canvas->children()) {
      if (n <= 6 && !parte->get<kit::Parte>()) continue;
      if (n == 7) {
        // Each game of the balloon chain deals its words as it first shows: shown, as its
        // predecessor shows it (the line game's screen under the node that holds its game).
        parte->setActive(true);
        for (plat::GameObject* tela : parte->children())
          if (tela->name() == parte->name() + "Tela") tela->setActive(true);
        c.app.runFrames(2);
      }
      std::vector<plat::GameObject*> pecas;
      for (plat::GameObject* filho : parte->children()) juntaPecas(filho, pecas);
      std::map<std::string, int> textos, figuras;
      for (plat::GameObject* p : pecas) contaNaPeca(p, textos, figuras);
      for (const auto& [texto, vezes] : textos) {
        if (texto != "Start" && texto != "Back" && texto != "OK") {
          EXPECT_LE(vezes, 1) << cena << " " << parte->name() << ": \"" << texto << "\" " << vezes << " times";
        }
      }
      for (const auto& [figura, vezes] : figuras) {
        bool decorativa = false;
        for (const std::string& d : decorativas) decorativa = decorativa || figura == d;
        if (!decorativa) {
          EXPECT_LE(vezes, 1) << cena << " " << parte->name() << ": " << figura << " " << vezes << " times";
        }
      }
    }
  }
}

// ------------------------------------------------------------------ the race and the climb

struct Corrida : Cena {
  dictation::OV4_1* tela = nullptr;
  Corrida() : Cena("DICTATION_5_11") {
    tela = plat::engine().find("Canvas")->get<dictation::OV4_1>();
    toca("BtnStart");
    app.runFrames(2);
  }
  std::string campo() const { return "Campo" + std::to_string(tela->sortRodada[static_cast<size_t>(tela->rodadas)] + 1); }
  void responde(const std::string& texto) {
    const std::string f = campo();
    ASSERT_TRUE(d.clear(f)) << f;
    ASSERT_TRUE(d.type(f, texto)) << f;
    ASSERT_TRUE(d.key("Return"));
    app.advance(0.7);
  }
  void certa() { responde(d.find(campo())->get<dictation::textosOrvik3>()->textos); }
  void errada() { responde("wrong"); }
  float x(const std::string& quem) const { return obj(quem)->localPosition().x; }
};

TEST(Livro51Desenho, RaceRightAnswersMoveTheChildsRiderAndWrongTriesTheRivalsInTurn) {
  Corrida j;
  float antes = j.x("Ciclista");
  for (int i = 1; i <= 3; ++i) {
    const tk::Drawn a = tk::draw();
    const plat::Rect onde = j.obj("Ciclista")->worldRect();
    j.certa();
    const float agora = j.x("Ciclista");
    EXPECT_GT(agora, antes + 100) << "answer " << i;
    antes = agora;
    EXPECT_TRUE(tk::changed(a, tk::draw(), onde)) << "answer " << i;
    EXPECT_FLOAT_EQ(j.tela->moveC1->competidores->speed, 0) << "the rider waits for the next answer";
  }
  const float r1 = j.x("Rival1"), r2 = j.x("Rival2");
  j.errada();
  EXPECT_GT(j.x("Rival1"), r1 + 50);
  EXPECT_FLOAT_EQ(j.x("Rival2"), r2);
  j.foto("DICTATION_5_11-mid-race.png");
  j.errada();
  EXPECT_GT(j.x("Rival2"), r2 + 50);
  // Waiting decides nothing: no rider moves on its own.
  const float c1 = j.x("Ciclista"), q1 = j.x("Rival1"), q2 = j.x("Rival2");
  j.app.advance(90);
  EXPECT_FALSE(j.tela->decidida());
  EXPECT_FLOAT_EQ(j.x("Ciclista"), c1);
  EXPECT_FLOAT_EQ(j.x("Rival1"), q1);
  EXPECT_FLOAT_EQ(j.x("Rival2"), q2);
}

TEST(Livro51Desenho, RaceWonWithEightRightTheRiderAtTheFinish) {
  Corrida j;
  j.errada();
  j.errada();
  for (int i = 0; i < 8; ++i) j.certa();
  j.app.advance(1);
  EXPECT_GT(j.x("Ciclista"), 600);
  EXPECT_LT(j.x("Rival1"), 0);
  j.app.advance(6);
  EXPECT_TRUE(j.d.visible("fundoGanhou"));
  EXPECT_FALSE(j.d.visible("fundoPerdeu"));
}

TEST(Livro51Desenho, RaceLostOnlyOnceThreeExercisesAreLostWhenARivalReachesTheFinish) {
  Corrida j;
  for (int i = 0; i < 2; ++i) j.certa();
  for (int perdidos = 1; perdidos <= 3; ++perdidos) {
    for (int k = 0; k < 3; ++k) j.errada();
    if (perdidos < 3) {
      j.app.advance(30);
      EXPECT_FALSE(j.tela->decidida()) << perdidos << " lost";
    }
  }
  EXPECT_TRUE(j.d.visible("bloqueiaTudo"));
  ASSERT_TRUE(j.app.runUntil([&] { return j.tela->decidida(); }, 10));
  EXPECT_GT(std::max(j.x("Rival1"), j.x("Rival2")), 600);
  j.app.advance(6.1);
  EXPECT_TRUE(j.d.visible("fundoPerdeu"));
  EXPECT_TRUE(j.d.visible("tryagain"));
}

TEST(Livro51Desenho, ClimbTheBoyGoesUpTheTreeAStepARightAnswer) {
  Cena c("DICTATION_4_11");
  auto* tela = plat::engine().find("Canvas")->get<dictation::OV3_1>();
  ASSERT_NE(tela, nullptr);
  c.toca("BtnStart");
  EXPECT_TRUE(tk::showsPicture(tk::draw(), c.obj("Arvore")->worldRect()));
  float y = -1e9f;
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* ex = tela->exercicios[static_cast<size_t>(i)].get();
    plat::InputField* f = ex->getInChildren<plat::InputField>(true);
    const std::string palavra = f->go().get<dictation::textosOrvik3>()->textos;
    ASSERT_TRUE(c.d.type(f->go().name(), palavra));
    ASSERT_TRUE(c.d.key("Return"));
    c.app.advance(0.8);
    const float agora = c.obj("meninoAnimado")->localPosition().y;
    EXPECT_GT(agora, y + 40) << "answer " << i + 1;
    y = agora;
  }
  c.app.advance(30);
  EXPECT_FLOAT_EQ(c.obj("meninoAnimado")->localPosition().y, y);
}

}  // namespace

namespace {

// ------------------------------------------------------------------ the other screens

TEST(Livro51Desenho, TruckWordsStandAboveTheWheelsDarkOnLight) {
  Cena c("CHALLENGE_51_7");
  c.vaiA("Jogo 5");
  plat::GameObject* canvas = plat::engine().find("Canvas");
  for (plat::GameObject* s : canvas->children()) s->setActive(s->name() == "Jogo 5");
  c.app.runFrames(3);
  const tk::Drawn f = tk::draw(1920, 1080);  // full size: a short word's strokes are few pixels
  int vistas = 0;
  for (int i = 0; i < 5; ++i) {
    plat::GameObject* caminhao = c.obj("Canvas/Jogo 5/PainelCaminhoes/Caminhao" + std::to_string(i));
    plat::GameObject* palavra = caminhao->findChild("Palavra");
    ASSERT_NE(palavra, nullptr);
    const std::string texto = palavra->get<plat::Text>()->text;
    if (texto.empty()) continue;
    ++vistas;
    const plat::Rect p = palavra->worldRect(), t = caminhao->worldRect();
    // The row of trucks drives along: one partly off the screen is not read there.
    if (p.x < 0 || p.x + p.w > static_cast<float>(plat::Input::screenWidth())) continue;
    EXPECT_GE(p.y, t.y + t.h * 0.5f) << texto << " lies over the wheels";
    EXPECT_GE(tk::contrast(f, p), 4.5) << texto << " at " << p.x << "," << p.y << " " << p.w << "x" << p.h;
  }
  EXPECT_EQ(vistas, 5);
}

TEST(Livro51Desenho, CardOrderStarsTheCardsThatGoTogetherAndSaysWhere) {
  Cena c("CHALLENGE_51_6");
  c.vaiA("Game6_part10");
  const tk::Drawn f = tk::draw();
  for (const char* m : {"M0", "M1", "M2", "M3"}) {
    plat::GameObject* estrela = c.obj(std::string("Canvas/Game6_part10/") + m + "/Estrela");
    ASSERT_NE(estrela, nullptr) << m;
    EXPECT_TRUE(estrela->activeInHierarchy()) << m;
    EXPECT_TRUE(tk::showsPicture(f, estrela->worldRect(), 4)) << m;
  }
  for (const char* u : {"U1", "U2"}) EXPECT_EQ(c.obj(std::string("Canvas/Game6_part10/") + u)->findChild("Estrela"), nullptr);
  const std::string titulo = c.obj("Canvas/Game6_part10/Game6_part10Titulo")->get<plat::Text>()->text;
  EXPECT_NE(titulo.find("estrela"), std::string::npos) << titulo;
}

TEST(Livro51Desenho, ChainOnePartSevenHasAPieceThatFollowsThePointer) {
  Cena c("CHALLENGE_51_1");
  c.vaiA("Game1_part7");
  plat::GameObject* terceira = c.obj("Canvas/Game1_part7/3");
  ASSERT_NE(terceira, nullptr);
  ASSERT_NE(terceira->get<orvik1::Drag_p1_Cha>(), nullptr);
  auto* parte = c.obj("Canvas/Game1_part7")->get<kit::VariosAlvos>();
  c.app.advance(6);  // the question plays first
  ASSERT_TRUE(c.d.drag("Canvas/Game1_part7/3", "Canvas/Game1_part7/Alvos/3"));
  c.app.runFrames(3);
  EXPECT_EQ(parte->acerto, 1);
  EXPECT_FALSE(terceira->get<orvik1::Drag_p1_Cha>()->podeArrastar);
}

}  // namespace

namespace {

// Every dictation and typing game of the books as it first shows (after Start where it has one):
// no word picture shown twice, no word on two buttons or drop pieces.
TEST(Livro51Desenho, NoDictationScreenShowsAWordOrAPictureTwice) {
  std::vector<std::string> cenas;
  {
    Cena c("CHALLENGE_51_1");
    for (const std::string& n : plat::Registry::sceneNames())
      if (n.rfind("DICTATION_", 0) == 0) cenas.push_back(n);
  }
  ASSERT_GT(cenas.size(), 20u);
  const std::vector<std::string> comuns = {"Listen", "Start", "Back", "Check", "OK", "?", "Ouvir", ""};
  for (const std::string& cena : cenas) {
    Cena c(cena);
    if (c.d.visible("BtnStart")) c.toca("BtnStart");
    c.app.runFrames(3);
    std::map<std::string, int> figuras, palavras;
    for (const plat::ScreenItem& i : c.d.screen()) {
      if ((i.kind == "Image" || i.kind == "RawImage") && i.text.find("Imagens/") == 0 && i.text.find("/alvo") == std::string::npos &&
          i.text.find("/botao") == std::string::npos && i.text.find("/ouvir") == std::string::npos &&
          i.text.find("/tecla") == std::string::npos && i.text.find("/letra") == std::string::npos)
        ++figuras[i.text];
      if (i.kind == "Button") {
        bool comum = false;
        for (const std::string& t : comuns) comum = comum || i.text == t;
        if (!comum && i.text.size() > 1) ++palavras[i.text];
      }
    }
    for (const auto& [f, n] : figuras) {
      EXPECT_LE(n, 1) << cena << ": " << f << " " << n << " times";
    }
    for (const auto& [p, n] : palavras) {
      EXPECT_LE(n, 1) << cena << ": \"" << p << "\" " << n << " times";
    }
  }
}

}  // namespace

namespace {

// The tables of book 51, the dictations and the typing games: within one activity two different
// words never show the same picture (the same drawing under two names counts as one picture).
TEST(Livro51Desenho, NoTwoWordsOfAnActivityShareAPicture) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> desenho;  // picture name -> what is drawn
  for (const auto& e : fs::directory_iterator(ZELTO_SOURCE_DIR "/assets/content")) {
    std::ifstream f(e.path());
    const nlohmann::json t = nlohmann::json::parse(f, nullptr, false);
    if (!t.is_object() || !t.contains("pictures")) continue;
    for (const auto& [nome, p] : t["pictures"].items()) {
      nlohmann::json sem = p;
      sem.erase("width");
      sem.erase("height");
      desenho[nome] = sem.dump();
    }
  }
  std::function<void(const nlohmann::json&, const std::string&)> anda = [&](const nlohmann::json& o, const std::string& arquivo) {
    if (o.is_array()) {
      for (const auto& x : o) anda(x, arquivo);
      return;
    }
    if (!o.is_object()) return;
    if (o.contains("activity") && o.contains("words")) {
      std::map<std::string, std::string> dono;  // drawing -> the word that shows it
      for (const auto& w : o["words"]) {
        if (!w.contains("picture")) continue;
        const std::string texto = w["text"], figura = w["picture"];
        const std::string d = desenho.count(figura) ? desenho[figura] : figura;
        auto [it, novo] = dono.emplace(d, texto);
        EXPECT_TRUE(novo || it->second == texto)
            << arquivo << " " << o["activity"].get<std::string>() << ": \"" << texto << "\" and \"" << it->second
            << "\" show the same picture (" << figura << ")";
      }
    }
    for (const auto& [k, v] : o.items()) anda(v, arquivo);
  };
  for (const char* arquivo : {"orvik1.json", "ditados.json", "jogos-ditado.json", "orvik4.json"}) {
    std::ifstream f(std::string(ZELTO_SOURCE_DIR "/assets/content/") + arquivo);
    anda(nlohmann::json::parse(f), arquivo);
  }
}

}  // namespace

namespace {

// The largest drop parts of book 51, each piece dropped on the target that shows its own word's
// picture: every drop counts right and the part is solved.
TEST(Livro51Desenho, EveryPieceOfTheLargestDropPartsHasATargetOfItsOwn) {
  struct Caso {
    const char* cena;
    const char* parte;
    int pecas;
  };
  for (const Caso& k : {Caso{"CHALLENGE_51_4", "Game4_part9", 9}, Caso{"CHALLENGE_51_6", "Game6_part8", 14}}) {
    Cena c(k.cena);
    c.vaiA(k.parte);
    auto* parte = c.obj(std::string("Canvas/") + k.parte)->get<kit::VariosAlvos>();
    ASSERT_NE(parte, nullptr) << k.parte;
    std::map<std::string, int> figuras;
    for (int i = 1; i <= k.pecas; ++i) {
      const std::string n = std::to_string(i);
      ++figuras[c.obj(std::string("Canvas/") + k.parte + "/Alvos/" + n)->get<plat::Image>()->sprite];
      auto r = c.d.drag(std::string("Canvas/") + k.parte + "/" + n, std::string("Canvas/") + k.parte + "/Alvos/" + n);
      ASSERT_TRUE(r) << k.parte << " " << n << ": " << r.error;
      c.app.advance(3);
    }
    EXPECT_EQ(static_cast<int>(figuras.size()), k.pecas) << k.parte;
    EXPECT_EQ(parte->erro, 0) << k.parte;
    EXPECT_EQ(parte->acerto, k.pecas) << k.parte;
  }
}

}  // namespace
