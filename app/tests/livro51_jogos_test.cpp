// Book 51's balloon and word chain, the characters of chains 5 and 6, the dictations' instructions
// and the end of the one-letter-fields game, played on the shipped scenes as a child plays them and
// read from the drawn frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "activities/dictation/ov3_1.h"
#include "activities/dictation/ov3_2.h"
#include "activities/dictation/textos_orvik3.h"
#include "activities/orvik1/baloes.h"
#include "activities/orvik1/caminhoes.h"
#include "activities/orvik1/escuta_aponta.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "platform/core/engine.h"
#include "platform/core/host_page.h"
#include "platform/front/frame_check.h"
#include "platform/front/shot.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace {

// Opens a shipped scene through Cena, drives it with simulated taps, drags and keys, and judges
// the result by object state, the scores in prefs and the pixels of drawn frames. Many checks
// compare two frames, so the order matters: draw, act, let time advance, then draw again. Expected
// lines, clips and instructions are mostly read from the content tables, through linhas() and
// engine::conteudo(), so the tests follow a change in that content. The prefs, the registry and
// the HostPage log are shared by the whole process, which is why each test sets up a new Cena
// before it reads them.
const bool g_env = [] {
  // The last argument 0 leaves a variable that is already set alone, so a run can still choose a
  // real screen or sound driver from outside. As a namespace-level initialiser this takes effect
  // before any test body opens a scene.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

namespace tk = plat::testkit;

// One open scene per object. The driver is built on app, so app has to stay declared first. The
// destructor clears the registry that the constructor fills, so two of these must not overlap;
// loops over scenes therefore build theirs inside the body.
struct Cena {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Cena(const std::string& nome) {
    (void)g_env;
    app::registerAll();
    testes::alunaNoLivro(51);
    // Stored before the load, so that scene code which reads the name while starting finds this
    // scene's and not one left by an earlier test.
    plat::prefs().setString("CenaChamada", nome);
    app.load(nome);
    app.runFrames(3);
  }
  ~Cena() { plat::Registry::clear(); }
  plat::GameObject* obj(const std::string& nome) const {
    plat::GameObject* canvas = plat::engine().find("Canvas");
    // A name that starts with "Canvas/" loses those 7 characters and is looked up as a path below
    // the canvas, which tells apart same-named children such as the many "Ouvir" buttons. Other
    // names are searched in the whole engine. A miss is recorded as a failure but null is still
    // returned, so a caller that can't go on without the object needs its own ASSERT.
    plat::GameObject* o = nome.rfind("Canvas/", 0) == 0 && canvas ? canvas->findChild(nome.substr(7)) : plat::engine().find(nome);
    EXPECT_NE(o, nullptr) << nome;
    return o;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    // A fatal assertion inside a helper only returns from the helper: the test is marked failed,
    // but its body carries on with the next step.
    ASSERT_TRUE(r) << nome << ": " << r.error;
  }
  void arrasta(const std::string& de, const std::string& para) {
    auto r = d.drag(de, para);
    ASSERT_TRUE(r) << de << " -> " << para << ": " << r.error;
  }
  // Only the chain's screens named are shown, as if the games before them had handed over.
  void so(const std::set<std::string>& telas) {
    // Children of the canvas not named in the set are switched off as well, so callers also list
    // "Jogo6" to keep the line game's parent active beside the screen under test.
    for (plat::GameObject* c : plat::engine().find("Canvas")->children()) c->setActive(telas.count(c->name()) > 0);
    app.runFrames(2);
  }
  // The clip the chain's audio source plays now, "" when it is silent.
  std::string clipe() const {
    auto* o = plat::engine().find("controle")->get<plat::AudioSource>();
    return o && o->isPlaying() ? o->clip.name() : "";
  }
  // Every text shown on the screen (the driver's view of it).
  std::vector<std::string> textos() const {
    std::vector<std::string> out;
    for (const auto& it : d.screen())
      if (!it.text.empty()) out.push_back(it.text);
    return out;
  }
  // With ZELTO_SHOTS set, a picture of the screen there.
  void foto(const std::string& arquivo) {
    const char* pasta = std::getenv("ZELTO_SHOTS");
    if (!pasta) return;
    std::string erro;
    EXPECT_TRUE(plat::front::saveShot(std::string(pasta) + "/" + arquivo, 960, 540, erro)) << erro;
  }
  bool mostra(const std::string& texto) const {
    for (const std::string& t : textos())
      if (t == texto) return true;
    return false;
  }
};

const engine::Palavras& linhas(const std::string& tela) {
  // Filled once per screen name, as the book and activity are fixed here. References to std::map
  // elements survive later insertions, so a returned list stays valid while other screens are
  // added.
  static std::map<std::string, engine::Palavras> cache;
  auto it = cache.find(tela);
  if (it == cache.end()) it = cache.emplace(tela, engine::frases(51, 7, tela)).first;
  return it->second;
}

// The balloon of `tela` that shows `texto`.
std::string balaoQueDiz(Cena& c, const std::string& tela, const std::string& texto) {
  // Balloons are found by what they say rather than by their number, so the tests don't depend on
  // which balloon holds which line. With no match the failure is recorded and an empty name comes
  // back.
  for (plat::GameObject* b : c.obj("Canvas/" + tela)->children())
    if (b->name().rfind("Balao", 0) == 0)
      if (auto* t = b->getInChildren<plat::Text>(true); t && t->text == texto) return b->name();
  ADD_FAILURE() << tela << ": no balloon says " << texto;
  return "";
}

// ------------------------------------------------------------------ the dialogue games

TEST(Livro51Jogos, EachQuestionBoxSaysTheLineOfItsBalloonAndNoLineIsShownTwice) {
  for (const std::string g : {"Game2", "Game3", "Game4"}) {
    SCOPED_TRACE(g);
    Cena c("CHALLENGE_51_7");
    c.so({g, "Jogo6"});
    // Drawn once before the taps, so the speakers are judged on the untouched screen.
    const tk::Drawn f = tk::draw();
    c.foto("CHALLENGE_51_7-" + g + ".png");
    std::set<std::string> vistos;
    for (int i = 0; i < 3; ++i) {
      const std::string balao = linhas(g)[i].texto;
      EXPECT_TRUE(vistos.insert(balao).second) << "\"" << balao << "\" on two balloons";
      EXPECT_NE(balaoQueDiz(c, g, balao), "");
    }
    EXPECT_FALSE(c.mostra("?")) << "a box with no clue";
    // Boxes count from 1 and the table from 0: box 1 must play the clip of entry 0, box 3 that of
    // entry 2. The wait at the end of each pass lets the blocker go, since it would stop the tap
    // on the next box.
    for (int k = 1; k <= 3; ++k) {
      const std::string caixa = "Canvas/" + g + "/Pergunta" + std::to_string(k) + "_" + g;
      plat::GameObject* ouvir = c.obj(caixa + "/Ouvir");
      ASSERT_NE(ouvir, nullptr);
      EXPECT_TRUE(tk::showsPicture(f, ouvir->worldRect(), 4)) << "box " << k << " shows its speaker";
      c.toca(caixa + "/Ouvir");
      EXPECT_EQ(c.clipe(), linhas(g)[k - 1].clip) << "box " << k;
      c.app.advance(3);  // the line, under the blocker
    }
  }
}

TEST(Livro51Jogos, GameFoursTopBalloonOnItsBoxIsRightAndWritesTheGreeting) {
  Cena c("CHALLENGE_51_7");
  c.so({"Game4", "Jogo6"});
  const std::string balao = balaoQueDiz(c, "Game4", linhas("Game4")[0].texto);
  plat::GameObject* linha = c.obj("TextResposta1_Game4");
  const tk::Drawn antes = tk::draw();
  c.arrasta(balao, "Pergunta1_Game4");
  c.app.advance(0.5);
  EXPECT_EQ(linha->get<plat::Text>()->text, "Good morning!");
  EXPECT_EQ(c.obj("Canvas/Game4")->get<orvik1::TocaSonsGame4>()->Acertos, 1);
  EXPECT_TRUE(tk::changed(antes, tk::draw(), linha->worldRect())) << "the line is written on screen";
}

TEST(Livro51Jogos, EachDialogueLineSaysTheLineOfTheBalloonThatGoesThere) {
  Cena c("CHALLENGE_51_7");
  // Each of the two dialogue lines is heard in turn, with a wait so that one clip is over before
  // the next is asked for.
  for (int i = 0; i < 2; ++i) {
    const std::string fala = "Canvas/Dialogo1/Fala1_" + std::to_string(i + 1);
    EXPECT_TRUE(tk::showsPicture(tk::draw(), c.obj(fala + "/Ouvir")->worldRect(), 4));
    c.toca(fala + "/Ouvir");
    EXPECT_EQ(c.clipe(), linhas("Dialogo1")[i].clip) << fala;
    c.app.advance(3);
  }
  // The balloon whose line the first speaker said belongs there.
  const std::string balao = balaoQueDiz(c, "Dialogo1", linhas("Dialogo1")[0].texto);
  // The place is measured before the drop, so both frames are compared over the same area even if
  // the drop moves or hides something.
  const plat::Rect r = c.obj("Canvas/Dialogo1/Fala1_1")->worldRect();
  const tk::Drawn antes = tk::draw();
  c.arrasta(balao, "Fala1_1");
  c.app.advance(0.5);
  EXPECT_FALSE(c.d.visible(balao));
  EXPECT_TRUE(c.d.visible("BtnProximo1")) << "the dialogue is won";
  EXPECT_TRUE(tk::changed(antes, tk::draw(), r));
}

// ------------------------------------------------------------------ the line game in the chain

TEST(Livro51Jogos, TheLineGameComesAfterTheTrucksAndCountsWithTheChain) {
  Cena c("CHALLENGE_51_7");
  EXPECT_FALSE(c.d.visible("Jogo6Tela"));
  c.so({"Jogo 5", "Jogo6"});
  // The trucks lost: each picture on a truck with another word.
  for (int i = 0; i < 3; ++i) {
    const std::string figura = c.obj("Jogo 5")->getInChildren<orvik1::DragBaloes5>()->go().name();
    int outro = 0;
    while (c.d.text("Caminhao" + std::to_string(outro)) == figura) ++outro;
    c.arrasta(figura, "Caminhao" + std::to_string(outro));
  }
  // Three wrong drops add a single error: the chain scores the game, not each drop.
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 1);
  ASSERT_TRUE(c.d.visible("Jogo6Tela")) << "the line game follows the trucks";
  c.app.runFrames(2);
  c.foto("CHALLENGE_51_7-lines.png");
  EXPECT_TRUE(c.mostra(engine::conteudo().instrucao("listen_match", "pt")));
  tk::Drawn antes = tk::draw();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(tk::showsPicture(antes, c.obj("Imagem" + std::to_string(i))->worldRect())) << i;
  // Each plate says its word.
  c.toca("Canvas/Jogo6/Jogo6Tela/Placa0/Ouvir");
  auto* voz = plat::engine().find("controle")->get<plat::AudioSource>();
  EXPECT_TRUE(voz->isPlaying());
  // Each handle onto the picture of its word: the line stays drawn to it.
  for (int k = 0; k < 4; ++k) {
    const std::string alca = "Botao" + std::to_string(k), alvo = "Resposta" + std::to_string(k);
    plat::GameObject* placa = c.obj(alca)->parent()->parent();
    const plat::Rect p = placa->worldRect(), a = c.obj(alvo)->worldRect();
    // Between the plate and the picture, where the line runs.
    const plat::Rect meio{p.x + p.w, std::min(p.y, a.y) + 20, a.x - (p.x + p.w), std::abs(p.y - a.y) + 40};
    c.arrasta(alca, alvo);
    c.app.advance(0.3);
    const tk::Drawn depois = tk::draw();
    // The fourth match finishes the game and its screen goes away, so only the first three lines
    // can be looked for.
    if (k < 3) {
      EXPECT_TRUE(tk::changed(antes, depois, meio, 0.002)) << "the line of " << alca << ": " << tk::describe(antes, depois, meio);
    }
    // The next line is compared with the frame that already holds the earlier ones, so an old line
    // can't pass for a new one.
    antes = depois;
  }
  EXPECT_EQ(plat::prefs().getInt("acertosCalc"), 1);
  EXPECT_EQ(plat::prefs().getInt("errosCalc"), 1) << "the trucks' loss still counts";
  EXPECT_FALSE(c.d.visible("Jogo6Tela"));
  EXPECT_TRUE(c.d.visible("Game5")) << "then the boxes";
}

