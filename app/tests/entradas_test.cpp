// Every entry that opens an activity, tapped as a person would, with the app's own scenes: each
// dictation and challenge button of the activity menu (signed in as a teacher, who sees every
// book, through the book screen and Activities), each stone of every Orvik stage (the stage loaded
// as the map loads it, the character walked to its stones), each marker of the Grendo walking map
// (the road of a student of that book; the map scrolled to the marker's section) with its
// launcher's play button, each lesson of the Lab's books. Each must open the scene it names, and
// that scene must pass the layout check; it is then unloaded before the next. A road's failures
// come in one message, one line per entry. And an entry whose scene the app has not is shown
// switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "app/tests/support/cor_media.h"
#include "lab/data_lab.h"
#include "lab/lab.h"
#include "lab/tela_lessons.h"
#include "navigation/livros_lab.h"
#include "navigation/mapa_grendo.h"
#include "navigation/principal_adventure.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

using plat::GameObject;
using plat::Input;
using plat::Key;

// One entry: where a person taps, and the scene (or Lab page) it must open.
struct Entrada {
  std::string onde;  // "book 52 BtnDic3", "adv1_4 PedraA", ...
  std::string botao;
  std::string cena;
};

std::string juntas(const std::vector<std::string>& linhas) {
  std::string s;
  for (const std::string& l : linhas) s += l + "\n";
  return s;
}

class Entradas : public ::testing::Test {
 protected:
  void SetUp() override { app::registerAll(); }
  void TearDown() override {
    Input::reset();
    plat::Registry::clear();
  }

  // Signed in as the school's teacher, with the book chosen.
  static void professora(int livro, bool comAdventure) {
    plat::Prefs& p = plat::prefs();
    p.setString("AlunoLogado", "2001*S*Marta Rocha*3*prof.marta*1*x*2*0*1*marta.rocha@example.com*");
    p.setString("CodAluno", "2001");
    p.setString("usuarioMikos", "prof.marta");
    p.setString("loginSalvo", "sim");
    p.setInt("livroEscolhido", livro);
    p.setString("ComAdventure", comAdventure ? "S" : "N");
  }
  // A student of one Grendo book only, so that it is the first on the book screen.
  static void alunaGrendo(int livro) {
    testes::contaSalva("1003",
                       "1003*N*Clara Melo*3*clara.melo*1*x*2*0*1*clara.melo@example.com*#" + std::to_string(livro) +
                           "|Grendo " + std::to_string(livro - 46),
                       "clara.melo", std::to_string(livro));
  }

  std::string cenas() {
    std::string s;
    for (const std::string& n : app.eng().sceneNames()) s += (s.empty() ? "" : " ") + n;
    return s;
  }
  GameObject* achado(const std::string& nome) {
    GameObject* o = nullptr;
    app.eng().visitAll([&](GameObject& g) {
      if (!o && g.name() == nome && !g.destroyed()) o = &g;
    });
    return o;
  }

  // Walks the stage's character into the stones' zone (back from an activity it stands there).
  bool chegaAsPedras() {
    GameObject* urso = app.eng().find("Urso");
    if (!urso) return false;
    if (urso->position().x < -3) {
      Input::keyDown(Key::RightArrow);
      app.runUntil([&] { return app.eng().find("Urso")->position().x >= -0.2f; }, 6);
      Input::keyUp(Key::RightArrow);
      app.advance(0.3);
    }
    return app.eng().find("Urso")->position().x >= -3;
  }

  // The road from the main menu: the book, Activities, then with or without the adventure.
  ::testing::AssertionResult entraNasAtividades(int livro, bool comAdventure) {
    app.load("menuLogado");
    app.advance(2.2);
    if (auto r = d.tap("Livro" + std::to_string(livro)); !r) return ::testing::AssertionFailure() << r.error;
    if (!app.runUntil([&] { return app.eng().sceneByName("Modulos") != nullptr; }, 6))
      return ::testing::AssertionFailure() << "no Modulos";
    app.advance(0.2);
    if (!d.tap("BtnAtividades") || !d.tap(comAdventure ? "BtnComAdventure" : "BtnSemAdventure"))
      return ::testing::AssertionFailure() << "no activities button";
    return ::testing::AssertionSuccess();
  }

  // The teacher's road to a book's activity menu.
  ::testing::AssertionResult abreMenuDeAtividades(int livro) {
    professora(0, false);
    plat::prefs().setString("IdLivrosCadastrados", "");
    if (auto r = entraNasAtividades(livro, false); !r) return r;
    if (!app.runUntil([&] { return app.eng().sceneByName("EscolheDidaticos") != nullptr; }, 8))
      return ::testing::AssertionFailure() << "no activity menu for book " << livro << " (loaded: " << cenas() << ")";
    app.advance(1);
    if (plat::prefs().getInt("livroEscolhido") != livro) return ::testing::AssertionFailure() << "another book chosen";
    return ::testing::AssertionSuccess();
  }

