#pragma once
// The messages screen on an empty scene against the stand-in service seeded for these tests:
// students 501 and 502 (group 6A) and 503 to 505 (6B) of teacher 11, teachers 11, 12 and 13 and the
// coordinator 21 of unit 7, teacher 14 of unit 8, teacher 77 who wrote to 501, staff 31.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/localtime.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "services/mensagem.h"
#include "services/scenes.h"

namespace services::teste {

inline std::string semente() { return (std::filesystem::path(__FILE__).parent_path() / "seed").string(); }

// Who is logged in: code, kind, name, unit.
struct Usuario {
  const char* codigo;
  const char* tipo;
  const char* nome;
  const char* unidade;
};
inline constexpr Usuario kAna{"501", "N", "Ana Lima", "7"};
inline constexpr Usuario kBia{"502", "N", "Bia Reis", "7"};
inline constexpr Usuario kOnze{"11", "S", "Prof Onze", "7"};
inline constexpr Usuario kDoze{"12", "S", "Prof Doze", "7"};
inline constexpr Usuario kOlga{"21", "O", "Olga Coord", "7"};
inline constexpr Usuario kRui{"31", "C", "Rui Staff", "7"};

inline void entra(const Usuario& u, int idioma = 1) {
  plat::prefs().setString("AlunoLogado", std::string(u.codigo) + "*" + u.tipo + "*" + u.nome + "*" + u.unidade +
                                             "*usuario*1*01/01/2010*2*0*1*mail@escola.example*");
  plat::prefs().setString("CodAluno", u.codigo);
  plat::prefs().setString("Nome", u.nome);
  plat::prefs().setString("IdUnidade", u.unidade);
  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", idioma);
}

inline constexpr Usuario kDavi{"504", "N", "Davi Melo", "7"};

// The screen driven as a person would, on whatever network the test gives it.
class TelaBase : public ::testing::Test {
 protected:
  void SetUp() override {
    services::registerScenes();
    plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
  }
  void TearDown() override {
    plat::Registry::clear();
    plat::useWallClock();
  }

  // The screen on its own, once its start and its cover are over.
  Mensagem& abre(const Usuario& u, int idioma = 1) {
    entra(u, idioma);
    if (!app.eng().activeScene()) app.load("vazia");
    tela = app.eng().instantiate(kTemplateMensagens);
    app.advance(1.6);
    return m();
  }
  // Closes the screen without the menu and opens it again for another user.
  Mensagem& reabre(const Usuario& u, int idioma = 1) {
    app.eng().destroy(tela);
    app.runFrames(1);
    return abre(u, idioma);
  }
  Mensagem& m() { return *app.eng().find("CanvasMensagens")->get<Mensagem>(); }
  // Taps and lets the screen's cover go.
  void toca(const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
    app.advance(1.6);
  }
  void escolhe(const std::string& dropdown, const std::string& opcao) {
    ASSERT_TRUE(d.choose(dropdown, opcao)) << dropdown << ": " << opcao;
    app.advance(0.2);
  }
  void digita(const std::string& campo, const std::string& texto) { ASSERT_TRUE(d.type(campo, texto)) << campo; }
  // The names of the message buttons shown.
  std::vector<std::string> botoesVisiveis() {
    std::vector<std::string> v;
    for (plat::GameObject* c : d.find("localBtn")->children())
      if (c->activeInHierarchy()) v.push_back(c->name());
    return v;
  }
  bool ativo(const std::string& nome) {
    plat::GameObject* achado = nullptr;
    app.eng().visitAll([&](plat::GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado && achado->activeInHierarchy();
  }

  plat::TestApp app;
  plat::Driver d{app};
  plat::GameObject* tela = nullptr;
};

// Against the stand-in service.
class TelaMensagens : public TelaBase {
 protected:
  // The requests of one command the service received, in order.
  std::vector<schoolsvc::LoggedCall> pedidos(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> v;
    for (const auto& c : servico.service().requestLog())
      if (c.command == comando) v.push_back(c);
    return v;
  }
  schoolsvc::LocalService servico{semente()};
};

}  // namespace services::teste
