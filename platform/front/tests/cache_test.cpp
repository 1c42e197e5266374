// Content that loads when it shows: a picture is decoded the first time a scene draws it and kept
// while the scene stays, then let go with the scene or when the cache's budget needs the room; a
// clip is decoded when it first sounds, not when its scene loads.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/media/content_cache.h"
#include "platform/media/media.h"
#include "platform/media/resources.h"
#include "platform/media/wav.h"
#include "platform/front/renderer.h"
#include "platform/front/sound.h"
#include "platform/store/assets.h"
#include "platform/ui/ui_build.h"
#include "support/fixture.h"

using namespace plat;
using namespace fronttest;

namespace {

constexpr int kSide = 64;  // every picture here: 64 × 64, 16 KiB decoded
constexpr size_t kPictureBytes = kSide * kSide * 4;

// One renderer kept from frame to frame, drawing into a surface, as a window's is.
struct OffScreen {
  explicit OffScreen(int w = 480, int h = 270) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    sdl = SDL_CreateSoftwareRenderer(surface);
    draw = std::make_unique<front::Renderer>(sdl);
  }
  ~OffScreen() {
    draw.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  front::Frame frame() {
    draw->draw(surface->w, surface->h);
    SDL_RenderFlush(sdl);
    front::Frame f;
    f.w = surface->w;
    f.h = surface->h;
    f.rgba.resize(static_cast<size_t>(f.w) * f.h * 4);
    for (int y = 0; y < f.h; ++y)
      std::memcpy(&f.rgba[static_cast<size_t>(y) * f.w * 4], static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                  static_cast<size_t>(f.w) * 4);
    return f;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<front::Renderer> draw;
};

class Content : public ::testing::Test {
 protected:
  void SetUp() override {
    registerFixture();  // the video and audio drivers for off screen
    dir = std::filesystem::temp_directory_path() / ("zelto-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Fotos");
    std::filesystem::create_directories(dir / "Sons");
    front::setAssetFolder(dir.string());
    for (const auto& [name, colour] : kPictures) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, colour >> 24, (colour >> 16) & 0xff, (colour >> 8) & 0xff, 255));
      ASSERT_EQ(IMG_SavePNG(s, (dir / (std::string(name) + ".png")).c_str()), 0);
      SDL_FreeSurface(s);
      assets().addPicture(name, kSide, kSide);
    }
    // "A" and "B" show; "Escondida" is switched off and "Apagada" fully faded: neither shows.
    Registry::addScene("Album", [](Scene& s) {
      auto* c = ui::canvas(s);
      ui::panel(c, "Fundo", kFundo);
      for (const char* n : {"A", "B", "Escondida", "Apagada"}) {
        Image* img = ui::image(c, n, rectOf(n), spriteOf(n), Color::white());
        if (n == std::string("Escondida")) img->go().setActive(false);
        if (n == std::string("Apagada")) img->color.a = 0;
      }
    });
    Registry::addScene("Vazia", [](Scene& s) { ui::panel(ui::canvas(s), "Fundo", kFundo); });
  }
  void TearDown() override {
    front::setAssetFolder("");
    std::filesystem::remove_all(dir);
  }
  static Rect rectOf(const std::string& n) {
    float x = n == "A" ? -600 : n == "B" ? -200 : n == "Escondida" ? 200 : 600;
    return {x, 0, 300, 300};
  }
  static std::string spriteOf(const std::string& n) {
    return n == "A" ? "Fotos/vermelha" : n == "B" ? "Fotos/verde" : n == "Escondida" ? "Fotos/azul" : "Fotos/amarela";
  }
  static uint32_t colourOf(const std::string& sprite) {
    for (const auto& [name, colour] : kPictures)
      if (sprite == name) return colour;
    return 0;
  }
  // Decodings since the mark.
  int64_t decoded() const { return ContentCache::shared().stored() - mark; }
  void markDecodings() { mark = ContentCache::shared().stored(); }
  void show(const char* name, bool on) { engine().find(name)->get<Image>()->color.a = on ? 1.0f : 0.0f; }

  static constexpr std::pair<const char*, uint32_t> kPictures[] = {
      {"Fotos/vermelha", 0xff0000ff}, {"Fotos/verde", 0x00ff00ff}, {"Fotos/azul", 0x0000ffff}, {"Fotos/amarela", 0xffff00ff}};
  std::filesystem::path dir;
  int64_t mark = 0;
  TestApp app;
};