  // A student's road to the walking map of a Grendo book.
  ::testing::AssertionResult abreMapaGrendo(int livro) {
    alunaGrendo(livro);
    if (auto r = entraNasAtividades(livro, true); !r) return r;
    if (!app.runUntil([&] { GameObject* a = achado("Adventure"); return a && a->activeSelf(); }, 15))
      return ::testing::AssertionFailure() << "the map of book " << livro << " did not open";
    app.advance(3.5);
    return ::testing::AssertionSuccess();
  }

  // " (the entry is off)" for a button that is not interactable or a scene object whose collider is off.
  std::string desligada(const std::string& nome) {
    GameObject* o = achado(nome);
    auto* s = o ? o->get<plat::Selectable>() : nullptr;
    auto* c = o ? o->get<plat::Collider2D>() : nullptr;
    return (s && !s->isInteractable()) || (!s && c && !c->enabled()) ? " (the entry is off)" : "";
  }

  // Taps the entry, waits for its scene, checks what a person sees, closes the scene. "" when all
  // holds, else the entry's failure line.
  std::string abreEFecha(const Entrada& e, double espera) {
    if (auto r = d.tap(e.botao); !r)
      return e.onde + " -> " + e.cena + ": the tap does not reach it" + desligada(e.botao) + ": " + r.error;
    if (!app.runUntil([&] { return app.eng().sceneByName(e.cena) != nullptr; }, espera))
      return e.onde + " -> " + e.cena + ": no such scene came" + desligada(e.botao) + " (loaded: " + cenas() + ")";
    app.advance(0.5);
    const std::string problemas = cor_media::problemasDeLeitura();
    app.eng().unloadScene(e.cena);
    app.runFrames(3);
    return problemas.empty() ? "" : e.onde + " -> " + e.cena + ": the layout check fails:\n" + problemas;
  }

  plat::TestApp app;
  plat::Driver d{app};
};

// ---------------------------------------------------------------- the activity menu

std::vector<Entrada> botoesDoMenu(int livro) {
  std::vector<Entrada> v;
  const std::string b = std::to_string(livro);
  for (int n = 1; n <= 18; ++n)
    v.push_back({"book " + b + " BtnDic" + std::to_string(n), "BtnDic" + std::to_string(n),
                 "DICTATION_" + b + "_" + std::to_string(n)});
  for (int n = 1; n <= (livro == 51 ? 7 : 6); ++n)
    v.push_back({"book " + b + " BtnCha" + std::to_string(n), "BtnCha" + std::to_string(n),
                 "CHALLENGE_" + b + "_" + std::to_string(n)});
  return v;
}

TEST_F(Entradas, EveryButtonOfTheActivityMenuOpensAReadableScene) {
  std::vector<std::string> falhas;
  for (int livro : {51, 52, 4, 5}) {
    ASSERT_TRUE(abreMenuDeAtividades(livro));
    for (const Entrada& e : botoesDoMenu(livro)) {
      const std::string f = abreEFecha(e, 3);
      if (!f.empty()) falhas.push_back(f);
      // The menu's loading cover goes once the activity came; a failed one leaves it to go too.
      app.runUntil([&] { return !d.visible("TelaLoading"); }, 3);
    }
  }
  EXPECT_TRUE(falhas.empty()) << falhas.size() << " entries fail:\n" << juntas(falhas);
}

// ---------------------------------------------------------------- the Orvik stones

// Stone A of an odd stage 2k+1 is dictation 3k+1, stone B dictation 3k+2; stone A of an even stage
// 2k is challenge k, stone B dictation 3k.
std::vector<Entrada> pedrasDa(const std::string& fase, int n, int livro) {
  const std::string b = std::to_string(livro) + "_";
  if (n % 2 == 1) {
    const int k = (n - 1) / 2;
    return {{fase + " PedraA", "PedraA", "DICTATION_" + b + std::to_string(3 * k + 1)},
            {fase + " PedraB", "PedraB", "DICTATION_" + b + std::to_string(3 * k + 2)}};
  }
  const int k = n / 2;
  return {{fase + " PedraA", "PedraA", "CHALLENGE_" + b + std::to_string(k)},
          {fase + " PedraB", "PedraB", "DICTATION_" + b + std::to_string(3 * k)}};
}

