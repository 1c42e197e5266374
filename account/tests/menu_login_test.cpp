// The login screen "menu", driven as a person would: typed logins against canned replies and against
// the stand-in school service, and the saved login at the next start.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>
#include <httplib.h>
#include <thread>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "account/cliente_servidor.h"
#include "account/menu_login.h"
#include "account/registro_login.h"
#include "account/scenes.h"
#include "platform/testkit/driver.h"
#include "platform/ui/events.h"
#include "platform/net/http.h"
#include "platform/net/http_curl.h"
#include "platform/net/tls_certs.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"
#include "platform/testkit/step_check.h"

namespace fs = std::filesystem;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;

namespace {

// Searched for in log lines, request addresses and the preference files, so no user name, record
// or message in these tests may contain it.
const std::string kSenha = "Kq7-segredo!";
// Fields are counted from 0 between the '*': 0 is the code, 1 the user kind, 2 the name, 3 the
// unit and 10 the e-mail. Each '#' starts a book as id|title, so this record gives the ids "51|47"
// and the titles "New Orvik 1|Grendo 1".
const std::string kBruno =
    "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1#47|Grendo 1";
// Kind S is staff. The record has no '#' part, and a staff login enters without any book.
const std::string kMarta = "2001*S*Marta Rocha*3*prof.marta*1*x*2*0*0*marta@example.com*";
// A student whose one book is a Grendo title: the service accepts the login, but the screen
// refuses it with the message about the missing book.
const std::string kClara = "1003*N*Clara Melo*3*clara.melo*1*x*2*0*1*clara@example.com*#47|Grendo 1";

R pagina(const std::string& payload) { return R{.body = ScriptedTransport::page(payload)}; }

std::string pref(const char* k) { return plat::prefs().getString(k); }
// Tells whether an entry exists and not what it holds, so a stored empty password would count as
// saved.
bool temSenhaSalva() { return plat::secrets().get(account::segredo::senhaMikos).has_value(); }

// The random suffix keeps runs at the same time, or leftovers of an earlier run, from sharing a
// folder. The caller removes the folder.
fs::path pastaTemporaria(const std::string& nome) {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / ("zelto-h10-" + nome + "-" + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

// The login screen on a fresh app, with a stand-in main menu.
struct TelaMenu {
  // Must stay ahead of the driver, which is built from it.
  plat::TestApp app;
  plat::Driver d{app};

  TelaMenu() {
    account::registerScenes();
    // The tests need to reach this scene and read its name; the text merely gives it something to
    // show.
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) {
      plat::ui::text(plat::ui::canvas(s), "MenuPrincipal", {0, 0, 400, 80}, "menu principal");
    });
  }
  ~TelaMenu() { plat::Registry::clear(); }

  // Starts the screen and waits for the opening (5 s) and the panel's parts to scale in.
  void abre() {
    // 5 s of opening, 0.5 s before the buttons start to grow and the rest for them to reach full
    // size. Before that the parts of the panel are at scale zero.
    app.load("menu");
    app.advance(5.9);
  }
  std::string cena() {
    plat::Scene* s = app.eng().activeScene();
    return s ? s->name() : "";
  }
  bool carregando() const { return d.visible("TelaLoad"); }
  // Types the credentials, presses Enter and waits until the loading overlay is gone.
  void entra(const std::string& usuario, const std::string& senha) {
    // An empty argument types nothing, so the field keeps what it already holds. Callers that need
    // an empty field must clear it themselves.
    if (!usuario.empty()) {
      ASSERT_TRUE(d.type("TxtEmail", usuario)) << "user name";
    }
    if (!senha.empty()) {
      ASSERT_TRUE(d.type("TxtSenha", senha)) << "password";
    }
    // A failed ASSERT leaves this helper and not the test that called it, so the caller goes on to
    // its own checks.
    ASSERT_TRUE(d.tap("BtnEntrar"));
    // The overlay goes away once the answer has been handled. An accepted login is then still on
    // this screen, because the main menu is loaded a second later; callers that want the menu wait
    // for it themselves.
    ASSERT_TRUE(app.runUntil([&] { return !carregando(); }, 5));
  }
  // Any object of the loaded scenes by name, switched off or not.
  plat::GameObject* objeto(const std::string& nome) {
    // The first object visited with the name wins, and the result is null when there is none. The
    // visit itself runs to its end.
    plat::GameObject* achado = nullptr;
    app.eng().visitAll([&](plat::GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado;
  }
  // Both components sit on the same object, "ScriptsMenu": this one drives the opening and the
  // panels, the next one the button's login.
  account::AnimacaoMenu* anim() { return app.eng().find("ScriptsMenu")->get<account::AnimacaoMenu>(); }
  account::AcoesMenu* acoes() { return app.eng().find("ScriptsMenu")->get<account::AcoesMenu>(); }
};

// ---------------------------------------------------------------- opening

TEST(Abertura, CoversFiveSecondsThenThePanelScalesInAndCloudsWrap) {
  TelaMenu t;
  t.app.load("menu");
  // 4.9 s, just short of the end of the opening; the next step goes to 5.1 s, just past it.
  t.app.advance(4.9);
  EXPECT_TRUE(t.d.visible("PnlAbertura"));
  EXPECT_FALSE(t.objeto("PnlLogin")->activeSelf());
  EXPECT_FALSE(t.objeto("LoadBorda")->activeSelf()) << "hidden after its fade-out at 4.1 s + 0.2 s";
  // Both components of the screen reach the one tween starter of "controle".
  engine::IKVYTween* tw = t.d.find("controle")->get<engine::IKVYTween>();
  ASSERT_NE(tw, nullptr);
  EXPECT_EQ(t.anim()->IKVYTween.get(), tw);
  EXPECT_EQ(t.acoes()->IKVYTween.get(), tw) << "the sign-up and recovery panels animate through it";
  t.app.advance(0.2);
  EXPECT_FALSE(t.d.visible("PnlAbertura"));
  EXPECT_TRUE(t.objeto("PnlLogin")->activeSelf());
  EXPECT_EQ(t.d.find("BtnCriarConta")->localScale(), (plat::Vec3{0, 0, 0})) << "scales in after 0.5 s";
  // Now at 5.9 s, the same point that abre() waits for.
  t.app.advance(0.8);
  EXPECT_EQ(t.d.find("BtnCriarConta")->localScale(), plat::Vec3::one());
  EXPECT_EQ(t.app.net().log().size(), 0u) << "no saved login: no request";

  plat::GameObject* nuvem = t.d.find("nuvem1");
  float x = nuvem->localPosition().x;
  t.app.runFrames(1);
  EXPECT_FLOAT_EQ(nuvem->localPosition().x, x - 2);
  // One pixel past the left limit of -900, so the next frame sends the cloud back to 1000; less
  // that frame's 2 px it stands at 998.
  nuvem->setLocalPosition({-901, nuvem->localPosition().y, 0});
  t.app.runFrames(1);
  EXPECT_FLOAT_EQ(nuvem->localPosition().x, 998);
}

// The clouds drift across the sky behind the login panel, and never behind its see-through
// paper, where they would show through its top edge: over a whole round of their drift (each
// goes 2 px a frame from x 1000 to -900), none meets the panel.
TEST(Abertura, TheDriftingCloudsPassAboveTheLoginPanelNeverThroughIt) {
  TelaMenu t;
  t.abre();
  // Measured once, since the panel has stopped moving after abre().
  const plat::Rect painel = t.d.find("PnlLogin")->worldRect();
  std::vector<plat::GameObject*> nuvens;
  for (int i = 1; i <= 4; ++i) nuvens.push_back(t.d.find("nuvem" + std::to_string(i)));
  for (plat::GameObject* n : nuvens) ASSERT_NE(n, nullptr);
  // Drawn before the panel: behind it.
  std::vector<std::string> ordem;
  for (const plat::ScreenItem& it : t.d.screen()) ordem.push_back(it.path);
  // Position in the drawing order. A path that is not on the screen gets the length of the list,
  // so a cloud that is not drawn fails the comparison below.
  const auto onde = [&](const std::string& caminho) { return std::find(ordem.begin(), ordem.end(), caminho) - ordem.begin(); };
  for (int i = 1; i <= 4; ++i) EXPECT_LT(onde("Canvas/nuvem" + std::to_string(i)), onde("Canvas/PnlLogin"));
  // 1000 frames at 2 px make 2000 px, more than the 1900 px from 1000 to -900, so each cloud
  // covers its whole course wherever it started. Looking every 5 frames means a step of 10 px
  // between checks.
  for (int quadro = 0; quadro < 1000; quadro += 5) {
    for (plat::GameObject* n : nuvens) {
      const plat::Rect r = n->worldRect();
      // Two rectangles meet when they overlap on both axes. The comparisons are strict, so edges
      // that merely touch do not count.
      const bool encontra = r.x < painel.x + painel.w && painel.x < r.x + r.w && r.y < painel.y + painel.h && painel.y < r.y + r.h;
      ASSERT_FALSE(encontra) << n->name() << " at " << n->localPosition().x << ", " << n->localPosition().y
                             << " meets the panel, frame " << quadro;
    }
    t.app.runFrames(5);
  }
}

TEST(Abertura, TitleWordFadesInAtOneSecondAndTheGroundBobsAfterTheOpening) {
  TelaMenu t;
  t.app.load("menu");
  t.app.runFrames(1);
  EXPECT_FALSE(t.d.visible("TxtQesk")) << "transparent from the start of the opening";
  // With the single frame before it this is still short of one second, so the fade has not begun;
  // 0.4 s more takes it past its end.
  t.app.advance(0.9);
  EXPECT_FALSE(t.d.visible("TxtQesk"));
  t.app.advance(0.4);
  EXPECT_TRUE(t.d.visible("TxtQesk"));
  EXPECT_FLOAT_EQ(t.objeto("TxtQesk")->get<plat::Graphic>()->renderAlpha(), 1);

  t.app.advance(3.8);  // the opening has ended
  plat::GameObject* chao2 = t.d.find("chao2");
  // The lowest and the highest place of the strip over the next `segundos`.
  auto faixa = [&](double segundos) {
    float baixo = chao2->localPosition().y, alto = baixo;
    // The condition never becomes true, so the run lasts the full time and the lambda serves to
    // sample the height on each check.
    t.app.runUntil(
        [&] {
          baixo = std::min(baixo, chao2->localPosition().y);
          alto = std::max(alto, chao2->localPosition().y);
          return false;
        },
        segundos);
    return std::pair{baixo, alto};
  };
  // The three windows follow one another: 0 to 1.5 s, 1.5 to 2.2 s and 2.2 to 3.5 s. Each one
  // holds a single turning point, near 1, 2 and 3 s, so changing one length shifts what the later
  // windows see. The strip travels 60 px, from -891.5 to -951.5.
  EXPECT_NEAR(faixa(1.5).first, -951.5f, 0.5f) << "down in the first second";
  EXPECT_NEAR(faixa(0.7).second, -891.5f, 0.5f) << "up again in the next";
  EXPECT_NEAR(faixa(1.3).first, -951.5f, 0.5f) << "and the next cycle";
}

// ---------------------------------------------------------------- typed login

TEST(LoginDigitado, AcceptedLoginStoresTheAccountAndEntersOneSecondLater) {
  struct Caso {
    const char* nome;
    std::string usuario, registro, codigo, tipo;
    std::string ids, titulos;  // the book lists afterwards ("OLD" when a staff login keeps them)
  };
  // The part after the '#' ends up in two parallel lists joined by '|', one of ids and one of
  // titles, in the order of the record. Any Orvik title lets a student in, as the row with Orvik 3
  // alone shows.
  const Caso casos[] = {
      {"student with Orvik and Grendo books", "bruno.lima", kBruno, "1002", "N", "51|47", "New Orvik 1|Grendo 1"},
      {"student whose only book is Orvik 3", "rui", "1005*N*Rui*4*rui*1*x*1*0*1*rui@example.com*#4|Orvik 3", "1005",
       "N", "4", "Orvik 3"},
      {"staff: book lists untouched", "prof.marta", kMarta, "2001", "S", "OLD", "OLD"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaMenu t;
    // Marks both lists before the login: a student's login must replace the mark, and a staff
    // login must leave it alone.
    plat::prefs().setString("IdLivrosCadastrados", "OLD");
    plat::prefs().setString("NomeLivrosCadastrados", "OLD");
    // Bound to the exact user name and password, so a login that sent anything else would not get
    // this record.
    t.app.net().reply("login", {{"usuario", c.usuario}, {"senha", kSenha}}, pagina(c.registro));
    t.app.net().reply("pega_avatar", {{"id_aluno", c.codigo}}, pagina("7|Avatar" + c.codigo + "|2|0"));
    t.abre();
    t.entra(c.usuario, kSenha);

    // The entry has begun: the user kind is written, the menu is not loaded yet.
    EXPECT_EQ(pref("tipoUsuario"), c.tipo);
    EXPECT_EQ(pref("AlunoLogado"), c.registro);
    EXPECT_EQ(pref("CodAluno"), c.codigo);
    // The preferences are compared with the fields of the record itself: 3 is the unit, 2 the name
    // and 10 the e-mail, counted from 0.
    EXPECT_EQ(pref("IdUnidade"), account::campoRegistro(c.registro, 3));
    EXPECT_EQ(pref("IdLivrosCadastrados"), c.ids);
    EXPECT_EQ(pref("NomeLivrosCadastrados"), c.titulos);
    EXPECT_EQ(pref("Nome"), account::campoRegistro(c.registro, 2));
    EXPECT_EQ(pref("email"), account::campoRegistro(c.registro, 10));
    EXPECT_EQ(pref("usuarioMikos"), c.usuario);
    EXPECT_EQ(pref("loginSalvo"), "sim");
    EXPECT_EQ(plat::secrets().get("senhaMikos").value_or(""), kSenha);
    // The password belongs in the secret store; a copy in the preferences would lie there as plain
    // text.
    EXPECT_FALSE(plat::prefs().has("senhaMikos"));
    EXPECT_EQ(pref("NomeAvatar"), "Avatar" + c.codigo);
    auto log = t.app.net().log();
    // The avatar is asked for after the login, because its request needs the student code from the
    // record.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].command, "login");
    EXPECT_EQ(log[1].command, "pega_avatar");
    EXPECT_EQ(log[1].params, (ScriptedTransport::Params{{"id_aluno", c.codigo}}));

    // The button stays disabled during the second before the main menu, so that a further press
    // cannot start another login.
    EXPECT_FALSE(t.d.find("BtnEntrar")->get<plat::Button>()->interactable);
    // 0.9 s and then 1.1 s after the answer: the menu must load between the two.
    t.app.advance(0.9);
    EXPECT_EQ(t.cena(), "menu");
    t.app.advance(0.2);
    EXPECT_EQ(t.cena(), "menuLogado");
    EXPECT_EQ(t.app.eng().sceneCount(), 1);
  }
}

TEST(LoginDigitado, RefusalsAndFailuresShowTheirTextInEachLanguage) {
  // The values are the row numbers of the table below and the language is its column: 0
  // Portuguese, 1 English, 2 Spanish. A new message needs its row at the same place.
  enum Msg { Recusado, SemInternet, SemLivro };
  const std::string textos[3][3] = {
      {"Senha ou usuário incorreto.", "Incorrect username or password.", "Nombre de usuario o contraseña incorrectos."},
      {"Sem conexão com a internet.", "No internet connection.", "No hay conexión a internet."},
      {"Livro não cadastrado.", "Book not registered.", "Libro no registrado."},
  };
  struct Caso {
    const char* nome;
    R resposta;
    Msg msg;
  };
  const Caso casos[] = {
      {"payload 0", pagina("0"), Recusado},
      {"status 400", R{.status = 400, .body = ScriptedTransport::page("0")}, Recusado},
      {"no answer", R{.noAnswer = true}, SemInternet},
      {"student without an Orvik book", pagina(kClara), SemLivro},
  };
  // Indexed by the same language number as the columns of the texts.
  const char* bandeiras[3] = {"BandeiraPortugues", "BandeiraIngles", "BandeiraEspanhol"};
  for (const Caso& c : casos)
    for (int idioma = 0; idioma < 3; ++idioma) {
      SCOPED_TRACE(std::string(c.nome) + ", language " + std::to_string(idioma));
      TelaMenu t;
      t.app.net().setDefault(c.resposta);
      t.abre();
      ASSERT_TRUE(t.d.tap(bandeiras[idioma]));
      t.entra("clara.melo", kSenha);
      EXPECT_TRUE(t.d.visible("Alerta"));
      EXPECT_EQ(t.d.text("Alerta"), textos[c.msg][idioma]);
      EXPECT_EQ(t.app.net().count("pega_avatar"), 0u);
      // Compared with "sim" and not with an empty text, so both a missing key and a stored "nao"
      // pass.
      EXPECT_NE(pref("loginSalvo"), "sim");
      EXPECT_FALSE(temSenhaSalva());
      // The record and its books are written before the check for an Orvik book, so they remain
      // after this refusal. The saved login and the password come after that check and must be
      // absent.
      if (c.msg == SemLivro) {  // the record is kept, the login is not saved
        EXPECT_EQ(pref("AlunoLogado"), kClara);
        EXPECT_EQ(pref("IdLivrosCadastrados"), "47");
      } else {
        EXPECT_EQ(pref("AlunoLogado"), "");
      }
      // Longer than the one second between an accepted login and the main menu, so an entry
      // started by mistake would show here.
      t.app.advance(2);
      EXPECT_EQ(t.cena(), "menu");
      EXPECT_TRUE(t.d.find("BtnEntrar")->get<plat::Button>()->isInteractable());
    }
}

TEST(LoginDigitado, SecondPressWhileLoadingStartsNoSecondLogin) {
  TelaMenu t;
  // The two seconds of delay keep the first login open while the further presses are made.
  t.app.net().reply("login", {}, R{.body = ScriptedTransport::page(kBruno), .delaySeconds = 2});
  t.abre();
  ASSERT_TRUE(t.d.type("TxtEmail", "bruno.lima"));
  ASSERT_TRUE(t.d.type("TxtSenha", kSenha));
  ASSERT_TRUE(t.d.tap("BtnEntrar"));
  ASSERT_TRUE(t.carregando());
  EXPECT_FALSE(t.d.tap("BtnEntrar")) << "the overlay takes the tap";
  // Goes straight to the handler, past the overlay, so here the screen's own guard has to refuse
  // the second login.
  t.acoes()->clickBotaoEntrar();  // as any other binding of the button would
  t.app.advance(0.5);
  t.acoes()->clickBotaoEntrar();
  ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 5));
  EXPECT_EQ(t.app.net().count("login"), 1u);
  EXPECT_EQ(t.app.net().count("pega_avatar"), 1u);
}

TEST(LoginDigitado, PanelShownAgainThenOnePressSendsOneRequest) {
  TelaMenu t;
  // The two replies are told apart by the password, so one screen can first be refused and then
  // accepted.
  t.app.net().reply("login", {{"senha", "errada"}}, pagina("0"));
  t.app.net().reply("login", {{"senha", kSenha}}, pagina(kBruno));
  t.abre();
  t.entra("bruno.lima", "errada");
  EXPECT_EQ(t.d.text("Alerta"), "Senha ou usuário incorreto.");
  // Twice back from other panels (a sign-up, a recovery).
  for (int i = 0; i < 2; ++i) {
    // Reset and show again is the path by which the panel comes back. It runs twice because a
    // listener added at each showing would pile up with every return.
    t.anim()->ResetarTelaLogin();
    EXPECT_EQ(t.d.find("BtnEntrar")->localScale(), (plat::Vec3{0, 0, 0}));
    t.anim()->TelaLogin();
    t.app.advance(0.9);
  }
  // With a second listener, one press would call the login handler twice.
  EXPECT_EQ(t.d.find("BtnEntrar")->get<plat::Button>()->onClick.count(), 1u);
  // Drops the refused login from the log, so that the count at the end covers the next press
  // alone.
  t.app.net().clearLog();
  t.d.find("TxtSenha")->get<plat::InputField>()->setText("");
  // With an empty user name nothing is typed into that field, and the scripted reply looks at the
  // password alone.
  t.entra("", kSenha);
  ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
  EXPECT_EQ(t.app.net().count("login"), 1u);
}

TEST(LoginDigitado, BadInputIsRefusedOrReadAsEmptyNeverACrash) {
  // Entries of thousands of characters on purpose: they spill past their fields.
  plat::testkit::StepCheck::Off off;
  const std::string longo(10000, 'u');
  struct Caso {
    const char* nome;
    std::string usuario, senha;
    R resposta;
    std::string alerta;  // "" when the login enters
  };
  // The first record ends after two fields and goes straight to its book: the code, the kind and
  // the id 51 are read, and the absent fields come out empty. A page without the payload marker is
  // reported as no answer from the service, whereas a payload that is merely too short is read as
  // a refusal.
  const Caso casos[] = {
      {"record with missing fields", "bruno.lima", kSenha, pagina("1002*N#51|New Orvik 1"), ""},
      {"empty user name", "", kSenha, pagina("0"), "Senha ou usuário incorreto."},
      {"empty password", "bruno.lima", "", pagina("0"), "Senha ou usuário incorreto."},
      {"user name of 10,000 characters", longo, kSenha, R{.status = 400, .body = ScriptedTransport::page("0")},
       "Senha ou usuário incorreto."},
      {"page without the payload marker", "bruno.lima", kSenha, R{.body = "<html>Service Unavailable</html>"},
       account::AcoesMenu::msgSemResposta(0)},
      {"payload too short for a record", "bruno.lima", kSenha, pagina("abc"), "Senha ou usuário incorreto."},
      {"empty reply", "bruno.lima", kSenha, R{.body = ""}, account::AcoesMenu::msgSemResposta(0)},
      {"status 500", "bruno.lima", kSenha, R{.status = 500, .body = "oops"}, "Sem conexão com a internet."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaMenu t;
    t.app.net().setDefault(c.resposta);
    t.abre();
    t.entra(c.usuario, c.senha);
    auto log = t.app.net().log();
    // At least one and not exactly one, since an accepted login may be followed by further
    // requests.
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0].command, "login");
    // Both parameters are sent even when a field is empty; the screen leaves it to the service to
    // refuse them.
    ASSERT_EQ(log[0].params.size(), 2u);
    EXPECT_EQ(log[0].params[0], (std::pair<std::string, std::string>{"usuario", c.usuario}));
    if (c.alerta.empty()) {
      ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
      EXPECT_EQ(pref("CodAluno"), "1002");
      EXPECT_EQ(pref("IdLivrosCadastrados"), "51");
      EXPECT_EQ(pref("Nome"), "");
      EXPECT_EQ(pref("sexo"), "");
      EXPECT_EQ(pref("email"), "");
      EXPECT_EQ(pref("IdUnidade"), "");
    } else {
      EXPECT_EQ(t.d.text("Alerta"), c.alerta);
      EXPECT_EQ(pref("AlunoLogado"), "");
      // Longer than the one second before an entry, so staying on the screen means the login was
      // really refused.
      t.app.advance(1.5);
      EXPECT_EQ(t.cena(), "menu");
    }
  }
}

// ---------------------------------------------------------------- saved login

// A saved login as a full login leaves it.
void preparaLoginSalvo(const std::string& registro, bool comSenha) {
  // Stores the record through the same code as a real login. The book lists are set afterwards, so
  // they hold known values even for a staff record, which has no books.
  account::gravaRegistro(account::RegistroLogin::ler(registro));
  plat::prefs().setString("IdLivrosCadastrados", "51|47");
  plat::prefs().setString("NomeLivrosCadastrados", "New Orvik 1|Grendo 1");
  plat::prefs().setString("usuarioMikos", "bruno.lima");
  plat::prefs().setString("loginSalvo", "sim");
  // Without it the login is marked as saved but cannot be sent, a state that has its own row in
  // the test below.
  if (comSenha) plat::secrets().put("senhaMikos", kSenha);
}

TEST(LoginSalvo, ServiceAnswerDecidesBetweenEntryAndLoginPanel) {
  struct Caso {
    const char* nome;
    std::string registro;
    bool comSenha;
    R resposta;
    bool entra;
    std::string ids;  // the book id list afterwards
  };
  // Only a clear refusal takes the saved login away: payload 0, status 400 or a missing password.
  // No answer, status 500 or a foreign page says nothing about the password, so the user enters
  // with the books already stored.
  const Caso casos[] = {
      {"student, record with new books", kBruno, true, pagina("1002*N*Bruno*3*#52|New Orvik 2"), true, "52"},
      {"student, record without books", kBruno, true, pagina("1002*N*Bruno*3*"), true, ""},
      {"student, no answer", kBruno, true, R{.noAnswer = true}, true, "51|47"},
      {"student, status 500", kBruno, true, R{.status = 500, .body = "x"}, true, "51|47"},
      {"student, a page that is not the service's", kBruno, true, R{.body = "<html>wifi login</html>"}, true,
       "51|47"},
      {"student, payload 0", kBruno, true, pagina("0"), false, "51|47"},
      {"student, status 400", kBruno, true, R{.status = 400, .body = ScriptedTransport::page("0")}, false, "51|47"},
      {"student, no saved password", kBruno, false, pagina(kBruno), false, "51|47"},
      {"staff, record", kMarta, true, pagina(kMarta), true, "51|47"},
      {"staff, no answer", kMarta, true, R{.noAnswer = true}, true, "51|47"},
      {"staff, status 400", kMarta, true, R{.status = 400, .body = ScriptedTransport::page("0")}, false, "51|47"},
      {"staff, payload 0", kMarta, true, pagina("0"), false, "51|47"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaMenu t;
    preparaLoginSalvo(c.registro, c.comSenha);
    t.app.net().reply("login", {{"usuario", "bruno.lima"}, {"senha", kSenha}}, c.resposta);
    t.app.load("menu");
    // Both flags gather what was seen at any check of the run, because a panel that showed briefly
    // and went away again would be missed by a look at the end.
    bool viuPainel = false;
    bool viuCarregando = false;
    // Ends at the main menu. The refused rows never get there, so they use the whole 8 s, which
    // also covers the 5 s opening.
    t.app.runUntil(
        [&] {
          viuPainel |= t.d.visible("BtnEntrar");
          viuCarregando |= t.carregando();
          return t.cena() == "menuLogado";
        },
        8);
    EXPECT_EQ(t.app.net().count("login"), c.comSenha ? 1u : 0u);
    // The loading overlay belongs to the request, so it shows exactly in the rows that have a
    // password to send.
    EXPECT_EQ(viuCarregando, c.comSenha);
    EXPECT_EQ(pref("IdLivrosCadastrados"), c.ids);
    // The service's answer refreshes the book lists but not the stored record: a reply with book
    // 52 leaves the ids at "52" while AlunoLogado is still the record from the full login.
    EXPECT_EQ(pref("AlunoLogado"), c.registro);
    if (c.entra) {
      EXPECT_EQ(t.cena(), "menuLogado");
      EXPECT_FALSE(viuPainel);
      EXPECT_EQ(pref("tipoUsuario"), account::campoRegistro(c.registro, 1));
      EXPECT_EQ(pref("loginSalvo"), "sim");
      EXPECT_TRUE(temSenhaSalva());
    } else {
      EXPECT_EQ(t.cena(), "menu");
      EXPECT_TRUE(viuPainel);
      EXPECT_FALSE(t.carregando());
      // A refusal clears the mark and the password together, so the next start shows the login
      // panel without a request.
      EXPECT_EQ(pref("loginSalvo"), "nao");
      EXPECT_FALSE(temSenhaSalva());
      EXPECT_EQ(t.app.net().count("pega_avatar"), 0u);
    }
  }
}

// Three starts of the app on the same stores on disk: a typed login, a start offline, a start after
// the password was changed on the service.
TEST(LoginSalvo, NextStartsOnTheSameStoresKeepThePasswordOutOfPrefsAndLog) {
  fs::path dir = pastaTemporaria("saved");
  std::vector<std::string> linhas;
  auto inicia = [&](const std::function<void(TelaMenu&)>& corpo) {
    // Each call opens the same files again, as a new start of the app would. The two stores are
    // declared before the screen, so they outlive it, and they are installed once the app exists.
    plat::SqlitePrefs prefs((dir / "prefs.db").string());
    plat::FileSecrets secrets((dir / "vault").string());
    TelaMenu t;
    plat::setPrefs(&prefs);
    plat::setSecrets(&secrets);
    corpo(t);
    // Copied while the app is still there; the searches for the passwords run after the third
    // start, over the lines of all three.
    linhas.insert(linhas.end(), plat::logLines().begin(), plat::logLines().end());
    for (const auto& h : plat::http().history()) linhas.push_back(h.url);
  };

  inicia([](TelaMenu& t) {
    t.app.net().reply("login", {{"usuario", "bruno.lima"}, {"senha", kSenha}}, pagina(kBruno));
    t.abre();
    t.entra("bruno.lima", kSenha);
    ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
    EXPECT_EQ(plat::secrets().get("senhaMikos").value_or(""), kSenha);
  });

  inicia([](TelaMenu& t) {
    // The service cannot be reached, so the start has nothing but what the first one left on disk.
    t.app.net().setDefault(R{.noAnswer = true});
    t.app.load("menu");
    // Entering offline must not flash the login panel on the way to the main menu.
    bool viuPainel = false;
    ASSERT_TRUE(t.app.runUntil(
        [&] {
          viuPainel |= t.d.visible("BtnEntrar");
          return t.cena() == "menuLogado";
        },
        8));
    EXPECT_FALSE(viuPainel);
    EXPECT_EQ(t.app.net().count("login"), 1u);
    EXPECT_EQ(pref("IdLivrosCadastrados"), "51|47");
    EXPECT_EQ(pref("NomeLivrosCadastrados"), "New Orvik 1|Grendo 1");
    EXPECT_EQ(pref("AlunoLogado"), kBruno);
  });

  inicia([](TelaMenu& t) {
    // The old password is refused for good and the new one finds no connection. Both replies are
    // sticky, so they hold for repeated requests.
    t.app.net().reply("login", {{"senha", kSenha}},
                      R{.status = 400, .body = ScriptedTransport::page("0"), .sticky = true});
    t.app.net().reply("login", {{"senha", "outra-senha"}}, R{.noAnswer = true, .sticky = true});
    t.app.load("menu");
    ASSERT_TRUE(t.app.runUntil([&] { return t.d.visible("BtnEntrar"); }, 8));
    t.app.advance(2);
    EXPECT_EQ(t.cena(), "menu");
    EXPECT_EQ(pref("loginSalvo"), "nao");
    // A password that the service has refused must not stay on the disk.
    EXPECT_FALSE(temSenhaSalva());
    // The user types the new password while the connection drops: the panel stays usable.
    t.entra("bruno.lima", "outra-senha");
    EXPECT_EQ(t.d.text("Alerta"), "Sem conexão com a internet.");
  });

  // Without collected lines the searches below would pass without having looked at anything.
  ASSERT_FALSE(linhas.empty());
  for (const std::string& l : linhas) {
    EXPECT_EQ(l.find(kSenha), std::string::npos) << l;
    EXPECT_EQ(l.find("outra-senha"), std::string::npos) << l;
    // Visits each "senha=" in the line, since one line may hold several. Nine characters are
    // compared: the six of "senha=" and the three stars that must stand in place of the password.
    for (size_t p = l.find("senha="); p != std::string::npos; p = l.find("senha=", p + 1))
      EXPECT_EQ(l.compare(p, 9, "senha=***"), 0) << l;
  }
  // SQLite may keep recent writes in the -wal file beside the database, so searching the main file
  // alone could miss the password. A file that does not exist reads as empty and passes.
  for (const char* arquivo : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
    std::ifstream in(dir / arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().find(kSenha), std::string::npos) << arquivo;
    EXPECT_EQ(bytes.str().find("outra-senha"), std::string::npos) << arquivo;
  }
  fs::remove_all(dir);
}

// ---------------------------------------------------------------- against the stand-in school service

struct ServicoEscola {
  // The service keeps its data in this folder and the client's transport refers to the service, so
  // the members stand in the order in which they are built.
  fs::path dir;
  std::unique_ptr<schoolsvc::Service> svc;
  std::unique_ptr<plat::HttpClient> cliente;
  // Seeded from the demo seed; `muda` may edit the accounts first.
  explicit ServicoEscola(const std::function<void(nlohmann::json&)>& muda = {}) : dir(pastaTemporaria("svc")) {
    fs::path seed = fs::path(ZELTO_SOURCE_DIR) / "schoolsvc" / "seed";
    // Edits go into a copy in the temporary folder, so the seed in the source tree is never
    // changed.
    if (muda) {
      fs::copy(seed, dir / "seed", fs::copy_options::recursive);
      seed = dir / "seed";
      nlohmann::json contas;
      std::ifstream(seed / "accounts.json") >> contas;
      muda(contas);
      // The stream is a temporary and closes at the end of this statement, so the edited accounts
      // are on the disk before the service is built from them.
      std::ofstream(seed / "accounts.json") << contas.dump(1);
    }
    svc = std::make_unique<schoolsvc::Service>((dir / "data").string(), seed.string());
    // The transport refers to the service and does not own it, so the client has to go first.
    cliente = std::make_unique<plat::HttpClient>(std::make_unique<schoolsvc::InProcessTransport>(*svc));
    plat::setHttp(cliente.get());
  }
  ~ServicoEscola() {
    // The order is the reverse of the building: the client is uninstalled, then destroyed, then
    // the service it refers to, and the folder last, when nothing uses it any more.
    plat::setHttp(nullptr);
    cliente.reset();
    svc.reset();
    fs::remove_all(dir);
  }
};

TEST(LoginComServico, DemoAccountsThenPasswordChangedOnTheService) {
  // Lives through both services below, so the login saved with the first one is what the second
  // one gets to check.
  TelaMenu t;
  {
    ServicoEscola servico;
    struct Caso {
      const char* usuario;
      const char* senha;
      std::string alerta;  // "" when the login enters
    };
    // The accepted login has to be last, because it leaves the screen that the other rows type
    // into.
    const Caso casos[] = {
        {"clara.melo", "grendo-clara", "Livro não cadastrado."},
        {"bruno.lima", "senha-errada", "Senha ou usuário incorreto."},
        {"ninguem", "x", "Senha ou usuário incorreto."},
        {"bruno.lima", "orvik-bruno", ""},
    };
    t.abre();
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.usuario);
      // Clears what the previous row typed; entra() does not empty the fields.
      t.d.find("TxtEmail")->get<plat::InputField>()->setText("");
      t.d.find("TxtSenha")->get<plat::InputField>()->setText("");
      t.entra(c.usuario, c.senha);
      if (!c.alerta.empty()) {
        EXPECT_EQ(t.d.text("Alerta"), c.alerta);
      }
    }
    ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
    EXPECT_EQ(pref("CodAluno"), "1002");
    // The demo account has three books, and the ids keep the order of their titles on the next
    // line.
    EXPECT_EQ(pref("IdLivrosCadastrados"), "51|4|5");
    EXPECT_EQ(pref("NomeLivrosCadastrados"), "New Orvik 1|Orvik 3|Orvik 4");
    EXPECT_EQ(pref("NomeAvatar"), "BrunoBolt");
    EXPECT_EQ(pref("tipoUsuario"), "N");
    EXPECT_EQ(pref("loginSalvo"), "sim");
    auto pedidos = servico.svc->requestLog();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos[0].param("usuario"), "clara.melo");
    // The service's own request log holds stars in place of the password.
    EXPECT_EQ(pedidos[0].param("senha"), "***");
  }
  {
    // The school changed Bruno's password; the app starts again with the saved login.
    ServicoEscola servico([](nlohmann::json& contas) {
      // Runs on the copied accounts before the service reads them, so the saved "orvik-bruno" is
      // wrong from the first request.
      for (auto& c : contas)
        if (c["usuario"] == "bruno.lima") c["senha"] = "nova-senha";
    });
    t.app.load("menu");
    // The login panel appears once the saved password has been refused; a saved login that still
    // held would go to the main menu without showing it.
    ASSERT_TRUE(t.app.runUntil([&] { return t.d.visible("BtnEntrar"); }, 8));
    t.app.advance(2);
    EXPECT_EQ(t.cena(), "menu");
    EXPECT_EQ(pref("loginSalvo"), "nao");
    EXPECT_FALSE(temSenhaSalva());
    t.entra("bruno.lima", "nova-senha");
    ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
    // The login typed after the refusal takes the place of the one that was removed, so the next
    // start can use it.
    EXPECT_EQ(plat::secrets().get("senhaMikos").value_or(""), "nova-senha");
  }
}

