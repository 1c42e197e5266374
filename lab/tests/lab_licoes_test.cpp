// The Lab's road and lesson pages driven as a student would: the book screen opens a Lab book, the
// lesson list opens a lesson, its page switches activities, plays, records, shows the key, and its
// worksheets store every answer on the stand-in school service (in-process).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/conteudo.h"
#include "lab/data_lab.h"
#include "lab/lab.h"
#include "lab/scenes.h"
#include "lab/tela_lessons.h"
#include "lab/widgets.h"
#include "lab/worksheets.h"
#include "navigation/scenes.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/store/prefs.h"
#include "platform/store/received_picture.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/ui_build.h"
#include "schoolsvc/inprocess.h"
#include "schoolsvc/service.h"

using lab::Lab;
using plat::GameObject;
using Nomes = std::vector<std::string>;

namespace {

// Ends the keys of stored answers and the names of recordings, as in "KR1-L1-A4-1004" and
// "KR1-L1-A1-A-a1_1004".
const std::string kCodigo = "1004";

// `textura` names the picture the service sent from `endereco`, its bytes kept to draw.
bool recebida(const std::string& textura, const std::string& endereco) {
  // The texture name may hold more in front of the address, so only its end is compared. The bytes
  // are asked for too, because a matching name alone does not prove that the picture arrived.
  return textura.ends_with(endereco) && plat::receivedPictureBytes(textura) != nullptr;
}

// The base of the other fixtures: an app, a driver that taps it and a school service in the same
// process. Its prefs choose book 10 in row 0, so a test that changes nothing works on "KR1".
struct Licoes : ::testing::Test {
  plat::TestApp app;
  plat::Driver d{app};
  std::unique_ptr<schoolsvc::LocalService> svc;

  Licoes() {
    lab::registerScenes();
    navigation::registerScenes();
    plat::Registry::addScene("Vazia", [](plat::Scene& s) { s.create("nada"); });
    plat::prefs().setString("CodAluno", kCodigo);
    plat::prefs().setInt("livroEscolhido", 10);
    plat::prefs().setInt("posOrdemLivro", 0);
    plat::prefs().setInt("idLivroYuvens", 0);
    plat::prefs().setInt("numLivroEscolhidoMenu", 10);
    // A 220 Hz tone that swings between 0.05 and 0.45, so what the microphone delivers is never
    // silence.
    plat::Microphone::setSignal([](double t) { return static_cast<float>(0.25 + 0.2 * std::sin(6.2831853 * 220 * t)); });
    svc = std::make_unique<schoolsvc::LocalService>();
  }
  ~Licoes() override {
    // The service goes while the app still exists; app is a member, so it is destroyed only after
    // this body has run.
    svc.reset();
    plat::Registry::clear();
  }

  // Returns the first live object of that name, hidden ones included, and passes over those
  // already destroyed, such as the parts of a closed page. Names that repeat within a page need
  // sob instead.
  GameObject* objeto(const std::string& nome) {
    GameObject* achado = nullptr;
    app.eng().visitAll([&](GameObject& o) {
      if (!achado && o.name() == nome && !o.destroyed()) achado = &o;
    });
    return achado;
  }
  // Null means either that the object is missing or that it lacks the component.
  template <class T>
  T* comp(const std::string& nome) {
    GameObject* o = objeto(nome);
    return o ? o->get<T>() : nullptr;
  }
  // Gives entries such as "btLesson1:Lesson 1". A missing panel and a panel without buttons both
  // come back as an empty list.
  Nomes botoesLicao() {
    Nomes out;
    if (GameObject* p = objeto("panelBotoes"))
      for (GameObject* b : p->children()) out.push_back(b->name() + ":" + plat::uiText(*b));
    return out;
  }
  // The list reads its prefs while it starts, so a test has to set the book before calling this.
  void abreLista() {
    app.load("Lab");
    app.runFrames(2);
  }
  // Opens a lesson and waits for its page to set itself up.
  void abreLicao(int n = 1) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(d.tap("btLesson" + std::to_string(n)));
    app.advance(2);
  }
  // The taps follow one another without a wait. Each title change comes a second after its tap, so
  // the 1.1 s at the end covers the last one. From page 1, proximas(3) ends on page 4.
  void proximas(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(d.tap("BtnProximo"));
    app.advance(1.1);
  }
  // Item i (1-based) of the page's group; items 1 and 3 stand in the second column.
  GameObject* itemGrupo(int i) {
    // Item 3 is child 1 of "Coluna2", since (3 - 1) / 2 is 1, and item 2 is child 0 of "Coluna1".
    GameObject* col = objeto(i % 2 == 1 ? "Coluna2" : "Coluna1");
    return col ? col->child(static_cast<size_t>((i - 1) / 2)) : nullptr;
  }
  // Pages share the name "Child Item", so the objects under them are reached as objects, not paths.
  GameObject* sob(GameObject* o, const std::string& filho) { return o ? o->findChild(filho) : nullptr; }
  std::string textoSob(GameObject* o, const std::string& filho) {
    GameObject* f = sob(o, filho);
    return f ? plat::uiText(*f) : "<none>";
  }
  // Taps the object's point on the screen, because names such as "BtnPlay" repeat from item to
  // item. A null object gives a failed outcome, so the calling ASSERT reports it.
  plat::Driver::Outcome toque(GameObject* o) {
    if (!o) return {false, "no object"};
    return d.tapAt(d.screenPoint(o));
  }
  // Counts starts of the clip since the last clearAudioLog, whether played as a one-shot or as a
  // source's own clip. Tests that expect an exact count clear the log first.
  static int tocou(const std::string& clip) {
    int n = 0;
    for (const auto& e : plat::audioLog())
      n += e.clip == clip && (e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play);
    return n;
  }
  // Returns copies in the order the service received them, so front and back are the oldest and
  // newest call since the log was cleared.
  std::vector<schoolsvc::LoggedCall> chamadas(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> out;
    for (const auto& c : svc->service().requestLog())
      if (c.command == comando) out.push_back(c);
    return out;
  }
  // Asks the service directly, past the app. The answer is one string with its entries joined by
  // "|", as in "A1=x|A2=y".
  std::string guardado(const std::string& vlr) {
    return svc->payload("/zeltoqesknew/ws/executa.aspx?comando=pegaDados&vlr=" + vlr);
  }
  // The text goes straight into the address, so the caller encodes it: "A3%3Dblue" is stored as
  // "A3=blue". The whole request log is emptied, including calls the app made earlier.
  void guarda(const std::string& vlr, const std::string& texto) {
    svc->payload("/zeltoqesknew/ws/executa.aspx?comando=gravaDados&vlr=" + vlr + "&texto_gravar=" + texto);
    svc->service().clearRequestLog();  // what the app sends is what the tests read
  }
};

// ---------------------------------------------------------------- the road into the Lab

