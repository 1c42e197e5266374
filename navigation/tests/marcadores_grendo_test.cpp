// The markers of the Grendo map and their launcher, driven by taps: ticks and reward keys from the
// best scores, the panel's title in each language, play loading the lesson scene on top of the map
// (a fixture lesson whose back button unloads the scene named under "CenaChamada"), and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/scenes.h"
#include "navigation/tests/support/estrada_grendo.h"
#include "navigation/tests/support/mapa_grendo.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "platform/ui/ui_build.h"

using navigation::ChamaDidaticos;
using navigation::ControleMenu;
using navigation::Didatico;
using plat::Vec3;

namespace {

// A lesson game of the Grendo books as far as the map relies on it: its back button unloads the
// scene named under "CenaChamada" and, in book 47, asks the main menu to check the sound switch; a
// won close unloads the lesson and opens the reward scene "GameScore" the same way.
struct LicaoFixture : plat::Component {
  void voltar() {
    // The scene name is read at the moment of the tap, so the lesson closes whatever name was
    // stored last; whoever loads it has to store its name first.
    plat::engine().unloadScene(plat::prefs().getString("CenaChamada"));
    if (plat::prefs().getInt("livroEscolhido") == 47)
      if (plat::GameObject* base = plat::engine().find("controleBase"))
        if (auto* m = base->get<ControleMenu>()) m->VerificaSom();
  }
  void ganhou() {
    // The order matters. The key still names the lesson here; if "GameScore" were stored first,
    // this call would be aimed at the reward scene and the lesson would stay loaded.
    plat::engine().unloadScene(plat::prefs().getString("CenaChamada"));
    plat::prefs().setString("CenaChamada", "GameScore");
    plat::engine().loadScene("GameScore", plat::LoadMode::Additive);
  }
};

void licao(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "CanvasLicao", 30);
  plat::ui::panel(canvas, "FundoLicao", {1, 1, 1, 1});
  // The buttons hold a handle instead of a plain pointer and test it before each call, since the
  // component goes away when its scene is unloaded.
  auto h = canvas->add<LicaoFixture>()->handle<LicaoFixture>();
  plat::ui::button(canvas, "BtnVoltar", {-300, -300, 200, 100}, "voltar")->onClick.add([h] { if (h) h->voltar(); });
  plat::ui::button(canvas, "BtnGanhou", {300, -300, 200, 100}, "fim")->onClick.add([h] { if (h) h->ganhou(); });
}

// Closes itself through the same key the lesson uses, so it relies on the winning lesson having
// stored "GameScore" before loading it.
void recompensa(plat::Scene& s) {
  plat::GameObject* canvas = plat::ui::canvas(s, "CanvasScore", 40);
  plat::ui::panel(canvas, "FundoScore", {0, 0, 0, 1});
  plat::ui::button(canvas, "btnVoltar", {0, -300, 200, 100}, "voltar")->onClick.add([] {
    plat::engine().unloadScene(plat::prefs().getString("CenaChamada"));
  });
}

class Marcadores : public fixture::MapaGrendo {
 protected:
  void SetUp() override {
    MapaGrendo::SetUp();
    // One builder serves all three names: the tests only need the scenes to exist under the names
    // the launcher puts together from kind, book and number.
    for (const char* cena : {"CHALLENGE_47_3", "DICTATION_48_2", "CHALLENGE_47_1"}) plat::Registry::addScene(cena, &licao);
    plat::Registry::addScene("GameScore", &recompensa);
  }
  // Reads the tick's own switch, so the answer does not depend on whether the marker around it is
  // visible.
  bool tick(const std::string& marcador) { return objeto(marcador)->findChild("Check")->activeSelf(); }
  std::string titulo() { return lancador().Titulo->text; }
};

// ------------------------------------------------------------------ ticks and pictures

struct CasoNota {
  int nota;
  bool feito;
};

class Nota : public Marcadores, public ::testing::WithParamInterface<CasoNota> {};

