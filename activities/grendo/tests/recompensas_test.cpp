// The claw scene, the book-47 bonus leave, the setaBonus starters and the lesson frame; and a
// configurable activity whose settings name the claw scene as its score scene.
#include "engine/base_ctrl.h"
#include "engine/scenes.h"
#include "platform/ui/ui_build.h"
#include "support/jogos.h"

namespace {

class Recompensas : public fixture::JogosGrendo {
 public:
  // The one-object scenes stand in for the places the rewards lead to or start from, so a test
  // only has to see which scene is loaded. They are registered after the base SetUp and before a
  // test opens anything.
  void SetUp() override {
    JogosGrendo::SetUp();
    plat::Registry::addScene("DICTATION_49_7B", [](plat::Scene& s) { s.create("Bonus7"); });
    plat::Registry::addScene("DICTATION_47_SCORE", [](plat::Scene& s) { s.create("Score47"); });
    plat::Registry::addScene("Bonus47", [](plat::Scene& s) { s.create("bonus")->add<grendo::SaiDoBonnus>(); });
    plat::Registry::addScene("ComSeta8", [](plat::Scene& s) { s.create("seta")->add<grendo::setaBonus8>(); });
    plat::Registry::addScene("Licao", [](plat::Scene& s) {
      plat::GameObject* c = plat::ui::canvas(s);
      plat::ui::text(c, "titulo-licao", {0, 0, 600, 80}, "");
      c->add<grendo::LicaoPrincipal>()->TituloLicao = "my família";
    });
    // At 4 s the clip is still sounding when it is started again after one second, so the playback
    // position can tell a restart from a clip that simply went on.
    plat::assets().addClip("Sons/GV3/garra", 4);
    livro(49);
  }
  grendo::chamaAnimacao& garra() { return jogo<grendo::chamaAnimacao>(); }
  // Dereferenced without a check, so a scene with "Garra" and its Animator must be loaded first.
  plat::Animator& animador() { return *objeto("Garra")->get<plat::Animator>(); }
};

TEST_F(Recompensas, TheClawHoldsTheStickerAndOpensItsBonusSceneThreeSecondsAfterTheEvent) {
  // "N" together with lesson 7 selects both the sticker gv3img7 and the bonus scene
  // DICTATION_49_7B.
  app.prefs().setString("EhBonus", "N");
  app.prefs().setInt("GG_gv3", 7);
  const double inicio = app.eng().time();
  // The picture needs its size before the scene opens, because the sticker's size is already
  // checked right after opening.
  plat::assets().addPicture("Imagens/GV3/Dictation/images_stickers/gv3img7", 320, 240);
  abre("DICTATION_49_SCORE");
  EXPECT_EQ(garra().objNaGarra->texture, "Imagens/GV3/Dictation/images_stickers/gv3img7");
  EXPECT_EQ(objeto("objNaGarra")->sizeDelta(), plat::Vec2(320, 240)) << "at the picture's native size";

  // The clip plays, then is heard again from its start one second after the opening.
  std::vector<double> inicios;
  for (const auto& e : plat::audioLog())
    if (e.source == "Garra" && e.kind == plat::AudioEvent::Play) inicios.push_back(e.time - inicio);
  app.advance(1.0);
  // The log is read from its beginning again, so the 0.5 s limit keeps the opening play, gathered
  // in the first pass, from being counted twice.
  for (const auto& e : plat::audioLog())
    if (e.source == "Garra" && e.kind == plat::AudioEvent::Play && e.time - inicio > 0.5) inicios.push_back(e.time - inicio);
  ASSERT_EQ(inicios.size(), 2u);
  EXPECT_NEAR(inicios[1] - inicios[0], 1.0, 0.03);
  // The scene has been open for 1.1 s; a position near 0.1 shows that the clip began again at 1 s.
  EXPECT_NEAR(objeto("Garra")->get<plat::AudioSource>()->time(), 0.1, 0.05);

  // The animation's last event at 5 s; 3 s later the bonus, and the claw has gone.
  app.advance(3.85);
  EXPECT_EQ(linhasDoLog("CHAMOU BONUS"), 0u);
  app.advance(0.2);
  EXPECT_EQ(linhasDoLog("CHAMOU BONUS"), 1u);
  // Now at 7.95 s, with the bonus due at 5 + 3 = 8 s; the last step ends at 8.25 s.
  app.advance(2.8);
  EXPECT_TRUE(carregada("DICTATION_49_SCORE"));
  app.advance(0.3);
  EXPECT_TRUE(carregada("DICTATION_49_7B"));
  EXPECT_FALSE(carregada("DICTATION_49_SCORE"));
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "DICTATION_49_SCORE") << "the claw leaves it alone";
}

TEST_F(Recompensas, ABonusStickerOrNoneKeepsTheClawFromOpeningABonus) {
  struct Caso {
    const char* ehBonus;
    const char* textura;
  };
  // "S" takes the number from GG_gv3bonus and adds a "b", here gv3img2b. An empty or unknown value
  // falls back to gv3img0, although GG_gv3 holds 7.
  const Caso casos[] = {{"S", "Imagens/GV3/Dictation/images_stickers/gv3img2b"},
                        {"", "Imagens/GV3/Dictation/images_stickers/gv3img0"},
                        {"x", "Imagens/GV3/Dictation/images_stickers/gv3img0"}};
  app.prefs().setInt("GG_gv3", 7);
  app.prefs().setInt("GG_gv3bonus", 2);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ehBonus);
    app.prefs().setString("EhBonus", c.ehBonus);
    abre("DICTATION_49_SCORE");
    EXPECT_EQ(garra().objNaGarra->texture, c.textura);
    EXPECT_EQ(objeto("objNaGarra")->sizeDelta(), plat::Vec2(300, 300)) << "a picture of unknown size keeps its own";
    // 0.1 + 8.2 = 8.3 s, past the moment a bonus would have opened. Only the map is left, so the
    // next case starts without an old claw.
    app.advance(8.2);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
  }
}

