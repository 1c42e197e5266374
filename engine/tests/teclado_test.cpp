// The on-screen keyboard on an Android phone: wiring, opening and retargeting, the keys, closing,
// scene loads, letter boxes and the date mask.
#include <gtest/gtest.h>

#include "engine/scenes.h"
#include "engine/teclado.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using engine::Teclado;
using plat::GameObject;

namespace {

// Opens, types on and closes the on-screen keyboard over a scene of plain fields and one-letter
// boxes. The scene's TecladoKVY scans for fields and wires them; a tap on a wired field then opens
// the keyboard, or points the open one at that field through the static Teclado::Texto. Tela sets
// the platform before it loads the scene and then lets 0.3 s pass, so that a test starts with its
// fields wired. The date mask and the mask logger are checked on a separate scene without a
// keyboard.
struct Tela {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Tela(bool comMensagens = false) {
    plat::Device::setPlatform(plat::RuntimePlatform::Android);
    engine::registerScenes();
    plat::Registry::addScene("Ditado", [comMensagens](plat::Scene& s) {
      GameObject* canvas = plat::ui::canvas(s);
      // This object is all that separates Tela(true) from Tela(false); while it exists, no field
      // gets wired.
      if (comMensagens) s.create("Mensagens(Clone)");
      plat::ui::inputField(canvas, "Campo1", {-400, 400, 500, 70});
      plat::ui::inputField(canvas, "Campo2", {400, 400, 500, 70})->characterLimit = 1;
      plat::ui::button(canvas, "Fora", {-800, 480, 200, 80}, "fora");
      GameObject* caixas = plat::ui::node(canvas, "Caixas", {0, 250, 1000, 100});
      for (int i = 1; i <= 5; ++i) {
        // The boxes are 200 apart and centred on their parent: box 1 at -400, box 3 at 0, box 5 at
        // 400.
        auto* f = plat::ui::inputField(caixas, std::to_string(i), {-400.0f + 200 * (i - 1), 0, 100, 90});
        f->characterLimit = 1;
        // "_" stands for an empty box, the text that the jump and the refill go by.
        f->setText("_");
        f->go().add<engine::PulaInput>();
      }
      plat::ui::node(canvas, "Teclados", {0, -300, 1920, 520})->add<engine::TecladoKVY>();
    });
    plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("menuRaiz"); });
    plat::Registry::addScene("Outra", [](plat::Scene& s) { s.create("outraRaiz"); });
    app.load("Ditado");
    app.advance(0.3);
  }
  // Scene registrations are global, so clearing them keeps one test's builders out of the next.
  // The members are destroyed after this body, so app still exists here.
  ~Tela() { plat::Registry::clear(); }
  // The default wait is longer than the 0.2 s closing delay, so a keyboard closed by the tap would
  // be gone by the next check.
  void tap(const std::string& n, double depois = 0.25) {
    auto o = d.tap(n);
    ASSERT_TRUE(o) << o.error;
    app.advance(depois);
  }
  plat::InputField* campo(const std::string& n) { return app.eng().find(n)->get<plat::InputField>(); }
  engine::TecladoKVY* kvy() { return app.eng().find("Teclados")->get<engine::TecladoKVY>(); }
};

}  // namespace

TEST(Teclado, TapOpensOneKeyboardThatRetargetsAndTypesInTheCaseShown) {
  Tela t;
  // One plain field, one limited to a character and one letter box. An unwired field has
  // keyboardType 0 instead of -1.
  for (const char* n : {"Campo1", "Campo2", "3"}) {
    EXPECT_EQ(t.campo(n)->keyboardType, -1) << n;
    EXPECT_TRUE(t.campo(n)->hideMobileInput) << n;
  }
  EXPECT_EQ(Teclado::instancia(), nullptr);
  t.tap("Campo1");
  ASSERT_NE(Teclado::instancia(), nullptr);
  GameObject* tec = Teclado::instancia();
  EXPECT_EQ(tec->parent(), t.app.eng().find("Teclados"));
  EXPECT_EQ(Teclado::Texto.get(), t.campo("Campo1"));
  t.tap("Tecladinho");
  EXPECT_TRUE(t.d.visible("Tecladao"));
  // The first two keys type "q" and "w". Shift then stays on: t12 gives "E", and t10 still shows
  // "Q" afterwards.
  for (const char* k : {"t10", "t11", "TeclaEspaco", "TeclaShift", "t12"}) t.tap(k);
  EXPECT_EQ(t.campo("Campo1")->text(), "qw E");
  EXPECT_EQ(t.d.text("t10"), "Q");
  t.tap("TeclaShift");
  EXPECT_EQ(t.d.text("t10"), "q") << "twice returns to lower case";
  t.tap("Campo2");
  EXPECT_EQ(Teclado::instancia(), tec) << "the same keyboard, retargeted";
  // The field is already full at its limit of 1 and the keys are back in lower case, so the "A"
  // below proves both that the letter is replaced and that it is raised to upper case.
  t.campo("Campo2")->setText("b");
  t.tap("t20");
  EXPECT_EQ(t.campo("Campo2")->text(), "A") << "a one-character field gets the upper-case letter";
  t.campo("Campo1")->setText("");
  // Retargets the keyboard without a tap, to a field that has nothing left to delete.
  Teclado::Texto = t.campo("Campo1");
  t.tap("TeclaApaga");
  EXPECT_EQ(t.campo("Campo1")->text(), "");
  t.app.advance(0.5);
  EXPECT_NE(Teclado::instancia(), nullptr) << "taps on keys and fields keep it";
  t.tap("Fora", 0.1);
  EXPECT_NE(Teclado::instancia(), nullptr) << "not before 0.2 s";
  // Together with the 0.1 s above this makes 0.25 s since the tap, just past the delay.
  t.app.advance(0.15);
  EXPECT_EQ(Teclado::instancia(), nullptr);
  EXPECT_FALSE(Teclado::aberto);
}

