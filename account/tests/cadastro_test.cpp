// Sign-up, password recovery, the registration-code e-mail and the adults-only gate of the login
// screen "menu", typed and tapped as a new user would: against canned replies and against the
// stand-in school service.
#include <gtest/gtest.h>

#include <filesystem>

#include "account/cliente_servidor.h"
#include "account/menu_login.h"
#include "account/registro_login.h"
#include "account/scenes.h"
#include "account/url_codigo.h"
#include "engine/randomizar.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/media/audio.h"
#include "platform/net/http.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/text.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/step_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace fs = std::filesystem;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;
using account::AcoesMenu;

namespace {

// One constant serves both the typing and the later searches of logs and addresses, so a test
// always looks for exactly the text it typed.
const std::string kSenhaNova = "Nova-senha#7";

// A reply with the payload wrapped in the service's page; status and the other fields keep their
// defaults.
R pagina(const std::string& payload) { return R{.body = ScriptedTransport::page(payload)}; }

// One run of the app, standing at the login panel. A test that goes through a table of cases
// builds a new one for each case when panels or replies must not carry over. The driver is built
// from the app, so app has to stay declared before d.
struct Tela {
  plat::TestApp app;
  plat::Driver d{app};

  // Scenes are registered before the load, which asks for "menu" by name. The 5.9 seconds pass
  // before the first tap of a test.
  Tela() {
    account::registerScenes();
    // The signed-in menu is only a stub with one text. It gives the login a scene to arrive at,
    // and the tests need nothing of it but its name.
    plat::Registry::addScene("menuLogado", [](plat::Scene& s) {
      plat::ui::text(plat::ui::canvas(s), "MenuPrincipal", {0, 0, 400, 80}, "menu principal");
    });
    app.load("menu");
    app.advance(5.9);
  }
  // Registered scenes outlive the app object, so they are cleared here and the next Tela registers
  // its own.
  ~Tela() { plat::Registry::clear(); }

  AcoesMenu* acoes() { return app.eng().find("ScriptsMenu")->get<AcoesMenu>(); }
  account::URLCodigo* gate() { return app.eng().find("ControlePais")->get<account::URLCodigo>(); }
  // ASSERT_TRUE needs a void function and leaves only that function. After a failed tap the test
  // itself goes on to its next line.
  void ok(plat::Driver::Outcome o) { ASSERT_TRUE(o) << o.error; }
  // The time after the tap lets the scene react and a reply arrive. Steps that change panels or
  // wait for an answer pass more than the default 0.1.
  void tap(const std::string& n, double depois = 0.1) {
    ok(d.tap(n));
    app.advance(depois);
  }
  // The field is emptied first, so filling a panel a second time, as the used-code test does, does
  // not mix the new text with the old.
  void digita(const std::string& campo, const std::string& texto) {
    plat::GameObject* o = d.find(campo);
    ASSERT_NE(o, nullptr) << campo;
    o->get<plat::InputField>()->setText("");
    ok(d.type(campo, texto));
  }
  // The digits the gate spells out, read back from its phrase as a person would.
  std::string digitosDaFrase() {
    // Undoes the phrase in steps: "three,eight e five:" becomes "three,eight,five:", then loses
    // the colon and the blanks, is split at the commas and gives "385". The " e " has to be
    // replaced before the blanks go, or "eightefive" would be left as one word. The words come
    // from the gate's own table, so this works in whichever language the gate speaks. A word not
    // in the table adds no digit.
    std::string frase = d.text("textoNumeros"), out;
    account::URLCodigo* g = gate();
    for (const std::string& palavra : plat::text::split(plat::text::replaceAll(
             plat::text::replaceAll(plat::text::replaceAll(frase, " e ", ","), ":", ""), " ", ""), ','))
      for (int i = 0; i < 10; ++i)
        if (g->numEscritos[static_cast<size_t>(i)] == palavra) out += std::to_string(i);
    return out;
  }
  // Login panel -> panel 1 -> the gate, passed -> panel 2.
  void ateOPainel2() {
    tap("BtnCriarConta", 0.7);
    tap("BtnAvancar1", 1.0);
    std::string digitos = digitosDaFrase();
    // A word that was not recognised shows up as a missing digit. The check stops here, before a
    // wrong answer is tapped into the gate.
    ASSERT_EQ(digitos.size(), 3u) << d.text("textoNumeros");
    // Digits are tapped in the order of the phrase, because the gate refuses the right digits in
    // another order.
    for (char c : digitos) tap(std::string("Numero") + c);
    app.advance(1.0);
    ASSERT_TRUE(d.visible("BtnCadastrar"));
  }
  // The code goes in first: moving on to the name field makes the app look the code up and, for a
  // good one, fill in the e-mail. That is why no e-mail is typed here. Both password fields get
  // the same text, so only the code, the user name or the address can hold the panel back.
  void preenchePainel2(const std::string& codigo, const std::string& usuario) {
    digita("codigoCadastro", codigo);
    digita("nomeCadastro", usuario);
    digita("senhaCadastro", kSenhaNova);
    digita("senhaConfirmCadastro", kSenhaNova);
    app.advance(0.1);
  }
  // Ends by tapping the button that checks the avatar name. A good name leads to panel 4 with its
  // save button; a refused one leaves an alert on this panel, so the helper can be called again
  // with another name.
  void painel3(const std::string& avatar) {
    tap("BtnMenina");
    tap("BtnClasse2");
    digita("nomeAvatarCadastro", avatar);
    tap("BtnCadastrar2", 0.2);
  }
  // True while the result box of the save is showing.
  bool caixa() { return d.visible("mensagemCadastro"); }
};

// The demo school service, in process.
struct Servico : schoolsvc::LocalService {
  schoolsvc::Service* svc = &service();
  // Names in order of arrival, so comparing the whole list catches an extra or misplaced request
  // as well as a missing one.
  std::vector<std::string> commands() const {
    std::vector<std::string> out;
    for (const auto& c : svc->requestLog()) out.push_back(c.command);
    return out;
  }
};

}  // namespace

