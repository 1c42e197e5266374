// The language flags, the older login screen and the splash.
#include <gtest/gtest.h>

#include <algorithm>

#include "account/idioma_login_splash.h"
#include "account/scenes.h"
#include "engine/dlgs.h"
#include "platform/testkit/driver.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using engine::DLgs;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {

// The typed password, which the log checks below search for as plain text, so nothing else a test
// prints may contain it.
const std::string kSenha = "Kq7-segredo!";
// A full login record: fields parted by '*', with the student code first and then the user kind
// and the name. Books follow the '#' as id|title, so the id list expected from this one is "51".
const std::string kBruno =
    "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1";

R pagina(const std::string& payload) { return R{.body = ScriptedTransport::page(payload)}; }

struct App {
  // Declared before the driver, which is built from it and holds on to it.
  plat::TestApp app;
  plat::Driver d{app};
  App() {
    account::registerScenes();
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) { plat::ui::canvas(s); });
  }
  ~App() { plat::Registry::clear(); }
  std::string cena() {
    plat::Scene* s = app.eng().activeScene();
    return s ? s->name() : "";
  }
};

TEST(Bandeiras, StartSetsTheStoredLanguageAndAFlagChangesIt) {
  struct Caso {
    const char* nome;
    bool gravado;
    int valor;
    DLgs::IDIOMA esperado;
  };
  const Caso casos[] = {
      {"fresh installation", false, 0, DLgs::IDIOMA::PORTUGUES},
      {"English stored", true, 1, DLgs::IDIOMA::INGLES},
      {"out of range", true, 7, DLgs::IDIOMA::PORTUGUES},
  };
  // The log must show the raw stored value even where the language falls back: 7 is logged as
  // "RECEBE IDIOMA7" while the language becomes PORTUGUES.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    App a;
    if (c.gravado) plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", c.valor);
    a.app.load("menu");
    // DLgs::idioma is static and the previous round left its language there, so this also proves
    // that loading the scene puts it back to PADRAO before the first frame chooses.
    EXPECT_EQ(DLgs::idioma, DLgs::IDIOMA::PADRAO);
    a.app.runFrames(1);
    EXPECT_EQ(DLgs::idioma, c.esperado);
    EXPECT_TRUE(plat::logContains("RECEBE IDIOMA" + std::to_string(c.valor)));
  }
  App a;
  a.app.load("menu");
  // Gets past the opening, so that the flags can be tapped.
  a.app.advance(5.9);
  ASSERT_TRUE(a.d.tap("BandeiraEspanhol"));
  EXPECT_EQ(plat::prefs().getInt("ZeltoMikosAdventure_idiomaSel"), 2);
  EXPECT_EQ(DLgs::idioma, DLgs::IDIOMA::ESPANHOL);
  EXPECT_TRUE(plat::logContains("IDIOMA: 2"));
  a.app.runFrames(1);
  EXPECT_EQ(a.d.text("BtnEntrar"), "Entrar");
  EXPECT_EQ(a.d.text("BtnCriarConta"), "Crear cuenta");
}

