// The main menu "menuLogado" driven as a person would: the books a user sees and the road to the
// module chooser, the avatar and level, the unread badge, the school-service screens behind the
// probe, the sound switch, the settings PIN, logout and the side menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/scenes.h"
#include "navigation/controle_menu.h"
#include "navigation/estatico.h"
#include "navigation/scenes.h"
#include "navigation/tela_livros.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"

using navigation::ControleMenu;
using plat::GameObject;
using plat::ScriptedTransport;
using R = ScriptedTransport::Reply;
using Nomes = std::vector<std::string>;

namespace {

// Sticky, so one scripted reply can serve repeated requests: a test that opens the messages makes
// the menu ask for them on opening and again on closing the screen.
R pagina(const std::string& payload) { return R{.body = ScriptedTransport::page(payload), .sticky = true}; }
R semResposta() { return R{.noAnswer = true, .sticky = true}; }

// The message screen as subsystem 10 makes it, as far as the menu relies on it: its close waits for
// the menu's badge check, then destroys the screen's root.
struct MensagemFixture : plat::Component {
  // The component sits on CanvasMensagens, a child of the template's root, so destroying the
  // parent removes the whole screen. The await has to come first, since it lets the badge be
  // counted again before the screen goes. Without a controleBase, or without a ControleMenu on it,
  // the screen closes with no check.
  plat::Seq fecha() {
    GameObject* base = plat::engine().find("controleBase");
    if (base)
      if (ControleMenu* m = base->get<ControleMenu>()) co_await m->VerificaMensagemNova();
    plat::engine().destroy(go().parent());
  }
  // Starts the close as a coroutine and returns at once. A test must run a few frames before it
  // looks for the refreshed badge or the missing screen.
  void clickFechar() { start(fecha()); }
};

// The shared ground for the menu tests: a test may change the stored student, scripts its replies,
// opens the menu with abre() and then acts through the driver. gtest builds a new fixture for each
// test, but static fields such as ControleMenu::inMenu or ESTATICO::pnlHUD do not belong to it, so
// a test that depends on their starting value sets it itself.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override {
    navigation::registerScenes();
    plat::Registry::addScene("menu", [](plat::Scene& s) { s.create("ScriptsMenu"); });
    // Stubs with a single root object, enough for tests that check which scenes are loaded or hang
    // a component on the root.
    for (const char* nome : {"player", "Extra1", "Extra2"})
      plat::Registry::addScene(nome, [nome](plat::Scene& s) { s.create(std::string(nome) + "Raiz"); });
    // This fixture supplies a template for the messages screen and none for the ranking, which the
    // missing-template test depends on.
    plat::Registry::addTemplate("Mensagens", [](GameObject& raiz) {
      GameObject* c = raiz.scene()->create("CanvasMensagens", &raiz);
      c->add<MensagemFixture>();
    });
    aluno("N", "52|47");
  }
  // The registry is reached through static calls and outlives the fixture, so scenes and templates
  // left in it would carry over into the next test.
  void TearDown() override { plat::Registry::clear(); }

  void aluno(const std::string& tipo, const std::string& livros) {
    // Fields are separated by "*" and counted from 0: field 0 gives the id 1001, field 1 the type,
    // field 3 the Unidade 3 and field 5 the idPais 7. Tests on the login state read these numbers
    // back, so the order must hold.
    app.prefs().setString("AlunoLogado", "1001*" + tipo + "*Ana Souza*3*ana.souza*7*x*2*0*1*ana@example.com*");
    app.prefs().setString("CodAluno", "1001");
    app.prefs().setString("IdLivrosCadastrados", livros);
    // The fallback name, shown when the avatar reply fails or cannot be used.
    app.prefs().setString("NomeAvatar", "AnaLocal");
    app.prefs().setString("sexo", "2");
  }
  // The arguments follow the chain of requests: avatar, points, threshold, unread messages. An
  // unusable avatar ends the chain, so the later replies are then scripted but not fetched.
  void respostas(const std::string& avatar, const std::string& rank, const std::string& limite,
                 const std::string& mensagens) {
    app.net().reply("pega_avatar", {{"id_aluno", "1001"}}, pagina(avatar));
    // Matched by command alone. The threshold request depends on the level, so the avatar test
    // inspects its parameters in the log instead.
    app.net().reply("pega_rank", {}, pagina(rank));
    app.net().reply("select", {}, pagina(limite));
    app.net().reply("pega_mensagens_recebidas", {{"codigo", "1001"}}, pagina(mensagens));
  }
  // Opens the menu and waits until the book buttons have scaled in.
  void abre() {
    app.load("menuLogado");
    app.advance(2.2);
  }
  ControleMenu& menu() { return *app.eng().find("controleBase")->get<ControleMenu>(); }
  navigation::AnimacaoTelaLivros& livros() {
    return *app.eng().find("controleLivros")->get<navigation::AnimacaoTelaLivros>();
  }
  GameObject* objeto(const std::string& nome) {
    GameObject* achado = nullptr;
    // Visits inactive objects too, which matters because many tests look at panels before they are
    // shown. With equal names the first one visited wins, and an unknown name gives null, which
    // callers that dereference the result do not check.
    app.eng().visitAll([&](GameObject& o) {
      if (!achado && o.name() == nome) achado = &o;
    });
    return achado;
  }
  // The text of an object, shown or not.
  std::string texto(const std::string& nome) {
    GameObject* o = objeto(nome);
    auto* t = o ? o->get<plat::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  bool ativo(const std::string& nome) {
    GameObject* o = objeto(nome);
    // Looks at the whole hierarchy: an active object under a hidden parent counts as not shown,
    // and so does a name that does not exist.
    return o && o->activeInHierarchy();
  }
  Nomes botoesLivro() {
    Nomes n;
    GameObject* content = app.eng().find("Content");
    for (GameObject* c : content->children()) n.push_back(c->name());
    return n;
  }
  size_t pedidos(const char* comando) { return app.net().count(comando); }
  // Opens the settings through the side menu, to the PIN pad.
  void abrePin() {
    // A failed ASSERT returns from this helper but not from the calling test, which goes on to its
    // next line.
    ASSERT_TRUE(d.tap("BtnMenu"));
    // The side menu scales in; after 0.6 s its panel has reached full size and its buttons can be
    // tapped.
    app.advance(0.6);
    ASSERT_TRUE(d.tap("BtnConfiguracoes"));
  }
  void digita(const std::string& pin) {
    // Each digit is the tail of a button name: "472" taps BtnSenha4, BtnSenha7 and BtnSenha2. The
    // display is recorded after every press, so a digit shown for one press would still be caught
    // at the end of the PIN test.
    for (char c : pin) {
      ASSERT_TRUE(d.tap(std::string("BtnSenha") + c)) << c;
      vistos.push_back(d.text("campoSenha"));
    }
  }

  plat::TestApp app;
  // Built from app, so it must stay declared after it; members are initialised in order of
  // declaration.
  plat::Driver d{app};
  std::vector<std::string> vistos;  // every display of the PIN field after a press
};

