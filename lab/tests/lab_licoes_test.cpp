// The Lab's road and lesson pages driven as a student would: the book screen opens a Lab book, the
// lesson list opens a lesson, its page switches activities, plays, records, shows the key, and its
// worksheets store every answer on the stand-in school service (in-process).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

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

const std::string kCodigo = "1004";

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
    plat::Microphone::setSignal([](double t) { return static_cast<float>(0.25 + 0.2 * std::sin(6.2831853 * 220 * t)); });
    svc = std::make_unique<schoolsvc::LocalService>();
  }
  ~Licoes() override {
    svc.reset();
    plat::Registry::clear();
  }

  GameObject* objeto(const std::string& nome) {
    GameObject* achado = nullptr;
    app.eng().visitAll([&](GameObject& o) {
      if (!achado && o.name() == nome && !o.destroyed()) achado = &o;
    });
    return achado;
  }
  template <class T>
  T* comp(const std::string& nome) {
    GameObject* o = objeto(nome);
    return o ? o->get<T>() : nullptr;
  }
  Nomes botoesLicao() {
    Nomes out;
    if (GameObject* p = objeto("panelBotoes"))
      for (GameObject* b : p->children()) out.push_back(b->name() + ":" + plat::uiText(*b));
    return out;
  }
  void abreLista() {
    app.load("Lab");
    app.runFrames(2);
  }
  // Opens a lesson and waits for its page to set itself up.
  void abreLicao(int n = 1) {
    ASSERT_TRUE(d.tap("btLesson" + std::to_string(n)));
    app.advance(2);
  }
  void proximas(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(d.tap("BtnProximo"));
    app.advance(1.1);
  }
  // Item i (1-based) of the page's group; items 1 and 3 stand in the second column.
  GameObject* itemGrupo(int i) {
    GameObject* col = objeto(i % 2 == 1 ? "Coluna2" : "Coluna1");
    return col ? col->child(static_cast<size_t>((i - 1) / 2)) : nullptr;
  }
  std::string caminho(GameObject* o, const std::string& filho) { return o->path() + "/" + filho; }
  static int tocou(const std::string& clip) {
    int n = 0;
    for (const auto& e : plat::audioLog())
      n += e.clip == clip && (e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play);
    return n;
  }
  std::vector<schoolsvc::LoggedCall> chamadas(const std::string& comando) {
    std::vector<schoolsvc::LoggedCall> out;
    for (const auto& c : svc->service().requestLog())
      if (c.command == comando) out.push_back(c);
    return out;
  }
  std::string guardado(const std::string& vlr) {
    return svc->payload("/zeltoqesknew/ws/executa.aspx?comando=pegaDados&vlr=" + vlr);
  }
  void guarda(const std::string& vlr, const std::string& texto) {
    svc->payload("/zeltoqesknew/ws/executa.aspx?comando=gravaDados&vlr=" + vlr + "&texto_gravar=" + texto);
  }
};

// ---------------------------------------------------------------- the road into the Lab

