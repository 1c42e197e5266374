// The answer-checking controller, played as a person plays the sample listen-and-click activity:
// taps on the pictures through the real event system, on simulated time, over a menu scene, ending
// in a stand-in score scene.
#include "engine/base_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scenes.h"
#include "engine/tests/support/toque_pergunta.h"
#include "engine/uteis.h"
#include "engine/uteis_mono.h"
#include "platform/media/audio.h"
#include "platform/testkit/driver.h"
#include "platform/ui/events.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/prefs.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"
#include "platform/testkit/step_check.h"

using engine::BaseCtrl;
using engine::IPerguntasPadrao;
using engine::VarPadraoObj;

namespace {

// Clip lengths of the fixture, in seconds.
constexpr double kAcerto = 0.5, kErro = 0.4, kResposta = 0.3, kPergunta = 0.6, kAnim = 0.7, kBtn = 1.1;

// The score scene's stand-in: shows "GG"; its back button closes the scene named under "CenaChamada".
class PlacarFixo : public plat::Component {
 public:
  plat::Comp<plat::Text> texto;
  void Start() override { texto->text = std::to_string(plat::prefs().getInt("GG")); }
  void btnVoltar() { plat::engine().unloadScene(plat::prefs().getString("CenaChamada")); }
};

class BaseCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerScenes();
    plat::Registry::addScene("Base", [](plat::Scene& s) {
      plat::ui::text(plat::ui::canvas(s, "CanvasMenu", -1), "Menu", {0, 0, 400, 80}, "Menu")->color = plat::Color::white();
    });
    plat::Registry::addScene("GameScore", [](plat::Scene& s) {
      plat::GameObject* canvas = plat::ui::canvas(s, "CanvasScore", 5);
      auto* placar = canvas->add<PlacarFixo>();
      placar->texto = plat::ui::text(canvas, "TxtGG", {0, 100, 300, 80}, "");
      plat::Button* voltar = plat::ui::button(canvas, "btnVoltar", {0, -200, 300, 90}, "Voltar");
      voltar->onClick.add([p = placar->handle<PlacarFixo>()] {
        if (p) p->btnVoltar();
      });
    });
    plat::Registry::addScene("Atv", [this](plat::Scene& s) {
      VarPadraoObj* vp = engine::montaOuvirClicar(s, opcoes);
      padroniza(*vp);
      if (ajuste) ajuste(s, *vp);
    });
    plat::clearAudioLog();
  }
  void TearDown() override { plat::Registry::clear(); }

  // Known clip lengths; no answer animation, but its time is still waited.
  static void padroniza(VarPadraoObj& vp) {
    vp.Padrao.SomAcerto = plat::AudioClip::ofLength("Sons/f/acerto", kAcerto);
    vp.Padrao.SomErro = plat::AudioClip::ofLength("Sons/f/erro", kErro);
    vp.Padrao.SomBtn = plat::AudioClip();
    vp.Padrao.TempoAnimFinal = 1.0f;
    vp.PadraoPerguntas.AtivarAnimacaoResposta = false;
    vp.PadraoPerguntas.TempoAnimacaoResposta = static_cast<float>(kAnim);
    for (auto& e : vp.PadraoPerguntas.ListaPerguntas) {
      e.AudioPergunta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta, kPergunta);
      e.AudioResposta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta + "_r", kResposta);
    }
  }

  // The activity opened on top of the menu, its name under "CenaChamada", as the launcher does.
  void abre() {
    plat::prefs().setString("CenaChamada", "Atv");
    app.load("Base");
    app.eng().loadSceneNow("Atv", plat::LoadMode::Additive);
    app.runFrames(1);
  }

  static BaseCtrl* ctrl() {
    plat::GameObject* c = plat::engine().find("controle");
    return c ? c->get<BaseCtrl>() : nullptr;
  }
  static IPerguntasPadrao& banco() { return *ctrl()->configPerguntas(); }
  static bool releLigado(const std::string& nome) {
    plat::GameObject* o = plat::engine().find(nome);
    return o && o->get<plat::EventTrigger>()->enabled();
  }
  bool painelAberto() const { return d.find("PnlEspera") != nullptr; }

  // Waits as a person would until nothing is playing out.
  void esperaLivre() {
    app.runUntil([&] {
      BaseCtrl* c = ctrl();
      return !c || (!c->ocupado() && !painelAberto());
    }, 10);
  }
  // The answer slot that shows the picture of the word asked now; `certo` false: another one that
  // still answers taps.
  std::string slotPara(bool certo) const {
    const auto* atual = ctrl()->entradaAtual();
    for (int i = 0; i < 3; ++i) {
      const std::string nome = "Resposta" + std::to_string(i);
      plat::GameObject* o = d.find(nome);
      if (!o || !atual) continue;
      const bool mostra = o->get<plat::RawImage>()->texture == atual->ImagemResp;
      if (mostra == certo && (certo || releLigado(nome))) return nome;
    }
    return "";
  }
  void toca(const std::string& nome) {
    esperaLivre();
    ASSERT_FALSE(nome.empty());
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << r.error;
    esperaLivre();
  }
  // Right answers until the game is over (at most `limite` of them), then the end sequence.
  void jogaCertoAteOFim(int limite = 12) {
    for (int i = 0; i < limite && ctrl() && !ctrl()->fimIniciado(); ++i) toca(slotPara(true));
    app.advance(1.5);
  }
  static std::set<std::string> palavrasEmJogo() {
    std::set<std::string> s;
    for (const auto& e : ctrl()->ListaPergEmJogo) s.insert(e.Resposta);
    return s;
  }
  // Sounds started on the activity's source since game time t.
  static std::vector<plat::AudioEvent> sonsDesde(double t) {
    std::vector<plat::AudioEvent> out;
    for (const auto& ev : plat::audioLog())
      if (ev.source == "tocador" && ev.kind == plat::AudioEvent::OneShot && ev.time >= t - 1e-9) out.push_back(ev);
    return out;
  }
  static int linhasCom(const std::string& trecho) {
    const auto& l = plat::logLines();
    return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const std::string& s) {
      return s.find(trecho) != std::string::npos;
    }));
  }
  static std::string todasAsLinhas() {
    std::string s;
    for (const auto& l : plat::logLines()) s += l + "\n";
    return s;
  }

  plat::TestApp app;
  plat::Driver d{app};
  engine::OpcoesOuvirClicar opcoes{.nomeCena = "Atv"};
  std::function<void(plat::Scene&, VarPadraoObj&)> ajuste;  // changes made before the scene wakes
};