// ------------------------------------------------------------------ books and the road on

struct CasoLivros {
  // Field 1 of the login record. In the cases "N" and "X" get the registered books, while "S", "C"
  // and "O" get the full list whatever is registered.
  const char* tipo;
  // Book numbers separated by "|"; their order here has no effect on the order of the buttons.
  const char* cadastrados;
  Nomes botoes;
};

class Livros : public Menu, public ::testing::WithParamInterface<CasoLivros> {};

TEST_P(Livros, StudentsSeeTheirBooksInListOrderAndStaffSeeThemAll) {
  // Overwrites the student stored by SetUp. This has to happen before abre(), because the buttons
  // are built while the menu opens.
  aluno(GetParam().tipo, GetParam().cadastrados);
  abre();
  EXPECT_EQ(botoesLivro(), GetParam().botoes);
  for (const std::string& b : GetParam().botoes) {
    GameObject* capa = d.find(b)->findChild("capaLicao");
    // substr(5) cuts off "Livro", so "Livro52" must show the cover "capa52".
    EXPECT_EQ(capa->get<plat::RawImage>()->texture, "Imagens/TelaLivros/livros/capa" + b.substr(5));
    const bool lumora = b == "Livro69";
    EXPECT_FLOAT_EQ(d.find(b)->sizeDelta().x, lumora ? 380 : 300) << b << ": built from template element "
                                                                   << (lumora ? 1 : 0);
    // A tolerance as large as the centre accepts a tilt from 0 to 25 degrees either way, so the
    // check holds at whatever point of the swing the animation has reached.
    EXPECT_NEAR(std::abs(d.find(b)->localEuler().z), 12.5, 12.5) << b;
  }
}

// Staff see every book, the Lab books after the others.
const Nomes kTodos = {"Livro69", "Livro51", "Livro52", "Livro4",  "Livro5",  "Livro47", "Livro48",
                      "Livro49", "Livro10", "Livro11", "Livro12", "Livro13", "Livro14", "Livro15",
                      "Livro38", "Livro39", "Livro41", "Livro43", "Livro44", "Livro46"};
// "52|47" and "47|52" give the same buttons because the menu's own list sets the order, and 52
// stands before 47 there. An empty registration gives a student no buttons, and "O" with only 51
// registered still sees everything.
INSTANTIATE_TEST_SUITE_P(Casos, Livros,
                         ::testing::Values(CasoLivros{"N", "52|47", {"Livro52", "Livro47"}},
                                           CasoLivros{"N", "47|52", {"Livro52", "Livro47"}},
                                           CasoLivros{"N", "69|10", {"Livro69", "Livro10"}},
                                           CasoLivros{"N", "", {}},
                                           CasoLivros{"X", "51", {"Livro51"}},
                                           CasoLivros{"S", "", kTodos},
                                           CasoLivros{"C", "", kTodos},
                                           CasoLivros{"O", "51", kTodos}));

