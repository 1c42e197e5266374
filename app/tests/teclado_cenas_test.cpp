// The on-screen keyboard in the shipped scenes with typed answers, as a child uses it: a tap on the
// field shows the keyboard's key, the key opens the full keyboard clear of the field, the keys type
// into the field, and a tap elsewhere closes it.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/registry.h"
#include "engine/teclado.h"
#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"

namespace {

struct Tela {
  plat::TestApp app;
  plat::Driver d{app};
  Tela(const std::string& cena, plat::RuntimePlatform aparelho) {
    plat::Device::setPlatform(aparelho);
    app::registerAll();
    // Opened alone, its name stored as a launcher does.
    plat::prefs().setString("CenaChamada", cena);
    app.load(cena);
    app.advance(0.5);
  }
  ~Tela() { plat::Registry::clear(); }
  void toca(const std::string& nome, double depois = 0.3) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error << "\n" << tela();
    app.advance(depois);
  }
  std::string tela() const {
    std::string s;
    for (const auto& it : d.screen()) s += it.line(true) + "\n";
    return s;
  }
  // What a tap at the centre of the object meets, when not the object itself ("" when nothing does).
  std::string cobertoPor(const std::string& nome) const {
    for (const auto& it : d.screen())
      if (it.object == d.find(nome)) return it.coveredBy;
    return "not on screen";
  }
};

// The adults' gate of the sign-up asks for three digits spelt out ("quatro,três e seis:").
void passaPortaoDosAdultos(Tela& t) {
  static const std::vector<std::string> nomes{"zero", "um",   "dois", "três", "quatro",
                                              "cinco", "seis", "sete", "oito", "nove"};
  std::string pedido = t.d.text("textoNumeros");
  for (char& c : pedido)
    if (c == ',' || c == ':') c = ' ';
  std::istringstream palavras(pedido);
  for (std::string p; palavras >> p;)
    for (size_t n = 0; n < nomes.size(); ++n)
      if (p == nomes[n]) t.toca("Numero" + std::to_string(n));
}

}  // namespace

TEST(TecladoNasCenas, ATapOnAFieldShowsTheKeyboardWhoseKeysTypeIntoItAndATapElsewhereClosesIt) {
  struct Caso {
    const char* cena;
    std::function<void(Tela&)> ate;  // what a child does before the field is in reach
    const char* campo;
    plat::Vec2 fora;  // a point clear of the keys and of every field
    plat::RuntimePlatform aparelho = plat::RuntimePlatform::Android;
  };
  const Caso casos[] = {
      {"SampleCompletar", [](Tela& t) { t.app.advance(3); }, "CampoResposta", {960, 700}},
      {"login", [](Tela&) {}, "txtLogUser", {960, 900}},
      // On a desktop the same tap elsewhere closes it.
      {"login", [](Tela&) {}, "txtLogPassword", {960, 900}, plat::RuntimePlatform::Linux},
      {"menu", [](Tela& t) { t.app.advance(6); }, "TxtEmail", {300, 600}},
      {"menu",
       [](Tela& t) {
         t.app.advance(6);
         t.toca("BtnCriarConta", 2);
         t.toca("BtnAvancar1", 2);
         passaPortaoDosAdultos(t);
         t.app.advance(2);
       },
       "eMailCadastro", {150, 250}},
      {"DICTATION_4_11", [](Tela& t) { t.app.advance(1); }, "Campo1", {960, 900}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cena) + " " + c.campo);
    Tela t(c.cena, c.aparelho);
    c.ate(t);
    ASSERT_EQ(t.cobertoPor(c.campo), "") << t.tela();
    EXPECT_FALSE(t.d.visible("Tecladinho")) << "closed until a field is tapped";
    t.toca(c.campo);
    ASSERT_TRUE(t.d.visible("Tecladinho")) << t.tela();
    EXPECT_EQ(t.cobertoPor("Tecladinho"), "");
    t.toca("Tecladinho");
    ASSERT_TRUE(t.d.visible("Tecladao")) << t.tela();
    EXPECT_EQ(t.cobertoPor(c.campo), "") << "the field stays in sight\n" << t.tela();
    const std::string antes = t.d.text(c.campo);
    // "cat" with a slip mended: typed quickly, a tap every 0.1 s.
    for (const char* k : {"t31", "t20", "t15", "TeclaApaga", "t14"}) t.toca(k, 0.1);
    t.app.advance(0.5);
    EXPECT_EQ(t.d.text(c.campo), antes + "cat");
    EXPECT_TRUE(t.d.visible("Tecladao")) << "taps on the keys keep it open";
    t.d.tapAt(c.fora);
    t.app.advance(0.5);
    EXPECT_FALSE(t.d.visible("Tecladao")) << t.tela();
    EXPECT_FALSE(t.d.visible("Tecladinho"));
    EXPECT_EQ(t.d.text(c.campo), antes + "cat");
  }
}
