// The dictation screen played as a child would: drags of the word boxes onto their pictures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "activities/dictation/dic4.h"
#include "activities/dictation/scenes.h"
#include "engine/conteudo.h"
#include "engine/teclado.h"
#include "navigation/atalhos.h"
#include "navigation/tests/support/atividades.h"
#include "platform/core/engine.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"

namespace {

using dictation::Dic4_16;
using dictation::telaDe;
using Rodadas = std::vector<dictation::PalavrasDictation>;

// A dictation scene with the sample content (changed by `dados`) on the screen `qual`, on top of
// the activity menu.
struct Aberto {
  fixture::Tela t;
  Dic4_16* tela = nullptr;
  explicit Aberto(dictation::TelaDitado qual = &telaDe<Dic4_16>, std::function<void(Rodadas&)> dados = {}) {
    // The screens below are timed with words of 0.8 s and right and wrong sounds of 0.6 s.
    for (const auto& p : engine::conteudo().atividade(51, 1, "DICTATION_51_1").palavras) plat::assets().addClip(p.clip, 0.8);
    plat::assets().addClip("Sons/acerto", 0.6);
    plat::assets().addClip("Sons/erro", 0.6);
    plat::Registry::addScene("ditado", [qual, dados](plat::Scene& s) {
      dictation::buildDictation(s, {51, 1, qual});
      for (plat::GameObject* r : s.roots())
        if (auto* d = r->get<Dic4_16>(); d && dados) dados(d->ListaFrases);
    });
    t.app.load("EscolheDidaticos");
    t.app.runFrames(2);
    t.app.eng().loadScene("ditado", plat::LoadMode::Additive);
    t.app.runFrames(3);
    for (int i = 0; i < t.app.eng().sceneCount(); ++i)
      for (plat::GameObject* r : t.app.eng().sceneAt(i)->roots())
        if (auto* d = r->get<Dic4_16>()) tela = d;
  }
  void ganhaRodada() {
    for (const char* n : {"1", "2", "3"}) {
      ASSERT_TRUE(t.d.drag(std::string("Fundo") + n, std::string("Resposta") + n)) << n;
      t.app.advance(0.7);
    }
  }
  void perdeRodada() {
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
      t.app.advance(0.7);
    }
  }
  // What the Check button shows: its picture (the screen switches it off and on).
  bool checkMostrado() { return tela->BotaoCheck->go().get<plat::Image>()->enabled(); }
  std::string alvoDoTeclado() { return engine::Teclado::Texto ? engine::Teclado::Texto->go().name() : "(none)"; }
};

struct Ditado : ::testing::Test {
  Aberto a;
  fixture::Tela& t = a.t;
  Dic4_16* tela = a.tela;
  void SetUp() override { ASSERT_NE(tela, nullptr); }
  void ganhaRodada() { a.ganhaRodada(); }
  void perdeRodada() { a.perdeRodada(); }
};

TEST_F(Ditado, TheOpeningCheckPassesBeforeTheFirstFrame) {
  EXPECT_EQ(tela->AcertoRodada, 3);
  EXPECT_EQ(tela->AcertoRodadaDrag, 1);
  EXPECT_TRUE(t.d.visible("Resposta1"));
  // From 101, where it starts, the tab step finds nothing and moves nowhere.
  t.app.runFrames(3);
  EXPECT_EQ(tela->PosicaoAtualGeral, 101);
}

TEST_F(Ditado, ThreeRightDropsWinAndTheNextRoundChecksASecondLater) {
  ganhaRodada();
  EXPECT_EQ(tela->acertou, 1);
  EXPECT_EQ(tela->rodada, 1);
  const float xs[3] = {-312, -28, 253};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tela->Box[i]->localPosition().x, xs[i]);
    EXPECT_EQ(tela->Box[i]->localPosition().y, 138);
  }
  EXPECT_EQ(tela->AcertoRodada, 0);
  t.app.advance(1.0);
  EXPECT_EQ(tela->AcertoRodada, 3);
  EXPECT_EQ(tela->AcertoRodadaDrag, 1);
}