TEST_P(Nota, ABestScoreAbove6ShowsTheTickAndWritesTheRewardKey) {
  nota("CHALLENGE", 3, GetParam().nota);
  abreMapa();
  EXPECT_EQ(tick("MarcadorCha3"), GetParam().feito);
  EXPECT_EQ(app.prefs().has(prefixo() + "recompensa3"), GetParam().feito);
  if (GetParam().feito) {
    // The reward key holds the activity's number as text, not the score: a score of 7 on challenge
    // 3 stores "3".
    EXPECT_EQ(app.prefs().getString(prefixo() + "recompensa3"), "3");
  }
  EXPECT_FALSE(tick("MarcadorDic3")) << "the dictation of the same number reads its own key";
}

// The two sides of the threshold, 6 without a tick and 7 with one, and 0 as the score of an
// activity without a result.
INSTANTIATE_TEST_SUITE_P(Limiar, Nota, ::testing::Values(CasoNota{7, true}, CasoNota{6, false}, CasoNota{0, false}));

TEST_F(Marcadores, DictationAndChallengeOfOneNumberShowTheirOwnPictures) {
  abreMapa();
  EXPECT_EQ(marcador("MarcadorCha5").Imagem->sprite, "Imagens/Grendo/cha5");
  EXPECT_EQ(marcador("MarcadorDic5").Imagem->sprite, "Imagens/Grendo/dic5");
  EXPECT_NE(marcador("MarcadorCha5").chaveNota(), marcador("MarcadorDic5").chaveNota());
}

TEST_F(Marcadores, ARaisedScoreShowsItsTickWithinASecondWithoutARewardKey) {
  livro(48);
  abreMapa();
  EXPECT_FALSE(tick("MarcadorDic2"));
  // The score changes while the map is already open, so only the periodic refresh can show it;
  // 1.05 s is just past one period.
  nota("DICTATION", 2, 90);
  app.advance(1.05);
  EXPECT_TRUE(tick("MarcadorDic2"));
  EXPECT_FALSE(app.prefs().has(prefixo() + "recompensa2")) << "the refresh writes no reward key";
}

// ------------------------------------------------------------------ the launcher

TEST_F(Marcadores, Dictation2OfBook48StoresItsKindAndPlayLoadsItsScene) {
  livro(48);
  abreMapa();
  ASSERT_TRUE(d.tap("MarcadorDic2"));
  EXPECT_EQ(app.prefs().getString("gameTipo"), "DICTATION");
  EXPECT_EQ(app.prefs().getInt("gameAtual"), 2);
  EXPECT_TRUE(ativo("DidaticosTela"));
  EXPECT_EQ(titulo(), "Grendo 2: Ditado 2");
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(0.1);
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "DICTATION_48_2");
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"menuLogado", "DICTATION_48_2"}));
  // The character's collider is off while the lesson lies on top, so it cannot touch anything on
  // the map below.
  EXPECT_FALSE(personagem().get<plat::BoxCollider2D>()->enabled());
  app.advance(1.5);
  EXPECT_FALSE(ativo("DidaticosTela")) << "the panel is closed under the lesson";
  EXPECT_EQ(objeto("DidaticosTela")->localScale(), Vec3(1, 1, 1));
}

TEST_F(Marcadores, TitlesFollowTheLanguageAndAnOtherLanguageLeavesThemAlone) {
  const char* esperados[] = {"Grendo 1: Desafio 3", "Grendo 1: Challenge 3", "Grendo 1: Desafío 3"};
  abreMapa();
  for (int idioma : {0, 1, 2, 3}) {
    app.prefs().setInt("ZeltoMikosAdventure_idiomaSel", idioma);
    // Taken before the tap, because for language 3 there is no title to expect: the one set for
    // language 2 has to remain.
    const std::string antes = titulo();
    ASSERT_TRUE(d.tap("MarcadorCha3")) << idioma;
    EXPECT_EQ(titulo(), idioma <= 2 ? std::string(esperados[idioma]) : antes) << idioma;
    ASSERT_TRUE(d.tap("BtnVoltarDidatico"));
    // The panel takes 1.5 s to close and covers the markers until then; a shorter wait would make
    // the next round's tap miss.
    app.advance(1.6);
  }
}