TEST(Teclado, SceneLoadsCloseItUnlessMenuIsActiveAndOneScanRuns) {
  Tela t;
  plat::Scene* ditado = t.app.eng().sceneByName("Ditado");
  t.tap("Campo1");
  ASSERT_NE(Teclado::instancia(), nullptr);
  t.app.eng().loadScene("menu", plat::LoadMode::Additive);
  t.app.runFrames(1);
  EXPECT_EQ(Teclado::instancia(), nullptr) << "a load while \"Ditado\" is active closes it";
  t.tap("Campo1");
  // The rule goes by the active scene: "menu" was loaded before this, but only now does its being
  // active keep the keyboard open.
  t.app.eng().setActiveScene(t.app.eng().sceneByName("menu"));
  t.app.eng().loadScene("Outra", plat::LoadMode::Additive);
  t.app.runFrames(1);
  EXPECT_TRUE(Teclado::aberto) << "\"menu\" is active: the keyboard stays";
  t.app.eng().setActiveScene(ditado);
  for (int i = 0; i < 3; ++i) {
    t.app.eng().loadScene("Outra", plat::LoadMode::Additive);
    t.app.runFrames(1);
  }
  EXPECT_FALSE(Teclado::aberto);
  // Five additive loads have happened since "Ditado" came up, yet its first scan is still the only
  // one.
  EXPECT_EQ(t.kvy()->varreduras(), 1);
  // A field that arrives later is wired by the running scan, once.
  auto* novo = plat::ui::inputField(t.app.eng().find("Canvas"), "Campo3", {0, 0, 300, 60});
  t.app.advance(0.2);
  EXPECT_EQ(novo->keyboardType, -1);
  // The extra half second lets further passes meet the same field; wiring it again would add a
  // second trigger entry.
  t.app.advance(0.5);
  EXPECT_EQ(novo->go().get<plat::EventTrigger>()->triggers.size(), 1u);
  t.tap("Campo3");
  EXPECT_NE(Teclado::instancia(), nullptr) << "a new instance after the close";
}

// A field wired by the keyboard of a scene that has gone since opens the keyboard of a scene still
// loaded, and a scene adds its keyboard with one call.
TEST(Teclado, AFieldOutlivingTheKeyboardThatWiredItOpensAnotherOne) {
  Tela t;
  plat::Registry::addScene("Campos", [](plat::Scene& s) {
    plat::ui::inputField(plat::ui::canvas(s, "CanvasCampos"), "Sobrevivente", {0, -100, 400, 70});
  });
  plat::Registry::addScene("ComTeclado", [](plat::Scene& s) { engine::poeTeclado(s); });
  t.app.eng().loadScene("Campos", plat::LoadMode::Additive);
  t.app.advance(0.3);  // wired by the keyboard of "Ditado"
  // Loaded before "Ditado" goes, so that another keyboard holder is there once the one that wired
  // the field is unloaded.
  t.app.eng().loadScene("ComTeclado", plat::LoadMode::Additive);
  t.app.advance(0.3);
  t.app.eng().unloadScene("Ditado");
  t.app.advance(0.1);
  t.tap("Sobrevivente");
  ASSERT_NE(Teclado::instancia(), nullptr);
  EXPECT_EQ(Teclado::instancia()->parent()->name(), engine::kControleTeclado);
  EXPECT_EQ(Teclado::Texto.get(), t.campo("Sobrevivente"));
  t.tap("Tecladinho");
  t.tap("t20");
  EXPECT_EQ(t.campo("Sobrevivente")->text(), "a");
}

TEST(Teclado, WhileTheMessageScreenIsOpenNothingIsWired) {
  Tela t(true);
  EXPECT_EQ(t.campo("Campo1")->keyboardType, 0);
  EXPECT_FALSE(Teclado::Ativo);
  t.tap("Campo1");
  EXPECT_EQ(Teclado::instancia(), nullptr);
}

