// A frame costs what changed: an output kept from frame to frame redraws only the rectangles whose
// items changed, and ends up with the very pixels a whole repaint of the same frame gives; an
// unchanged frame draws nothing; a shot is the whole current frame; an accelerated renderer draws
// the same picture as the software one.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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

constexpr int kW = 960, kH = 540;

// Pixels where two frames differ by more than `tol` in a channel; `first` the first of them.
int differing(const front::Frame& a, const front::Frame& b, int tol, std::string& first) {
  if (a.w != b.w || a.h != b.h) return a.w * a.h + 1;
  int n = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x)
      if (!near(a.at(x, y), b.at(x, y), tol)) {
        if (n++ == 0) first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " + hex(a.at(x, y)) + " not " + hex(b.at(x, y));
      }
  return n;
}

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();
    app.load("FrontFixture");
    app.runFrames(2);
    dir = std::filesystem::temp_directory_path() / ("zelto-frames-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pics");
    front::setAssetFolder(dir.string());
    // A 4 × 4 picture of sixteen colours: scaled up smoothly, a sample taken one source pixel off
    // shows at once.
    saveMosaic("pics/mosaico", 255);
    // A frame for nine-slice: 30 × 30, a red border 10 pixels wide around a blue middle.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 30, 30, 255));
    SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 30, 30, 200, 255));
    ASSERT_EQ(IMG_SavePNG(s, (dir / "pics/moldura.png").c_str()), 0);
    SDL_FreeSurface(s);
    Picture moldura = Picture::sized(30, 30);
    moldura.border = {10, 10, 10, 10};
    assets().addPicture("pics/moldura", moldura);
  }
  void TearDown() override {
    front::setAssetFolder("");
    std::filesystem::remove_all(dir);
  }
  Image* image(const char* name) { return engine().find(name)->get<Image>(); }
  // The sixteen colours, opaque but for the last one (the corner at the fourth column and row).
  void saveMosaic(const std::string& name, Uint8 lastAlpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 16; ++i) {
      SDL_Rect px{i % 4, i / 4, 1, 1};
      SDL_FillRect(s, &px, SDL_MapRGBA(s->format, static_cast<Uint8>(i * 16), static_cast<Uint8>(255 - i * 12),
                                       static_cast<Uint8>((i * 97) % 256), i == 15 ? lastAlpha : 255));
    }
    ASSERT_EQ(IMG_SavePNG(s, (dir / (name + ".png")).c_str()), 0);
    SDL_FreeSurface(s);
    assets().addPicture(name, 4, 4);
  }

  TestApp app;
  std::filesystem::path dir;
};

// Changes made one after another on the same screen; after each, the kept output draws what
// changed.
struct Change {
  const char* what;
  std::function<void()> apply;
  bool small;  // within a small part of the output
};