TEST_F(Content, AScenesPicturesAreDecodedWhenDrawnOnceAndGoWithTheScene) {
  app.load("Album");
  app.runFrames(2);
  OffScreen out;
  markDecodings();
  front::Frame first = out.frame();
  EXPECT_EQ(decoded(), 2) << "only the two pictures that show";
  for (const char* n : {"A", "B"}) EXPECT_TRUE(near(pixel(first, centre(n)), colourOf(spriteOf(n)))) << n;
  EXPECT_EQ(ContentCache::shared().bytes(), 2 * kPictureBytes);

  // Drawn again, in the same frame and in later ones: nothing more is decoded.
  out.frame();
  app.runFrames(3);
  front::Frame later = out.frame();
  EXPECT_EQ(decoded(), 2);
  EXPECT_EQ(pixel(later, centre("A")), pixel(first, centre("A")));

  // Another scene in its place: the album's pictures go with it.
  int64_t releasedBefore = ContentCache::shared().released();
  app.load("Vazia");
  for (int i = 0; i < 3; ++i) {
    app.runFrames(1);
    out.frame();
  }
  EXPECT_EQ(ContentCache::shared().size(), 0u);
  EXPECT_EQ(ContentCache::shared().bytes(), 0u);
  EXPECT_EQ(ContentCache::shared().released() - releasedBefore, 2);

  // Back to the album: decoded again, the same pixels.
  app.load("Album");
  app.runFrames(2);
  front::Frame back = out.frame();
  EXPECT_EQ(decoded(), 4);
  EXPECT_EQ(pixel(back, centre("A")), pixel(first, centre("A")));
  EXPECT_EQ(pixel(back, centre("B")), pixel(first, centre("B")));
}

TEST_F(Content, ABudgetSmallerThanThePicturesDropsTheLeastRecentlyUsed) {
  ContentCache::shared().setBudget(2 * kPictureBytes + kPictureBytes / 2);  // two and a half pictures
  app.load("Album");
  app.runFrames(2);
  OffScreen out;
  front::Frame first = out.frame();  // A, then B
  markDecodings();

  // A fades out and the yellow one shows: storing it makes room by dropping A, drawn least lately.
  show("A", false);
  show("Apagada", true);
  app.runFrames(1);
  front::Frame second = out.frame();
  EXPECT_EQ(decoded(), 1);
  EXPECT_EQ(ContentCache::shared().size(), 2u);
  EXPECT_LE(ContentCache::shared().bytes(), ContentCache::shared().budget());
  EXPECT_TRUE(near(pixel(second, centre("Apagada")), colourOf("Fotos/amarela")));

  // A shows again in B's place: decoded again with the same pixels, and B (used before the yellow
  // one) makes the room.
  show("A", true);
  show("B", false);
  app.runFrames(1);
  front::Frame third = out.frame();
  EXPECT_EQ(decoded(), 2);
  EXPECT_EQ(pixel(third, centre("A")), pixel(first, centre("A")));
  EXPECT_TRUE(near(pixel(third, centre("Apagada")), colourOf("Fotos/amarela")));
  app.runFrames(1);
  out.frame();
  EXPECT_EQ(decoded(), 2) << "the yellow one stayed: B went";

  // A frame that shows more than the budget keeps all it shows: nothing in use is dropped.
  ContentCache::shared().setBudget(kPictureBytes / 2);
  show("B", true);
  app.runFrames(1);
  front::Frame crowded = out.frame();
  for (const char* n : {"A", "B", "Apagada"}) EXPECT_TRUE(near(pixel(crowded, centre(n)), colourOf(spriteOf(n)))) << n;
}