TEST_F(Entradas, EveryStoneOfEveryOrvikStageOpensAReadableScene) {
  std::vector<std::string> falhas;
  const std::pair<int, const char*> series[] = {{51, "adv1_"}, {52, "adv1_"}, {4, "advOrviFase"}, {5, "advOrviFase"}};
  for (auto [livro, prefixo] : series) {
    professora(livro, true);
    for (int n = 1; n < 13; ++n) {
      const std::string fase = prefixo + std::to_string(n);
      app.load(fase);
      app.advance(0.5);
      for (const Entrada& e : pedrasDa(fase, n, livro)) {
        // Back from an activity the stage is rebuilt: the character stands before the stones.
        if (!app.runUntil([&] { return app.eng().sceneNames() == std::vector<std::string>{fase}; }, 3)) {
          falhas.push_back(e.onde + ": the stage did not come back (loaded: " + cenas() + ")");
          break;
        }
        app.advance(0.3);
        if (!chegaAsPedras()) {
          falhas.push_back(e.onde + ": the character does not reach the stones");
          break;
        }
        const std::string f = abreEFecha(e, 3);
        if (!f.empty()) falhas.push_back(f);
        app.advance(6.2);  // a second opening waits for the first one's 6 s
      }
    }
  }
  EXPECT_TRUE(falhas.empty()) << falhas.size() << " entries fail:\n" << juntas(falhas);
}

// ---------------------------------------------------------------- the Grendo map

TEST_F(Entradas, EveryMarkerOfTheGrendoMapOpensAReadableScene) {
  std::vector<std::string> falhas;
  for (int livro : {47, 48, 49}) {
    const std::string b = std::to_string(livro);
    ASSERT_TRUE(abreMapaGrendo(livro));
    GameObject* personagem = achado("Personagem");
    ASSERT_NE(personagem, nullptr);
    const std::vector<plat::Vec2> secoes = personagem->get<navigation::DetectaColisao>()->Posicoes;
    GameObject* mapa = achado("Mapa");
    for (int n = 1; n <= 24; ++n)
      for (const char* tipo : {"Cha", "Dic"}) {
        const std::string marcador = std::string("Marcador") + tipo + std::to_string(n);
        const Entrada e{"book " + b + " " + marcador, marcador,
                        std::string(tipo[0] == 'C' ? "CHALLENGE_" : "DICTATION_") + b + "_" + std::to_string(n)};
        // The map scrolled to the section that shows the marker, as the walk scrolls it.
        GameObject* m = achado(marcador);
        if (!m) {
          falhas.push_back(e.onde + ": no such marker");
          continue;
        }
        for (size_t s = 1; s < secoes.size(); ++s) {
          mapa->setPosition(plat::Vec3(secoes[s]));
          if (plat::Rect{0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())}
                  .contains(d.screenPoint(m)))
            break;
        }
        app.runFrames(2);
        if (auto r = d.tap(marcador); !r) {
          falhas.push_back(e.onde + " -> " + e.cena + ": the tap does not reach it" + desligada(marcador) + ": " + r.error);
          continue;
        }
        const std::string f = abreEFecha({e.onde + " BtnJogar", "BtnJogar", e.cena}, 2);
        if (!f.empty()) falhas.push_back(f);
        app.advance(2);
        if (d.visible("BtnVoltarDidatico")) {
          d.tap("BtnVoltarDidatico");
          app.advance(2);
        }
      }
  }
  EXPECT_TRUE(falhas.empty()) << falhas.size() << " entries fail:\n" << juntas(falhas);
}

// ---------------------------------------------------------------- the Lab

TEST_F(Entradas, EveryLessonOfTheLabBooksOpensAReadablePage) {
  std::vector<std::string> falhas;
  int licoes = 0;
  for (size_t pos = 0; pos < navigation::kLivrosLab.size(); ++pos) {
    const int livro = navigation::kLivrosLab[pos];
    professora(livro, false);
    plat::prefs().setInt("posOrdemLivro", static_cast<int>(pos));
    plat::prefs().setInt("idLivroYuvens", static_cast<int>(pos));
    plat::prefs().setInt("numLivroEscolhidoMenu", livro);
    app.load("Lab");
    app.runFrames(2);
    const std::vector<std::string>* titulos = lab::DataLab::titulos(lab::Lab::listaNomeLivros[pos]);
    if (!titulos) continue;  // a book the Lab lists no lessons of
    const std::string sigla = lab::telaLessons::SiglasYuvens[pos];
    for (size_t i = 1; i <= titulos->size(); ++i, ++licoes) {
      const std::string botao = "btLesson" + std::to_string(i);
      const std::string pagina = sigla + "-Lesson" + std::to_string(i);
      const std::string onde = lab::Lab::listaNomeLivros[pos] + " " + botao + " -> " + pagina;
      if (auto r = d.tap(botao); !r) {
        falhas.push_back(onde + ": the tap does not reach it: " + r.error);
        continue;
      }
      app.advance(2);
      if (!achado(pagina + "(Clone)")) {
        falhas.push_back(onde + ": no page came");
      } else if (const std::string p = cor_media::problemasDeLeitura(); !p.empty()) {
        falhas.push_back(onde + ": the layout check fails:\n" + p);
      }
      if (auto r = d.tap("Fechar_btn"); !r) {
        falhas.push_back(onde + ": its close button does not take the tap: " + r.error);
        app.load("Lab");
        app.runFrames(2);
        continue;
      }
      app.runUntil([&] { return !d.visible("TelaLab"); }, 3);
    }
  }
  EXPECT_GE(licoes, 24) << "the Lab lists the lessons of Kestrio 1 and 2";
  EXPECT_TRUE(falhas.empty()) << falhas.size() << " entries fail:\n" << juntas(falhas);
}

