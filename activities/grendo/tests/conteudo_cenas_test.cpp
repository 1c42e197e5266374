// Every Grendo scene as shipped, opened from the map as the launcher opens it, before and after the
// child presses its start button: each picture and clip it names (its objects, shown or not, what
// it played, and the lesson's words in the content table) has its file in the pack; no image a
// child sees is a flat rectangle; no text a child sees is an identifier or a placeholder.
#include <filesystem>
#include <regex>

#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "activities/grendo/quadro.h"
#include "platform/ui/animation.h"
#include "support/jogos.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = ZELTO_SOURCE_DIR "/assets";

struct Caso {
  const char* cena;
  const char* inicio;  // the start button's name, "" when the scene has none
  int livro, licao;    // the lesson whose words the table gives (0: none)
};

const Caso kCasos[] = {
    {"CHALLENGE_47_1", "BtnOk", 47, 1},       {"CHALLENGE_47_2", "BtnOk", 47, 2},
    {"CHALLENGE_47_3", "btStart", 47, 3},     {"CHALLENGE_47_5", "btnStart", 47, 5},
    {"CHALLENGE_47_6", "BtnStart", 47, 6},    {"CHALLENGE_47_7", "BtnOk", 47, 7},
    {"CHALLENGE_47_8", "btStart", 47, 8},     {"CHALLENGE_47_9", "BtnStart", 47, 9},
    {"CHALLENGE_47_10", "BtnOk", 47, 10},     {"CHALLENGE_47_12", "BtnOk", 47, 12},
    {"CHALLENGE_48_2", "btStart", 48, 2},     {"CHALLENGE_48_6", "btStart", 48, 6},
    {"CHALLENGE_48_7", "btStart", 48, 7},     {"CHALLENGE_48_9", "btStart", 48, 9},
    {"CHALLENGE_48_11", "btStart", 48, 11},   {"CHALLENGE_48_12", "btStart", 48, 12},
    {"CHALLENGE_49_5", "btStart", 49, 5},     {"CHALLENGE_49_6", "BtnStart", 49, 6},
    {"CHALLENGE_49_7", "BtnStart", 49, 7},    {"CHALLENGE_49_8", "btStart", 49, 8},
    {"CHALLENGE_49_9", "btStart", 49, 9},     {"CHALLENGE_49_10", "btStart", 49, 10},
    {"CHALLENGE_49_11", "btStart", 49, 11},   {"CHALLENGE_49_12", "btStart", 49, 12},
    {"DICTATION_49_11", "btStart", 48, 12},   {"DICTATION_49_SCORE", "", 0, 0},
    {"GameScore", "", 0, 0},                  {"GameScore2", "", 0, 0},
    {"GameScore3", "", 0, 0},
};

// The scenes above, then the other rows of the books' tables of lesson games, Grendo 1's bonus page
// and reward album.
std::vector<Caso> casos() {
  std::vector<Caso> out(std::begin(kCasos), std::end(kCasos));
  const std::pair<int, std::span<const grendo::EntradaLivro>> livros[] = {
      {47, grendo::entradasLivro47()}, {48, grendo::entradasLivro48()}, {49, grendo::entradasLivro49()}};
  for (const auto& [livro, entradas] : livros)
    for (const grendo::EntradaLivro& e : entradas) {
      if (std::any_of(std::begin(kCasos), std::end(kCasos), [&](const Caso& c) { return std::string(c.cena) == e.cena; })) continue;
      const char* inicio = grendo::botaoDeInicio(e.familia);
      out.push_back({e.cena, inicio ? inicio : "", livro, e.licao});
    }
  out.push_back({"DICTATION_47_BONUS", "", 0, 0});
  out.push_back({"DICTATION_47_SCORE", "", 0, 0});
  return out;
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.cena; }

bool temPng(const std::string& nome) { return fs::exists(kAssets / (nome + ".png")); }
bool temSom(const std::string& nome) {
  return fs::exists(kAssets / (nome + ".mp3")) || fs::exists(kAssets / (nome + ".wav"));
}

// What the front end would draw as a flat rectangle: a visible image with no picture. A tap area
// that is all but clear is not drawn to be seen.
bool plano(const plat::Graphic& g) {
  if (!g.gameObject()->activeInHierarchy() || !g.enabled() || g.visibleAlpha() < 0.05f) return false;
  if (auto* i = dynamic_cast<const plat::Image*>(&g)) return i->sprite.empty();
  if (auto* r = dynamic_cast<const plat::RawImage*>(&g)) return r->texture.empty();
  return false;
}

class ConteudoDasCenas : public fixture::JogosGrendo, public ::testing::WithParamInterface<Caso> {
 public:
  // Every fault of what the loaded scenes name and show now, with `quando` in front.
  void examina(const std::string& quando) {
    const std::regex identificador(R"(^(?:[A-Za-z]+_)+[A-Za-z0-9_]*\d[A-Za-z0-9_]*$|^Game\d|^(?:Picture|Word|Figura|Palavra|Image|Item) \d+$)");
    app.eng().visitAll([&](plat::GameObject& o) {
      auto figura = [&](const std::string& nome) {
        if (!nome.empty() && !temPng(nome)) faltas.insert(quando + o.name() + ": no file for picture " + nome);
      };
      for (plat::Graphic* g : o.getAll<plat::Graphic>()) {
        if (plano(*g)) faltas.insert(quando + o.name() + ": a flat image");
        if (auto* t = dynamic_cast<plat::Text*>(g); t && o.activeInHierarchy() && std::regex_search(t->text, identificador))
          faltas.insert(quando + o.name() + ": reads \"" + t->text + "\"");
        figura(g->mainTexture());
      }
      for (plat::SpriteRenderer* sr : o.getAll<plat::SpriteRenderer>()) figura(sr->sprite);
      for (plat::AudioSource* a : o.getAll<plat::AudioSource>())
        if (a->clip && !temSom(a->clip.name())) faltas.insert(quando + o.name() + ": no file for clip " + a->clip.name());
    });
    for (const plat::AudioEvent& e : plat::audioLog())
      if (!e.clip.empty() && !temSom(e.clip)) faltas.insert(quando + "played " + e.clip + ", which has no file");
  }
  std::set<std::string> faltas;
};

TEST_P(ConteudoDasCenas, NamesOnlyPicturesAndClipsOfThePackAndShowsNoFlatImageNorIdentifier) {
  const Caso& c = GetParam();
  if (c.livro) {
    const auto& palavras = grendo::palavrasLicao(c.livro, c.licao);
    EXPECT_FALSE(palavras.empty()) << "the table has the lesson's words";
    for (const engine::ItemConteudo& p : palavras) {
      if (!p.figura.empty() && !temPng(p.figura)) faltas.insert("word " + p.texto + ": no file for picture " + p.figura);
      if (!p.clip.empty() && !temSom(p.clip)) faltas.insert("word " + p.texto + ": no file for clip " + p.clip);
    }
  }
  abre(c.cena);
  app.advance(1);
  ASSERT_TRUE(carregada(c.cena));
  examina("at the start: ");
  if (*c.inicio) {
    ASSERT_TRUE(d.tap(c.inicio)) << "the start button is there and uncovered";
    app.advance(3);
    examina("once started: ");
  }
  std::string lista;
  for (const std::string& f : faltas) lista += "\n  " + f;
  EXPECT_TRUE(faltas.empty()) << faltas.size() << " faults:" << lista;
}

INSTANTIATE_TEST_SUITE_P(Grendo, ConteudoDasCenas, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.cena); });

}  // namespace