std::vector<Change> changes(const std::function<Image*(const char*)>& image) {
  return {
      {"a picture on the panel",
       [image] {
         image("Painel")->sprite = "pics/mosaico";
         image("Painel")->color = Color::white();
       },
       true},
      {"a piece moved onto the picture's corner",
       [] {
         Rect p = engine().find("Painel")->worldRect();
         engine().find("Peca")->setPosition({p.x + p.w, p.y, 0});
       },
       true},
      // Scaled up past every edge of the screen (worked out only where it shows), then cut by the
      // rectangle of a small change over it.
      {"the picture scaled up past the screen's edges",
       [] {
         GameObject* p = engine().find("Painel");
         p->setSizeDelta(p->sizeDelta() * 9);
         p->setAnchoredPosition(p->anchoredPosition() + Vec2{170, -90});
       },
       false},
      {"the piece's colour over the large picture", [image] { image("Peca")->color = kPainel; }, true},
      {"the picture back to its size",
       [] {
         GameObject* p = engine().find("Painel");
         p->setAnchoredPosition(p->anchoredPosition() - Vec2{170, -90});
         p->setSizeDelta(p->sizeDelta() / 9);
       },
       false},
      // Its rectangle cuts the picture, scaled and then turned as well.
      {"the piece's colour", [image] { image("Peca")->color = kBarra; }, true},
      {"the picture turned", [] { engine().find("Painel")->setRotationZ(10); }, true},
      {"the piece's colour again", [image] { image("Peca")->color = kBotao; }, true},
      {"a button's colour", [image] { image("Btn")->color = kPainel; }, true},
      {"the title's text", [] { engine().find("Titulo")->get<Text>()->text = "Outro título"; }, true},
      // A text kept as it was last drawn: each of its settings changed alone shows at once.
      {"the title's size", [] { engine().find("Titulo")->get<Text>()->fontSize = 40; }, true},
      {"the title's colour", [] { engine().find("Titulo")->get<Text>()->color = kBarra; }, true},
      {"the title in bold", [] { engine().find("Titulo")->get<Text>()->fontStyle = FontStyle::Bold; }, true},
      {"the title to the left", [] { engine().find("Titulo")->get<Text>()->alignment = TextAnchor::MiddleLeft; }, true},
      {"the title's rich text", [] { engine().find("Titulo")->get<Text>()->text = "<b>Mais</b> um"; }, true},
      {"the title's tags shown", [] { engine().find("Titulo")->get<Text>()->supportRichText = false; }, true},
      {"the title's box narrowed", [] { engine().find("Titulo")->setSizeDelta({300, 120}); }, true},
      {"the title drawn last, moved down",
       [] {
         GameObject* t = engine().find("Titulo");
         t->setAsLastSibling();
         t->setAnchoredPosition(t->anchoredPosition() + Vec2{0, -60});
       },
       true},
      {"the bar's fill", [image] { image("Barra")->fillAmount = 0.8f; }, true},
      {"the group's alpha", [] { engine().find("Grupo")->get<CanvasGroup>()->alpha = 0.9f; }, true},
      {"the group switched off", [] { engine().find("Grupo")->get<CanvasGroup>()->setEnabled(false); }, true},
      {"a group on what it holds, and the group on again",
       [] {
         engine().find("Meio")->add<CanvasGroup>()->alpha = 0.7f;
         engine().find("Grupo")->get<CanvasGroup>()->setEnabled(true);
       },
       true},
      {"what it holds ignores the group", [] { engine().find("Meio")->get<CanvasGroup>()->ignoreParentGroups = true; },
       true},
      {"the group on a canvas of its own that sorts on its own, below the background",
       [] {
         auto* c = engine().find("Grupo")->add<Canvas>();
         c->sortingOrder = -1;
         c->overrideSorting = true;
       },
       false},
      {"the group's canvas back among the others", [] { engine().find("Grupo")->get<Canvas>()->overrideSorting = false; },
       false},
      {"a mask on the group", [] { engine().find("Grupo")->add<RectMask2D>(); }, true},
      {"what the mask holds moved half out of it",
       [] { engine().find("Meio")->setPosition(engine().find("Meio")->position() + Vec3{100, 50, 0}); },
       true},
      {"the mask moved with what it holds", [] { engine().find("Grupo")->setPosition(engine().find("Grupo")->position() + Vec3{-60, 30, 0}); },
       true},
      {"the panel hidden", [] { engine().find("Painel")->setActive(false); }, true},
      {"the background's colour", [image] { image("Fundo")->color = kBotao; }, false},
      // Under a see-through background: a camera's view with a line at rest and a picture on a
      // quad; a sliced picture; a scroll view.
      {"a camera's view under the UI",
       [image] {
         Scene* sc = engine().sceneAt(0);
         GameObject* cam = sc->create("Main Camera");
         cam->setTag("MainCamera");
         cam->add<Camera>()->backgroundColor = Color::black();
         cam->setLocalPosition({0, 0, -10});
         auto* linha = sc->create("Ponto")->add<LineRenderer>();
         linha->setPositions({{-6, -3, 0}, {-6, -3, 0}});
         linha->startWidth = linha->endWidth = 0.2f;
         GameObject* quad = sc->create("Quad");
         quad->setLocalPosition({6, -3, 0});
         quad->add<plat::Renderer>()->material.mainTexture = "pics/mosaico";
         image("Fundo")->color.a = 0;
         GameObject* canvas = engine().find("Canvas");
         ui::image(canvas, "Moldura", {0, 100, 300, 120}, "pics/moldura")->type = Image::Type::Sliced;
         GameObject* vista = &ui::image(canvas, "Vista", {300, -350, 200, 100}, "", kBarra)->go();
         vista->add<RectMask2D>();
         GameObject* content = ui::node(vista, "Content", {0, 0, 200, 300});
         ui::image(content, "Faixa", {0, 100, 200, 100}, "", kPainel);
         auto* scroll = vista->add<ScrollRect>();
         scroll->content = content->handle();
         scroll->horizontal = false;
       },
       false},
      {"the line drawn out", [] { engine().find("Ponto")->get<LineRenderer>()->setPosition(1, {-3, -2, 0}); }, true},
      {"the line's colour", [] { engine().find("Ponto")->get<LineRenderer>()->endColor = kPainel; }, true},
      {"the quad's picture scrolled",
       [] { engine().find("Quad")->get<plat::Renderer>()->material.mainTextureOffset = {0.25f, 0.5f}; }, true},
      {"an outline on the button",
       [] {
         auto* o = engine().find("Btn")->add<Outline>();
         o->effectDistance = {6, -6};
         o->effectColor = kBotao;
       },
       true},
      {"the outline's colour", [] { engine().find("Btn")->get<Outline>()->effectColor = kBarra; }, true},
      {"a shadow under the title", [] { engine().find("Titulo")->add<Shadow>()->effectDistance = {4, -4}; }, true},
      {"the sliced picture wider", [] { engine().find("Moldura")->setSizeDelta({400, 120}); }, true},
      {"the scroll view scrolled", [] { engine().find("Vista")->get<ScrollRect>()->setVerticalNormalizedPosition(0); },
       true},
  };
}