TEST_F(Licoes, AStudentOpensKestrio1ALessonRecordsListensClosesAndGoesBack) {
  plat::prefs().setString("AlunoLogado", kCodigo + "*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*");
  plat::prefs().setString("IdLivrosCadastrados", "52|10");
  // These start out wrong for the first Lab book (row 7, no book chosen), so the values checked
  // after the tap can only come from the book screen.
  plat::prefs().setInt("livroEscolhido", 0);
  plat::prefs().setInt("posOrdemLivro", 7);
  plat::prefs().setInt("idLivroYuvens", 7);
  plat::prefs().setInt("numLivroEscolhidoMenu", 0);
  app.load("menuLogado");
  app.advance(2.2);
  ASSERT_TRUE(d.tap("Livro10"));
  EXPECT_EQ(plat::prefs().getInt("livroEscolhido"), 10);
  // The scene changes some time after the tap, so this waits up to 3 s instead of looking at once.
  ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneNames() == Nomes{"Lab"}; }, 3));
  EXPECT_EQ(plat::prefs().getInt("idLivroYuvens"), 0);
  EXPECT_EQ(plat::prefs().getInt("posOrdemLivro"), 0);
  EXPECT_EQ(plat::prefs().getInt("numLivroEscolhidoMenu"), 10);
  app.runFrames(2);
  Nomes esperados;
  for (int i = 1; i <= 12; ++i) esperados.push_back("btLesson" + std::to_string(i) + ":Lesson " + std::to_string(i));
  EXPECT_EQ(botoesLicao(), esperados);
  EXPECT_EQ(plat::prefs().getString("siglaLivro"), "KR1");
  EXPECT_FALSE(d.visible("TelaLab"));

  ASSERT_TRUE(d.tap("btLesson1"));
  EXPECT_EQ(plat::prefs().getInt("NumLessonSelLab"), 1);
  EXPECT_EQ(comp<plat::Image>("FundoLab")->sprite, "FundoImpar");
  EXPECT_NE(objeto("KR1-Lesson1(Clone)"), nullptr);
  EXPECT_EQ(Lab::atualAtividadeCarregada.get(), objeto("KR1-Lesson1(Clone)"));
  // Must be checked before a frame runs, because the overlay is hidden on the next one.
  EXPECT_TRUE(d.visible("TelaLoading"));
  app.runFrames(1);
  EXPECT_FALSE(d.visible("TelaLoading")) << "the overlay goes a frame after the page came";
  EXPECT_EQ(d.text("nomeLivro_text"), "Kestrio 1");
  EXPECT_EQ(d.text("nomeLicao_text"), "LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL");
  app.advance(2);

  // Item 1 of the group: its model audio, then a recording heard back from the service.
  GameObject* item1 = itemGrupo(1);
  ASSERT_NE(item1, nullptr);
  ASSERT_TRUE(toque(sob(item1, "conteudo/BtnPlay")));
  EXPECT_TRUE(app.runUntil([] { return tocou("KR1-L1-A1-a1") == 1; }, 2));
  app.advance(2);
  ASSERT_TRUE(toque(sob(item1, "conteudo/BtnGravar")));
  // Recording does not have to begin within the tap itself, hence the wait before the 1.5 s are
  // counted.
  ASSERT_TRUE(app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
  app.advance(1.5);
  ASSERT_TRUE(d.tap("Stop_btn"));
  // The model clip is "KR1-L1-A1-a1"; the student's recording puts "-A" before the item and the
  // student code at the end, so the two names never meet.
  const std::string nome = "KR1-L1-A1-A-a1_" + kCodigo;
  ASSERT_TRUE(app.runUntil([&] { return !chamadas("gravaAudio").empty(); }, 2));
  EXPECT_EQ(chamadas("gravaAudio")[0].param("nome"), nome);
  app.advance(0.5);
  // The fetched recording plays under the name "somLab", so the count has to start from an empty
  // log.
  plat::clearAudioLog();
  ASSERT_TRUE(toque(sob(item1, "conteudo/BtnOuvir")));
  EXPECT_TRUE(app.runUntil([] { return tocou("somLab") == 1; }, 2)) << "the recording is heard back";
  EXPECT_EQ(chamadas("pegaAudio").back().param("nome"), nome);
  app.advance(2);

  ASSERT_TRUE(d.tap("Fechar_btn"));
  ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
  auto relatorio = chamadas("trabalho_aluno");
  // One visit gives one report, sent by closing the lesson and not by opening it.
  ASSERT_EQ(relatorio.size(), 1u);
  EXPECT_EQ(relatorio[0].param("livro"), "Kestrio 1");
  EXPECT_EQ(relatorio[0].param("nivel"), "Lessons 1");
  EXPECT_EQ(relatorio[0].param("id_aluno"), kCodigo);
  EXPECT_EQ(objeto("KR1-Lesson1(Clone)"), nullptr) << "the page goes with the screen";

  ASSERT_TRUE(d.tap("btVoltar"));
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneNames(), Nomes{"menuLogado"});
}

// Row 2 gives the code "KR3", so the second button looks for "KR3-Lesson2". The lesson counts as
// chosen in the prefs, background and title although no page is made.
TEST_F(Licoes, ALessonWithoutATemplateCreatesNothingAndHidesTheOverlay) {
  // A book the title table knows but that has no lesson pages.
  lab::DataLab::TituloLessonLab["Kestrio 3"] = {"LESSON 1 - FIRST STEPS", "LESSON 2 - A NEW TERM"};
  plat::prefs().setInt("posOrdemLivro", 2);
  plat::prefs().setInt("idLivroYuvens", 2);
  abreLista();
  // Cleared after the list has opened, so that only lines from the press are counted below.
  plat::clearLog();
  ASSERT_TRUE(d.tap("btLesson2"));
  EXPECT_EQ(plat::prefs().getInt("NumLessonSelLab"), 2);
  EXPECT_EQ(comp<plat::Image>("FundoLab")->sprite, "FundoPar");
  EXPECT_EQ(Lab::atualAtividadeCarregada.get(), nullptr);
  EXPECT_EQ(objeto("PaginaLab")->childCount(), 0u);
  app.runFrames(1);
  EXPECT_FALSE(d.visible("TelaLoading"));
  EXPECT_EQ(d.text("nomeLicao_text"), "LESSON 2 - A NEW TERM");
  // The missing page is reported once, by its full name.
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("KR3-Lesson2") != std::string::npos;
  EXPECT_EQ(linhas, 1);
}

// Every Lab book through the book screen, chosen by a student registered for it: its row, its title,
// its lesson list.
TEST_F(Licoes, TheTwelveLabBooks) {
  // id is the book's number, linha its place in the Lab's list. The two are unrelated, so a mix-up
  // shows in the prefs checked below.
  struct Linha {
    int id;
    int linha;
    std::string titulo;
    std::string sigla;
    size_t botoes;
  };
  // The numbers jump: row 6 is book 38 and row 8 is book 41. Only the first two books have lesson
  // titles, so the others must open with an empty list.
  const std::vector<Linha> tabela = {
      {10, 0, "Kestrio 1", "KR1", 12},        {11, 1, "Kestrio 2", "KR2", 12},
      {12, 2, "Kestrio 3", "KR3", 0},         {13, 3, "Kestrio 4", "KR4", 0},
      {14, 4, "Yuvens Pre-Intermediate", "YPI", 0}, {15, 5, "Yuvens Intermediate", "YI", 0},
      {38, 6, "Yuvens Upper-Intermediate", "YUI", 0}, {39, 7, "Yuvens Advanced", "YAD", 0},
      {41, 8, "Yuvens Higher 1", "YH1", 0},   {43, 9, "Yuvens Higher 2", "YH2", 0},
      {44, 10, "Yuvens Elementary 1", "YE1", 0}, {46, 11, "Yuvens Elementary 2", "YE2", 0},
  };
  plat::prefs().setString("AlunoLogado", kCodigo + "*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*");
  for (const Linha& l : tabela) {
    SCOPED_TRACE(l.id);
    plat::prefs().setString("IdLivrosCadastrados", "52|" + std::to_string(l.id));
    // The book screen is loaded anew in each round, after the registration has changed, so the
    // round's book is on offer.
    app.load("menuLogado");
    app.advance(2.2);
    GameObject* livro = objeto("Livro" + std::to_string(l.id));
    ASSERT_NE(livro, nullptr);
    ASSERT_TRUE(d.tap(livro->path()));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneNames() == Nomes{"Lab"}; }, 3));
    app.runFrames(2);
    EXPECT_EQ(plat::prefs().getInt("livroEscolhido"), l.id);
    EXPECT_EQ(plat::prefs().getInt("idLivroYuvens"), l.linha);
    EXPECT_EQ(plat::prefs().getInt("posOrdemLivro"), l.linha);
    EXPECT_EQ(plat::prefs().getInt("numLivroEscolhidoMenu"), l.id);
    EXPECT_EQ(plat::prefs().getString("siglaLivro"), l.sigla);
    EXPECT_EQ(Lab::CodParaLivro(l.id), l.titulo);
    EXPECT_EQ(botoesLicao().size(), l.botoes);
  }
}