TEST(LoginComServico, StaffSavedLoginIsCheckedWithTheService) {
  TelaMenu t;
  ServicoEscola servico;
  t.abre();
  t.entra("prof.marta", "teacher-marta");
  ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 3));
  EXPECT_EQ(pref("tipoUsuario"), "S");
  // Forgets the typed login, so that what follows counts the requests of the second start alone.
  servico.svc->clearRequestLog();
  t.app.load("menu");
  ASSERT_TRUE(t.app.runUntil([&] { return t.cena() == "menuLogado"; }, 8));
  auto pedidos = servico.svc->requestLog();
  // A saved staff login is checked by a single login request; no avatar is asked for at this
  // start.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].command, "login");
  EXPECT_EQ(pedidos[0].param("usuario"), "prof.marta");
  EXPECT_EQ(pedidos[0].status, 200);
}

// ---------------------------------------------------------------- behind a redirecting portal

// A captive portal on loopback: every address answers "302 Found" towards its own sign-in page.
struct Portal {
  // Holds the server's certificate and key, and the ca.pem that the test gives to its client.
  fs::path dir = pastaTemporaria("portal");
  std::unique_ptr<httplib::SSLServer> server;
  std::thread thread;
  int port = 0;
  Portal() {
    plat::makeLocalCertificates(dir.string());
    server = std::make_unique<httplib::SSLServer>((dir / "server.pem").c_str(), (dir / "server.key").c_str());
    // The pattern matches every path, so the probe and the login's page get the same redirect.
    server->Get(".*", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("https://portal.example/entrar", 302);
      res.set_content("<html><body>Sign in to the hotel network</body></html>", "text/html");
    });
    // Binds to a free port before the thread starts, so the number is known to the test and two
    // runs cannot collide.
    port = server->bind_to_any_port("127.0.0.1");
    // Listening blocks, so it has a thread of its own. The constructor returns once the server is
    // running, which spares the tests a first request that comes too early.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Portal() {
    // Stopping makes the listening call return, so the join can finish. The thread has to be
    // joined before it is destroyed, or the program would end there.
    server->stop();
    thread.join();
    fs::remove_all(dir);
  }
};