// ------------------------------------------------------------------ immediate feedback

TEST_F(BaseCtrlTest, ImmediateGameRunsTwoTurnsOnDistinctEntriesAndHandsOverItsScore) {
  plat::prefs().setInt("Atv_pontos", 12);
  abre();
  EXPECT_EQ(plat::prefs().getInt("GG", -1), 3);  // from the start, before any answer
  ASSERT_NE(ctrl(), nullptr);
  const std::set<std::string> turno1 = palavrasEmJogo();
  ASSERT_EQ(turno1.size(), 3u);

  // A wrong tap: the same question stays, and the pair answers taps again after the wrong sound.
  esperaLivre();
  const std::string errado = slotPara(false);
  const std::string pergunta = "Pergunta" + errado.substr(std::string("Resposta").size());
  ASSERT_TRUE(d.tap(errado));
  EXPECT_FALSE(releLigado(errado));
  EXPECT_FALSE(releLigado(pergunta));
  EXPECT_FALSE(d.tap(slotPara(true))) << "the waiting panel covers the answers during the sound";
  esperaLivre();
  EXPECT_EQ(ctrl()->Erros, 1);
  EXPECT_EQ(ctrl()->NumQuestao, 0);
  EXPECT_EQ(ctrl()->NumQuestaoRespondida, 0);
  EXPECT_TRUE(releLigado(errado));
  EXPECT_TRUE(releLigado(pergunta));

  // A right tap advances only after the right sound, the answer audio and the animation time.
  const std::string palavra0 = ctrl()->entradaAtual()->Resposta;
  const std::string palavra1 = ctrl()->ListaPergEmJogo[1].Resposta;
  ASSERT_TRUE(d.tap(slotPara(true)));
  const double t0 = sonsDesde(0).back().time;
  EXPECT_EQ(sonsDesde(0).back().clip, "Sons/f/acerto");
  ASSERT_TRUE(app.runUntil([] { return ctrl()->NumQuestao == 1; }, 5));
  EXPECT_NEAR(app.eng().time() - t0, kAcerto + kResposta + kAnim, 0.021);
  auto sons = sonsDesde(t0);
  ASSERT_EQ(sons.size(), 3u);
  EXPECT_EQ(sons[1].clip, "Sons/f/" + palavra0 + "_r");
  EXPECT_NEAR(sons[1].time - t0, kAcerto, 0.021);
  EXPECT_EQ(sons[2].clip, "Sons/f/" + palavra1);

  // The rest of turn 1; turn 2 asks only what turn 1 left in the bank.
  toca(slotPara(true));
  toca(slotPara(true));
  EXPECT_EQ(ctrl()->turno(), 2);
  EXPECT_EQ(banco().ListaPerguntas.size(), 3u);
  const std::set<std::string> turno2 = palavrasEmJogo();
  std::set<std::string> todas(turno1);
  todas.insert(turno2.begin(), turno2.end());
  EXPECT_EQ(todas.size(), 6u);
  for (const auto& e : ctrl()->ListaPergEmJogo)
    EXPECT_EQ(banco().ListaPerguntas[static_cast<size_t>(e.Posicao)].Resposta, e.Resposta);

  jogaCertoAteOFim();
  EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|1|3");
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 20);  // 60 / 3, above the stored 12
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "GameScore");
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "GameScore"}));
  EXPECT_EQ(d.text("TxtGG"), "3");
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.runFrames(1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Base"});
  EXPECT_EQ(linhasCom(""), 0) << todasAsLinhas();
}