TEST_F(Licoes, AStudentOpensKestrio1ALessonRecordsListensClosesAndGoesBack) {
  plat::prefs().setString("AlunoLogado", kCodigo + "*N*Davi Nunes*3*davi.nunes*1*x*1*0*1*davi.nunes@example.com*");
  plat::prefs().setString("IdLivrosCadastrados", "52|10");
  plat::prefs().setInt("livroEscolhido", 0);
  plat::prefs().setInt("posOrdemLivro", 7);
  plat::prefs().setInt("idLivroYuvens", 7);
  plat::prefs().setInt("numLivroEscolhidoMenu", 0);
  app.load("menuLogado");
  app.advance(2.2);
  ASSERT_TRUE(d.tap("Livro10"));
  EXPECT_EQ(plat::prefs().getInt("livroEscolhido"), 10);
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
  EXPECT_TRUE(d.visible("TelaLoading"));
  app.runFrames(1);
  EXPECT_FALSE(d.visible("TelaLoading")) << "the overlay goes a frame after the page came";
  EXPECT_EQ(d.text("nomeLivro_text"), "Kestrio 1");
  EXPECT_EQ(d.text("nomeLicao_text"), "LESSON 1 - SCHOOL SUPPLIES & PEOPLE AT SCHOOL");
  app.advance(2);

  // Item 1 of the group: its model audio, then a recording heard back from the service.
  GameObject* item1 = itemGrupo(1);
  ASSERT_NE(item1, nullptr);
  ASSERT_TRUE(d.tap(caminho(item1, "conteudo/BtnPlay")));
  EXPECT_TRUE(app.runUntil([] { return tocou("KR1-L1-A1-a1") == 1; }, 2));
  app.advance(2);
  ASSERT_TRUE(d.tap(caminho(item1, "conteudo/BtnGravar")));
  ASSERT_TRUE(app.runUntil([] { return plat::Microphone::isRecording(""); }, 2));
  app.advance(1.5);
  ASSERT_TRUE(d.tap("Stop_btn"));
  const std::string nome = "KR1-L1-A1-A-a1_" + kCodigo;
  ASSERT_TRUE(app.runUntil([&] { return !chamadas("gravaAudio").empty(); }, 2));
  EXPECT_EQ(chamadas("gravaAudio")[0].param("nome"), nome);
  app.advance(0.5);
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap(caminho(item1, "conteudo/BtnOuvir")));
  EXPECT_TRUE(app.runUntil([] { return tocou("somLab") == 1; }, 2)) << "the recording is heard back";
  EXPECT_EQ(chamadas("pegaAudio").back().param("nome"), nome);
  app.advance(2);

  ASSERT_TRUE(d.tap("Fechar_btn"));
  ASSERT_TRUE(app.runUntil([&] { return !d.visible("TelaLab"); }, 3));
  auto relatorio = chamadas("trabalho_aluno");
  ASSERT_EQ(relatorio.size(), 1u);
  EXPECT_EQ(relatorio[0].param("livro"), "Kestrio 1");
  EXPECT_EQ(relatorio[0].param("nivel"), "Lessons 1");
  EXPECT_EQ(relatorio[0].param("id_aluno"), kCodigo);
  EXPECT_EQ(objeto("KR1-Lesson1(Clone)"), nullptr) << "the page goes with the screen";

  ASSERT_TRUE(d.tap("btVoltar"));
  app.runFrames(2);
  EXPECT_EQ(app.eng().sceneNames(), Nomes{"menuLogado"});
}

TEST_F(Licoes, ALessonWithoutATemplateCreatesNothingAndHidesTheOverlay) {
  abreLista();
  plat::clearLog();
  ASSERT_TRUE(d.tap("btLesson2"));
  EXPECT_EQ(plat::prefs().getInt("NumLessonSelLab"), 2);
  EXPECT_EQ(comp<plat::Image>("FundoLab")->sprite, "FundoPar");
  EXPECT_EQ(Lab::atualAtividadeCarregada.get(), nullptr);
  EXPECT_EQ(objeto("PaginaLab")->childCount(), 0u);
  app.runFrames(1);
  EXPECT_FALSE(d.visible("TelaLoading"));
  EXPECT_EQ(d.text("nomeLicao_text"), "LESSON 2 - HEALTHY FOOD X JUNK FOOD");
  int linhas = 0;
  for (const std::string& l : plat::logLines()) linhas += l.find("KR1-Lesson2") != std::string::npos;
  EXPECT_EQ(linhas, 1);
}

