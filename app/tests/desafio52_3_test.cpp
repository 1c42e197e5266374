// The challenge scenes of books 52 and 4 in-process: unit 3 of book 52 opened from the activity
// menu and played as a person would, to its score panel and back to the menu; each of the twelve
// scenes played from its first screen to its last. The score panel a child sees at the end of a
// challenge of books 52 and 51, played from the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "app/registry.h"
#include "activities/kit/placar.h"
#include "activities/kit/tests/visivel.h"
#include "activities/orvik1/cadeias_cena.h"
#include "activities/orvik1/caixas.h"
#include "activities/orvik1/caminhoes.h"
#include "app/tests/support/jogador23.h"
#include "app/tests/support/jogo23.h"
#include "app/tests/support/jogador51.h"
#include "engine/conteudo.h"
#include "navigation/click_seleciona_didatico.h"
#include "platform/core/engine.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

using jogo23::Jogo;

TEST(Desafio52_3, PlayedFromTheMenuItClosesAsAChallengeAndTicksTheMenu) {
  Jogo j;
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  ASSERT_TRUE(j.d.tap("BtnCha3"));
  j.app.advance(2.5);
  ASSERT_NE(j.app.eng().sceneByName("CHALLENGE_52_3"), nullptr);
  EXPECT_EQ(plat::prefs().getInt("NumeroJogoAtv"), 3);
  std::string saida;
  const std::vector<std::string> jogadas = j.joga({"CHA_Orvi2_3_2"}, &saida);
  EXPECT_EQ(saida.find("error:"), std::string::npos) << saida;
  ASSERT_FALSE(jogadas.empty());
  EXPECT_EQ(jogadas.front(), "CHA_Orvi2_3_1");
  EXPECT_EQ(jogadas.back(), "CHA_Orvi2_3_10");
  j.app.advance(1);
  ASSERT_NO_FATAL_FAILURE(j.placarMostra("89%", "8", "1"));
  EXPECT_FALSE(j.d.visible("tryagain"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 89);
  EXPECT_EQ(plat::prefs().getInt("521001CHALLENGE_Comp3"), 89);
  EXPECT_EQ(plat::prefs().getString("chasCompletosSemAdvana.souza521001").substr(18, 1), "S");
  EXPECT_TRUE(j.d.find("checkCha3")->get<plat::Image>()->enabled());
  EXPECT_EQ(j.app.net().count("trabalho_aluno"), 1u);

  ASSERT_TRUE(j.d.tap("BtnVoltar"));
  j.app.runFrames(2);
  EXPECT_EQ(j.app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
}

// A challenge opened from its book's activity menu and played to its end as a person plays it.
struct Fim {
  const char* cena;
  int livro;
  const char* botao;  // its entry on the menu
  std::function<void(Jogo&)> joga;
  // What the score block shows, and the names its screens know it by.
  const char *pcent, *acertos, *erros;
  kit::NomesDoPlacar nomes;
  bool passa;
};

void PrintTo(const Fim& f, std::ostream* os) { *os << f.cena; }

void arrasta(Jogo& j, const std::string& de, const std::string& para) {
  const auto r = j.d.drag(de, para);
  ASSERT_TRUE(r) << de << " -> " << para << ": " << r.error;
}
void toca(Jogo& j, const std::string& nome) {
  const auto r = j.d.tap(nome);
  ASSERT_TRUE(r) << nome << ": " << r.error;
}

// Challenge 3 of book 52, its second screen lost and every other won.
void ganhaO52_3(Jogo& j) {
  std::string saida;
  j.joga({"CHA_Orvi2_3_2"}, &saida);
  EXPECT_EQ(saida.find("error:"), std::string::npos) << saida;
}

// Challenge 1 of book 51, every screen won.
void ganhaO51_1(Jogo& j) {
  const std::string saida = j.roda(jogador51::ganhaODesafio1());
  EXPECT_EQ(saida.find("error:"), std::string::npos) << saida;
}

// The balloon and word chain (challenge 7 of book 51), every game lost, reading the labels it has
// to miss off the screen.
void perdeOsBaloes(Jogo& j) {
  for (int n = 1; n <= 3; ++n) {
    const std::string k = std::to_string(n);
    for (int i = 0; i < 3; ++i) arrasta(j, "Balao" + k + "_3", "Fala" + k + "_1");
    toca(j, "BtnProximo" + k);
  }
  for (int g = 2; g <= 4; ++g) {
    const std::string jogo = "Game" + std::to_string(g);
    for (int i = 0; i < (g == 4 ? 4 : 3); ++i) {
      arrasta(j, "Balao3_" + jogo, "Pergunta1_" + jogo);
      j.app.advance(1.3);
    }
    j.app.advance(0.3);
  }
  // "00" is never a number asked.
  for (int i = 0; i < 3; ++i) {
    toca(j, "Tecla0");
    toca(j, "Tecla0");
    j.app.advance(1.1);
  }
  // Each picture (named after its word) on a truck with another word.
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* caminhoes = j.d.find("Jogo 5");
    ASSERT_NE(caminhoes, nullptr) << "the trucks are not shown";
    const std::string figura = caminhoes->getInChildren<orvik1::DragBaloes5>()->go().name();
    int outro = 0;
    while (j.d.text("Caminhao" + std::to_string(outro)) == figura) ++outro;
    arrasta(j, figura, "Caminhao" + std::to_string(outro));
  }
  j.app.runFrames(2);
  // The line game: handle 0 onto another word's picture, three times.
  for (int i = 0; i < 3; ++i) {
    arrasta(j, "Botao0", "Resposta1");
    j.app.advance(1.1);
  }
  j.app.runFrames(2);
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* caixas = j.d.find("Game5");
    ASSERT_NE(caixas, nullptr) << "the boxes are not shown";
    const std::string nome = caixas->getInChildren<orvik1::PositionObjects>()->go().name();
    int caixa = 1;
    while (j.d.text("Rotulo" + std::to_string(caixa)) == nome || j.d.text("Rotulo" + std::to_string(caixa)).empty())
      ++caixa;
    arrasta(j, nome, "Caixa" + std::to_string(caixa));
    j.app.advance(0.5);
  }
  // Seven letters that the word lacks, then butterfly 5 while butterfly 0 is asked.
  for (const char* l : {"A", "B", "C", "D", "F", "G", "H"}) {
    toca(j, l);
    j.app.advance(1.5);
  }
  for (int i = 0; i < 3; ++i) {
    toca(j, "Borboleta5");
    j.app.advance(2.1);
  }
}