// ---------------------------------------------------------------- sign-up against the service

TEST(CadastroComServico, NewStudentSignsUpThenSignsInAndNoPasswordIsKeptInTheClear) {
  // Goes through all four panels, saves, and then signs in from the login panel with the account
  // just made, which proves that the service really stored it.
  Tela t;
  Servico s;
  t.ateOPainel2();
  t.preenchePainel2("ZK51NEW", "novo.aluno");
  EXPECT_EQ(t.d.text("eMailCadastro"), "new.student@example.com") << "the code field was left: the school's address";
  t.tap("BtnCadastrar", 0.3);
  ASSERT_TRUE(t.d.visible("BtnCadastrar2")) << t.d.text("alertaCodigo") << t.d.text("alertaNome");
  t.painel3("Super Nova");
  ASSERT_TRUE(t.d.visible("btSalvarCadastro"));
  t.tap("btSalvarCadastro", 0.3);
  ASSERT_TRUE(t.caixa());
  EXPECT_EQ(t.d.text("tituloMensCadastro"), "PARABÉNS!");
  EXPECT_EQ(t.d.text("mensagCadastro"), "Dados gravados com sucesso.");
  // Panel 2 puts the password in the secrets store for the save to use; once the save succeeds it
  // must be gone.
  EXPECT_FALSE(plat::secrets().get(account::segredo::senhaCadastro).has_value());
  t.tap("BtnFechaMensagem", 1.5);
  ASSERT_TRUE(t.d.visible("BtnEntrar"));

  // The first four are the checks of panels 2 and 3, the code being asked about twice. The last
  // three are the save, whose order matters: the login needs the account that cadastra makes, and
  // cadastra_avatar needs the student number that the login returns.
  std::vector<std::string> esperado = {"veja_codigo", "existe", "veja_codigo", "select", "cadastra", "login",
                                       "cadastra_avatar"};
  EXPECT_EQ(s.commands(), esperado);
  // The indexes below count on the list just compared: 3 is the avatar name check, 4 is cadastra
  // and 6 is cadastra_avatar.
  auto log = s.svc->requestLog();
  EXPECT_EQ(log[3].param("select"), "SELECT COUNT(*) AS conta FROM avatar WHERE nome = 'Super Nova'");
  // No step of this test types a date, yet the cpf parameter has to carry this one.
  EXPECT_EQ(log[4].param("cpf"), "01/01/2001");
  // A student's code sends 1 here when the share button is left alone; the teacher's code in the
  // next test sends 2.
  EXPECT_EQ(log[4].param("compartilhar"), "1");
  EXPECT_EQ(log[4].param("sexo"), "2");
  EXPECT_EQ(log[4].param("email"), "new.student@example.com");
  EXPECT_EQ(log[6].param("classe"), "2");
  EXPECT_EQ(log[6].param("nome"), "Super Nova");

  t.digita("TxtEmail", "novo.aluno");
  t.digita("TxtSenha", kSenhaNova);
  t.tap("BtnEntrar");
  // The change of scene takes an unstated number of frames, so the test waits for the scene's
  // name, up to 4 seconds.
  ASSERT_TRUE(t.app.runUntil([&] { return t.app.eng().activeScene()->name() == "menuLogado"; }, 4));
  EXPECT_EQ(plat::prefs().getString("NomeAvatar"), "Super Nova");
  // Neither the log nor the request history is cleared in this test, so the two searches cover the
  // sign-up as well as the sign-in.
  for (const std::string& linha : plat::logLines()) EXPECT_EQ(linha.find(kSenhaNova), std::string::npos) << linha;
  for (const auto& h : plat::http().history()) EXPECT_EQ(h.url.find(kSenhaNova), std::string::npos) << h.url;
  for (const char* k : {"senhaCadastro", "senhaMikos", "nomeCadastro", "emailCadastro"})
    EXPECT_NE(plat::prefs().getString(k), kSenhaNova) << k;
}