TEST_F(Marcadores, TheBookIndexTableGivesBook5Entry5AndBook4NoEntry) {
  abreMapa();
  ChamaDidaticos& l = lancador();
  // The keys are written by hand and the titles refreshed directly, so the book table is tested
  // without a marker or a panel.
  app.prefs().setString("gameTipo", "CHALLENGE");
  app.prefs().setInt("gameAtual", 1);
  l.idiomaSelecionado = 1;
  livro(5);
  l.AtualizaTitulos();
  EXPECT_EQ(l.numLivroMikos, 5);
  EXPECT_EQ(titulo(), "Orvik 4: Challenge 1");
  // Book 4 has no entry, so the index found for book 5 before it stays at 5.
  livro(4);
  l.AtualizaTitulos();
  EXPECT_EQ(l.numLivroMikos, 5) << "book 4 keeps the index";
  // With activity 0 the title is left alone even though the book changes to 47, whose titles begin
  // with "Grendo 1".
  app.prefs().setInt("gameAtual", 0);
  livro(47);
  l.AtualizaTitulos();
  EXPECT_EQ(titulo(), "Orvik 4: Challenge 1") << "no activity chosen: the title stays";
}

TEST_F(Marcadores, ATapWhileAnotherSceneIsOnTopOrThePanelIsOpenDoesNothing) {
  abreMapa();
  ASSERT_TRUE(d.tap("MarcadorCha1"));
  // The panel covers the map: the person's tap cannot reach the marker; a press that does changes nothing.
  EXPECT_FALSE(d.tap("MarcadorDic1"));
  marcador("MarcadorDic1").OnMouseUp();
  EXPECT_EQ(app.prefs().getString("gameTipo"), "CHALLENGE");
  ASSERT_TRUE(d.tap("BtnVoltarDidatico"));
  app.advance(1.6);

  // The other half of the rule: the panel is closed now, so it is the extra scene alone that has
  // to make the marker ignore the press.
  app.eng().loadScene("CHALLENGE_47_3", plat::LoadMode::Additive);
  app.advance(0.1);
  marcador("MarcadorDic1").OnMouseUp();
  EXPECT_FALSE(ativo("DidaticosTela"));
  EXPECT_EQ(app.prefs().getString("gameTipo"), "CHALLENGE");
}

TEST_F(Marcadores, BackHidesThePanel15SecondsLaterAtFullScale) {
  abreMapa();
  ASSERT_TRUE(d.tap("MarcadorCha2"));
  ASSERT_TRUE(d.tap("BtnVoltarDidatico"));
  // The flag falls at once, while the panel itself stays active until its closing tween and the
  // 1.5 s are over.
  EXPECT_FALSE(ControleMenu::inMenu);
  app.advance(0.6);
  EXPECT_TRUE(ativo("DidaticosTela"));
  EXPECT_LT(objeto("DidaticosTela")->localScale().x, 0.1f) << "the closing tween shrinks it";
  // Now 0.6 + 1.0 = 1.6 s after the tap, just past the hiding. The scale has to be back at 1 by
  // then, or the next opening would show a shrunken panel.
  app.advance(1.0);
  EXPECT_FALSE(ativo("DidaticosTela"));
  EXPECT_EQ(objeto("DidaticosTela")->localScale(), Vec3(1, 1, 1));
  ASSERT_TRUE(d.tap("MarcadorCha2")) << "ready for the next opening";
  EXPECT_TRUE(ativo("DidaticosTela"));
}

