// The dictation scenes of books 51, 52, 4 and 5 opened from the activity menu's entries, against the
// stand-in school service: each shows its instruction, the first round's words of its content
// table activity in the word boxes and their pictures; the nine screens are all in use; one played
// to its end as a child plays it, its report received by the service and Back closing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "activities/dictation/scenes.h"
#include "activities/dictation/tabela_ditados.h"
#include "account/cliente_servidor.h"
#include "activities/kit/tests/visivel.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

struct Ditados : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client

  void SetUp() override {
    navigation::registerScenes();
    dictation::registerScenes();
    plat::assets().addClip("Sons/acerto", 0.6);
    plat::assets().addClip("Sons/erro", 0.6);
    // The upload's reachability probe asks the school service itself, as the runner's setting does.
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
  }
  void TearDown() override {
    plat::Input::reset();
    plat::Registry::clear();
  }

  static const engine::AtividadeConteudo& conteudo(const dictation::Ditado& t) {
    return engine::conteudo().atividade(t.livro, t.unidade(), t.cena());
  }
  // The seed's student of the book, signed in; the words timed at 0.8 s.
  void entra(const dictation::Ditado& t) {
    const bool ana = t.livro == 52;
    plat::Prefs& p = plat::prefs();
    p.setString("usuarioMikos", ana ? "ana.souza" : "bruno.lima");
    p.setString("CodAluno", ana ? "1001" : "1002");
    p.setInt("livroEscolhido", t.livro);
    p.setString("ComAdventure", "N");
    for (const engine::ItemConteudo& w : conteudo(t).palavras) plat::assets().addClip(w.clip, 0.8);
  }
  // The activity menu of the book, and a tap on the dictation's entry.
  void abre(const dictation::Ditado& t) {
    entra(t);
    app.load("EscolheDidaticos");
    app.runFrames(3);
    ASSERT_TRUE(d.tap("BtnDic" + std::to_string(t.numero)));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName(t.cena()) != nullptr; }, 5)) << t.cena();
    app.advance(0.4);
  }
  // The dictation's own object of that name (the menu under it has a "Canvas" and a "Fundo" too).
  plat::GameObject* naCena(const std::string& cena, const std::string& nome) {
    plat::GameObject* achado = nullptr;
    if (plat::Scene* s = app.eng().sceneByName(cena))
      s->visit([&](plat::GameObject& o) {
        if (!achado && o.name() == nome && o.activeInHierarchy()) achado = &o;
      });
    return achado;
  }
  // The word a box shows: its letter fields' texts, left to right.
  std::string palavra(const std::string& caixa) {
    std::string w;
    for (plat::GameObject* campo : d.find(caixa)->children())
      if (auto* f = campo->get<plat::InputField>()) w += f->text();
    return w;
  }
  // The picture slot that shows `figura`, null when none does.
  plat::GameObject* imagemDe(const std::string& figura) {
    for (plat::GameObject* img : d.find("Respostas")->children())
      if (auto* i = img->get<plat::Image>(); i && img->name().rfind("Imagem", 0) == 0 && i->sprite == figura) return img;
    return nullptr;
  }
  // The target that lies under the picture of `figura`, "" when none shows it.
  std::string alvoDe(const std::string& figura) {
    plat::GameObject* img = imagemDe(figura);
    if (img)
      for (plat::GameObject* alvo : d.find("Respostas")->children())
        if (alvo->name().rfind("Resposta", 0) == 0 && alvo->worldRect().center() == img->worldRect().center())
          return alvo->name();
    return "";
  }
  static std::string figuraDe(const dictation::Ditado& t, const std::string& escrita) {
    for (const engine::ItemConteudo& w : conteudo(t).palavras)
      if (plat::text::upper(w.texto) == escrita) return w.figura;
    return "(no word " + escrita + ")";
  }
};