TEST_F(Ditado, ARightClipEndingAfterTheLossCountsNothing) {
  // Two wrong drops, then a right one and at once the third wrong: the round is lost when the
  // wrong clip ends; the right clip ends in the 0.2 s pause that follows.
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta3"));
  t.app.advance(0.7);
  ASSERT_TRUE(t.d.drag("Fundo1", "Resposta2"));
  ASSERT_TRUE(t.d.drag("Fundo2", "Resposta2"));
  t.app.advance(1.0);
  EXPECT_EQ(tela->errou, 1);
  EXPECT_EQ(tela->acertou, 0);
  EXPECT_EQ(tela->rodada, 1);
  EXPECT_EQ(tela->AcertoRodadaDrag, 0);
}

TEST_F(Ditado, FourRoundsOfFiveGiveEightyPercent) {
  for (int r = 0; r < 5; ++r) {
    if (r > 0) t.app.advance(1.05);
    if (r == 2)
      perdeRodada();
    else
      ganhaRodada();
    t.app.advance(0.3);
  }
  EXPECT_EQ(tela->acertou, 4);
  EXPECT_EQ(tela->errou, 1);
  EXPECT_EQ(t.d.text("pcent"), "80%");
  EXPECT_TRUE(t.d.visible("congrat"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 80);
}

TEST_F(Ditado, ListenPlaysTheClipsASecondApartThenParksTheKeyboard) {
  ASSERT_TRUE(t.d.tap("BtnListen"));
  EXPECT_FALSE(tela->BotaoListen->interactable);
  t.app.advance(2.9);
  EXPECT_FALSE(tela->BotaoListen->interactable);
  t.app.advance(0.15);
  EXPECT_TRUE(tela->BotaoListen->interactable);
  ASSERT_TRUE(engine::Teclado::Texto);
  EXPECT_EQ(engine::Teclado::Texto->go().name(), "Rebote");
}

TEST_F(Ditado, TwoPassingChecksAndTwoDropsWin) {
  ganhaRodada();
  // In the second before round 2's opening check, a press of Check is a passing check of its own.
  ASSERT_TRUE(t.d.tap("BtnCheck"));
  EXPECT_EQ(tela->AcertoRodadaDrag, 1);
  t.app.advance(1.0);
  EXPECT_EQ(tela->AcertoRodadaDrag, 2);
  for (const char* n : {"1", "2"}) {
    ASSERT_TRUE(t.d.drag(std::string("Fundo") + n, std::string("Resposta") + n)) << n;
    t.app.advance(0.7);
  }
  EXPECT_EQ(tela->acertou, 2);
  EXPECT_EQ(tela->rodada, 2);
}

TEST(DitadoF1, EndsAtAHundredForTheDevelopersAccountOnly) {
  struct Linha {
    const char* email;
    const char* dominio;
    bool fecha;
  };
  for (Linha l : {Linha{"ana@dev.example", "dev.example", true}, Linha{"ana.souza@example.com", "dev.example", false},
                  Linha{"ana@dev.example.com", "dev.example", false}, Linha{"ana@dev.example", "", false}}) {
    SCOPED_TRACE(std::string(l.email) + " / " + l.dominio);
    Aberto a;
    ASSERT_NE(a.tela, nullptr);
    navigation::pirata::dominioDesenvolvedor = l.dominio;
    plat::prefs().setString("email", l.email);
    ASSERT_TRUE(a.t.d.key("F1"));
    a.t.app.runFrames(2);
    EXPECT_EQ(a.t.d.visible("painelScore"), l.fecha);
    EXPECT_EQ(a.tela->fimm, l.fecha);
    if (!l.fecha) {
      EXPECT_EQ(plat::prefs().getInt("totalJogo"), 0);
      EXPECT_FALSE(plat::prefs().has("521001DICTATION_Comp1"));
      EXPECT_EQ(plat::prefs().getString("521001DICTATION_Rel"), "");
      EXPECT_EQ(a.tela->acertou, 0);
      continue;
    }
    EXPECT_EQ(a.t.d.text("pcent"), "100%");
    EXPECT_EQ(a.t.d.text("acertouX"), "10");
    EXPECT_EQ(a.t.d.text("errouX"), "0");
    EXPECT_TRUE(a.t.d.visible("congrat"));
    EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
    EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 100);
    // Once: a second F1 records nothing more.
    const std::string rel = plat::prefs().getString("521001DICTATION_Rel");
    ASSERT_TRUE(a.t.d.key("F1"));
    a.t.app.runFrames(2);
    EXPECT_EQ(plat::prefs().getString("521001DICTATION_Rel"), rel);
  }
}