TEST_F(Licoes, UnitLabelsAndBookRowsOutsideTheTable) {
  // The row stays 0, so the twelve lessons are still those of "KR1"; only the label word follows
  // the book number, where 41 gives "Unit".
  plat::prefs().setInt("livroEscolhido", 41);
  abreLista();
  ASSERT_EQ(botoesLicao().size(), 12u);
  EXPECT_EQ(botoesLicao()[0], "btLesson1:Unit 1");
  EXPECT_EQ(botoesLicao()[11], "btLesson12:Unit 12");

  // The two values just outside the valid rows 0 to 11.
  for (int fora : {-1, 12}) {
    SCOPED_TRACE(fora);
    plat::prefs().setInt("posOrdemLivro", fora);
    plat::prefs().setInt("idLivroYuvens", fora);
    plat::clearLog();
    abreLista();
    EXPECT_TRUE(botoesLicao().empty());
    // The range check stops Start at once, so its own line is the only one and no second complaint
    // about titles or buttons follows.
    EXPECT_EQ(plat::logLines().size(), 1u) << plat::text::join(plat::logLines(), "\n");
    // A lesson opened anyway shows no book title and does not crash.
    plat::clearLog();
    // There is no button to tap, so the method is called directly. The book code is empty and the
    // page name becomes "-Lesson1", which has no template.
    comp<lab::telaLessons>("TelaLessons")->ClickLesson(0);
    app.runFrames(2);
    EXPECT_EQ(d.text("nomeLivro_text"), "");
  }
}

// ---------------------------------------------------------------- the page

TEST_F(Licoes, PagesSwitchWithTheirSoundTitleAndScrollReset) {
  abreLista();
  abreLicao();
  auto* sw = comp<lab::MudaTextoAtividade>("KR1-Lesson1(Clone)");
  ASSERT_NE(sw, nullptr);
  // One for each "Child Item" directly under "Content".
  EXPECT_EQ(sw->maxPag, 5);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("BtnAnterior"));
  EXPECT_EQ(sw->atualPag, 1) << "back from the first page does nothing";
  EXPECT_EQ(tocou("transicao_lab"), 0);

  // The true asks for the hidden pages as well; only one page is shown at a time, so without it
  // the count of five could not be reached.
  std::vector<plat::ScrollRect*> rolagens = objeto("Content")->getAllInChildren<plat::ScrollRect>(true);
  ASSERT_EQ(rolagens.size(), 5u);
  // Moved to the opposite corner first, or the reset to {1, 1} could pass without having happened.
  for (auto* r : rolagens) r->setNormalizedPosition({0, 0});
  ASSERT_TRUE(d.tap("BtnProximo"));
  EXPECT_EQ(tocou("transicao_lab"), 1) << "at once";
  for (auto* r : rolagens) EXPECT_EQ(r->normalizedPosition(), (plat::Vec2{1, 1}));
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  // At 0.9 s the old title still stands; the further 0.15 s crosses the one-second mark.
  app.advance(0.9);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  app.advance(0.15);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 2");
  EXPECT_TRUE(d.visible("ItemImagem"));
  EXPECT_FALSE(d.visible("Grupo"));

  // Four taps from page 2: three reach page 5 and the fourth is ignored.
  proximas(4);
  EXPECT_EQ(sw->atualPag, 5);
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("BtnProximo"));
  EXPECT_EQ(sw->atualPag, 5) << "next from the last page does nothing";
  EXPECT_EQ(tocou("transicao_lab"), 0);
  // Waits out a title change that must not come: a press on the last page may not start one.
  app.advance(1.1);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 5");
}

TEST_F(Licoes, TheKeyButtonMakesRoomAndTheKeyGrowsIn) {
  abreLista();
  abreLicao();
  auto* layout = comp<plat::VerticalLayoutGroup>("AreaGrupo");
  const float antes = layout->padding.top;
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("BtnChavePagina"));
  EXPECT_EQ(tocou("chave"), 1);
  EXPECT_FLOAT_EQ(layout->padding.top, antes + 159);
  GameObject* chave = objeto("ChavePagina");
  EXPECT_TRUE(chave->activeSelf());
  // Read straight after the tap, when growth has barely begun from zero.
  EXPECT_LT(chave->localScale().x, 0.2f);
  app.advance(0.25);
  // Halfway through the 0.5 s growth.
  EXPECT_GT(chave->localScale().x, 0.2f);
  app.advance(0.3);
  // At 0.55 s the growth is over. The default easing overshoots, so exact size can be asked for
  // only after the end.
  EXPECT_FLOAT_EQ(chave->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(chave->localScale().y, 1.0f);
  ASSERT_TRUE(d.tap("BtnChavePagina"));
  EXPECT_EQ(tocou("chave"), 2);
  // Closing takes off just what opening added, so the page returns to its first height.
  EXPECT_FLOAT_EQ(layout->padding.top, antes);
  EXPECT_FALSE(chave->activeSelf());
}

TEST_F(Licoes, PicturesComeFromTheServicePicturesFolder) {
  abreLista();
  abreLicao();
  proximas(1);
  app.advance(1);
  const std::string pasta = Lab::URL_LAB() + "Lab/Images-Atividades/";
  // Compares from the service's folder onwards, since what stands before it is the address the
  // service happens to run at.
  EXPECT_EQ(pasta.substr(pasta.find("/zeltoqesknew/")), "/zeltoqesknew/Lab/Images-Atividades/");
  auto* cena = comp<plat::RawImage>("ImagemAtividade");
  EXPECT_TRUE(recebida(cena->texture, pasta + "KR1-L1-A2-classroom.png")) << cena->texture;
  EXPECT_EQ(objeto("ImagemAtividade")->sizeDelta(), (plat::Vec2{400, 260})) << "its own size";
  auto* item = comp<lab::PGOCTI_1>("ItemImagem");
  EXPECT_TRUE(recebida(comp<plat::RawImage>("ImagemItem")->texture, pasta + "KR1-L1-A2-board.png"));
  // The item remembers the picture's real size even while it shows it at another one.
  EXPECT_EQ(item->tamanhoOriginal, (plat::Vec2{320, 200}));
  EXPECT_EQ(objeto("ImagemItem")->sizeDelta(), (plat::Vec2{220, 160})) << "the size the page asks for";
}

}  // namespace

