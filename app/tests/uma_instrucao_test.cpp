// One instruction per screen: every screen of every shipped activity scene, as the chain shows it
// (the opening screen as the scene loads, then each part brought up the way a hand-over brings it:
// its screen shown, the screen before it hidden), shows at most one instruction: a screen's own
// title, or the table's instruction written for it, never both and never two of the table's.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "activities/kit/parte.h"
#include "activities/kit/fechamento.h"
#include "app/registry.h"
#include "engine/conteudo.h"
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
  plat::Prefs& p = plat::prefs();
  p.setString("usuarioMikos", "ana.souza");
  p.setInt("livroEscolhido", 52);
  p.setString("CodAluno", "1001");
  p.setString("ComAdventure", "N");
  p.setString("CenaChamada", cena);
  app.load(cena);
  app.advance(0.5);
  plat::Driver d(app);
  std::vector<plat::Obj> partes;  // a part may take another off as it starts
  bool atividade = false;
  app.eng().visitAll([&](plat::GameObject& o) {
    if (o.get<kit::Parte>()) partes.push_back(o.handle());
    if (o.get<kit::Parte>() || o.get<kit::Fechamento>()) atividade = true;
  });
  if (!atividade) GTEST_SKIP() << cena << " is no activity";
  std::string falhas = maisDeUma(d, "the opening screen");
  for (const plat::Obj& parte : partes) {
    if (!parte) continue;
    mostraATelaDe(*parte);
    app.advance(0.3);
    falhas += maisDeUma(d, parte->path());
  }
  EXPECT_EQ(falhas, "");
  plat::Registry::clear();
}

INSTANTIATE_TEST_SUITE_P(Todas, CadaTela, testing::ValuesIn(cenas()), nomeDoTeste);

}  // namespace
