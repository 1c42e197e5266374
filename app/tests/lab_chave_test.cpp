// The Lab's lesson page as a student sees it against the stand-in school service, read from frames
// drawn off screen: an opened answer key gets room of its own, so the group's items, their own keys
// and the key's text stay whole in the page's card and clear of Stop and Pause; the Lab's own button
// labels speak the app's language; Pause looks usable, switched off and held, each its own way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/cliente_servidor.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/conteudo.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"
#include "schoolsvc/inprocess.h"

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

// Davi, the demo's Lab student, on Kestrio 1's lesson 1, in the language `idioma` (0 pt, 1 en, 2 es).
class PaginaLab : public ::testing::Test {
 protected:
  PaginaLab() {
    app::registerAll();
    account::ClienteServidor::configuraSonda(account::ClienteServidor::URL_Executa());
  }
  ~PaginaLab() override {
    plat::Input::reset();
    plat::Registry::clear();
  }
  void abreLicao1(int idioma = 0) {
    plat::Prefs& p = plat::prefs();
    p.setInt("ZeltoMikosAdventure_idiomaSel", idioma);
    testes::contaSalva("1004", "1004*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*#52|New Orvik 2#10|Kestrio 1",
                       "davi.nunes", "52|10");
    app.load("menuLogado");
    app.advance(3.5);
    ASSERT_TRUE(app.runUntil([&] { return static_cast<bool>(d.tap("Livro10")); }, 6));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneByName("Lab") != nullptr; }, 4));
    app.runFrames(2);
    ASSERT_TRUE(d.tap("btLesson1"));
    app.advance(2);  // the group lays out its items
  }
  // The group's items: item 1 and 3 in the second column, item 2 in the first.
  std::vector<GameObject*> itens() {
    std::vector<GameObject*> out;
    for (const char* coluna : {"Coluna2", "Coluna1"})
      if (GameObject* c = d.find(coluna))
        for (GameObject* item : c->children()) out.push_back(item);
    return out;
  }
  // What the screen listing says of an object: "" when it is drawn in its view and a tap reaches it.
  std::string aVista(GameObject* o) {
    for (const plat::ScreenItem& i : d.screen()) {
      if (i.object != o) continue;
      if (i.outOfView) return i.path + " is scrolled out of its view";
      if (!i.coveredBy.empty() && i.path.rfind(i.coveredBy + "/", 0) != 0) return i.path + " is covered by " + i.coveredBy;
      return "";
    }
    return o ? o->path() + " is not drawn" : "no object";
  }
  plat::Driver::Outcome toque(GameObject* o) { return o ? d.tapAt(d.screenPoint(o)) : plat::Driver::Outcome{false, "no object"}; }

  plat::TestApp app;
  plat::Driver d{app};
  schoolsvc::LocalService servico;  // after the app: it takes over the app's HTTP client
};

// The page's key and every item's own key opened: each item, its controls and its key lie inside
// the page's card, drawn and within reach, the key's text reads, and Stop and Pause look as they
// did with the keys closed.
TEST_F(PaginaLab, AnOpenedKeyKeepsTheItemsInTheCardAndClearOfStopAndPause) {
  abreLicao1();
  const std::vector<GameObject*> itens = this->itens();
  ASSERT_EQ(itens.size(), 3u);
  const tk::Drawn fechada = tk::draw();
  ASSERT_TRUE(fechada.ok());

  ASSERT_TRUE(d.tap("BtnChavePagina"));
  app.advance(0.6);  // the key has grown in
  for (GameObject* item : itens) ASSERT_TRUE(toque(item->findChild("conteudo")->findChild("BtnChave")));
  app.advance(0.3);
  const tk::Drawn aberta = tk::draw();

  const Rect cartao = d.find("KR1-Lesson1(Clone)/Content")->child(0)->worldRect();
  const Rect stop = d.find("Stop_btn")->worldRect(), pausa = d.find("Pause_btn")->worldRect();
  GameObject* chave = d.find("ChavePagina");
  ASSERT_TRUE(chave->activeInHierarchy());
  EXPECT_TRUE(dentro(chave->worldRect(), cartao)) << onde(chave->worldRect()) << " outside " << onde(cartao);
  EXPECT_GE(tk::contrast(aberta, letras(chave->findChild("textoChavePagina"), 0.3f)), 4.5);
  for (size_t i = 0; i < itens.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1) + " " + d.text(itens[i]->path() + "/conteudo/TextoItem"));
    GameObject* conteudo = itens[i]->findChild("conteudo");
    GameObject* suaChave = itens[i]->findChild("chaResp");
    ASSERT_TRUE(suaChave->activeInHierarchy());
    for (GameObject* parte : {conteudo, suaChave}) {
      const Rect r = parte->worldRect();
      EXPECT_TRUE(dentro(r, cartao)) << parte->name() << " " << onde(r) << " outside the card " << onde(cartao);
      EXPECT_FALSE(r.overlaps(stop) || r.overlaps(pausa)) << parte->name();
      EXPECT_FALSE(r.overlaps(chave->worldRect())) << parte->name() << " under the page's key";
    }
    for (GameObject* botao : conteudo->children())
      if (botao->get<plat::Button>()) {
        EXPECT_EQ(aVista(botao), "");
      }
    EXPECT_GE(tk::contrast(aberta, letras(conteudo->findChild("TextoItem"), 0.4f)), 3.0) << "the item's sentence reads";
    EXPECT_GE(tk::contrast(aberta, letras(suaChave->findChild("textoChave"), 0.2f)), 4.5) << "its key reads";
  }
  for (const Rect& r : {stop, pausa}) EXPECT_FALSE(tk::changed(fechada, aberta, r, 0.01)) << tk::describe(fechada, aberta, r);

  // The last item, the one the key's room moves furthest, still plays.
  plat::clearAudioLog();
  ASSERT_TRUE(toque(itens[1]->findChild("conteudo")->findChild("BtnPlay")));
  EXPECT_TRUE(app.runUntil(
      [] {
        for (const plat::AudioEvent& e : plat::audioLog())
          if (e.clip.ends_with("KR1-L1-A1-a3")) return true;
        return false;
      },
      3));
}