TEST_F(Frames, APartialRedrawLeavesThePixelsOfAWholeRepaint) {
  front::Offscreen kept(kW, kH);
  ASSERT_TRUE(kept.ok());
  kept.draw();
  EXPECT_TRUE(kept.renderer().lastWork().whole);  // the first frame
  for (const Change& c : changes([this](const char* n) { return image(n); })) {
    SCOPED_TRACE(c.what);
    c.apply();
    app.runFrames(1);
    kept.draw();
    const auto& work = kept.renderer().lastWork();
    EXPECT_GT(work.rects, 0);
    if (c.small) {
      EXPECT_FALSE(work.whole);
      EXPECT_LT(work.pixels, kW * kH / 4) << work.rects << " rectangles";
    }
    std::string first;
    EXPECT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, first), 0) << first;
  }
}

// An opaque picture is copied without blending: scaled up, it shows the very pixels the same
// picture gives when one corner pixel is see-through and it is blended, away from that corner; seen
// through (the image's alpha), it is still mixed with what lies under it; turned, it covers only
// itself.
TEST_F(Frames, AnOpaquePictureScaledShowsThePixelsABlendedOneShowsAndStillBlendsSeenThrough) {
  saveMosaic("pics/mosaico_furado", 128);
  Image* painel = image("Painel");
  const Rect r = painel->go().worldRect();
  auto shown = [&](const char* sprite, float alpha) {
    painel->sprite = sprite;
    painel->color = {1, 1, 1, alpha};
    app.runFrames(1);
    return front::renderFrame(kW, kH);
  };
  const front::Frame opaque = shown("pics/mosaico", 1), holed = shown("pics/mosaico_furado", 1);
  const front::Frame half = shown("pics/mosaico", 0.5f), under = shown("pics/mosaico", 0);
  // An 8 × 8 grid of points over the picture: the hole's pixel reaches at most the 3 × 3 points of
  // its corner (smoothing mixes it no further than the middle of its neighbour).
  int differ = 0, mixed = 0, i0 = 8, i1 = -1, j0 = 8, j1 = -1;
  std::string firstMixFault;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      Vec2 at{r.x + (i + 0.5f) / 8 * r.w, r.y + (j + 0.5f) / 8 * r.h};
      uint32_t a = pixel(opaque, at), h = pixel(holed, at), u = pixel(under, at);
      if (a != h) ++differ, i0 = std::min(i0, i), i1 = std::max(i1, i), j0 = std::min(j0, j), j1 = std::max(j1, j);
      uint32_t mix = 0;
      for (int sh = 8; sh < 32; sh += 8)
        mix |= (((((a >> sh) & 255) + ((u >> sh) & 255)) / 2) & 255) << sh;
      if (near(pixel(half, at), mix | 255, 2))
        ++mixed;
      else if (firstMixFault.empty())
        firstMixFault = hex(pixel(half, at)) + " not " + hex(mix | 255);
    }
  EXPECT_GT(differ, 0);  // the hole shows
  EXPECT_LE(differ, 9);
  EXPECT_TRUE((i0 >= 5 || i1 <= 2) && (j0 >= 5 || j1 <= 2)) << "points " << i0 << "-" << i1 << ", " << j0 << "-" << j1;
  EXPECT_NE(pixel(opaque, centre("Painel")), pixel(under, centre("Painel")));
  EXPECT_EQ(mixed, 64) << firstMixFault;
  // Turned, it leaves what lies beside it within its rectangle as it was.
  painel->go().setRotationZ(30);
  const front::Frame turned = shown("pics/mosaico", 1);
  const Vec2 corner{r.x + 3, r.y + 3};
  EXPECT_TRUE(near(pixel(turned, corner), pixel(under, corner))) << hex(pixel(turned, corner));
}