TEST(CadastroComServico, TeachersCodeHidesTheShareQuestionAndAUsedCodeKeepsPanelTwo) {
  // Both codes are tried on the same screen: first a used one, which has to hold panel 2, then a
  // teacher's, which has to pass from that same panel.
  Tela t;
  Servico s;
  t.ateOPainel2();
  t.preenchePainel2("ZK52USED", "outro.aluno");
  // The alert is there before any button is tapped, since leaving the code field already asked
  // about it. A used code fills in no address.
  EXPECT_EQ(t.d.text("alertaCodigo"), "Código já usado.");
  EXPECT_EQ(t.d.text("eMailCadastro"), "");
  // With an address typed by hand the e-mail is no longer a reason to stay, so only the used code
  // can be what keeps panel 2.
  t.digita("eMailCadastro", "outro@example.com");
  t.tap("BtnCadastrar", 0.3);
  EXPECT_TRUE(t.d.visible("BtnCadastrar")) << "a used code does not pass";
  EXPECT_EQ(t.d.text("alertaCodigo"), "Código já usado.");

  t.preenchePainel2("ZKPROF77", "nova.prof");
  t.tap("BtnCadastrar", 0.3);
  ASSERT_TRUE(t.d.visible("BtnCadastrar2"));
  t.painel3("Mestra Yoda");
  EXPECT_FALSE(t.d.visible("BtnCompartilhar"));
  EXPECT_FALSE(t.d.visible("titulocompartilhar"));
  t.tap("btSalvarCadastro", 0.3);
  EXPECT_EQ(t.d.text("mensagCadastro"), "Dados gravados com sucesso.");
  // The share question was never shown, so the 2 comes from the kind of code and not from a tap.
  for (const auto& c : s.svc->requestLog()) {
    if (c.command == "cadastra") {
      EXPECT_EQ(c.param("compartilhar"), "2");
    }
  }
}

// ---------------------------------------------------------------- the save, against canned replies