// ---------------------------------------------------------------- entries without a scene

// The app without its activity scenes (only the menus, the stages and the map): every entry that
// would open one is shown switched off, a tap on it opens nothing, and the log names the scene once.
class SemAtividades : public Entradas {
 protected:
  void SetUp() override {
    plat::Registry::clear();
    navigation::registerScenes();
  }
  // Each entry's log line, once: "<where> <entry>: no scene <scene>; the entry is off".
  static void logaUmaVez(const std::string& onde, const std::vector<std::pair<std::string, std::string>>& entradas) {
    for (const auto& [entrada, cena] : entradas) {
      const std::string linha = onde + " " + entrada + ": no scene " + cena + "; the entry is off";
      size_t n = 0;
      for (const std::string& l : plat::logLines()) n += l.find(linha) != std::string::npos;
      EXPECT_EQ(n, 1u) << linha;
    }
  }
  // A tap on an entry that is off opens nothing: the scene stays alone, no loading cover comes.
  void nadaAbre(const std::string& entrada, const std::string& cena, const std::string& cobertura) {
    d.tap(entrada);
    app.advance(3);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{cena}) << entrada;
    EXPECT_FALSE(d.visible(cobertura)) << entrada << ": nothing is being loaded";
  }
};

TEST_F(SemAtividades, AnEntryWhoseSceneTheAppHasNotIsSwitchedOffAndItsLogNamesTheScene) {
  // The activity menu of book 52.
  professora(52, false);
  app.load("EscolheDidaticos");
  app.runFrames(3);
  for (const char* nome : {"BtnDic1", "BtnCha2"}) {
    SCOPED_TRACE(nome);
    GameObject* b = d.find(nome);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(d.visible(nome)) << "shown, switched off";
    EXPECT_FALSE(b->get<plat::Button>()->isInteractable());
    EXPECT_LT(b->get<plat::Image>()->color.a, 0.5f) << "dimmed";
  }
  logaUmaVez("EscolheDidaticos", {{"BtnDic1", "DICTATION_52_1"}, {"BtnCha2", "CHALLENGE_52_2"}});
  nadaAbre("BtnDic1", "EscolheDidaticos", "TelaLoading");

  // Stage 1 of book 51: the character before its stones.
  professora(51, true);
  app.load("adv1_1");
  app.advance(0.5);
  ASSERT_TRUE(chegaAsPedras());
  for (const char* nome : {"PedraA", "PedraB"}) {
    SCOPED_TRACE(nome);
    GameObject* pedra = app.eng().find(nome);
    ASSERT_NE(pedra, nullptr);
    EXPECT_FALSE(pedra->get<plat::Collider2D>()->enabled());
    EXPECT_LT(pedra->get<plat::SpriteRenderer>()->color.a, 0.5f) << "dimmed";
  }
  logaUmaVez("Stone", {{"PedraA", "DICTATION_51_1"}, {"PedraB", "DICTATION_51_2"}});
  nadaAbre("PedraA", "adv1_1", "FundoLoading");

  // The walking map of book 47: the first marker, refreshed every second, logs once.
  ASSERT_TRUE(abreMapaGrendo(47));
  app.advance(2);
  GameObject* marcador = achado("MarcadorCha1");
  ASSERT_NE(marcador, nullptr);
  EXPECT_FALSE(marcador->get<plat::Collider2D>()->enabled());
  EXPECT_LT(marcador->get<plat::SpriteRenderer>()->color.a, 0.5f) << "dimmed";
  logaUmaVez("Marker", {{"MarcadorCha1", "CHALLENGE_47_1"}, {"MarcadorDic1", "DICTATION_47_1"}});
  nadaAbre("MarcadorCha1", "menuLogado", "DidaticosTela");
}

}  // namespace
