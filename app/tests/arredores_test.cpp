// Around the activities, as a child sees them against the stand-in school service: the pictures the
// service sends (video thumbnails, the Lab's "Look and say" pictures) drawn from their bytes, the
// messages' icons and labels, the book screen's title and the adventure question on their plates.
// Each is read from a frame drawn off screen, not only from the objects' state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/cliente_servidor.h"
#include "account/url_codigo.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/store/received_picture.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

namespace {

namespace tk = plat::testkit;
using plat::GameObject;

// What login stores for the demo accounts the tests sign in with.
struct Conta {
  const char* codigo;
  const char* registro;  // "AlunoLogado"
  const char* usuario;
  const char* livros;  // "IdLivrosCadastrados"
};
const Conta kBruno{"1002", "1002*N*Bruno Lima*3*bruno.lima*1*12/05/2012*1*0*1*bruno.lima@example.com*#51|New Orvik 1",
                   "bruno.lima", "51|4|5"};
const Conta kAna{"1001", "1001*N*Ana Souza*3*ana.souza*1*x*2*0*1*ana.souza@example.com*#52|New Orvik 2#47|Grendo 1",
                 "ana.souza", "52|47"};
const Conta kDavi{"1004", "1004*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*#52|New Orvik 2#10|Kestrio 1",
                  "davi.nunes", "52|10"};
const Conta kMarta{"2001", "2001*S*Marta Rocha*3*prof.marta*1*x*2*0*1*marta.rocha@example.com*", "prof.marta", ""};

// A text a child can read on what lies behind it (the usual threshold for large text).
constexpr double kLegivel = 3.0;

// The middle of a text's box, where its letters are (a wide box holds mostly what is behind them).
plat::Rect meio(GameObject* texto, float largura = 0.4f) {
  const plat::Rect r = texto->worldRect();
  return {r.x + r.w * (1 - largura) / 2, r.y + r.h * 0.25f, r.w * largura, r.h * 0.5f};
}

class Arredores : public ::testing::Test {
 protected:
  Arredores() {
    app::registerAll();
    // The reachability test before the school screens asks the stand-in service.
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
  }
  ~Arredores() override {
    plat::Input::reset();
    plat::Registry::clear();
  }
  // The account signed in, the main menu open and its entrance over.
  void entra(const Conta& c) {
    testes::contaSalva(c.codigo, c.registro, c.usuario, c.livros);
    app.load("menuLogado");
    app.advance(3.5);
  }
  bool carregada(const std::string& cena) { return app.eng().sceneByName(cena) != nullptr; }
  GameObject* achado(const std::string& nome) {
    GameObject* o = nullptr;
    app.eng().visitAll([&](GameObject& g) {
      if (!o && g.name() == nome && !g.destroyed() && g.activeInHierarchy()) o = &g;
    });
    return o;
  }
  // Taps as soon as the object can be reached.
  bool tocaQuandoPuder(const std::string& nome, double limite = 6) {
    return app.runUntil([&] { return static_cast<bool>(d.tap(nome)); }, limite);
  }
  // "" when the object is drawn and a tap at its centre reaches it (or what holds it).
  std::string aVista(GameObject* o) {
    if (!o) return "no object";
    for (const plat::ScreenItem& i : d.screen()) {
      if (i.object != o) continue;
      const bool seu = i.coveredBy.empty() || i.path.rfind(i.coveredBy + "/", 0) == 0;
      return seu ? "" : i.path + " is covered by " + i.coveredBy;
    }
    return o->path() + " is not on screen";
  }
  // What is shown, a line each, for a failure's message.
  std::string tela() {
    std::string s;
    for (const plat::ScreenItem& i : d.screen()) s += i.line() + "\n";
    return s;
  }
  // From the book screen: book 51's module chooser.
  void abreModulos51() {
    ASSERT_TRUE(tocaQuandoPuder("Livro51"));
    ASSERT_TRUE(app.runUntil([&] { return carregada("Modulos"); }, 6));
    app.advance(0.5);
  }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// The video list of book 51: a lesson's thumbnails show the pictures the service sent, not the
// template and not a blank box.
TEST_F(Arredores, VideoThumbnailsShowThePicturesTheServiceSent) {
  entra(kBruno);
  abreModulos51();
  ASSERT_TRUE(d.tap("BtnVideos"));
  ASSERT_TRUE(tocaQuandoPuder("Lesson1"));
  GameObject* painel = nullptr;
  ASSERT_TRUE(app.runUntil([&] { return (painel = achado("GOP")) != nullptr; }, 2));
  ASSERT_EQ(painel->childCount(), 2u);
  auto recebidas = [&] {
    for (GameObject* m : painel->children())
      if (!plat::receivedPictureBytes(m->get<plat::RawImage>()->texture)) return false;
    return true;
  };
  ASSERT_TRUE(app.runUntil(recebidas, 5)) << "both thumbnails arrive";
  app.advance(0.5);
  const tk::Drawn comFiguras = tk::draw();
  ASSERT_TRUE(comFiguras.ok());
  for (GameObject* m : painel->children()) {
    SCOPED_TRACE(m->get<plat::RawImage>()->texture);
    EXPECT_EQ(aVista(m), "");
    EXPECT_TRUE(tk::showsPicture(comFiguras, m->worldRect())) << tk::colours(comFiguras, m->worldRect());
  }
  // What is drawn is the service's picture: the template in its place draws something else.
  GameObject* primeira = painel->child(0);
  const std::string recebida = primeira->get<plat::RawImage>()->texture;
  primeira->get<plat::RawImage>()->texture = "miniaturaPadrao";
  app.runFrames(1);
  const tk::Drawn comModelo = tk::draw();
  EXPECT_TRUE(tk::showsPicture(comModelo, primeira->worldRect()));
  EXPECT_TRUE(tk::changed(comModelo, comFiguras, primeira->worldRect(), 0.2))
      << tk::describe(comModelo, comFiguras, primeira->worldRect());
  primeira->get<plat::RawImage>()->texture = recebida;
}

// A Lab lesson's "Look and say" page: the picture to talk about and the question's picture, both
// downloaded, are drawn.
TEST_F(Arredores, LabLookAndSayPicturesAreDrawn) {
  entra(kDavi);
  ASSERT_TRUE(tocaQuandoPuder("Livro10"));
  ASSERT_TRUE(app.runUntil([&] { return carregada("Lab"); }, 4));
  app.runFrames(2);
  ASSERT_TRUE(tocaQuandoPuder("btLesson1"));
  app.advance(2);
  ASSERT_TRUE(d.tap("BtnProximo"));
  app.advance(2.5);
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  for (const char* nome : {"ImagemAtividade", "ImagemItem"}) {
    SCOPED_TRACE(nome);
    GameObject* o = achado(nome);
    ASSERT_NE(o, nullptr);
    EXPECT_NE(plat::receivedPictureBytes(o->get<plat::RawImage>()->texture), nullptr);
    EXPECT_EQ(aVista(o), "");
    EXPECT_TRUE(tk::showsPicture(f, o->worldRect())) << tk::colours(f, o->worldRect());
  }
}

// The messages screen of a student with three received messages (one unread): each button shows
// its icon, the show-read toggle has a label one can read, and the read ones show the read icon.
TEST_F(Arredores, MessageButtonsShowTheirIconsAndTheToggleItsLabel) {
  entra(kAna);
  ASSERT_TRUE(tocaQuandoPuder("BtnMensagens"));
  ASSERT_TRUE(app.runUntil([&] { return achado("Mensagens(Clone)") != nullptr; }, 3));
  app.advance(2);  // the screen's loading cover goes
  ASSERT_TRUE(d.tap("btnEntrada"));
  ASSERT_TRUE(app.runUntil([&] { return achado("Mensagem_2") != nullptr || achado("Mensagem_1") != nullptr; }, 5))
      << tela();
  app.advance(2);
  tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  int vistos = 0;
  for (int i = 0; i < 3; ++i) {
    GameObject* b = achado("Mensagem_" + std::to_string(i));
    if (!b) continue;
    ++vistos;
    GameObject* icone = b->findChild("Icone");
    ASSERT_NE(icone, nullptr);
    EXPECT_EQ(icone->get<plat::Image>()->sprite, "Imagens/Mensagens/recebida");
    EXPECT_TRUE(tk::showsPicture(f, icone->worldRect())) << tk::colours(f, icone->worldRect());
  }
  EXPECT_EQ(vistos, 2) << "the two unread messages";

  GameObject* rotulo = achado("TG_MensagemLidas")->findChild("Rotulo");
  EXPECT_EQ(d.text("TG_MensagemLidas/Rotulo"), "Mostrar lidas");
  EXPECT_EQ(aVista(achado("TG_MensagemLidas")), "");
  const plat::Rect caixa = rotulo->worldRect();  // its words start at the box's left edge
  EXPECT_GE(tk::contrast(f, {caixa.x, caixa.y + caixa.h / 4, caixa.w * 0.35f, caixa.h / 2}), kLegivel);

  ASSERT_TRUE(d.tap("TG_MensagemLidas"));
  app.advance(0.5);
  GameObject* lida = achado("Mensagem_0");
  ASSERT_NE(lida, nullptr) << "the read message shows with the toggle on";
  f = tk::draw();
  GameObject* icone = lida->findChild("Icone");
  EXPECT_EQ(icone->get<plat::Image>()->sprite, "Imagens/Mensagens/lida");
  EXPECT_TRUE(tk::showsPicture(f, icone->worldRect())) << tk::colours(f, icone->worldRect());
}

// The book screen: its title reads on its plate; with every book offered (staff) the first book is
// whole inside the list's view.
TEST_F(Arredores, BookScreenTitleReadsAndAStaffListStartsInView) {
  for (const Conta* c : {&kBruno, &kMarta}) {
    SCOPED_TRACE(c->usuario);
    entra(*c);
    app.advance(1.5);
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    GameObject* titulo = achado("TxtTitulo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_GE(tk::contrast(f, meio(titulo)), kLegivel);
    GameObject* content = achado("Content");
    ASSERT_NE(content, nullptr);
    ASSERT_GT(content->childCount(), 0u);
    const plat::Rect vista = achado("Viewport")->worldRect();
    const plat::Rect primeiro = content->child(0)->worldRect();
    EXPECT_GE(primeiro.x, vista.x) << content->child(0)->name() << " starts left of the list's view";
    EXPECT_TRUE(tk::showsPicture(f, primeiro));
  }
}

// The adventure question of the module chooser: on a sheet of its own over the module cards,
// legible, its answers on the sheet.
TEST_F(Arredores, AdventureQuestionReadsAndItsAnswersStandClearOfTheCards) {
  entra(kBruno);
  abreModulos51();
  ASSERT_TRUE(d.tap("BtnAtividades"));
  app.advance(0.5);
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  GameObject* pergunta = achado("TxtPergunta");
  ASSERT_NE(pergunta, nullptr);
  EXPECT_EQ(aVista(pergunta), "");
  EXPECT_GE(tk::contrast(f, meio(pergunta)), kLegivel);
  for (const char* resposta : {"BtnComAdventure", "BtnSemAdventure"}) {
    GameObject* b = achado(resposta);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(aVista(b), "") << resposta;
  }
  // The module cards, labels and all, lie under the question's sheet, not beside its answers.
  for (const char* cartao : {"BtnAtividades", "BtnAudios", "BtnVideos"})
    EXPECT_NE(aVista(achado(cartao)).find("covered by Canvas/telaTipoDeJogo/FolhaPergunta"), std::string::npos) << cartao;
}

// The report with rows: each row's columns stand under the header's, the calendar opens below the
// dates and the Generate button with its close button clear of the month, and the charts button
// speaks English when the report does.
TEST_F(Arredores, ReportRowsStandUnderTheHeaderAndTheCalendarClearsGenerate) {
  plat::prefs().setInt("ZeltoMikosAdventure_idiomaSel", 1);
  entra(kAna);
  ASSERT_TRUE(tocaQuandoPuder("BtnRelatorio"));
  ASSERT_TRUE(app.runUntil([&] { return achado("btnGerarRelatorio") != nullptr; }, 3));
  app.advance(1.5);
  EXPECT_EQ(d.text("btnGrafico/Text"), "Charts");
  ASSERT_TRUE(d.tap("DataInicial"));
  app.advance(0.3);
  GameObject* calendario = achado("Calendario");
  ASSERT_NE(calendario, nullptr);
  EXPECT_FALSE(calendario->worldRect().overlaps(achado("btnGerarRelatorio")->worldRect()));
  EXPECT_FALSE(achado("btnFecharCalendario")->worldRect().overlaps(achado("nextMonth")->worldRect()));
  EXPECT_FALSE(achado("btnFecharCalendario")->worldRect().overlaps(achado("currentMonth")->worldRect()));
  for (int i = 0; i < 33; ++i) ASSERT_TRUE(d.tap("prevMonth"));  // back to March 2024, where Ana's work is
  ASSERT_TRUE(d.tap("Day 1"));
  app.advance(0.3);
  ASSERT_TRUE(d.tap("btnGerarRelatorio"));
  GameObject* linha = nullptr;
  ASSERT_TRUE(app.runUntil([&] { return (linha = achado("PrefabLinha(Clone)")) != nullptr; }, 5));
  app.advance(1);
  GameObject* topo = achado("ContentTopo");
  ASSERT_EQ(linha->childCount(), topo->childCount());
  for (size_t c = 0; c < topo->childCount(); ++c) {
    const plat::Rect a = topo->child(c)->worldRect(), b = linha->child(c)->worldRect();
    EXPECT_NEAR(a.x, b.x, 1) << "column " << c;
    EXPECT_NEAR(a.w, b.w, 1) << "column " << c;
  }
  const tk::Drawn f = tk::draw();
  EXPECT_GE(tk::contrast(f, meio(linha->child(0)->findChild("Text"), 0.5f)), kLegivel);
}

// The school ranking names the school, not the unit's number.
TEST_F(Arredores, RankingShowsTheSchoolsName) {
  entra(kBruno);
  ASSERT_TRUE(tocaQuandoPuder("BtnRank"));
  GameObject* lista = nullptr;
  ASSERT_TRUE(app.runUntil([&] { return (lista = achado("mostraInfo")) && lista->childCount() > 0; }, 5));
  app.advance(1);
  for (GameObject* l : lista->children()) EXPECT_EQ(l->child(2)->getInChildren<plat::Text>(true)->text, "Zelto Centro");
}

// The avatar panel gives each of its values a caption.
TEST_F(Arredores, AvatarPanelValuesHaveCaptions) {
  entra(kBruno);
  ASSERT_TRUE(tocaQuandoPuder("BtnAvatar"));
  ASSERT_TRUE(app.runUntil([&] { GameObject* p = achado("pnlAvatar"); return p != nullptr; }, 3));
  app.advance(1);
  for (const char* legenda : {"LegendaDesafio", "LegendaDictation", "LegendaTotalXP", "LegendaTxtLevel"}) {
    GameObject* o = achado(legenda);
    ASSERT_NE(o, nullptr) << legenda;
    EXPECT_EQ(aVista(o), "") << legenda;
    EXPECT_FALSE(plat::uiText(*o).empty()) << legenda;
  }
  EXPECT_EQ(d.text("LegendaTxtLevel"), "Nível");
}

// A reply sent: the confirmation card says so, legibly, and its bar fills as it shows.
TEST_F(Arredores, ASentReplyShowsItsConfirmationAndItsBarFills) {
  entra(kAna);
  ASSERT_TRUE(tocaQuandoPuder("BtnMensagens"));
  ASSERT_TRUE(app.runUntil([&] { return achado("Mensagens(Clone)") != nullptr; }, 3));
  app.advance(2);
  ASSERT_TRUE(d.tap("btnEntrada"));
  ASSERT_TRUE(app.runUntil([&] { return achado("Mensagem_1") != nullptr; }, 5));
  app.advance(2);
  ASSERT_TRUE(d.tap("Mensagem_1"));
  app.advance(2);
  ASSERT_TRUE(d.type("txtResposta", "Obrigada!"));
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  ASSERT_TRUE(app.runUntil([&] { GameObject* b = achado("BarraLoad"); return b != nullptr; }, 5));
  app.advance(2.5);
  GameObject* texto = achado("TxtEnviando");
  ASSERT_NE(texto, nullptr);
  EXPECT_EQ(plat::uiText(*texto), "Mensagem enviada!");
  const tk::Drawn antes = tk::draw();
  EXPECT_GE(tk::contrast(antes, meio(texto)), kLegivel);
  app.advance(1.5);
  const tk::Drawn depois = tk::draw();
  const plat::Rect barra = achado("BackLoad")->worldRect();
  EXPECT_TRUE(tk::changed(antes, depois, barra, 0.1)) << tk::describe(antes, depois, barra);
}

// Sign-up: while the adults-only gate is open its tap markers rest off the screen; the digits it
// asks for take the adult on to the next panel.
TEST_F(Arredores, SignUpGateMarkersRestOffTheScreen) {
  app.load("menu");
  app.advance(5.9);  // the opening
  ASSERT_TRUE(d.tap("BtnCriarConta"));
  app.advance(0.7);
  ASSERT_TRUE(d.tap("BtnAvancar1")) << tela();
  ASSERT_TRUE(app.runUntil([&] { return achado("telaControlePais") != nullptr; }, 3));
  app.advance(1.5);
  const plat::Rect tela{0, 0, 1920, 1080};
  auto longe = [&] {
    for (int i = 1; i <= 3; ++i)
      if (achado("btBranco" + std::to_string(i))->worldRect().overlaps(tela)) return false;
    return true;
  };
  EXPECT_TRUE(longe()) << "a marker shows while it rests";
  // A wrong answer: the markers lie on the tapped digits, then rest again.
  auto* gate = achado("ControlePais")->get<account::URLCodigo>();
  const char errado = gate->numSorteados[0] == '0' ? '1' : '0';
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.tap(std::string("Numero") + errado));
  app.advance(1);
  EXPECT_TRUE(longe()) << "after a wrong answer";
  for (char n : gate->numSorteados) ASSERT_TRUE(d.tap(std::string("Numero") + n)) << n;
  EXPECT_TRUE(app.runUntil([&] { return achado("telaControlePais") == nullptr; }, 3)) << "the gate closes";
}

}  // namespace
