// Book 48's lesson games as its map's 48 markers open them: each opens its scene, shows the lesson's
// instruction and, once started, the lesson's pictures uncovered; its back button closes it. One game
// of each family, played to its win as a child would, ends in the book's album with its sticker.
#include <algorithm>
#include <set>

#include "activities/grendo/arrastar_som.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/instrucao.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "support/jogos.h"

namespace grendo {
void PrintTo(const EntradaLivro& c, std::ostream* os) { *os << c.cena; }
}  // namespace grendo

namespace {

using grendo::EntradaLivro;
using Familia = grendo::FamiliaLicao;

bool ehDitado(const EntradaLivro& c) { return std::string(c.cena).rfind("DICTATION_", 0) == 0; }
// The start button of a row's scene: its family's; the book's own games start on "btStart".
std::string inicio(const EntradaLivro& c) {
  const char* b = grendo::botaoDeInicio(c.familia);
  return b ? b : "btStart";
}

class Livro48 : public fixture::JogosGrendo {
 public:
  void SetUp() override {
    JogosGrendo::SetUp();
    livro(48);
    for (int n = 1; n <= 24; ++n)
      for (const engine::ItemConteudo& p : grendo::palavrasLicao(48, n)) plat::assets().addClip(p.clip, kPalavra);
  }
  // The pictures shown where a tap reaches them.
  std::set<std::string> mostrados() {
    std::set<std::string> out;
    for (const plat::ScreenItem& i : d.screen())
      if (i.object && i.coveredBy.empty()) {
        if (auto* img = i.object->get<plat::Image>()) out.insert(img->sprite);
        if (auto* raw = i.object->get<plat::RawImage>()) out.insert(raw->texture);
      }
    return out;
  }
  std::string instrucao(const std::string& cena) {
    for (const auto& [k, a] : engine::conteudo().atividades())
      if (std::get<0>(k) == 48 && std::get<2>(k) == cena) return engine::conteudo().instrucao(a.instrucao, kit::linguaDoApp());
    return "";
  }
  bool mostraTexto(const std::string& texto) {
    for (const plat::ScreenItem& i : d.screen())
      if (i.kind == "Text" && i.text == texto && !i.overflows && !i.faint) return true;
    return false;
  }
  // Drags `de` over `para` and lets it go.
  void solta(const std::string& de, const std::string& para) {
    ASSERT_TRUE(d.drag(de, para)) << de << " over " << para;
    app.runFrames(2);
  }
};

// ------------------------------------------------------------------ every marker

class CadaMarcador : public Livro48, public ::testing::WithParamInterface<EntradaLivro> {};

TEST_P(CadaMarcador, OpensWithItsInstructionShowsTheLessonsPicturesOnceStartedAndItsBackButtonClosesIt) {
  const EntradaLivro& c = GetParam();
  abre(c.cena);
  app.advance(0.5);
  ASSERT_TRUE(carregada(c.cena));
  const std::string texto = instrucao(c.cena);
  ASSERT_FALSE(texto.empty()) << "the table gives the scene an instruction";
  EXPECT_TRUE(mostraTexto(texto)) << "\"" << texto << "\" is shown, readable";

  ASSERT_TRUE(d.tap(inicio(c))) << "the start button is there and uncovered";
  app.advance(3);
  // (the memory cards and the jigsaw show card backs and pieces first)
  if (std::string(c.cena) != "CHALLENGE_48_9" && std::string(c.cena) != "CHALLENGE_48_11") {
    const std::set<std::string> vistos = mostrados();
    std::set<std::string> figuras;
    for (const std::string& f : grendo::figurasLicao(48, c.licao))
      if (vistos.count(f)) figuras.insert(f);
    const size_t aoMenos = c.familia == Familia::Turnos ? 2 : 3;  // two a turn, else three or more
    EXPECT_GE(figuras.size(), aoMenos) << "the lesson's pictures are shown where a tap reaches them";
  }
  EXPECT_TRUE(mostraTexto(texto)) << "the instruction stays";

  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.advance(0.5);
  EXPECT_FALSE(carregada(c.cena));
  EXPECT_FALSE(carregada("GameScore2")) << "left without a sticker";
  EXPECT_TRUE(carregada("Mapa"));
}

INSTANTIATE_TEST_SUITE_P(Grendo2, CadaMarcador, ::testing::ValuesIn(grendo::entradasLivro48().begin(), grendo::entradasLivro48().end()),
                         [](const ::testing::TestParamInfo<EntradaLivro>& i) { return std::string(i.param.cena); });

// The game a family plays, whatever its setting (three or four pictures, lit or hidden answers, what
// is dragged).
int jogoDe(const EntradaLivro& c) {
  const std::string cena = c.cena;
  if (cena == "CHALLENGE_48_7") return 1;  // lesson 7's own listen-and-pick
  if (cena == "CHALLENGE_48_2") return 3;  // lesson 2's sound buttons dragged onto the pictures
  switch (c.familia) {
    case Familia::OuveEscolhe:
    case Familia::OuveQuatro: return 1;
    case Familia::Rodadas:
    case Familia::RodadasSome: return 2;
    case Familia::ArrastaOuve: return 3;
    case Familia::Turnos:
    case Familia::TurnosPares: return 4;
    default: return 5 + c.licao;  // a game of its own
  }
}

TEST(Livro48Tabela, HoldsEveryMarkerOnceAndALessonsChallengeAndDictationAreNotTheSameGame) {
  std::set<std::string> nomes;
  for (const EntradaLivro& c : grendo::entradasLivro48()) nomes.insert(c.cena);
  for (int n = 1; n <= 24; ++n) {
    const std::string num = std::to_string(n);
    EXPECT_TRUE(nomes.count("CHALLENGE_48_" + num) && nomes.count("DICTATION_48_" + num)) << n;
  }
  EXPECT_EQ(nomes.size(), 48u);
  for (const EntradaLivro& a : grendo::entradasLivro48())
    for (const EntradaLivro& b : grendo::entradasLivro48())
      if (a.licao == b.licao && ehDitado(a) != ehDitado(b)) {
        EXPECT_NE(jogoDe(a), jogoDe(b)) << a.cena << " and " << b.cena;
      }
}

// ------------------------------------------------------------------ one game of each family, won

struct Vitoria {
  const char* cena;
  Familia familia;
  int figurinha;
};

class VenceCadaFamilia : public Livro48, public ::testing::WithParamInterface<Vitoria> {
 public:
  void vence(const Vitoria& v) {
    const int palavras = static_cast<int>(grendo::palavrasLicao(48, linha(v).licao).size());
    const int vitorias = linha(v).vitorias;
    switch (v.familia) {
      case Familia::OuveEscolhe:
      case Familia::OuveQuatro: venceOuveEscolhe(vitorias ? std::min(palavras, vitorias) : palavras); break;
      case Familia::Rodadas:
      case Familia::RodadasSome: venceRodadas<grendo::RodadasLicao>(); break;
      case Familia::ArrastaOuve:
        ASSERT_TRUE(d.tap("btStart"));
        for (int i = 0; i < palavras; ++i) {
          const std::string n = std::to_string(i);
          solta("imagemCG2" + n, "btSomCG2" + n);
          EXPECT_FALSE(d.visible("imagemCG2" + n)) << "a right drop takes the pair away";
          app.advance(kAcerto + 0.05);
        }
        app.advance(kPalavra + kAcerto);
        break;
      case Familia::Turnos: venceGv1L12(); break;
      default: FAIL() << "a game with tests of its own";
    }
  }
  static const EntradaLivro& linha(const Vitoria& v) { return *grendo::entradaDaCena(grendo::entradasLivro48(), v.cena); }
};

void PrintTo(const Vitoria& v, std::ostream* os) { *os << v.cena; }

const Vitoria kVitorias[] = {
    {"CHALLENGE_48_1", Familia::OuveQuatro, 1},   {"DICTATION_48_2", Familia::OuveEscolhe, 2},
    {"CHALLENGE_48_3", Familia::Rodadas, 3},      {"DICTATION_48_17", Familia::RodadasSome, 5},
    {"DICTATION_48_9", Familia::ArrastaOuve, 9},  {"CHALLENGE_48_20", Familia::Turnos, 8},
};

TEST_P(VenceCadaFamilia, PlayedToItsWinItGivesWayToTheBooksAlbumWithItsStickerAndReportsNoScore) {
  const Vitoria& v = GetParam();
  const EntradaLivro* linha = grendo::entradaDaCena(grendo::entradasLivro48(), v.cena);
  ASSERT_NE(linha, nullptr);
  ASSERT_EQ(linha->familia, v.familia);
  abre(v.cena);
  app.advance(0.1);
  const auto& registro = jogo<engine::gravaDidaticos>();
  EXPECT_EQ(registro.tipoGame, ehDitado(*linha) ? engine::gravaDidaticos::DICTATION : engine::gravaDidaticos::CHALLENGE);
  EXPECT_EQ(app.prefs().getInt(prefixo() + "gv2_jogoSelecionado"), linha->licao) << "the start record";
  EXPECT_EQ(app.prefs().getInt("NumeroJogoAtv"), linha->licao);

  vence(v);
  app.advance(0.5);
  EXPECT_FALSE(carregada(v.cena));
  ASSERT_TRUE(carregada("GameScore2"));
  EXPECT_EQ(carregadas["GameScore2"], 1) << "the ending runs once";
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "GameScore2");
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), v.figurinha);
  // A lesson game has no score: no percentage, no best score for the map's markers.
  EXPECT_EQ(app.prefs().getInt("totalJogo"), 0);
  EXPECT_FALSE(app.prefs().has(prefixo() + (ehDitado(*linha) ? "DICTATION" : "CHALLENGE") + "_Comp" + std::to_string(linha->licao)));

  // The album presents the sticker; a tap puts it in its place and records it.
  const std::string figurinha = "Figurinha" + std::to_string(v.figurinha);
  ASSERT_TRUE(d.tap(figurinha));
  app.advance(1 + kFigurinha + 0.2);
  EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa" + std::to_string(v.figurinha) + "_gv2"), std::to_string(v.figurinha));
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.advance(0.5);
  EXPECT_FALSE(carregada("GameScore2"));
  EXPECT_TRUE(carregada("Mapa"));
}

INSTANTIATE_TEST_SUITE_P(Grendo2, VenceCadaFamilia, ::testing::ValuesIn(kVitorias),
                         [](const ::testing::TestParamInfo<Vitoria>& i) { return std::string(i.param.cena); });

}  // namespace
