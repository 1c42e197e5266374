// Drag-to-sentence screens, dragged as a child would: a release over no zone, right and wrong
// drops, the verdict and the hand-over of each kind, overlapping zones, one verdict per screen.
#include "activities/orvik4/arraste_frase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/kit/tests/arrasto.h"
#include "activities/orvik4/tests/support/letras_frase.h"
#include "platform/core/log.h"
#include "platform/testkit/step_check.h"

namespace {

using fx::e;
using fx::h;

int rodadaCertos() { return plat::prefs().getInt("acertosRodada"); }
int rodadaErros() { return plat::prefs().getInt("errosRodada"); }

// One screen of kind T; two right pieces with two gaps, else one (or two with `duasCertas`).
template <class T, bool duasLacunas, bool duasCertas = false, bool zonasJuntas = false>
void cena(plat::Scene& s) {
  plat::GameObject* c = plat::ui::canvas(s, "CanvasDesafio", 30);
  std::vector<fx::PecaFx> pecas{{"Certa", "Resposta 1"}, {"Errada1", "Outra"}, {"Errada2", "Outra2"}};
  if (duasLacunas) pecas[2] = {"Certa2", "Resposta 2"};
  if (duasCertas) pecas.push_back({"Certa2", "Resposta 1"});
  auto ps = fx::frase<T>(c, "Game1_part2", pecas, duasLacunas, zonasJuntas);
  fx::seguinte(ps, &fx::proximo(c)->go());
  ps[0]->JogoAtual->setActive(true);
}

struct Membro {
  const char* nome;
  plat::SceneBuilder cena;
  int vitoria;
  double espera;
  bool registraInicio;
  bool encolhe;
  const char* frase1;
  const char* frase2;
};

const std::vector<Membro>& membros() {
  static const std::vector<Membro> m{
      {"Orvi4_1_part2", &cena<orvik4::Orvi4_1_part2, false>, 1, 2.0, true, false, "I want this eraser and that ruler.", ""},
      {"Orvi4_1_part3", &cena<orvik4::Orvi4_1_part3, false>, 1, 2.0, true, false, "This is my favority computer game.", ""},
      {"ORVI4_1_part4", &cena<orvik4::ORVI4_1_part4, false>, 1, 2.0, true, false,
       "I want this pen. I don’t want that pen.", ""},
      {"Orvi4_3_part2", &cena<orvik4::Orvi4_3_part2, false>, 1, 4.0, true, true, "Look at that cloud! I see a snail.", ""},
      {"Orvi4_3_part3", &cena<orvik4::Orvi4_3_part3, false>, 1, 2.0, false, false, "I don’t have money.", ""},
      {"Orvi4_3_part4", &cena<orvik4::Orvi4_3_part4, true>, 2, 2.0, false, false, "What do you see every day?",
       "I see a fly every day."},
      {"Orvi4_5_part2", &cena<orvik4::Orvi4_5_part2, true>, 2, 2.0, false, false, "Describe your picture.",
       "There is a dog under the coat."},
      {"Orvi4_5_part3", &cena<orvik4::Orvi4_5_part3, true>, 2, 2.0, false, false, "Where is the rubber duck?",
       "It’s to the left of the musical box."},
      {"Orvi4_5_part4", &cena<orvik4::Orvi4_5_part4, false>, 1, 2.0, true, false, "I know how to dive.", ""},
  };
  return m;
}

struct Tela {
  fx::Cena x;
  explicit Tela(plat::SceneBuilder b) : x(std::move(b), 7, "CHALLENGE_5_3") {}
  plat::GameObject* o(const std::string& n) { return x.d.find(n); }
  orvik4::FraseArraste* peca(const std::string& n) { return o(n)->get<orvik4::FraseArraste>(); }
  plat::Vec2 em(const std::string& n) { return x.d.screenPoint(o(n)); }
  plat::Vec2 pt(float dx, float dy) {
    const plat::Vec2 c = em("CanvasDesafio");
    return {c.x + dx, c.y + dy};
  }
  // Drags the piece along the points and lets it go; then waits `espera` seconds.
  void arrasta(const std::string& n, const std::vector<plat::Vec2>& pontos, double espera = 1.0) {
    kit::teste::arrastaPor(x.app, x.d, o(n), pontos);
    x.app.advance(espera);
  }
  void solta(const std::string& n, const std::string& zona, double espera = 1.0) { arrasta(n, {em(zona)}, espera); }
  bool bloqueado() { return x.ativo("Game1_part2Espera"); }
  bool imagem(const std::string& n) { return o(n)->get<plat::Image>()->enabled(); }
};

TEST(FraseMembros, EachKindAsAChildDragsItsPieces) {
  for (const Membro& m : membros()) {
    SCOPED_TRACE(m.nome);
    plat::prefs().setInt("acertosRodada", 5);  // left by an earlier screen: zeroed by the pieces
    plat::prefs().setInt("errosRodada", 2);
    Tela t(m.cena);
    t.x.app.runFrames(1);
    const plat::Vec3 casa = t.o("Errada1")->position();
    if (!m.registraInicio) {
      EXPECT_NE(t.peca("Errada1")->posicaoOriginal, casa) << "taken at the first drag";
    }

    // Let go over no zone: home, nothing counted, nothing sounds.
    plat::clearAudioLog();
    t.arrasta("Errada1", {t.pt(800, -100)});
    EXPECT_EQ(t.o("Errada1")->position(), casa);
    EXPECT_TRUE(fx::tocados().empty());
    EXPECT_EQ(rodadaCertos() + rodadaErros(), 0);
    EXPECT_FALSE(t.bloqueado());

    // A wrong drop: home, clip 4 behind the blocker.
    kit::teste::arrastaPor(t.x.app, t.x.d, t.o("Errada1"), {t.em("Zona1")}, 6, false);
    EXPECT_EQ(t.o("Errada1")->siblingIndex(), static_cast<int>(t.o("Game1_part2")->childCount()) - 1)
        << "in front while held";
    plat::eventSystem().pointerUp(t.em("Zona1"));
    t.x.app.runFrames(2);
    EXPECT_EQ(t.o("Errada1")->position(), casa);
    EXPECT_EQ(fx::tocados(), std::vector<std::string>{"errado"});
    EXPECT_EQ(rodadaErros(), 1);
    EXPECT_TRUE(t.bloqueado());
    t.x.app.advance(0.7);
    EXPECT_FALSE(t.bloqueado());
    EXPECT_EQ(e(), 0);

    // The right drops.
    plat::clearAudioLog();
    const plat::Vec3 casaCerta = t.o("Certa")->position();
    t.solta("Certa", "Zona1", 0.0);
    EXPECT_EQ(fx::tocados(), std::vector<std::string>{"certo"});
    EXPECT_EQ(t.x.d.text("Resposta1"), m.frase1);
    EXPECT_NE(t.o("Certa")->position(), casaCerta) << "it stays on the gap";
    if (m.encolhe) {
      EXPECT_EQ(t.o("Certa")->localScale(), plat::Vec3(0, 0, 0));
      EXPECT_TRUE(t.imagem("Image1"));
    } else {
      EXPECT_FALSE(t.imagem("Image1"));
      EXPECT_FALSE(t.imagem("Certa"));
    }
    if (m.vitoria == 2) {
      EXPECT_EQ(h(), 0) << "two gaps: the first right drop does not win";
      t.x.app.advance(1.0);
      t.solta("Certa2", "Zona2", 0.0);
      EXPECT_EQ(t.x.d.text("Resposta2"), m.frase2);
      EXPECT_FALSE(t.imagem("Image2"));
      EXPECT_FALSE(t.imagem("Certa2"));
    } else {
      EXPECT_EQ(t.x.d.text("Resposta2"), "___.");
    }
    EXPECT_EQ(h(), 1);
    EXPECT_EQ(e(), 0);
    EXPECT_FALSE(t.bloqueado()) << "the blocker drops at the verdict";
    t.x.app.advance(m.espera - 0.1);
    EXPECT_TRUE(t.x.ativo("Game1_part2"));
    EXPECT_FALSE(t.x.ativo("Proximo"));
    t.x.app.advance(0.1);
    EXPECT_FALSE(t.x.ativo("Game1_part2"));
    EXPECT_TRUE(t.x.ativo("Proximo"));
    EXPECT_EQ(h(), 1);
  }
}

TEST(FraseMembros, TheThirdWrongDropLosesAndNothingDecidesTwice) {
  for (const Membro& m : membros()) {
    SCOPED_TRACE(m.nome);
    Tela t(m.cena);
    t.x.app.runFrames(1);
    const plat::Vec3 casa = t.o("Errada1")->position();
    for (int i = 0; i < 2; ++i) t.solta("Errada1", "Zona1");
    EXPECT_EQ(e(), 0);
    EXPECT_EQ(t.o("Errada1")->position(), casa) << "home after every wrong drop";
    t.solta("Errada1", "Zona1", 0.0);
    EXPECT_EQ(e(), 1);
    EXPECT_FALSE(t.bloqueado());
    // During the wait (the blocker is down): a fourth wrong drop and a right one count in the
    // screen's keys only.
    t.solta("Errada1", "Zona1", 0.62);
    EXPECT_EQ(rodadaErros(), 4);
    t.solta("Certa", "Zona1", 0.0);
    EXPECT_EQ(rodadaCertos(), 1);
    EXPECT_EQ(h(), 0);
    EXPECT_EQ(e(), 1);
    t.x.app.advance(m.espera);
    EXPECT_TRUE(t.x.ativo("Proximo"));
  }
}

TEST(FraseUnidade5, TheDiveScreenIsDecidedOnce) {
  // Won by its first right drop; a second right drop and a third wrong one after it count nothing.
  Tela t(&cena<orvik4::Orvi4_5_part4, false, true>);
  t.x.app.runFrames(1);
  plat::clearLog();
  t.solta("Certa", "Zona1");
  EXPECT_EQ(h(), 1);
  EXPECT_TRUE(plat::logContains("sound 3"));
  t.solta("Certa2", "Zona1", 0.9);
  EXPECT_EQ(rodadaCertos(), 2);
  EXPECT_EQ(h(), 1) << "no second win";
  // The wait started at the first drop: the hand-over is not pushed back.
  EXPECT_TRUE(t.x.ativo("Proximo"));
  EXPECT_FALSE(t.x.ativo("Game1_part2"));
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(e(), 0);
}

TEST(FraseUnidade5, ThreeWrongDropsAfterTheDiveScreensWinCountNothing) {
  Tela t(&cena<orvik4::Orvi4_5_part4, false, true>);
  t.x.app.runFrames(1);
  t.solta("Certa", "Zona1", 0.0);
  ASSERT_EQ(h(), 1);
  for (const char* p : {"Errada1", "Errada2", "Errada1"}) t.solta(p, "Zona1", 0.62);  // each miss clip 0.6 s
  EXPECT_EQ(rodadaErros(), 3);
  EXPECT_EQ(e(), 0) << "no loss after the win";
  t.x.app.advance(2.0);
  EXPECT_TRUE(t.x.ativo("Proximo"));
  EXPECT_EQ(h() + e(), 1);
}

TEST(FraseMembros, AThirdWrongDropAfterTheWinCountsNothing) {
  Tela t(&cena<orvik4::Orvi4_1_part2, false>);
  t.x.app.runFrames(1);
  t.solta("Errada1", "Zona1");
  t.solta("Errada2", "Zona1");
  t.solta("Certa", "Zona1", 0.0);
  ASSERT_EQ(h(), 1);
  t.solta("Errada1", "Zona1", 0.1);
  EXPECT_EQ(rodadaErros(), 3);
  EXPECT_EQ(e(), 0);
  t.x.app.advance(2.0);
  EXPECT_TRUE(t.x.ativo("Proximo"));
  EXPECT_EQ(h() + e(), 1);
}

TEST(FraseMembros, ARightPieceOfAnotherTagOnAOneGapScreenWinsAndLeavesTheSentence) {
  Tela t(&cena<orvik4::Orvi4_1_part3, false>);
  t.x.app.runFrames(1);
  t.o("Zona1")->setTag("Outra");
  t.solta("Errada1", "Zona1", 0.0);
  EXPECT_EQ(h(), 1);
  EXPECT_EQ(t.x.d.text("Resposta1"), "I want ___.");
  EXPECT_FALSE(t.imagem("Image1"));
  EXPECT_FALSE(t.imagem("Errada1"));
  EXPECT_TRUE(t.imagem("Certa"));
}

TEST(FraseMembros, LeavingOneOfTwoOverlappingZonesIsNoDrop) {
  Tela t(&cena<orvik4::Orvi4_3_part3, false, false, true>);
  t.x.app.runFrames(1);
  const plat::Vec3 casa = t.o("Certa")->position();
  plat::clearAudioLog();
  // Into Zona2 alone, into the overlap, on into Zona1 alone: Zona2 left, so "vazio".
  t.arrasta("Certa", {t.pt(50, 200), t.pt(-225, 200), t.pt(-450, 200)});
  EXPECT_EQ(t.peca("Certa")->colisor, "vazio");
  EXPECT_EQ(t.o("Certa")->position(), casa);
  EXPECT_TRUE(fx::tocados().empty());
  EXPECT_EQ(rodadaCertos() + rodadaErros() + h() + e(), 0);
  // Straight onto Zona1 it is right.
  t.arrasta("Certa", {t.pt(-700, -100), t.pt(-450, 200)}, 0.0);
  EXPECT_EQ(h(), 1);
}

TEST(FraseMembros, BadInputIsNotJudgedAndLeavesOneDebugLine) {
  plat::testkit::StepCheck::Off off;  // a fixture chain of bare test screens (unstyled labels, odd input on purpose), not a shipped screen
  Tela t(&cena<orvik4::Orvi4_5_part3, true>);
  t.x.app.runFrames(1);
  plat::clearLog();
  plat::clearAudioLog();
  // A sound button before any drag plays; after a drag it is mute on that piece.
  ASSERT_TRUE(t.x.d.tap("Ouvir"));
  EXPECT_EQ(fx::tocados(), std::vector<std::string>{"pergunta"});
  EXPECT_TRUE(t.bloqueado());
  t.x.app.advance(1.6);
  EXPECT_FALSE(t.bloqueado());
  t.peca("Certa")->ChamaTocaSom(7);
  t.x.app.runFrames(2);
  EXPECT_TRUE(plat::logContains("no clip at 7"));
  EXPECT_FALSE(t.bloqueado());
  t.solta("Certa", "Zona1");
  EXPECT_TRUE(plat::logContains("right drops of this piece: 1"));
  plat::clearAudioLog();
  ASSERT_TRUE(t.x.d.tap("Ouvir"));
  EXPECT_TRUE(fx::tocados().empty());
  // An untagged piece over a zone: home, not judged.
  t.o("Errada1")->setTag("");
  const plat::Vec3 casa = t.o("Errada1")->position();
  t.solta("Errada1", "Zona2");
  EXPECT_EQ(t.o("Errada1")->position(), casa);
  EXPECT_EQ(rodadaErros(), 0);
  EXPECT_TRUE(plat::logContains("untagged piece"));
  EXPECT_TRUE(fx::tocados().empty());
}

}  // namespace
