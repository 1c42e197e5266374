// Right and wrong as a child sees them, on the shipped scenes: each family's screen played as a
// person would, a right answer and then a wrong one; the mark of each is drawn, uncovered, and what
// it adds to a frame drawn off screen (the frame with it against the frame without it) is green
// for the right one and red for the wrong one.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "activities/grendo/memoria.h"
#include "activities/grendo/pintar.h"
#include "activities/kit/marca.h"
#include "activities/kit/tests/visivel.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/base_ctrl.h"
#include "engine/perguntas_padrao.h"
#include "platform/core/engine.h"
#include "platform/front/front.h"
#include "platform/front/shot.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

// What the child sees of one answer's mark: the frame with the mark and the same frame without it,
// where the mark lies, and whether it is seen whole.
struct Vista {
  plat::front::Frame sem, com;
  plat::Rect onde;
  std::string visto = "not looked at";
  std::string legivel;  // what the layout check finds on the screen with the mark
};

// Pixels of a mark's colours: a strong green or a strong red with little of the other channels
// (the marks' own colours and the outlines'; the pack's pictures hold few of them).
bool verde(uint32_t p) {
  const int r = p >> 24, g = (p >> 16) & 255, b = (p >> 8) & 255;
  return g >= 80 && r <= 60 && b <= 70 && g > r + 50;
}
bool vermelho(uint32_t p) {
  const int r = p >> 24, g = (p >> 16) & 255, b = (p >> 8) & 255;
  return r >= 100 && g <= 60 && b <= 70;
}
int conta(const plat::front::Frame& f, plat::Rect r, bool (*cor)(uint32_t)) {
  const auto v = plat::front::View::fit(f.w, f.h, plat::Input::screenWidth(), plat::Input::screenHeight());
  int n = 0;
  for (float x = r.x; x < r.x + r.w; x += 1)
    for (float y = r.y; y < r.y + r.h; y += 1) {
      const plat::Vec2 o = v.toOutput({x, y});
      n += cor(f.at(static_cast<int>(o.x), static_cast<int>(o.y)));
    }
  return n;
}

struct Tela {
  plat::TestApp app;
  plat::Driver d{app};
  Tela() {
    (void)g_env;
    app::registerAll();
    testes::alunaNoLivro(51);
  }
  ~Tela() { plat::Registry::clear(); }

  void abre(const std::string& cena) {
    plat::prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.runFrames(3);
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
  }
  // Until `nome` (a wait veil, a blocker, seen or see-through) is gone.
  bool ativo(const std::string& nome) const { return d.find(nome) != nullptr; }
  void semVeu(const std::string& nome, double limite = 30) {
    app.runUntil([&] { return !ativo(nome); }, limite);
  }
  plat::front::Frame quadro() { return plat::front::renderFrame(1920, 1080); }
  // The mark `marca` as it shows now (what lies over it on purpose, see-through, named in
  // `veus`) over `onde`, drawn with it and without it (`some(true)` takes it away for a frame,
  // `some(false)` puts it back).
  void olha(Vista& v, plat::GameObject* marca, plat::Rect onde, const std::function<void(bool)>& some,
            const std::vector<std::string>& veus = {}) {
    std::vector<const plat::GameObject*> permitidos;
    for (const std::string& n : veus) permitidos.push_back(d.find(n));
    v.visto = kit::teste::descoberto(d, marca, permitidos);
    v.legivel = plat::testkit::report(plat::testkit::LayoutCheck{}.run());
    v.onde = onde;
    v.com = quadro();
    some(true);
    v.sem = quadro();
    some(false);
  }
  // The mark kit::marca laid on `alvo`, waited for: the sign and the outline it gave. Nothing lies
  // over it, not even a see-through wait veil.
  void olhaMarca(Vista& v, const std::string& alvo) {
    plat::GameObject* m = nullptr;
    app.runUntil([&] { return (m = d.find(alvo + "/Marca")) != nullptr; }, 5);
    ASSERT_NE(m, nullptr) << "no mark on " << alvo;
    std::vector<plat::Outline*> contornos;
    for (plat::Outline* o : m->parent()->getAll<plat::Outline>())
      if (o->enabled()) contornos.push_back(o);
    olha(v, m, m->worldRect(), [m, contornos](bool some) {
      m->setActive(!some);
      for (plat::Outline* o : contornos) o->setEnabled(!some);
    });
  }
};

struct Familia {
  const char* nome;
  const char* cena;
  std::function<void(Tela&, Vista& certo, Vista& errado)> joga;
};

// A pair made of two taps, `a` then `b` (each waited out while `veu` holds the screen), marked on
// `b`.
void par(Tela& t, Vista& v, const std::string& a, const std::string& b, const std::string& veu) {
  t.toca(a);
  t.semVeu(veu);
  t.toca(b);
  t.olhaMarca(v, b);
  t.semVeu(veu);
}

