// The layout check over every scene and every screen template the app registers, as each first
// shows: a scene loaded alone as a launcher opens it (a signed-in student of book 52), a template
// made as the app makes it, over an empty screen. One test per scene or template, so the failing ones are listed by name
// with their offending objects. Pictures count by their average colour, read from their files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/front/front.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

// A picture's colour as the front end shows it: the average of its pixels, weighted by their alpha
// (alpha: their mean); white for a picture the front end draws as a plain rectangle.
std::optional<plat::Color> corMedia(const std::string& nome) {
  static std::map<std::string, plat::Color> lidas;
  if (auto it = lidas.find(nome); it != lidas.end()) return it->second;
  plat::Color cor = plat::Color::white();
  SDL_Surface* s = plat::assets().picture(nome) ? IMG_Load(plat::front::assetPath(nome, ".png").c_str()) : nullptr;
  if (SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
    double r = 0, g = 0, b = 0, a = 0;
    const auto* px = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
      for (int x = 0; x < rgba->w; ++x) {
        const uint8_t* p = px + y * rgba->pitch + x * 4;
        const double al = p[3] / 255.0;
        r += p[0] / 255.0 * al;
        g += p[1] / 255.0 * al;
        b += p[2] / 255.0 * al;
        a += al;
      }
    const double n = static_cast<double>(rgba->w) * rgba->h;
    if (a > 0) cor = {static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a), static_cast<float>(a / n)};
    SDL_FreeSurface(rgba);
  }
  if (s) SDL_FreeSurface(s);
  return lidas[nome] = cor;
}

struct Alvo {
  std::string nome;
  bool modelo = false;  // a screen template, not a scene
};

void PrintTo(const Alvo& a, std::ostream* os) { *os << (a.modelo ? "template " : "scene ") << a.nome; }

std::vector<Alvo> alvos() {
  app::registerAll();
  std::vector<Alvo> out;
  for (const std::string& n : plat::Registry::sceneNames()) out.push_back({n, false});
  for (const std::string& n : plat::Registry::templateNames()) out.push_back({n, true});
  plat::Registry::clear();
  return out;
}

std::string nomeDoTeste(const testing::TestParamInfo<Alvo>& info) {
  std::string s = (info.param.modelo ? "template_" : "") + info.param.nome;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s + "_" + std::to_string(info.index);
}

class AoAbrir : public testing::TestWithParam<Alvo> {};

TEST_P(AoAbrir, ReadsAndReachesAsAPersonWould) {
  const Alvo& alvo = GetParam();
  plat::TestApp app;
  app::registerAll();
  plat::Prefs& p = plat::prefs();
  p.setString("usuarioMikos", "ana.souza");
  p.setInt("livroEscolhido", 52);
  p.setString("CodAluno", "1001");
  p.setString("ComAdventure", "N");
  if (alvo.modelo) {
    plat::Registry::addScene("Tela vazia", [](plat::Scene& s) { plat::ui::canvas(s); });
    app.load("Tela vazia");
    // As the app makes it: at the root when it brings its own canvas, else on the screen's.
    plat::GameObject* feito = app.eng().instantiate(alvo.nome);
    ASSERT_NE(feito, nullptr);
    if (!feito->get<plat::Canvas>() && !feito->getInChildren<plat::Canvas>(true)) {
      app.eng().destroy(feito);
      app.eng().instantiate(alvo.nome, app.eng().find("Canvas"));
    }
  } else {
    p.setString("CenaChamada", alvo.nome);
    app.load(alvo.nome);
  }
  app.runFrames(5);
  plat::testkit::LayoutCheck check;
  check.pictureColor = corMedia;
  const auto problemas = check.run();
  EXPECT_TRUE(problemas.empty()) << plat::testkit::report(problemas);
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Todas, AoAbrir, testing::ValuesIn(alvos()), nomeDoTeste);

}  // namespace