// Every screen plays the rounds of the base; `Dic4_2` keeps the keyboard's target and hides the
// Check button from round 2 on.
TEST(DitadoTelas, EachScreenIsTheBaseWithItsSettings) {
  struct Linha {
    const char* nome;
    dictation::TelaDitado tela;
    bool mudaTeclado, checkNasRodadas;
  };
  using namespace dictation;
  for (Linha l : {Linha{"Dic4_2", &telaDe<Dic4_2>, false, false}, Linha{"Dic4_4", &telaDe<Dic4_4>, true, true},
                  Linha{"Dic4_6", &telaDe<Dic4_6>, true, true}, Linha{"Dic4_8", &telaDe<Dic4_8>, true, true},
                  Linha{"Dic4_10", &telaDe<Dic4_10>, true, true}, Linha{"Dic4_12", &telaDe<Dic4_12>, true, true},
                  Linha{"Dic4_14", &telaDe<Dic4_14>, true, true}, Linha{"Dic4_16", &telaDe<Dic4_16>, true, true},
                  Linha{"Dic4_18", &telaDe<Dic4_18>, true, true}}) {
    SCOPED_TRACE(l.nome);
    Aberto a(l.tela);
    ASSERT_NE(a.tela, nullptr);
    EXPECT_EQ(a.tela->PosicaoAtualGeral, 101);
    EXPECT_EQ(a.tela->AcertoRodadaDrag, 1) << "the opening check passed before the first frame";
    ASSERT_TRUE(a.t.d.tap("BtnListen"));
    a.t.app.advance(3.1);
    EXPECT_TRUE(a.t.app.eng().find("Rebote")->get<plat::InputField>()->isFocused());
    EXPECT_EQ(a.alvoDoTeclado(), l.mudaTeclado ? "Rebote" : "(none)");
    for (int r = 1; r <= 2; ++r) {
      a.ganhaRodada();
      ASSERT_EQ(a.tela->rodada, r);
      EXPECT_EQ(a.checkMostrado(), l.checkNasRodadas) << "round " << r + 1 << " built";
      a.t.app.advance(1.05);
      EXPECT_EQ(a.tela->AcertoRodadaDrag, 1) << "round " << r + 1 << " checked";
    }
    a.perdeRodada();
    a.t.app.advance(0.3);
    a.t.app.advance(1.05);
    a.ganhaRodada();
    a.t.app.advance(1.05);
    a.ganhaRodada();
    EXPECT_EQ(a.t.d.text("pcent"), "80%");
    EXPECT_EQ(plat::prefs().getInt("521001DICTATION_Comp1"), 80);
  }
}