TEST(CadastroSalvar, EachAnswerOfTheSaveAndTheRetryAfterATakenAvatarName) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::string, R>> respostas;  // after veja_codigo, existe and select
    std::string texto;                                  // of the result box
    // Whether the save button can still be tapped after the answer.
    bool salvarUsavel;
    std::vector<std::string> comandos;                  // of the save
  };
  // Silence counts as a network failure. The status 400 around payload 0 below is different: it is
  // the form the client reads as refused credentials.
  const R semResposta{.noAnswer = true};
  const R recusado{.status = 400, .body = ScriptedTransport::page("0")};
  // Login record with fields parted by stars. The first, 1500, is the student number, which the
  // retry below has to send back as id_aluno.
  const std::string registro = "1500*N*novo*3*novo.aluno*1*01/01/2001*2*0*1*a@b.com*#51|New Orvik 1";
  // A cadastra answer of 1 lets the save go on to the login; 0, -2 or silence ends it there, so
  // those cases list one command. Save stays usable only for the unknown code and for silence.
  // Once cadastra has been accepted, a second tap on the same button must not be possible.
  const std::vector<Caso> casos = {
      {"code used", {{"cadastra", pagina("0")}},
       "Seu código já foi utilizado para o cadastro, tente recuperar a senha.", false, {"cadastra"}},
      {"code unknown", {{"cadastra", pagina("-2")}},
       "Possivelmente seu código está incorreto, verifique na sua escola.", true, {"cadastra"}},
      {"no answer", {{"cadastra", semResposta}}, "Sem conexão com a internet.", true, {"cadastra"}},
      {"login refused", {{"cadastra", pagina("1")}, {"login", recusado}},
       "Possivelmente seu código está incorreto, verifique na sua escola.", false, {"cadastra", "login"}},
      {"avatar taken", {{"cadastra", pagina("1")}, {"login", pagina(registro)}, {"cadastra_avatar", pagina("0")}},
       "Este nome de avatar já esta sendo usado.", false, {"cadastra", "login", "cadastra_avatar"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Tela t;
    auto& net = t.app.net();
    // Sticky replies answer as often as they are asked, which the code check needs because it runs
    // more than once. The replies of the case itself are used up once, so the retry below has to
    // queue a new one for cadastra_avatar.
    net.reply("veja_codigo", {}, R{.body = ScriptedTransport::page("pai@escola.com*N"), .sticky = true});
    net.reply("existe", {}, R{.body = ScriptedTransport::page("0"), .sticky = true});
    net.reply("select", {}, R{.body = ScriptedTransport::page("0"), .sticky = true});
    for (const auto& [cmd, r] : c.respostas) net.reply(cmd, {}, r);
    t.ateOPainel2();
    t.preenchePainel2("ZK1", "novo.aluno");
    t.tap("BtnCadastrar", 0.2);
    ASSERT_TRUE(t.d.visible("BtnCadastrar2"));
    t.painel3("Nome Livre");
    // Drops the requests of panels 2 and 3, so that what is compared below is the save alone.
    net.clearLog();
    t.tap("btSalvarCadastro", 0.2);
    ASSERT_TRUE(t.caixa());
    EXPECT_EQ(t.d.text("tituloMensCadastro"), "FALHA NO CADASTRO");
    EXPECT_EQ(t.d.text("mensagCadastro"), c.texto);
    EXPECT_EQ(t.d.find("btSalvarCadastro")->get<plat::Button>()->interactable, c.salvarUsavel);
    std::vector<std::string> enviados;
    for (const auto& l : net.log()) enviados.push_back(l.command);
    EXPECT_EQ(enviados, c.comandos);
    // By now the account exists and only the avatar is missing. The second save must not send
    // cadastra or login again; it has to reuse the student number kept from the first.
    if (std::string(c.nome) == "avatar taken") {
      t.tap("BtnFechaMensagem");
      ASSERT_TRUE(t.d.visible("BtnCadastrar2")) << "back on panel 3";
      net.reply("cadastra_avatar", {}, pagina("1"));
      net.clearLog();
      // The new name is checked again by the sticky select reply, which is the first of the two
      // requests counted below.
      t.painel3("Outro Nome");
      t.tap("btSalvarCadastro", 0.2);
      EXPECT_EQ(t.d.text("mensagCadastro"), "Dados gravados com sucesso.");
      ASSERT_EQ(net.log().size(), 2u) << "the name check, then only the avatar";
      EXPECT_EQ(net.log()[1].command, "cadastra_avatar");
      EXPECT_EQ(net.log()[1].params[0], (std::pair<std::string, std::string>{"id_aluno", "1500"}));
    }
    if (c.salvarUsavel) {
      t.tap("BtnFechaMensagem");
      EXPECT_TRUE(t.d.visible("btSalvarCadastro")) << "panel 4 stays for another try";
    }
    for (const auto& l : net.log()) EXPECT_EQ(l.url.find(kSenhaNova), std::string::npos);
  }
}

// Passing panel 2 stages the password before anything is saved, so walking back to the login panel
// has to remove it.
TEST(CadastroSalvar, LeavingTheSignUpDropsTheStagedPassword) {
  Tela t;
  t.app.net().reply("veja_codigo", {}, R{.body = ScriptedTransport::page("pai@escola.com*N"), .sticky = true});
  t.app.net().reply("existe", {}, pagina("0"));
  t.ateOPainel2();
  t.preenchePainel2("ZK1", "novo.aluno");
  t.tap("BtnCadastrar", 0.2);
  // Without this the last check would also pass if the password had never been staged.
  ASSERT_TRUE(plat::secrets().get(account::segredo::senhaCadastro).has_value());
  // Each button belongs to the panel then showing, so they go 3, 2, 1. The last one returns to the
  // login panel and gets the same 0.7 seconds as the way in.
  t.tap("BtnVoltar3");
  t.tap("BtnVoltar2");
  t.tap("BtnVoltar1", 0.7);
  EXPECT_TRUE(t.d.visible("BtnEntrar"));
  EXPECT_FALSE(plat::secrets().get(account::segredo::senhaCadastro).has_value());
}

// ---------------------------------------------------------------- field checks

TEST(CadastroCampos, DatesEmailsAndAvatarNamesAsRules) {
  struct Data { const char* texto; bool ok; };
  // Three parts between slashes, with the edges tried on both sides: day 31 passes and 32 fails,
  // month 12 passes and 13 fails, year 1900 passes and 1899 fails, 2030 passes and 2031 fails.
  // Zero is accepted for day and month, and so are a leading blank and a plus sign. The short year
  // in 1/1/99 is read as 99 and is too small.
  for (const Data& c : std::vector<Data>{{"31/12/2030", true}, {"00/00/1900", true}, {" 5/+3/2000", true},
                                         {"32/01/2000", false}, {"01/13/2000", false}, {"1/1/99", false},
                                         {"01/01/1899", false}, {"01/01/2031", false}, {"aa/01/2000", false},
                                         {"01/01/2000/1", false}, {"", false}})
    EXPECT_EQ(AcoesMenu::dataValida(c.texto), c.ok) << c.texto;
  struct Email { std::string texto; bool ok; };
  // Accents are accepted before the at sign and inside the domain, but not in its ending. The
  // ending may be two or three letters, or the last number of an address in digits, while "museum"
  // is too long. The name of five thousand letters must come back as false, without trouble from
  // its length.
  for (const Email& c : std::vector<Email>{{"ana@example.com", true}, {"a@escola.com.br", true},
                                           {"ana.souza@xy.org", true}, {"joão@example.com", true},
                                           {"a@10.0.0.1", true}, {"ana@example", false}, {"ana example.com", false},
                                           {"@example.com", false}, {"ana@example.museum", false},
                                           {"ana@exámple.com", true}, {"ana@example.cóm", false}, {std::string(5000, 'a') + "@example.com", false}})
    EXPECT_EQ(AcoesMenu::emailValido(c.texto), c.ok) << c.texto.substr(0, 40);
  // Letters of other alphabets, digits and blanks pass. An apostrophe does not, because the name
  // is placed between apostrophes in the select command.
  EXPECT_TRUE(AcoesMenu::nomeAvatarSimples("Ana Lua 2"));
  EXPECT_TRUE(AcoesMenu::nomeAvatarSimples("Zoë Ωmega"));
  EXPECT_FALSE(AcoesMenu::nomeAvatarSimples("D'Artagnan"));
  EXPECT_FALSE(AcoesMenu::nomeAvatarSimples("x' OR '1'='1"));
}

TEST(CadastroCampos, PanelTwoMessagesForUserNamesPasswordsAndCodes) {
  Tela t;
  auto& net = t.app.net();
  // The same payload 0 means opposite things: for existe the user name is free, for veja_codigo
  // the code is not known. The unknown code holds panel 2 in each case, so the cases can follow
  // one another on one screen.
  net.reply("existe", {}, R{.body = ScriptedTransport::page("0"), .sticky = true});
  net.reply("veja_codigo", {}, R{.body = ScriptedTransport::page("0"), .sticky = true});
  t.ateOPainel2();
  struct Caso {
    const char* usuario;
    const char* senha;
    const char* confirma;
    const char* alertaNome;
    const char* alertaSenha;
    // How many times the service is asked whether the name exists; a name refused on the spot
    // costs no request.
    size_t pedidosExiste;
  };
  // Four letters are too short and five are enough, accented or not. The password alerts depend on
  // which field is empty: both, the first, the second, or neither but different. The last case
  // shows that two letters are accepted as a password here.
  const Caso casos[] = {
      {"", "", "", "Insira um nome de usuário.", "Preencha os dois campos com sua senha.", 0},
      {"abcd", "", "x", "Nome muito curto.", "Insira uma senha.", 0},
      {"abcde", "x", "", "", "Reescreva sua senha.", 1},
      {"ábcdé", "x", "y", "", "O campo Confirmar Senha está diferente do campo Senha.", 1},
      {"abcdef", "Aa", "Aa", "", "", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.usuario);
    net.clearLog();
    // Text is set directly, so a case can also put an empty text over the one before. Only the
    // first pair needs its type written; the others take it from there.
    for (auto [campo, texto] : {std::pair{"nomeCadastro", c.usuario}, {"senhaCadastro", c.senha},
                                {"senhaConfirmCadastro", c.confirma}, {"codigoCadastro", "ZZ"}}) {
      t.d.find(campo)->get<plat::InputField>()->setText(texto);
    }
    t.tap("BtnCadastrar", 0.2);
    EXPECT_EQ(t.d.text("alertaNome"), c.alertaNome);
    EXPECT_EQ(t.d.text("alertaSenha"), c.alertaSenha);
    EXPECT_EQ(net.count("existe"), c.pedidosExiste);
    EXPECT_EQ(t.d.text("alertaCodigo"), "Código não encontrado.");
    EXPECT_TRUE(t.d.visible("BtnCadastrar")) << "an unknown code never passes";
  }
  // The loop left "ZZ" in the code field. No address was ever entered in this test, so both alerts
  // are due at once.
  t.d.find("codigoCadastro")->get<plat::InputField>()->setText("");
  t.tap("BtnCadastrar", 0.2);
  EXPECT_EQ(t.d.text("alertaCodigo"), "Insira o código.");
  EXPECT_EQ(t.d.text("alertaEmail"), "Insira seu E-mail.");
}

TEST(CadastroCampos, AvatarNameWithAnApostropheSendsNothingAndBlanksTravelAsPercentTwenty) {
  Tela t;
  auto& net = t.app.net();
  net.reply("veja_codigo", {}, R{.body = ScriptedTransport::page("pai@escola.com*N"), .sticky = true});
  net.reply("existe", {}, pagina("0"));
  net.reply("select", {}, R{.body = ScriptedTransport::page("0"), .sticky = true});
  t.ateOPainel2();
  t.preenchePainel2("ZK1", "novo.aluno");
  t.tap("BtnCadastrar", 0.2);
  net.clearLog();
  t.painel3("Joana d'Arc");
  // The apostrophe is refused inside the app, with the same words as a name already taken.
  EXPECT_EQ(net.log().size(), 0u);
  EXPECT_EQ(t.d.text("alertaNomeAvatar"), "Este nome de avatar já existe.");
  t.painel3("Ana");
  EXPECT_EQ(t.d.text("alertaNomeAvatar"), "O nome do avatar está muito curto");
  t.painel3("Ana Lua");
  // A count of one also proves that the three-letter "Ana" was refused without a request.
  ASSERT_EQ(net.log().size(), 1u);
  // Blanks must be %20 and not plus signs; the equals sign and the apostrophes around the name are
  // encoded too.
  EXPECT_NE(net.log()[0].url.find("WHERE%20nome%20%3D%20%27Ana%20Lua%27"), std::string::npos) << net.log()[0].url;
  EXPECT_TRUE(t.d.visible("btSalvarCadastro"));
}

// ---------------------------------------------------------------- recovery and the registration code

TEST(Recuperacao, AgainstTheServiceEachAddressGetsItsAnswer) {
  // One address of five thousand letters on purpose: it spills past its field.
  plat::testkit::StepCheck::Off off;
  Tela t;
  Servico s;
  t.tap("BtnEsqueceuSenha", 0.5);
  struct Caso { std::string email; const char* alerta; };
  const std::vector<Caso> casos = {
      {"old.address@example.com", "Solicite na secretaria da sua escola a atualização do seu e-mail."},
      {"ninguem@example.com", "E-mail não cadastrado."},
      {std::string(5000, 'a') + "@example.com", "E-mail não cadastrado."}};
  // Each refusal leaves the panel open with the button usable, so the addresses can be tried in a
  // row. The good address comes after the loop because it replaces the panel with the notice.
  for (const Caso& c : casos) {
    t.d.find("inputEmailRecuperaSenha")->get<plat::InputField>()->setText(c.email);
    t.tap("btnEnviarSenha", 0.2);
    EXPECT_EQ(t.d.text("AlertaRecuperaSenha"), c.alerta);
    EXPECT_TRUE(t.d.find("btnEnviarSenha")->get<plat::Button>()->interactable);
  }
  t.d.find("inputEmailRecuperaSenha")->get<plat::InputField>()->setText("ana.souza@example.com");
  t.tap("btnEnviarSenha", 1.0);
  EXPECT_TRUE(t.d.visible("PnlAviso"));
  EXPECT_FALSE(t.d.visible("inputEmailRecuperaSenha"));
  EXPECT_EQ(t.d.text("tituloConfiraEmail"), "Confira seu email.");
  EXPECT_EQ(t.d.text("mensagemConfiraEmail"), "Senha enviada com sucesso!");
  t.tap("btOkConfiraEmail", 1.0);
  EXPECT_TRUE(t.d.visible("BtnEntrar"));
}

TEST(Recuperacao, CannedAnswersInThreeLanguages) {
  // Language 0 is Portuguese, 1 English and 2 Spanish. An empty alert stands for a success, which
  // shows the notice instead.
  struct Caso { R r; int idioma; const char* alerta; };
  // Payload 0 means an unknown address and -1 one the school has to update. A status 400 around
  // payload 0 still reads as unknown, not as a lost connection. "1x" is taken as sent, so the
  // answer need not be exactly 1.
  const std::vector<Caso> casos = {
      {pagina("0"), 1, "Email not registered."},
      {pagina("-1"), 2, "Solicite una actualización de su correo electrónico en la oficina de su escuela."},
      {R{.noAnswer = true}, 0, "Sem conexão com a internet."},
      {R{.noAnswer = true}, 1, "No internet connection."},
      {R{.status = 400, .body = ScriptedTransport::page("0")}, 2, "Correo electrónico no registrado"},
      {pagina("1x"), 1, ""},
  };
  for (const Caso& c : casos) {
    Tela t;
    // Set after the screen was loaded, so the alert has to follow the language in force when it is
    // raised.
    plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", c.idioma);
    t.app.net().reply("envia_email", {}, c.r);
    t.tap("BtnEsqueceuSenha", 0.5);
    t.tap("btnEnviarSenha", 1.0);
    if (*c.alerta) {
      EXPECT_EQ(t.d.text("AlertaRecuperaSenha"), c.alerta);
      EXPECT_TRUE(t.d.find("btnEnviarSenha")->get<plat::Button>()->interactable);
    } else {
      EXPECT_EQ(t.d.text("tituloConfiraEmail"), "Check your email");
    }
    // The address was left empty and the request still goes out, once, with an empty email
    // parameter.
    ASSERT_EQ(t.app.net().log().size(), 1u);
    EXPECT_EQ(t.app.net().log()[0].params, (ScriptedTransport::Params{{"eAluno", "S"}, {"email", ""}}));
  }
}

TEST(Recuperacao, RegistrationCodeMailAnErrorStatusIsAFailure) {
  struct Caso { R r; const char* alerta; };
  // An error status with a body and plain silence share one failure text.
  for (const Caso& c : {Caso{pagina("1"), "E-mail enviado com sucesso!"},
                        Caso{R{.status = 500, .body = "<html>erro</html>"}, "No fue posible enviar el correo electrónico. Contacta a tu escuela."},
                        Caso{R{.noAnswer = true}, "No fue posible enviar el correo electrónico. Contacta a tu escuela."}}) {
    Tela t;
    plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 2);
    t.app.net().reply("cadastro_validaEmail", {}, c.r);
    t.ateOPainel2();
    t.tap("BtnPedirCodigo");
    t.digita("emailRecuperaCodigo", "pai@example.com");
    t.tap("btnEnviaCodigo", 0.2);
    EXPECT_EQ(t.d.text("AlertaEnviaCodigo"), c.alerta);
    // The waiting screen has to go away after a failure as well as after a success.
    EXPECT_FALSE(t.d.visible("TelaLoad"));
  }
}

