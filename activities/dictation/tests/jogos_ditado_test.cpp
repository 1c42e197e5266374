// The listen-and-drag, typing, letter and pair games of the dictation entries of books 51, 52, 4
// and 5, as the activity menu opens them: every row of the table opens from its menu button with
// its instruction and its words, and Back closes it; one new scene of each family is played as a
// child plays it (hear the word, then drag, tap or type it) to its end, against the stand-in school
// service, and its report is what the service receives.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "account/scenes.h"
#include "activities/dictation/digitacao_scenes.h"
#include "activities/dictation/jogos_tabela.h"
#include "activities/dictation/ov_scenes.h"
#include "activities/dictation/scenes_pares.h"
#include "activities/kit/tests/visivel.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "navigation/scenes.h"
#include "platform/core/engine.h"
#include "platform/core/host_page.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/assets.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

using dictation::Familia;
using dictation::JogoDitado;

// The seed's students: Bruno has books 51, 4 and 5, Ana book 52.
struct Aluno {
  std::string codigo, usuario, nome;
};
Aluno alunoDo(int livro) {
  if (livro == 52) return {"1001", "ana.souza", "Ana Souza"};
  return {"1002", "bruno.lima", "Bruno Lima"};
}

struct Menu {
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
  const JogoDitado& j;

  explicit Menu(const JogoDitado& linha) : j(linha) {
    account::registerScenes();
    navigation::registerScenes();
    dictation::registerListenDragScenes();
    dictation::registerScenesPares();
    dictation::registerDigitacaoScenes();
    // The reachability probe asks the stand-in service.
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
    const Aluno a = alunoDo(j.livro);
    plat::Prefs& p = app.prefs();
    p.setString("AlunoLogado", a.codigo + "*N*" + a.nome + "*3*" + a.usuario + "*1*x*1*0*1*" + a.usuario +
                                   "@example.com*#51|New Orvik 1#52|New Orvik 2#4|Orvik 3#5|Orvik 4");
    p.setString("CodAluno", a.codigo);
    p.setString("usuarioMikos", a.usuario);
    p.setInt("livroEscolhido", j.livro);
    p.setString("ComAdventure", "N");
    app.load("EscolheDidaticos");
    app.advance(1);
  }
  ~Menu() {
    account::ClienteServidor::configuraSonda(sondaDePadrao);
    plat::Registry::clear();
  }
  const std::string sondaDePadrao = account::ClienteServidor::enderecoSonda();

  bool carregada() { return app.eng().sceneByName(j.cena()) != nullptr; }
  // The entry's button of the menu, then the loading.
  bool abre() {
    if (!d.tap("BtnDic" + std::to_string(j.jogo))) return false;
    return app.runUntil([&] { return carregada(); }, 4) && (app.advance(0.5), true);
  }
  std::vector<schoolsvc::LoggedCall> pedidos(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> v;
    for (const schoolsvc::LoggedCall& c : servico.service().requestLog())
      if (c.command == comando) v.push_back(c);
    return v;
  }

  // What a child hears on tapping `botao`: the word of the row's activity whose clip plays.
  const engine::ItemConteudo* ouve(const std::string& botao) {
    plat::clearAudioLog();
    EXPECT_TRUE(d.tap(botao)) << botao;
    app.runFrames(1);
    for (const plat::AudioEvent& e : plat::audioLog())
      if (e.kind == plat::AudioEvent::Play || e.kind == plat::AudioEvent::OneShot)
        for (const engine::ItemConteudo& p : dictation::atividadeDe(j).palavras)
          if (p.clip == e.clip) return &p;
    ADD_FAILURE() << botao << " says no word of " << j.cena();
    return nullptr;
  }
  // The shown children of the shown object whose name starts with `prefixo`, in scene order.
  std::vector<plat::GameObject*> vistos(plat::GameObject* pai, const std::string& prefixo) const {
    std::vector<plat::GameObject*> v;
    if (!pai) return v;
    for (plat::GameObject* o : pai->children())
      if (o->activeInHierarchy() && o->name().rfind(prefixo, 0) == 0) v.push_back(o);
    return v;
  }
  // The exercise in view (the one shown child "Exercicio<k>" / "Item<k>" of `pai`, once it comes)
  // and the word its sound button `botao`<k> says.
  struct EmVista {
    plat::GameObject* exercicio = nullptr;
    std::string k;
    const engine::ItemConteudo* palavra = nullptr;
  };
  EmVista ouveOQueEstaEmVista(const std::string& pai, const std::string& prefixo, const std::string& botao) {
    espera([&] { return !vistos(d.find(pai), prefixo).empty(); }, 5);
    const std::vector<plat::GameObject*> v = vistos(d.find(pai), prefixo);
    EXPECT_EQ(v.size(), 1u) << "one " << prefixo << " in view under " << pai;
    if (v.empty()) return {};
    const std::string k = v.front()->name().substr(prefixo.size());
    return {v.front(), k, ouve(botao + k)};
  }
  bool espera(const std::function<bool()>& ate, double limite) { return app.runUntil(ate, limite); }
  bool semEspera(const std::string& bloqueio) {
    return espera([&] { return !d.visible(bloqueio); }, 8);
  }
};