// The tab and backspace steps over the three blocks of letter fields: every answer of round 1 is
// "AB CD EFG", so each box has nine fields, the blanks at 3 and 6 open, the others locked.
TEST(DitadoTeclas, TabAndBackspaceWalkEachBlock) {
  constexpr int kRebote = -1;
  constexpr int kIgual = -100;  // `Dic4_2`: the position stays where it was
  struct Caso {
    const char* nome;
    bool apaga;               // backspace, else the tab step
    int inicio;               // the position, from the block's start (1, 11, 21)
    std::vector<int> vazios;  // fields holding "_" before
    int posicao;              // after, from the block's start
    int posicaoDic4_2;        // after, on `Dic4_2` (kIgual: unchanged)
    int alvo;                 // the keyboard's target after (kRebote: "Rebote")
    std::vector<int> depois;  // fields holding "_" after
    bool liberaTab;
  };
  const Caso casos[] = {
      {"tab to the open empty field", false, 1, {6}, 6, 6, 6, {6}, false},
      {"tab skips fields behind and full ones", false, 4, {3, 6}, 6, 6, 6, {3, 6}, false},
      {"tab passes a locked field holding _", false, 1, {2}, 9, 9, 0, {2}, true},
      {"tab over the block's end", false, 7, {}, 9, 9, 0, {}, true},
      {"backspace on an open field, over a locked one", true, 6, {}, 4, 4, 4, {6, 4}, false},
      {"backspace on a locked field to the open one before", true, 4, {}, 3, 3, 3, {3}, false},
      {"backspace at the block's start", true, 1, {}, 1, 1, kRebote, {}, false},
      {"backspace past the first locked field to no field", true, 2, {}, 0, kIgual, kRebote, {}, false},
      {"backspace over two locked fields", true, 9, {}, 7, 7, 7, {7}, false},
  };
  using namespace dictation;
  for (bool dic4_2 : {false, true}) {
    Aberto a(dic4_2 ? &telaDe<Dic4_2> : &telaDe<Dic4_16>, [](Rodadas& rs) {
      for (FraseDictation& f : rs[0].Palavra) f.RespCerta = "AB CD EFG";
    });
    ASSERT_NE(a.tela, nullptr);
    const std::string resposta = "AB CD EFG";
    plat::Engine& e = a.t.app.eng();
    auto campo = [&](int nome) { return e.find(std::to_string(nome))->get<plat::InputField>(); };
    for (int bloco : {0, 10, 20}) {
      for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(dic4_2 ? "Dic4_2 " : "Dic4_16 ") + std::to_string(bloco + 1) + ": " + c.nome);
        for (int n = 1; n <= 9; ++n)
          for (int b : {0, 10, 20}) campo(b + n)->setTextWithoutNotify(resposta.substr(static_cast<size_t>(n - 1), 1));
        for (int v : c.vazios) campo(bloco + v)->setTextWithoutNotify("_");
        engine::Teclado::Texto = nullptr;
        a.tela->RecebeNome(bloco + c.inicio);
        if (c.apaga) {
          ASSERT_TRUE(a.t.d.key("Backspace"));
        } else {
          a.tela->LiberaTab = true;
          a.t.app.runFrames(2);
        }
        const int posicao = dic4_2 && c.posicaoDic4_2 == kIgual ? c.inicio : dic4_2 ? c.posicaoDic4_2 : c.posicao;
        EXPECT_EQ(a.tela->PosicaoAtualGeral, bloco + posicao);
        EXPECT_EQ(a.tela->LiberaTab, c.liberaTab);
        const std::string alvo =
            c.alvo == 0 ? "(none)" : c.alvo == kRebote ? "Rebote" : std::to_string(bloco + c.alvo);
        EXPECT_EQ(a.alvoDoTeclado(), dic4_2 ? "(none)" : alvo);
        std::map<int, bool> vazio;
        for (int v : c.depois) vazio[bloco + v] = true;
        for (int b : {0, 10, 20})
          for (int n = 1; n <= 9; ++n) EXPECT_EQ(campo(b + n)->text() == "_", vazio[b + n]) << b + n;
      }
    }
    // From 101, the position it is made with, and from 30 up the steps move nothing.
    for (int inicio : {101, 30}) {
      a.tela->RecebeNome(inicio);
      a.tela->LiberaTab = true;
      a.t.app.runFrames(2);
      ASSERT_TRUE(a.t.d.key("Backspace"));
      EXPECT_EQ(a.tela->PosicaoAtualGeral, inicio);
    }
  }
}

}  // namespace

namespace {

TEST(DitadoCurto, FewerRoundsArePlayedThenItCloses) {
  fixture::Tela t;
  dictation::registerScenes();
  plat::Registry::addScene("curto", [](plat::Scene& s) {
    (*plat::Registry::scene("DICTATION_51_1"))(s);
    for (plat::GameObject* r : s.roots())
      if (auto* d = r->get<dictation::Dic4_16>()) d->ListaFrases.resize(1);
  });
  t.app.load("EscolheDidaticos");
  t.app.runFrames(2);
  t.app.eng().loadScene("curto", plat::LoadMode::Additive);
  t.app.runFrames(3);
  for (const char* n : {"1", "2", "3"}) {
    ASSERT_TRUE(t.d.drag(std::string("Fundo") + n, std::string("Resposta") + n)) << n;
    t.app.advance(0.7);
  }
  EXPECT_EQ(t.d.text("pcent"), "100%");
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 100);
}

}  // namespace
