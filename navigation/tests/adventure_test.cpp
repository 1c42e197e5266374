// The Orvik adventure map, driven as a person would: the arrow keys and space walk and jump the
// character through the physics steps, taps reach the stones and the stage's buttons, and the
// checks read what the stage shows, the keys it stores and the scenes it loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/grava_didaticos.h"
#include "navigation/adventure.h"
#include "navigation/atalhos.h"
#include "navigation/estatico.h"
#include "navigation/personagem.h"
#include "navigation/principal_adventure.h"
#include "navigation/scenes.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"
#include "support/atividades.h"

using namespace navigation;
using plat::GameObject;
using plat::Input;
using plat::Key;

namespace {

// The flag string of a learner who has passed nothing, equal to flags({}); a first entry has to
// store exactly this.
const std::string kN18 = "N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N|N";

std::string pref(const std::string& k) { return plat::prefs().getString(k); }
// A key that was never written reads as 0 here, so a test that must tell "absent" from "stored as
// 0" asks has() instead.
int prefInt(const std::string& k) { return plat::prefs().getInt(k); }

// Flag string with "S" in the given slots.
std::string flags(std::vector<int> sim) {
  // Slots count from 0 while activities count from 1: dictation 7 is flags({6}), an "S" in the
  // seventh place. Slots outside 0 to 17 are ignored, and a repeated slot changes nothing.
  std::string s;
  for (int i = 0; i < 18; ++i) {
    bool on = false;
    for (int j : sim) on = on || j == i;
    s += (i ? "|" : "") + std::string(on ? "S" : "N");
  }
  return s;
}

// Counts lines that contain the text, so two hits within one line add one. The search is
// case-sensitive, which keeps "Primeira vez que joga" apart from "Não e a primeira vez que joga".
int logCount(const std::string& needle) {
  int n = 0;
  for (const std::string& l : plat::logLines()) n += l.find(needle) != std::string::npos;
  return n;
}

// The main menu as far as a stage needs it: its canvas "MainGUI" with a full-screen button that the
// loading panel switched off (as it does the menu's sky and ground), and the HUD that the book
// choice switched off.
void menuBase(plat::Scene& s) {
  GameObject* canvas = plat::ui::canvas(s, "MainGUI");
  plat::ui::button(canvas, "BtnMenuBase", {0, 0, 1920, 1080}, "menu")->go().setActive(false);
  GameObject* hud = plat::ui::node(canvas, "pnlHUD", {0, 470, 1920, 140});
  hud->setActive(false);
  // The stage reaches the menu's HUD through this static pointer, not by name, so it has to be set
  // before a stage is loaded on top.
  ESTATICO::pnlHUD = hud;
}

// The harness for nearly all tests here: it registers scenes and activities, stores a logged-in
// learner with a chosen book, then offers steps (enter a stage, walk, wait for a scene) that play
// through the real input and physics. Each test or loop round builds its own, so keys and log
// lines start afresh. `d` refers to `app` and must be declared after it.
struct Mapa {
  plat::TestApp app;
  plat::Driver d{app};
  int livro;

  // The stored user, book and student code are the parts from which suf() builds its suffix, so
  // they must agree with it. They are written before any scene is loaded because the stages read
  // them as they start.
  explicit Mapa(int l = 51) : livro(l) {
    navigation::registerScenes();
    fixture::registraAtividades(l);
    plat::Registry::addScene("base", &menuBase);
    plat::Prefs& p = plat::prefs();
    p.setString("usuarioMikos", "ana.souza");
    p.setInt("livroEscolhido", l);
    p.setString("CodAluno", "1001");
    p.setString("ComAdventure", "S");
  }
  // Keys still held and registered scenes are shared by the whole process; a test that ends early
  // on a failed ASSERT would otherwise leave an arrow pressed for the next one.
  ~Mapa() {
    Input::reset();
    plat::Registry::clear();
  }
  // The suffix of the learner's adventure keys: for book 51 it is "ana.souza511001", giving for
  // example "faseAtualana.souza511001".
  std::string suf() const { return "ana.souza" + std::to_string(livro) + "1001"; }
  // The scene name depends on the book: stage 5 is "advOrviFase5" for book 4 but "adv1_5" for book
  // 51.
  std::string fase(int n) const { return adventure::nomeFase(livro, n); }

  // The menu, then stage n on top of it.
  void entra(int n) {
    // The menu goes first because a stage is stacked on it and switches parts of it. The three
    // frames let the stage start before a test looks at it.
    app.load("base");
    app.eng().loadScene(fase(n), plat::LoadMode::Additive);
    app.runFrames(3);
  }
  GameObject* urso() { return app.eng().find("Urso"); }
  PlatformerCharacter2D* ch() { return urso()->get<PlatformerCharacter2D>(); }
  // The character's x (the last one seen once the stage has gone).
  float x() {
    // A walk can end in a portal that unloads the stage, and then there is no "Urso" to ask.
    // Returning the last known x lets the condition in andaAte() go on being evaluated without a
    // null pointer.
    if (GameObject* u = urso()) ultimoX_ = u->position().x;
    return ultimoX_;
  }
  float ultimoX_ = 0;
  principalAdventure* pa() { return principalAdventure::instance.get(); }
  GameObject* obj(const std::string& n) { return app.eng().find(n); }
  bool noChao() { return urso() && ch()->m_Grounded; }

