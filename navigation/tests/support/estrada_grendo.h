#pragma once
// The demo student's road to the Grendo 1 walking map, as a child takes it: the book on the main
// menu, the activities with the adventure, then a walk to the first challenge's marker, where the
// character stops. Used by the map's own tests and by the app's tests of the lesson games.
#include <gtest/gtest.h>

#include <string>

#include "navigation/mapa_grendo.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/camera.h"

namespace estrada_grendo {

// What the login stored for the demo student (books 52 and 47).
inline void alunoDaDemo(plat::Prefs& p) {
  p.setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#47|Grendo 1");
  p.setString("CodAluno", "1001");
  p.setString("usuarioMikos", "ana.souza");
  p.setString("IdLivrosCadastrados", "52|47");
}

// The first object of that name among every object of the loaded scenes, active or not.
inline plat::GameObject* achado(plat::TestApp& app, const std::string& nome) {
  plat::GameObject* o = nullptr;
  app.eng().visitAll([&](plat::GameObject& g) {
    if (!o && g.name() == nome) o = &g;
  });
  return o;
}

// From the main menu "menuLogado" to the character standing at "MarcadorCha1" of the map of a
// Grendo book the student has (47 for the demo student).
inline ::testing::AssertionResult ateOPrimeiroMarcador(plat::TestApp& app, plat::Driver& d, int livro = 47) {
  app.load("menuLogado");
  app.advance(2.2);
  const std::string botao = "Livro" + std::to_string(livro);
  if (!d.tap(botao)) return ::testing::AssertionFailure() << "no " << botao;
  if (!app.runUntil([&] { return app.eng().sceneByName("Modulos") != nullptr; }, 6))
    return ::testing::AssertionFailure() << "no Modulos";
  app.advance(0.2);
  if (!d.tap("BtnAtividades") || !d.tap("BtnComAdventure")) return ::testing::AssertionFailure() << "no adventure button";
  if (!app.runUntil([&] { plat::GameObject* a = achado(app, "Adventure"); return a && a->activeSelf(); }, 15))
    return ::testing::AssertionFailure() << "the map did not open";
  app.advance(3.5);
  // Walk toward the ground just under the first challenge's marker: the marker stops the character.
  plat::GameObject* marca = achado(app, "MarcadorCha1");
  d.tapAt(plat::Camera::main()->worldToScreen(marca->position() - plat::Vec3{0, 0.8f, 0}).xy());
  if (!app.runUntil([&] { return navigation::movimentacao::ParaCaminhada; }, 6))
    return ::testing::AssertionFailure() << "the character did not stop";
  return ::testing::AssertionSuccess();
}

}  // namespace estrada_grendo