// An opaque picture drawn smaller than it is, whole, is kept at the size it shows: its pixels are
// those it showed scaled each frame, before and after it is wanted at another size too (and kept
// whole again), in a kept output and in a whole repaint.
TEST_F(Frames, APictureKeptAtItsShownSizeShowsThePixelsItShowedScaled) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 211, 157, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_NE(s, nullptr);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w * 3; ++x)
      static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = static_cast<Uint8>((x * 7 + y * 13) ^ (x * y));
  ASSERT_EQ(IMG_SavePNG(s, (dir / "pics/grande.png").c_str()), 0);
  SDL_FreeSurface(s);
  assets().addPicture("pics/grande", 211, 157);
  front::Offscreen kept(kW, kH);
  Image* painel = image("Painel");
  painel->sprite = "pics/grande";
  painel->color = Color::white();
  app.runFrames(1);
  kept.draw();
  const front::Frame small = kept.frame(), smallWhole = front::renderFrame(kW, kH);
  // Wanted at another size as well: the button shows it too.
  image("Btn")->sprite = "pics/grande";
  image("Btn")->color = Color::white();
  app.runFrames(1);
  kept.draw();
  const front::Frame both = kept.frame(), bothWhole = front::renderFrame(kW, kH);
  const Rect r = painel->go().worldRect();
  int off = 0, colours = 0;
  uint32_t last = 0;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 30; ++j) {
      const Vec2 at{r.x + (i + 0.5f) / 40 * r.w, r.y + (j + 0.5f) / 30 * r.h};
      const uint32_t a = pixel(small, at);
      off += a != pixel(both, at) || a != pixel(smallWhole, at) || a != pixel(bothWhole, at);
      colours += a != last;
      last = a;
    }
  EXPECT_EQ(off, 0);
  EXPECT_GT(colours, 600);  // the picture's detail shows
}