namespace {

// ---------------------------------------------------------------- item widgets

// Opens lesson 1; `antes` adjusts the page's widgets before they start, as another page would set them.
struct Widgets : Licoes {
  // The tap makes the page and antes changes its widgets before time moves on, so they read the
  // changed fields when they start. Later changes would miss that. The scene is loaded anew, so a
  // test may call this more than once.
  void abreCom(const std::function<void()>& antes) {
    abreLista();
    ASSERT_TRUE(d.tap("btLesson1"));
    antes();
    app.advance(2);
  }
  lab::PGOCT_1_GROUP* grupo() { return comp<lab::PGOCT_1_GROUP>("Grupo"); }
};

TEST_F(Widgets, AGroupNamesItsItemsAfterTheOpenBookAndFillsTwoColumns) {
  struct Caso {
    std::string sigla;
    std::string som;
    std::string gravacao;
  };
  for (const Caso& c : {Caso{"KR1", "KR1-L2-A3-b1", "KR1-L2-A3-A-b1_1004"}, Caso{"KR2", "KR2-L2-A3-b1", "KR2-L2-A3-A-b1_1004"}}) {
    SCOPED_TRACE(c.sigla);
    abreCom([&] {
      // Set after the list has written "KR1". The page is still made from the "KR1" template, so
      // "KR2" in a clip name shows that the group reads the pref and not its page.
      plat::prefs().setString("siglaLivro", c.sigla);
      // Lesson 2, activity 3 and letter "b" make the first clip "KR1-L2-A3-b1".
      grupo()->numLesson = 2;
      grupo()->numActivity = 3;
      grupo()->letraAtividade = "b";
    });
    EXPECT_EQ(objeto("Coluna2")->childCount(), 2u) << "items 1 and 3";
    EXPECT_EQ(objeto("Coluna1")->childCount(), 1u) << "item 2";
    EXPECT_EQ(objeto("loading"), nullptr);
    // One key panel for each of the three items.
    EXPECT_EQ(grupo()->TodasChaves.size(), 3u);
    auto* item1 = itemGrupo(1)->get<lab::PGOCT_1>();
    auto* item2 = itemGrupo(2)->get<lab::PGOCT_1>();
    EXPECT_EQ(item1->nomeSomPlay, c.som);
    // Only the naming fields were changed, so the words are still those the page was built with.
    EXPECT_EQ(item2->texto, "She is my teacher.");
    EXPECT_EQ(item2->textoChaveResposta, "teacher");
    EXPECT_EQ(textoSob(itemGrupo(3), "conteudo/TextoItem"), "My backpack is blue.");
    if (c.sigla == "KR1") {
      plat::clearAudioLog();
      ASSERT_TRUE(toque(sob(itemGrupo(1), "conteudo/BtnPlay")));
      EXPECT_TRUE(app.runUntil([] { return tocou("KR1-L2-A3-b1") == 1; }, 2));
      app.advance(3);
    }
    ASSERT_TRUE(toque(sob(itemGrupo(1), "conteudo/BtnGravar")));
    ASSERT_TRUE(app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
    EXPECT_EQ(Lab::nomeGravacao(), c.gravacao);
    EXPECT_FLOAT_EQ(Lab::tempoMaxGrava, 5);
    // Six seconds pass the limit of five, so the recording ends and is sent without a press on
    // stop.
    app.advance(6);
    // The newest call is read, because in the second round the log still holds the upload of the
    // first.
    EXPECT_EQ(chamadas("gravaAudio").back().param("nome"), c.gravacao);
  }
}

TEST_F(Widgets, KeyButtonsPlayTheirSoundAndFlipThePanel) {
  abreCom([] {});
  GameObject* chave = itemGrupo(2)->findChild("chaResp");
  EXPECT_FALSE(chave->activeSelf());
  EXPECT_EQ(textoSob(itemGrupo(2), "chaResp/textoChave"), "teacher");
  plat::clearAudioLog();
  // Three presses show, hide and show the panel again; the sound plays on hiding too.
  for (int vez = 1; vez <= 3; ++vez) {
    ASSERT_TRUE(toque(sob(itemGrupo(2), "conteudo/BtnChave")));
    EXPECT_EQ(tocou("chave"), vez);
    EXPECT_EQ(chave->activeSelf(), vez % 2 == 1);
  }
}

// A group item keeps its unwanted controls and only hides them, whereas the picture item tested
// further down destroys them.
TEST_F(Widgets, AnItemWithEveryFlagOffShowsNothing) {
  abreCom([&] {
    auto* g = grupo();
    g->temBotaoPlay = g->temBotaoGravar = g->temBotaoOuvir = g->temBotaoChave = g->temTexto = false;
  });
  for (int i = 1; i <= 3; ++i) {
    GameObject* conteudo = itemGrupo(i)->findChild("conteudo");
    for (GameObject* c : conteudo->children()) EXPECT_FALSE(c->activeSelf()) << c->path();
    EXPECT_FALSE(itemGrupo(i)->findChild("chaResp")->activeSelf());
  }
}

TEST_F(Widgets, PlayAllAndItsKeyLines) {
  // The key text uses "*" between lines; the panel turns "a*b*c" into three lines.
  abreCom([&] { comp<lab::GTTTCT_1>("TocaTudo")->textoChaveResposta = "a*b*c"; });
  proximas(2);
  GameObject* linha = objeto("TocaTudo");
  EXPECT_FALSE(linha->findChild("chaResp")->activeSelf());
  // Read from the component because the panel is still hidden at this point.
  EXPECT_EQ(linha->findChild("chaResp/textoChave")->get<plat::Text>()->text, "a\nb\nc");
  EXPECT_EQ(d.text("TextoTocaTudo"), "Listen, then say it after the model.");
  plat::clearAudioLog();
  ASSERT_TRUE(toque(sob(linha, "conteudo/BtnChave")));
  EXPECT_EQ(tocou("chave"), 1);
  EXPECT_TRUE(linha->findChild("chaResp")->activeSelf());
  ASSERT_TRUE(d.tap("BtnTocarTudo"));
  EXPECT_TRUE(app.runUntil([] { return tocou("KR1-L1-A3-a1") == 1; }, 2));
  EXPECT_TRUE(Lab::tocandoAudioEmSequencia);
  // After the model line the sequence asks the service for the student's own recording of it. The
  // wait is longer because the model plays first.
  EXPECT_TRUE(app.runUntil([&] { return !chamadas("pegaAudio").empty(); }, 5));
  EXPECT_EQ(chamadas("pegaAudio")[0].param("nome"), "KR1-L1-A3-A-a1_1004");
}

TEST_F(Widgets, APictureItemDestroysWhatItDoesNotWantAndTakesThePicturesOwnSize) {
  abreCom([&] {
    auto* item = comp<lab::PGOCTI_1>("ItemImagem");
    item->temBotaoOuvir = false;
    item->temTexto = false;
    item->temBotaoChave = false;
    // With this off the picture takes its own 320 by 200 instead of the 220 by 160 the page asks
    // for.
    item->forcarTamanhoImagem = false;
  });
  proximas(1);
  app.advance(1);
  GameObject* item = objeto("ItemImagem");
  EXPECT_EQ(item->findChild("conteudo/BtnOuvir"), nullptr);
  EXPECT_EQ(item->findChild("conteudo/TextoItem"), nullptr);
  EXPECT_EQ(item->findChild("conteudo/BtnChave"), nullptr);
  // Refusing the key button removes the key panel as well, though the panel is not among the
  // button's siblings.
  EXPECT_EQ(item->findChild("chaResp"), nullptr);
  EXPECT_NE(item->findChild("conteudo/BtnPlay"), nullptr);
  EXPECT_EQ(objeto("ImagemItem")->sizeDelta(), (plat::Vec2{320, 200}));

  // Without a picture the picture control goes too.
  abreCom([&] { comp<lab::PGOCTI_1>("ItemImagem")->temImagem = false; });
  proximas(1);
  app.advance(1);
  EXPECT_EQ(objeto("ItemImagem")->findChild("conteudo/ImagemItem"), nullptr);
}

// ---------------------------------------------------------------- dropdown worksheet

struct Folhas : Widgets {
  // The dropdown worksheet is activity 4 of lesson 1, and its answers are stored under this key.
  const std::string vlr = "KR1-L1-A4-" + kCodigo;
  // Three steps lead to the fourth page; the extra frames let the stored answers arrive and show
  // before the test reads the captions.
  void abreFolha(const std::function<void()>& antes = [] {}) {
    abreCom(antes);
    proximas(3);
    app.runFrames(3);
  }
  lab::AtividadeCheck* folha() { return comp<lab::AtividadeCheck>("Worksheet"); }
  std::string legenda(int i) { return d.text("dropdown" + std::to_string(i)); }
  // Null until a check has marked the field, and null again after clearing.
  plat::Outline* contorno(int i) { return comp<plat::Outline>("dropdown" + std::to_string(i)); }
  // Gives each store as its key, a space and the text. The parameters are already decoded here, so
  // "%20" reads as a space.
  std::vector<std::string> gravados() {
    std::vector<std::string> out;
    for (const auto& c : chamadas("gravaDados")) out.push_back(c.param("vlr") + " " + c.param("texto_gravar"));
    return out;
  }
};

TEST_F(Folhas, StoredAnswersShowInTheirFieldsAndCheckAgainstTheRightOnes) {
  // The service appends: the first "0" stays as an entry of its own and the page has to pass over
  // it.
  guarda(vlr, "0");
  for (const char* e : {"A3%3Dthe%20red%20backpack", "B3%3Dblue", "AY1%3Dz"}) guarda(vlr, e);
  ASSERT_EQ(guardado(vlr), "0|A3=the red backpack|B3=blue|AY1=z");
  abreFolha();
  EXPECT_EQ(legenda(0), "choose");
  EXPECT_EQ(legenda(1), "choose");
  // "A3" is the third field, hence dropdown2. "B3" has the same number but must not overwrite it.
  EXPECT_EQ(legenda(2), "the red backpack");
  EXPECT_EQ(comp<plat::Dropdown>("dropdown2")->value(), 0) << "the loaded text is the caption only";
  EXPECT_EQ(textoSob(objeto("dropdown0"), "Numero"), "1:");
  EXPECT_EQ(objeto("Worksheet")->get<plat::Image>(), nullptr) << "the placeholder picture goes";

  ASSERT_TRUE(d.tap("BtnVerificar"));
  ASSERT_NE(contorno(2), nullptr);
  // The selected index is still 0, so a green mark means that the check judges the caption and not
  // the index.
  EXPECT_EQ(contorno(2)->effectColor, (plat::Color{0, 1, 0, 1}));
  EXPECT_EQ(contorno(2)->effectDistance, (plat::Vec2{2, -2}));
  EXPECT_FALSE(contorno(2)->useGraphicAlpha);
  // A field left on "choose" is marked wrong, not skipped.
  EXPECT_EQ(contorno(0)->effectColor, (plat::Color{1, 0, 0, 1}));
  EXPECT_TRUE(gravados().empty()) << "neither loading nor checking stores anything";
}

TEST_F(Folhas, APickIsStoredDecodedAndShowsAgainOnAReopenedPage) {
  abreFolha();
  ASSERT_TRUE(d.choose("dropdown0", "the red backpack"));
  ASSERT_TRUE(app.runUntil([&] { return !gravados().empty(); }, 1));
  EXPECT_EQ(gravados(), (Nomes{vlr + " A1=the red backpack"}));
  // The request log shows decoded values, so the raw address is searched to see that "=" and the
  // spaces travel encoded.
  bool noFio = false;
  for (const auto& h : plat::http().history())
    noFio = noFio || h.url.find("texto_gravar=A1%3Dthe%20red%20backpack") != std::string::npos;
  EXPECT_TRUE(noFio);
  EXPECT_EQ(guardado(vlr), "A1=the red backpack");

  // Wrong, then right: one green outline.
  ASSERT_TRUE(d.tap("BtnVerificar"));
  EXPECT_EQ(contorno(0)->effectColor, (plat::Color{1, 0, 0, 1}));
  ASSERT_TRUE(d.choose("dropdown0", "a pencil"));
  ASSERT_TRUE(d.tap("BtnVerificar"));
  // The second check must not add an outline beside the first, or the old red one would remain.
  EXPECT_EQ(objeto("dropdown0")->getAll<plat::Outline>().size(), 1u);
  EXPECT_EQ(contorno(0)->effectColor, (plat::Color{0, 1, 0, 1}));

  ASSERT_TRUE(d.tap("Fechar_btn"));
  ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
  ASSERT_TRUE(d.tap("btLesson1"));
  app.advance(2);
  proximas(3);
  app.runFrames(3);
  EXPECT_EQ(legenda(0), "a pencil");
  // The answer comes back from the service, but its mark does not: the reopened page has not been
  // checked yet.
  EXPECT_EQ(contorno(0), nullptr);
}

TEST_F(Folhas, SeparateOptionsGiveEachFieldItsList) {
  // With sharing off, field i takes list i exactly as given, with no "choose" put in front. Both
  // settings are made before the widgets start, when the options are filled in.
  abreFolha([&] {
    folha()->compartilhaRespostas = false;
    folha()->OpcoesSeparadas.list = {{{"x0", "y0"}}, {{"x1", "y1", "z1"}}, {{"x2"}}};
  });
  auto opcoes = [&](int i) {
    Nomes out;
    for (const auto& o : comp<plat::Dropdown>("dropdown" + std::to_string(i))->options) out.push_back(o.text);
    return out;
  };
  EXPECT_EQ(opcoes(0), (Nomes{"x0", "y0"}));
  EXPECT_EQ(opcoes(1), (Nomes{"x1", "y1", "z1"}));
}

TEST_F(Folhas, ClearSelectsTheFirstOptionAndStoresEachField0_2sApart) {
  abreFolha();
  ASSERT_TRUE(d.choose("dropdown1", "my teacher"));
  ASSERT_TRUE(d.tap("BtnVerificar"));
  // Lets the pick's own store arrive first; otherwise it would be counted among those of the clear
  // button.
  app.advance(0.5);
  const size_t antes = gravados().size();
  ASSERT_TRUE(d.tap("BtnLimpar"));
  // The screen is cleared at once, while the stores follow one by one.
  EXPECT_EQ(legenda(1), "choose");
  EXPECT_EQ(contorno(1), nullptr);
  std::vector<size_t> contagem;
  // Looks at 0.17, 0.37, 0.57 and 0.77 s. Stores at 0.2, 0.4 and 0.6 s then give 0, 1, 2 and 3;
  // sending them together would break the series.
  for (int passo = 0; passo < 4; ++passo) {
    app.advance(passo == 0 ? 0.17 : 0.2);
    contagem.push_back(gravados().size() - antes);
  }
  EXPECT_EQ(contagem, (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(gravados().back(), vlr + " A3=choose");
}

TEST_F(Folhas, EntriesThatNameNoFieldAreSkippedWithALine) {
  // Six entries, of which only "A2=my teacher" fits a field. The others lack the "=", the number
  // or the key, carry a letter for the number, or name field 9 of three.
  guarda(vlr, "semigual|A%3D|A9%3Dx|A2%3Dmy%20teacher|%3Dz|Ax%3Dy");
  plat::clearLog();
  abreFolha();
  EXPECT_EQ(legenda(1), "my teacher");
  EXPECT_EQ(legenda(0), "choose");
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("names no field") != std::string::npos;
  EXPECT_EQ(linhas, 5) << "one line for each entry but the one it shows\n" << plat::text::join(plat::logLines(), "\n");
}

// The edges of the field list: the last field's number takes its entry; one past it and zero name
// none, and reading them touches no field.
TEST_F(Folhas, TheLastFieldTakesItsEntryAndTheNumbersBesideTheListNameNone) {
  // Numbers start at 1, so "A0" would point to index -1 and "A4" to index 3, just outside the
  // three fields at 0 to 2. "A3" comes last, after both bad entries, and must still be shown.
  guarda(vlr, "A0%3Dantes|A4%3Ddepois|A3%3Dultimo");
  plat::clearLog();
  abreFolha();
  ASSERT_EQ(objeto("dropdown3"), nullptr) << "three fields: A3 is the last";
  EXPECT_EQ(legenda(2), "ultimo");
  EXPECT_EQ(legenda(0), "choose");
  EXPECT_EQ(legenda(1), "choose");
  Nomes semCampo;
  // Each line is cut from its first quotation mark, so the comparison does not depend on the words
  // in front.
  for (const std::string& l : plat::logLines())
    if (l.find("names no field") != std::string::npos) semCampo.push_back(l.substr(l.find('"')));
  EXPECT_EQ(semCampo, (Nomes{"\"A0=antes\" names no field", "\"A4=depois\" names no field"}));
}

// ---------------------------------------------------------------- true/false worksheet

struct VerdadeiroFalso : Folhas {
  // The true/false worksheet is activity 5 of the same lesson, with a key of its own.
  const std::string vlrTF = "KR1-L1-A5-" + kCodigo;
  void abreTF(const std::function<void()>& antes = [] {}) {
    abreCom(antes);
    proximas(4);
    app.runFrames(3);
  }
  lab::AtividadeTrueFalse* tf() { return comp<lab::AtividadeTrueFalse>("VerdadeiroFalso"); }
  // Objects count from 0 and stored keys from 1, so item(1) is stored as "T2".
  GameObject* item(int i) { return objeto("ObjTF" + std::to_string(i)); }
  // Reads the letter whether or not the mark is visible: "T", "F" or empty.
  std::string marca(int i) { return item(i)->findChild("ToggleTF/Checkmark/MarcaTF")->get<plat::Text>()->text; }
  plat::Color cor(int i) { return item(i)->findChild("ToggleTF/Checkmark")->get<plat::Image>()->color; }
};

TEST_F(VerdadeiroFalso, StatementsAreNumberedAndEachMarkIsStored) {
  abreTF();
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(item(i), nullptr);
    EXPECT_EQ(textoSob(item(i), "TextoTF").substr(0, 2), std::to_string(i + 1) + ":");
  }
  // The pattern the statements are copied from must not appear as a fourth one.
  EXPECT_FALSE(objeto("ItemTF")->activeSelf());
  // The first tap on a blank statement stores "N" and shows "F"; the second stores "S" and shows
  // "T". Tests that want a true mark therefore tap twice.
  ASSERT_TRUE(toque(sob(item(1), "ToggleTF")));
  ASSERT_TRUE(app.runUntil([&] { return !gravados().empty(); }, 1));
  EXPECT_EQ(gravados().back(), vlrTF + " KR1-L1-A5-T2-Y=N");
  EXPECT_EQ(marca(1), "F");
  EXPECT_EQ(cor(1), tf()->corVermelha);
  ASSERT_TRUE(toque(sob(item(1), "ToggleTF")));
  app.runFrames(2);
  EXPECT_EQ(gravados().back(), vlrTF + " KR1-L1-A5-T2-Y=S");
  EXPECT_EQ(marca(1), "T");
  EXPECT_EQ(cor(1), tf()->corVerde);
}

TEST_F(VerdadeiroFalso, LoadedMarksShowWithoutStoringOrTouchingTheToggles) {
  // Five entries: two fit statements 3 and 1, and the one for item 9 goes past the three on the
  // page. "A1" has the dropdown form and is passed over without a line.
  guarda(vlrTF, "KR1-L1-A5-T3-Y%3DS|KR1-L1-A5-T1-Y%3DN|KR1-L1-A5-T9-Y%3DS|A1%3DS|semigual");
  plat::clearLog();
  abreTF();
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("names no field") != std::string::npos;
  EXPECT_EQ(linhas, 2) << "item 9 and the entry without '='; A1 is a dropdown's";
  EXPECT_EQ(marca(2), "T");
  EXPECT_EQ(cor(2), tf()->corVerde);
  EXPECT_EQ(marca(0), "") << "a loaded N colours the item only";
  // A stored false is painted on the toggle's own image, not on the checkmark that a tap colours.
  EXPECT_EQ(item(0)->findChild("ToggleTF")->get<plat::Image>()->color, tf()->corVermelha);
  // Loading only paints. The toggles stay off, so no change of theirs can send the loaded marks
  // back to the service.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(item(i)->findChild("ToggleTF")->get<plat::Toggle>()->isOn());
  EXPECT_TRUE(gravados().empty()) << "loading stores nothing";
}

TEST_F(VerdadeiroFalso, KeysOfTheFirstTypeComeBackOnlyWhenTheActivityNameHoldsAY) {
  // Keys of this type are the activity name and the item number, as in "TFA2". Storing works for
  // both names, but on loading only a key that holds a "Y" is taken for a statement's, so "TFA2"
  // stays blank.
  for (const std::string& nome : {std::string("TFA"), std::string("TFY")}) {
    SCOPED_TRACE(nome);
    guarda(vlrTF, "0");
    guarda(vlrTF, nome + "2%3DS");
    abreTF([&] {
      tf()->tipoTF_selecionado = lab::tipoTF::TF_tipo1;
      tf()->atividade = nome;
    });
    EXPECT_EQ(marca(1), nome == "TFY" ? "T" : "");
    ASSERT_TRUE(toque(sob(item(0), "ToggleTF")));
    app.runFrames(2);
    EXPECT_EQ(gravados().back(), vlrTF + " " + nome + "1=N");
  }
}

TEST_F(VerdadeiroFalso, KeysOfTheSecondTypeCarryTheItemNumberBeforeTheY) {
  guarda("KR1-L2-A3-" + kCodigo, "KR1-L2-A3-T5-Y%3DS");
  abreTF([&] {
    // valor leads to the stored answers, here "KR1-L2-A3-1004", while atividade gives the keys:
    // "KR1-L2-A3-TF" becomes "KR1-L2-A3-T5-Y" for item 5. The two have to name the same activity.
    tf()->valor = "KR1-L2-A3";
    tf()->atividade = "KR1-L2-A3-TF";
    // Five statements, so that the stored item 5 exists on the page.
    tf()->textos = {"a", "b", "c", "d", "e"};
  });
  EXPECT_EQ(tf()->chaveItem(5), "KR1-L2-A3-T5-Y");
  EXPECT_EQ(marca(4), "T");
  EXPECT_EQ(cor(4), tf()->corVerde);
  // The neighbour stays blank, which shows that the number is not off by one.
  EXPECT_EQ(marca(3), "");
}

TEST_F(VerdadeiroFalso, AShortActivityNameOrAStrayToggleStoresNothing) {
  // This name lacks the activity part, so no key can be built from it: the tap must send nothing
  // and leave one log line.
  abreTF([&] { tf()->atividade = "KR1-L1-TF"; });
  plat::clearLog();
  ASSERT_TRUE(toque(sob(item(0), "ToggleTF")));
  app.runFrames(2);
  EXPECT_TRUE(gravados().empty());
  EXPECT_EQ(plat::logLines().size(), 1u) << plat::text::join(plat::logLines(), "\n");

  plat::clearLog();
  // The panel itself is not a statement, so no item number can be read from it.
  tf()->TrueFalse(plat::Obj(objeto("PanelTF")));
  EXPECT_EQ(plat::logLines().size(), 1u) << plat::text::join(plat::logLines(), "\n");
}

}  // namespace

namespace {

// ---------------------------------------------------------------- every lesson page of the table

// A signed-in Lab student opens a Lab book from the book screen.
struct Paginas : Licoes {
  const engine::Conteudo& tabela = engine::conteudo();

  // Goes in through the book screen instead of loading the Lab directly, so the book's prefs are
  // those a real choice leaves behind.
  void entraNoLivro(int livro) {
    plat::prefs().setString("AlunoLogado", kCodigo + "*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*");
    plat::prefs().setString("IdLivrosCadastrados", "52|" + std::to_string(livro));
    app.load("menuLogado");
    app.advance(2.2);
    ASSERT_TRUE(d.tap("Livro" + std::to_string(livro)));
    ASSERT_TRUE(app.runUntil([&] { return app.eng().sceneNames() == Nomes{"Lab"}; }, 3));
    app.runFrames(2);
  }
  // "" when the object is on screen and a tap at its centre reaches it or what holds it; else why not.
  std::string aVista(GameObject* o) {
    if (!o) return "no object";
    for (const plat::ScreenItem& i : d.screen()) {
      if (i.object != o) continue;
      // An object covered by one of its own parents still counts as in view. The added "/" keeps
      // "Item1" from passing as a parent of "Item10/Text".
      const bool seu = i.coveredBy.empty() || i.path.rfind(i.coveredBy + "/", 0) == 0;
      return seu ? "" : i.path + " is covered by " + i.coveredBy;
    }
    return o->path() + " is not on screen";
  }
  // The shown text of an object, after checking it is in view.
  std::string textoAVista(GameObject* o) {
    std::string porque = aVista(o);
    // The reason comes back in angle brackets in place of the text, so a failed comparison prints
    // why the object could not be seen.
    return porque.empty() ? plat::uiText(*o) : "<" + porque + ">";
  }
  static std::vector<std::string> textos(const std::vector<engine::ItemConteudo>& itens) {
    std::vector<std::string> out;
    for (const auto& i : itens) out.push_back(i.texto);
    return out;
  }
  // Keeps what follows the last "/". Without one, rfind gives npos, adding 1 wraps to 0 and the
  // whole name is returned.
  static std::string arquivo(const std::string& nome) { return nome.substr(nome.rfind('/') + 1); }
};

// Every lesson button of Kestrio 1 and 2 opens its page; each of its five activities shows the
// lesson's words, pictures and sounds from the table, in view, and the service has every file.
TEST_F(Paginas, EveryLessonOfEveryListedBookOpensAPageWithItsWordsPicturesAndSounds) {
  struct Livro {
    int id;
    std::string sigla;
  };
  for (const Livro& livro : {Livro{10, "KR1"}, Livro{11, "KR2"}}) {
    SCOPED_TRACE(livro.sigla);
    entraNoLivro(livro.id);
    ASSERT_EQ(botoesLicao().size(), 12u);
    for (int n = 1; n <= 12; ++n) {
      const std::string licao = livro.sigla + "-L" + std::to_string(n);
      SCOPED_TRACE(licao);
      auto atividade = [&](const char* nome) { return tabela.atividade(livro.id, n, nome); };
      // Both logs start empty for each lesson, so the counts and the search for errors below
      // concern this lesson alone.
      plat::clearLog();
      plat::clearAudioLog();
      ASSERT_TRUE(d.tap("btLesson" + std::to_string(n)));
      app.advance(2);
      ASSERT_NE(objeto(livro.sigla + "-Lesson" + std::to_string(n) + "(Clone)"), nullptr);

      // 1: the group's sentences, each item's key word behind its key button, its model audio.
      const engine::AtividadeConteudo grupo = atividade("listen_repeat");
      ASSERT_EQ(grupo.frases.size(), 3u);
      for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(textoAVista(sob(itemGrupo(i), "conteudo/TextoItem")), grupo.frases[i - 1].texto);
        ASSERT_TRUE(toque(sob(itemGrupo(i), "conteudo/BtnChave")));
        EXPECT_EQ(textoAVista(sob(itemGrupo(i), "chaResp/textoChave")), grupo.palavras[i - 1].texto);
        // The second tap hides the key again, so the page is back as it was before the next item
        // is looked at.
        ASSERT_TRUE(toque(sob(itemGrupo(i), "conteudo/BtnChave")));
      }
      ASSERT_TRUE(toque(sob(itemGrupo(1), "conteudo/BtnPlay")));
      EXPECT_TRUE(app.runUntil([&] { return tocou(arquivo(grupo.frases[0].clip)) == 1; }, 2));
      app.advance(4);

      // 2: the picture to talk about and the question with its picture, both from the service.
      proximas(1);
      app.advance(1);
      const engine::AtividadeConteudo olha = atividade("look_say");
      // The first word belongs to the picture to talk about; the second gives the question its
      // text, picture and sound.
      ASSERT_EQ(olha.palavras.size(), 2u);
      EXPECT_EQ(textoAVista(sob(objeto("ItemImagem"), "conteudo/TextoItem")), olha.palavras[1].texto);
      EXPECT_TRUE(recebida(comp<plat::RawImage>("ImagemAtividade")->texture,
                           Lab::URL_LAB() + "Lab/Images-Atividades/" + arquivo(olha.palavras[0].figura) + ".png"));
      EXPECT_EQ(objeto("ImagemAtividade")->sizeDelta(), (plat::Vec2{400, 260})) << "the service has the picture";
      EXPECT_EQ(comp<lab::PGOCTI_1>("ItemImagem")->tamanhoOriginal, (plat::Vec2{320, 200}));
      EXPECT_EQ(aVista(objeto("ImagemItem")), "");
      ASSERT_TRUE(toque(sob(objeto("ItemImagem"), "conteudo/BtnPlay")));
      EXPECT_TRUE(app.runUntil([&] { return tocou(arquivo(olha.palavras[1].clip)) == 1; }, 2));
      app.advance(4);

      // 3: play all over the lesson's lines, whose key shows them one a line.
      proximas(1);
      const engine::AtividadeConteudo todos = atividade("play_all");
      EXPECT_EQ(textoAVista(objeto("TextoTocaTudo")), tabela.instrucao("lab_say_after", "en"));
      ASSERT_TRUE(toque(sob(objeto("TocaTudo"), "conteudo/BtnChave")));
      EXPECT_EQ(textoAVista(sob(objeto("TocaTudo"), "chaResp/textoChave")), plat::text::join(textos(todos.frases), "\n"));
      ASSERT_TRUE(d.tap("BtnTocarTudo"));
      EXPECT_TRUE(app.runUntil([&] { return tocou(arquivo(todos.frases[0].clip)) == 1; }, 2));
      // The second line follows the first by itself, with no further tap, hence the longer wait.
      EXPECT_TRUE(app.runUntil([&] { return tocou(arquivo(todos.frases[1].clip)) == 1; }, 8));
      app.advance(4);

      // 4: one field per word beside the word's picture, and the check button.
      proximas(1);
      app.runFrames(3);
      const engine::AtividadeConteudo escolhe = atividade("choose");
      ASSERT_EQ(escolhe.palavras.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        // A field nobody has answered shows the prompt from the table, so nothing may be stored
        // for this student yet.
        EXPECT_EQ(textoAVista(objeto("dropdown" + std::to_string(i))), tabela.instrucao("lab_pick", "en"));
        GameObject* figura = objeto("FiguraCampo" + std::to_string(i + 1));
        EXPECT_EQ(aVista(figura), "");
        EXPECT_EQ(figura->get<plat::Image>()->sprite, escolhe.palavras[static_cast<size_t>(i)].figura);
      }
      EXPECT_EQ(aVista(objeto("BtnVerificar")), "");

      // 5: the numbered statements, each with its mark.
      proximas(1);
      app.runFrames(3);
      const engine::AtividadeConteudo vf = atividade("true_false");
      ASSERT_EQ(vf.frases.size(), 3u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(textoAVista(sob(objeto("ObjTF" + std::to_string(i)), "TextoTF")),
                  std::to_string(i + 1) + ": " + vf.frases[static_cast<size_t>(i)].texto);
        EXPECT_EQ(aVista(sob(objeto("ObjTF" + std::to_string(i)), "ToggleTF")), "");
      }

      // A missing page, file or table entry would only leave a log line, so the lines are searched
      // for those three reports.
      for (const std::string& l : plat::logLines()) {
        EXPECT_EQ(l.find("no lesson page"), std::string::npos) << l;
        EXPECT_EQ(l.find("404 Not Found"), std::string::npos) << l;
        EXPECT_EQ(l.find("no activity"), std::string::npos) << l;
      }
      ASSERT_TRUE(d.tap("Fechar_btn"));
      // The Lab screen lies over the lesson list, so it has to be gone before the next lesson
      // button can be tapped.
      ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
    }
  }
}

// Marks set on the statements of a lesson are shown again when the lesson is opened another time,
// in lessons whose number has two digits as in the others, in both books.
TEST_F(Paginas, TrueFalseMarksComeBackWhenTheLessonIsOpenedAgain) {
  for (int livro : {10, 11}) {
    entraNoLivro(livro);
    // Lessons 10 to 12 make the key one character longer, "KR1-L10-A5-T1-Y" against
    // "KR1-L2-A5-T1-Y", so reading the item number from a fixed place would fail there.
    for (int n : {2, 10, 11, 12}) {
      SCOPED_TRACE("book " + std::to_string(livro) + " lesson " + std::to_string(n));
      auto abreVerdadeiroFalso = [&] {
        ASSERT_TRUE(d.tap("btLesson" + std::to_string(n)));
        app.advance(2);
        proximas(4);
        app.runFrames(3);
      };
      // Looks the object up on each call, because the page is made anew when the lesson is
      // reopened and a kept pointer would be stale.
      auto marca = [&](int i) { return objeto("ObjTF" + std::to_string(i))->findChild("ToggleTF/Checkmark"); };
      abreVerdadeiroFalso();
      ASSERT_TRUE(toque(sob(objeto("ObjTF0"), "ToggleTF")));  // false, then true
      app.advance(0.3);
      ASSERT_TRUE(toque(sob(objeto("ObjTF0"), "ToggleTF")));
      app.advance(0.3);
      ASSERT_TRUE(toque(sob(objeto("ObjTF2"), "ToggleTF")));  // false
      app.advance(0.5);
      // The colours are taken from marks just set by hand and serve as the standard for the
      // reopened page.
      const plat::Color verde = marca(0)->get<plat::Image>()->color;
      const plat::Color vermelho = marca(2)->get<plat::Image>()->color;
      // If both marks had the same colour, the comparisons after reopening would prove nothing.
      ASSERT_NE(verde, vermelho);
      ASSERT_TRUE(d.tap("Fechar_btn"));
      ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));

      plat::clearLog();
      abreVerdadeiroFalso();
      EXPECT_EQ(textoAVista(marca(0)->findChild("MarcaTF")), "T");
      EXPECT_EQ(marca(0)->get<plat::Image>()->color, verde);
      EXPECT_EQ(textoAVista(marca(1)->findChild("MarcaTF")), "") << "an unmarked statement stays blank";
      // Looks at the toggle's image, because a loaded false colours that and leaves the letter
      // blank.
      EXPECT_EQ(objeto("ObjTF2")->findChild("ToggleTF")->get<plat::Image>()->color, vermelho)
          << "a stored false colours its statement";
      for (const std::string& l : plat::logLines()) EXPECT_EQ(l.find("names no field"), std::string::npos) << l;
      ASSERT_TRUE(d.tap("Fechar_btn"));
      ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
    }
    ASSERT_TRUE(d.tap("btVoltar"));
    app.runFrames(2);
  }
}