// A screen opened by `inicio`, played after `espera` s: a right pair, then a wrong one.
void doisPares(Tela& t, Vista& certo, Vista& errado, const std::string& inicio, double espera, const std::string& veu,
               const std::array<std::string, 4>& toques) {
  t.toca(inicio);
  t.app.advance(espera);
  par(t, certo, toques[0], toques[1], veu);
  par(t, errado, toques[2], toques[3], veu);
}

// The listen-and-pair games: a sound button, then its picture; then a sound and another picture.
void paresSomFigura(Tela& t, Vista& certo, Vista& errado) {
  doisPares(t, certo, errado, "btStart", 0.2, "fundoEspera", {"pergunta1", "resposta1", "pergunta2", "resposta3"});
}

// Grendo 1 lesson 7: the two cards of a pair, then two cards of different fruits.
void cartasFrutas(Tela& t, Vista& certo, Vista& errado) {
  t.toca("BtnOk");
  t.app.advance(8.5);
  auto* jogo = t.d.find("controle")->get<grendo::Game7>();
  ASSERT_GE(jogo->listaFrutasEmJogo.size(), 3u);
  const auto nome = [&](size_t i, bool segunda) {
    const auto& p = jogo->listaFrutasEmJogo[i];
    return (segunda ? p.objPosicao2 : p.objPosicao1)->name();
  };
  par(t, certo, nome(0, false), nome(0, true), "PnlEspera");
  par(t, errado, nome(1, false), nome(2, false), "PnlEspera");
}

// Grendo 1 lesson 10: the card of the first word, then a card of another word.
void cartasNaOrdem(Tela& t, Vista& certo, Vista& errado) {
  t.toca("BtnOk");
  t.app.runUntil([&] { return !t.ativo("PnlEspera") && !t.ativo("fundoStart"); }, 60);
  auto* jogo = t.d.find("controle")->get<grendo::Game10>();
  ASSERT_EQ(jogo->cartasSelecionadas.size(), 3u);
  auto carta = [&](bool daPalavra, int palavra) {
    for (int c = 0; c < 3; ++c) {
      const std::string n = "Carta" + std::to_string(c);
      const int pos = t.d.find(n)->get<grendo::Game10>()->PosicaoBtn;
      if ((pos == jogo->cartasSelecionadas[static_cast<size_t>(palavra)]) == daPalavra &&
          t.d.find(n)->get<plat::Button>()->interactable)
        return n;
    }
    return std::string();
  };
  const std::string primeira = carta(true, 0);
  t.toca(primeira);
  t.olhaMarca(certo, primeira);
  t.semVeu("PnlEspera");
  const std::string outra = carta(false, 1);
  t.toca(outra);
  t.olhaMarca(errado, outra);
}

// Grendo 2 lesson 9 (faces shown 10 s): the two cards of pair 0, then cards of pairs 1 and 2.
void paresDeCartas(Tela& t, Vista& certo, Vista& errado) {
  doisPares(t, certo, errado, "btStart", 10.5, "fundoEspera", {"Figura0_0", "Figura1_0", "Figura2_1", "Figura4_2"});
}

// Grendo 1 lesson 8: the bucket of the colour heard (its marker shows), then another bucket.
void baldes(Tela& t, Vista& certo, Vista& errado) {
  t.toca("btStart");
  auto* jogo = t.d.find("controle")->get<grendo::scriptPrincipalLesson8>();
  auto livre = [&] { t.app.runUntil([&] { return jogo->podeClicar; }, 10); };
  livre();
  const int n = jogo->rodadas[static_cast<size_t>(jogo->atividade)];
  t.toca("BaldeToque" + std::to_string(n));
  t.app.advance(0.6);
  plat::GameObject* circulo = t.d.find("Circulo" + std::to_string(n));
  ASSERT_NE(circulo, nullptr);
  t.olha(certo, circulo, circulo->worldRect(), [circulo](bool some) { circulo->setActive(!some); });
  livre();
  const int outro = jogo->rodadas[static_cast<size_t>(jogo->atividade)] % 6 + 1;
  t.toca("BaldeToque" + std::to_string(outro));
  t.olhaMarca(errado, "Balde" + std::to_string(outro) + "_tinta");
}