TEST_F(Content, UnloadingUnusedAssetsLetsGoOfPicturesNoLongerDrawn) {
  app.load("Album");
  app.runFrames(2);
  OffScreen out;
  out.frame();
  show("B", false);
  for (int i = 0; i < 3; ++i) {
    app.runFrames(1);
    out.frame();
  }
  std::vector<std::string> released = Resources::unloadUnusedAssets();
  EXPECT_NE(std::find(released.begin(), released.end(), "Fotos/verde"), released.end());
  EXPECT_EQ(std::find(released.begin(), released.end(), "Fotos/vermelha"), released.end()) << "A still shows";
  EXPECT_EQ(ContentCache::shared().size(), 1u);
}

// A title that scales in (as the login's fields and the opening's words do) is drawn at a new size
// each frame; the sizes it has left behind do not pile up while the scene stays.
TEST_F(Content, TextsThatScaleDoNotKeepATextureForEverySizeTheyPassed) {
  Registry::addScene("Titulo", [](Scene& s) {
    auto* c = ui::canvas(s);
    ui::panel(c, "Fundo", kFundo);
    Text* t = ui::text(c, "Titulo", {0, 0, 1800, 300}, "Escolha o seu livro", 160);
    t->color = Color::white();
  });
  app.load("Titulo");
  app.runFrames(2);
  OffScreen out(1920, 1080);
  GameObject* titulo = engine().find("Titulo");
  size_t maior = 0;
  for (int i = 1; i <= 40; ++i) {
    titulo->setLocalScale({0.2f + 0.02f * static_cast<float>(i), 0.2f + 0.02f * static_cast<float>(i), 1});
    app.runFrames(1);
    out.frame();
    maior = std::max(maior, out.draw->textBytes());
  }
  // Forty sizes of this title make well over 20 MB of textures; what stays is about a frame's worth.
  EXPECT_LE(maior, size_t{3} << 20) << "text texture bytes kept at the worst frame";
  // What the last frame drew is still there: the title's white letters at the centre of the screen.
  front::Frame last = out.frame();
  const Vec2 meio = centre("Titulo");
  int claros = 0;
  for (float x = meio.x - 400; x < meio.x + 400; x += 2)
    if (near(pixel(last, {x, meio.y}), 0xffffffffu, 8)) ++claros;
  EXPECT_GT(claros, 10) << "the title is drawn";
}

TEST_F(Content, AClipIsDecodedWhenItFirstSoundsNotWhenItsSceneLoads) {
  std::vector<float> tone(22050 / 4);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * i / 22050.0));
  std::ofstream(dir / "Sons/bip.wav", std::ios::binary) << encodeWav(tone, 1, 22050);
  assets().addClip("Sons/bip", 0.25);
  Registry::addScene("Som", [](Scene& s) {
    auto* src = s.create("Falante")->add<AudioSource>();
    src->playOnAwake = false;
    src->clip = AudioClip::load("Sons/bip");
  });
  front::Mixer mixer;
  std::vector<float> part;
  auto run = [&](int frames) {
    float peak = 0;
    for (int i = 0; i < frames; ++i) {
      app.runFrames(1);
      mixer.mix(0.02, part);
      for (float s : part) peak = std::max(peak, std::fabs(s));
    }
    return peak;
  };
  markDecodings();
  app.load("Som");
  EXPECT_EQ(run(5), 0.0f);
  EXPECT_EQ(decoded(), 0) << "loaded, not played: nothing decoded";

  engine().find("Falante")->get<AudioSource>()->play();
  EXPECT_NEAR(run(20), 0.5f, 0.02f);
  EXPECT_EQ(decoded(), 1);
  engine().find("Falante")->get<AudioSource>()->play();
  EXPECT_NEAR(run(20), 0.5f, 0.02f);
  EXPECT_EQ(decoded(), 1) << "played again from the cache";
  EXPECT_EQ(ContentCache::shared().bytes(), tone.size() * sizeof(float));

  app.load("Vazia");
  run(3);
  EXPECT_EQ(ContentCache::shared().size(), 0u) << "gone with its scene";
}

}  // namespace