TEST_F(Marcadores, ALessonWonOrLeftReturnsToTheMapAtTheSameStop) {
  app.prefs().setInt(prefixo() + "atual", 1);
  abreMapa();
  app.advance(3);
  const Vec3 antes = personagem().position();
  ASSERT_TRUE(d.tap("MarcadorCha1"));
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(1.6);
  ASSERT_TRUE(d.tap("BtnGanhou"));
  app.advance(0.1);
  // The lesson is gone and the reward scene has taken its place, while the map's scene stayed
  // loaded throughout; that is why stop and position need no restoring afterwards.
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"menuLogado", "GameScore"}));
  ASSERT_TRUE(d.tap("btnVoltar"));
  app.advance(1.2);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  EXPECT_FALSE(ControleMenu::inMenu);
  EXPECT_EQ(parada(), 1);
  EXPECT_EQ(personagem().position(), antes);
  ASSERT_TRUE(d.tap("MarcadorCha1")) << "markers take taps again";
}

TEST_F(Marcadores, AMarkerWithoutTitleOrPictureLogsAndKeepsWhatItHas) {
  licaoVazia("CHALLENGE_47_30");
  abreMapa();
  Didatico& m = marcador("MarcadorCha1");
  // Number 30 has neither picture nor title. The running refresh finds the missing picture, and
  // the tap then finds the missing title.
  m.Game = 30;
  app.advance(1.1);
  EXPECT_GE(linhasDoLog("Didatico: no picture for CHALLENGE 30"), 1u);
  EXPECT_EQ(m.Imagem->sprite, "Imagens/Grendo/cha1");
  ASSERT_TRUE(d.tap("MarcadorCha1"));
  EXPECT_EQ(linhasDoLog("has no title 30"), 1u);
  EXPECT_EQ(titulo(), "");
}

}  // namespace

// ------------------------------------------------------------------ the road against the service

namespace {

class EstradaGrendo : public ::testing::Test {
 protected:
  void SetUp() override {
    account::registerScenes();
    navigation::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("ScriptsMenu"); });
    plat::Registry::addScene("CHALLENGE_47_1", &licao);
    plat::Registry::addScene("GameScore", &recompensa);
    estrada_grendo::alunoDaDemo(app.prefs());
  }
  // The registry is shared by the whole process, so scenes left in it would reach the tests that
  // follow.
  void TearDown() override { plat::Registry::clear(); }
  plat::GameObject* achado(const std::string& nome) { return estrada_grendo::achado(app, nome); }

  // Members are built in this order and destroyed in reverse, so the service goes before the app
  // whose HTTP client it took over.
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

TEST_F(EstradaGrendo, TheDemoStudentChoosesGrendo1WalksToAMarkerPlaysAndComesBackAtTheSameStop) {
  ASSERT_TRUE(estrada_grendo::ateOPrimeiroMarcador(app, d));
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"}) << "the router left the main menu alone";
  EXPECT_GE(servico.service().requestLog().size(), 2u);
  plat::GameObject* marca = achado("MarcadorCha1");
  // These pointers are used again after the lesson. That holds because the lesson is loaded on top
  // and the map's scene is never unloaded in between.
  plat::GameObject* p = achado("Personagem");
  EXPECT_LT((p->position() - marca->position()).length(), 1.5f);
  const plat::Vec3 parado = p->position();

  ASSERT_TRUE(d.tap("MarcadorCha1"));
  ASSERT_TRUE(d.tap("BtnJogar"));
  app.advance(0.1);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"menuLogado", "CHALLENGE_47_1"}));
  app.advance(2.6);  // the panel has closed and the menu has looked again
  EXPECT_TRUE(ControleMenu::inMenu) << "the lesson covers the map: taps in it do not walk";
  ASSERT_TRUE(d.tap("BtnVoltar"));
  app.advance(1.2);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  // The key is the book number, the student code and "atual" joined: 47, 1001, atual. Playing a
  // lesson does not change the stop.
  EXPECT_EQ(app.prefs().getInt("471001atual"), 0);
  EXPECT_LT((p->position() - parado).length(), 0.05f) << "where it stood at the marker";
  EXPECT_TRUE(achado("Adventure")->activeSelf());
  ASSERT_TRUE(d.tap("MarcadorCha1")) << "the map takes taps again";
}

}  // namespace