TEST_F(Menu, ChoosingABookStoresItAtOnceAndOpensTheModuleChooserAbout4_5SecondsLater) {
  // One book that keeps the menu's camera and one that removes it; all other expectations are the
  // same for both.
  for (int livro : {52, 51}) {
    SCOPED_TRACE(livro);
    aluno("S", "");
    // Emptied on each round, so the check after the tap proves that this tap stored the panel and
    // not the round before.
    navigation::ESTATICO::pnlHUD = {};
    abre();
    ASSERT_TRUE(d.tap("Livro" + std::to_string(livro)));
    EXPECT_EQ(app.prefs().getInt("livroEscolhido"), livro);
    EXPECT_TRUE(ativo("pnlAguarde")) << "the selection animation runs under the wait overlay";
    EXPECT_FALSE(ativo("pnlHUD"));
    EXPECT_EQ(navigation::ESTATICO::pnlHUD.get(), objeto("pnlHUD"));
    // The two steps bracket the delay: 4.3 s after the tap the chooser is not loaded yet, at 4.7 s
    // it is. The chooser is added to the menu scene, which stays loaded beneath it.
    app.advance(4.3);
    EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado"}));
    app.advance(0.4);
    EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado", "Modulos"}));
    EXPECT_EQ(d.find("Main Camera") != nullptr, livro == 52) << "books 51 and 69 remove the menu's camera";
    EXPECT_FALSE(ativo("Livros"));
  }
}

// ------------------------------------------------------------------ avatar, level and badge

struct CasoAvatar {
  // Fields separated by "|": the second is the name to show and the fourth the level counted from
  // 0. A reply of "0", or a level that is no number, makes the whole avatar unusable.
  const char* avatar;
  // Three numbers, of which the last is the points total compared with the threshold. With fewer
  // than three the menu shows neither points nor level, yet it still checks the messages.
  const char* rank;
  // The points needed for the next level. "0|x" is no usable number, so the total then stands
  // alone as "150".
  const char* limite;
  // What the menu shows, and which requests went out.
  const char* nome;
  const char* valorXP;
  // One more than the level in the reply: 0 shows "1" and 5 shows "6".
  const char* nivel;
  // Points divided by threshold, held to at most 1: 150/300 gives 0.5, while 250/100 would give
  // 2.5 and is cut to 1. A threshold of 0 gives an empty bar instead of a division.
  float barra;
  // The field name ends in the level as shown, so a stored level of 4 asks for PTS_EVOLUIR_BASE_5.
  // At stored level 5 no threshold is requested; the points stand against themselves as "150/150"
  // and the bar is empty.
  const char* campoLimite;  // "" when no threshold was asked for
  bool checaMensagens;
  bool infoXP;
};

class Avatar : public Menu, public ::testing::WithParamInterface<CasoAvatar> {};

TEST_P(Avatar, LevelPointsAndBarFollowTheReplies) {
  const CasoAvatar& k = GetParam();
  respostas(k.avatar, k.rank, k.limite, "0");
  abre();
  EXPECT_EQ(d.text("Nome"), k.nome);
  EXPECT_EQ(d.text("ValorXP"), k.valorXP);
  EXPECT_EQ(texto("TxtLevel"), k.nivel);
  EXPECT_FLOAT_EQ(objeto("Barra")->localScale().x, k.barra);
  EXPECT_EQ(objeto("infoXP")->activeSelf(), k.infoXP);
  EXPECT_FALSE(ativo("loadInternet"));
  std::string campo;
  for (const auto& l : app.net().log())
    if (l.command == "select") {
      // The field name is the last parameter of the request. The variable stays empty when no such
      // request was made, which is what the cases with "" expect.
      campo = l.params.back().second;
      EXPECT_EQ(l.params.front(), (std::pair<std::string, std::string>{"select", "SELECT * FROM configuracoes"}));
    }
  EXPECT_EQ(campo, k.campoLimite);
  EXPECT_EQ(pedidos("pega_mensagens_recebidas"), k.checaMensagens ? 1u : 0u);
}

// The first four cases are well-formed replies: a half-full bar, a zero threshold, points beyond
// the threshold and the level without one. The other four break one reply at a time, to show how
// much of the display survives each break.
INSTANTIATE_TEST_SUITE_P(
    Casos, Avatar,
    ::testing::Values(CasoAvatar{"9|Cap|2|0", "100|50|150", "300", "Cap", "150/300", "1", 0.5f, "PTS_EVOLUIR_BASE_1", true, true},
                      CasoAvatar{"9|Cap|2|4", "100|50|150", "0", "Cap", "150/0", "5", 0, "PTS_EVOLUIR_BASE_5", true, true},
                      // Past the threshold the bar stays full, inside its frame.
                      CasoAvatar{"9|Cap|2|0", "100|150|250", "100", "Cap", "250/100", "1", 1, "PTS_EVOLUIR_BASE_1", true, true},
                      CasoAvatar{"9|Cap|2|5", "100|50|150", "300", "Cap", "150/150", "6", 0, "", true, true},
                      CasoAvatar{"9|Cap|2|1", "100|50|150", "0|x", "Cap", "150", "2", 0, "PTS_EVOLUIR_BASE_2", true, true},
                      CasoAvatar{"9|Cap|2|1", "100|50", "300", "Cap", "", "", 0, "", true, true},
                      CasoAvatar{"0", "100|50|150", "300", "AnaLocal", "", "", 0, "", false, false},
                      CasoAvatar{"9|Cap|2|dois", "100|50|150", "300", "AnaLocal", "", "", 0, "", false, false}));