  // Holds the arrow key toward x until the character gets there (jumping the gap on the way when
  // `pulaBuraco`).
  bool andaAte(float alvo, bool pulaBuraco = true, double limite = 12) {
    // The direction is chosen once from where the character stands now; the same key later decides
    // whether "arrived" means at or beyond the target from the left or from the right.
    const Key k = alvo > x() ? Key::RightArrow : Key::LeftArrow;
    Input::keyDown(k);
    // Starting as "already jumped" is how `pulaBuraco` = false turns the jump off, which the tests
    // use to fall into the gap on purpose.
    bool pulou = !pulaBuraco;
    const bool ok = app.runUntil(
        [&] {
          // The jump has to start on the ground just before the gap, between x 4.2 and 5.5. It is
          // tapped once per walk, so a walk that starts beyond 5.5 going right never jumps.
          if (!pulou && x() > 4.2f && x() < 5.5f && noChao()) {
            Input::tapKey(Key::Space);
            pulou = true;
          }
          return k == Key::RightArrow ? x() >= alvo : x() <= alvo;
        },
        limite);
    // The key is released on a timeout too, and the two frames let the character take notice
    // before the caller measures anything.
    Input::keyUp(k);
    app.runFrames(2);
    return ok;
  }
  // Names are joined in stacking order, so comparing with "base adv1_4" checks which scenes are
  // loaded, how many, and which lies on top.
  std::string cenas() {
    std::string s;
    for (const std::string& n : app.eng().sceneNames()) s += (s.empty() ? "" : " ") + n;
    return s;
  }
  // Returns as soon as the scene exists, before it has necessarily run a frame; callers run a few
  // frames before they touch its objects.
  bool espera(const std::string& cena, double limite = 3) {
    return app.runUntil([&] { return app.eng().sceneByName(cena) != nullptr; }, limite);
  }
};

// ---------------------------------------------------------------- the portal rule

TEST(Portal, FlagsShowTheStonesAndOpenThePortalOnEveryStage) {
  for (int n = 1; n <= 12; ++n) {
    // Both parities count in pairs of stages: stages 3 and 4 give k = 1 and 2, stages 11 and 12
    // give k = 5 and 6.
    const int k = n % 2 ? (n - 1) / 2 : n / 2;
    // Slots of stone A and stone B: odd stages two dictations, even ones challenge k and a dictation.
    const bool impar = n % 2 == 1;
    // Stage 5 has k = 2 and slots 6 and 7, dictations 7 and 8. Stage 4 has k = 2, slot 1 for
    // challenge 2 and slot 5 for dictation 6. Stage 12 ends at slot 17, the last flag.
    const int slotA = impar ? 3 * k : k - 1, slotB = impar ? 3 * k + 1 : 3 * k - 1;
    // The two bits of `caso` cover no stone, A alone, B alone and both passed, each in a fresh
    // harness because the flags are read when the stage starts.
    for (int caso = 0; caso < 4; ++caso) {
      SCOPED_TRACE("stage " + std::to_string(n) + " case " + std::to_string(caso));
      Mapa m;
      const bool a = caso & 1, b = caso & 2;
      std::vector<int> d, c;
      // On even stages stone A is a challenge, so its flag goes to the other string; stone B is a
      // dictation on every stage.
      if (a) (impar ? d : c).push_back(slotA);
      if (b) d.push_back(slotB);
      plat::prefs().setString("dicsCompletos" + m.suf(), flags(d));
      plat::prefs().setString("chasCompletos" + m.suf(), flags(c));
      m.entra(n);
      const std::string feitoA = impar ? "Adventure/pedraDitadoFeito" : "Adventure/pedraDesafioFeito";
      // Comparing the result with `a` checks both directions: a passed stone shows the finished
      // sprite and an open one does not.
      EXPECT_EQ(m.obj("PedraA")->get<plat::SpriteRenderer>()->sprite == feitoA, a);
      EXPECT_EQ(m.obj("PedraB")->get<plat::SpriteRenderer>()->sprite == "Adventure/pedraDitadoFeito", b);
      GameObject* portal = m.obj("Portal");
      // The lookup finds no portal until it has been switched on, so a null pointer stands for
      // "closed"; just case 3 goes on to the timing below.
      ASSERT_EQ(portal != nullptr, a && b);
      if (!portal) continue;
      const plat::Vec3 antes = portal->position(), aberto = m.obj("posiPortalLiberado")->position();
      // The portal waits 2 s and then sinks for 1 s. The checks fall at about 1.9 s (still), 2.5 s
      // (halfway) and 3.1 s (there), each a little off the boundary so that single frames don't
      // matter.
      m.app.advance(1.9);
      EXPECT_EQ(portal->position().y, antes.y) << "waits 2 s";
      m.app.advance(0.6);
      EXPECT_LT(portal->position().y, antes.y);
      EXPECT_GT(portal->position().y, aberto.y) << "still on its way";
      m.app.advance(0.6);
      // Exact equality is meant: the movement has to end on the target itself, not merely near it.
      EXPECT_EQ(portal->position().y, aberto.y) << "arrives 1 s later";
      EXPECT_TRUE(plat::logContains("==> portal liberado"));
    }
  }
}


// ---------------------------------------------------------------- stage start

TEST(Etapa, FirstEntryCreatesTheFlagsStoresTheStageAndShowsTheTitle) {
  Mapa m;
  m.entra(3);
  EXPECT_EQ(pref("dicsCompletos" + m.suf()), kN18);
  EXPECT_EQ(pref("chasCompletos" + m.suf()), kN18);
  EXPECT_EQ(pref("retornouDoDidatico" + m.suf()), "N");
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 3);
  EXPECT_EQ(m.d.text("Leveltxt"), "STAGE: 3");
  EXPECT_EQ(m.obj("Portal"), nullptr);
  EXPECT_TRUE(ESTATICO::pnlHUD->activeSelf()) << "the menu's HUD shows over the stage";
  EXPECT_TRUE(m.obj("MainGUI")->get<plat::Canvas>()->enabled()) << "the menu's canvas, with only its HUD on";
  // The canvas must be on for the HUD to show, which would also bring back the full-screen button
  // unless that stays switched off by itself.
  EXPECT_FALSE(m.d.visible("BtnMenuBase"));
  EXPECT_TRUE(m.d.tap("BT_Pulo")) << "the stage's own buttons take the taps";
  EXPECT_FALSE(m.d.visible("Canvas - Loading"));
  EXPECT_TRUE(Input::multiTouchEnabled());
  EXPECT_EQ(m.obj("BT_Pulo")->get<plat::Image>()->sprite, "btPuloAdvOrvi0");
  // The black cover fades out over 2 s.
  auto* preto = m.obj("preto")->get<plat::Image>();
  // Read a few frames after the start, so the fade has already begun and the alpha need not be
  // exactly 1.
  EXPECT_GT(preto->alpha(), 0.5f);
  m.app.advance(2.1);
  EXPECT_EQ(preto->alpha(), 0);
}

TEST(Etapa, ThePlaceOfArrivalFollowsWhereTheLearnerComesFrom) {
  struct Linha {
    int fase, guardada;
    const char* retorno;  // "retornouDoDidatico" + suffix; "" never written
    const char* onde;
    const char* camY;  // the camera's y from this place
  };
  // The stage stored before entry is compared with the one entered: 4 stored and 3 entered puts
  // the character at the portal, 3 stored and 4 entered at the start. An "S" for a return from an
  // activity overrides that comparison and leads to the stones.
  const Linha linhas[] = {
      {1, 0, "", "posiInicio", "posiInicio"},
      {3, 4, "N", "posiPortal", "posiPortal"},  // back from a later stage
      {4, 3, "N", "posiInicio", "posiInicio"},  // forward from the stage before
      {5, 5, "S", "posiaAtividades", "posiPortal"},  // back from an activity
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(std::to_string(l.fase) + " " + l.onde);
    Mapa m;
    // A 0 or an empty text in the table means the key is not written at all, which is the state of
    // a learner's first visit.
    if (l.guardada) plat::prefs().setInt("faseAtual" + m.suf(), l.guardada);
    if (*l.retorno) plat::prefs().setString("retornouDoDidatico" + m.suf(), l.retorno);
    m.entra(l.fase);
    const plat::Vec3 onde = m.obj(l.onde)->position(), cam = m.obj("Main_Camera")->position();
    EXPECT_NEAR(m.x(), onde.x, 0.01);
    EXPECT_EQ(cam.x, onde.x);
    EXPECT_EQ(cam.y, m.obj(l.camY)->position().y);
    EXPECT_EQ(cam.z, -10);
    EXPECT_EQ(prefInt("faseAtual" + m.suf()), l.fase) << "the stage last entered, lower or higher";
  }
}

