// The school-service and Lab screens read from frames drawn off screen, as a person sees them: a
// message opened after a send shows only its own conversation and the reply field is drawn as a
// field; an open worksheet list shows its options at the field's size inside it; the report's book
// chooser shows its prompt and the chart icon lies on its button; the recorder's warning reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "account/cliente_servidor.h"
#include "lab/audio_recorder.h"
#include "lab/scenes.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"
#include "services/scenes.h"
#include "services/tests/tela_mensagens.h"

namespace {

namespace tk = plat::testkit;
using plat::GameObject;
using plat::Rect;

// What a text's box holds where its letters are: the middle half of its height, `largura` of its
// width round the centre.
Rect letras(const GameObject* texto, float largura = 0.5f) {
  const Rect r = texto->worldRect();
  return {r.x + r.w * (1 - largura) / 2, r.y + r.h * 0.25f, r.w * largura, r.h * 0.5f};
}

bool dentro(const Rect& a, const Rect& caixa) {
  return a.x >= caixa.x - 0.5f && a.y >= caixa.y - 0.5f && a.x + a.w <= caixa.x + caixa.w + 0.5f &&
         a.y + a.h <= caixa.y + caixa.h + 0.5f;
}

std::string onde(const Rect& r) {
  return "[" + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " +
         std::to_string(r.h) + "]";
}

// Two drawn colours a person tells apart: some channel differs by more than `limiar`.
bool diferem(uint32_t a, uint32_t b, int limiar = 12) {
  for (int s = 8; s < 32; s += 8)
    if (std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff)) > limiar) return true;
  return false;
}

// ------------------------------------------------------------------ messages

class Conversas : public services::teste::TelaMensagens {
 protected:
  // The conversation parts shown, in order.
  std::vector<std::string> partes() {
    std::vector<std::string> v;
    for (GameObject* c : m().localBtnChat->children())
      if (c->activeInHierarchy()) v.push_back(c->getInChildren<plat::Text>(true)->text);
    return v;
  }
  // The listed message whose button reads `trecho`.
  std::string botaoCom(const std::string& trecho) {
    for (GameObject* c : d.find("localBtn")->children())
      if (c->activeInHierarchy() && c->getInChildren<plat::Text>(true)->text.find(trecho) != std::string::npos)
        return c->name();
    return "<no message with " + trecho + ">";
  }
};

TEST_F(Conversas, AMessageOpenedAfterASendShowsOnlyItsConversationAndTheReplyFieldIsAField) {
  abre(services::teste::kAna);
  toca("btnEntrada");
  toca(botaoCom("Teresa Setenta"));  // her one unread message
  ASSERT_EQ(partes().size(), 1u);
  EXPECT_NE(partes()[0].find("Reunião"), std::string::npos) << partes()[0];

  // The reply field as a child sees it: a box of its own colour with an edge, on the white panel.
  const tk::Drawn quadro = tk::draw(1920, 1080);
  ASSERT_TRUE(quadro.ok());
  const Rect campo = d.find("txtResposta")->worldRect();
  const float meio = campo.y + campo.h / 2;
  const uint32_t painel = quadro.at({campo.x - 14, meio});
  const uint32_t fundo = quadro.at({campo.x + 12, campo.y + 10});
  const uint32_t borda = quadro.at({campo.x - 1.5f, meio});
  EXPECT_TRUE(diferem(fundo, painel)) << std::hex << fundo << " on " << painel;
  EXPECT_TRUE(diferem(borda, painel) && diferem(borda, fundo)) << std::hex << borda;
  // Its prompt reads in the app's language.
  GameObject* convite = d.find("txtResposta")->findChild("Placeholder");
  ASSERT_NE(convite, nullptr);
  EXPECT_EQ(convite->get<plat::Text>()->text, "Write your reply");
  EXPECT_GE(tk::contrast(quadro, letras(convite, 0.3f)), 4.5);

  digita("txtResposta", "Obrigada");
  ASSERT_TRUE(d.tap("btnEncaminharMsg"));
  app.advance(8);  // the confirmation, then the received box again
  app.advance(1.6);
  EXPECT_TRUE(partes().empty()) << "the sent conversation left the view";

  // Another message opened: only its conversation; and a third right after, without closing.
  ASSERT_TRUE(d.toggle("TG_MensagemLidas"));
  app.advance(0.2);
  toca(botaoCom("Prof Onze"));
  EXPECT_EQ(partes(), (std::vector<std::string>{"04/03/2024 - Prof Onze wrote:\nOlá Ana\n"}));
  toca(botaoCom("01/03/2024"));
  EXPECT_EQ(partes(), (std::vector<std::string>{"01/03/2024 - Teresa Setenta wrote:\nBom dia\n"}));
}