TEST_F(BaseCtrlTest, ALowerScoreLeavesTheBestScoreAndATapDuringTheAnswerChangesNothing) {
  plat::prefs().setInt("Atv_pontos", 25);
  abre();
  esperaLivre();
  ASSERT_TRUE(d.tap(slotPara(true)));
  // After the right sound and the answer audio, the animation time is not covered by the panel:
  // another answer can be reached, and must not count.
  app.advance(kAcerto + kResposta + 0.1);
  ASSERT_FALSE(painelAberto());
  ASSERT_EQ(ctrl()->NumQuestao, 0);
  std::string outro;
  for (int i = 0; i < 3 && outro.empty(); ++i)
    if (releLigado("Resposta" + std::to_string(i))) outro = "Resposta" + std::to_string(i);
  ASSERT_TRUE(d.tap(outro));
  esperaLivre();
  EXPECT_EQ(ctrl()->Erros, 0);
  EXPECT_EQ(ctrl()->Acertos, 1);
  EXPECT_EQ(ctrl()->NumQuestao, 1);
  EXPECT_EQ(ctrl()->NumQuestaoRespondida, 1);
  for (const auto& ev : plat::audioLog()) EXPECT_NE(ev.clip, "Sons/f/erro");

  jogaCertoAteOFim();
  EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|0|3");
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 25);
}

TEST_F(BaseCtrlTest, AnErrorLimitOfZeroEndsTheGameAtTheFirstAnswer) {
  for (bool certo : {true, false}) {
    SCOPED_TRACE(certo ? "right" : "wrong");
    ajuste = [](plat::Scene&, VarPadraoObj& vp) { vp.PadraoPerguntas.QuantErrosPermitidos = 0; };
    abre();
    toca(slotPara(certo));
    EXPECT_TRUE(ctrl() == nullptr || ctrl()->fimIniciado());
    app.advance(1.5);
    EXPECT_EQ(plat::prefs().getString("PontosGuardados"), certo ? "1|0|3" : "0|1|3");
    EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "GameScore"}));
  }
}

TEST_F(BaseCtrlTest, SoundButtonBeforeAnyAnswerPlaysItsOwnSoundElseTheFirstQuestion) {
  for (bool comSomBtn : {true, false}) {
    SCOPED_TRACE(comSomBtn);
    ajuste = [comSomBtn](plat::Scene&, VarPadraoObj& vp) {
      if (comSomBtn) vp.Padrao.SomBtn = plat::AudioClip::ofLength("Sons/f/btn", kBtn);
    };
    abre();
    esperaLivre();
    const double t = app.eng().time();
    ASSERT_TRUE(d.tap("BtnSom"));
    auto sons = sonsDesde(t);
    ASSERT_EQ(sons.size(), 1u);
    EXPECT_EQ(sons[0].clip, comSomBtn ? "Sons/f/btn" : "Sons/f/" + ctrl()->ListaPergEmJogo[0].Resposta);
    EXPECT_EQ(ctrl()->som.name(), sons[0].clip);
    EXPECT_TRUE(painelAberto());
    app.advance(comSomBtn ? kBtn : kPergunta);
    EXPECT_FALSE(painelAberto());
  }
}

