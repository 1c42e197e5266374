// The layout check over every scene and every screen template the app registers, as each first
// shows: a scene loaded alone as a launcher opens it (a signed-in student of book 52), a template
// made as the app makes it, over an empty screen. One test per scene or template, so the failing ones are listed by name
// with their offending objects. Pictures count by their average colour, read from their files.
//
// Then every activity scene (one with a closing step) at its end, won and lost: won by the
// developer's F1 shortcut where the scene has it, else by its closing step with 9 right answers and
// 1 wrong; lost by its closing step with 3 right and 7 wrong. The ending screen (score panel,
// banner, Back) is checked as the start is, and its percentage, both counts and Back must be drawn
// and uncovered.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "activities/kit/fechamento.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "app/tests/support/cor_media.h"
#include "navigation/atalhos.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

struct Alvo {
  std::string nome;
  bool modelo = false;  // a screen template, not a scene
};

void PrintTo(const Alvo& a, std::ostream* os) { *os << (a.modelo ? "template " : "scene ") << a.nome; }

std::vector<Alvo> alvos() {
  app::registerAll();
  std::vector<Alvo> out;
  for (const std::string& n : plat::Registry::sceneNames()) out.push_back({n, false});
  for (const std::string& n : plat::Registry::templateNames()) out.push_back({n, true});
  plat::Registry::clear();
  return out;
}

std::string nomeDoTeste(const testing::TestParamInfo<Alvo>& info) {
  std::string s = (info.param.modelo ? "template_" : "") + info.param.nome;
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s + "_" + std::to_string(info.index);
}

// A signed-in student of book 52 on the activity menu's road.
void alunaDoLivro52() {
  testes::alunaNoLivro(52);
}

class AoAbrir : public testing::TestWithParam<Alvo> {};

TEST_P(AoAbrir, ReadsAndReachesAsAPersonWould) {
  const Alvo& alvo = GetParam();
  plat::TestApp app;
  app::registerAll();
  alunaDoLivro52();
  plat::Prefs& p = plat::prefs();
  if (alvo.modelo) {
    plat::Registry::addScene("Tela vazia", [](plat::Scene& s) { plat::ui::canvas(s); });
    app.load("Tela vazia");
    // As the app makes it: at the root when it brings its own canvas, else on the screen's.
    plat::GameObject* feito = app.eng().instantiate(alvo.nome);
    ASSERT_NE(feito, nullptr);
    if (!feito->get<plat::Canvas>() && !feito->getInChildren<plat::Canvas>(true)) {
      app.eng().destroy(feito);
      app.eng().instantiate(alvo.nome, app.eng().find("Canvas"));
    }
  } else {
    p.setString("CenaChamada", alvo.nome);
    app.load(alvo.nome);
  }
  app.runFrames(5);
  const std::string problemas = cor_media::problemasDeLeitura();
  EXPECT_TRUE(problemas.empty()) << problemas;
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Todas, AoAbrir, testing::ValuesIn(alvos()), nomeDoTeste);

// ---------------------------------------------------------------- at the end

struct Final {
  std::string cena;
  bool ganha = true;
  size_t ordem = 0;  // the scene's place among every scene and template (what keeps names apart)
  std::string semCena;  // a test named on the command line that no scene answers to
};

void PrintTo(const Final& f, std::ostream* os) {
  if (!f.semCena.empty())
    *os << "no scene";
  else
    *os << "scene " << f.cena << (f.ganha ? " won" : " lost");
}

// The closing steps of the loaded scenes, those switched on first.
std::vector<kit::Fechamento*> fechamentos(plat::TestApp& app) {
  std::vector<kit::Fechamento*> ativos, outros;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (auto* f = o.get<kit::Fechamento>()) (o.activeInHierarchy() ? ativos : outros).push_back(f);
  });
  ativos.insert(ativos.end(), outros.begin(), outros.end());
  return ativos;
}