// Each failure of a login says what it is: a page that is not the service's (a captive portal's, an
// empty body), a page cut within its payload and a reply past the size limit are neither a wrong
// password, nor a missing book, nor no connection.
TEST(LoginFalhas, EachFailureSaysWhatItIs) {
  using account::AcoesMenu;
  using R = plat::ScriptedTransport::Reply;
  // A complete and valid record. One case sends its first 30 characters, which end right after
  // "bruno.lima" in the user name field, with no closing tag, so the page has a payload that never
  // ends.
  const std::string registro = "1002*N*Bruno Lima*7*bruno.lima*1*01/01/2015*M*2*S*bruno@example.org*#51|New Orvik 1";
  struct Caso {
    const char* nome;
    R resposta;
    std::string alerta;
  } casos[] = {
      {"a captive portal's page", R{.body = "<html><body>Sign in to the hotel wifi</body></html>"},
       AcoesMenu::msgSemResposta(1)},
      {"an empty body", R{.body = ""}, AcoesMenu::msgSemResposta(1)},
      {"a page cut in its payload",
       R{.body = "<html><span id=\"Label1\">" + registro.substr(0, 30)}, AcoesMenu::msgCortada(1)},
      {"a reply past the cap", R{.noAnswer = true, .errorText = plat::kTooLarge}, AcoesMenu::msgGrandeDemais(1)},
      {"a refusal", R{.status = 400, .body = plat::ScriptedTransport::page("0")}, AcoesMenu::msgRecusado(1)},
      {"no connection", R{.noAnswer = true}, account::ClienteServidor::semInternet(1)},
  };
  // Runs in English, language 1, for each kind of failure, and none of them may leave a record
  // behind.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaMenu t;
    // Set before the screen is loaded, because the language is taken from the preference at the
    // start.
    plat::prefs().setInt(account::chave::idiomaSel, 1);
    t.app.net().reply("login", {}, c.resposta);
    t.abre();
    t.entra("bruno.lima", kSenha);
    EXPECT_EQ(t.d.text("Alerta"), c.alerta);
    EXPECT_FALSE(plat::prefs().has("AlunoLogado"));
  }
  for (int idioma : {0, 2})
    for (const std::string& m :
         {AcoesMenu::msgSemResposta(idioma), AcoesMenu::msgCortada(idioma), AcoesMenu::msgGrandeDemais(idioma)})
      EXPECT_NE(m, AcoesMenu::msgSemResposta(1)) << m;
}