// A picture drawn at one size frame after frame is scaled once and kept: only its part on the
// output when it is scaled past the screen's edges, with its alpha in its pixels when it is a
// see-through one drawn fainter. What the kept copy redraws (a change over it cuts it) are the
// pixels it showed scaled where it showed, in the first frame and in a whole repaint.
TEST_F(Frames, APictureKeptScaledShowsThePixelsItShowedScaledWhereItShowed) {
  saveMosaic("pics/vidro", 128);
  struct Case {
    const char* what;
    const char* sprite;
    float alpha, grow;
  };
  const Case cases[] = {
      {"opaque, scaled past every edge of the screen", "pics/mosaico", 1, 9},
      {"see-through and fainter, past the edges", "pics/vidro", 0.6f, 9},
      {"see-through and fainter, on the screen", "pics/vidro", 0.6f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* p = engine().find("Painel");
    const Vec2 size = p->sizeDelta();
    p->setSizeDelta(size * c.grow);
    image("Painel")->sprite = c.sprite;
    image("Painel")->color = {1, 1, 1, c.alpha};
    app.runFrames(1);
    front::Offscreen kept(kW, kH);
    kept.draw();
    // Frames at the same size: the copy is kept, then the piece's colour changes over it (and
    // back), and the rectangles redrawn cut the picture.
    for (const Color& k : {kPainel, kBotao, Color::black()}) {
      image("Peca")->color = k;
      engine().find("Peca")->setPosition(engine().find("Painel")->position());
      app.runFrames(1);
      kept.draw();
      std::string where;
      EXPECT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << where;
    }
    p->setSizeDelta(size);
  }
}

// A scaled copy is kept where it saves scaling: not for a large picture of which only a small
// part is drawn again each frame (a background behind a piece that changes), but for one drawn
// whole each frame; and a picture moving by fractions of a pixel, one pixel wider in some frames,
// keeps one copy, not one for each width.
TEST_F(Frames, ScaledCopiesAreKeptWhereTheySaveScaling) {
  GameObject* p = engine().find("Painel");
  p->setSizeDelta(p->sizeDelta() * 3);
  image("Painel")->sprite = "pics/mosaico";
  app.runFrames(1);
  front::Offscreen kept(kW, kH);
  kept.draw();
  engine().find("Peca")->setPosition(p->position());
  for (int i = 0; i < 40; ++i) {
    image("Peca")->color = i % 2 ? kBotao : kPainel;
    app.runFrames(1);
    kept.draw();
  }
  EXPECT_EQ(kept.renderer().scaledBytes(), 0u) << "a small part redrawn: scaled where it shows";

  kept.renderer().setAlwaysWhole(true);
  for (int i = 0; i < 4; ++i) {
    image("Peca")->color = i % 2 ? kBotao : kPainel;
    app.runFrames(1);
    kept.draw();
  }
  const size_t one = kept.renderer().scaledBytes();
  EXPECT_GT(one, 0u) << "drawn whole frame after frame: kept";

  kept.renderer().setAlwaysWhole(false);
  const auto at = p->position();
  for (int i = 0; i < 40; ++i) {
    p->setPosition({at.x + 0.37f * static_cast<float>(i), at.y, at.z});
    app.runFrames(1);
    kept.draw();
    ASSERT_LE(kept.renderer().scaledBytes(), one + one / 8) << "frame " << i;
  }
  std::string where;
  EXPECT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << where;

  // Scaled past the output's edges, drawn whole frame after frame: a copy the size of the output
  // is kept only once the picture has been drawn so for over two seconds in place (an opening's
  // layers, which move for a second or two, are scaled where they show).
  p->setPosition(at);
  p->setSizeDelta(p->sizeDelta() * 4);
  kept.renderer().setAlwaysWhole(true);
  const size_t output = size_t{kW} * kH * 4;
  for (int i = 0; i < 120; ++i) {
    app.runFrames(1);
    kept.draw();
  }
  EXPECT_LT(kept.renderer().scaledBytes(), output / 2) << "two seconds in place";
  for (int i = 0; i < 60; ++i) {
    app.runFrames(1);
    kept.draw();
  }
  EXPECT_GE(kept.renderer().scaledBytes(), output) << "three seconds in place";
  EXPECT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << where;
}

// A picture that bobs over a large background: the background's rows it crosses are kept scaled
// once they are redrawn frame after frame, only those rows, and every frame still shows the pixels
// of a whole repaint; also where the background is see-through in a corner and what lies under its
// opaque rows is not drawn.
TEST_F(Frames, ALargePictureRedrawnInTheSameRowsKeepsOnlyThoseRowsScaled) {
  saveMosaic("pics/mosaico_furado", 128);
  for (const char* picture : {"pics/mosaico", "pics/mosaico_furado"}) {
    SCOPED_TRACE(picture);
    GameObject* p = engine().find("Painel");
    p->setSizeDelta({1920, 1080});
    p->setAnchoredPosition({0, 0});
    image("Painel")->sprite = picture;
    image("Painel")->color = Color{1, 1, 1, 1};
    GameObject* bola = &ui::image(engine().find("Canvas"), "Bola", {0, 0, 160, 160}, "", kBotao)->go();
    app.runFrames(1);
    front::Offscreen kept(kW, kH);
    kept.draw();
    std::string where;
    for (int i = 0; i < 60; ++i) {
      bola->setAnchoredPosition({0, 4 * static_cast<float>(i % 10)});
      app.runFrames(1);
      kept.draw();
      if (i % 15 == 14) {
        ASSERT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << "frame " << i << " " << where;
      }
    }
    const size_t whole = size_t{kW} * kH * 4;
    EXPECT_GT(kept.renderer().tileBytes(), 0u);
    EXPECT_LT(kept.renderer().tileBytes(), whole / 4);
    EXPECT_LT(kept.renderer().lastWork().pixels, kW * kH / 8);
    engine().destroy(bola);
    app.runFrames(1);
  }
}

// A picture that moves behind an opaque one is redrawn only where it shows: moving about behind
// the middle of an opaque picture, of a see-through one opaque there, or of one turned (a mesh),
// also behind its end, it redraws nothing; coming out from behind it, the pixels are those of a
// whole repaint.
TEST_F(Frames, WhatChangesBehindAnOpaquePictureIsRedrawnOnlyWhereItShows) {
  {
    // 16 × 16 in four colours, one corner pixel see-through.
    SDL_Surface* f = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 256; ++i) {
      SDL_Rect px{i % 16, i / 16, 1, 1};
      SDL_FillRect(f, &px, SDL_MapRGBA(f->format, static_cast<Uint8>(i % 4 * 60), 90, static_cast<Uint8>(i / 64 * 60), i == 255 ? 0 : 255));
    }
    ASSERT_EQ(IMG_SavePNG(f, (dir / "pics/furado.png").c_str()), 0);
    SDL_FreeSurface(f);
    assets().addPicture("pics/furado", 16, 16);
  }
  struct Case {
    const char* what;
    const char* picture;
    float turn;
    float along;  // where the piece moves behind the panel, along its long side from the middle
  };
  // Turned further, the panel's ends lie outside the upright rectangle within it.
  for (const Case& c : {Case{"opaque", "pics/mosaico", 0, 0}, Case{"see-through at a corner", "pics/furado", 0, 0},
                        Case{"turned", "pics/mosaico", 4, 0}, Case{"turned, behind its end", "pics/mosaico", 25, -235}}) {
    SCOPED_TRACE(c.what);
    GameObject* p = engine().find("Painel");
    p->setSizeDelta({600, 400});
    p->setAnchoredPosition({0, 0});
    p->setRotationZ(c.turn);
    image("Painel")->sprite = c.picture;
    image("Painel")->color = Color::white();
    GameObject* bola = &ui::image(engine().find("Canvas"), "Bola", {0, 0, 40, 40}, "", kBotao)->go();
    bola->setSiblingIndex(p->siblingIndex());  // behind the panel
    front::Offscreen kept(kW, kH);
    std::string where;
    for (int i = 0; i < 40; ++i) {
      // About the panel's middle for 30 frames, then along its bottom edge behind the corner
      // (see-through in one case) and out past it.
      const float a = c.turn * 3.14159265f / 180;
      if (i < 30)
        bola->setAnchoredPosition({c.along * std::cos(a) + 6.0f * static_cast<float>(i % 10),
                                   c.along * std::sin(a) + 3.0f * static_cast<float>(i % 7)});
      else
        bola->setAnchoredPosition({250.0f + 12.0f * static_cast<float>(i - 30), -190.0f});
      app.runFrames(1);
      kept.draw();
      const auto& work = kept.renderer().lastWork();
      if (i >= 5 && i < 30) {
        EXPECT_FALSE(work.whole) << "frame " << i;
        EXPECT_EQ(work.pixels, 0) << "frame " << i << ": " << work.rects << " rectangles redrawn behind the panel";
      }
      if (i >= 30) {
        EXPECT_GT(work.pixels, 0) << "frame " << i;
      }
      ASSERT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << "frame " << i << " " << where;
    }
    engine().destroy(bola);
    app.runFrames(1);
  }
}