// The players, one a family: each plays the whole game right, as a child who hears each word.

void arrasta(Menu& m) {  // ov_1_1
  ASSERT_TRUE(m.d.tap("btStart"));
  for (int r = 0; r < 6; ++r) {
    SCOPED_TRACE("round " + std::to_string(r + 1));
    ASSERT_TRUE(m.semEspera("fundoEspera"));  // the pictures' preview
    const std::vector<plat::GameObject*> vistos = m.vistos(m.d.find("objetosJogo"), "Exercicio");
    ASSERT_EQ(vistos.size(), 1u);
    plat::GameObject* ex = vistos.front();
    for (plat::GameObject* bt : m.vistos(ex, "btSomCG2")) {
      const engine::ItemConteudo* p = m.ouve(bt->name());
      ASSERT_NE(p, nullptr);
      m.app.advance(1.4);  // the replay lock
      std::string alvo;
      for (plat::GameObject* img : m.vistos(ex, "imagemCG2"))
        if (img->get<plat::Image>()->sprite == p->figura) alvo = img->name();
      ASSERT_NE(alvo, "") << p->texto << " has its picture in the round";
      ASSERT_TRUE(m.d.drag(bt->name(), alvo)) << bt->name() << " -> " << alvo;
      m.app.advance(1.5);
    }
    if (r < 5) {
      ASSERT_TRUE(m.espera([&] { return m.d.visible("pulaRodada"); }, 5));
      ASSERT_TRUE(m.d.tap("pulaRodada"));
    }
  }
}

void pares(Menu& m) {  // OV_1_2, OV_2_2
  ASSERT_TRUE(m.d.tap("btStart"));
  for (int k = 1; k <= 8; ++k) {
    const engine::ItemConteudo* p = m.ouve("pergunta" + std::to_string(k));
    ASSERT_NE(p, nullptr);
    std::string figura;
    for (int i = 1; i <= 8; ++i)
      if (m.d.find("resposta" + std::to_string(i))->get<plat::Image>()->sprite == p->figura)
        figura = "resposta" + std::to_string(i);
    ASSERT_TRUE(m.d.tap(figura)) << p->texto;
    m.app.advance(0.1);
    ASSERT_TRUE(m.semEspera("fundoEspera"));
  }
}

// OV3_1 and OV4_1: hear the word of the exercise in view, type it, Enter.
void digita(Menu& m) {
  ASSERT_TRUE(m.d.tap("BtnStart"));
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("exercise " + std::to_string(i + 1));
    const Menu::EmVista ex = m.ouveOQueEstaEmVista("Canvas", "Exercicio", "BtnOuvir");
    ASSERT_NE(ex.palavra, nullptr);
    ASSERT_TRUE(m.d.type("Campo" + ex.k, ex.palavra->texto));
    ASSERT_TRUE(m.d.key("Return"));
    m.app.advance(0.1);
    ASSERT_TRUE(m.semEspera("fundoEspera"));
  }
}

void escolhePalavra(Menu& m) {  // OV4_2Refeito: the word heard among three
  const size_t total = dictation::atividadeDe(m.j).palavras.size();
  for (size_t i = 0; i < total; ++i) {
    SCOPED_TRACE("exercise " + std::to_string(i + 1));
    const Menu::EmVista ex = m.ouveOQueEstaEmVista("Canvas", "Exercicio", "BtnOuvir");
    const engine::ItemConteudo* p = ex.palavra;
    ASSERT_NE(p, nullptr);
    std::string opcao;
    for (plat::GameObject* o : m.vistos(ex.exercicio, "Opcao"))
      if (m.d.text(o->name()) == p->texto) opcao = o->name();
    ASSERT_TRUE(m.d.tap(opcao)) << p->texto;
    m.app.advance(4.1);  // the right sound, then the move to the next exercise
  }
}