// ------------------------------------------------------------------ Lab, report, recorder

class TelasVistas : public ::testing::Test {
 protected:
  TelasVistas() {
    app::registerAll();
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
  }
  ~TelasVistas() override {
    plat::Input::reset();
    plat::Registry::clear();
  }
  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// Davi, the demo's Lab student, on the worksheet of Kestrio 1's lesson 1, its first list open.
TEST_F(TelasVistas, AnOpenWorksheetListShowsItsOptionsAtTheFieldsSizeInsideIt) {
  testes::contaSalva("1004", "1004*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*#52|New Orvik 2#10|Kestrio 1",
                     "davi.nunes", "52|10");
  app.load("menuLogado");
  app.advance(3.5);
  ASSERT_TRUE(app.runUntil([&] { return static_cast<bool>(d.tap("Livro10")); }, 6));
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("Lab") != nullptr; }, 4));
  app.runFrames(2);
  ASSERT_TRUE(d.tap("btLesson1"));
  app.advance(2);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(d.tap("BtnProximo"));
  app.advance(1.1);
  GameObject* campo = d.find("dropdown0");
  ASSERT_NE(campo, nullptr);
  const tk::Drawn fechada = tk::draw();
  ASSERT_TRUE(d.tap("dropdown0"));
  auto* lista = campo->get<plat::Dropdown>();
  ASSERT_TRUE(lista->isExpanded());
  const tk::Drawn aberta = tk::draw();

  const Rect f = campo->worldRect();
  const plat::Text* legenda = lista->captionText.get();
  const Rect l = legenda->go().worldRect();
  for (int i = 0; i < static_cast<int>(lista->options.size()); ++i) {
    GameObject* item = lista->item(i);
    SCOPED_TRACE(item->name());
    const Rect r = item->worldRect();
    EXPECT_FLOAT_EQ(r.x, f.x);
    EXPECT_FLOAT_EQ(r.w, f.w);
    EXPECT_FLOAT_EQ(r.h, f.h);
    GameObject* rotulo = item->findChild("Item Label");
    const auto* t = rotulo->get<plat::Text>();
    EXPECT_EQ(t->fontSize, legenda->fontSize) << "the option's letters are the field's";
    EXPECT_EQ(t->alignment, legenda->alignment);
    const Rect lr = rotulo->worldRect();
    EXPECT_TRUE(dentro(lr, r)) << onde(lr) << " outside " << onde(r);
    EXPECT_FLOAT_EQ(lr.x - r.x, l.x - f.x) << "it starts where the field's choice starts";
    EXPECT_TRUE(tk::changed(fechada, aberta, r)) << tk::describe(fechada, aberta, r);
    EXPECT_GE(tk::contrast(aberta, letras(rotulo, 0.3f)), 4.5);
  }
}