TEST_F(Menu, TheExperienceBarNeverRunsOutOfItsFrame) {
  // Against a threshold of 100 these give totals of 250 (over), 0 (empty) and 100 (exactly full).
  for (const char* rank : {"100|150|250", "0|0|0", "50|50|100"}) {
    SCOPED_TRACE(rank);
    respostas("9|Cap|2|0", rank, "100", "0");
    abre();
    app.advance(0.5);  // the HUD has scaled in
    // Compares the drawn rectangles rather than the scale, so a shifted pivot or a changed frame
    // would fail here even with a scale between 0 and 1.
    const plat::Rect barra = objeto("Barra")->worldRect(), moldura = objeto("baseEXP")->worldRect();
    EXPECT_GE(barra.x, moldura.x);
    EXPECT_LE(barra.x + barra.w, moldura.x + moldura.w);
    EXPECT_GE(barra.w, 0);
  }
}

TEST_F(Menu, FailedAvatarShowsTheStoredNameAndAFailedThresholdStillChecksMessages) {
  // Without an avatar reply the chain stops at its first link, so neither the points nor the
  // messages are requested.
  app.net().reply("pega_avatar", {}, semResposta());
  abre();
  EXPECT_EQ(d.text("Nome"), "AnaLocal");
  EXPECT_FALSE(objeto("infoXP")->activeSelf());
  EXPECT_EQ(pedidos("pega_rank"), 0u);
  EXPECT_EQ(pedidos("pega_mensagens_recebidas"), 0u);
}

TEST_F(Menu, FailedThresholdShowsThePointsWithoutABarAndStillChecksMessages) {
  respostas("9|Cap|2|1", "120|90|210", "300", "1|d|2|p|1|a|N*");
  // Scripted after respostas so that it takes the place of the threshold of 300 set there.
  app.net().reply("select", {}, R{.status = 500, .sticky = true});
  abre();
  // The total stands without "/300", as the threshold never arrived; the two parts, 120 and 90,
  // still add up to the 210 shown.
  EXPECT_EQ(d.text("ValorXP"), "210");
  EXPECT_EQ(texto("Desafio"), "120 XP");
  EXPECT_EQ(texto("Dictation"), "90 XP");
  EXPECT_FLOAT_EQ(objeto("Barra")->localScale().x, 0);
  EXPECT_EQ(pedidos("pega_mensagens_recebidas"), 1u);
  EXPECT_EQ(texto("textoQuantNovaMensagem"), "1");
  // The information counts as collected even though one request of the chain failed.
  EXPECT_TRUE(menu().jaColetouInfo);
}

struct CasoBadge {
  const char* payload;
  bool visivel;   // the badge after the check, starting shown with "7"
  const char* quantas;
};

class Badge : public Menu, public ::testing::WithParamInterface<CasoBadge> {};

TEST_P(Badge, CountsUnreadRecords) {
  respostas("9|Cap|2|1", "1|1|2", "300", GetParam().payload);
  // Loads without abre(), because the badge must be changed after the scene exists but before the
  // check has answered. The 0.5 s below then let the check run against the "7" set here.
  app.load("menuLogado");
  objeto("notificaMensagemNova")->setActive(true);
  objeto("textoQuantNovaMensagem")->get<plat::Text>()->text = "7";
  app.advance(0.5);
  EXPECT_EQ(ativo("notificaMensagemNova"), GetParam().visivel);
  EXPECT_EQ(texto("textoQuantNovaMensagem"), GetParam().quantas);
}

// Records end in "*" and a last field of "N" marks an unread one, so "1|a|N*2|b|S*3|c|N*" counts
// 2. When all are read the badge is hidden and its old text stays. The reply "0" changes nothing,
// so the badge keeps showing "7".
INSTANTIATE_TEST_SUITE_P(Casos, Badge,
                         ::testing::Values(CasoBadge{"1|a|N*2|b|S*3|c|N*", true, "2"},
                                           CasoBadge{"1|a|S*2|b|S*", false, "7"},
                                           CasoBadge{"0", true, "7"},
                                           CasoBadge{"N*", true, "1"}));

TEST_F(Menu, MessageNetworkFailureOnlyLogs) {
  respostas("9|Cap|2|1", "1|1|2", "300", "");
  app.net().reply("pega_mensagens_recebidas", {}, semResposta());
  // Emptied so that the line found below must come from this opening of the menu.
  plat::clearLog();
  abre();
  EXPECT_FALSE(ativo("notificaMensagemNova"));
  EXPECT_TRUE(plat::logContains("executa.aspx?comando=pega_mensagens_recebidas&codigo=1001: Error: "));
}

