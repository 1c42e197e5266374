// Paths past the opening of screens that have no answers to judge, on the shipped scenes, read in the
// drawn frame: a sign-in refused and tried again, the voice recorder's controls one after the other.
#include <gtest/gtest.h>

#include <string>

#include "app/tests/support/caminhos.h"
#include "platform/front/frame_check.h"
#include "platform/net/http_scripted.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"

namespace {

using Caminhos = testes::Caminhos;

// A refused sign-in says why, readably, and takes the fields again: a second name is sent as typed,
// and the one the service accepts enters the main menu.
TEST_F(Caminhos, ASignInRefusedSaysWhyAndTakesTheFieldsAgain) {
  app::registerAll();
  app.net().setDefault({.body = plat::ScriptedTransport::page("0")});
  app.net().reply("login", {{"usuario", "bruno.lima"}},
                  {.body = plat::ScriptedTransport::page("1002*N*Bruno Lima*3*bruno.lima*1*x*1*0*1*bruno.lima@example.com*#51|New Orvik 1")});
  app.load("login");
  app.runFrames(3);
  ASSERT_TRUE(d.type("txtLogUser", "bruna"));
  ASSERT_TRUE(d.type("txtLogPassword", "orvik-bruno"));
  const plat::testkit::Drawn antes = plat::testkit::draw();
  toca("btLogin");
  app.advance(0.5);
  ASSERT_TRUE(d.visible("Alerta"));
  EXPECT_EQ(d.text("Alerta"), "Senha ou usuário incorreto");
  const plat::Rect alerta = obj("Alerta")->worldRect();
  const plat::testkit::Drawn recusado = plat::testkit::draw();
  ASSERT_TRUE(antes.ok() && recusado.ok());
  EXPECT_TRUE(plat::testkit::changed(antes, recusado, alerta)) << plat::testkit::describe(antes, recusado, alerta);
  const plat::Vec2 meio = alerta.center();
  const plat::Rect linha{meio.x - 150, meio.y - 20, 300, 40};  // the middle of the written line
  EXPECT_GE(plat::testkit::contrast(recusado, linha), 4.5) << "the reason is readable";

  // The fields are taken again: the name as now typed goes to the service.
  d.clear("txtLogUser");
  ASSERT_TRUE(d.type("txtLogUser", "bruno.lima"));
  const plat::Rect campo = obj("txtLogUser")->worldRect();
  const plat::testkit::Drawn outroNome = plat::testkit::draw();
  EXPECT_TRUE(plat::testkit::changed(recusado, outroNome, campo, 0.01))
      << plat::testkit::describe(recusado, outroNome, campo);
  toca("btLogin");
  app.advance(0.5);
  ASSERT_EQ(app.net().count("login"), 2u);
  std::string usuario;
  for (const auto& r : app.net().log())
    if (r.command == "login")
      for (const auto& [k, v] : r.params)
        if (k == "usuario") usuario = v;
  EXPECT_EQ(usuario, "bruno.lima");
  EXPECT_EQ(app.eng().activeScene()->name(), "menuLogado");
}

// Each control of the recorder shows what it did where it stands: a preset goes and the label
// names the time, the record control's rim goes while it records and comes back when stopped, the
// play control's rim goes while the recording plays and comes back at its end.
TEST_F(Caminhos, EachControlOfTheRecorderShowsWhatItDid) {
  app::registerAll();
  app.load("GravadorVoz");
  app.runFrames(3);
  // The rims are shown as the recorder waits: where each is drawn is read before it goes.
  const plat::Rect preset = obj("BtnTempo5S")->worldRect();
  const plat::Rect rimGravar = obj("RecButtonBG")->worldRect();
  const plat::Rect rimTocar = obj("PlayButtonBG")->worldRect();
  auto passo = [&](const std::string& botao, const plat::Rect& onde, double espera) {
    SCOPED_TRACE(botao);
    const plat::testkit::Drawn antes = plat::testkit::draw();
    toca(botao);
    app.advance(espera);
    const plat::testkit::Drawn depois = plat::testkit::draw();
    ASSERT_TRUE(antes.ok() && depois.ok());
    EXPECT_TRUE(plat::testkit::changed(antes, depois, onde)) << plat::testkit::describe(antes, depois, onde);
  };
  passo("BtnTempo5S", preset, 0.2);
  EXPECT_EQ(d.text("RecTimeSelect"), "Time Selected 5 S");
  EXPECT_FALSE(d.visible("BtnTempo5S"));
  passo("BtnGravar", rimGravar, 1.0);
  EXPECT_FALSE(d.visible("RecButtonBG")) << "recording";
  passo("BtnParar", rimGravar, 0.2);
  EXPECT_TRUE(d.visible("RecButtonBG")) << "stopped";
  passo("BtnTocar", rimTocar, 0.2);
  EXPECT_FALSE(d.visible("PlayButtonBG")) << "playing";
  app.advance(6);
  EXPECT_TRUE(d.visible("PlayButtonBG")) << "the recording has played to its end";
}

}  // namespace