// ------------------------------------------------------------------ the characters of chains 5 and 6

TEST(Livro51Jogos, ChainsFiveAndSixSwapTheirCharacterForItsMovingCopyAtEachRoundWon) {
  // One row per chain, as the two animations last different times. Both times are in seconds
  // counted from the tap on the right picture.
  struct Caso {
    const char* cena;
    const char* tela;
    float chegada;  // when the copy stands over what it goes to
    float fim;      // when the standing character is back
  };
  for (const Caso& k : {Caso{"CHALLENGE_51_5", "Game5", 0.6f, 1.5f}, Caso{"CHALLENGE_51_6", "Game6", 1.0f, 2.5f}}) {
    SCOPED_TRACE(k.cena);
    Cena c(k.cena);
    const std::string base = std::string("Canvas/") + k.tela + "/Personagem";
    plat::GameObject* original = c.obj(base + "/Original");
    plat::GameObject* copia = c.obj(base + "/Copia");
    ASSERT_TRUE(original && copia);
    const plat::Rect casa = original->worldRect();
    tk::Drawn f = tk::draw();
    EXPECT_TRUE(tk::showsPicture(f, casa, 4)) << "the character stands there " << tk::colours(f, casa);
    EXPECT_FALSE(copia->activeInHierarchy());
    // A wrong tap moves no one.
    c.toca(std::string("Canvas/") + k.tela + "/F3");
    c.app.advance(0.3);
    EXPECT_TRUE(original->activeInHierarchy());
    EXPECT_FALSE(copia->activeInHierarchy());
    // Lets the answer to the wrong tap run out, so it can't swallow or disturb the right tap that
    // follows.
    c.app.advance(2);
    // Round 0's picture.
    const plat::Rect alvo = c.obj(std::string("Canvas/") + k.tela + "/F0")->worldRect();
    c.toca(std::string("Canvas/") + k.tela + "/F0");
    c.app.advance(k.chegada);
    f = tk::draw();
    EXPECT_FALSE(original->activeInHierarchy()) << "the standing one leaves";
    ASSERT_TRUE(copia->activeInHierarchy());
    const plat::Rect r = copia->worldRect();
    EXPECT_TRUE(r.overlaps(alvo)) << "the copy went to the picture answered";
    EXPECT_TRUE(tk::showsPicture(f, r, 4)) << "the copy is drawn there";
    // The background may itself pass as a picture, so this fails only when the place both looks
    // like one and has more than 30 colours.
    EXPECT_FALSE(tk::showsPicture(f, casa, 4) && tk::colours(f, casa) > 30) << "its place is empty";
    // Only the rest of the animation is left to wait, plus a margin of 0.2. For Game5 that is 1.5
    // - 0.6 + 0.2 = 1.1, which ends 1.7 seconds after the tap.
    c.app.advance(k.fim - k.chegada + 0.2f);
    EXPECT_TRUE(original->activeInHierarchy()) << "back";
    EXPECT_FALSE(copia->activeInHierarchy());
    EXPECT_TRUE(tk::showsPicture(tk::draw(), casa, 4));
  }
}