// A piece bobbing over a large see-through picture across the edge of its clear corner: the rows
// the picture covers opaquely are drawn from it, the others from what lies under it, and every
// frame shows the pixels of a whole repaint.
TEST_F(Frames, RowsUnderAPictureOpaqueThereAreDrawnFromIt) {
  saveMosaic("pics/mosaico_furado", 0);
  GameObject* p = engine().find("Painel");
  p->setSizeDelta({1920, 1080});
  p->setAnchoredPosition({0, 0});
  image("Painel")->sprite = "pics/mosaico_furado";
  image("Painel")->color = Color::white();
  GameObject* bola = &ui::image(engine().find("Canvas"), "Bola", {0, 0, 160, 160}, "", kBotao)->go();
  front::Offscreen kept(kW, kH);
  std::string where;
  for (int i = 0; i < 60; ++i) {
    // The clear corner is the picture's bottom right quarter of a quarter: the piece's rows lie
    // above and below its top edge.
    bola->setAnchoredPosition({560, -270 + 8 * static_cast<float>(i % 10)});
    app.runFrames(1);
    kept.draw();
    if (i >= 30) {
      ASSERT_EQ(differing(kept.frame(), front::renderFrame(kW, kH), 0, where), 0) << "frame " << i << " " << where;
    }
  }
  EXPECT_GT(kept.renderer().tileBytes(), 0u) << "the picture's rows were not kept";
}

