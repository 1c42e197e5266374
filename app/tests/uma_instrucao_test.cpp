// One instruction per screen, and the right one: every screen of every shipped activity scene, as
// the chain shows it (the opening screen as the scene loads, then each part brought up the way a
// hand-over brings it: its screen shown, the screen before it hidden), shows at most one
// instruction: a screen's own title, or the table's instruction written for it, never both and
// never two of the table's. And a drag instruction says what is dragged: "drag the word to its
// picture" only where words are dragged and pictures of words wait for them.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "activities/kit/parte.h"
#include "activities/kit/peca.h"
#include "activities/kit/peca_colisor.h"
#include "engine/arrastar.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/conteudo.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace {

std::vector<std::string> cenas() {
  app::registerAll();
  std::vector<std::string> out = plat::Registry::sceneNames();
  plat::Registry::clear();
  return out;
}

std::string nomeDoTeste(const testing::TestParamInfo<std::string>& info) {
  std::string s = info.param;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s + "_" + std::to_string(info.index);
}

bool ehTitulo(const std::string& n) { return n.size() >= 6 && n.compare(n.size() - 6, 6, "Titulo") == 0; }

// A text a child reads as what to do on the screen: the table's instruction, a text the kit wrote
// ("Instrucao") or a screen's title ("Titulo", "<screen>Titulo").
bool lidoComoInstrucao(const plat::ScreenItem& it) {
  if (it.kind != "Text" || it.text.empty()) return false;
  const std::string& n = it.object->name();
  return n == "Instrucao" || ehTitulo(n) || engine::conteudo().ehInstrucao(it.text);
}

// What the screen shows as instructions, one line each; "" when at most one.
std::string maisDeUma(const plat::Driver& d, const std::string& onde) {
  std::vector<std::string> vistas;
  for (const plat::ScreenItem& it : d.screen())
    if (lidoComoInstrucao(it)) vistas.push_back(it.path + " \"" + it.text + "\"");
  if (vistas.size() <= 1) return "";
  std::string s = onde + " shows " + std::to_string(vistas.size()) + " instructions:\n";
  for (const std::string& v : vistas) s += "  " + v + "\n";
  return s;
}

// Another screen of the chain: a part, or an object with a title or an instruction of its own.
bool outraTela(const plat::GameObject& o) {
  if (o.get<kit::Parte>()) return true;
  for (const plat::GameObject* c : o.children())
    if (c->get<plat::Text>() && (ehTitulo(c->name()) || c->name() == "Instrucao")) return true;
  return false;
}

// The pictures of the table's words.
const std::set<std::string>& figurasDePalavras() {
  static const std::set<std::string> todas = [] {
    std::set<std::string> out;
    for (const auto& [k, a] : engine::conteudo().atividades())
      for (const auto* lista : {&a.palavras, &a.frases})
        for (const engine::ItemConteudo& p : *lista)
          if (!p.figura.empty()) out.insert(p.figura);
    return out;
  }();
  return todas;
}

bool arrastavel(const plat::GameObject& o) {
  return o.get<kit::Peca>() || o.get<kit::PecaColisor>() || o.get<engine::DragAndDrop>() ||
         o.get<engine::DragAndDropUtil>();
}

// A piece shows a picture when it holds a word's picture, or no text at all.
bool mostraFigura(const plat::GameObject& peca) {
  bool figura = false, texto = false;
  peca.visit([&](plat::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (auto* img = o.get<plat::Image>(); img && figurasDePalavras().count(img->sprite)) figura = true;
    if (auto* t = o.get<plat::Text>(); t && !t->text.empty()) texto = true;
  });
  return figura || !texto;
}

// What is wrong with the drag instruction the screen shows ("" when it fits or is none): "drag the
// word to its picture" where a picture is dragged, or where no word's picture is shown.
std::string arrasteNaoCabe(plat::TestApp& app, const plat::Driver& d, const std::string& onde) {
  bool diz = false;
  std::string texto;
  for (const plat::ScreenItem& it : d.screen())
    if (it.kind == "Text" && lidoComoInstrucao(it))
      for (const char* l : {"pt", "en", "es"})
        if (it.text == engine::conteudo().instrucao("listen_drag", l)) diz = true, texto = it.text;
  if (!diz) return "";
  int palavras = 0, figuras = 0;
  std::vector<const plat::GameObject*> pecas;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (!o.activeInHierarchy() || !arrastavel(o)) return;
    pecas.push_back(&o);
    (mostraFigura(o) ? figuras : palavras)++;
  });
  if (pecas.empty()) return "";  // nothing dragged yet (a start card)
  bool figuraDePalavra = false;
  for (const plat::ScreenItem& it : d.screen()) {
    if (!it.object->get<plat::Image>()) continue;  // a picture, or a button showing one
    const std::string& sprite = it.object->get<plat::Image>()->sprite;
    bool naPeca = false;
    for (const plat::GameObject* p : pecas) naPeca = naPeca || it.object == p || it.object->isChildOf(p);
    if (!naPeca && figurasDePalavras().count(sprite)) figuraDePalavra = true;
  }
  if (figuras > 0)
    return onde + " says \"" + texto + "\" where " + std::to_string(figuras) + " pictures are dragged\n";
  if (!figuraDePalavra) return onde + " says \"" + texto + "\" and shows no word's picture\n";
  (void)palavras;
  return "";
}

// Brings `parte`'s screen up as a hand-over does: it and what holds it shown, the screens beside
// each of them hidden.
void mostraATelaDe(plat::GameObject& parte) {
  for (plat::GameObject* g = &parte; g; g = g->parent()) {
    if (plat::GameObject* pai = g->parent())
      for (plat::GameObject* irmao : pai->children())
        if (irmao != g && irmao->activeSelf() && outraTela(*irmao)) irmao->setActive(false);
    if (!g->activeSelf()) g->setActive(true);
  }
}