std::string nomeDoFinal(const Final& f) {
  if (!f.semCena.empty()) return f.semCena;
  std::string s = f.cena + (f.ganha ? "_won" : "_lost");
  for (char& c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return s + "_" + std::to_string(f.ordem);
}

// The tests the command line names one by one (as ctest runs each test alone), by their whole
// names; none when it names none or names them by a pattern.
std::set<std::string> testesNomeados() {
  const std::string filtro = GTEST_FLAG_GET(filter);
  std::set<std::string> out;
  if (filtro.find_first_of("*?-") != std::string::npos) return {};
  for (size_t a = 0; a <= filtro.size();) {
    size_t b = std::min(filtro.find(':', a), filtro.size());
    if (b > a) out.insert(filtro.substr(a, b - a));
    a = b + 1;
  }
  return out;
}

// The activity scenes: those that hold a closing step once loaded as a launcher opens them. (The
// Grendo lesson games end in a score scene of their own, checked as that scene opens.) Finding
// them loads every scene; a run that names its tests one by one makes only those it names.
std::vector<Final> finais() {
  std::vector<Final> out;
  const std::vector<Alvo> todos = alvos();
  if (std::set<std::string> nomeados = testesNomeados(); !nomeados.empty()) {
    const std::string prefixo = "Todas/AoTerminar.ItsEndingScreenReadsAndReachesAsAPersonWould/";
    for (size_t i = 0; i < todos.size(); ++i)
      for (bool ganha : {true, false}) {
        Final f{todos[i].nome, ganha, i, ""};
        if (!todos[i].modelo && nomeados.erase(prefixo + nomeDoFinal(f))) out.push_back(f);
      }
    // One no scene answers to still runs, and fails: a name that went out of step with the scenes
    // is not a test quietly skipped.
    for (const std::string& n : nomeados)
      if (n.rfind(prefixo, 0) == 0) out.push_back({"", true, 0, n.substr(prefixo.size())});
    return out;
  }
  for (size_t i = 0; i < todos.size(); ++i) {
    const Alvo& a = todos[i];
    if (a.modelo) continue;
    bool atividade = false;
    {
      plat::TestApp app;
      app::registerAll();
      alunaDoLivro52();
      plat::prefs().setString("CenaChamada", a.nome);
      app.load(a.nome);
      app.runFrames(2);
      atividade = !fechamentos(app).empty();
      plat::Registry::clear();
    }
    if (atividade)
      for (bool ganha : {true, false}) out.push_back({a.nome, ganha, i, ""});
  }
  return out;
}

kit::Fechamento* fechado(plat::TestApp& app) {
  for (kit::Fechamento* f : fechamentos(app))
    if (f->fechou()) return f;
  return nullptr;
}

// A chain whose closing step lies on its last screen, as the chain reaches it: that screen (and what
// holds it) comes up in place of the screens shown beside it.
void vaiParaATelaDe(plat::GameObject& o) {
  for (plat::GameObject* g = &o; g; g = g->parent()) {
    if (g->activeSelf()) continue;
    if (plat::GameObject* pai = g->parent())
      for (plat::GameObject* irmao : pai->children())
        if (irmao != g && irmao->activeSelf()) irmao->setActive(false);
    g->setActive(true);
  }
}

class AoTerminar : public testing::TestWithParam<Final> {};

TEST_P(AoTerminar, ItsEndingScreenReadsAndReachesAsAPersonWould) {
  const Final& fim = GetParam();
  ASSERT_TRUE(fim.semCena.empty()) << "no activity scene goes by the name " << fim.semCena;
  plat::TestApp app;
  plat::Driver d{app};
  app::registerAll();
  alunaDoLivro52();
  // The developer's account: F1 ends an activity at 100 %.
  plat::prefs().setString("email", "tester@zelto.test");
  navigation::pirata::dominioDesenvolvedor = "zelto.test";
  plat::prefs().setString("CenaChamada", fim.cena);
  app.load(fim.cena);
  app.runFrames(5);
  ASSERT_FALSE(fechamentos(app).empty());

  if (fim.ganha) {
    ASSERT_TRUE(d.key("F1"));
    app.advance(0.5);
  }
  if (!fechado(app)) {
    kit::Fechamento* f = fechamentos(app).front();
    vaiParaATelaDe(f->go());
    app.runFrames(2);
    const std::string codigo = fim.cena.rfind("DICTATION_", 0) == 0 ? "D" : "C";
    f->acabaJogo(codigo, fim.ganha ? 9 : 3, fim.ganha ? 1 : 7);
  }
  app.advance(1.5);
  kit::Fechamento* f = fechado(app);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->painelScore);
  EXPECT_TRUE(f->painelScore->activeInHierarchy()) << "the score panel shows";
  // What the child must see of it: the percentage, both counts and Back, drawn and uncovered.
  std::vector<plat::GameObject*> aVer;
  for (const plat::Comp<plat::Text>& t : {f->pcent, f->acertouX, f->errouX})
    if (t) aVer.push_back(&t->go());
  f->painelScore->visit([&](plat::GameObject& o) {
    if (o.name() == "BtnVoltar" && o.activeInHierarchy()) aVer.push_back(&o);
  });
  EXPECT_EQ(aVer.size(), 4u) << "the percentage, both counts and Back";
  for (plat::GameObject* o : aVer) {
    bool visto = false;
    for (const plat::ScreenItem& it : d.screen())
      if (it.object == o) visto = it.coveredBy.empty();
    EXPECT_TRUE(visto) << o->name() << " is not shown, or covered";
  }
  const std::string problemas = cor_media::problemasDeLeitura();
  EXPECT_TRUE(problemas.empty()) << problemas;
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Todas, AoTerminar, testing::ValuesIn(finais()),
                         [](const testing::TestParamInfo<Final>& info) { return nomeDoFinal(info.param); });

}  // namespace