// ---------------------------------------------------------------- stones and activities

TEST(Pedras, ADictationOpensFromTheZoneOnlyOnceIn6sAndClosesBackToTheStones) {
  Mapa m(4);
  m.entra(5);  // stone A: dictation 7
  ASSERT_TRUE(m.d.tap("PedraA"));
  EXPECT_EQ(logCount("Personagem fora da área para chamar a atividade"), 1);
  // Longer than the 2 s between an accepted tap and the loading, so an activity opened by mistake
  // would be visible by now.
  m.app.advance(2.5);
  EXPECT_EQ(m.cenas(), "base advOrviFase5") << "outside the zone nothing opens";
  EXPECT_FALSE(plat::prefs().has("atvJogadaOrvi" + m.suf()));

  ASSERT_TRUE(m.andaAte(-1.5f));
  // The zone in front of the stones sets this static flag; the tap is accepted because of it, not
  // because the stone is near.
  ASSERT_TRUE(principalAdventure::liberaAtv);
  ASSERT_TRUE(m.d.tap("PedraA"));
  EXPECT_EQ(prefInt("atvJogadaOrvi" + m.suf()), 7);
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(m.obj("audio-Fundo")->get<plat::AudioSource>()->enabled()) << "the music is off";
  EXPECT_TRUE(m.d.visible("FundoLoading"));
  // Checked just before 2 s and again within the next 0.3 s, which pins the delay from both sides.
  m.app.advance(1.9);
  EXPECT_EQ(m.app.eng().sceneByName("DICTATION_4_7"), nullptr) << "loads after 2 s";
  ASSERT_TRUE(m.espera("DICTATION_4_7", 0.3));
  m.app.runFrames(2);
  EXPECT_EQ(pref("CenaChamada"), "DICTATION_4_7");
  EXPECT_FALSE(m.d.visible("FundoLoading"));

  // A second tap within 6 s of the first does nothing.
  ASSERT_TRUE(m.d.tap("PedraB"));
  // The second tap comes about 2 s after the first, and this wait ends at under 5 s, still inside
  // the 6 s pause. It also exceeds the loading delay, so an accepted tap would show.
  m.app.advance(2.5);
  EXPECT_EQ(m.cenas(), "base advOrviFase5 DICTATION_4_7");
  EXPECT_EQ(prefInt("atvJogadaOrvi" + m.suf()), 7);

  // Played to 80 %: the completion takes its number from the start record.
  plat::prefs().setInt("acertosCalc", 4);
  plat::prefs().setInt("errosCalc", 1);
  ASSERT_TRUE(m.d.tap("BtnFim"));
  EXPECT_EQ(prefInt("41001DICTATION_Comp7"), 80);
  EXPECT_EQ(pref("dicsCompletos" + m.suf()), flags({6}));

  // The activity's close: position 2 goes, then the stage, and the stage comes back.
  ASSERT_TRUE(m.d.tap("BtnFecharMapa"));
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base advOrviFase5");
  EXPECT_NE(m.obj("Scripts")->get<principalAdventure>(), nullptr);
  EXPECT_NEAR(m.x(), m.obj("posiaAtividades")->position().x, 0.01) << "in front of the stones";
  EXPECT_TRUE(Input::multiTouchEnabled());
  EXPECT_EQ(m.obj("PedraA")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDitadoFeito");
}

TEST(Pedras, AChallengeClosedByItsOwnBackButtonBringsTheStageBackRebuilt) {
  Mapa m(52);
  // Stone B is passed beforehand, so finishing challenge 2 completes the pair and the rebuilt
  // stage has to show an open portal.
  plat::prefs().setString("dicsCompletos" + m.suf(), flags({5}));  // stone B, dictation 6, passed
  plat::prefs().setString("chasCompletos" + m.suf(), kN18);
  m.entra(4);  // stone A: challenge 2, stone B: dictation 6
  ASSERT_TRUE(m.andaAte(-1.5f));
  // Kept just to compare addresses later; the object behind it is destroyed with the old stage, so
  // it must not be used for anything else.
  const principalAdventure* antes = m.pa();
  ASSERT_TRUE(m.d.tap("PedraA"));
  ASSERT_TRUE(m.espera("CHALLENGE_52_2", 2.5));
  m.app.runFrames(2);
  plat::prefs().setInt("acertosCalc", 9);
  plat::prefs().setInt("errosCalc", 1);
  ASSERT_TRUE(m.d.tap("BtnFim"));
  // The flag is stored by now, yet the stage shows it after being loaded again, because stones and
  // portal are set up from the flags at the start.
  EXPECT_EQ(m.obj("Portal"), nullptr) << "the stage under the challenge is still the old one";
  // Closed by its own back button (the name under "CenaChamada"): the stage is loaded afresh.
  auto o = m.d.tap("BtnVoltarAtv");
  ASSERT_TRUE(o) << o.error;
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_4");
  ASSERT_NE(m.pa(), nullptr);
  EXPECT_NE(m.pa(), antes) << "a new stage controller";
  EXPECT_EQ(pref("retornouDoDidatico" + m.suf()), "S");
  EXPECT_NEAR(m.x(), m.obj("posiaAtividades")->position().x, 0.01) << "in front of the stones";
  EXPECT_TRUE(Input::multiTouchEnabled());
  EXPECT_TRUE(m.obj("audio-Fundo")->get<plat::AudioSource>()->enabled()) << "the music is on again";
  EXPECT_EQ(m.obj("PedraA")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDesafioFeito");
  ASSERT_NE(m.obj("Portal"), nullptr) << "both stones passed";
  m.app.advance(3.1);
  EXPECT_EQ(m.obj("Portal")->position(), m.obj("posiPortalLiberado")->position());
  EXPECT_TRUE(m.obj("MainGUI")->get<plat::Canvas>()->enabled()) << "the HUD's canvas stays on";
  EXPECT_FALSE(m.d.visible("BtnMenuBase"));
  // The fresh stage opens the other stone at once.
  ASSERT_TRUE(m.d.tap("PedraB"));
  // Only about 5 s have passed since stone A was tapped: 2 s of loading and the 3.1 s above. The 6
  // s pause therefore belongs to the old stage and does not carry over to the new one.
  EXPECT_TRUE(m.espera("DICTATION_52_6", 2.5));
}

TEST(Pedras, TheStageComesBackOnlyOnceNothingLiesOnItAndAStageThatGoesGivesTheMenuBack) {
  Mapa m(51);
  plat::Registry::addScene("Placar", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasPlacar", 30); });
  m.entra(1);
  ASSERT_TRUE(m.andaAte(-1.5f));
  ASSERT_TRUE(m.d.tap("PedraB"));
  ASSERT_TRUE(m.espera("DICTATION_51_2", 2.5));
  m.app.runFrames(2);
  // The activity hands over to a scene of its own: the stage waits under it.
  const principalAdventure* antes = m.pa();
  // No frame runs between the unload and the load, so the stage never finds itself on top and has
  // no reason to rebuild. The same controller afterwards shows that it waited.
  m.app.eng().unloadScene("DICTATION_51_2");
  m.app.eng().loadScene("Placar", plat::LoadMode::Additive);
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_1 Placar");
  EXPECT_EQ(m.pa(), antes);
  m.app.eng().unloadScene("Placar");
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_1");
  EXPECT_NE(m.pa(), antes);
  // The stage unloaded with no other one after it: the menu's canvas stays on.
  m.app.eng().unloadScene("adv1_1");
  m.app.runFrames(2);
  EXPECT_TRUE(m.obj("MainGUI")->get<plat::Canvas>()->enabled());
  EXPECT_TRUE(ESTATICO::pnlHUD->activeSelf());
}

// ---------------------------------------------------------------- the character

TEST(Personagem, WalksOnlyWithAirControlAndCrouchingSlowsIt) {
  struct Linha {
    bool airControl, agacha;
    float distancia;  // after 0.5 s of the right arrow
  };
  // In half a second the character covers 5 units walking and 1.8 crouching, 10 and 3.6 units a
  // second. Without air control the arrow moves it nowhere, even though it stands on the ground.
  for (const Linha& l : {Linha{true, false, 5}, Linha{true, true, 1.8f}, Linha{false, false, 0}}) {
    SCOPED_TRACE(std::to_string(l.airControl) + std::to_string(l.agacha));
    Mapa m;
    m.entra(1);
    // Set after entering, because the character is created with the stage and each row gets a new
    // one.
    m.ch()->m_AirControl = l.airControl;
    const float x0 = m.x();
    if (l.agacha) Input::keyDown(Key::LeftControl);
    Input::keyDown(Key::RightArrow);
    m.app.advance(0.5);
    EXPECT_NEAR(m.x() - x0, l.distancia, 0.25);
    EXPECT_EQ(m.ch()->m_Anim->getBool("Crouch"), l.agacha);
    Input::keyUp(Key::RightArrow);
    Input::keyUp(Key::LeftControl);
  }
}

TEST(Personagem, TheStickWalksAndTheResetButtonBringsTheCharacterBack) {
  Mapa m;
  m.entra(1);
  const float x0 = m.x();
  ASSERT_TRUE(m.d.dragTo("Joystick", m.d.screenPoint(m.obj("Joystick")) + plat::Vec2{400, 0}));
  EXPECT_GT(m.x(), x0 + 0.5f) << "dragged to the right";
  // The drag ends by letting go, which has to put the axis back to 0; otherwise the character
  // would walk on, which the next 0.3 s check.
  EXPECT_EQ(Platformer2DUserControl::newH, 0) << "let go";
  const float x1 = m.x();
  m.app.advance(0.3);
  EXPECT_NEAR(m.x(), x1, 0.01);
  // The first black cover takes 2 s to fade. Waiting it out ensures that the high alpha seen after
  // the tap comes from the reset.
  m.app.advance(2);
  ASSERT_TRUE(m.d.tap("BtnReiniciar"));
  EXPECT_EQ(m.x(), x0);
  EXPECT_EQ(m.obj("Main_Camera")->position(), (plat::Vec3{x0, m.obj("posiInicio")->position().y, -10}));
  EXPECT_GT(m.obj("preto")->get<plat::Image>()->alpha(), 0.9f) << "the black cover fades again";
}

TEST(Personagem, TurnsToWhereItWalks) {
  Mapa m;
  m.entra(1);
  Input::keyDown(Key::LeftArrow);
  m.app.advance(0.1);
  EXPECT_FALSE(m.ch()->m_FacingRight);
  // The turn is made by mirroring, so the sign of the x scale has to agree with `m_FacingRight`.
  EXPECT_LT(m.urso()->localScale().x, 0);
  Input::keyUp(Key::LeftArrow);
  Input::keyDown(Key::RightArrow);
  m.app.advance(0.1);
  EXPECT_TRUE(m.ch()->m_FacingRight);
  EXPECT_GT(m.urso()->localScale().x, 0);
  Input::keyUp(Key::RightArrow);
}

TEST(Personagem, JumpsOnlyFromTheGround) {
  Mapa m;
  m.entra(1);
  ASSERT_TRUE(m.d.key("Space"));
  m.app.advance(0.1);
  // The log line marks a jump that was really made. It is counted again after the presses in the
  // air, when it must still be 1.
  EXPECT_EQ(logCount("----------------------pular"), 1);
  EXPECT_GT(m.urso()->get<plat::Rigidbody2D>()->velocity().y, 2);
  const float topo0 = m.urso()->position().y;
  ASSERT_TRUE(m.d.key("Space")) << "in the air";
  ASSERT_TRUE(m.d.tap("BT_Pulo")) << "the jump button";
  m.app.advance(0.2);
  EXPECT_EQ(logCount("----------------------pular"), 1);
  // Landing has to be awaited, since a press before touching the ground would be ignored like the
  // two above.
  EXPECT_TRUE(m.app.runUntil([&] { return m.noChao(); }, 2));
  EXPECT_GT(topo0, -2.2f);
  // The jump button plays the jump sound.
  bool som = false;
  // Read before the button is tapped from the ground, so the sound must come from the earlier
  // presses, and a tap in the air plays it although no jump follows.
  for (const plat::AudioEvent& e : plat::audioLog()) som = som || e.clip == "Sons/pulo";
  EXPECT_TRUE(som);
  m.app.advance(0.3);
  ASSERT_TRUE(m.d.tap("BT_Pulo"));
  m.app.advance(0.1);
  EXPECT_EQ(logCount("----------------------pular"), 2);
}

TEST(Personagem, TheCheckpointCountsOnceAndAFallBringsTheCharacterBack) {
  Mapa m;
  m.entra(1);
  // Into the gap before the checkpoint: back at the start, the view at 41.1.
  ASSERT_TRUE(m.andaAte(6.5f, false));
  ASSERT_TRUE(m.app.runUntil([&] { return m.x() < 0; }, 3)) << "perdeu";
  EXPECT_NEAR(m.x(), m.obj("posiInicio")->position().x, 0.5);
  EXPECT_EQ(m.obj("Main_Camera")->position().x, m.obj("posiInicio")->position().x);
  m.app.advance(0.1);
  EXPECT_FLOAT_EQ(m.obj("Main_Camera")->get<plat::Camera>()->fieldOfView, 41.1f);

  ASSERT_TRUE(m.andaAte(12)) << m.x() << " " << m.urso()->position().y;
  EXPECT_TRUE(m.pa()->checkpoint);
  // Going back to 9.2 and again to 12 crosses the checkpoint a second time; neither walk needs the
  // jump because the gap lies further left.
  ASSERT_TRUE(m.andaAte(9.2f, false));
  ASSERT_TRUE(m.andaAte(12));
  int sons = 0;
  for (const plat::AudioEvent& e : plat::audioLog()) sons += e.clip == "Sons/checkPoint";
  EXPECT_EQ(sons, 1) << "the checkpoint fires once";
  // Into the gap from the right: back at the checkpoint.
  ASSERT_TRUE(m.andaAte(7, false));
  // Both conditions are needed: x beyond 9 shows that the character was moved, and the height that
  // it is back up and not still falling.
  ASSERT_TRUE(m.app.runUntil([&] { return m.urso()->position().y > -2.5f && m.x() > 9; }, 3));
  EXPECT_NEAR(m.x(), m.obj("CheckPoint")->position().x, 0.5);
}

TEST(Personagem, RidesThePlatform) {
  Mapa m;
  m.entra(1);
  ASSERT_TRUE(m.andaAte(11));
  GameObject* plataforma = m.obj("Plataforma");
  // Jump toward the platform and steer onto it.
  ASSERT_TRUE(m.app.runUntil([&] { return std::fabs(plataforma->position().x - 15.5f) < 0.1f; }, 10));
  Input::keyDown(Key::RightArrow);
  Input::tapKey(Key::Space);
  ASSERT_TRUE(m.app.runUntil([&] { return m.urso()->position().y > -1; }, 2)) << m.x();
  Input::keyUp(Key::RightArrow);
  // Standing on it.
  ASSERT_TRUE(m.app.runUntil(
      [&] { return m.urso()->parent() == plataforma && m.noChao() && m.urso()->get<plat::Rigidbody2D>()->velocity().y == 0; }, 3));
  // The distance to the platform is compared, not the character's own x, which changes during the
  // ride.
  const float dx = m.x() - plataforma->position().x;
  m.app.advance(1);
  ASSERT_EQ(m.urso()->parent(), plataforma);
  EXPECT_NEAR(m.x() - plataforma->position().x, dx, 0.05) << "moves with the platform";
  // Walking off ends the ride.
  Input::keyDown(Key::RightArrow);
  ASSERT_TRUE(m.app.runUntil([&] { return m.urso()->parent() == nullptr; }, 3));
  Input::keyUp(Key::RightArrow);
}

TEST(Personagem, TheCastleZoneFixesTheCameraAndZoomsOutBy20Steps) {
  Mapa m;
  m.entra(13);
  auto* cam = m.obj("Main_Camera")->get<plat::Camera>();
  const float fov0 = cam->fieldOfView;
  ASSERT_TRUE(m.andaAte(52, true, 12));
  // The character has just reached x 52 while the camera stands near 58, so the camera no longer
  // follows it but has a place of its own.
  EXPECT_EQ(m.obj("Main_Camera")->position(), (plat::Vec3{57.96692f, 0.5f, -10}));
  m.app.advance(1);
  const float passos = cam->fieldOfView - fov0;
  EXPECT_GE(passos, 20);
  // The zoom repeats with each physics step spent in the zone, so the total depends on timing:
  // three such steps would add 60. A multiple of 20 is the part that can be relied on.
  EXPECT_EQ(std::fmod(passos, 20.0f), 0) << "20 steps for every physics step in the zone";
  EXPECT_EQ(m.obj("Main_Camera")->position().x, 57.96692f) << "the camera stays";
}

// ---------------------------------------------------------------- portals

TEST(Portais, AnOpenPortalLeadsToTheNextStageOnce) {
  Mapa m(51);
  // Stage 3 has k = 1, so slots 3 and 4 are its two dictations and the portal is open.
  plat::prefs().setString("dicsCompletos" + m.suf(), flags({3, 4}));
  plat::prefs().setString("chasCompletos" + m.suf(), kN18);
  // The "S" starts the character at the stones. It also has to be reset by the portal, or the next
  // stage would place it at its own stones instead of at the start.
  plat::prefs().setString("retornouDoDidatico" + m.suf(), "S");
  m.entra(3);
  m.app.advance(3.1);
  ASSERT_TRUE(m.andaAte(22));
  Input::keyDown(Key::RightArrow);
  // A y scale below 1 shows that the portal has taken the character, so the extra contact lands in
  // the middle of the shrinking.
  ASSERT_TRUE(m.app.runUntil([&] { return m.urso()->localScale().y < 1; }, 2));
  Input::keyUp(Key::RightArrow);
  // A second contact while it shrinks.
  m.ch()->OnTriggerEnter2D(*m.obj("Portal")->get<plat::Collider2D>());
  ASSERT_TRUE(m.espera("adv1_4", 1));
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_4");
  // One log line means one load; a second contact that counted would add another and could stack
  // or skip a stage.
  EXPECT_EQ(logCount("==================> adv1_3"), 1);
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 4);
  EXPECT_EQ(pref("retornouDoDidatico" + m.suf()), "N");
  EXPECT_NEAR(m.x(), m.obj("posiInicio")->position().x, 0.01);
  EXPECT_FALSE(m.d.visible("BtnMenuBase")) << "the menu stays off from one stage to the next";
}

TEST(Portais, TheWayBackArrivesBesideTheEarlierStagesPortal) {
  Mapa m(4);
  m.entra(2);
  // The way back lies at the left end. The walk may end with the stage unloading, which x() covers
  // by repeating its last value.
  ASSERT_TRUE(m.andaAte(-11.8f));
  ASSERT_TRUE(m.espera("advOrviFase1", 2));
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base advOrviFase1");
  // Stage 2 was stored and stage 1 is entered, the "back from a later stage" case, hence the
  // portal and not the start.
  EXPECT_NEAR(m.x(), m.obj("posiPortal")->position().x, 0.01);
}

TEST(Portais, TheCastleDoorLoadsTheClosingSceneAloneWhichReturnsToTheMenu) {
  Mapa m;
  plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("menuStub"); });
  m.entra(13);
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 13);
  EXPECT_EQ(m.d.text("Leveltxt"), "STAGE: 13");
  EXPECT_EQ(m.obj("Portal"), nullptr);
  Input::keyDown(Key::RightArrow);
  ASSERT_TRUE(m.andaAte(58, true, 12));
  // andaAte() has released the arrow, so it is pressed again to carry the character the rest of
  // the way into the door.
  Input::keyDown(Key::RightArrow);
  ASSERT_TRUE(m.espera("orviCenaFinal", 1));
  Input::keyUp(Key::RightArrow);
  m.app.runFrames(2);
  EXPECT_EQ(m.cenas(), "orviCenaFinal");
  // Preparing a video can take longer than two frames, so "not prepared yet" is accepted as well
  // as "playing".
  EXPECT_TRUE(m.obj("videoFinal")->get<plat::VideoPlayer>()->isPlaying() ||
              !m.obj("videoFinal")->get<plat::VideoPlayer>()->isPrepared());
  m.app.advance(7.5);
  EXPECT_EQ(m.cenas(), "orviCenaFinal");
  ASSERT_TRUE(m.espera("menu", 1));
  m.app.runFrames(1);
  EXPECT_EQ(m.cenas(), "menu");
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 13) << "stays at the last stage";
}

