// The authoring tools over an open scene: placed template copies filed by kind, and settings and
// banks completed from the scene's objects through the converters.
#include "engine/criador_de_obj.h"

#include <gtest/gtest.h>

#include "engine/ligar_ctrl.h"
#include "engine/scenes.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

using engine::CriadorDeObj;
using engine::IVarPadrao;
using engine::VarPadraoObj;

namespace {

// The scene builder reads tipo, modelo and copias when the scene is loaded, not when it is
// registered. A test therefore changes them first and calls abre() afterwards.
class CriadorDeObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::registerScenes();  // puts the tools into the converters
    plat::Registry::addScene("Autoria", [this](plat::Scene& s) {
      plat::GameObject* canvas = plat::ui::canvas(s);
      plat::GameObject* controle = s.create("controle");
      vp = controle->add<VarPadraoObj>();
      vp->Padrao.TiposJogos = tipo;
      // Only the line-matching type gets a LigarCtrl; the tests that read its lists set tipo to
      // LIGAR before opening.
      if (tipo == IVarPadrao::TipoJogos::LIGAR) controle->add<engine::LigarCtrl>();
      // These are the folders the tools file objects into. They are looked up by name, so the
      // spelling matters.
      for (const char* pasta : {"Perguntas", "Respostas", "Linhas", "CenaBase"})
        plat::ui::node(canvas, pasta, {0, 0, 1920, 1080});
      s.create("tocador")->add<plat::AudioSource>();
      for (const char* b : {"BtnChecar", "BtnLimpar"}) plat::ui::button(canvas, b, {0, -400, 200, 80}, b);
      // The sound button carries its own AudioSource, because AdicionarBotoes puts the record's
      // SomBtn clip there.
      plat::ui::button(canvas, "BtnSom", {0, 400, 100, 100}, "")->gameObject()->add<plat::AudioSource>();
      plat::ui::panel(canvas, "AnimacaoFinal");
      plat::ui::image(canvas, "AnimacaoFinalResp", {0, 0, 300, 300});
      // All copies share the template's name and stand 100 units apart at height 50, so copy 2 is
      // at (200, 50). The tools have to tell them apart and move them.
      for (int i = 0; i < copias; ++i) {
        plat::GameObject* c = plat::ui::node(canvas, modelo, {100.0f * static_cast<float>(i), 50, 200, 100});
        if (modelo == "Linha") {
          c->add<plat::LineGraphic>();
        } else if (tipo == IVarPadrao::TipoJogos::LIGAR) {
          // Line matching expects these two children in each copy; both are renamed after their
          // parent when it is filed.
          plat::ui::node(c, "liga1", {0, 0, 200, 100});
          plat::ui::image(c, "b1", {90, 0, 20, 20});
        }
      }
    });
  }
  // The registered builder captures this fixture, so it must not stay registered after the fixture
  // is gone.
  void TearDown() override { plat::Registry::clear(); }
  void abre() {
    app.load("Autoria");
    app.runFrames(1);
  }
  static plat::GameObject* acha(const std::string& n) { return plat::engine().find(n); }

  plat::TestApp app;
  VarPadraoObj* vp = nullptr;
  IVarPadrao::TipoJogos tipo = IVarPadrao::TipoJogos::SOMCLICAR;
  std::string modelo = "Resposta";
  int copias = 3;
};

TEST_F(CriadorDeObjTest, PlacedCopiesBecomeNumberedSlotsUnderTheirFolder) {
  abre();
  CriadorDeObj::CriarObjetosPergResp("Resposta", "Resposta", 6, 3);
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* o = acha("Resposta" + std::to_string(i));
    ASSERT_TRUE(o) << i;
    EXPECT_EQ(o->parent(), acha("Respostas"));
    // The copies stood at x 0, 100 and 200; filing them puts each at the origin of its folder.
    EXPECT_EQ(o->anchoredPosition(), (plat::Vec2{0, 0}));
  }
  // No copy may keep the bare template name, or a later call would find it again.
  EXPECT_FALSE(acha("Resposta"));
}