class CadaTela : public testing::TestWithParam<std::string> {};

TEST_P(CadaTela, ShowsOneInstructionAtMost) {
  const std::string& cena = GetParam();
  plat::TestApp app;
  app::registerAll();
  testes::alunaNoLivro(52);
  plat::Prefs& p = plat::prefs();
  p.setString("CenaChamada", cena);
  app.load(cena);
  app.advance(0.5);
  plat::Driver d(app);
  std::vector<plat::Obj> partes;  // a part may take another off as it starts
  // An activity: a challenge or dictation by its name (the Grendo lesson games among them), or a
  // scene with parts or a closing step (the samples, the Lab's).
  bool atividade = cena.rfind("CHALLENGE_", 0) == 0 || cena.rfind("DICTATION_", 0) == 0;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (o.get<kit::Parte>()) partes.push_back(o.handle());
    if (o.get<kit::Parte>() || o.get<kit::Fechamento>()) atividade = true;
  });
  if (!atividade) GTEST_SKIP() << cena << " is no activity";
  std::string falhas = maisDeUma(d, "the opening screen");
  std::string naoCabe = arrasteNaoCabe(app, d, "the opening screen");
  for (const plat::Obj& parte : partes) {
    if (!parte) continue;
    mostraATelaDe(*parte);
    app.advance(0.3);
    falhas += maisDeUma(d, parte->path());
    naoCabe += arrasteNaoCabe(app, d, parte->path());
  }
  EXPECT_EQ(falhas, "");
  EXPECT_EQ(naoCabe, "");
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Todas, CadaTela, testing::ValuesIn(cenas()), nomeDoTeste);

}  // namespace

namespace {

// The instruction each kind of screen asks for, in the child's language, on shipped screens.
TEST(UmaInstrucao, EachScreenSaysWhatItAsks) {
  struct Caso {
    const char* cena;
    const char* parte;  // the part brought up ("" the opening screen)
    const char* texto;  // in English
  };
  const Caso casos[] = {
      {"CHALLENGE_47_10", "", "Listen and tap the cards in the order you hear"},  // cards tapped in order
      {"CHALLENGE_51_1", "Game1_part6", "Find the pairs"},                        // memory cards
      {"CHALLENGE_51_1", "Game1_part7", "Listen and drag the word to its picture"},
      {"CHALLENGE_52_1", "Game1_part7", "Listen and drag the picture to its word"},  // pictures to words
      {"CHALLENGE_47_2", "", "Listen and drag the picture to its place"},  // pictures into frames
      {"CHALLENGE_5_2", "", "Listen and drag the word to its place"},               // into a sentence
      {"DICTATION_51_4", "", "Listen and drag the word to its picture"},  // word boxes onto pictures
      {"DICTATION_52_1", "", "Listen and drag the word to its picture"},
      {"DICTATION_4_1", "", "Listen and drag the word to its picture"},
      {"CHALLENGE_51_7", "Jogo 5", "Drag the picture to its word"},  // pictures onto the trucks' words
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cena) + " " + c.parte);
    plat::TestApp app;
    app::registerAll();
    plat::prefs().setInt(engine::DLgs::kChaveIdioma, 1);
    plat::prefs().setString("CenaChamada", c.cena);
    app.load(c.cena);
    app.advance(0.5);
    if (*c.parte) {
      plat::GameObject* p = nullptr;  // hidden until its turn
      app.eng().visitAll([&](plat::GameObject& o) {
        if (!p && o.name() == c.parte) p = &o;
      });
      ASSERT_NE(p, nullptr);
      mostraATelaDe(*p);
      app.advance(0.3);
    }
    plat::Driver d(app);
    std::vector<std::string> vistas;
    for (const plat::ScreenItem& it : d.screen())
      if (lidoComoInstrucao(it)) vistas.push_back(it.text);
    EXPECT_EQ(vistas, std::vector<std::string>{c.texto});
    plat::Registry::clear();
  }
}

}  // namespace

namespace {

// Our texts follow the language the child chose: the instruction and our button labels on a
// shipped typing game, switched with the flags while it shows; the game's own words stay.
TEST(UmaInstrucao, OurTextsOnAShippedScreenFollowTheLanguageTheChildChose) {
  plat::TestApp app;
  app::registerAll();
  plat::prefs().setInt(engine::DLgs::kChaveIdioma, 0);
  plat::prefs().setString("CenaChamada", "DICTATION_4_11");
  app.load("DICTATION_4_11");
  app.advance(0.5);
  plat::Driver d(app);
  struct Lingua {
    int idioma;
    const char *titulo, *comecar, *ouvir, *voltar;
  };
  const Lingua linguas[] = {
      {0, "Ouça e escreva a palavra", "Começar", "Ouvir", "Voltar"},
      {2, "Escucha y escribe la palabra", "Empezar", "Escuchar", "Volver"},
      {1, "Listen and write the word", "Start", "Listen", "Back"},
  };
  for (const Lingua& l : linguas) {
    SCOPED_TRACE(l.idioma);
    if (l.idioma != 0) {
      engine::DLgs::SetaIdioma(l.idioma);  // as the flags do
      app.advance(0.1);
    }
    EXPECT_EQ(d.text("Titulo"), l.titulo);
    EXPECT_EQ(d.text("BtnStart"), l.comecar);
    EXPECT_EQ(d.text("BtnOuvir1"), l.ouvir);
    EXPECT_EQ(d.text("BtnSair"), l.voltar);
  }
  plat::Registry::clear();
}

}  // namespace