TEST_F(BaseCtrlTest, RestartZeroesTheBestScoreAndReopensTheActivityOverTheMenu) {
  abre();
  toca(slotPara(true));
  plat::prefs().setInt("Atv_pontos", 15);
  toca("BtnReiniciar");
  app.runFrames(1);
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos", -1), 0);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "Atv"}));
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "Atv");
  ASSERT_NE(ctrl(), nullptr);
  EXPECT_EQ(ctrl()->Acertos, 0);
  EXPECT_EQ(banco().ListaPerguntas.size(), 6u);

  // Back: the record's points become 0 and the activity closes; the best score stays.
  plat::prefs().setInt("Atv_pontos", 7);
  plat::Comp<engine::gravaDidaticos> gd = ctrl()->gd;
  gd->Pontos = 10;
  ctrl()->VoltarCena();
  EXPECT_EQ(gd->Pontos, 0);
  app.runFrames(1);
  EXPECT_FALSE(gd);  // gone with its scene
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Base"});
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 7);
}

// ------------------------------------------------------------------ check button

TEST_F(BaseCtrlTest, CheckButtonOpensAfterTheLastPickAndAFailedCheckReplaysTheTurn) {
  opcoes.comChecar = true;
  abre();
  plat::Button* checar = d.find("BtnChecar")->get<plat::Button>();
  const std::vector<IPerguntasPadrao::DeParaPerguntas> entradas = ctrl()->ListaPergEmJogo;
  auto slotDe = [&](int q) {
    for (int i = 0; i < 3; ++i) {
      const std::string nome = "Resposta" + std::to_string(i);
      if (d.find(nome)->get<plat::RawImage>()->texture == entradas[static_cast<size_t>(q)].ImagemResp) return nome;
    }
    return std::string();
  };
  // Two wrong picks (the first two questions' pictures swapped) and a right one.
  for (int q : {1, 0, 2}) {
    EXPECT_FALSE(checar->interactable);
    toca(slotDe(q));
  }
  EXPECT_TRUE(checar->interactable);
  EXPECT_EQ(ctrl()->Acertos, 1);
  EXPECT_EQ(ctrl()->Erros, 0);
  EXPECT_EQ(d.find(slotDe(1))->findChild("Img")->get<plat::Image>()->alpha(), 1);  // picked, right or not

  toca("BtnChecar");
  EXPECT_EQ(ctrl()->Erros, 1);  // one error for the check, however many picks were wrong
  EXPECT_EQ(ctrl()->Acertos, 0);
  EXPECT_EQ(ctrl()->NumQuestao, 0);
  EXPECT_EQ(ctrl()->NumQuestaoRespondida, 0);
  EXPECT_EQ(ctrl()->turno(), 1);
  EXPECT_EQ(ctrl()->ListaPergEmJogo, entradas);
  EXPECT_FALSE(checar->interactable);
  for (int i = 0; i < 3; ++i) {
    const std::string nome = "Resposta" + std::to_string(i);
    EXPECT_TRUE(releLigado(nome));
    EXPECT_EQ(d.find(nome)->findChild("Img")->get<plat::Image>()->alpha(), 0);
  }

  for (int q : {0, 1, 2}) toca(slotDe(q));
  toca("BtnChecar");
  EXPECT_EQ(ctrl()->turno(), 2);
  EXPECT_EQ(ctrl()->Acertos, 3);
  EXPECT_EQ(ctrl()->Erros, 1);
  EXPECT_FALSE(checar->interactable);
  for (const auto& e : entradas) EXPECT_FALSE(palavrasEmJogo().count(e.Resposta));
}

// ------------------------------------------------------------------ what the scene or bank lacks