// ------------------------------------------------------------------ school-service screens

TEST_F(Menu, MessagesOpenAfterTheProbeAndTheirCloseRefreshesTheBadge) {
  respostas("9|Cap|2|1", "1|1|2", "300", "0");
  abre();
  ASSERT_TRUE(d.tap("BtnMensagens"));
  app.runFrames(2);
  GameObject* tela = d.find("Mensagens(Clone)");
  ASSERT_NE(tela, nullptr);
  EXPECT_EQ(tela->position(), (plat::Vec3{0, 0, 0}));
  EXPECT_EQ(tela->parent(), nullptr);
  EXPECT_EQ(ControleMenu::TelaMensagens.get(), tela);

  // Scripted between opening and closing: the badge can reach "2" only if closing the screen asks
  // again.
  app.net().reply("pega_mensagens_recebidas", {}, pagina("1|a|N*2|b|N*"));
  d.find("CanvasMensagens")->get<MensagemFixture>()->clickFechar();
  // Closing takes several frames: the check has to be answered before the root is destroyed.
  app.runFrames(3);
  EXPECT_EQ(d.find("Mensagens(Clone)"), nullptr);
  EXPECT_EQ(texto("textoQuantNovaMensagem"), "2");

  // The screen has already destroyed itself here, so the call must cope with an object that is
  // gone and still leave the static reference empty.
  ControleMenu::RemoveMensagens();
  EXPECT_FALSE(ControleMenu::TelaMensagens);
}

TEST_F(Menu, WithoutConnectionTheScreensAndTheAvatarPanelShowTheTextOfTheLanguage) {
  app.net().replyPath("/", R{.noAnswer = true, .sticky = true});  // the probe's public site
  // Indexed by the stored language number; 2 and 3 share the same Spanish text.
  const char* textos[] = {"Para visualizar as informações o dispositivo deve estar conectado à internet.",
                          "To view the information the device must be connected to the internet.",
                          "Para ver la información, el dispositivo debe estar conectado a Internet.",
                          "Para ver la información, el dispositivo debe estar conectado a Internet."};
  abre();
  for (int idioma = 0; idioma < 4; ++idioma) {
    SCOPED_TRACE(idioma);
    // Changed while the menu stays open, so the text has to be chosen at each tap and not once at
    // loading.
    app.prefs().setInt("ZeltoMikosAdventure_idiomaSel", idioma);
    // Each language is paired with a different button, so the four rounds also cover the four ways
    // into the probe.
    const char* botao = idioma == 3 ? "BtnAvatar" : (idioma == 2 ? "BtnRank" : (idioma == 1 ? "BtnRelatorio" : "BtnMensagens"));
    ASSERT_TRUE(d.tap(botao));
    app.runFrames(2);
    EXPECT_TRUE(ativo("TelaSemInternet"));
    EXPECT_EQ(d.text("mensagemInternet"), textos[idioma]);
    EXPECT_FALSE(ativo("loadInternet"));
    // Closed in every round, so the next button has to bring the screen up again itself.
    ASSERT_TRUE(d.tap("BtnFecharSemInternet"));
  }
  EXPECT_EQ(d.find("Mensagens(Clone)"), nullptr);
  EXPECT_FALSE(ControleMenu::TelaRelatorio);
  EXPECT_FALSE(ativo("pnlAvatar"));
}

TEST_F(Menu, AvatarPanelOpensAfterTheProbeAndAMissingTemplateCreatesNothing) {
  // A slow answer leaves time to observe the waiting state, with the loading sign shown and the
  // panel still closed.
  app.net().replyPath("/", R{.delaySeconds = 0.5, .sticky = true});
  abre();
  ASSERT_TRUE(d.tap("BtnAvatar"));
  EXPECT_TRUE(ativo("loadInternet"));
  EXPECT_FALSE(ativo("pnlAvatar")) << "not before the probe has answered";
  ASSERT_TRUE(app.runUntil([&] { return ativo("pnlAvatar"); }, 2));
  EXPECT_TRUE(ativo("pnlAguarde"));
  EXPECT_FALSE(ativo("loadInternet"));
  ASSERT_TRUE(d.tap("BtnFecharAvatar"));
  EXPECT_FALSE(ativo("pnlAvatar"));
  EXPECT_FALSE(ativo("pnlAguarde"));

  // Cleared after the avatar part, so the mention of "Rank" must come from the tap that finds no
  // template.
  plat::clearLog();
  ASSERT_TRUE(d.tap("BtnRank"));
  app.advance(1);
  EXPECT_FALSE(ControleMenu::TelaRank);
  EXPECT_TRUE(plat::logContains("Rank"));
}

// ------------------------------------------------------------------ sound and the menu state

