#pragma once
// A challenge of books 52 and 4 played in-process: the app on the test driver with a signed-in
// student, the runner's commands on the driver, and the chain played as a person would
// (jogador23.h).
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "app/tests/support/jogador23.h"
#include "app/tests/support/roda_driver.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace jogo23 {

struct Jogo {
  plat::TestApp app;
  plat::Driver d{app};
  explicit Jogo(int livro = 52) {
    app::registerAll();
    testes::alunaNoLivro(livro);
  }
  ~Jogo() { plat::Registry::clear(); }

  std::string roda(const std::string& comandos) { return testes::rodaNoDriver(app, d, comandos); }
  std::vector<std::string> joga(const std::set<std::string>& perde, std::string* saida,
                                const std::function<void(const std::string&)>& antes = {}, const std::string& ate = "") {
    return jogador23::jogaCadeia([this](const std::string& c) { return roda(c); }, perde, saida, antes, 14, ate);
  }
  // Opens the challenge scene over the activity menu, as the menu does (its name under "CenaChamada").
  void abre(const std::string& cena) {
    app.load("EscolheDidaticos");
    app.runFrames(3);
    plat::prefs().setString("CenaChamada", cena);
    app.eng().loadScene(cena, plat::LoadMode::Additive);
    app.runFrames(3);
  }
  // Opens the challenge scene as the activity menu does (its name under "CenaChamada") and plays its
  // chain, every screen won, until the screen of class `classe` shows; false when it never does.
  bool abreAte(const std::string& cena, const std::string& classe) {
    abre(cena);
    std::string saida;
    const std::vector<std::string> v = joga({}, &saida, {}, classe);
    return !v.empty() && v.back() == classe;
  }
  // The score panel at the chain's end: its percentage, hits and misses, and its congratulations.
  void placarMostra(const std::string& pcent, const std::string& acertos, const std::string& erros) {
    ASSERT_TRUE(d.visible("painelScore"));
    EXPECT_EQ(d.text("pcent"), pcent);
    EXPECT_EQ(d.text("acertouX"), acertos);
    EXPECT_EQ(d.text("errouX"), erros);
    EXPECT_TRUE(d.visible("congrat"));
  }
  int relatorios(const std::string& chave) {
    const std::string r = plat::prefs().getString(chave);
    return static_cast<int>(std::count(r.begin(), r.end(), '*') + app.net().count("trabalho_aluno"));
  }
};

}  // namespace jogo23
