// The markers of the Grendo 1 map that the lesson-game families play with the lesson's words (the
// table of cenas_livro47), opened as the launcher opens them and played as a child plays them; and
// the bonus page's road to the book's reward album.
#include <map>
#include <set>

#include "activities/grendo/arrastar_lugar.h"
#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/instrucao.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "support/arrastar.h"

namespace {

using grendo::FamiliaLicao;

// The start button of a row's scene: its family's, or that of the game of its own.
std::string inicioDe(const grendo::EntradaLivro& e) {
  static const std::map<std::string, std::string> proprias = {
      {"CHALLENGE_47_1", "BtnOk"},    {"CHALLENGE_47_2", "BtnOk"},    {"CHALLENGE_47_3", "btStart"},
      {"CHALLENGE_47_5", "btnStart"}, {"CHALLENGE_47_7", "BtnOk"},    {"CHALLENGE_47_8", "btStart"},
      {"CHALLENGE_47_9", "BtnStart"}, {"CHALLENGE_47_10", "BtnOk"},   {"CHALLENGE_47_12", "BtnOk"}};
  if (const char* b = grendo::botaoDeInicio(e.familia)) return b;
  const auto i = proprias.find(e.cena);
  return i == proprias.end() ? "" : i->second;
}

bool ehDitado(const std::string& cena) { return cena.rfind("DICTATION_", 0) == 0; }

class Livro47 : public fixture::JogosDeArrastar {
 public:
  // The instruction the table gives the scene, in the app's language, on a visible text.
  bool mostraInstrucao(const std::string& cena, int licao) {
    const std::string chave = engine::conteudo().atividade(47, licao, cena).instrucao;
    const std::string texto = engine::conteudo().instrucao(chave, kit::linguaDoApp());
    if (texto.empty()) return false;
    for (const plat::ScreenItem& i : d.screen())
      if (i.text == texto) return true;
    return false;
  }
  // Whatever answers the word asked now, as the child who heard it would pick it.
  void responde(const grendo::EntradaLivro& e) {
    switch (e.familia) {
      case FamiliaLicao::OuveEscolhe:
        ASSERT_TRUE(d.tap("Item0"));  // the right picture, wherever the round put it
        break;
      case FamiliaLicao::Rodadas:
        ASSERT_TRUE(d.tap("Resposta" + std::to_string(jogo<grendo::RodadasLicao>().palavraAtual())));
        break;
      case FamiliaLicao::Turnos: {
        auto& t = jogo<grendo::gv1_l12>();
        const std::string certa = t.Turnos[static_cast<size_t>(t.turnoAtual)].ImagemCerta;
        ASSERT_TRUE(d.tap(t.objPerg1->get<plat::RawImage>()->texture == certa ? "objPerg1" : "objPerg2"));
        break;
      }
      case FamiliaLicao::Caixas: {
        auto& c = jogo<grendo::gv1_l6>();
        for (size_t k = 0; k < c.Figuras.size(); ++k) {
          plat::GameObject* f = c.Figuras[k].get();
          if (!f->get<plat::BoxCollider2D>()->enabled() || f->get<plat::RawImage>()->color.a == 0) continue;
          const auto& imgs = c.listaImgs;
          const auto caixa = std::find(imgs.begin(), imgs.end(), f->get<plat::RawImage>()->texture) - imgs.begin() + 1;
          solta(f->name(), "caixa" + std::to_string(caixa));
          return;
        }
        FAIL() << "no picture left to drag";
      }
      default:
        FAIL() << "not a family of book 47's table: played in its own tests";
    }
  }
};

TEST_F(Livro47, EveryMarkerOfTheMapHasItsRow) {
  std::set<std::string> cenas;
  for (const grendo::EntradaLivro& e : grendo::entradasLivro47()) cenas.insert(e.cena);
  for (const char* tipo : {"CHALLENGE", "DICTATION"})
    for (int n = 1; n <= 24; ++n) EXPECT_TRUE(cenas.count(std::string(tipo) + "_47_" + std::to_string(n))) << tipo << " " << n;
}

TEST_F(Livro47, EveryRowOpensFromItsMarkerWithItsInstructionLessonWordsAndStartRecord) {
  for (const grendo::EntradaLivro& e : grendo::entradasLivro47()) {
    SCOPED_TRACE(e.cena);
    const auto& licao = grendo::palavrasLicao(47, e.licao);
    EXPECT_GE(licao.size(), 3u) << "the lesson has words to play";
    for (const engine::ItemConteudo& p : engine::conteudo().atividade(47, e.licao, e.cena).palavras)
      EXPECT_TRUE(std::any_of(licao.begin(), licao.end(), [&](const auto& l) { return l.texto == p.texto; }))
          << p.texto << ": the dictation plays the lesson's words";
    abre(e.cena);
    app.advance(1);
    ASSERT_TRUE(carregada(e.cena));
    EXPECT_TRUE(mostraInstrucao(e.cena, e.licao)) << "the table's instruction is shown";
    auto& gd = jogo<engine::gravaDidaticos>();
    EXPECT_EQ(gd.Game, e.licao);
    EXPECT_EQ(gd.tipoGame, ehDitado(e.cena) ? engine::gravaDidaticos::DICTATION : engine::gravaDidaticos::CHALLENGE);
    EXPECT_EQ(gd.siglaLivro, "gv1");
    ASSERT_TRUE(d.tap(inicioDe(e))) << "its start button is there and uncovered";
    app.advance(0.3);
    ASSERT_TRUE(d.tap("BtnVoltar")) << "the back button stays above the game";
    app.advance(0.5);
    EXPECT_FALSE(carregada(e.cena)) << "the back button closes it";
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
  }
}

TEST_F(Livro47, AChallengeAndTheDictationOfTheSameLessonAreDifferentGames) {
  std::map<std::pair<bool, int>, FamiliaLicao> jogoDe;
  for (const grendo::EntradaLivro& e : grendo::entradasLivro47()) jogoDe[{ehDitado(e.cena), e.licao}] = e.familia;
  for (const auto& [chave, familia] : jogoDe) {
    const auto desafio = jogoDe.find({false, chave.second});
    if (chave.first && desafio != jogoDe.end()) {
      EXPECT_NE(familia, desafio->second) << "lesson " << chave.second;
    }
  }
}

// One new scene of each family, won as a child wins it: the family's ending opens the book's album
// with the lesson's sticker, and nothing is sent to the school's service (the lesson games report
// no score).
class Vence : public Livro47, public ::testing::WithParamInterface<const char*> {};

TEST_P(Vence, PlayedToItsEndItOpensTheAlbumWithTheLessonsSticker) {
  const std::string cena = GetParam();
  const auto linhas = grendo::entradasLivro47();
  const auto e = *std::find_if(linhas.begin(), linhas.end(), [&](const auto& l) { return l.cena == cena; });
  abre(cena);
  ASSERT_TRUE(d.tap(inicioDe(e)));
  const size_t palavras = engine::conteudo().atividade(47, e.licao, cena).palavras.size();
  for (size_t r = 0; r < palavras; ++r) {
    SCOPED_TRACE("answer " + std::to_string(r));
    app.advance(kPalavra + 0.2);  // the word is heard, the waiting veil lifts
    ASSERT_FALSE(carregada("GameScore")) << "not won before the last answer";
    responde(e);
    app.advance(kPalavra + kAcerto + 0.3);
  }
  app.advance(5);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_FALSE(carregada(cena));
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "GameScore");
  EXPECT_EQ(app.prefs().getInt("GG"), grendo::figurinhaDaLicao(e.licao));
  EXPECT_TRUE(d.visible("Figurinha" + std::to_string(grendo::figurinhaDaLicao(e.licao)))) << "the sticker is presented";
  EXPECT_TRUE(app.net().log().empty()) << "no report";
}

