// Everything the model holds reaches the pixels: outlines and shadows on pictures as on texts, lines
// of the scene, pictures scrolled on quads, nine-slice borders, and scroll views that show their
// content only inside their viewport.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/front/shot.h"
#include "platform/store/assets.h"
#include "platform/ui/camera.h"
#include "platform/ui/renderers.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"
#include "support/fixture.h"

using namespace plat;
using namespace fronttest;

namespace {

constexpr int kW = 1920, kH = 1080;  // one output pixel per pixel of the model's screen
const Color kVerde{0.1f, 0.9f, 0.2f, 1};
const Color kAzul{0.1f, 0.2f, 0.9f, 1};

class Draw : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    app.load("FrontFixture");
    app.runFrames(2);
    dir = std::filesystem::temp_directory_path() / ("zelto-draw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pics");
    front::setAssetFolder(dir.string());
  }
  void TearDown() override {
    front::setAssetFolder("");
    std::filesystem::remove_all(dir);
  }
  // A picture of w × h pixels whose pixel (x, y from the top left) has the colour paint gives.
  void picture(const std::string& name, int w, int h, const std::function<Color(int, int)>& paint, Picture entry = {}) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        SDL_Rect px{x, y, 1, 1};
        Color c = paint(x, y);
        auto b = [](float v) { return static_cast<Uint8>(v * 255 + 0.5f); };
        SDL_FillRect(s, &px, SDL_MapRGBA(s->format, b(c.r), b(c.g), b(c.b), b(c.a)));
      }
    ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
    Picture p = Picture::sized(w, h);
    p.border = entry.border;
    assets().addPicture(name, p);
  }
  front::Frame frame() { return front::renderFrame(kW, kH); }
  GameObject* camera() {
    GameObject* cam = engine().sceneAt(0)->create("Main Camera");
    cam->setTag("MainCamera");
    cam->add<Camera>()->backgroundColor = Color::black();
    cam->setLocalPosition({0, 0, -10});
    engine().find("Fundo")->get<Image>()->color.a = 0;  // the camera's view shows through the UI
    return cam;
  }

  TestApp app;
  std::filesystem::path dir;
};

// The panel is a plain rectangle, the photo a picture; each gets an outline (four copies, one to
// each corner) or a shadow (one copy, down and to the right), under itself, in the effect's colour.
TEST_F(Draw, OutlinesAndShadowsDrawOnPicturesAsOnTexts) {
  picture("pics/branca", 8, 8, [](int, int) { return Color::white(); });
  ui::image(engine().find("Canvas"), "Foto", {500, -100, 200, 200}, "pics/branca");
  app.runFrames(1);
  struct Case {
    const char* target;
    bool outline;
  };
  for (const Case c : {Case{"Painel", true}, Case{"Painel", false}, Case{"Foto", true}, Case{"Foto", false}}) {
    SCOPED_TRACE(std::string(c.target) + (c.outline ? " outlined" : " shadowed"));
    GameObject* o = engine().find(c.target);
    Shadow* e = c.outline ? o->add<Outline>() : o->add<Shadow>();
    e->effectColor = kVerde;
    e->effectDistance = {12, -12};
    app.runFrames(1);
    Rect r = o->worldRect();
    Color own = o->get<Image>()->color;
    front::Frame f = frame();
    EXPECT_TRUE(near(pixel(f, r.center()), rgba(own))) << hex(pixel(f, r.center()));  // drawn over its effect
    // Below and to the right of the corner: both draw a copy there.
    EXPECT_TRUE(near(pixel(f, {r.x + r.w + 6, r.y - 6}), rgba(kVerde))) << hex(pixel(f, {r.x + r.w + 6, r.y - 6}));
    // Above and to the left: only the outline.
    uint32_t ul = pixel(f, {r.x - 6, r.y + r.h + 6});
    EXPECT_EQ(near(ul, rgba(kVerde)), c.outline) << hex(ul);
    // Switched off, or faded with its graphic: gone.
    e->setEnabled(false);
    app.runFrames(1);
    EXPECT_TRUE(near(pixel(frame(), {r.x + r.w + 6, r.y - 6}), rgba(kFundo)));
    engine().destroy(e);
    app.runFrames(1);
  }
  // A text's outline: effect-coloured pixels around its letters, none past its rect's reach.
  auto* contorno = engine().find("Titulo")->add<Outline>();
  contorno->effectColor = kVerde;
  contorno->effectDistance = {3, -3};
  app.runFrames(1);
  front::Frame f = frame();
  Rect t = engine().find("Titulo")->worldRect();
  int green = 0;
  for (float x = t.x; x < t.x + t.w; x += 1)
    for (float y = t.y; y < t.y + t.h; y += 2) green += near(pixel(f, {x, y}), rgba(kVerde), 10);
  EXPECT_GT(green, 100);
}