TEST(Teclado, LetterBoxesJumpToTheNextEmptyBoxAndADeleteRefillsThem) {
  Tela t;
  // "X" makes box 4 count as filled, so the jump from box 3 has to skip it and land on box 5.
  t.campo("4")->setText("X");
  t.tap("3");
  t.tap("Tecladinho");
  t.tap("t20");
  EXPECT_EQ(t.campo("3")->text(), "A");
  EXPECT_EQ(Teclado::Texto.get(), t.campo("5"));
  EXPECT_TRUE(t.campo("5")->isFocused());
  // Emptied to "" rather than "_", so that the delete in box 5 has something to refill: box 2 gets
  // its "_" back, box 1 does not.
  t.campo("1")->setText("");
  t.campo("2")->setText("");
  t.tap("TeclaApaga");
  EXPECT_EQ(t.campo("5")->text(), "_");
  EXPECT_EQ(t.campo("2")->text(), "_");
  EXPECT_EQ(t.campo("1")->text(), "") << "box 1 is not refilled";
}

TEST(Teclado, StoredPanelPlaceAndTheDateMask) {
  {
    // The inner block destroys this Tela before the second TestApp below is created.
    Tela t;
    plat::prefs().setFloat("posXT", 0);
    t.tap("Campo1");
    t.tap("Tecladinho");
    plat::Vec3 padrao = t.d.find("Tecladao")->position();
    t.d.find("Tecladao")->setPosition({700, 300, 0});
    // Stores where the panel stands now; the next opening takes x and y from the store and keeps
    // the panel's own z.
    Teclado::instancia()->get<engine::TecladoFuncoes>()->gravaPos();
    EXPECT_FLOAT_EQ(plat::prefs().getFloat("posXT"), 700);
    // Closing first makes the next tap open a new keyboard, so the moved place can only come from
    // the store.
    Teclado::Fecha();
    t.app.advance(0.1);
    t.tap("Campo1");
    t.tap("Tecladinho");
    EXPECT_EQ(t.d.find("Tecladao")->position(), (plat::Vec3{700, 300, padrao.z}));
  }
  plat::TestApp app;
  plat::Registry::addScene("Data", [](plat::Scene&) {});
  GameObject* canvas = plat::ui::canvas(*app.eng().loadSceneNow("Data"));
  auto* f = plat::ui::inputField(canvas, "Data", {0, 0, 300, 60});
  auto* m = f->go().add<engine::MaskedInput>();
  // The mask sees the text only through this listener, so it must be added before anything is
  // typed.
  f->onValueChanged.add([m](const std::string& v) { m->OnValueChanged(v); });
  app.runFrames(1);
  struct Caso { const char* digitado; const char* fica; };
  // Formatting waits for the eighth digit: 25122019 gains its slashes, while the seven digits of
  // 2512201 stay bare.
  for (const Caso& c : {Caso{"25122019", "25/12/2019"}, Caso{"2512201", "2512201"}}) {
    f->setText("");
    f->typeText(c.digitado);
    EXPECT_EQ(f->text(), c.fica) << c.digitado;
  }
  f->setText("251220191");  // nine digits at once: the first eight, formatted
  EXPECT_EQ(f->text(), "25/12/2019");

  // The mask logger writes each character against the mask; the plain field keeps the device keyboard away.
  auto* mascarado = plat::ui::inputField(canvas, "Mascara", {0, 100, 300, 60});
  // Set before the logger starts, because the logger takes the text it finds then as its mask.
  mascarado->setText("__/__");
  auto* logger = mascarado->go().add<engine::InputComMascara>();
  GameObject* semTeclado = app.eng().activeScene()->createUI("SemTeclado", canvas, {0, -100, 300, 60});
  auto* campoSem = semTeclado->add<engine::InputFieldWithoutKeyboard>();
  app.runFrames(1);
  EXPECT_EQ(logger->mascara, "__/__");
  EXPECT_EQ(campoSem->keyboardType, -1);
  EXPECT_TRUE(plat::logContains("sem teclado"));
  plat::clearLog();
  mascarado->setText("1");
  logger->Digitou();
  mascarado->setText("12/345x");
  logger->Digitou();
  // Digitou() logs one line per character of the whole text: 1 for "1" and 7 for "12/345x". The
  // count holds only because the log was cleared just before.
  ASSERT_EQ(plat::logLines().size(), 8u);
  EXPECT_EQ(plat::logLines()[0], "1---_");
  EXPECT_EQ(plat::logLines()[2], "2---_");
  EXPECT_EQ(plat::logLines()[3], "/---/");
  // "x" has index 6, past the five characters of the mask, and is paired with a NUL character.
  EXPECT_EQ(plat::logLines()[7], std::string("x---") + '\0');
  EXPECT_EQ(logger->textoAgora, "12/345x");
  plat::Registry::clear();
}