// The sample listen-and-click screens, played by what their controller asks.
struct OuvirClicar {
  Tela& t;
  engine::BaseCtrl* ctrl;
  explicit OuvirClicar(Tela& tela) : t(tela), ctrl(tela.d.find("controle")->get<engine::BaseCtrl>()) {
    t.toca("BtnComecar");
    livre();
  }
  // Until nothing plays out and no wait panel holds the screen.
  void livre() {
    t.app.runUntil([&] { return !ctrl->ocupado() && !t.ativo("PnlEspera") && !t.ativo("fundoEspera_comeco"); }, 15);
  }
  // An answer slot that still takes taps, showing the word asked now or (false) another one; "" none.
  std::string escolha(bool daPalavra) const {
    const auto* atual = ctrl->entradaAtual();
    for (int i = 0; i < 3 && atual; ++i) {
      const std::string n = "Resposta" + std::to_string(i);
      plat::GameObject* o = t.d.find(n);
      const bool mostra = o->get<plat::RawImage>()->texture == atual->ImagemResp;
      if (mostra == daPalavra && o->get<plat::EventTrigger>()->enabled()) return n;
    }
    return "";
  }
  // A slot's marker picture and its outline.
  void olha(Vista& v, const std::string& n) {
    plat::GameObject* slot = t.d.find(n);
    plat::Graphic* marcador = slot->findChild("Img")->get<plat::Graphic>();
    plat::Outline* contorno = slot->get<plat::Outline>();
    const plat::Rect r = slot->worldRect();
    t.olha(v, &marcador->go(), {r.x - 10, r.y - 10, r.w + 20, r.h + 20}, [marcador, contorno](bool some) {
      marcador->go().setActive(!some);
      contorno->setEnabled(!some);
    }, {"PnlEspera"});
  }
};

// The sample listen and click, each answer judged as it is tapped: a wrong picture, then the
// right one, each looked at while its sound plays.
void ouvirClicar(Tela& t, Vista& certo, Vista& errado) {
  OuvirClicar j(t);
  const std::string ma = j.escolha(false), boa = j.escolha(true);
  ASSERT_NE(ma, "");
  t.toca(ma);
  t.app.advance(0.1);
  j.olha(errado, ma);
  j.livre();
  t.toca(boa);
  t.app.advance(0.1);
  j.olha(certo, boa);
}

// The sample listen and click with a check button: the first word's picture, then another one
// for the second word (and any picture for what is left), then Check: every pick shows right or
// wrong.
void ouvirClicarChecar(Tela& t, Vista& certo, Vista& errado) {
  OuvirClicar j(t);
  const std::string boa = j.escolha(true);
  t.toca(boa);
  j.livre();
  const std::string ma = j.escolha(false);
  ASSERT_NE(ma, "");
  t.toca(ma);
  j.livre();
  plat::Button* checar = t.d.find("BtnChecar")->get<plat::Button>();
  for (int i = 0; i < 3 && !checar->interactable; ++i) {
    std::string n = j.escolha(true);
    if (n.empty()) n = j.escolha(false);
    t.toca(n);
    j.livre();
  }
  ASSERT_TRUE(checar->interactable);
  t.toca("BtnChecar");
  t.app.advance(0.1);
  j.olha(certo, boa);
  j.olha(errado, ma);
}

class Feedback : public ::testing::TestWithParam<Familia> {};

TEST_P(Feedback, ARightAndAWrongAnswerAreMarkedDifferentlyOverWhatTheyMark) {
  Tela t;
  t.abre(GetParam().cena);
  Vista certo, errado;
  GetParam().joga(t, certo, errado);
  if (HasFatalFailure()) return;
  EXPECT_EQ(certo.visto, "") << "the right answer's mark";
  EXPECT_EQ(errado.visto, "") << "the wrong answer's mark";
  EXPECT_EQ(certo.legivel, "") << "with the right answer's mark";
  EXPECT_EQ(errado.legivel, "") << "with the wrong answer's mark";
  // What the mark adds to the frame, in each colour.
  auto mais = [](const Vista& v, bool (*cor)(uint32_t)) { return conta(v.com, v.onde, cor) - conta(v.sem, v.onde, cor); };
  const int verdeCerto = mais(certo, verde), vermelhoCerto = mais(certo, vermelho);
  const int verdeErrado = mais(errado, verde), vermelhoErrado = mais(errado, vermelho);
  EXPECT_GE(verdeCerto, 150) << "green drawn on the right answer";
  EXPECT_LE(vermelhoCerto, 20) << "no red on the right answer";
  EXPECT_GE(vermelhoErrado, 150) << "red drawn on the wrong answer";
  EXPECT_LE(verdeErrado, 20) << "no green on the wrong answer";
}

INSTANTIATE_TEST_SUITE_P(
    Familias, Feedback,
    ::testing::Values(Familia{"DictationKick", "DICTATION_51_12", &paresSomFigura},
                      Familia{"DictationLasso", "DICTATION_51_13", &paresSomFigura},
                      Familia{"GrendoFruitCards", "CHALLENGE_47_7", &cartasFrutas},
                      Familia{"GrendoCardsInOrder", "CHALLENGE_47_10", &cartasNaOrdem},
                      Familia{"GrendoCardPairs", "CHALLENGE_48_9", &paresDeCartas},
                      Familia{"GrendoBuckets", "CHALLENGE_47_8", &baldes},
                      Familia{"SampleListenAndClick", "SampleOuvirClicar", &ouvirClicar},
                      Familia{"SampleListenAndClickWithCheck", "SampleOuvirClicarCheck", &ouvirClicarChecar}),
    [](const ::testing::TestParamInfo<Familia>& i) { return std::string(i.param.nome); });

}  // namespace