TEST(LoginComPortal, ARedirectIsOfflineForTheProbeAndTheTypedLogin) {
  Portal portal;
  TelaMenu t;
  // The client is given the portal's own certificate authority, so that the connection gets as far
  // as the redirect and does not fail at the certificate.
  plat::HttpClient cliente(std::make_unique<plat::CurlTransport>(plat::CurlSettings{(portal.dir / "ca.pem").string(), {}}));
  plat::setHttp(&cliente);
  const std::string raiz = "https://127.0.0.1:" + std::to_string(portal.port);
  // Frames on simulated time while the answer comes on the wall clock.
  auto espera = [&](const std::function<bool()>& pronto) {
    // At most 10,000 rounds, each of one frame and at least a millisecond of real time, so a
    // request that never ends fails the test after some seconds and does not hang it. The
    // condition is asked once more at the end.
    for (int i = 0; i < 10000 && !pronto(); ++i) {
      t.app.runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pronto();
  };

  account::ClienteServidor::configuraSonda(raiz + "/");
  plat::HttpRequestPtr sonda = account::ClienteServidor::sonda();
  ASSERT_TRUE(espera([&] { return sonda->done; }));
  // The portal did answer, but with a redirect, and that must count as offline: a device behind a
  // sign-in page does not reach the service.
  EXPECT_FALSE(account::ClienteServidor::online(sonda->result));
  EXPECT_EQ(sonda->result.error, "302 Found");

  // Points the login at the portal too, so the typed login meets the same redirect as the probe.
  account::ClienteServidor::configura("127.0.0.1", portal.port);
  plat::prefs().setInt(account::chave::idiomaSel, 1);
  t.abre();
  ASSERT_TRUE(t.d.type("TxtEmail", "bruno.lima"));
  ASSERT_TRUE(t.d.type("TxtSenha", kSenha));
  ASSERT_TRUE(t.d.tap("BtnEntrar"));
  ASSERT_TRUE(espera([&] { return !t.carregando(); }));
  // The user reads that there is no connection. A text about a wrong password would send them
  // looking for a mistake they did not make.
  EXPECT_EQ(t.d.text("Alerta"), account::ClienteServidor::semInternet(1));
  EXPECT_NE(t.d.text("Alerta"), account::AcoesMenu::msgRecusado(1));
  EXPECT_FALSE(plat::prefs().has("AlunoLogado"));
  EXPECT_NE(pref("loginSalvo"), "sim");
  // The client is local to this test, so it has to be uninstalled before it goes out of scope.
  plat::setHttp(nullptr);
}

}  // namespace