TEST_F(Menu, StoredSoundSwitchAndTheSoundButton) {
  struct Caso {
    const char* pararSom;
    bool antes;   // comSom before VerificaSom
    bool depois;  // comSom after
  };
  abre();
  auto* musica = d.find("MusicaMenu")->get<plat::AudioSource>();
  // "0" switches the sound off, "1" and an empty value switch it on, and any other text leaves
  // comSom as it was. That is why "talvez" appears twice, once from each starting state.
  for (const Caso& k : {Caso{"0", true, false}, Caso{"1", false, true}, Caso{"", false, true}, Caso{"talvez", false, false},
                        Caso{"talvez", true, true}}) {
    SCOPED_TRACE(k.pararSom);
    menu().comSom = k.antes;
    app.prefs().setString("pararSom", k.pararSom);
    menu().VerificaSom();
    EXPECT_EQ(menu().comSom, k.depois);
    // An unknown value makes no decision, so the music and the marker are left out of the
    // comparison.
    if (std::string(k.pararSom) != "talvez") {
      EXPECT_EQ(musica->enabled(), k.depois);
      EXPECT_EQ(ativo("BtnBanSom"), !k.depois) << "mute marker";
    }
  }

  app.prefs().setString("pararSom", "1");
  menu().VerificaSom();
  // A second scene with its own audio source shows that the button reaches beyond the menu's
  // scene.
  app.eng().loadScene("Extra1", plat::LoadMode::Additive);
  app.runFrames(1);
  auto* outra = d.find("Extra1Raiz")->add<plat::AudioSource>();
  ASSERT_TRUE(d.tap("BtnSom"));
  EXPECT_EQ(app.prefs().getString("pararSom"), "0");
  EXPECT_FALSE(menu().comSom);
  EXPECT_FALSE(outra->enabled()) << "every source of the loaded scenes";
  EXPECT_FALSE(d.find("Efeitos_Audio")->get<plat::AudioSource>()->enabled());
  EXPECT_TRUE(ativo("BtnBanSom")) << "the scene's sound button shows the mute marker too";
  ASSERT_TRUE(d.tap("BtnSom"));
  EXPECT_EQ(app.prefs().getString("pararSom"), "1");
  EXPECT_TRUE(outra->enabled());
  EXPECT_FALSE(ativo("BtnBanSom"));
  menu().paraSom();
  EXPECT_FALSE(ativo("BtnBanSom")) << "the switch alone does not touch the marker";
}

TEST_F(Menu, CoveredWhenPanelsOrExtraScenesAreOpenCountedByBook) {
  struct Caso {
    int livro;
    int extras;
    bool coberto;
  };
  // With book 47 one extra scene is enough to cover the menu, with book 52 it takes two.
  for (const Caso& k : {Caso{47, 1, true}, Caso{49, 0, false}, Caso{52, 1, false}, Caso{52, 2, true}}) {
    SCOPED_TRACE(std::to_string(k.livro) + " + " + std::to_string(k.extras));
    app.prefs().setInt("livroEscolhido", k.livro);
    app.load("menuLogado");
    for (int i = 1; i <= k.extras; ++i) app.eng().loadScene("Extra" + std::to_string(i), plat::LoadMode::Additive);
    // Set to the opposite of the expected value, so the periodic check must really write it.
    ControleMenu::inMenu = !k.coberto;
    // Just over one second, enough for the check to run once.
    app.advance(1.05);
    EXPECT_EQ(ControleMenu::inMenu, k.coberto);
    // The key is the book number followed by the student id: book 47 and student 1001 give
    // "471001viuAnimacao".
    EXPECT_EQ(app.prefs().getString(std::to_string(k.livro) + "1001viuAnimacao"), "nao");
  }
  // The last round left book 52 with two extras. Removing one brings it back to the single scene
  // that does not cover the menu.
  app.eng().unloadScene("Extra1");
  app.advance(1);
  EXPECT_FALSE(ControleMenu::inMenu);
  // An open panel covers the menu by itself; the number of scenes has not changed.
  objeto("DidaticosTela")->setActive(true);
  app.advance(1);
  EXPECT_TRUE(ControleMenu::inMenu);
  EXPECT_EQ(app.prefs().getInt("idPais"), 7);
  EXPECT_EQ(ControleMenu::Aluno::id, 1001);
  EXPECT_EQ(ControleMenu::Aluno::Unidade, 3);
}

// ------------------------------------------------------------------ PIN, recovery and logout

