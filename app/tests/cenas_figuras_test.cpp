// The screens around the activities, as shipped: the opening, the logins, the main menu and its book
// screen, the choosers, the media screens, the Lab, the recorder and every stage of the adventure map.
// Each one, opened as a launcher opens it, names only pictures and clips the pack has (also those of
// its panels that show later: the sign-up, the side menu, the loading screen), and no text a child
// can see reads as an identifier or a placeholder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(ZELTO_SOURCE_DIR) / "assets";

std::vector<std::string> cenas() {
  std::vector<std::string> c = {"Abertura", "inicio",  "login",         "menu",        "menuLogado",
                                "EscolheDidaticos", "Modulos", "Lab",   "GravadorVoz", "VideoPlayer",
                                "Sincronia",        "player",  "orviInicio", "orviCenaFinal"};
  for (int n = 1; n <= 13; ++n) {
    c.push_back("adv1_" + std::to_string(n));
    c.push_back("advOrviFase" + std::to_string(n));
  }
  return c;
}

const nlohmann::json& manifesto() {
  static const nlohmann::json m = [] {
    std::ifstream in(kAssets / "manifest.json");
    return nlohmann::json::parse(in);
  }();
  return m;
}

bool temArquivo(const char* tipo, const std::string& nome, const char* extensao) {
  return manifesto()[tipo].contains(nome) && fs::exists(kAssets / (nome + extensao));
}

// Every picture and clip named by any object of the loaded scenes, switched on or not.
struct Nomes {
  std::set<std::string> figuras, clips;
};

Nomes nomesDasCenas() {
  Nomes n;
  plat::engine().visitAll([&](plat::GameObject& o) {
    for (auto* i : o.getAll<plat::Image>())
      if (!i->sprite.empty()) n.figuras.insert(i->sprite);
    for (auto* r : o.getAll<plat::RawImage>())
      if (!r->texture.empty()) n.figuras.insert(r->texture);
    for (auto* s : o.getAll<plat::SpriteRenderer>())
      if (!s->sprite.empty()) n.figuras.insert(s->sprite);
    for (auto* a : o.getAll<plat::AudioSource>())
      if (!a->clip.name().empty()) n.clips.insert(a->clip.name());
  });
  return n;
}

// A text that shows a name from the code instead of words ("Game1", "CHA_3_2_1", "Picture 2").
bool pareceIdentificador(const std::string& t) {
  static const std::regex id(
      R"(^(?:[A-Za-z]+_)+[A-Za-z0-9_]*\d[A-Za-z0-9_]*$|^Game\d|^(?:Picture|Word|Figura|Palavra|Image|Item) \d+$)");
  return std::regex_search(t, id);
}

class CenasForaDasAtividades : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    app::registerAll();
    plat::prefs().setString("CenaChamada", GetParam());
    app.load(GetParam());
  }
  void TearDown() override { plat::Registry::clear(); }
  plat::TestApp app;
  plat::Driver d{app};
};

TEST_P(CenasForaDasAtividades, NamePicturesAndClipsThePackHasAndShowNoPlaceholderText) {
  // At its start, and once its opening animations have run.
  for (double espera : {0.5, 8.0}) {
    app.advance(espera);
    const Nomes n = nomesDasCenas();
    std::vector<std::string> semArquivo;
    for (const std::string& f : n.figuras)
      if (!temArquivo("pictures", f, ".png")) semArquivo.push_back("picture " + f);
    for (const std::string& c : n.clips)
      if (!temArquivo("clips", c, ".mp3")) semArquivo.push_back("clip " + c);
    EXPECT_TRUE(semArquivo.empty()) << GetParam() << " after " << espera << " s names what the pack lacks:\n"
                                    << ::testing::PrintToString(semArquivo);
    for (const auto& it : d.screen()) {
      if (it.kind == "Text" || it.kind == "Button") {
        EXPECT_FALSE(pareceIdentificador(it.text)) << GetParam() << ": " << it.line();
      }
    }
  }
}

// The pictures the screens switch to later, by the names their code gives.
TEST(FigurasDasTelas, PicturesShownLaterAreInThePack) {
  std::vector<std::string> nomes = {"play", "pause", "repetirOn", "repetirOff", "marcaOn", "marcaOff",
                                    "Imagens/Menu/painelAviso", "FundoPar", "FundoImpar"};
  for (const char* tipo : {"Ditado", "Desafio"}) {
    nomes.push_back(std::string("Adventure/pedra") + tipo);
    nomes.push_back(std::string("Adventure/pedra") + tipo + "Feito");
  }
  for (int idioma = 0; idioma < 3; ++idioma) nomes.push_back("btPuloAdvOrvi" + std::to_string(idioma));
  for (const char* sexo : {"", "1", "2"}) {
    nomes.push_back(std::string("Imagens/capacetePersonagem") + sexo);
    nomes.push_back(std::string("Imagens/Menu/pose_personagem_") + sexo);
  }
  for (int livro : {69, 51, 52, 4, 5, 47, 48, 49}) nomes.push_back("Imagens/TelaLivros/livros/capa" + std::to_string(livro));
  for (const std::string& n : nomes) EXPECT_TRUE(temArquivo("pictures", n, ".png")) << n;
}

INSTANTIATE_TEST_SUITE_P(Telas, CenasForaDasAtividades, ::testing::ValuesIn(cenas()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