// The report of Bruno, a student with Orvik books: the book chooser beside the charts' button shows
// its prompt until a book is chosen, and the chart icon lies on its button, clear of its label.
TEST_F(TelasVistas, TheReportsBookChooserShowsItsPromptAndTheChartIconLiesOnItsButton) {
  plat::Prefs& p = plat::prefs();
  p.setString("AlunoLogado", "1002*N*Bruno Lima*3*bruno.lima*1*x*1*0*1*bruno@example.com*");
  p.setString("CodAluno", "1002");
  p.setString("Nome", "Bruno Lima");
  p.setString("NomeLivrosCadastrados", "New Orvik 1|Orvik 3|Orvik 4");
  p.setString("IdLivrosCadastrados", "51|4|5");
  p.setInt("ZeltoMikosAdventure_idiomaSel", 1);
  plat::Registry::addScene("vazia", [](plat::Scene& s) { s.create("Raiz"); });
  app.load("vazia");
  app.eng().instantiate(services::kTemplateRelatorio);
  ASSERT_TRUE(app.runUntil([&] { return d.find("DropDownLivros")->get<plat::Dropdown>()->options.size() == 5; }, 4));
  app.advance(0.5);

  GameObject* livros = d.find("DropDownLivros");
  GameObject* convite = livros->findChild("Convite");
  ASSERT_TRUE(convite->activeInHierarchy());
  EXPECT_EQ(convite->get<plat::Text>()->text, "Select the Book");
  const tk::Drawn quadro = tk::draw();
  ASSERT_TRUE(quadro.ok());
  EXPECT_GE(tk::contrast(quadro, letras(convite, 0.4f)), 4.5) << "the chooser is no blank box";

  GameObject* botao = d.find("btnGrafico");
  const Rect b = botao->worldRect(), icone = botao->findChild("Icone")->worldRect();
  EXPECT_TRUE(dentro(icone, b)) << onde(icone) << " off " << onde(b);
  const auto* rotulo = botao->findChild("Text")->get<plat::Text>();
  const Rect rr = rotulo->go().worldRect();
  const float largura = std::min(rr.w, rotulo->preferredWidth());
  const Rect tinta{rr.x + (rr.w - largura) / 2, rr.y, largura, rr.h};
  EXPECT_FALSE(tinta.overlaps(icone)) << "the label's letters " << onde(tinta) << " under the icon " << onde(icone);

  ASSERT_TRUE(d.choose("DropDownLivros", "Orvik 3"));
  app.advance(0.2);
  EXPECT_FALSE(convite->activeInHierarchy());
  EXPECT_EQ(d.text("DropDownLivros"), "Orvik 3");
}

TEST_F(TelasVistas, TheRecordersTimeRequiredReadsOnItsDarkBlue) {
  app.load(lab::kCenaGravador);
  app.runFrames(2);
  ASSERT_TRUE(d.tap("BtnGravar"));
  app.runFrames(2);
  ASSERT_EQ(d.text("RecTimeSelect"), "TIME REQUIRED");
  const tk::Drawn quadro = tk::draw();
  ASSERT_TRUE(quadro.ok());
  GameObject* aviso = d.find("RecTimeSelect");
  const float largura = aviso->get<plat::Text>()->preferredWidth() / aviso->worldRect().w;
  EXPECT_GE(tk::contrast(quadro, letras(aviso, std::min(1.0f, largura))), 4.5);
}

// The activity menu's challenges heading and buttons stand on plain sky: no sun is drawn there.
TEST_F(TelasVistas, TheActivityMenusChallengesHeadingStandsOnPlainSky) {
  testes::alunaNoLivro(51);
  app.load("EscolheDidaticos");
  app.advance(1);
  const tk::Drawn quadro = tk::draw();
  ASSERT_TRUE(quadro.ok());
  const Rect titulo = d.find("TxtDesafios")->worldRect();
  const Rect botoes = d.find("BtnCha1")->worldRect();
  // The heading and the first row of challenge buttons, and the sky between them.
  const Rect area{titulo.x, botoes.y, titulo.w, titulo.y + titulo.h - botoes.y};
  int sol = 0;
  for (float x = area.x; x < area.x + area.w; x += 4)
    for (float y = area.y; y < area.y + area.h; y += 4) {
      const uint32_t px = quadro.at({x, y});
      const int r = static_cast<int>(px >> 24), g = static_cast<int>((px >> 16) & 0xff), b = static_cast<int>((px >> 8) & 0xff);
      if (r > 200 && g > 150 && b < 120) ++sol;  // the sun's warm yellow
    }
  EXPECT_EQ(sol, 0) << "the sun shows round the challenges' heading " << onde(area);
  EXPECT_GE(tk::contrast(quadro, letras(d.find("TxtDesafios"), 0.3f)), 4.5);
}

}  // namespace