TEST_F(BaseCtrlTest, ShortBanksMissingSlotsAndUnknownAssetsPlayWhatTheyCanAndEnd) {
  plat::testkit::StepCheck::Off off;  // unknown pictures on purpose
  using Ajuste = std::function<void(plat::Scene&, VarPadraoObj&)>;
  auto renomeia = [](std::string de) {
    return [de](plat::Scene& s, VarPadraoObj&) {
      s.visit([&](plat::GameObject& o) {
        if (o.name() == de) o.setName("Sobra");
      });
    };
  };
  auto encurta = [](size_t n, int32_t turnos) {
    return [n, turnos](plat::Scene&, VarPadraoObj& vp) {
      vp.PadraoPerguntas.ListaPerguntas.resize(n);
      vp.PadraoPerguntas.QuantTurno = turnos;
    };
  };
  struct Caso {
    const char* nome;
    Ajuste ajuste;
    const char* pontos;  // "PontosGuardados" at the end
    const char* linha;   // the one debug line that tells
  } casos[] = {
      {"bank of 4 for 2 turns of 3", encurta(4, 2), "4|0|3", "ListaPerguntas tem 4"},
      {"bank of 2 for 1 turn of 3", encurta(2, 1), "2|0|3", "ListaPerguntas tem 2"},
      {"empty bank", encurta(0, 2), "0|0|3", "ListaPerguntas tem 0"},
      {"missing Resposta2", renomeia("Resposta2"), "4|0|3", "falta o objeto Resposta2"},
      {"missing Pergunta1", renomeia("Pergunta1"), "6|0|3", "falta o objeto Pergunta1"},
      {"clip not in the manifest",
       [](plat::Scene&, VarPadraoObj& vp) {
         for (auto& e : vp.PadraoPerguntas.ListaPerguntas) e.AudioPergunta = plat::AudioClip::load("Sons/sample/nada");
       },
       "6|0|3", "Sons/sample/nada"},
      {"picture not in the manifest",
       [](plat::Scene&, VarPadraoObj& vp) { vp.PadraoPerguntas.ListaPerguntas[0].ImagemResp = "Imagens/sample/nada"; },
       "6|0|3", "Imagens/sample/nada"},
      {"re-deal over a bank of 4", [encurta](plat::Scene& s, VarPadraoObj& vp) {
         encurta(4, 2)(s, vp);
         vp.PadraoPerguntas.EhEmbaralharRespNoJogo = true;
       },
       "4|0|3", "ListaPerguntas tem 4"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    plat::clearLog();
    plat::prefs().eraseAll();
    ajuste = c.ajuste;
    abre();
    jogaCertoAteOFim();
    EXPECT_EQ(plat::prefs().getString("PontosGuardados"), c.pontos);
    EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Base", "GameScore"}));
    EXPECT_EQ(linhasCom(c.linha), 1) << todasAsLinhas();
  }
}


// ------------------------------------------------------------------ the registered sample scenes

TEST_F(BaseCtrlTest, SampleScenesOpenOnTheirPanelWhoseButtonPlaysTheFirstWord) {
  for (const char* cena : {engine::kCenaOuvirClicar, engine::kCenaOuvirClicarCheck}) {
    SCOPED_TRACE(cena);
    plat::clearLog();
    plat::prefs().setString("CenaChamada", cena);
    app.load("Base");
    app.eng().loadSceneNow(cena, plat::LoadMode::Additive);
    app.runFrames(1);
    // Whatever began to sound as the scene opened is silenced behind the opening panel.
    plat::AudioSource* tocador = d.find("tocador")->get<plat::AudioSource>();
    EXPECT_EQ(tocador->volume, 0);
    EXPECT_FALSE(tocador->isPlaying());
    std::string tela;
    for (const auto& item : d.screen()) tela += item.line() + "\n";
    for (const char* nome : {"Resposta0", "Resposta1", "Resposta2", "BtnSom", "PnlInicio", "BtnComecar"})
      EXPECT_NE(tela.find(nome), std::string::npos);
    const bool comChecar = std::string(cena) == engine::kCenaOuvirClicarCheck;
    EXPECT_EQ(tela.find("BtnChecar Button \"Conferir\" [off]") != std::string::npos, comChecar) << tela;
    app.advance(2);
    EXPECT_FALSE(d.tap("Resposta0")) << "the opening panel covers the answers";

    const double t = app.eng().time();
    ASSERT_TRUE(d.tap("BtnComecar"));
    auto sons = sonsDesde(t);
    ASSERT_EQ(sons.size(), 1u);
    const std::string palavra = ctrl()->ListaPergEmJogo[0].Resposta;
    EXPECT_EQ(sons[0].clip, "Sons/sample/" + palavra);
    EXPECT_EQ(tocador->volume, 1);
    EXPECT_EQ(d.find("PnlInicio"), nullptr);
    // The blocker stays until the word has played.
    const double duracao = plat::AudioClip::load("Sons/sample/" + palavra).length();
    app.advance(duracao - 0.05);
    EXPECT_NE(d.find(engine::UteisMono::kNomeFundoEspera), nullptr);
    app.advance(0.1);
    EXPECT_EQ(d.find(engine::UteisMono::kNomeFundoEspera), nullptr);
    esperaLivre();
    // A tap on a question picture says that picture's own word.
    for (const auto& q : toque_pergunta::tocaPerguntas(app, d, &ctrl, [this] { esperaLivre(); }))
      EXPECT_EQ(q.tocado, "Sons/sample/" + q.palavra) << q.objeto;
    toca(slotPara(true));
    EXPECT_EQ(ctrl()->Acertos, 1);
    EXPECT_EQ(linhasCom(""), 0) << todasAsLinhas();  // every picture and clip is in the manifest
  }
}

// ------------------------------------------------------------------ markers, pictures, animations

TEST_F(BaseCtrlTest, TapsShowTheirMarkerAndOutlineAndARightAnswerChangesItsPicture) {
  ajuste = [](plat::Scene&, VarPadraoObj& vp) {
    auto& b = vp.PadraoPerguntas;
    b.SumirObjResp = true;
    b.AtivarAnimacaoResposta = true;
    for (auto& e : b.ListaPerguntas) e.ImagemRespondida = "Imagens/sample/certo";
  };
  abre();
  esperaLivre();
  auto outline = [&](const std::string& n) { return d.find(n)->get<plat::Outline>(); };
  auto marca = [&](const std::string& n) { return d.find(n)->findChild("Img")->get<plat::Image>(); };

  // Wrong: red outline and the wrong marker while the wrong sound plays; the outline goes after it.
  const std::string errado = slotPara(false);
  ASSERT_TRUE(d.tap(errado));
  EXPECT_TRUE(outline(errado)->enabled());
  EXPECT_EQ(outline(errado)->effectColor, (plat::Color{1, 0, 0, 1}));
  EXPECT_EQ(marca(errado)->sprite, "Imagens/sample/errado");
  EXPECT_EQ(marca(errado)->alpha(), 1);
  esperaLivre();
  EXPECT_FALSE(outline(errado)->enabled());

  // Right: green outline and the right marker; the answer animation shows during its time; then
  // the slot shows the answered picture, hidden (SumirObjResp).
  const std::string certo = slotPara(true);
  plat::RawImage* figura = d.find(certo)->get<plat::RawImage>();
  ASSERT_TRUE(d.tap(certo));
  EXPECT_EQ(outline(certo)->effectColor, (plat::Color{0, 1, 0, 1}));
  EXPECT_TRUE(outline(certo)->enabled());
  EXPECT_EQ(marca(certo)->sprite, "Imagens/sample/certo");
  EXPECT_EQ(d.find("AnimacaoFinalResp"), nullptr);
  app.advance(kAcerto + kResposta + 0.05);
  EXPECT_NE(d.find("AnimacaoFinalResp"), nullptr);
  EXPECT_EQ(figura->alpha(), 1);
  app.advance(kAnim);
  EXPECT_EQ(d.find("AnimacaoFinalResp"), nullptr);
  EXPECT_EQ(figura->texture, "Imagens/sample/certo");
  EXPECT_EQ(figura->alpha(), 0);
  EXPECT_FALSE(outline(certo)->enabled());

  // The rest of turn 1. Turn 2 places its own pictures on every slot, each seen again (alpha 1).
  toca(slotPara(true));
  toca(slotPara(true));
  ASSERT_EQ(ctrl()->turno(), 2);
  std::set<std::string> mostradas;
  for (int i = 0; i < 3; ++i) {
    plat::RawImage* f = d.find("Resposta" + std::to_string(i))->get<plat::RawImage>();
    EXPECT_EQ(f->alpha(), 1) << i;
    mostradas.insert(f->texture);
  }
  std::set<std::string> esperadas;
  for (const auto& e : ctrl()->ListaPergEmJogo) esperadas.insert(e.ImagemResp);
  EXPECT_EQ(mostradas, esperadas);
  jogaCertoAteOFim();
  EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|1|3");
}

// A tap on a question object plays the word that the object shows (not the word asked now) and
// answers nothing; with TocarSomNoObjPerg off it plays nothing.
TEST_F(BaseCtrlTest, ATapOnAQuestionObjectPlaysTheWordItShowsAndAnswersNothing) {
  for (bool tocaNoObjeto : {true, false}) {
    SCOPED_TRACE(tocaNoObjeto ? "TocarSomNoObjPerg on" : "TocarSomNoObjPerg off");
    ajuste = [tocaNoObjeto](plat::Scene&, VarPadraoObj& vp) { vp.PadraoPerguntas.TocarSomNoObjPerg = tocaNoObjeto; };
    abre();
    const std::string perguntada = ctrl()->entradaAtual()->Resposta;
    int outras = 0;
    for (const auto& t : toque_pergunta::tocaPerguntas(app, d, &ctrl, [this] { esperaLivre(); })) {
      EXPECT_EQ(t.tocado, tocaNoObjeto ? "Sons/f/" + t.palavra : "") << t.objeto;
      outras += t.palavra != perguntada;
    }
    EXPECT_EQ(outras, 2);
  }
}

// With the re-deal during play, the next answer may land on the slot whose picture the last right
// answer faded: every slot dealt to shows its picture again, so the child can see the answer.
TEST_F(BaseCtrlTest, AReDealDuringPlayShowsEverySlotItDealsToAgain) {
  ajuste = [](plat::Scene&, VarPadraoObj& vp) {
    vp.PadraoPerguntas.SumirObjResp = true;
    vp.PadraoPerguntas.EhEmbaralharRespNoJogo = true;
  };
  auto figura = [&](int i) { return d.find("Resposta" + std::to_string(i))->get<plat::RawImage>(); };
  int noSlotApagado = 0;  // re-deals that put the answer where the last right one was faded
  for (uint32_t semente = 1; semente <= 8; ++semente) {
    SCOPED_TRACE("seed " + std::to_string(semente));
    plat::seedRandom(semente);
    plat::prefs().eraseAll();
    abre();
    for (int q = 1; q <= 2; ++q) {  // the two re-deals of turn 1
      const std::string certo = slotPara(true);
      toca(certo);
      ASSERT_EQ(ctrl()->NumQuestao, q);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(figura(i)->alpha(), 1) << "Resposta" << i;
      const std::string proximo = slotPara(true);
      ASSERT_FALSE(proximo.empty());
      if (proximo == certo) ++noSlotApagado;
      EXPECT_TRUE(d.visible(proximo));
    }
    jogaCertoAteOFim();
    EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|0|3");
  }
  EXPECT_GT(noSlotApagado, 0) << "the seeds must meet the faded slot";
}

TEST_F(BaseCtrlTest, TheScoreIsKeptOnlyOnceTheClosingAnimationHasPlayed) {
  abre();
  for (int i = 0; i < 6 && !ctrl()->fimIniciado(); ++i) toca(slotPara(true));
  ASSERT_TRUE(ctrl() && ctrl()->fimIniciado());
  EXPECT_NE(d.find("AnimacaoFinal"), nullptr);
  app.advance(0.9);  // TempoAnimFinal is 1 s
  EXPECT_FALSE(plat::prefs().has("PontosGuardados"));
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "Atv");
  app.advance(0.2);
  EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|0|3");
  EXPECT_EQ(plat::prefs().getString("CenaChamada"), "GameScore");
}