void soletra(Menu& m) {  // OV4_Dict: the word heard, letter by letter on the buttons
  const size_t total = dictation::atividadeDe(m.j).palavras.size();
  for (size_t i = 0; i < total; ++i) {
    SCOPED_TRACE("round " + std::to_string(i + 1));
    m.app.advance(0.6);
    const engine::ItemConteudo* p = m.ouve("BtnSom");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(m.semEspera("FundoEspera"));
    for (char c : plat::text::upper(p->texto)) {
      if (c == ' ') continue;
      std::string botao;
      for (int b = 1; b <= 8 && botao.empty(); ++b)
        if (m.d.text("Letra" + std::to_string(b)) == std::string(1, c)) botao = "Letra" + std::to_string(b);
      ASSERT_TRUE(m.d.tap(botao)) << p->texto << ": " << c;
    }
    EXPECT_EQ(m.d.text("CampoResposta"), plat::text::upper(p->texto));
    ASSERT_TRUE(m.semEspera("FundoEspera"));
  }
}

void preencheCampos(Menu& m) {  // OV3_2: a letter a field, then Check
  const size_t total = dictation::atividadeDe(m.j).palavras.size();
  for (size_t i = 0; i < total; ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    ASSERT_TRUE(m.espera([&] { return m.d.visible("janAtividade"); }, 5));
    const Menu::EmVista item = m.ouveOQueEstaEmVista("janAtividade", "Item", "BtnSom");
    const engine::ItemConteudo* p = item.palavra;
    ASSERT_NE(p, nullptr);
    std::string letras;
    for (char c : p->texto)
      if (std::isalpha(static_cast<unsigned char>(c))) letras += c;
    const std::vector<plat::GameObject*> campos = m.vistos(item.exercicio, "Campo");
    ASSERT_EQ(campos.size(), letras.size()) << p->texto;
    for (size_t l = 0; l < campos.size(); ++l) {
      ASSERT_TRUE(m.d.clear(campos[l]->name()));
      ASSERT_TRUE(m.d.type(campos[l]->name(), std::string(1, letras[l])));
      m.app.advance(0.15);
    }
    ASSERT_TRUE(m.d.tap("BtnCheck"));
    m.app.advance(1.5);
  }
}

struct Partida {
  const char* cena;
  void (*joga)(Menu&);
};

TEST(JogosDitado, OneNewSceneOfEachFamilyPlayedFromTheMenuToItsEndReportsToTheService) {
  for (const Partida& linha : {Partida{"DICTATION_51_14", &arrasta}, Partida{"DICTATION_51_17", &pares},
                               Partida{"DICTATION_4_14", &pares}, Partida{"DICTATION_51_3", &digita},
                               Partida{"DICTATION_4_6", &digita}, Partida{"DICTATION_51_6", &escolhePalavra},
                               Partida{"DICTATION_5_8", &soletra}, Partida{"DICTATION_5_3", &preencheCampos}}) {
    const JogoDitado& j = dictation::jogoDitado(linha.cena);
    SCOPED_TRACE(j.cena());
    plat::HostPage::reset();
    Menu m(j);
    ASSERT_TRUE(m.abre());
    EXPECT_EQ(m.app.prefs().getString("CenaChamada"), j.cena());
    linha.joga(m);
    if (::testing::Test::HasFatalFailure()) return;
    // The closing: a win picture or fireworks first, then the uploads.
    m.espera([&] { return m.d.visible("painelScore") || !plat::HostPage::calls().empty(); }, 10);
    m.app.advance(3);
    const Aluno a = alunoDo(j.livro);
    const std::vector<schoolsvc::LoggedCall> trabalhos = m.pedidos("trabalho_aluno");
    if (!dictation::reporta(j.familia)) {
      // The one-character fields keep no score: the fireworks, then the host page is told.
      EXPECT_TRUE(trabalhos.empty());
      EXPECT_EQ(plat::HostPage::calls(), (std::vector<plat::HostPage::Call>{{"FimJogo", j.jogo}}));
      ASSERT_TRUE(m.d.tap("BtnSair"));
    } else {
      ASSERT_TRUE(m.d.visible("painelScore"));
      EXPECT_EQ(m.d.text("pcent"), "100%");
      EXPECT_TRUE(m.d.visible("congrat"));
      EXPECT_EQ(m.app.prefs().getInt("totalJogo"), 100);
      // The menu ticks the entry.
      EXPECT_TRUE(m.d.find("checkDic" + std::to_string(j.jogo))->get<plat::Image>()->enabled());
      ASSERT_EQ(trabalhos.size(), 1u);
      const schoolsvc::LoggedCall& t = trabalhos[0];
      EXPECT_EQ(t.param("id_aluno"), a.codigo);
      EXPECT_EQ(t.param("trabalho"), "Zelto Dictation");
      EXPECT_EQ(t.param("score"), "100%");
      EXPECT_EQ(t.param("nivel"), "Lesson " + std::to_string(j.jogo));
      const auto problemas = plat::testkit::LayoutCheck{}.run();
      EXPECT_TRUE(problemas.empty()) << "at the score panel:\n" << plat::testkit::report(problemas);
      ASSERT_TRUE(m.d.tap("BtnVoltar"));
    }
    m.app.runFrames(3);
    EXPECT_FALSE(m.carregada());
    EXPECT_EQ(m.app.eng().sceneNames(), (std::vector<std::string>{"EscolheDidaticos"}));
  }
}