// ------------------------------------------------------------------ instructions

TEST(Livro51Jogos, InstructionsNameWhatTheChildMoves) {
  // The two texts describe opposite moves, word onto picture and picture onto word, so each screen
  // is checked for the right one and for the absence of the others.
  const std::string palavraAFigura = engine::conteudo().instrucao("listen_drag", "pt");
  const std::string figuraAPalavra = engine::conteudo().instrucao("listen_drag_picture", "pt");
  // The dictations: the word boxes go onto the pictures.
  for (const char* cena : {"DICTATION_51_1", "DICTATION_51_4", "DICTATION_51_7", "DICTATION_51_9", "DICTATION_51_10",
                           "DICTATION_51_16", "DICTATION_51_18"}) {
    SCOPED_TRACE(cena);
    Cena c(cena);
    EXPECT_TRUE(c.mostra(palavraAFigura));
    EXPECT_FALSE(c.mostra(figuraAPalavra));
    EXPECT_FALSE(c.mostra(engine::conteudo().instrucao("listen_write", "pt")));
    for (const auto& it : c.d.screen())
      if (it.text == palavraAFigura) {
        EXPECT_GE(tk::contrast(tk::draw(1920, 1080), it.rect), 3.0);
      }
  }
  // Chain 7's trucks and boxes: the pictures go onto the words, and nothing is heard.
  for (const char* tela : {"Jogo 5", "Game5"}) {
    SCOPED_TRACE(tela);
    Cena c("CHALLENGE_51_7");
    c.so({tela, "Jogo6"});
    EXPECT_TRUE(c.mostra(engine::conteudo().instrucao("drag_picture", "pt")));
    EXPECT_FALSE(c.mostra(palavraAFigura));
    EXPECT_FALSE(c.mostra(figuraAPalavra));
  }
}