// Our labels on the Lab's buttons read the app's language, all of them; the Part's own words
// ("Activity 1", "Lesson 1") stay as they are.
TEST_F(PaginaLab, TheLabsOwnButtonLabelsSpeakTheAppsLanguage) {
  struct Caso {
    int idioma;
    const char* lingua;
  };
  const engine::Conteudo& tabela = engine::conteudo();
  for (const Caso c : {Caso{0, "pt"}, Caso{1, "en"}, Caso{2, "es"}}) {
    SCOPED_TRACE(c.lingua);
    abreLicao1(c.idioma);
    GameObject* item = itens().at(0);
    const std::vector<std::pair<std::string, std::string>> botoes = {
        {item->path() + "/conteudo/BtnPlay", "play"},   {item->path() + "/conteudo/BtnGravar", "record"},
        {item->path() + "/conteudo/BtnOuvir", "listen"},    {item->path() + "/conteudo/BtnChave", "answer_key"},
        {"BtnChavePagina", "answer_key"},                       {"Stop_btn", "stop"},
        {"Pause_btn", "pause"},
    };
    for (const auto& [botao, chave] : botoes) EXPECT_EQ(d.text(botao), tabela.rotulo(chave, c.lingua)) << botao;
    EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
    EXPECT_EQ(d.text("btLesson1"), "Lesson 1");
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(d.tap("BtnProximo"));
    app.advance(1.1);
    EXPECT_EQ(d.text("TocaTudo/conteudo/BtnGravarTudo"), tabela.rotulo("record_all", c.lingua));
    EXPECT_EQ(d.text("TocaTudo/conteudo/BtnTocarTudo"), tabela.rotulo("play_all", c.lingua));
    ASSERT_TRUE(d.tap("BtnProximo"));
    app.advance(1.1);
    EXPECT_EQ(d.text("BtnVerificar"), tabela.rotulo("check", c.lingua));
    EXPECT_EQ(d.text("BtnLimpar"), tabela.rotulo("clear", c.lingua));
  }
}

// Pause's face: dimmed while nothing plays, plain while model audio plays, held down once pressed,
// and dimmed again when the sound's time is over.
TEST_F(PaginaLab, PauseLooksSwitchedOffUsableAndHeld) {
  abreLicao1();
  GameObject* pausa = d.find("Pause_btn");
  const Rect r = pausa->worldRect();
  const tk::Drawn desligada = tk::draw();
  ASSERT_TRUE(toque(itens().at(0)->findChild("conteudo")->findChild("BtnPlay")));
  ASSERT_TRUE(app.runUntil([&] { return pausa->get<plat::Button>()->interactable; }, 3));
  app.advance(0.2);
  const tk::Drawn livre = tk::draw();
  EXPECT_TRUE(tk::changed(desligada, livre, r, 0.3)) << "usable: " << tk::describe(desligada, livre, r);
  ASSERT_TRUE(d.tap("Pause_btn"));
  app.advance(0.1);
  const tk::Drawn segurada = tk::draw();
  EXPECT_TRUE(tk::changed(livre, segurada, r, 0.3)) << "held: " << tk::describe(livre, segurada, r);
  ASSERT_TRUE(app.runUntil([&] { return !pausa->get<plat::Button>()->interactable; }, 6));
  app.advance(0.2);
  const tk::Drawn depois = tk::draw();
  EXPECT_FALSE(tk::changed(desligada, depois, r, 0.02)) << "off again: " << tk::describe(desligada, depois, r);
  // Its label reads in every look.
  GameObject* rotulo = pausa->findChild("Text");
  int k = 0;
  for (const tk::Drawn* f : {&desligada, &livre, &segurada}) EXPECT_GE(tk::contrast(*f, letras(rotulo)), 3.0) << k++;
}

}  // namespace