TEST_F(Menu, PinIsCreatedCheckedAndNeverShownOrStoredInTheClear) {
  // The saved login password and the PIN are separate secrets; logging out must remove the first
  // and keep the second.
  app.secrets().put("senhaMikos", "orvik-ana");
  abre();
  abrePin();
  EXPECT_EQ(d.text("campoSenha"), "Digite a Senha");
  // No PIN is stored yet, so the fourth digit creates one instead of checking it. Three digits
  // show "***", and the fourth replaces the stars with the message.
  digita("472");
  EXPECT_EQ(d.text("campoSenha"), "***");
  digita("9");
  EXPECT_EQ(d.text("campoSenha"), "Senha Criada");
  EXPECT_EQ(app.secrets().get("senha"), "4729");
  // The message stays for about three seconds before the panel gives way to the settings.
  app.advance(3.1);
  EXPECT_FALSE(ativo("PainelSenha"));
  EXPECT_TRUE(ativo("BtnLogout")) << "the settings area behind the PIN";

  // Accept, then a wrong PIN, then a fifth press.
  ASSERT_TRUE(d.tap("BtnFecharConfig"));
  ASSERT_TRUE(d.tap("BtnConfiguracoes"));
  digita("4729");
  EXPECT_FALSE(ativo("PainelSenha")) << "accepted at once";
  ASSERT_TRUE(d.tap("BtnFecharConfig"));
  ASSERT_TRUE(d.tap("BtnConfiguracoes"));
  digita("1111");
  EXPECT_EQ(d.text("campoSenha"), "Senha Incorreta");
  EXPECT_TRUE(ativo("btRecuperar"));
  app.advance(3.1);
  EXPECT_EQ(d.text("campoSenha"), "Digite a Senha");
  digita("47");
  // Without the reset the old entry would still count, and these two digits would not show as
  // exactly two stars.
  EXPECT_EQ(d.text("campoSenha"), "**") << "the next press after a message starts a new entry";
  EXPECT_FALSE(ativo("btRecuperar"));
  digita("29");
  EXPECT_FALSE(ativo("PainelSenha"));

  // Covers every display since the test began, messages included: no press may ever have shown a
  // digit.
  for (const std::string& v : vistos) EXPECT_EQ(v.find_first_of("0123456789"), std::string::npos) << v;
  // The PIN may appear neither in a key nor in a value of the plain preferences, only in the
  // secret store.
  for (const std::string& k : app.prefs().keys()) {
    EXPECT_EQ(k.find("4729"), std::string::npos);
    EXPECT_EQ(app.prefs().getString(k).find("4729"), std::string::npos) << k;
  }
  EXPECT_FALSE(plat::logContains("4729"));

  // Logout keeps the PIN and ends the saved login.
  ASSERT_TRUE(d.tap("BtnLogout"));
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menu"}));
  EXPECT_EQ(app.prefs().getString("loginSalvo"), "nao");
  EXPECT_FALSE(app.secrets().get("senhaMikos").has_value());
  EXPECT_EQ(app.secrets().get("senha"), "4729");
}

TEST_F(Menu, FifthPressStartsANewEntryAndRecoveryTwoLogsOutAndClearsThePin) {
  // A stored PIN makes the pad check entries, so "9999" is refused instead of becoming a new PIN.
  app.secrets().put("senha", "1234");
  app.secrets().put("senhaMikos", "orvik-ana");
  app.prefs().setString("loginSalvo", "sim");
  abre();
  abrePin();
  digita("9999");
  EXPECT_EQ(d.text("campoSenha"), "Senha Incorreta");
  // Pressed without waiting for the message to time out, so it is the press itself that starts the
  // new entry.
  digita("1");
  EXPECT_EQ(d.text("campoSenha"), "*") << "the fifth press clears the display";
  ASSERT_TRUE(d.tap("BtnSenha2"));
  ASSERT_TRUE(d.tap("BtnSenha3"));
  EXPECT_EQ(menu().digitosSenha(), 3u);
  // Completes the entry 1, 2, 3 to "1239", which differs from the stored "1234". Calling the
  // handler directly passes the digit as a number.
  menu().ClicouSenha(9);
  EXPECT_EQ(d.text("campoSenha"), "Senha Incorreta");

  ASSERT_TRUE(d.tap("btRecuperar"));
  EXPECT_TRUE(ativo("PainelRecuperar"));
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado"})) << "recovery 1 only shows the panel";
  ASSERT_TRUE(d.tap("BtnRecuperar2"));
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menu"}));
  EXPECT_EQ(app.prefs().getString("loginSalvo"), "nao");
  // Unlike the plain logout, this way out also removes the PIN, so the next visit can create a new
  // one.
  EXPECT_FALSE(app.secrets().get("senha").has_value());
  EXPECT_FALSE(app.secrets().get("senhaMikos").has_value());
}

// ------------------------------------------------------------------ side menu

TEST_F(Menu, SideMenuBlocksMapCollidersOnlyWhileAnAdventureIsLoaded) {
  abre();
  plat::Scene* cena = app.eng().activeScene();
  GameObject* pedra = cena->create("Pedra");
  auto* colisor = pedra->add<plat::BoxCollider2D>();
  // A collider on the book screen's own object, which must stay enabled when the others are
  // blocked.
  livros().go().add<plat::BoxCollider2D>();

  ASSERT_TRUE(d.tap("BtnMenu"));
  EXPECT_TRUE(ControleMenu::inMenu);
  EXPECT_TRUE(ativo("PnlFundo"));
  EXPECT_TRUE(colisor->enabled()) << "no \"Adventure\": nothing blocked";
  app.advance(0.6);
  EXPECT_EQ(objeto("PnlBaseMenu")->localScale(), plat::Vec3::one());
  ASSERT_TRUE(d.tap("BtnFecharMenu"));
  app.advance(1.5);
  EXPECT_FALSE(ControleMenu::inMenu);
  EXPECT_FALSE(ativo("PnlFundo"));

  // The mere presence of an object with this name switches the blocking on; the steps above are
  // repeated with it in place.
  cena->create("Adventure");
  // Disabled beforehand, to show that opening the side menu makes the button usable again.
  d.find("btnAudioPlayer")->get<plat::Button>()->interactable = false;
  ASSERT_TRUE(d.tap("BtnMenu"));
  EXPECT_FALSE(colisor->enabled());
  EXPECT_TRUE(livros().go().get<plat::BoxCollider2D>()->enabled()) << "the book screen's own object";
  EXPECT_TRUE(d.find("btnAudioPlayer")->get<plat::Button>()->interactable);
  app.advance(0.6);
  ASSERT_TRUE(d.tap("btnAudioPlayer"));
  app.runFrames(1);
  EXPECT_EQ(app.eng().sceneNames(), (Nomes{"menuLogado", "player"}));
  // Tapping the background closes the side menu just as its close button does.
  ASSERT_TRUE(d.tap("PnlFundo"));
  EXPECT_TRUE(colisor->enabled()) << "closing switches every gathered collider on";
}

