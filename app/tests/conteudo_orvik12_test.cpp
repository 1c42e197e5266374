// Books 51 and 52 and the sample screens as the app ships them, opened as a launcher would: every
// picture any screen of the scene names (shown now or waiting on a hidden screen) has its file, no
// opaque image a person can see is a bare rectangle, no text of any screen reads as a placeholder or an identifier,
// the title is the instruction of the content table, and every clip played while a person starts the
// game has its text in the table and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/core/statics.h"
#include "platform/front/front.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace {

struct Caso {
  const char* cena;
  std::vector<std::string> toques;  // what a person taps to start and hear the game
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.cena; }

const Caso kCasos[] = {
    {"CHALLENGE_51_1", {}},
    {"CHALLENGE_51_2", {"Ouvir"}},
    {"CHALLENGE_51_3", {}},
    {"CHALLENGE_51_4", {"Palavra0"}},
    {"CHALLENGE_51_5", {"BtnSom"}},
    {"CHALLENGE_51_6", {"BtnSom"}},
    {"CHALLENGE_51_7", {}},
    {"CHALLENGE_52_1", {}},
    {"CHALLENGE_52_2", {}},
    {"CHALLENGE_52_3", {}},
    {"CHALLENGE_52_4", {"pergunta0"}},
    {"CHALLENGE_52_5", {}},
    {"CHALLENGE_52_6", {}},
    {"DICTATION_51_1", {"BtnListen"}},
    {"DICTATION_51_2", {}},
    {"DICTATION_51_12", {"btStart", "pergunta1"}},
    {"DICTATION_51_13", {"btStart", "pergunta2"}},
    {"LIGAR_PALAVRAS_51", {}},
    {"SampleCompletar", {"BtnSom"}},
    {"SampleLigar", {}},
    {"SampleOuvirClicar", {"BtnComecar"}},
    {"SampleOuvirClicarCheck", {"BtnComecar"}},
    {"SampleJogoOrvik4", {"Play"}},
};

// What reads as a class or object name, or a numbered stand-in, instead of words.
const std::regex kIdentificador(
    R"(^(?:[A-Za-z]+_)+[A-Za-z0-9_]*\d[A-Za-z0-9_]*$|^Game\d|^(?:Picture|Pic|Word|Sound|Card|Brush|Colour|Paint|Figura|Palavra|Image|img|som|Item|Text|Exercise) ?\d+$|^Card M\d$)");

bool temArquivo(const std::string& nome, const char* extensao) {
  return std::filesystem::exists(plat::front::assetPath(nome, extensao));
}

class ConteudoOrvik12 : public ::testing::TestWithParam<Caso> {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("zelto-conteudo-orvik12-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::Statics::resetAll();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_P(ConteudoOrvik12, EveryScreenShowsTheTablesWordsAndPicturesAndPlaysSpokenClips) {
  const Caso& caso = GetParam();
  app::RunnerOptions o;
  o.data = (dir / "data").string();
  o.scene = caso.cena;
  app::Runner r(o);
  std::ostringstream out;
  r.command("wait 3", out);

  // Every screen of the scene, shown or hidden.
  std::vector<std::string> semArquivo, identificadores;
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (auto* img = g.get<plat::Image>(); img && !img->sprite.empty() && !temArquivo(img->sprite, ".png"))
      semArquivo.push_back(g.name() + ": " + img->sprite);
    if (auto* raw = g.get<plat::RawImage>(); raw && !raw->texture.empty() && !temArquivo(raw->texture, ".png"))
      semArquivo.push_back(g.name() + ": " + raw->texture);
    if (auto* t = g.get<plat::Text>(); t && std::regex_search(t->text, kIdentificador))
      identificadores.push_back(g.name() + ": \"" + t->text + "\"");
  });
  EXPECT_TRUE(semArquivo.empty()) << ::testing::PrintToString(semArquivo);
  EXPECT_TRUE(identificadores.empty()) << ::testing::PrintToString(identificadores);

  // What shows now: a picture on every image a person can see, and the title an instruction.
  std::vector<std::string> planas;
  std::set<std::string> textos;
  plat::engine().visitAll([&](plat::GameObject& g) {
    if (!g.activeInHierarchy()) return;
    // A see-through tint (a blocker dimming the screen) may be a plain colour; nothing opaque may.
    if (auto* img = g.get<plat::Image>(); img && img->enabled() && img->visibleAlpha() >= 0.5f && img->sprite.empty())
      planas.push_back(g.name());
    if (auto* raw = g.get<plat::RawImage>(); raw && raw->enabled() && raw->visibleAlpha() >= 0.5f && raw->texture.empty())
      planas.push_back(g.name());
    if (auto* t = g.get<plat::Text>(); t && t->enabled()) textos.insert(t->text);
  });
  EXPECT_TRUE(planas.empty()) << ::testing::PrintToString(planas);
  // One of the table's instructions (which one says what the screen asks).
  bool temTitulo = false;
  for (const std::string& t : textos) temTitulo = temTitulo || engine::conteudo().ehInstrucao(t);
  EXPECT_TRUE(temTitulo) << "no instruction among " << ::testing::PrintToString(textos);

  // The game started as a person would; every clip heard is spoken from the table.
  plat::clearAudioLog();
  for (const std::string& toque : caso.toques) {
    out.str("");
    r.command("tap " + toque, out);
    EXPECT_EQ(out.str(), "ok\n") << toque;
    r.command("wait 3", out);
  }
  std::vector<std::string> mudos;
  size_t tocados = 0;
  for (const plat::AudioEvent& e : plat::audioLog()) {
    if (e.kind != plat::AudioEvent::Play && e.kind != plat::AudioEvent::OneShot) continue;
    ++tocados;
    if (!temArquivo(e.clip, ".mp3") || engine::conteudo().textoDoClip(e.clip).empty()) mudos.push_back(e.clip);
  }
  EXPECT_TRUE(mudos.empty()) << ::testing::PrintToString(mudos);
  if (!caso.toques.empty()) {
    EXPECT_GT(tocados, 0u) << "the taps played nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Cenas, ConteudoOrvik12, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.cena); });

}  // namespace