// ------------------------------------------------------------------ the end of the one-letter game

TEST(Livro51Jogos, TheOneLetterGameShowsItsEndAfterTheLastItem) {
  // Empties the log of calls to the page, so that the count of exactly one further down belongs to
  // this game alone.
  plat::HostPage::reset();
  Cena c("DICTATION_51_11");
  auto* tela = plat::engine().find("Canvas")->get<dictation::OV3_2>();
  ASSERT_NE(tela, nullptr);
  for (int n = 0; n < tela->qtdeAtvs; ++n) {
    // The items come in a drawn order: sortRodada turns the current turn into an item index, and
    // inputs and respostas share that index. If its first entry is 4, the first turn types the
    // answers of item 4 into the fields of item 4. It is read again on each pass because a right
    // answer moves atvAtual on.
    const int k = tela->sortRodada[static_cast<size_t>(tela->atvAtual)];
    const auto& campos = tela->inputs[static_cast<size_t>(k)].inputF;
    for (size_t i = 0; i < campos.size(); ++i) {
      const std::string nome = campos[i]->go().name();
      ASSERT_TRUE(c.d.clear(nome)) << nome;
      ASSERT_TRUE(c.d.type(nome, tela->respostas[static_cast<size_t>(k)].respostas[i])) << nome;
      c.app.advance(0.15);
    }
    ASSERT_TRUE(c.d.key("Return"));
    c.app.advance(1.5);
    // Fatal on purpose: if an item isn't accepted, the turn doesn't match n any more and the later
    // checks would mean nothing.
    ASSERT_EQ(tela->acertos, n + 1) << "item " << n;
  }
  EXPECT_FALSE(c.d.visible("PnlFim")) << "the fireworks first";
  c.app.advance(3);
  ASSERT_EQ(plat::HostPage::calls().size(), 1u);
  EXPECT_EQ(plat::HostPage::calls()[0].function, "FimJogo");
  ASSERT_TRUE(c.d.visible("PnlFim")) << "the end is shown";
  const tk::Drawn f = tk::draw();
  EXPECT_TRUE(tk::showsPicture(f, c.obj("Fogos")->worldRect()));
  EXPECT_TRUE(c.mostra(engine::conteudo().rotulo("congratulations", "pt")));
  c.foto("DICTATION_51_11-end.png");
  // The game's own Back stays above it.
  c.toca("BtnSair");
  c.app.runFrames(3);
  EXPECT_EQ(c.app.eng().sceneByName("DICTATION_51_11"), nullptr) << "Back leaves the game";
}