// ---------------------------------------------------------------- intro and closing

TEST(Intro, TheSyncOpensTheLearnersStageTheActivityMenuOrNothingAndAlwaysGoes) {
  struct Linha {
    int livro;
    int guardada;  // 0: never stored
    const char* adventure;
    const char* abre;  // "" nothing on top of the menu
  };
  // The stored choice and the book decide together: "N" leads to the activity menu even for book
  // 51, which has stages, and books 69 and 77 get that menu even with "S". Book 48 opens nothing,
  // and a stored 20 is brought down to 13.
  const Linha linhas[] = {
      {52, 0, "S", "adv1_1"},         {51, 3, "S", "adv1_3"},
      {4, 7, "S", "advOrviFase7"},    {5, 0, "S", "advOrviFase1"},
      {51, 3, "N", "EscolheDidaticos"}, {69, 0, "S", "EscolheDidaticos"},
      {77, 2, "S", "EscolheDidaticos"}, {48, 0, "S", ""},
      {5, 20, "S", "advOrviFase13"},  // a stored stage off the map: the nearest one
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(std::to_string(l.livro) + " " + std::to_string(l.guardada) + " " + l.adventure);
    Mapa m(l.livro);
    plat::prefs().setString("ComAdventure", l.adventure);
    if (l.guardada) plat::prefs().setInt("faseAtual" + m.suf(), l.guardada);
    m.app.load("base");
    m.app.eng().loadScene("Sincronia", plat::LoadMode::Additive);
    m.app.runFrames(2);
    if (*l.adventure == 'S') {
      // The intro plays its video for its length, then routes.
      ASSERT_TRUE(m.app.runUntil([&] { return m.d.find("video") != nullptr; }, 5));
      m.app.advance(5.5);
      EXPECT_NE(m.app.eng().sceneByName("Sincronia"), nullptr);
    }
    m.app.advance(7);
    EXPECT_EQ(m.cenas(), std::string("base") + (*l.abre ? " " : "") + l.abre);
    // The comparison yields 1 or 0: with "S" the line is logged once, with "N" the intro takes
    // another way and logs none.
    EXPECT_EQ(logCount(l.guardada ? "Não e a primeira vez que joga" : "Primeira vez que joga"), *l.adventure == 'S');
  }
  // Each harness starts with a fresh log, so what is left here belongs to the last row. The row
  // with stage 20 must therefore stay last.
  EXPECT_TRUE(plat::logContains("stored stage: stage 20 is not on the map"));
}