class AoFim : public testing::TestWithParam<Fim> {};

// Played to its end as a person would, the score panel lies over the last screen: the percentage,
// both counts with their marks, the banner and Back are drawn, uncovered and legible, and Back
// takes the tap.
TEST_P(AoFim, PlayedToItsEndItsScorePanelIsReadableAndBackIsUncovered) {
  const Fim& f = GetParam();
  Jogo j(f.livro);
  // The balloon chain's spoken lines are timed silent (its clips are loaded as its scene opens).
  for (const auto& [chave, atividade] : engine::conteudo().atividades()) {
    if (std::get<0>(chave) != 51 || std::get<1>(chave) != 7) continue;
    for (const auto& item : atividade.palavras) plat::assets().addClip(item.clip, 0);
    for (const auto& item : atividade.frases) plat::assets().addClip(item.clip, 0);
  }
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  ASSERT_TRUE(j.d.tap(f.botao));
  j.app.advance(2.5);
  ASSERT_NE(j.app.eng().sceneByName(f.cena), nullptr);
  j.app.runFrames(2);
  f.joga(j);
  ASSERT_FALSE(HasFatalFailure());
  j.app.advance(1);
  const kit::NomesDoPlacar& n = f.nomes;
  ASSERT_TRUE(j.d.visible(n.painel));
  EXPECT_EQ(j.d.text(n.pcent), f.pcent);
  EXPECT_EQ(j.d.text(n.acertos), f.acertos);
  EXPECT_EQ(j.d.text(n.erros), f.erros);
  EXPECT_EQ(j.d.text("marcaAcerto"), "✓");
  EXPECT_EQ(j.d.text("marcaErro"), "×");
  EXPECT_GE(j.d.find(n.pcent)->get<plat::Text>()->fontSize, 100) << "the percentage is the largest figure";
  const std::string faixa = f.passa ? n.congratTexto : n.tryagainTexto;
  EXPECT_FALSE(j.d.visible(f.passa ? n.tryagainTexto : n.congratTexto));
  for (const std::string& nome : {n.pcent, n.acertos, n.erros, std::string("marcaAcerto"), std::string("marcaErro"), faixa,
                                  std::string("BtnVoltar")}) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(j.d.visible(nome));
    EXPECT_EQ(kit::teste::descoberto(j.d, j.d.find(nome)), "");
  }
  for (const plat::ScreenItem& it : j.d.screen()) {
    if (it.path.find(n.painel + "/") == std::string::npos) continue;
    EXPECT_EQ(it.coveredBy, "") << it.line();
    EXPECT_FALSE(it.faint) << it.line();
  }
  const auto problemas = plat::testkit::LayoutCheck{}.run();
  EXPECT_TRUE(problemas.empty()) << plat::testkit::report(problemas);

  ASSERT_TRUE(j.d.tap("BtnVoltar"));
  j.app.runFrames(2);
  EXPECT_EQ(j.app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
}