// Every row, opened from its menu button: its instruction heads the screen in the app's language,
// what it shows is laid out readably, the words it shows are its activity's, and Back closes it.
TEST(JogosDitado, EveryRowOpensFromItsMenuEntryWithItsInstructionAndWordsAndBackClosesIt) {
  for (const JogoDitado& j : dictation::jogosDitado()) {
    SCOPED_TRACE(j.cena());
    const engine::AtividadeConteudo& a = dictation::atividadeDe(j);
    ASSERT_FALSE(a.palavras.empty()) << "the table has the activity's words";
    Menu m(j);
    ASSERT_TRUE(m.abre());
    // The family's instruction, in Portuguese (no language chosen); the table's entry says the same.
    const std::string chave = dictation::instrucaoDe(j.familia);
    if (j.atividade.empty()) {
      EXPECT_EQ(a.instrucao, chave);
    }
    EXPECT_EQ(m.d.text("Titulo"), engine::conteudo().instrucao(chave, "pt"));
    EXPECT_NE(m.d.text("Titulo"), "");
    EXPECT_EQ(kit::teste::descoberto(m.d, "Titulo"), "");
    // The words the scene names: every picture and clip of its activity is in the pack, each clip
    // with its text in the table (the content walk checks the files of every registered scene).
    for (const engine::ItemConteudo& p : a.palavras) {
      EXPECT_NE(plat::assets().picture(p.figura), nullptr) << p.figura;
      EXPECT_TRUE(plat::assets().clipLength(p.clip)) << p.clip;
      EXPECT_NE(engine::conteudo().textoDoClip(p.clip), "") << p.clip;
    }
    const auto problemas = plat::testkit::LayoutCheck{}.run();
    EXPECT_TRUE(problemas.empty()) << plat::testkit::report(problemas);
    const bool pares = j.familia == Familia::ParesChute || j.familia == Familia::ParesLaco;
    ASSERT_TRUE(m.d.tap(pares ? "BtnVoltar" : "BtnSair"));
    m.app.runFrames(3);
    EXPECT_FALSE(m.carregada());
    EXPECT_TRUE(m.d.visible("BtnDic" + std::to_string(j.jogo)));
  }
}

// What each row's words must give its family's screen: eight pairs of eight different pictures;
// three different pictures in each of the six rounds of the drag game; at most eight letters on
// the letter buttons; and words the unit teaches elsewhere in the table (its challenge or lesson).
TEST(JogosDitado, EachRowsWordsFitItsFamilysScreenAndComeFromItsUnit) {
  for (const JogoDitado& j : dictation::jogosDitado()) {
    SCOPED_TRACE(j.cena());
    const engine::Palavras p(dictation::atividadeDe(j).palavras);
    ASSERT_FALSE(p.empty());
    std::set<std::string> figuras;
    for (size_t i = 0; i < p.size(); ++i) figuras.insert(p[static_cast<int>(i)].figura);
    EXPECT_EQ(figuras.size(), p.size()) << "a picture a word";
    switch (j.familia) {
      case Familia::ParesChute:
      case Familia::ParesLaco:
        EXPECT_GE(p.size(), 8u);
        break;
      case Familia::ArrastaOuvindo:
        for (int r = 0; r < 6; ++r)
          EXPECT_EQ((std::set<std::string>{p[3 * r].figura, p[3 * r + 1].figura, p[3 * r + 2].figura}).size(), 3u) << r;
        break;
      case Familia::BotoesDeLetras:
        for (size_t i = 0; i < p.size(); ++i) {
          std::string t = p[static_cast<int>(i)].texto;
          std::erase(t, ' ');
          EXPECT_LE(t.size(), 8u) << t;
        }
        break;
      default:
        break;
    }
    // The first games of books 4 and 5 have units of their own; the drag game of book 51's unit 2
    // came with the words of its first three units.
    if (!j.atividade.empty() || j.cena() == "DICTATION_51_2") continue;
    std::set<std::string> daUnidade;
    for (const auto& [chave, a] : engine::conteudo().atividades())
      if (std::get<0>(chave) == j.livro && std::get<1>(chave) == j.unidade && a.nome.rfind("DICTATION_", 0) != 0)
        for (const engine::ItemConteudo& w : a.palavras) daUnidade.insert(w.texto);
    for (size_t i = 0; i < p.size(); ++i)
      EXPECT_TRUE(daUnidade.count(p[static_cast<int>(i)].texto)) << p[static_cast<int>(i)].texto << " is taught in unit " << j.unidade;
  }
}

}  // namespace