TEST_F(Frames, AnUnchangedFrameDrawsNothingAndKeepsItsPixels) {
  front::Offscreen kept(kW, kH);
  kept.draw();
  front::Frame before = kept.frame();
  app.runFrames(3);
  kept.draw();
  EXPECT_EQ(kept.renderer().lastWork().rects, 0);
  EXPECT_EQ(kept.renderer().lastWork().commands, 0);
  EXPECT_GT(kept.renderer().drawnGraphics(), 5);  // the frame still holds them all
  std::string first;
  EXPECT_EQ(differing(kept.frame(), before, 0, first), 0) << first;
  // A fade under way changes every frame until it ends.
  image("Painel")->crossFadeAlpha(0, 0.1);
  app.runFrames(1);
  kept.draw();
  EXPECT_GT(kept.renderer().lastWork().rects, 0);
  app.advance(0.5);
  kept.draw();
  app.runFrames(1);
  kept.draw();
  EXPECT_EQ(kept.renderer().lastWork().rects, 0);
  // An output that lost its pixels is drawn whole.
  kept.renderer().invalidate();
  kept.draw();
  EXPECT_TRUE(kept.renderer().lastWork().whole);
}

TEST_F(Frames, AShotIsTheWholeCurrentFrame) {
  front::Offscreen kept(kW, kH);
  kept.draw();
  image("Btn")->color = kPainel;
  app.runFrames(1);
  kept.draw();
  ASSERT_FALSE(kept.renderer().lastWork().whole);
  std::string error;
  const std::string file = (dir / "shot.png").string();
  ASSERT_TRUE(front::saveShot(file, kW, kH, error)) << error;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(s);
  front::Frame shot;
  shot.w = s->w;
  shot.h = s->h;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    shot.rgba.insert(shot.rgba.end(), row, row + s->w * 4);
  }
  SDL_FreeSurface(s);
  std::string first;
  EXPECT_EQ(differing(shot, kept.frame(), 0, first), 0) << first;
  EXPECT_TRUE(near(pixel(shot, centre("Btn")), rgba(kPainel)));
  EXPECT_TRUE(near(pixel(shot, centre("Painel")), rgba(kPainel)));  // drawn before, not changed since
}

// Where the video driver offers no accelerated renderer (SDL's off-screen driver often does not),
// the software output's partial redraw stands in for it beside the whole repaint.
TEST_F(Frames, TheAcceleratedRendererDrawsTheSamePictureAsTheSoftwareOne) {
  front::Offscreen gpu(kW, kH, {}, front::Offscreen::Kind::Accelerated);
  const bool accelerated = gpu.ok();
  if (!accelerated)
    std::printf("note: no accelerated renderer with this video driver; a partial software redraw is compared instead\n");
  front::Offscreen other(kW, kH, {}, accelerated ? front::Offscreen::Kind::Accelerated : front::Offscreen::Kind::Software);
  ASSERT_TRUE(other.ok());
  EXPECT_EQ(other.renderer().software(), !accelerated);
  other.draw();
  image("Painel")->sprite = "pics/mosaico";
  image("Painel")->color = Color::white();
  engine().find("Titulo")->get<Text>()->text = "Outro título";
  app.runFrames(1);
  other.draw();
  EXPECT_FALSE(other.renderer().lastWork().whole);
  front::Frame soft = front::renderFrame(kW, kH);
  std::string first;
  // A graphics card rounds its blending and smoothing its own way: a few levels, and the odd
  // pixel at the edges of letters.
  int off = differing(other.frame(), soft, accelerated ? 6 : 0, first);
  EXPECT_LE(off, accelerated ? kW * kH / 200 : 0) << first;
  // Every kind of item (outlines, shadows, lines, quads, nine-slice, masks), frame after frame.
  for (const Change& c : changes([this](const char* n) { return image(n); })) {
    c.apply();
    app.runFrames(1);
    other.draw();
  }
  off = differing(other.frame(), front::renderFrame(kW, kH), accelerated ? 6 : 0, first);
  EXPECT_LE(off, accelerated ? kW * kH / 200 : 0) << first;
}

}  // namespace