INSTANTIATE_TEST_SUITE_P(
    Desafios, AoFim,
    testing::Values(Fim{"CHALLENGE_52_3", 52, "BtnCha3", &ganhaO52_3, "89%",
                        "8", "1", {}, true},
                    Fim{"CHALLENGE_51_1", 51, "BtnCha1", &ganhaO51_1, "100%", "10", "0", orvik1::nomesDoPlacar51(), true},
                    Fim{"CHALLENGE_51_7", 51, "BtnCha7", &perdeOsBaloes, "0%", "0", "12", orvik1::nomesDoPlacar51(), false}),
    [](const testing::TestParamInfo<Fim>& i) {
      std::string s = i.param.cena;
      s.erase(std::remove(s.begin(), s.end(), '_'), s.end());
      return s;
    });

// Every scene from its first screen to its last, each screen won: the closer reports once (unit 2
// of book 4 closes on its empty last screen); the chain counters hold one won screen for each
// counting screen.
// A sound button of a listen-and-pair screen says its word; the pair is then made on its picture.
TEST(Desafios23, ASoundButtonOfAPairScreenSaysItsWord) {
  Jogo j;
  j.app.load("EscolheDidaticos");
  j.app.runFrames(3);
  plat::prefs().setString("CenaChamada", "CHALLENGE_52_4");
  j.app.eng().loadScene("CHALLENGE_52_4", plat::LoadMode::Additive);
  j.app.runFrames(3);
  plat::clearAudioLog();
  ASSERT_TRUE(j.d.tap("pergunta2"));
  j.app.runFrames(1);
  std::vector<std::string> tocados;
  for (const plat::AudioEvent& a : plat::audioLog())
    if (a.kind == plat::AudioEvent::Play || a.kind == plat::AudioEvent::OneShot) tocados.push_back(a.clip);
  // The third word of the unit in the content table.
  EXPECT_EQ(tocados, std::vector<std::string>{engine::conteudo().atividade(52, 4, "CHALLENGE_52_4").palavras.at(2).clip});
}

TEST(Desafios23, EachSceneGoesFromItsFirstScreenToItsLast) {
  struct Linha {
    int livro, unidade;
    const char* primeira;
    const char* ultima;
    bool fecha;
  };
  for (const Linha& l : {Linha{52, 1, "CHA_Orvi2_1", "CHA_Orvi2_10", true},
                         Linha{52, 2, "CHA_Orvi2_2_1", "CHA_Orvi2_2_10", true},
                         Linha{52, 3, "CHA_Orvi2_3_1", "CHA_Orvi2_3_10", true},
                         Linha{52, 4, "CHA_Orvi2_4_1", "CHA_Orvi2_4_10", true},
                         Linha{52, 5, "CHA_Orvi2_5_2", "CHA_Orvi2_5_9", true},
                         Linha{52, 6, "CHA_Orvi2_6_1", "CHA_Orvi2_6_10", true},
                         Linha{4, 1, "CHA_Orvi3_1_1", "CHA_3_1_3", true},
                         Linha{4, 2, "CHA_3_2_1", "CHA_3_2_4", true},
                         Linha{4, 3, "CHA_3_3_2", "CHA_3_3_6", true},
                         Linha{4, 4, "CHA_3_4_1", "CHA_3_4_7", true},
                         Linha{4, 5, "CHA_3_5_1", "CHA_3_5_7", true},
                         Linha{4, 6, "CHA_3_6_1", "CHA_3_6_6", true}}) {
    const std::string cena = "CHALLENGE_" + std::to_string(l.livro) + "_" + std::to_string(l.unidade);
    SCOPED_TRACE(cena);
    Jogo j(l.livro);
    plat::prefs().setInt("acertosCalc", 7);
    plat::prefs().setInt("errosCalc", 7);
    j.app.load("EscolheDidaticos");
    j.app.runFrames(3);
    plat::prefs().setString("CenaChamada", cena);
    j.app.eng().loadScene(cena, plat::LoadMode::Additive);
    j.app.runFrames(3);
    std::string saida;
    const std::vector<std::string> jogadas = j.joga({}, &saida);
    EXPECT_EQ(saida.find("error:"), std::string::npos) << saida;
    ASSERT_FALSE(jogadas.empty());
    EXPECT_EQ(jogadas.front(), l.primeira);
    EXPECT_EQ(jogadas.back(), l.ultima);
    j.app.advance(3);
    const std::string rel = std::to_string(l.livro) + "1001CHALLENGE_Rel";
    EXPECT_EQ(j.relatorios(rel), l.fecha ? 1 : 0);
    EXPECT_EQ(j.d.visible("painelScore"), l.fecha);
    EXPECT_EQ(plat::prefs().getInt("errosCalc"), 0) << "the chain starts from zero";
    if (l.fecha) {
      EXPECT_EQ(j.d.text("pcent"), "100%");
      const auto problemas = plat::testkit::LayoutCheck{}.run();
      EXPECT_TRUE(problemas.empty()) << "at the score panel:\n" << plat::testkit::report(problemas);
      EXPECT_TRUE(j.d.tap("BtnVoltar"));
      j.app.runFrames(2);
      EXPECT_EQ(j.app.eng().sceneByName(cena), nullptr);
    }
  }
}

}  // namespace