INSTANTIATE_TEST_SUITE_P(UmaDeCadaFamilia, Vence,
                         ::testing::Values("DICTATION_47_4", "CHALLENGE_47_4", "DICTATION_47_2", "CHALLENGE_47_11"));

TEST_F(Livro47, TheBonusPageShowsTheStickerWonAndItsLeaveButtonOpensTheRewardAlbum) {
  app.prefs().setInt("GG", 4);
  abre("DICTATION_47_BONUS");
  app.advance(0.5);
  ASSERT_TRUE(d.visible("FigurinhaBonus"));
  EXPECT_EQ(d.find("FigurinhaBonus")->get<plat::Image>()->sprite, "Imagens/Score/figurinha4");
  ASSERT_TRUE(d.tap("btnSai"));
  app.advance(0.5);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Mapa", "DICTATION_47_SCORE"}));
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "DICTATION_47_SCORE");

  // The album presents sticker 4; collected, it stays in its place; the back button closes it.
  ASSERT_TRUE(d.tap("Figurinha4"));
  app.advance(kFigurinha + 1.5);
  EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa4"), "4");
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.advance(0.5);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
}

TEST_F(Livro47, TheBonusPageWithNoStickerWonShowsNoEmptyCard) {
  abre("DICTATION_47_BONUS");
  app.advance(0.5);
  EXPECT_FALSE(d.visible("Cartao"));
  EXPECT_FALSE(d.visible("FigurinhaBonus"));
  EXPECT_TRUE(d.visible("btnSai"));
}

}  // namespace
