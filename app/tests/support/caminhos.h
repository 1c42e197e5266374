#pragma once
// A shipped scene opened on one screen of its chain, as if the screens before it were played, for
// the tests that follow a child past a screen's opening: a wrong pick first, the next turn.
#include <gtest/gtest.h>

#include <string>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace testes {

struct Caminhos : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};

  void TearDown() override { plat::Registry::clear(); }

  // The scene with only the screen `tela` of its chain shown (as if the ones before were played).
  void abre(const std::string& cena, int livro, const std::string& canvas, const std::string& tela) {
    app::registerAll();
    testes::alunaNoLivro(livro);
    plat::prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.runFrames(3);
    for (plat::GameObject* t : app.eng().find(canvas)->children()) t->setActive(t->name() == tela);
    app.runFrames(3);
  }
  plat::GameObject* obj(const std::string& nome) {
    plat::GameObject* o = d.find(nome);
    EXPECT_NE(o, nullptr) << nome;
    return o;
  }
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
    app.advance(0.1);
  }
};

}  // namespace testes