TEST_F(CriadorDeObjTest, FewerCopiesThanAskedRenameThosePresentAndLog) {
  // Three slots are asked for below but only two copies exist, so slots 0 and 1 are filled and
  // slot 2 is the one reported.
  copias = 2;
  abre();
  plat::clearLog();
  CriadorDeObj::CriarObjetosPergResp("Resposta", "Resposta", 6, 3);
  EXPECT_EQ(plat::logLines().size(), 1u);
  EXPECT_TRUE(plat::logContains("\"Resposta2\""));
  EXPECT_TRUE(acha("Resposta0"));
  EXPECT_TRUE(acha("Resposta1"));
  EXPECT_FALSE(acha("Resposta2"));
  // Other kinds' templates, no count, or no "controle": nothing changes.
  CriadorDeObj::CriarObjetosPergResp("Linha", "Linha", 1, 1);
  CriadorDeObj::CriarObjetosPergResp("Resposta", "R", 1, 0);
  EXPECT_TRUE(acha("Resposta0"));
  // The tool finds "controle" by name, so renaming the object is enough to make it missing.
  acha("controle")->setName("outro");
  plat::clearLog();
  CriadorDeObj::CriarObjetosPergResp("Resposta", "Resposta", 6, 3);
  EXPECT_TRUE(plat::logContains("sem \"controle\""));
}

TEST_F(CriadorDeObjTest, LineMatchingFilesPointsObjectsAndLines) {
  tipo = IVarPadrao::TipoJogos::LIGAR;
  modelo = "Pergunta";
  copias = 2;
  abre();
  auto* ligar = acha("controle")->get<engine::LigarCtrl>();
  ligar->ListaObjPerguntas.push_back(acha("tocador"));  // an old entry goes
  CriadorDeObj::CriarObjetosPergResp("Pergunta", "Pergunta", 4, 2);
  // Two and not three: the list is emptied before it is filled, which drops the "tocador" entry
  // pushed above.
  ASSERT_EQ(ligar->ListaObjPerguntas.size(), 2u);
  ASSERT_EQ(ligar->ListaLinhasRectPer.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const std::string nome = "Pergunta" + std::to_string(i);
    EXPECT_EQ(acha(nome)->parent(), acha("Perguntas"));
    // The digit in the child's name gives way to the parent's new name: under "Pergunta0", "liga1"
    // becomes "ligaPergunta0" and "b1" becomes "bPergunta0".
    EXPECT_EQ(ligar->ListaObjPerguntas[static_cast<size_t>(i)]->name(), "liga" + nome);
    EXPECT_EQ(ligar->ListaLinhasRectPer[static_cast<size_t>(i)]->name(), "b" + nome);
    // The line point is listed in the control but stays a child of its question.
    EXPECT_EQ(ligar->ListaLinhasRectPer[static_cast<size_t>(i)]->parent(), acha(nome));
  }
}

TEST_F(CriadorDeObjTest, LineTemplatesGoIntoTheLineList) {
  tipo = IVarPadrao::TipoJogos::LIGAR;
  modelo = "Linha";
  copias = 4;
  abre();
  auto* ligar = acha("controle")->get<engine::LigarCtrl>();
  CriadorDeObj::CriarObjetosPergResp("Linha", "Linha", 4, 4);
  ASSERT_EQ(ligar->ListaLinhas.size(), 4u);
  // The list holds components, so the comparison goes through the object that owns the line.
  EXPECT_EQ(ligar->ListaLinhas[3]->gameObject(), acha("Linha3"));
  EXPECT_EQ(acha("Linha3")->parent(), acha("Linhas"));
}

