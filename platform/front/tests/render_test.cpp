// The renderer draws the model: colours in their rects, text inside its rect, fades, fills, groups,
// pictures from the asset folder, and placeholders for whatever is missing or broken.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/log.h"
#include "platform/media/media.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui_build.h"
#include "platform/front/png_check.h"
#include "platform/front/shot.h"
#include "platform/store/assets.h"
#include "platform/ui/ui.h"
#include "support/fixture.h"

using namespace plat;
using namespace fronttest;

namespace {

class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    app.load("FrontFixture");
    app.runFrames(2);
  }
  void TearDown() override { front::setAssetFolder(""); }
  front::Frame frame(int w = 960, int h = 540, front::Renderer::Options o = {}) { return front::renderFrame(w, h, o); }
  int logCount(const std::string& part) {
    int n = 0;
    for (const auto& l : logLines())
      if (l.find(part) != std::string::npos) ++n;
    return n;
  }
  TestApp app;
};

TEST_F(Render, ColoursFillTheirRectsAndTextDrawsInsideItsRect) {
  front::Frame f = frame();
  ASSERT_EQ(f.w, 960);
  EXPECT_TRUE(near(pixel(f, centre("Painel")), rgba(kPainel))) << hex(pixel(f, centre("Painel")));
  EXPECT_TRUE(near(pixel(f, centre("Btn")), rgba(kBotao)));
  EXPECT_TRUE(near(pixel(f, {20, 20}), rgba(kFundo)));
  // Just outside the panel: the background.
  Rect p = engine().find("Painel")->worldRect();
  EXPECT_TRUE(near(pixel(f, {p.x - 4, p.y + p.h / 2}), rgba(kFundo)));
  // The title's letters (with "ç", "ã", "¿", "í") are dark pixels inside its rect, none outside.
  Rect t = engine().find("Titulo")->worldRect();
  int inside = 0, outside = 0;
  for (float x = t.x - 40; x < t.x + t.w + 40; x += 2)
    for (float y = t.y - 20; y < t.y + t.h + 20; y += 2) {
      bool dark = near(pixel(f, {x, y}), 0x000000ff, 60);
      bool in = x >= t.x && x <= t.x + t.w && y >= t.y && y <= t.y + t.h;
      (in ? inside : outside) += dark;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

// Letters stay in their rect: a word wider than it sets the text smaller (one log line however many
// frames draw it), lines that do not fit under it are left out.
TEST_F(Render, AWordWiderThanItsRectShrinksTheTextAndLinesBelowItAreLeftOut) {
  GameObject* canvas = engine().find("Canvas");
  struct Case {
    const char* name;
    std::string text;
    Rect rect;
    bool shrinks;
  };
  const Case cases[] = {
      {"one long word", "extraordinarily", {0, 100, 240, 200}, true},
      {"more lines than fit", "one two three four five six seven eight nine ten", {0, 100, 240, 90}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* t = ui::text(canvas, "Largo", c.rect, c.text, 64);
    t->color = Color::black();
    app.runFrames(1);
    clearLog();
    front::Frame f = frame(1920, 1080);
    frame(1920, 1080);
    Rect r = t->go().worldRect();
    int inside = 0, outside = 0;
    for (float x = r.x - 60; x < r.x + r.w + 60; x += 1)
      for (float y = r.y - 60; y < r.y + r.h + 60; y += 1) {
        bool dark = near(pixel(f, {x, y}), 0x000000ff, 90);
        bool in = x >= r.x - 1 && x <= r.x + r.w + 1 && y >= r.y - 1 && y <= r.y + r.h + 1;
        (in ? inside : outside) += dark;
      }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(logCount("is wider than Canvas/Largo; the text is set smaller to fit"), c.shrinks ? 1 : 0);
    engine().destroy(&t->go());
    app.runFrames(1);
  }
}

TEST_F(Render, FadesFillsAndGroupsChangeWhatShows) {
  auto* painel = engine().find("Painel")->get<Image>();
  painel->crossFadeAlpha(0, 0.2);
  engine().find("Btn")->get<Button>()->interactable = false;
  app.advance(0.5);
  front::Frame f = frame();
  // Faded to nothing: the background shows through.
  EXPECT_TRUE(near(pixel(f, centre("Painel")), rgba(kFundo))) << hex(pixel(f, centre("Painel")));
  // A button that takes no taps still draws.
  EXPECT_TRUE(near(pixel(f, centre("Btn")), rgba(kBotao)));
  // Half filled from the left.
  Rect b = engine().find("Barra")->worldRect();
  EXPECT_TRUE(near(pixel(f, {b.x + b.w * 0.25f, b.y + b.h / 2}), rgba(kBarra)));
  EXPECT_TRUE(near(pixel(f, {b.x + b.w * 0.75f, b.y + b.h / 2}), rgba(kFundo)));
  // White at half alpha over the background.
  Color half = Color::lerp(kFundo, Color::white(), 0.5f);
  EXPECT_TRUE(near(pixel(f, centre("Meio")), rgba(half), 4)) << hex(pixel(f, centre("Meio")));
}

// A text's letters show in its colour, and its outline in the outline's colour around them.
TEST_F(Render, LettersAndTheirOutlineShowInTheirColours) {
  GameObject& titulo = *engine().find("Titulo");
  titulo.get<Text>()->color = kPainel;
  auto* contorno = titulo.add<Outline>();
  contorno->effectColor = kBotao;
  contorno->effectDistance = {3, -3};
  app.runFrames(1);
  front::Frame f = frame();
  Rect t = titulo.worldRect();
  int letters = 0, outline = 0;
  for (float x = t.x; x < t.x + t.w; x += 1)
    for (float y = t.y; y < t.y + t.h; y += 1) {
      letters += near(pixel(f, {x, y}), rgba(kPainel), 30);
      outline += near(pixel(f, {x, y}), rgba(kBotao), 30);
    }
  EXPECT_GT(letters, 100);
  EXPECT_GT(outline, 100);
}

// A see-through fill shows what lies under it, whether that is one colour under the whole of it
// (drawn as that mix straight away in software) or two (blended as drawn).
TEST_F(Render, SeeThroughFillsMixWithWhatIsUnderThem) {
  GameObject* canvas = engine().find("Painel")->parent();
  const Color veil{1, 1, 1, 0.5f};
  ui::image(canvas, "VeuDentro", {-500, 200, 100, 100}, "", veil);  // inside the panel
  ui::image(canvas, "VeuBorda", {-350, 200, 100, 100}, "", veil);   // over the panel's right edge
  ui::image(canvas, "VeuFora", {0, 100, 100, 100}, "", veil);       // on the background alone
  app.runFrames(1);
  front::Frame f = frame();
  auto mix = [&](Color under) { return rgba(Color::lerp(under, Color::white(), 0.5f)); };
  const struct {
    Vec2 at;
    Color under;
  } cases[] = {{centre("VeuDentro"), kPainel},
               {centre("VeuBorda") - Vec2{25, 0}, kPainel},
               {centre("VeuBorda") + Vec2{25, 0}, kFundo},
               {centre("VeuFora"), kFundo}};
  for (const auto& c : cases)
    EXPECT_TRUE(near(pixel(f, c.at), mix(c.under), 4)) << c.at.x << "," << c.at.y << ": " << hex(pixel(f, c.at));
}

TEST_F(Render, ThePictureShowsWhenItsFileIsAPngElseAPlaceholderAndOneLogLine) {
  auto dir = std::filesystem::temp_directory_path() / ("zelto-front-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "pics");
  front::setAssetFolder(dir.string());
  // A blue 4×4 PNG, a file that is not a PNG, and a name whose file is missing.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(s, (dir / "pics/azul.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::ofstream(dir / "pics/quebrada.png") << "GIF89a not a png at all";
  struct Case {
    std::string sprite;
    uint32_t expected;
    const char* logged;
  };
  const Case cases[] = {
      {"pics/azul", 0x0000ffff, nullptr},
      {"pics/quebrada", 0xffffffff, "is not a picture"},
      {"pics/sumida", 0xffffffff, "no picture file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    assets().addPicture(c.sprite, 4, 4);
    engine().find("Painel")->get<Image>()->sprite = c.sprite;
    engine().find("Painel")->get<Image>()->color = Color::white();  // the picture as it is
    clearLog();
    front::Frame f = frame();
    front::Frame again = frame(480, 270);
    EXPECT_TRUE(near(pixel(f, centre("Painel")), c.expected)) << hex(pixel(f, centre("Painel")));
    EXPECT_TRUE(near(pixel(again, centre("Painel")), c.expected));
    if (c.logged) {
      EXPECT_EQ(logCount(c.logged), 1);  // however many frames and shots ask
    }
  }
  std::filesystem::remove_all(dir);
}

// PNG bytes made here: an RGBA picture of `w`×`h` (interlaced or not) whose rows are all filter 0.
std::string chunk(const std::string& type, const std::string& body) {
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(type.data()), 4);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  return u32(static_cast<uint32_t>(body.size())) + type + body + u32(static_cast<uint32_t>(crc));
}
std::string png(uint32_t w, uint32_t h, bool interlaced, std::string rows = "") {
  if (rows.empty()) {
    auto add = [&](uint32_t pw, uint32_t ph) {
      if (pw && ph)
        for (uint32_t y = 0; y < ph; ++y) rows += '\0' + std::string(pw * 4, '\x40');
    };
    if (!interlaced) add(w, h);
    else {
      const uint32_t p[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
      for (const auto& q : p) add(w > q[0] ? (w - q[0] + q[2] - 1) / q[2] : 0, h > q[1] ? (h - q[1] + q[3] - 1) / q[3] : 0);
    }
  }
  std::string z(compressBound(static_cast<uLong>(rows.size())), '\0');
  uLongf zn = static_cast<uLongf>(z.size());
  compress(reinterpret_cast<Bytef*>(z.data()), &zn, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
  z.resize(zn);
  std::string ihdr = chunk("IHDR", std::string{0, 0, 0, static_cast<char>(w), 0, 0, 0, static_cast<char>(h), 8, 6, 0, 0,
                                               static_cast<char>(interlaced ? 1 : 0)});
  return std::string("\x89PNG\r\n\x1a\n", 8) + ihdr + chunk("IDAT", z) + chunk("IEND", "");
}

TEST(PngCheck, WholeFilesPassAndEachDamageIsNamed) {
  const std::string whole = png(13, 7, false), laced = png(13, 7, true);
  const size_t idat = whole.find("IDAT") - 4, iend = whole.find("IEND") - 4;
  std::string flipped = whole;
  flipped[idat + 10] ^= 0x01;
  const std::string extraRow = png(13, 7, false, std::string(8 * (1 + 13 * 4), '\0'));
  std::string badFilter(7 * (1 + 13 * 4), '\0');
  badFilter[1 + 13 * 4] = 9;
  struct Case {
    const char* name;
    std::string bytes;
    const char* damage;  // part of the description, "" for a whole file
  };
  const Case cases[] = {
      {"whole", whole, ""},
      {"interlaced", laced, ""},
      {"one pixel interlaced", png(1, 1, true), ""},
      {"cut inside the image data", whole.substr(0, idat + 20), "cut short at byte"},
      {"cut before the end chunk", whole.substr(0, iend), "no end chunk"},
      {"cut in the signature", whole.substr(0, 5), "no PNG signature"},
      {"a flipped byte", flipped, "the chunk IDAT at byte"},
      {"a row too many", extraRow, "more image data than its size"},
      {"a row too few", png(13, 7, false, std::string(6 * (1 + 13 * 4), '\0')), "cut short"},
      {"an unknown row filter", png(13, 7, false, badFilter), "row filter 9"},
      {"no header", std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IEND", ""), "no header chunk"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string d = front::pngDamage(c.bytes);
    if (*c.damage == 0)
      EXPECT_EQ(d, "");
    else
      EXPECT_NE(d.find(c.damage), std::string::npos) << d;
    if (*c.damage == 0) {  // the decoder takes the whole ones
      SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size())), 1);
      EXPECT_TRUE(s) << IMG_GetError();
      SDL_FreeSurface(s);
    }
  }
}

// A damaged picture file is said once, by its name, and the decoder's own nameless lines never
// reach standard error.
TEST_F(Render, ADamagedPngIsNamedInOneLineAndNothingElseIsPrinted) {
  auto dir = std::filesystem::temp_directory_path() / ("zelto-front-cut-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "pics");
  front::setAssetFolder(dir.string());
  const std::string whole = png(4, 4, false);
  std::ofstream(dir / "pics/cortada.png", std::ios::binary) << whole.substr(0, whole.size() - 30);
  assets().addPicture("pics/cortada", 4, 4);
  engine().find("Painel")->get<Image>()->sprite = "pics/cortada";
  engine().find("Painel")->get<Image>()->color = Color::white();
  clearLog();
  const std::string err = (dir / "stderr.txt").string();
  std::fflush(stderr);
  const int saved = ::dup(2);
  const int to = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ::dup2(to, 2);
  front::Frame f = frame();
  frame(480, 270);
  std::fflush(stderr);
  ::dup2(saved, 2);
  ::close(saved);
  ::close(to);
  std::ifstream in(err);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(printed.find("libpng"), std::string::npos) << printed;
  EXPECT_EQ(logCount((dir / "pics/cortada.png").string() + " is a damaged PNG (cut short at byte"), 1);
  EXPECT_TRUE(near(pixel(f, centre("Painel")), 0xffffffff)) << hex(pixel(f, centre("Painel")));
  std::filesystem::remove_all(dir);
}

TEST_F(Render, NoFontAndATinyOutputStillDraw) {
  clearLog();
  front::Frame f = frame(960, 540, {.font = "/nonexistent/font.ttf", .boldFont = "/nonexistent/bold.ttf"});
  EXPECT_TRUE(near(pixel(f, centre("Painel")), rgba(kPainel)));
  EXPECT_EQ(logCount("no font"), 1);
  front::Frame tiny = frame(1, 1);
  EXPECT_EQ(tiny.w, 1);
  EXPECT_EQ(tiny.h, 1);
}

TEST_F(Render, LinesSpritesRadialFillsAndTheVideoStandInDraw) {
  Scene* sc = engine().sceneAt(0);
  GameObject* canvas = engine().find("Canvas");
  auto* line = ui::node(canvas, "Linha", {0, 0, 400, 400})->add<LineGraphic>();
  line->points = {{-200, -100}, {200, -100}};
  line->thickness = 10;
  line->color = Color::black();
  auto* roda = ui::image(canvas, "Roda", {300, 0, 200, 200}, "", kBarra);
  roda->type = Image::Type::Filled;
  roda->fillMethod = Image::FillMethod::Radial360;
  roda->fillOrigin = 2;  // from the top, clockwise: a quarter is the upper-right quarter
  roda->fillAmount = 0.25f;
  auto* video = ui::node(canvas, "Video", {-300, -350, 320, 180})->add<VideoPlayer>();
  video->url = "file://aula.mp4";
  video->play();
  // A sprite at the centre of a camera's view: a 1 × 1 unit placeholder, 108 pixels at size 5.
  GameObject* cam = sc->create("Main Camera");
  cam->setTag("MainCamera");
  cam->add<Camera>();
  cam->setLocalPosition({0, 0, -10});
  GameObject* bola = sc->create("Bola");
  bola->setLocalPosition({-7, 0, 0});
  auto* sprite = bola->add<SpriteRenderer>();
  sprite->sprite = "sem-figura";
  sprite->color = kPainel;
  engine().find("Fundo")->get<Image>()->color.a = 0.0f;  // the camera's view shows through
  app.advance(1.0);
  front::Frame f = frame();
  EXPECT_TRUE(near(pixel(f, {960, 540 - 100}), 0x000000ff, 10)) << hex(pixel(f, {960, 440}));
  EXPECT_TRUE(near(pixel(f, {960, 540 - 120}), pixel(f, {960, 540 - 160})));  // off the line
  Vec2 c = centre("Roda");
  EXPECT_TRUE(near(pixel(f, c + Vec2{50, 50}), rgba(kBarra)));
  for (Vec2 off : {Vec2{-50, 50}, Vec2{50, -50}, Vec2{-50, -50}}) EXPECT_FALSE(near(pixel(f, c + off), rgba(kBarra)));
  // The video stand-in: a dark rectangle with its frame number.
  ASSERT_GE(video->frame(), 0);
  Vec2 v = centre("Video");
  EXPECT_TRUE(near(pixel(f, v + Vec2{-150, 80}), 0x14141aff, 2)) << hex(pixel(f, v + Vec2{-150, 80}));
  int light = 0;
  for (float x = v.x - 100; x < v.x + 100; x += 2) light += (pixel(f, {x, v.y}) >> 24) > 150;
  EXPECT_GT(light, 5);
  // The sprite: 108 × 108 pixels around the point the camera puts it.
  Vec2 at = cam->get<Camera>()->worldToScreen(bola->position()).xy();
  EXPECT_TRUE(near(pixel(f, at), rgba(kPainel)));
  EXPECT_TRUE(near(pixel(f, at + Vec2{50, 50}), rgba(kPainel)));
  EXPECT_FALSE(near(pixel(f, at + Vec2{60, 0}), rgba(kPainel)));
  sprite->setEnabled(false);
  EXPECT_FALSE(near(pixel(frame(), at), rgba(kPainel)));
}

TEST(View, TheScreenKeepsItsShapeCentredInTheOutput) {
  auto v = front::View::fit(1000, 1000, 1920, 1080);
  EXPECT_FLOAT_EQ(v.scale, 1000.0f / 1920);
  EXPECT_NEAR(v.offX, 0, 1e-3);
  EXPECT_NEAR(v.offY, (1000 - 1080 * v.scale) / 2, 1e-3);
  Vec2 p = v.toOutput({960, 1080});  // the middle of the top edge
  EXPECT_NEAR(p.x, 500, 1e-3);
  EXPECT_NEAR(p.y, v.offY, 1e-3);
  Vec2 back = v.toScreen(v.toOutput({123, 456}));
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.y, 456, 1e-3);
  auto one = front::View::fit(1, 1, 1920, 1080);
  EXPECT_GT(one.scale, 0);
}

}  // namespace
