// The on-screen keyboard in the shipped scenes with typed answers, as a child uses it: a tap on the
// field shows the keyboard's key, the key opens the full keyboard clear of the field, the keys type
// into the field, and a tap elsewhere closes it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/registry.h"
#include "engine/teclado.h"
#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/testkit/typeface.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"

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

// The keys as a child sees them, drawn: every key shows its face in letters the app's typeface draws
// (none an empty box), the small form shows a keyboard, the full panel lies on the screen with its
// space bar inside it, and it leaves the target field and every other control of the screen in reach
// (the activities' restart and check, the dictation's Listen and Check).
TEST(TecladoNasCenas, TheKeysAreDrawnInGlyphsTheTypefaceHasAndThePanelLeavesTheScreensControlsInReach) {
  namespace tk = plat::testkit;
  struct Caso {
    const char* cena;
    double espera;
    const char* campo;
    std::vector<const char*> controles;  // that must stay in reach with the keyboard open
  };
  const Caso casos[] = {
      {"SampleCompletar", 3.5, "CampoResposta", {"BtnReiniciar", "BtnVoltar"}},
      {"login", 0.5, "txtLogUser", {"txtLogPassword"}},
      {"DICTATION_4_11", 1.5, "Campo1", {"BtnOuvir1", "BtnSair"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cena);
    Tela t(c.cena, plat::RuntimePlatform::Android);
    t.app.advance(c.espera);
    t.toca(c.campo);
    ASSERT_TRUE(t.d.visible("Tecladinho")) << t.tela();
    plat::GameObject* mini = t.d.find("Tecladinho");
    const tk::Drawn pequeno = tk::draw();
    ASSERT_TRUE(pequeno.ok());
    EXPECT_TRUE(tk::showsPicture(pequeno, mini->worldRect())) << "the small form shows a keyboard";
    t.toca("Tecladinho");
    ASSERT_TRUE(t.d.visible("Tecladao")) << t.tela();
    const tk::Drawn aberto = tk::draw(1920, 1080);
    const plat::Rect tela{0, 0, 1920, 1080};
    const plat::Rect painel = t.d.find("Tecladao")->worldRect();
    const auto dentro = [](const plat::Rect& a, const plat::Rect& b) {
      return a.x >= b.x - 1 && a.y >= b.y - 1 && a.x + a.w <= b.x + b.w + 1 && a.y + a.h <= b.y + b.h + 1;
    };
    EXPECT_TRUE(dentro(painel, tela)) << "the panel lies on the screen\n" << t.tela();
    EXPECT_TRUE(dentro(t.d.find("TeclaEspaco")->worldRect(), painel)) << "the space bar lies in the panel";
    // Each key's face: letters the typeface draws (or a picture), and ink that stands out on the key.
    for (const char* k : {"t0", "t10", "t35", "TeclaShift", "TeclaApaga", "TeclaEspaco", "TeclaFecha"}) {
      SCOPED_TRACE(k);
      plat::GameObject* tecla = t.d.find(k);
      ASSERT_NE(tecla, nullptr);
      std::string face;
      for (const plat::ScreenItem& it : t.d.screen())
        if ((it.kind == "Text" || it.kind == "Image") && it.object->isChildOf(tecla)) face += it.text;
      EXPECT_FALSE(face.empty()) << "the key shows a face";
      EXPECT_TRUE(tk::shippedTypeface().lacks(face).empty()) << face << " has a character the typeface lacks";
      // Read in the middle of the key, where its face is set.
      const plat::Rect r = tecla->worldRect(), meio{r.x + r.w / 4, r.y + r.h / 4, r.w / 2, r.h / 2};
      EXPECT_GE(tk::contrast(aberto, meio), 3.0) << tk::describe(aberto, aberto, meio);
    }
    // The keyboard covers none of the screen's controls.
    for (const char* nome : c.controles) EXPECT_EQ(t.cobertoPor(nome), "") << nome << "\n" << t.tela();
    EXPECT_EQ(t.cobertoPor(c.campo), "") << t.tela();
    for (const plat::ScreenItem& it : t.d.screen()) {
      if (!it.object->get<plat::Selectable>() || !it.interactable) continue;
      EXPECT_EQ(it.coveredBy.find(engine::kControleTeclado), std::string::npos) << it.line() << "\n" << t.tela();
    }
    // The close key closes it, the space key types a space: their labels still say what they do.
    const std::string antes = t.d.text(c.campo);
    t.toca("TeclaEspaco", 0.1);
    EXPECT_EQ(t.d.text(c.campo), antes + " ");
    t.toca("TeclaFecha");
    EXPECT_FALSE(t.d.visible("Tecladao"));
  }
}

// A dictation's letter fields carry the keyboard's letter-box stepping: in a word box whose answer
// has two words, the open field between them, made the keys' target as the dictation's screens make
// it, takes a typed letter in upper case, and a delete there puts back the empty mark "_" a child
// sees in every emptied field of the row.
TEST(TecladoNasCenas, ADictationsOpenLetterFieldTakesTypedLettersAndADeleteShowsItsEmptyMark) {
  // The dictations with two-word answers; the first whose opening round shows an open field.
  plat::InputField* aberto = nullptr;
  std::unique_ptr<Tela> t;
  for (const char* cena : {"DICTATION_4_1", "DICTATION_52_4", "DICTATION_4_4", "DICTATION_4_7", "DICTATION_4_9", "DICTATION_5_4"}) {
    t = std::make_unique<Tela>(cena, plat::RuntimePlatform::Android);
    t->app.advance(1.5);
    for (const char* caixa : {"Fundo1", "Fundo2", "Fundo3"})
      if (plat::GameObject* b = t->d.find(caixa); b && !aberto)
        for (plat::GameObject* campo : b->children())
          if (auto* f = campo->get<plat::InputField>(); f && campo->activeInHierarchy() && f->isInteractable()) aberto = f;
    if (aberto) break;
    t.reset();
  }
  ASSERT_NE(aberto, nullptr) << "no dictation opens on a two-word answer";
  EXPECT_NE(aberto->go().get<engine::PulaInput>(), nullptr);
  engine::Teclado::Texto = aberto;
  engine::Teclado::DeletaUltimo();  // the delete key
  t->app.advance(0.2);
  EXPECT_EQ(aberto->text(), "_") << "the emptied field shows its mark\n" << t->tela();
  engine::Teclado::colocaTexto("a");  // the key a
  t->app.advance(0.2);
  EXPECT_EQ(aberto->text(), "A");
}

// The demo student signs in on the app's keyboard alone: her user name "bruno.lima" and her
// password "orvik-bruno" need the keys "." and "-", which the keyboard shows on the fields of an
// account (drawn, in glyphs the typeface has) and not on a dictation's fields.
TEST(TecladoNasCenas, TheDemoStudentSignsInTypingHerNameAndPasswordOnTheAppsKeyboard) {
  namespace tk = plat::testkit;
  const std::string letras = "0123456789qwertyuiopasdfghjklzxcvbnm";  // the keys t0 to t35
  const std::vector<std::pair<char, std::string>> simbolos{
      {'.', "TeclaPonto"}, {'@', "TeclaArroba"}, {'-', "TeclaHifen"}, {'_', "TeclaSublinhado"}};
  auto tecla = [&](char c) -> std::string {
    if (const size_t i = letras.find(c); i != std::string::npos) return "t" + std::to_string(i);
    for (const auto& [s, nome] : simbolos)
      if (s == c) return nome;
    return "";
  };
  {
    Tela t("DICTATION_4_11", plat::RuntimePlatform::Android);
    t.app.advance(1);
    t.toca("Campo1");
    t.toca("Tecladinho");
    ASSERT_TRUE(t.d.visible("Tecladao"));
    EXPECT_FALSE(t.d.visible("TeclaPonto")) << "a dictation's field keeps the letters and digits";
  }
  plat::Device::setPlatform(plat::RuntimePlatform::Android);
  app::registerAll();
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
  app.load("menu");
  app.advance(6);
  auto toca = [&](const std::string& nome) {
    auto r = d.tap(nome);
    ASSERT_TRUE(r) << nome << ": " << r.error;
    app.advance(0.1);
  };
  auto digita = [&](const std::string& campo, const std::string& texto) {
    toca(campo);
    if (!d.visible("Tecladao")) toca("Tecladinho");
    ASSERT_TRUE(d.visible("Tecladao"));
    for (char c : texto) {
      const std::string k = tecla(c);
      ASSERT_FALSE(k.empty()) << c;
      toca(k);
    }
    EXPECT_EQ(d.find(campo)->get<plat::InputField>()->text(), texto);
  };
  digita("TxtEmail", "bruno.lima");
  const tk::Drawn aberto = tk::draw(1920, 1080);
  ASSERT_TRUE(aberto.ok());
  for (const auto& [s, nome] : simbolos) {
    SCOPED_TRACE(nome);
    ASSERT_TRUE(d.visible(nome));
    EXPECT_TRUE(tk::shippedTypeface().lacks(std::string(1, s)).empty());
    // Its mark is drawn on the key: the key without its label looks otherwise.
    plat::GameObject* rotulo = d.find(nome)->getInChildren<plat::Text>(true)->gameObject();
    rotulo->setActive(false);
    const tk::Drawn semRotulo = tk::draw(1920, 1080);
    rotulo->setActive(true);
    const plat::Rect r = d.find(nome)->worldRect();
    EXPECT_GT(tk::changedShare(aberto, semRotulo, r), 0.0) << tk::describe(aberto, semRotulo, r);
    EXPECT_FALSE(d.find(nome)->worldRect().overlaps(d.find("TeclaApaga")->worldRect()));
  }
  digita("TxtSenha", "orvik-bruno");
  toca("TeclaFecha");
  toca("BtnEntrar");
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("menuLogado") != nullptr; }, 10))
      << "not signed in: " << d.text("Alerta");
  EXPECT_EQ(plat::prefs().getString("CodAluno"), "1002");
}