// ------------------------------------------------------------------ the climb's pictures

// Share of the pixels of `r` that are a neutral grey (a rock face), not the picture's colours.
double cinza(const tk::Drawn& f, plat::Rect r) {
  // Samples every second pixel, 2 in from each edge. Red sits in the top byte, then green, then
  // blue. A pixel counts as grey when neighbouring channels differ by less than 10 and red lies
  // from 81 to 234, which leaves out near-black and near-white: 128, 132, 136 counts, 128, 160,
  // 192 doesn't. An area too small to sample gives 0 rather than a division by zero.
  int cinzas = 0, todos = 0;
  for (float y = r.y + 2; y < r.y + r.h - 2; y += 2)
    for (float x = r.x + 2; x < r.x + r.w - 2; x += 2) {
      const uint32_t p = f.at({x, y});
      const int R = (p >> 24) & 255, G = (p >> 16) & 255, B = (p >> 8) & 255;
      ++todos;
      if (std::abs(R - G) < 10 && std::abs(G - B) < 10 && R > 80 && R < 235) ++cinzas;
    }
  return todos ? static_cast<double>(cinzas) / todos : 0;
}

TEST(Livro51Jogos, TheClimberHasNoRockAndTheWinShowsTheBoyAtTheHut) {
  Cena c("DICTATION_51_3");
  auto* tela = plat::engine().find("Canvas")->get<dictation::OV3_1>();
  ASSERT_NE(tela, nullptr);
  c.toca("BtnStart");
  // All eight exercises are answered in order, each with the text kept on its own field's object.
  // The win scene checked afterwards depends on every one being accepted.
  for (int i = 0; i < 8; ++i) {
    plat::GameObject* ex = tela->exercicios[static_cast<size_t>(i)].get();
    plat::InputField* f = ex->getInChildren<plat::InputField>(true);
    ASSERT_TRUE(c.d.type(f->go().name(), f->go().get<dictation::textosOrvik3>()->textos));
    ASSERT_TRUE(c.d.key("Return"));
    c.app.advance(0.8);
    if (i == 0) {
      const tk::Drawn d = tk::draw(1920, 1080);
      const plat::Rect r = c.obj("meninoAnimado")->worldRect();
      EXPECT_TRUE(tk::showsPicture(d, r));
      // Less than 6% of the sampled pixels may be grey, which allows for a few neutral pixels in
      // the drawing itself.
      EXPECT_LT(cinza(d, r), 0.06) << "a grey rock on the climber";
    }
  }
  // After the eighth answer the hut scene must have replaced the climber, so one has to be visible
  // and the other not.
  ASSERT_TRUE(c.d.visible("meninoCabana"));
  EXPECT_FALSE(c.d.visible("meninoAnimado"));
  const tk::Drawn f = tk::draw();
  plat::GameObject* menino = c.obj("MeninoNaCabana");
  ASSERT_TRUE(menino->activeInHierarchy());
  EXPECT_TRUE(tk::showsPicture(f, menino->worldRect(), 4)) << "the boy at the hut";
  EXPECT_TRUE(tk::showsPicture(f, c.obj("Cabana")->worldRect()));
  c.foto("DICTATION_51_3-won.png");
}

}  // namespace