TEST_F(CriadorDeObjTest, ButtonsAudioSourceAndAnimationsComeFromTheScene) {
  abre();
  // A button field already set stays, even with a "BtnChecar" in the scene.
  plat::GameObject* outro = plat::ui::button(acha("Canvas"), "OutroChecar", {0, 0, 10, 10}, "x")->gameObject();
  // BtnChecar is set beforehand, while BtnLimpar and BtnSom start empty and have to be found in
  // the scene by name.
  IVarPadrao p;
  p.BtnChecar = outro;
  p.ExisteBtnChecar = true;
  p.ExisteBtnSom = true;
  p.SomBtn = plat::AudioClip::ofLength("Sons/instrucao", 1);
  CriadorDeObj::AdicionarBotoes(p);
  EXPECT_EQ(p.BtnChecar, outro);
  ASSERT_TRUE(p.BtnLimpar);
  EXPECT_EQ(p.BtnLimpar->name(), "BtnLimpar");
  EXPECT_EQ(p.BtnSom, acha("BtnSom"));
  // The field is filled even though its flag is off; the flag decides whether the button is shown,
  // not whether it is found.
  EXPECT_FALSE(p.BtnLimpar->activeSelf());  // ExisteBtnLimpar is off
  EXPECT_EQ(p.BtnSom->get<plat::AudioSource>()->clip, p.SomBtn);

  // A record converted from a stored one takes them through the hooks.
  engine::VarPadrao guardado;
  guardado.ExisteBtnCheck = true;
  guardado.ExisteAnimFinal = true;
  // The conversion calls the hooks that registerScenes() installed in SetUp; without them these
  // fields would not be filled from the scene.
  const IVarPadrao convertido = IVarPadrao::varPadraoObj(guardado);
  EXPECT_EQ(convertido.Tocador.get(), plat::engine().find("tocador")->get<plat::AudioSource>());
  EXPECT_EQ(convertido.BtnChecar.get(), plat::engine().find("BtnChecar"));
  ASSERT_TRUE(convertido.AnimacaoFinal);
  EXPECT_EQ(convertido.AnimacaoFinal->name(), "AnimacaoFinal");
  // The closing animation is taken into the record and switched off, so it does not show from the
  // start.
  EXPECT_FALSE(convertido.AnimacaoFinal->activeSelf());
  // A bank with default values is enough here: its answer animation is found and hidden without a
  // flag being set.
  const engine::IPerguntasPadrao banco = engine::IPerguntasPadrao::varPergPadraoObj(engine::PerguntasPadrao{});
  ASSERT_TRUE(banco.AnimacaoFinalResp);
  EXPECT_FALSE(banco.AnimacaoFinalResp->activeSelf());

  // Without "tocador": one line, the record unchanged.
  plat::engine().destroy(plat::engine().find("tocador"));
  IVarPadrao sem;
  // Clearing here makes the single line counted below belong to this call.
  plat::clearLog();
  CriadorDeObj::AdicionarTocador(sem);
  EXPECT_FALSE(sem.Tocador);
  EXPECT_EQ(plat::logLines().size(), 1u);
}

TEST_F(CriadorDeObjTest, RenamedObjectGoesUnderCenaBaseAndTheDatabaseReadsBack) {
  abre();
  CriadorDeObj::CriarRenomeiarObj("Resposta", "Fundo");
  EXPECT_EQ(acha("Fundo")->parent(), acha("CenaBase"));
  // Each row holds a name, a game type, a number and a list of string triples.
  engine::PrefabsDatabase db({{"Ligar", engine::VarPadrao::TipoJogos::LIGAR, 2,
                               {{"Linha", "Linha", "Linha"}, {"Pergunta", "Pergunta", "PerguntaLigar"}}}});
  ASSERT_EQ(db.ListaPrefabs().size(), 1u);
  EXPECT_EQ(db.ListaPrefabs()[0].GeneroJogo(), engine::VarPadrao::TipoJogos::LIGAR);
  // Prefab() reads the third string of a triple; only the second triple has a third string that
  // differs from the other two, so a mix-up would show here.
  EXPECT_EQ(db.ListaPrefabs()[0].Prefabs()[1].Prefab(), "PerguntaLigar");
}

}  // namespace