TEST(Intro, OrviInicioHandsOverAfterItsShortWaitOrAtOnceBySkip) {
  for (bool pula : {false, true}) {
    SCOPED_TRACE(pula ? "skip" : "wait");
    Mapa m(51);
    plat::prefs().setInt("faseAtual" + m.suf(), 4);
    m.app.load("base");
    m.app.eng().loadScene("orviInicio", plat::LoadMode::Additive);
    m.app.runFrames(1);
    if (pula) {
      ASSERT_TRUE(m.d.tap("BtnPularIntro"));
      m.app.runFrames(1);
      // The small clock value shows that the skip itself opened the stage, not the ordinary wait
      // running out.
      EXPECT_LT(m.app.eng().time(), 0.1);
      EXPECT_NE(m.app.eng().sceneByName("adv1_4"), nullptr) << "at once";
    } else {
      // Three frames in, the wait is still on; 0.2 s later it is over.
      m.app.runFrames(2);
      EXPECT_EQ(m.app.eng().sceneByName("adv1_4"), nullptr);
      m.app.advance(0.2);
      EXPECT_NE(m.app.eng().sceneByName("adv1_4"), nullptr) << "the book's own stages";
    }
    m.app.advance(0.5);
    EXPECT_EQ(m.cenas(), "base adv1_4");
    // After a skip the wait must not hand over a second time, so the extra half second still has
    // to leave one line and one stage.
    EXPECT_EQ(logCount("ACABOU"), 1);
  }
}