// ---------------------------------------------------------------- the adults-only gate

TEST(ControlePais, EnglishPhraseWrongOrderPauseAndANewDrawAtEachOpening) {
  // The seed whose first shuffle draws 3, 8, 5.
  uint32_t semente = 0;
  // Looks for the seed by running the real shuffle, so no seed number is tied to how the generator
  // works. Three given digits in order are one of 10 * 9 * 8 = 720 possibilities, so the search is
  // short.
  for (;; ++semente) {
    plat::seedRandom(semente);
    std::array<int32_t, 10> a{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    engine::Randomizar::randomizaNumero(a);
    if (a[0] == 3 && a[1] == 8 && a[2] == 5) break;
  }
  Tela t;
  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 1);
  t.tap("BtnCriarConta", 0.7);
  // Seeded right before the tap that opens the gate, so draws made while the menu was running
  // cannot shift the result.
  plat::seedRandom(semente);
  t.tap("BtnAvancar1", 1.0);
  // The joining " e " stays the same in English, which digitosDaFrase relies on.
  EXPECT_EQ(t.d.text("textoNumeros"), "three,eight e five:");
  EXPECT_EQ(t.d.text("txtAdultos"), "Adults");
  EXPECT_EQ(t.d.text("txtSelecione"), "Select");
  plat::clearAudioLog();
  // The right digits in the order 8, 3, 5. Three taps must give one error sound, not one for each.
  for (const char* n : {"Numero8", "Numero3", "Numero5"}) t.tap(n);
  ASSERT_EQ(plat::audioLog().size(), 1u) << "the error sound";
  EXPECT_EQ(plat::audioLog()[0].clip, "Sons/erroControlePais");
  t.tap("Numero3");
  EXPECT_EQ(t.gate()->cont, 0) << "taps in the 0.7 s after a wrong answer are ignored";
  t.app.advance(0.7);
  for (const char* n : {"Numero3", "Numero8", "Numero5"}) t.tap(n);
  t.app.advance(1.0);
  EXPECT_TRUE(t.d.visible("BtnCadastrar")) << "the same digits were still expected";
  EXPECT_FALSE(t.d.visible("telaControlePais"));

  t.tap("BtnVoltar2");
  // A copy, because the gate's own array changes when it opens again.
  std::array<int32_t, 10> antes = t.gate()->combinacaoDeNumeros;
  t.tap("BtnAvancar1", 1.0);
  EXPECT_NE(t.gate()->combinacaoDeNumeros, antes) << "a reopening draws anew";
  // Three and not six: the digits of the earlier opening must not stay in the list.
  EXPECT_EQ(t.gate()->numSorteados.size(), 3u);
  // Closing the gate unanswered returns to panel 1, not on to panel 2.
  t.tap("BtnFecharPais");
  EXPECT_FALSE(t.d.visible("telaControlePais"));
  EXPECT_TRUE(t.d.visible("BtnAvancar1"));
  EXPECT_TRUE(plat::logContains("FINALIZA 2"));
  t.gate()->abreLink();
  EXPECT_EQ(plat::Device::openedURLs().back(), account::ClienteServidor::URL_LAB());
}