// Answer slots that the scene switches on later (after an opening panel) are the scene's slots: the
// turn asks three questions and the game plays as usual.
TEST_F(BaseCtrlTest, SlotsInactiveAtStartArePlacedAndPlayedOnceShown) {
  ajuste = [](plat::Scene& s, VarPadraoObj&) {
    s.visit([](plat::GameObject& o) {
      if (o.name().rfind("Resposta", 0) == 0) o.setActive(false);
    });
  };
  abre();
  ASSERT_NE(ctrl(), nullptr);
  EXPECT_FALSE(ctrl()->fimIniciado());
  EXPECT_EQ(ctrl()->ListaPergEmJogo.size(), 3u);
  EXPECT_FALSE(plat::prefs().has("PontosGuardados"));
  app.advance(1);
  app.eng().visitAll([](plat::GameObject& o) {
    if (o.name().rfind("Resposta", 0) == 0) o.setActive(true);
  });
  jogaCertoAteOFim();
  EXPECT_EQ(plat::prefs().getString("PontosGuardados"), "6|0|3");
  EXPECT_EQ(plat::prefs().getInt("Atv_pontos"), 20);
}

// ------------------------------------------------------------------ the check template of the companion kinds

// A stand-in for the fill-in and line-matching companions: counts what it is told to and records
// when BaseCtrl calls it.
class TipoFixo : public engine::ControleDoTipo {
 public:
  bool certo = false;
  int acertosPorChecagem = 0;
  int respondidasPorChecagem = 0;
  int preparos = 0;
  std::vector<double> depoisDoErro;  // game time of each call
  void PrepararTurno(BaseCtrl&) override { ++preparos; }
  bool ConferirChecagem(BaseCtrl& c) override {
    c.Acertos += acertosPorChecagem;
    c.NumQuestaoRespondida += respondidasPorChecagem;
    return certo;
  }
  void DepoisDaChecagemErrada(BaseCtrl& c) override {
    depoisDoErro.push_back(plat::engine().time());
    ++c.Erros;
  }
};