TEST_F(Recompensas, AnimationEventsHoldAndResumeTheClaw) {
  app.prefs().setString("EhBonus", "N");
  app.prefs().setInt("GG_gv3", 7);
  // Registering the name again makes abre() build this version: the usual claw with an extra event
  // that halts it at 1 s.
  plat::Registry::addScene("DICTATION_49_SCORE", [](plat::Scene& s) {
    grendo::buildGarra(s);
    s.visit([](plat::GameObject& o) {
      if (o.name() == "Garra") o.get<plat::Animator>()->addEvent("garra", 1, "paraAnimacao");
    });
  });
  abre("DICTATION_49_SCORE");
  app.advance(1.0);
  EXPECT_EQ(animador().speed, 0);
  // Long enough for the event at 5 s to have passed several times over had the animation kept
  // running.
  app.advance(10);
  EXPECT_EQ(linhasDoLog("CHAMOU BONUS"), 0u) << "halted before its last event";
  garra().contAnimacao();
  EXPECT_EQ(animador().speed, 1);
  // The animation goes on from 1 s, where it stopped, so its last event is 4 s away.
  app.advance(4.1);
  EXPECT_EQ(linhasDoLog("CHAMOU BONUS"), 1u);
}

TEST_F(Recompensas, BonusLeaveSetaBonusAndTheLessonFrame) {
  abre("Bonus47");
  // The bonus scene is replaced by the book-47 score, which is also written under "CenaChamada".
  jogo<grendo::SaiDoBonnus>().sai();
  app.advance(0.1);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Mapa", "DICTATION_47_SCORE"}));
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "DICTATION_47_SCORE");

  livro(48);
  // Loaded without abre(), so "CenaChamada" is left alone; loading is enough for setaBonus8 to
  // record lesson 8, which then unlocks the eighth sticker in GameScore2.
  app.eng().loadScene("ComSeta8", plat::LoadMode::Additive);
  app.advance(0.1);
  EXPECT_EQ(app.prefs().getInt("GG_gv2"), 8);
  abre("GameScore2");
  EXPECT_TRUE(objeto("Figurinha8")->activeSelf());
  EXPECT_TRUE(objeto("Figurinha8")->get<plat::Button>()->interactable);

  abre("Licao");
  // The accented letter has to be raised too: "í" becomes "Í".
  EXPECT_EQ(d.text("titulo-licao"), "MY FAMÍLIA");
  jogo<grendo::LicaoPrincipal>().btnVoltar("Mapa");
  app.advance(0.1);
  // The scenes opened earlier in this test must be gone as well, not just the lesson.
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Mapa"});
}

TEST_F(Recompensas, AConfigurableActivityNamingTheClawAsItsScoreSceneEndsInIt) {
  plat::Registry::addScene("Atv", [](plat::Scene& s) {
    engine::OpcoesOuvirClicar o;
    o.nomeCena = "Atv";
    // The settings are changed while the scene is being built, before the activity starts; the
    // short clips of known length keep each round brief.
    engine::VarPadraoObj* vp = engine::montaOuvirClicar(s, o);
    vp->Padrao.NomeCenaScore = grendo::kCenaGarra;
    vp->Padrao.SomAcerto = plat::AudioClip::ofLength("Sons/f/acerto", 0.5);
    vp->Padrao.SomErro = plat::AudioClip::ofLength("Sons/f/erro", 0.4);
    vp->Padrao.SomBtn = plat::AudioClip();
    vp->Padrao.TempoAnimFinal = 1.0f;
    vp->PadraoPerguntas.AtivarAnimacaoResposta = false;
    for (auto& e : vp->PadraoPerguntas.ListaPerguntas) {
      e.AudioPergunta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta, 0.6);
      e.AudioResposta = plat::AudioClip::ofLength("Sons/f/" + e.Resposta + "_r", 0.3);
    }
  });
  abre("Atv");
  // Looked up afresh on every call, because the controller disappears with its scene when the
  // activity ends; a kept pointer would dangle.
  auto ctrl = [] { return plat::engine().findObjectOfType<engine::BaseCtrl>(); };
  // Waits until the controller is idle and the waiting panel is gone, or until the activity itself
  // has been unloaded.
  auto livre = [&] { app.runUntil([&] { return !ctrl() || (!ctrl()->ocupado() && !d.find("PnlEspera")); }, 10); };
  // The limit of 12 rounds keeps an activity that never ends from hanging the test.
  for (int i = 0; i < 12 && ctrl() && !ctrl()->fimIniciado(); ++i) {
    livre();
    const auto* atual = ctrl()->entradaAtual();
    ASSERT_NE(atual, nullptr);
    std::string certo;
    for (int k = 0; k < 3; ++k) {
      // The right button is the one showing the current entry's answer picture. If none does, the
      // name stays empty and the tap below fails the test.
      plat::GameObject* o = d.find("Resposta" + std::to_string(k));
      if (o && o->get<plat::RawImage>()->texture == atual->ImagemResp) certo = o->name();
    }
    ASSERT_TRUE(d.tap(certo));
    livre();
  }
  // Covers the final animation, set to 1 s above.
  app.advance(1.5);
  EXPECT_EQ(app.eng().sceneNames(), (std::vector<std::string>{"Mapa", "DICTATION_49_SCORE"}));
  EXPECT_EQ(app.prefs().getString("CenaChamada"), "DICTATION_49_SCORE");
}

}  // namespace