TEST(Intro, OrviInicioRoutesByTheStoredKey) {
  Mapa m(4);
  m.app.load("base");
  GameObject* o = m.app.eng().sceneAt(0)->create("rota");
  auto* r = o->add<orviInicio>();
  m.app.runFrames(1);
  EXPECT_EQ(r->idLivroMenuApp, 3);
  // A stored 0 differs from a key that was never written, but both have to lead to stage 1, as
  // there is no stage 0.
  plat::prefs().setInt("faseAtual" + m.suf(), 0);  // stored, even as 0
  r->iniciaAdventure();
  m.app.runFrames(2);
  EXPECT_EQ(m.cenas(), "base advOrviFase1");
}

TEST(Intro, TheLastStageShowsItsTitleInTheLanguageOfTheJumpButton) {
  Mapa m(52);
  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 2);
  plat::prefs().setInt("faseAtual" + m.suf(), 12);
  m.entra(13);
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 13);
  EXPECT_EQ(m.d.text("Leveltxt"), "STAGE: 13");
  // The stored language 2 picks the button sprite ending in 2, where a learner without the key
  // gets the one ending in 0. The title stays the same in both.
  EXPECT_EQ(m.obj("BT_Pulo")->get<plat::Image>()->sprite, "btPuloAdvOrvi2");
  EXPECT_TRUE(ESTATICO::pnlHUD->activeSelf()) << "the HUD over the last stage too";
}

// ---------------------------------------------------------------- shortcuts

