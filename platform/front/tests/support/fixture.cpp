/*
 * Gives the tests a scene to load by name and the means to look up its objects and compare the
 * pixels of a drawn frame. Registering only stores the builder, so a test calls registerFixture(),
 * loads "FrontFixture", and can then find objects by name. The button's handler and clicks() share
 * one counter for the whole process, which registering sets back to zero.
 */
#include "fixture.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/ui/ui_build.h"

namespace fronttest {

namespace {
// Runs during static initialisation, before a test can start SDL. The last argument 0 keeps a
// driver already set in the environment.
const bool g_env = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
int g_clicks = 0;

struct Peca : plat::Component {
  // Each event adds its own delta, so the moves add up over a drag.
  void OnDrag(plat::PointerEvent& e) override { go().setPosition(go().position() + plat::Vec3(e.delta)); }
};
}  // namespace

int clicks() { return g_clicks; }

void registerFixture() {
  (void)g_env;
  g_clicks = 0;
  plat::Registry::addScene("FrontFixture", [](plat::Scene& s) {
    namespace ui = plat::ui;
    auto* c = ui::canvas(s);
    ui::panel(c, "Fundo", kFundo)->raycastTarget = false;
    ui::image(c, "Painel", {-500, 200, 300, 200}, "", kPainel);
    auto* t = ui::text(c, "Titulo", {0, 400, 900, 120}, "Ação ¿sí?", 64);
    t->alignment = plat::TextAnchor::MiddleCenter;
    t->color = plat::Color::black();
    auto* b = ui::button(c, "Btn", {500, 200, 200, 100}, "");
    b->go().get<plat::Image>()->color = kBotao;
    b->transition = plat::Transition::None;
    b->onClick.add([] { ++g_clicks; });
    auto* barra = ui::image(c, "Barra", {0, -200, 400, 100}, "", kBarra);
    barra->type = plat::Image::Type::Filled;
    barra->fillMethod = plat::Image::FillMethod::Horizontal;
    barra->fillAmount = 0.5f;
    barra->raycastTarget = false;
    auto* grupo = ui::node(c, "Grupo", {-500, -200, 200, 100});
    // White at half alpha over the background's 0.2, 0.4, 0.6 should come out near 0.6, 0.7, 0.8.
    grupo->add<plat::CanvasGroup>()->alpha = 0.5f;
    ui::image(grupo, "Meio", {0, 0, 200, 100}, "", plat::Color::white());
    ui::image(c, "Peca", {500, -300, 80, 80}, "", plat::Color::black())->go().add<Peca>();
    ui::inputField(c, "Campo", {-500, -420, 300, 60}, "Nome");
  });
}

// The fit uses the model's screen size at the time of the call, so a screen resized after the
// frame was drawn would give the wrong pixel. Fractions are cut off, not rounded.
uint32_t pixel(const plat::front::Frame& f, plat::Vec2 p) {
  auto v = plat::front::View::fit(f.w, f.h, plat::Input::screenWidth(), plat::Input::screenHeight());
  plat::Vec2 o = v.toOutput(p);
  return f.at(static_cast<int>(o.x), static_cast<int>(o.y));
}

// Channels are rounded to the nearest byte and must lie in 0 to 1, or they spill into their
// neighbours. The colour's own alpha is ignored: kFundo gives 0x336699ff.
uint32_t rgba(plat::Color c) {
  auto b = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
  return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | 255;
}

// Compares all four bytes, alpha included; a difference of exactly `tol` still passes. The bytes
// become signed so that the subtraction can go below zero.
bool near(uint32_t a, uint32_t b, int tol) {
  for (int s = 0; s < 32; s += 8) {
    int x = static_cast<int>((a >> s) & 255), y = static_cast<int>((b >> s) & 255);
    if (std::abs(x - y) > tol) return false;
  }
  return true;
}

std::string hex(uint32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08x", c);
  return buf;
}

// The object must exist in the loaded scene: the result of find() is used unchecked.
plat::Vec2 centre(const std::string& name) { return plat::engine().find(name)->worldRect().center(); }

}  // namespace fronttest