TEST(LoginAntigo, RepliesToTheLogin) {
  struct Caso {
    const char* nome;
    R resposta;
    std::string alerta;  // "" when the login enters
    int codZelto;
    std::string nomeUsuario;
    std::string registro, livros;  // an accepted login: the record stored, the book ids
  };
  // For "ab12" the two stored codes part ways: Cod_Zelto is a number and becomes 0, while CodAluno
  // keeps the text up to the first '*'. A short payload such as "abc" counts as a refusal, and a
  // status of 500 counts as no connection.
  const Caso casos[] = {
      {"record", pagina(kBruno), "", 1002, "Bruno Lima", kBruno, "51"},
      {"record whose code is not a number", pagina("ab12*N*Ana*3*"), "", 0, "Ana", "ab12*N*Ana*3*", ""},
      {"payload 0", pagina("0"), "Senha ou usuário incorreto", 0, "", "", ""},
      {"payload of 3 characters", pagina("abc"), "Senha ou usuário incorreto", 0, "", "", ""},
      {"status 400", R{.status = 400, .body = ScriptedTransport::page("0")}, "Senha ou usuário incorreto", 0, "", "", ""},
      {"status 500", R{.status = 500}, "Sem conexão com a internet", 0, "", "", ""},
      {"no answer", R{.noAnswer = true}, "Sem conexão com a internet", 0, "", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    App a;
    a.app.net().setDefault(c.resposta);
    a.app.load("login");
    a.app.runFrames(1);
    ASSERT_TRUE(a.d.type("txtLogUser", "bruno.lima"));
    ASSERT_TRUE(a.d.type("txtLogPassword", kSenha));
    ASSERT_TRUE(a.d.tap("btLogin"));
    // Must be accepted as a tap and yet send nothing, as the count of one request below shows.
    ASSERT_TRUE(a.d.tap("btLogin"));  // a second tap before the answer
    a.app.advance(0.2);
    EXPECT_EQ(a.app.net().count("login"), 1u);
    auto& p = plat::prefs();
    if (c.alerta.empty()) {
      EXPECT_EQ(a.cena(), "menuLogado");
      EXPECT_EQ(p.getString("usuarioMikos"), "bruno.lima");
      EXPECT_EQ(plat::secrets().get("senhaMikos").value_or(""), kSenha);
      EXPECT_EQ(p.getString("loginSalvo"), "sim");
      EXPECT_EQ(p.getInt("Cod_Zelto"), c.codZelto);
      EXPECT_EQ(p.getInt("logado"), 1);
      EXPECT_EQ(p.getString("Nome"), c.nomeUsuario);
      // What the main menu reads: the record, the student code, the books.
      EXPECT_EQ(p.getString("AlunoLogado"), c.registro);
      EXPECT_EQ(p.getString("CodAluno"), c.registro.substr(0, c.registro.find('*')));
      EXPECT_EQ(p.getString("IdLivrosCadastrados"), c.livros);
      EXPECT_EQ(p.getString("tipoUsuario"), "N");
    } else {
      EXPECT_EQ(a.cena(), "login");
      EXPECT_TRUE(a.d.visible("Alerta"));
      EXPECT_EQ(a.d.text("Alerta"), c.alerta);
      EXPECT_FALSE(p.has("loginSalvo"));
      // Asks for the key and not for its value, because 0 is also what an accepted record with an
      // unreadable code stores.
      EXPECT_FALSE(p.has("Cod_Zelto"));
      EXPECT_FALSE(p.has("AlunoLogado"));
      EXPECT_FALSE(plat::secrets().get("senhaMikos"));
    }
    for (const std::string& l : plat::logLines()) {
      EXPECT_EQ(l.find(kSenha), std::string::npos) << l;
      EXPECT_EQ(l.find("Physical Address"), std::string::npos) << l;
    }
  }
}

TEST(LoginAntigo, SavedLoginGoesOnWithoutARequestAndDiagnosticsHoldNoAddresses) {
  App a;
  // Neither a user name nor a password is stored: this flag by itself takes the older screen to
  // the main menu.
  plat::prefs().setString("loginSalvo", "sim");
  a.app.load("login");
  a.app.runFrames(2);
  EXPECT_EQ(a.cena(), "menuLogado");
  EXPECT_EQ(a.app.net().log().size(), 0u);
  // Proves that the diagnostics were written at all; without it the searches for forbidden words
  // would pass on an empty log.
  bool nics = false;
  for (const std::string& l : plat::logLines()) {
    nics |= l.find(" nics") != std::string::npos;
    EXPECT_EQ(l.find("Physical Address"), std::string::npos) << l;
    EXPECT_EQ(l.find("identifier"), std::string::npos) << l;
  }
  EXPECT_TRUE(nics);
}

TEST(LoginAntigo, DiagnosticLinesTellWhatTheDeviceReports) {
  App a;
  plat::Device::setInfo({"Mali-G52", "ARM", "OpenGL ES 3.2", "Android OS 11", "ARM64", 3712, "Handheld", "moto g(9)"});
  // The three flags are loopback, receive only and multicast, as the expected lines show: wlan0
  // with false, true, true gives Ethernet, True, True.
  plat::Device::setNetworkInterfaces({{"lo", true, false, false}, {"wlan0", false, true, true}});
  a.app.load("login");
  a.app.runFrames(1);
  // The lines must appear in this order with nothing between them. The rule under an interface
  // name has one '=' for each character: two for "lo", five for "wlan0".
  const std::vector<std::string> esperadas = {
      "Graphics device name: Mali-G52",
      "Graphics device vendor: ARM",
      "Graphics device version: OpenGL ES 3.2",
      "Operating system: Android OS 11",
      "Processor type: ARM64",
      "Memory size: 3712 MB",
      "Device type: Handheld",
      "Device model: moto g(9)",
      "2 nics",
      "lo",
      "==",
      "  Interface type .......................... : Loopback",
      "  Is receive only.......................... : False",
      "  Multicast................................ : False",
      "wlan0",
      "=====",
      "  Interface type .......................... : Ethernet",
      "  Is receive only.......................... : True",
      "  Multicast................................ : True",
  };
  const auto& l = plat::logLines();
  auto inicio = std::find(l.begin(), l.end(), esperadas.front());
  ASSERT_NE(inicio, l.end());
  // Guards the slice below, which would otherwise run past the end of a shorter log.
  ASSERT_GE(static_cast<size_t>(l.end() - inicio), esperadas.size());
  EXPECT_EQ(std::vector<std::string>(inicio, inicio + static_cast<long>(esperadas.size())), esperadas);
}

TEST(Splash, LoadsItsSceneAloneAfterFourSeconds) {
  for (const char* destino : {"", "login"}) {
    SCOPED_TRACE(destino);
    App a;
    a.app.load("inicio");
    // Set between load and the first frame. The empty case leaves the component's own value, which
    // leads to "menuLogado".
    if (*destino) a.app.eng().find("inicio")->get<account::inicio>()->cenaACarregar = destino;
    // 3.9 s and then 4.1 s in total close in on the change at four seconds from both sides.
    a.app.advance(3.9);
    EXPECT_EQ(a.cena(), "inicio");
    a.app.advance(0.2);
    EXPECT_EQ(a.cena(), *destino ? destino : "menuLogado");
    EXPECT_EQ(a.app.eng().sceneCount(), 1);
  }
}

}  // namespace