TEST(Atalhos, CompletarJogosWritesExactlyTheBooksTwentyFourKeys) {
  Mapa m(47);
  // Two neighbours that a wrongly built key would hit: the same student with book 52, and student
  // 1002 with book 47. Both must keep their values.
  plat::prefs().setInt("521001CHALLENGE_Comp1", 55);
  plat::prefs().setInt("471002DICTATION_Comp1", 30);
  // Taken after the neighbours are stored, so the difference holds just what completarJogos()
  // adds: 12 numbers for two kinds, 24 keys.
  const std::vector<std::string> antes = plat::prefs().keys();
  m.app.load("base");
  GameObject* o = m.app.eng().sceneAt(0)->create("completa");
  o->add<completaJogos>()->completarJogos();
  std::vector<std::string> novas;
  for (const std::string& k : plat::prefs().keys())
    if (std::find(antes.begin(), antes.end(), k) == antes.end()) novas.push_back(k);
  EXPECT_EQ(novas.size(), 24u);
  for (int n = 1; n <= 12; ++n)
    for (const char* tipo : {"CHALLENGE", "DICTATION"})
      EXPECT_EQ(prefInt("471001" + std::string(tipo) + "_Comp" + std::to_string(n)), 10) << tipo << n;
  EXPECT_EQ(prefInt("521001CHALLENGE_Comp1"), 55);
  EXPECT_EQ(prefInt("471002DICTATION_Comp1"), 30);
  EXPECT_EQ(prefInt("471001CHALLENGE_Comp13"), 0);
}

TEST(Atalhos, PirataKeepsOnlyTheDevelopersExactDomain) {
  struct Linha {
    const char* email;
    const char* dominio;
    bool fica;
  };
  // The rows fix the rule: upper and lower case are equal, the text after the last "@" counts, and
  // it must match whole, so a subdomain or a longer ending fails. An empty domain matches nobody,
  // not even an empty address.
  const Linha linhas[] = {
      {"ana@dev.example", "dev.example", true},     {"Ana@DEV.Example", "dev.example", true},
      {"a@b@dev.example", "dev.example", true},     {"x@dev.example.org", "dev.example", false},
      {"x@sub.dev.example", "dev.example", false},  {"dev.example@mail.com", "dev.example", false},
      {"dev.example", "dev.example", false},        {"ana@dev.example", "", false},
      {"", "", false},
  };
  for (const Linha& l : linhas) {
    SCOPED_TRACE(std::string(l.email) + " / " + l.dominio);
    EXPECT_EQ(pirata::doDesenvolvedor(l.email, l.dominio), l.fica);
  }
  for (bool dev : {false, true}) {
    Mapa m;
    // A static member that keeps its value between tests, so each test that depends on it sets it
    // itself, before the stage starts and decides about the button.
    pirata::dominioDesenvolvedor = "dev.example";
    plat::prefs().setString("email", dev ? "ana@dev.example" : "ana@example.com");
    m.entra(2);
    EXPECT_EQ(m.obj("BtnPirata") != nullptr, dev);
  }
}

TEST(Atalhos, PirataTakesTheCharacterToTheStonesAndOpensThePortal) {
  Mapa m;
  pirata::dominioDesenvolvedor = "dev.example";
  plat::prefs().setString("email", "ana@dev.example");
  m.entra(2);
  // No flags were stored, so both stones are open and the portal can appear just through this
  // button.
  ASSERT_TRUE(m.d.tap("BtnPirata"));
  EXPECT_EQ(m.urso()->position().x, m.obj("POSI_ATIVIDADES")->position().x);
  ASSERT_NE(m.obj("Portal"), nullptr);
  m.app.advance(3.1);
  EXPECT_EQ(m.obj("Portal")->position(), m.obj("posiPortalLiberado")->position());
}

TEST(Atalhos, ZeraPFEmptiesTheStoreSetsTheMapStopOrDoesNothing) {
  struct Linha {
    bool podeMudar, zeraTudo;
  };
  for (const Linha& l : {Linha{false, true}, Linha{true, false}, Linha{true, true}}) {
    SCOPED_TRACE(std::to_string(l.podeMudar) + std::to_string(l.zeraTudo));
    Mapa m(48);
    plat::prefs().setString("AlunoLogado", "1001*N*Ana");
    const size_t chaves = plat::prefs().keys().size();
    // The row is captured by value because the scene is built later, when it is loaded.
    plat::Registry::addScene("zera", [l](plat::Scene& s) {
      auto* z = s.create("zera")->add<zeraPF>();
      z->PodeMudar = l.podeMudar;
      z->zeraTudo = l.zeraTudo;
      z->fase = 5;
    });
    m.app.load("zera");
    m.app.runFrames(2);
    if (!l.podeMudar) {
      EXPECT_EQ(plat::prefs().keys().size(), chaves);
      // `PodeMudar` is the master switch: without it even `zeraTudo` = true leaves the store
      // alone. With it, `zeraTudo` decides between emptying everything and writing the one key for
      // the map stop.
      EXPECT_FALSE(plat::prefs().has("481001atual"));
    } else if (!l.zeraTudo) {
      EXPECT_EQ(plat::prefs().keys().size(), chaves + 1);
      EXPECT_EQ(prefInt("481001atual"), 5);
    } else {
      EXPECT_TRUE(plat::prefs().keys().empty());
    }
  }
}