// A dark picture with see-through parts (a ball with its black edge): its outline and its shadow
// still show in their own colour, not darkened by the picture's.
TEST_F(Draw, AnOutlineShowsInItsColourAlongADarkPicture) {
  picture("pics/escura", 8, 8, [](int x, int y) {
    return x == 0 && y == 0 ? Color{0, 0, 0, 0} : Color{0.08f, 0.08f, 0.1f, 1};
  });
  GameObject* o = &ui::image(engine().find("Canvas"), "Bola", {500, -100, 200, 200}, "pics/escura")->go();
  for (bool contorno : {true, false}) {
    SCOPED_TRACE(contorno ? "outlined" : "shadowed");
    Shadow* e = contorno ? o->add<Outline>() : o->add<Shadow>();
    e->effectColor = kVerde;
    e->effectDistance = {12, -12};
    app.runFrames(1);
    Rect r = o->worldRect();
    front::Frame f = frame();
    EXPECT_TRUE(near(pixel(f, r.center()), 0x141419ffu, 8)) << hex(pixel(f, r.center()));
    EXPECT_TRUE(near(pixel(f, {r.x + r.w + 6, r.y - 6}), rgba(kVerde))) << hex(pixel(f, {r.x + r.w + 6, r.y - 6}));
    engine().destroy(e);
    app.runFrames(1);
  }
}

TEST_F(Draw, SceneLinesDrawAsWideAsTheirWidthsAndColouredAlongTheirLength) {
  GameObject* cam = camera();
  GameObject* ponto = engine().sceneAt(0)->create("Ponto");
  auto* linha = ponto->add<LineRenderer>();
  linha->setPositions({{-6, 1, 0}, {6, 1, 0}});
  linha->startWidth = linha->endWidth = 0.5f;  // 54 pixels: 108 pixels a unit at size 5 on 1080
  linha->startColor = kPainel;
  linha->endColor = kAzul;
  app.runFrames(1);
  auto at = [&](Vec3 w) { return cam->get<Camera>()->worldToScreen(w).xy(); };
  front::Frame f = frame();
  EXPECT_TRUE(near(pixel(f, at({-6, 1, 0}) + Vec2{2, 0}), rgba(kPainel), 8)) << hex(pixel(f, at({-6, 1, 0}) + Vec2{2, 0}));
  EXPECT_TRUE(near(pixel(f, at({6, 1, 0}) - Vec2{2, 0}), rgba(kAzul), 8));
  EXPECT_TRUE(near(pixel(f, at({0, 1, 0})), rgba(Color::lerp(kPainel, kAzul, 0.5f)), 8));
  EXPECT_TRUE(near(pixel(f, at({0, 1, 0}) + Vec2{0, 24}), rgba(Color::lerp(kPainel, kAzul, 0.5f)), 8));  // within its width
  EXPECT_TRUE(near(pixel(f, at({0, 1, 0}) + Vec2{0, 32}), 0x000000ff));                                   // past it
  EXPECT_TRUE(near(pixel(f, at({-6.5f, 1, 0})), 0x000000ff));                                              // past its end
  // In the object's own space: it moves with the object.
  linha->useWorldSpace = false;
  ponto->setPosition({0, -2, 0});
  app.runFrames(1);
  f = frame();
  EXPECT_TRUE(near(pixel(f, at({0, -1, 0})), rgba(Color::lerp(kPainel, kAzul, 0.5f)), 8)) << hex(pixel(f, at({0, -1, 0})));
  EXPECT_TRUE(near(pixel(f, at({0, 1, 0})), 0x000000ff));
  // At rest on its first point, or switched off: nothing.
  linha->setPosition(1, linha->getPosition(0));
  app.runFrames(1);
  EXPECT_TRUE(near(pixel(frame(), at({0, -1, 0})), 0x000000ff));
}

TEST_F(Draw, AQuadShowsItsPictureMovedByTheTextureOffset) {
  // Left half red, right half blue.
  picture("pics/metades", 8, 4, [](int x, int) { return x < 4 ? kPainel : kAzul; });
  GameObject* cam = camera();
  GameObject* quad = engine().sceneAt(0)->create("Quad");
  quad->setLocalScale({4, 2, 1});
  auto* r = quad->add<plat::Renderer>();
  r->material.mainTexture = "pics/metades";
  app.runFrames(1);
  auto at = [&](float x) { return cam->get<Camera>()->worldToScreen({x, 0, 0}).xy(); };
  struct Case {
    float offset;
    Color left, right;  // at a quarter and three quarters of the quad's width
  };
  for (const Case c : {Case{0, kPainel, kAzul}, Case{0.5f, kAzul, kPainel}, Case{1.5f, kAzul, kPainel}, Case{0.25f, kPainel, kPainel}}) {
    SCOPED_TRACE(c.offset);
    r->material.mainTextureOffset = {c.offset, 0};
    app.runFrames(1);
    front::Frame f = frame();
    EXPECT_TRUE(near(pixel(f, at(-1.3f)), rgba(c.left), 8)) << hex(pixel(f, at(-1.3f)));
    EXPECT_TRUE(near(pixel(f, at(1.3f)), rgba(c.right), 8)) << hex(pixel(f, at(1.3f)));
    EXPECT_TRUE(near(pixel(f, at(2.3f)), 0x000000ff));  // past its edge
  }
}

