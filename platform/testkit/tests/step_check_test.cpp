// The layout check after every Driver step: each tap below spoils the screen in one way, and the
// step that did it is reported, by scene, step and object; what stays spoilt is not named again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/assets.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_build.h"

using namespace plat;
using plat::testkit::StepCheck;

namespace {

// A dark screen with a row of buttons along the top, each spoiling one thing when tapped.
void monta(Scene& s) {
  GameObject* c = ui::canvas(s);
  GameObject* f = &ui::panel(c, "Fundo", {0.08f, 0.08f, 0.1f, 1})->go();
  Text* aviso = ui::text(f, "Aviso", {0, 200, 600, 60}, "Well done", 40);
  aviso->color = Color::white();
  Button* ok = ui::button(f, "BtnOk", {-300, -200, 200, 80}, "OK");
  GameObject* tampa = &ui::image(f, "Tampa", {-300, -200, 260, 120}, "", {0.5f, 0.2f, 0.2f, 1})->go();
  tampa->setActive(false);
  GameObject* foto = &ui::image(f, "Foto", {300, -200, 200, 150}, "Imagens/nao_existe")->go();
  foto->setActive(false);
  (void)ok;
  struct Acao {
    const char* nome;
    std::function<void()> faz;
  };
  Comp<Text> a = aviso;
  Obj t = tampa, fo = foto;
  const Acao acoes[] = {
      {"BtnNada", [] {}},
      {"BtnApaga", [a] { a->color = {0.12f, 0.12f, 0.14f, 1}; }},
      {"BtnCresce", [a] { a->color = Color::white(), a->text = "Well done, you found every one of the animals on the farm"; }},
      {"BtnCobre", [t] { t->setActive(true); }},
      {"BtnSimbolo", [a] { a->text = "Next ►"; }},
      {"BtnFoto", [fo] { fo->setActive(true); }},
      // The warning fades, over a second, to the colour of the paper.
      {"BtnEsmaece", [a] {
         tweenColor(Obj(&a->go()), [a] { return a->color; }, [a](Color c) { a->color = c; }, {0.1f, 0.1f, 0.12f, 1}, 1.0f);
       }},
  };
  float x = -850;
  for (const Acao& ac : acoes) {
    Button* b = ui::button(f, ac.nome, {x, 450, 200, 80}, "Go");
    b->onClick.add(ac.faz);
    x += 250;
  }
}

struct Relatos {
  std::vector<std::string> lidos;
  StepCheck::Reporter antes;
  StepCheck::On on;
  Relatos() {
    antes = StepCheck::setReporter([this](const std::string& r) { lidos.push_back(r); });
  }
  ~Relatos() { StepCheck::setReporter(antes); }
  std::string todos() const {
    std::string s;
    for (const auto& l : lidos) s += l + "---\n";
    return s;
  }
};


}  // namespace

TEST(StepCheck, EachStepThatSpoilsTheScreenIsNamedWithTheObjectAndWhatIsWrong) {
  TestApp app;
  Registry::addScene("Passos", &monta);
  app.load("Passos");
  app.runFrames(2);
  Driver d(app);
  Relatos r;
  struct Caso {
    const char* botao;
    const char* objeto;  // "" when the step spoils nothing
    const char* problema;
  };
  const Caso casos[] = {
      {"BtnNada", "", ""},
      {"BtnApaga", "Canvas/Fundo/Aviso", "faint"},
      {"BtnCresce", "Canvas/Fundo/Aviso", "overflows its box"},
      {"BtnCobre", "Canvas/Fundo/BtnOk", "covered by Canvas/Fundo/Tampa"},
      {"BtnSimbolo", "Canvas/Fundo/Aviso", "has a character the typeface does not draw (U+25BA ►)"},
      {"BtnFoto", "Canvas/Fundo/Foto", "names the picture \"Imagens/nao_existe\", which the asset manifest lacks"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.botao);
    r.lidos.clear();
    ASSERT_TRUE(d.tap(c.botao));
    if (!*c.objeto) {
      EXPECT_TRUE(r.lidos.empty()) << r.todos();
      continue;
    }
    ASSERT_EQ(r.lidos.size(), 1u) << r.todos();
    const std::string& l = r.lidos[0];
    EXPECT_EQ(l.rfind(std::string("layout check after tap \"") + c.botao + "\" (scene Passos):\n", 0), 0u) << l;
    EXPECT_NE(l.find(std::string(c.objeto) + ": " + c.problema), std::string::npos) << l;
  }
  // What stays spoilt is not named again.
  r.lidos.clear();
  ASSERT_TRUE(d.tap("BtnNada"));
  EXPECT_TRUE(r.lidos.empty()) << r.todos();
}