TEST_F(BaseCtrlTest, CompanionKindsCheckThroughTheOneTemplateAndDragAndDropComparesNothing) {
  using Tipo = engine::IVarPadrao::TipoJogos;
  for (Tipo tipo : {Tipo::INPUT, Tipo::LIGAR, Tipo::DRAGANDDROP}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    opcoes.comChecar = true;
    ajuste = [tipo](plat::Scene&, VarPadraoObj& vp) {
      vp.Padrao.TiposJogos = tipo;
      vp.Padrao.ExisteBtnChecar = false;  // the companions' check button, not the picks' one
      vp.gameObject()->add<TipoFixo>();
    };
    abre();
    esperaLivre();
    TipoFixo* fixo = d.find("controle")->get<TipoFixo>();
    plat::Button* checar = d.find("BtnChecar")->get<plat::Button>();
    // Fill-in opens its check button at start; line matching leaves that to its companion.
    EXPECT_EQ(checar->interactable, tipo == Tipo::INPUT);
    EXPECT_EQ(fixo->preparos, 1);
    checar->interactable = true;

    // A failed check: the wrong sound, the turn's counters back to where the turn began, the
    // question audio, then (line matching only) the companion's last steps.
    fixo->acertosPorChecagem = 2;
    fixo->respondidasPorChecagem = 1;
    const std::string pergunta = "Sons/f/" + ctrl()->ListaPergEmJogo[0].Resposta;
    const double t0 = app.eng().time();
    ASSERT_TRUE(d.tap("BtnChecar"));
    app.runUntil([&] { return !ctrl()->ocupado(); }, 5);
    if (tipo == Tipo::DRAGANDDROP) {
      EXPECT_TRUE(sonsDesde(t0).empty());
      EXPECT_EQ(ctrl()->Acertos, 0);
      EXPECT_EQ(ctrl()->Erros, 0);
      EXPECT_EQ(ctrl()->NumQuestaoRespondida, 0);
      EXPECT_TRUE(fixo->depoisDoErro.empty());
      plat::Registry::clear();
      SetUp();
      continue;
    }
    auto sons = sonsDesde(t0);
    ASSERT_EQ(sons.size(), 2u);
    EXPECT_EQ(sons[0].clip, "Sons/f/erro");
    EXPECT_EQ(sons[1].clip, pergunta);
    EXPECT_NEAR(sons[1].time - sons[0].time, kErro, 0.021);
    EXPECT_EQ(ctrl()->Acertos, 0);
    EXPECT_EQ(ctrl()->NumQuestaoRespondida, 0);
    if (tipo == Tipo::LIGAR) {
      ASSERT_EQ(fixo->depoisDoErro.size(), 1u);
      EXPECT_NEAR(fixo->depoisDoErro[0] - sons[1].time, kPergunta, 0.021);
      EXPECT_EQ(ctrl()->Erros, 1);
    } else {
      EXPECT_TRUE(fixo->depoisDoErro.empty());
      EXPECT_EQ(ctrl()->Erros, 0);
    }

    // A passed check of the whole turn: the right sound, the answer audio, the animation time,
    // then the next turn and the companion's set-up again.
    fixo->certo = true;
    fixo->acertosPorChecagem = 3;
    fixo->respondidasPorChecagem = 3;
    const double t1 = app.eng().time();
    ASSERT_TRUE(d.tap("BtnChecar"));
    ASSERT_TRUE(app.runUntil([&] { return ctrl()->turno() == 2; }, 5));
    EXPECT_NEAR(app.eng().time() - t1, kAcerto + kResposta + kAnim, 0.041);
    sons = sonsDesde(t1);
    ASSERT_GE(sons.size(), 2u);
    EXPECT_EQ(sons[0].clip, "Sons/f/acerto");
    EXPECT_EQ(sons[1].clip, pergunta + "_r");
    EXPECT_EQ(ctrl()->Acertos, 3);
    EXPECT_EQ(fixo->preparos, 2);
    plat::Registry::clear();
    SetUp();
  }
}

}  // namespace