TEST(Atalhos, Pf77OnF1RecordsAHundredAndReturnsToTheStageForTheDeveloperOnly) {
  for (bool dev : {true, false}) {
    SCOPED_TRACE(dev ? "developer" : "student");
    Mapa m(52);
    pirata::dominioDesenvolvedor = "dev.example";
    plat::prefs().setString("email", dev ? "ana@dev.example" : "ana@example.com");
    plat::Registry::addScene("CHALLENGE_52_3", [](plat::Scene& s) {
      s.create("controle")->add<engine::gravaDidaticos>()->Game = 3;
      s.create("pf")->add<pf77>();
    });
    m.entra(6);  // stone A: challenge 3
    ASSERT_TRUE(m.andaAte(-1.5f));
    ASSERT_TRUE(m.d.tap("PedraA"));
    ASSERT_TRUE(m.espera("CHALLENGE_52_3", 2.5));
    m.app.runFrames(2);
    ASSERT_TRUE(m.d.key("F1"));
    m.app.runFrames(3);
    if (!dev) {
      // For a student the key press must leave no result, no report and the activity still open;
      // the developer's run below checks the opposite of each.
      EXPECT_FALSE(plat::prefs().has("521001CHALLENGE_Comp3"));
      EXPECT_FALSE(plat::prefs().has("521001CHALLENGE_Rel"));
      EXPECT_EQ(m.cenas(), "base adv1_6 CHALLENGE_52_3");
      continue;
    }
    EXPECT_EQ(prefInt("521001CHALLENGE_Comp3"), 100);
    EXPECT_EQ(pref("chasCompletos" + m.suf()), flags({2}));
    // The report entry holds the book, the activity's number and the result, in that order.
    EXPECT_NE(pref("521001CHALLENGE_Rel").find("*52|3|100|"), std::string::npos) << pref("521001CHALLENGE_Rel");
    EXPECT_EQ(m.cenas(), "base adv1_6");
    EXPECT_EQ(m.obj("PedraA")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDesafioFeito");
  }
}

TEST(Atalhos, OrviAtvPF77CompletesTheStagesNumber) {
  Mapa m(51);
  m.entra(2);
  plat::Registry::addScene("DICTATION_51_2", [](plat::Scene& s) {
    auto* a = s.create("pf")->add<orvi_atvPF77>();
    a->tipo = "D";
  });
  m.app.eng().loadScene("DICTATION_51_2", plat::LoadMode::Additive);
  m.app.runFrames(2);
  auto* a = m.obj("pf")->get<orvi_atvPF77>();
  EXPECT_EQ(a->numAtv, 2);
  // The component itself worked out 2, but the start record says 3. The flag expected below is
  // slot 2, dictation 3, so the record wins over `numAtv`.
  plat::prefs().setInt("atvJogadaOrvi" + m.suf(), 3);
  plat::prefs().setInt("totalJogo", 90);
  a->completarAtv();
  EXPECT_EQ(pref("dicsCompletos" + m.suf()), flags({2}));
}

// ---------------------------------------------------------------- bad input

TEST(Entradas, DamagedFlagsOpenNothingAndAreLeftAsTheyAre) {
  // The three ways a string can be damaged: too few flags, a letter other than S or N, and one
  // flag too many.
  for (const char* ruim : {"S|S", "S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|X", "S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S|S"}) {
    SCOPED_TRACE(ruim);
    Mapa m;
    plat::prefs().setString("dicsCompletos" + m.suf(), ruim);
    plat::prefs().setString("chasCompletos" + m.suf(), kN18);
    m.entra(1);
    // Each string begins with "S|S", which would pass both stones of stage 1 if it were read in
    // part. A damaged string has to count as nothing passed and must not be overwritten.
    EXPECT_EQ(m.obj("Portal"), nullptr);
    EXPECT_EQ(m.obj("PedraA")->get<plat::SpriteRenderer>()->sprite, "Adventure/pedraDitado");
    EXPECT_EQ(pref("dicsCompletos" + m.suf()), ruim);
    EXPECT_EQ(logCount("holds no completion flag string"), 1);
    EXPECT_EQ(prefInt("faseAtual" + m.suf()), 1);
  }
}

TEST(Entradas, APortalBeyondTheMapLoadsNothing) {
  Mapa m;
  plat::prefs().setString("dicsCompletos" + m.suf(), flags({15, 16}));
  plat::prefs().setString("chasCompletos" + m.suf(), kN18);
  m.entra(11);
  // The portal takes the next stage from the stored number, not from the scene it stands in: 13
  // stored gives 14, although the character is in stage 11.
  plat::prefs().setInt("faseAtual" + m.suf(), 13);  // as if stage 13 had been entered meanwhile
  m.app.advance(3.1);
  ASSERT_TRUE(m.andaAte(22));
  Input::keyDown(Key::RightArrow);
  m.app.advance(1);
  Input::keyUp(Key::RightArrow);
  EXPECT_EQ(m.cenas(), "base adv1_11");
  EXPECT_EQ(logCount("portal: stage 14 is not on the map"), 1);
  // The character had shrunk to enter. When nothing is loaded it must get its full size back, or
  // it would stay invisible in a stage that goes on.
  EXPECT_EQ(m.urso()->localScale(), (plat::Vec3{1, 1, 1})) << "the character comes back out";
}

TEST(Entradas, AStageWithoutItsNamedObjectsStartsWithDebugLines) {
  Mapa m;
  plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Scripts")->add<principalAdventure>()->faseAtual = 2; });
  m.app.load("base");
  m.app.eng().loadScene("vazia", plat::LoadMode::Additive);
  m.app.runFrames(3);
  for (const char* nome : {"Canvas - Loading", "posiPortalLiberado", "Leveltxt"})
    EXPECT_EQ(logCount(std::string("the stage has no object \"") + nome + "\""), 1) << nome;
  EXPECT_TRUE(plat::logContains("no jump button \"BT_Pulo\""));
  EXPECT_EQ(prefInt("faseAtual" + m.suf()), 2);
  // This scene has no zone to set the flag, so it is set by hand; otherwise chamaGameDic() would
  // refuse before reaching the parts that look for objects.
  principalAdventure::liberaAtv = true;
  m.pa()->chamaGameDic(4);
  // Each of these calls works on objects that the scene lacks. They must log and return, and must
  // not stop the dictation that is already waiting its 2 s.
  m.pa()->perdeu();
  m.pa()->reiniciaposicao();
  m.pa()->liberaPortal();
  m.app.advance(2.5);
  EXPECT_NE(m.app.eng().sceneByName("DICTATION_51_4"), nullptr);
  EXPECT_TRUE(plat::logContains("the stage has no portal"));
}

TEST(Som, TheStoredSwitchSilencesEveryStageSource) {
  for (const char* valor : {"0", "1", ""}) {
    SCOPED_TRACE(valor);
    Mapa m;
    plat::prefs().setString("pararSom", valor);
    m.entra(1);
    controleGeralAdvOrvik::pararSomAdvOrvik();
    for (const char* fonte : {"audio-Fundo", "Urso"})
      EXPECT_EQ(m.obj(fonte)->get<plat::AudioSource>()->enabled(), *valor != '0') << fonte;
  }
}

TEST(Retorno, FinalizaDidaticoAndReiniciaFaseUseTheBooksOwnStages) {
  Mapa m(51);
  m.entra(5);
  fixture::registraAtividades(51);
  m.app.eng().loadScene("DICTATION_51_7", plat::LoadMode::Additive);
  m.app.runFrames(2);
  controleGeralAdvOrvik::finalizaDidatico();
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_5");
  EXPECT_NEAR(m.x(), m.obj("posiaAtividades")->position().x, 0.01);
  // Walking off first gives the restart something to undo; without it the position would match
  // even if nothing had been reloaded.
  Input::keyDown(Key::RightArrow);
  m.app.advance(0.3);
  Input::keyUp(Key::RightArrow);
  controleGeralAdvOrvik::reiniciaFase();
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base adv1_5");
  EXPECT_NEAR(m.x(), m.obj("posiaAtividades")->position().x, 0.01) << "a fresh stage";
}

TEST(Retorno, FromThePlainMenuOnlyTheActivityGoes) {
  Mapa m(52);
  // Without the adventure there is no stage to rebuild, so closing the activity has to uncover the
  // activity menu and leave that one loaded.
  plat::prefs().setString("ComAdventure", "N");
  m.app.load("base");
  m.app.eng().loadScene("EscolheDidaticos", plat::LoadMode::Additive);
  m.app.eng().loadScene("DICTATION_52_1", plat::LoadMode::Additive);
  m.app.runFrames(3);
  ASSERT_TRUE(m.d.tap("BtnFecharMapa"));
  m.app.runFrames(3);
  EXPECT_EQ(m.cenas(), "base EscolheDidaticos");
}

}  // namespace