TEST(StepCheck, IsOffWhereATestOrTheRunnerSwitchesItOff) {
  TestApp app;
  Registry::addScene("Passos", &monta);
  app.load("Passos");
  app.runFrames(2);
  Relatos r;
  {
    Driver d(app);
    StepCheck::Off off;
    ASSERT_TRUE(d.tap("BtnApaga"));
  }
  {
    Driver d(app);
    d.checksSteps = false;
    ASSERT_TRUE(d.tap("BtnCobre"));
  }
  EXPECT_TRUE(r.lidos.empty()) << r.todos();
  // Switched on again, the next step names what is wrong on screen now.
  Driver d(app);
  d.tapAt({5, 5});
  ASSERT_EQ(r.lidos.size(), 1u) << r.todos();
  EXPECT_NE(r.lidos[0].find("layout check after tap at \"5 5\""), std::string::npos) << r.lidos[0];
  EXPECT_NE(r.lidos[0].find("Canvas/Fundo/Aviso: faint"), std::string::npos) << r.lidos[0];
  EXPECT_NE(r.lidos[0].find("Canvas/Fundo/BtnOk: covered by"), std::string::npos) << r.lidos[0];
}

TEST(StepCheck, AStepThatSetsTheScreenMovingIsCheckedOnceItComesToRest) {
  TestApp app;
  Registry::addScene("Passos", &monta);
  app.load("Passos");
  app.runFrames(2);
  Driver d(app);
  Relatos r;
  ASSERT_TRUE(d.tap("BtnEsmaece"));
  EXPECT_TRUE(r.lidos.empty()) << "the warning is still fading in\n" << r.todos();
  app.advance(1.5);
  ASSERT_TRUE(d.tap("BtnNada"));
  ASSERT_EQ(r.lidos.size(), 1u) << r.todos();
  EXPECT_EQ(r.lidos[0].rfind("layout check after tap \"BtnEsmaece\" (scene Passos):\n", 0), 0u) << r.lidos[0];
  EXPECT_NE(r.lidos[0].find("Canvas/Fundo/Aviso: faint"), std::string::npos) << r.lidos[0];
}

namespace {

// A sign that drives to the right across the screen, 200 px a second, while `corre` is set.
class Anda : public Component {
 public:
  bool corre = true;
  void Update() override {
    if (!corre) return;
    Vec3 p = go().localPosition();
    p.x += 200 * static_cast<float>(engine().deltaTime());
    go().setLocalPosition(p);
  }
};

void estrada(Scene& s) {
  GameObject* c = ui::canvas(s);
  GameObject* f = &ui::panel(c, "Fundo", {0.08f, 0.08f, 0.1f, 1})->go();
  Text* placa = ui::text(c, "Placa", {820, 0, 300, 60}, "UMBRELLA", 40);
  placa->color = Color::white();
  placa->go().add<Anda>();
  ui::button(f, "BtnNada", {-600, -400, 200, 80}, "Go");
}

}  // namespace

TEST(StepCheck, LetsATextThatMovesOnItsOwnCrossTheScreensEdgeButNotOneThatStaysThere) {
  TestApp app;
  Registry::addScene("Estrada", &estrada);
  app.load("Estrada");
  app.runFrames(2);
  Driver d(app);
  Relatos r;
  // Driving out over the right edge, step after step.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(d.tap("BtnNada"));
    app.advance(0.2);
  }
  EXPECT_TRUE(r.lidos.empty()) << r.todos();
  // It stops half out: once it lies still, a step names it.
  engine().find("Placa")->get<Anda>()->corre = false;
  app.advance(0.2);
  ASSERT_TRUE(d.tap("BtnNada"));
  ASSERT_TRUE(d.tap("BtnNada"));
  ASSERT_EQ(r.lidos.size(), 1u) << r.todos();
  EXPECT_NE(r.lidos[0].find("Canvas/Placa: leaves the screen"), std::string::npos) << r.lidos[0];
  // The one-off check, with no memory of where the text lay, names it as it lies.
  plat::testkit::LayoutCheck agora;
  EXPECT_NE(plat::testkit::report(agora.run()).find("Placa: leaves the screen"), std::string::npos);
}