// Every Lab book through the book screen, chosen by a student registered for it: its row, its title,
// its lesson list.
TEST_F(Licoes, TheTwelveLabBooks) {
  struct Linha {
    int id;
    int linha;
    std::string titulo;
    std::string sigla;
    size_t botoes;
  };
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
  plat::prefs().setInt("livroEscolhido", 41);
  abreLista();
  ASSERT_EQ(botoesLicao().size(), 12u);
  EXPECT_EQ(botoesLicao()[0], "btLesson1:Unit 1");
  EXPECT_EQ(botoesLicao()[11], "btLesson12:Unit 12");

  for (int fora : {-1, 12}) {
    SCOPED_TRACE(fora);
    plat::prefs().setInt("posOrdemLivro", fora);
    plat::prefs().setInt("idLivroYuvens", fora);
    plat::clearLog();
    abreLista();
    EXPECT_TRUE(botoesLicao().empty());
    EXPECT_EQ(plat::logLines().size(), 1u) << plat::text::join(plat::logLines(), "\n");
    // A lesson opened anyway shows no book title and does not crash.
    plat::clearLog();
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
  EXPECT_EQ(sw->maxPag, 5);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("BtnAnterior"));
  EXPECT_EQ(sw->atualPag, 1) << "back from the first page does nothing";
  EXPECT_EQ(tocou("transicao_lab"), 0);

  std::vector<plat::ScrollRect*> rolagens = objeto("Content")->getAllInChildren<plat::ScrollRect>(true);
  ASSERT_EQ(rolagens.size(), 5u);
  for (auto* r : rolagens) r->setNormalizedPosition({0, 0});
  ASSERT_TRUE(d.tap("BtnProximo"));
  EXPECT_EQ(tocou("transicao_lab"), 1) << "at once";
  for (auto* r : rolagens) EXPECT_EQ(r->normalizedPosition(), (plat::Vec2{1, 1}));
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  app.advance(0.9);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 1");
  app.advance(0.15);
  EXPECT_EQ(d.text("tituloAtividade"), "Activity 2");
  EXPECT_TRUE(d.visible("ItemImagem"));
  EXPECT_FALSE(d.visible("Grupo"));

  proximas(4);
  EXPECT_EQ(sw->atualPag, 5);
  plat::clearAudioLog();
  ASSERT_TRUE(d.tap("BtnProximo"));
  EXPECT_EQ(sw->atualPag, 5) << "next from the last page does nothing";
  EXPECT_EQ(tocou("transicao_lab"), 0);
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
  EXPECT_LT(chave->localScale().x, 0.2f);
  app.advance(0.25);
  EXPECT_GT(chave->localScale().x, 0.2f);
  app.advance(0.3);
  EXPECT_FLOAT_EQ(chave->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(chave->localScale().y, 1.0f);
  ASSERT_TRUE(d.tap("BtnChavePagina"));
  EXPECT_EQ(tocou("chave"), 2);
  EXPECT_FLOAT_EQ(layout->padding.top, antes);
  EXPECT_FALSE(chave->activeSelf());
}

TEST_F(Licoes, PicturesComeFromTheServicePicturesFolder) {
  abreLista();
  abreLicao();
  proximas(1);
  app.advance(1);
  const std::string pasta = Lab::URL_LAB() + "Lab/Images-Atividades/";
  EXPECT_EQ(pasta.substr(pasta.find("/zeltoqesknew/")), "/zeltoqesknew/Lab/Images-Atividades/");
  auto* cena = comp<plat::RawImage>("ImagemAtividade");
  EXPECT_EQ(cena->texture, pasta + "KR1-L1-A2-classroom.png");
  EXPECT_EQ(objeto("ImagemAtividade")->sizeDelta(), (plat::Vec2{400, 260})) << "its own size";
  auto* item = comp<lab::PGOCTI_1>("ItemImagem");
  EXPECT_EQ(comp<plat::RawImage>("ImagemItem")->texture, pasta + "KR1-L1-A2-board.png");
  EXPECT_EQ(item->tamanhoOriginal, (plat::Vec2{320, 200}));
  EXPECT_EQ(objeto("ImagemItem")->sizeDelta(), (plat::Vec2{220, 160})) << "the size the page asks for";
}

}  // namespace