TEST_F(Menu, GroundCyclesWithoutOverlapAndTheBooksWobbleOnce) {
  aluno("N", "69|51|52|4|5|47|48|49");
  app.load("menuLogado");
  app.advance(2.05);
  auto& l = livros();
  EXPECT_TRUE(l.iniciarAnimacao);
  GameObject* azul = objeto("chaoAzul");
  // The samples lie one second apart, half a cycle, so they alternate between the two ends of a
  // 60-unit movement. The tolerance of 2 absorbs the small offset of the sampling moment.
  app.advance(1.0);
  EXPECT_NEAR(azul->localPosition().y, -161.5f, 2.0f);
  app.advance(1.0);
  EXPECT_NEAR(azul->localPosition().y, -221.5f, 2.0f);
  app.advance(1.0);
  EXPECT_NEAR(azul->localPosition().y, -161.5f, 2.0f) << "a 2 s cycle";
  EXPECT_FALSE(l.podeAnimarLivro) << "the book animation ran, once";
  int tocando = 0;
  for (const plat::Obj& b : l.ListaLivrosParaAnimar)
    tocando += b->get<plat::Animation>()->currentClip() == "balancaLivro";
  EXPECT_EQ(tocando, 8);
  EXPECT_FLOAT_EQ(objeto("Nuvem0")->localPosition().x, 472);
  EXPECT_EQ(objeto("BtnMenu")->localScale(), plat::Vec3::one());
}

TEST_F(Menu, LoginRecordFieldsThatAreNoNumbersStoreNothing) {
  // The fields for id, Unidade and country hold words instead of numbers, while the type "N" stays
  // valid.
  app.prefs().setString("AlunoLogado", "abc*N*Ana*tres*ana*sete*x*");
  // A known value, so that a bad field written as 0 would show up.
  app.prefs().setInt("idPais", 9);
  plat::clearLog();
  abre();
  EXPECT_EQ(app.prefs().getInt("idPais"), 9) << "the country id is not overwritten";
  EXPECT_EQ(ControleMenu::Aluno::id, 0);
  EXPECT_EQ(ControleMenu::Aluno::Sexo, 1);
  EXPECT_TRUE(plat::logContains("login record field 5 is not a number"));
  EXPECT_EQ(texto("Nome"), "AnaLocal") << "the avatar reply \"0\" leaves the stored name";
  // The books come from their own preference, still "52|47" from SetUp, so a damaged login record
  // does not empty the screen.
  EXPECT_EQ(botoesLivro(), (Nomes{"Livro52", "Livro47"}));
}

TEST_F(Menu, CodParaLivroGivesTheEncodedTitle) {
  abre();
  EXPECT_EQ(menu().CodParaLivro(69), "Lumora%20Yellow%20Book");
  // idLivros keeps the last code that had a title: 69, then 4. The unknown code 7 returns an empty
  // string and leaves the 4 in place.
  EXPECT_EQ(menu().idLivros, 69);
  EXPECT_EQ(menu().CodParaLivro(4), "Orvik%203");
  EXPECT_EQ(menu().CodParaLivro(7), "");
  EXPECT_EQ(menu().idLivros, 4);
}

// ------------------------------------------------------------------ against the stand-in service

TEST_F(Menu, DemoStudentAgainstTheService) {
  // Created before the menu opens, as its replies take the place of the scripted ones.
  schoolsvc::LocalService servico;
  app.prefs().setString("AlunoLogado", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2");
  abre();
  EXPECT_EQ(d.text("Nome"), "CaptainAna");
  EXPECT_EQ(texto("TxtLevel"), "2");
  EXPECT_EQ(d.text("ValorXP"), "210/300");
  // 210 points of 300 fill 0.7 of the bar.
  EXPECT_FLOAT_EQ(objeto("Barra")->localScale().x, 0.7f);
  EXPECT_EQ(texto("textoQuantNovaMensagem"), "2");
  EXPECT_TRUE(ativo("notificaMensagemNova"));
}

}  // namespace