TEST_F(Ditados, EveryEntryOpensItsDictationWithItsInstructionWordsAndPictures) {
  std::set<std::string> telas;
  for (const dictation::Ditado& t : dictation::tabelaDeDitados()) {
    SCOPED_TRACE(t.cena());
    abre(t);
    if (HasFailure()) return;
    EXPECT_EQ(plat::prefs().getString("CenaChamada"), t.cena());
    const engine::AtividadeConteudo& a = conteudo(t);
    ASSERT_GE(a.palavras.size(), 15u) << "five rounds of three words";
    // The instruction, in the app's language, in view.
    plat::GameObject* titulo = naCena(t.cena(), "Titulo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->get<plat::Text>()->text, engine::textoDaInstrucao(a.instrucao));
    EXPECT_EQ(kit::teste::descoberto(d, titulo), "");
    // The first round: the table's first three words in the boxes, each box's picture shown.
    std::vector<std::string> vistas, esperadas;
    for (int n = 1; n <= 3; ++n) {
      const std::string caixa = "Fundo" + std::to_string(n);
      vistas.push_back(palavra(caixa));
      esperadas.push_back(plat::text::upper(a.palavras[static_cast<size_t>(n - 1)].texto));
      EXPECT_EQ(kit::teste::descoberto(d, caixa), "");
      const std::string figura = figuraDe(t, vistas.back());
      EXPECT_NE(alvoDe(figura), "") << vistas.back();
      EXPECT_EQ(kit::teste::descoberto(d, imagemDe(figura)), "") << figura;
    }
    std::sort(vistas.begin(), vistas.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(vistas, esperadas);
    EXPECT_EQ(kit::teste::descoberto(d, "BtnListen"), "");
    plat::GameObject* canvas = naCena(t.cena(), "Canvas");
    ASSERT_NE(canvas, nullptr);
    const dictation::Dic4_16* tela = canvas->get<dictation::Dic4_16>();
    ASSERT_NE(tela, nullptr);
    telas.insert(typeid(*tela).name());
  }
  EXPECT_EQ(telas.size(), 9u) << "each of the nine dictation screens runs in some scene";
}

TEST_F(Ditados, PlayedFromTheMenuToItsEndTheServiceGetsItsReportAndBackClosesIt) {
  const dictation::Ditado t{52, 1, nullptr};
  abre(t);
  ASSERT_FALSE(HasFailure());
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    if (r > 0) app.advance(1.05);  // the round's opening check
    ASSERT_TRUE(d.tap("BtnListen"));
    app.advance(3.1);
    for (int n = 1; n <= 3; ++n) {
      const std::string caixa = "Fundo" + std::to_string(n);
      const std::string alvo = alvoDe(figuraDe(t, palavra(caixa)));
      ASSERT_NE(alvo, "") << palavra(caixa);
      // Round 4 is lost: the first box dropped three times on a picture not its own.
      const std::string errado = alvo == "Resposta1" ? "Resposta2" : "Resposta1";
      for (int k = 0; k < (r == 3 ? 3 : 1); ++k) {
        ASSERT_TRUE(d.drag(caixa, r == 3 ? errado : alvo)) << caixa;
        app.advance(0.7);
      }
      if (r == 3) break;
    }
    app.advance(0.3);
  }
  ASSERT_TRUE(d.visible("painelScore"));
  EXPECT_EQ(d.text("pcent"), "80%");
  EXPECT_EQ(d.text("acertouX"), "4");
  EXPECT_EQ(d.text("errouX"), "1");
  EXPECT_TRUE(d.visible("congrat"));
  EXPECT_EQ(plat::prefs().getInt("totalJogo"), 80);
  app.advance(3);

  std::vector<schoolsvc::LoggedCall> trabalhos;
  for (const schoolsvc::LoggedCall& c : servico.service().requestLog())
    if (c.command == "trabalho_aluno") trabalhos.push_back(c);
  ASSERT_EQ(trabalhos.size(), 1u);
  EXPECT_EQ(trabalhos[0].param("id_aluno"), "1001");
  EXPECT_EQ(trabalhos[0].param("trabalho"), "Zelto Dictation");
  EXPECT_EQ(trabalhos[0].param("livro"), "New Orvik 2");
  EXPECT_EQ(trabalhos[0].param("score"), "80%");
  EXPECT_EQ(trabalhos[0].param("nivel"), "Lesson 1");

  ASSERT_TRUE(d.tap("painelScore/BtnVoltar"));
  app.runFrames(3);
  EXPECT_EQ(app.eng().sceneByName(t.cena()), nullptr);
  EXPECT_TRUE(d.visible("BtnDic1"));
  EXPECT_TRUE(d.find("checkDic1")->get<plat::Image>()->enabled()) << "the entry is ticked";
}

}  // namespace