namespace {

// From the keyboard alone, once the user name's field has the focus: the name typed, Tab to the
// password, the password typed, Enter signs in; Enter in the user name goes on to the password.
TEST(LoginDigitado, TabGoesToThePasswordAndEnterSignsIn) {
  // Both keys must lead from the user name to the password, and neither may send the login yet.
  for (const char* avanca : {"tab", "return"}) {
    SCOPED_TRACE(avanca);
    TelaMenu t;
    t.app.net().reply("login", {{"usuario", "bruno.lima"}, {"senha", kSenha}}, pagina(kBruno));
    t.app.net().reply("pega_avatar", {{"id_aluno", "1002"}}, pagina("7|Avatar|2|0"));
    t.abre();
    ASSERT_TRUE(t.d.type("TxtEmail", "bruno.lima"));
    ASSERT_TRUE(t.d.key(avanca));
    plat::InputField* email = t.d.find("TxtEmail")->get<plat::InputField>();
    plat::InputField* senha = t.d.find("TxtSenha")->get<plat::InputField>();
    EXPECT_FALSE(email->isFocused());
    ASSERT_TRUE(senha->isFocused());
    // Goes to whichever field has the focus. The driver's type() names its field, so it would not
    // show whether the key had moved the focus.
    plat::eventSystem().typeText(kSenha);
    t.app.runFrames(2);
    EXPECT_EQ(email->text(), "bruno.lima") << "the password is not typed into the user name";
    EXPECT_EQ(senha->text(), kSenha);
    // The same key that moved on from the user name signs in from the password.
    ASSERT_TRUE(t.d.key("return"));
    ASSERT_EQ(t.app.net().log().size() >= 1, true);
    EXPECT_EQ(t.app.net().log()[0].command, "login");
    // Covers the avatar request and the one second before the main menu.
    t.app.advance(2);
    EXPECT_EQ(t.cena(), "menuLogado");
    EXPECT_EQ(t.app.net().log().size(), 2u) << "one press, one login";
  }
}

}  // namespace