// One lesson of the second book played to its end: answers picked (two right, one wrong) and
// checked, statements marked, the lesson closed; the service holds the answers and the visit.
TEST_F(Paginas, ALessonPlayedToItsEndShowsRightAndWrongAndReportsTheVisit) {
  entraNoLivro(11);
  ASSERT_TRUE(d.tap("btLesson2"));
  app.advance(2);
  const engine::AtividadeConteudo escolhe = tabela.atividade(11, 2, "choose");
  ASSERT_EQ(escolhe.palavras.size(), 3u);
  // The first word is the right answer to field 0 and, given to field 2, the wrong one.
  const std::string certo0 = escolhe.palavras[0].texto, certo1 = escolhe.palavras[1].texto,
                    errado2 = escolhe.palavras[0].texto;
  proximas(3);
  app.runFrames(3);
  ASSERT_TRUE(d.choose("dropdown0", certo0));
  ASSERT_TRUE(d.choose("dropdown1", certo1));
  ASSERT_TRUE(d.choose("dropdown2", errado2));
  ASSERT_TRUE(d.tap("BtnVerificar"));
  const plat::Color verde{0, 1, 0, 1}, vermelho{1, 0, 0, 1};
  std::vector<plat::Color> marcas;
  for (int i = 0; i < 3; ++i) {
    // Fetched after the check, which is what puts an outline on a field.
    auto* contorno = comp<plat::Outline>("dropdown" + std::to_string(i));
    ASSERT_NE(contorno, nullptr);
    marcas.push_back(contorno->effectColor);
  }
  EXPECT_EQ(marcas, (std::vector<plat::Color>{verde, verde, vermelho}));
  // Gives the stores time to reach the service before it is asked what it holds.
  app.advance(0.5);
  // Fields 0 to 2 are stored as "A1" to "A3", and the wrong answer is kept like the right ones.
  EXPECT_EQ(guardado("KR2-L2-A4-" + kCodigo), "A1=" + certo0 + "|A2=" + certo1 + "|A3=" + errado2);

  proximas(1);
  app.runFrames(3);
  ASSERT_TRUE(toque(sob(objeto("ObjTF1"), "ToggleTF")));
  app.advance(0.5);
  // One tap on the second statement stores "N"; the two untouched ones leave no entry.
  EXPECT_EQ(guardado("KR2-L2-A5-" + kCodigo), "KR2-L2-A5-T2-Y=N");
  EXPECT_EQ(textoAVista(objeto("ObjTF1")->findChild("ToggleTF/Checkmark/MarcaTF")), "F");

  ASSERT_TRUE(d.tap("Fechar_btn"));
  ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
  auto relatorio = chamadas("trabalho_aluno");
  // Checking and marking send no report of their own; the single one comes from closing the
  // lesson.
  ASSERT_EQ(relatorio.size(), 1u);
  EXPECT_EQ(relatorio[0].param("id_aluno"), kCodigo);
  EXPECT_EQ(relatorio[0].param("trabalho"), "Zelto Lab");
  EXPECT_EQ(relatorio[0].param("livro"), "Kestrio 2");
  // The visit carries no score, although two of the three answers were right.
  EXPECT_EQ(relatorio[0].param("score"), "-");
  EXPECT_EQ(relatorio[0].param("nivel"), "Lessons 2");
  EXPECT_EQ(objeto("KR2-Lesson2(Clone)"), nullptr);
}

}  // namespace