TEST_F(Draw, NineSliceKeepsItsBordersAtTheirSizeAndStretchesTheMiddle) {
  // 30 × 30: a red border 10 pixels wide around a blue middle.
  Picture entry;
  entry.border = {10, 10, 10, 10};
  picture("pics/moldura", 30, 30, [](int x, int y) { return x < 10 || y < 10 || x >= 20 || y >= 20 ? kPainel : kAzul; },
          entry);
  auto* img = ui::image(engine().find("Canvas"), "Moldura", {0, 0, 600, 300}, "pics/moldura");
  img->type = Image::Type::Sliced;
  app.runFrames(1);
  Rect r = img->go().worldRect();
  front::Frame f = frame();
  struct Probe {
    Vec2 at;
    Color colour;
  };
  const Probe probes[] = {
      {{r.x + 4, r.center().y}, kPainel},       // the left border, 10 pixels wide however wide the image
      {{r.x + 16, r.center().y}, kAzul},        // just past it: the middle (stretched, it would still be border)
      {{r.center().x, r.y + r.h - 4}, kPainel}, // the top border
      {{r.center().x, r.y + r.h - 16}, kAzul},
      {{r.x + r.w - 4, r.y + 4}, kPainel},      // a corner
      {r.center(), kAzul},
  };
  for (const Probe& p : probes) EXPECT_TRUE(near(pixel(f, p.at), rgba(p.colour), 8)) << p.at.x << "," << p.at.y << " " << hex(pixel(f, p.at));
  // Without its middle: the borders only.
  img->fillCenter = false;
  app.runFrames(1);
  f = frame();
  EXPECT_TRUE(near(pixel(f, r.center()), rgba(kFundo))) << hex(pixel(f, r.center()));
  EXPECT_TRUE(near(pixel(f, {r.x + 4, r.center().y}), rgba(kPainel), 8));
}

// A scroll view: its viewport masks the content; what lies outside it shows the background; moving
// the content moves what shows. A Mask that hides its own graphic still clips its children.
TEST_F(Draw, AScrollViewShowsItsContentOnlyInsideItsViewport) {
  GameObject* canvas = engine().find("Canvas");
  GameObject* vista = &ui::image(canvas, "Vista", {0, 0, 400, 200}, "", Color::white())->go();
  auto* scroll = vista->add<ScrollRect>();
  GameObject* viewport = &ui::image(vista, "Viewport", {0, 0, 400, 200}, "", kBarra)->go();
  auto* mask = viewport->add<Mask>();
  GameObject* content = ui::node(viewport, "Content", {0, -200, 400, 600});
  // Three bands, top to bottom: green, blue, red.
  ui::image(content, "Verde", {0, 200, 400, 200}, "", kVerde);
  ui::image(content, "Azul", {0, 0, 400, 200}, "", kAzul);
  ui::image(content, "Vermelho", {0, -200, 400, 200}, "", kPainel);
  scroll->viewport = viewport->handle();
  scroll->content = content->handle();
  scroll->horizontal = false;
  app.runFrames(1);
  Rect v = viewport->worldRect();
  auto check = [&](const char* what, Color inside) {
    SCOPED_TRACE(what);
    front::Frame f = frame();
    EXPECT_TRUE(near(pixel(f, v.center()), rgba(inside))) << hex(pixel(f, v.center()));
    // Just above and below the viewport: the content is cut off there.
    EXPECT_TRUE(near(pixel(f, {v.center().x, v.y + v.h + 20}), rgba(kFundo))) << hex(pixel(f, {v.center().x, v.y + v.h + 20}));
    EXPECT_TRUE(near(pixel(f, {v.center().x, v.y - 20}), rgba(kFundo)));
  };
  scroll->setVerticalNormalizedPosition(1);  // its top
  app.runFrames(1);
  check("at the top", kVerde);
  scroll->setVerticalNormalizedPosition(0);  // its bottom
  app.runFrames(1);
  check("at the bottom", kPainel);
  // Where no content is, the viewport's own picture; hidden by its mask, the view's behind it. The
  // content stays cut to the viewport.
  engine().find("Vermelho")->setActive(false);
  app.runFrames(1);
  EXPECT_TRUE(near(pixel(frame(), v.center()), rgba(kBarra))) << hex(pixel(frame(), v.center()));
  mask->showMaskGraphic = false;
  scroll->setVerticalNormalizedPosition(1);
  app.runFrames(1);
  front::Frame f = frame();
  EXPECT_TRUE(near(pixel(f, v.center()), rgba(kVerde)));
  EXPECT_TRUE(near(pixel(f, {v.center().x, v.y + v.h + 20}), rgba(kFundo)));
  scroll->setVerticalNormalizedPosition(0);
  app.runFrames(1);
  EXPECT_TRUE(near(pixel(frame(), v.center()), 0xffffffff)) << hex(pixel(frame(), v.center()));
}

}  // namespace
