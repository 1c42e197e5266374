// The Grendo walking map driven as a child plays it: taps to walk, the hazards, the limits, the
// swing, the alligator and the end; then the stages: deliveries by drag, the restore from the stored
// stop, the lock, the restart after a mishap and the back button.
#include <gtest/gtest.h>

#include "platform/ui/camera.h"

#include <set>
#include <string>
#include <vector>

#include "navigation/tests/support/mapa_grendo.h"
#include "platform/core/random.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"

using navigation::ControleMenu;
using navigation::movimentacao;
using plat::Vec2;
using plat::Vec3;

namespace {

// Straight-line distance, so the tolerance is a radius rather than a margin on each axis, and the
// limit itself still counts as near. Tests pass a wider value where the character may stop a
// little off, such as 0.1 after a walk.
bool perto(Vec2 a, Vec2 b, float tol = 0.05f) { return (a - b).length() <= tol; }

// Searches the whole log, so a clip played earlier in the same test also counts. A test that wants
// only the sounds of one action has to clear the log just before it, as the mishap test does.
bool tocou(const std::string& clip) {
  for (const plat::AudioEvent& e : plat::audioLog())
    if (e.clip == clip) return true;
  return false;
}

// The empty check comes first because back() on an empty log is undefined behaviour; with nothing
// played the answer is an empty string.
std::string ultimoSom() {
  const auto& log = plat::audioLog();
  return log.empty() ? "" : log.back().clip;
}

class Caminhada : public fixture::MapaGrendo {};

// Ground of the first section right of the start, beside the road's markers (a tap on one opens it).
const Vec2 kChao{-2, 1.6f};

// ------------------------------------------------------------------ walking

TEST_F(Caminhada, ATapWalksTheCharacterThereFacingTheWayItGoes) {
  abreMapa();
  const Vec2 inicio = local();
  // Facing is read after 0.3 s, while arrival is expected only after 2 s more, so the two checks
  // look at different moments of one walk.
  andaAte(kChao, 0.3);
  EXPECT_GT(personagem().localScale().x, 0) << "walking right shows the character unmirrored";
  EXPECT_EQ(ultimoSom(), "Sons/clique");
  app.advance(2);
  EXPECT_TRUE(perto(local(), kChao, 0.1f)) << local().x << "," << local().y;
  andaAte({-8, 0.75f}, 0.2);
  EXPECT_LT(personagem().localScale().x, 0) << "walking left mirrors it";
  // Only x carries the mirroring; y has to keep the plain scale whichever way the character faces.
  EXPECT_FLOAT_EQ(personagem().localScale().y, movimentacao::kEscala);
  // Checks the test's own premise: the second target, x = -8, lies left even of the starting spot.
  EXPECT_GT(inicio.x, -8);
}

TEST_F(Caminhada, AReleaseTakenByAMapControlOrACoveringMenuDoesNotWalk) {
  abreMapa();
  const Vec2 inicio = local();
  ControleMenu::clicado = true;  // as a delivery or a press on an item leaves it
  andaAte(kChao, 1);
  EXPECT_FALSE(ControleMenu::clicado) << "the release consumes the flag";
  EXPECT_TRUE(perto(local(), inicio));

  // The second half covers the other gate: here it is the open panel, through inMenu, that has to
  // stop the walk.
  ASSERT_TRUE(d.tap("MarcadorCha1"));  // the launcher panel covers the map
  EXPECT_TRUE(ControleMenu::inMenu);
  andaAte(kChao, 1);
  EXPECT_TRUE(perto(local(), inicio));
}

TEST_F(Caminhada, WalkFramesCycleAwayFromTheTargetAndTheStandingFrameShowsWithin03) {
  abreMapa();
  auto* sr = personagem().get<plat::SpriteRenderer>();
  EXPECT_EQ(sr->sprite, "Imagens/Grendo/personagem5");
  tocaMapa({6, 0.75f});
  // A set keeps each sprite name once, so its size counts distinct frames however often the cycle
  // repeats. The 40 samples of 0.05 s cover 2 s of walking; a frame shown for less than one sample
  // step could be missed.
  std::set<std::string> quadros;
  for (int i = 0; i < 40; ++i) {
    app.advance(0.05);
    quadros.insert(sr->sprite);
  }
  EXPECT_EQ(quadros.size(), 12u) << "all twelve walk frames show on a long walk";
  app.advance(3);
  EXPECT_FALSE(movimentacao::animando);
  EXPECT_EQ(sr->sprite, "Imagens/Grendo/personagem5");
}

// ------------------------------------------------------------------ limits, swing, hazards, end

TEST_F(Caminhada, ALimitScrollsForwardWithEntry6AndBackWithEntry5) {
  abreMapa();
  // Starts just below the limit between sections 2 and 3, so the walk up to y = 14.5 crosses it;
  // the 2.5 s have to cover both the walk and the scroll that follows.
  colocaNaSecao(2, {33, 11});
  andaAte({33, 14.5f}, 2.5);
  EXPECT_EQ(colisao().posAtual, 3);
  EXPECT_EQ(colisao().paraTirar, 0);
  // The entries checked here fit 2 x section + paraTirar: section 3 entered forwards gives 2 x 3 +
  // 0 = 6, and section 2 entered backwards gives 2 x 2 + 1 = 5. The character therefore arrives at
  // a different spot depending on the direction.
  EXPECT_TRUE(perto(local(), colisao().PosicoesParaPersonagem[6]));
  EXPECT_TRUE(perto(mapa().position().xy(), colisao().Posicoes[3]));
  EXPECT_TRUE(ativo("Limite_3")) << "the limit shows again once the map has scrolled";

  andaAte({33, 13}, 2.5);
  EXPECT_EQ(colisao().posAtual, 2);
  EXPECT_EQ(colisao().paraTirar, 1);
  EXPECT_TRUE(perto(local(), colisao().PosicoesParaPersonagem[5]));
}

struct CasoBalanco {
  // de is where the character is placed, para the tap across the gap, and chega where the swing
  // sets the rider down, which is not the tapped point.
  Vec2 de, para, chega;
  // guardada is the stop stored before the map opens, fica the stop expected after the ride.
  int guardada, fica;
};

class Balanco : public Caminhada, public ::testing::WithParamInterface<CasoBalanco> {};

TEST_P(Balanco, TheSwingCarriesTheCharacterAcrossAndNeverLowersTheStop) {
  const CasoBalanco& c = GetParam();
  // The stop has to be stored before the map opens, because the map rebuilds itself from it. The
  // wait for that restore then comes before the character is placed by hand, so that the restore
  // cannot move it afterwards.
  app.prefs().setInt(prefixo() + "atual", c.guardada);
  abreMapa();
  esperaRestauro();
  colocaNaSecao(3, c.de);
  tocaMapa(c.para);
  // Polls for the landing spot and fails after 2 s. The sprite is still hidden at that moment; it
  // and the collider are checked only 1.3 s later, once the ride has been wound up.
  ASSERT_TRUE(app.runUntil([&] { return perto(local(), c.chega); }, 2)) << local().x << "," << local().y;
  EXPECT_FALSE(personagem().get<plat::SpriteRenderer>()->enabled()) << "the swing carries the rider";
  app.advance(1.3);
  EXPECT_TRUE(personagem().get<plat::SpriteRenderer>()->enabled());
  EXPECT_EQ(parada(), c.fica);
  EXPECT_TRUE(personagem().get<plat::BoxCollider2D>()->enabled()) << "the colliders are back on";
}

// One ride to the right, one back to the left, and the first again with a later stop stored. A
// ride raises stop 0 to 2 but leaves 4 at 4, so the result is the larger of the stored stop and 2.
INSTANTIATE_TEST_SUITE_P(DeCadaLado, Balanco,
                         ::testing::Values(CasoBalanco{{10, 24.7f}, {14, 24.7f}, {17.6f, 25.1f}, 0, 2},
                                           CasoBalanco{{18, 24.7f}, {12, 24.7f}, {9.6f, 24.3f}, 0, 2},
                                           CasoBalanco{{10, 24.7f}, {14, 24.7f}, {17.6f, 25.1f}, 4, 4}));

struct CasoPerigo {
  // Also used as the suffix of the generated test name, so it has to be unique and made of
  // characters GoogleTest accepts there: letters, digits and underscores.
  const char* nome;
  int secao;
  Vec2 de, para;
};

class Perigo : public Caminhada, public ::testing::WithParamInterface<CasoPerigo> {};

TEST_P(Perigo, EveryMishapEndsAtSection1WithStop1) {
  const CasoPerigo& c = GetParam();
  // Starts from stop 3 so that the drop to 1 is visible. Unlike the swing, a mishap does lower the
  // stored stop.
  app.prefs().setInt(prefixo() + "atual", 3);
  abreMapa();
  esperaRestauro();
  colocaNaSecao(c.secao, c.de);
  // Cleared after the placing, so that the sound found below can only come from this walk.
  plat::clearAudioLog();
  tocaMapa(c.para);
  // The mishap is followed in two parts: its sound has to be in the log within 2 s, and the return
  // to section 1 is complete after 3 s more.
  app.advance(2);
  EXPECT_TRUE(tocou("Sons/nao")) << c.nome;
  app.advance(3);
  EXPECT_EQ(colisao().posAtual, 1) << c.nome;
  EXPECT_EQ(parada(), 1) << c.nome;
  EXPECT_TRUE(perto(local(), colisao().PosicoesParaPersonagem[2])) << c.nome;
  EXPECT_TRUE(perto(mapa().position().xy(), colisao().Posicoes[1])) << c.nome;
  // Position alone would not be enough: the character also has to be back at its full, unmirrored
  // scale.
  EXPECT_EQ(personagem().localScale(), Vec3(movimentacao::kEscala, movimentacao::kEscala, 1)) << c.nome;
  EXPECT_EQ(jacare().lado, 1) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Perigos, Perigo,
                         ::testing::Values(CasoPerigo{"pedraCai1", 1, {0, 3}, {0, 6}},
                                           CasoPerigo{"Queda", 1, {-4, -1}, {-4, -4}},
                                           CasoPerigo{"JacareCorpo", 2, {19, 1.2f}, {23, 1.2f}}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(Caminhada, TheEndPlaysTheClosingVideoOncePerMenuStart) {
  abreMapa();
  EXPECT_EQ(app.prefs().getString(prefixo() + "viuAnimacao"), "nao");
  colocaNaSecao(5, {45, 38});
  andaAte({49, 38}, 1.5);
  EXPECT_EQ(linhasDoLog("video: playing ZQM-ADV-ENCERRAMENTO.mp4"), 1u);
  EXPECT_TRUE(ativo("VideoTelaCheia"));
  EXPECT_TRUE(ativo("PainelFim"));
  EXPECT_EQ(app.prefs().getString(prefixo() + "viuAnimacao"), "sim");
  // Eleven seconds outlast the closing video, after which its screen hides without a tap.
  app.advance(11);
  EXPECT_FALSE(ativo("VideoTelaCheia")) << "the video screen goes when the video ends";

  // Hidden by hand so that the second arrival has to show the panel again. The video line still
  // counts 1, which proves that the panel and the video are decided separately.
  objeto("PainelFim")->setActive(false);
  colocaNaSecao(5, {45, 38});
  andaAte({49, 38}, 1.5);
  EXPECT_EQ(linhasDoLog("video: playing ZQM-ADV-ENCERRAMENTO.mp4"), 1u);
  EXPECT_TRUE(ativo("PainelFim"));
}

// ------------------------------------------------------------------ the alligator

TEST_F(Caminhada, TwoTapsOnTheAlligatorWithinItsJumpMakeOneJump) {
  abreMapa();
  colocaNaSecao(2, {18, 3.6f});
  ASSERT_TRUE(d.tap("ClicadoJ"));
  app.advance(0.3);
  ASSERT_TRUE(d.tap("ClicadoJ"));
  // The first tap moves the side from 1 to 2. Had the second tap been accepted as well, the side
  // would be back at 1 and the character would end on the near bank.
  EXPECT_EQ(jacare().lado, 2);
  app.advance(1.2);
  EXPECT_GT(local().x, 26) << "on the far bank";
  EXPECT_FALSE(jacare().pulando);
  EXPECT_TRUE(ativo("Fantasma2"));
  EXPECT_FALSE(ativo("Fantasma1"));
  EXPECT_EQ(colisao().posAtual, 2) << "the jump is no mishap";
}

// Where each jump lands, and where the jump figures of both sides stand after it.
TEST_F(Caminhada, TheAlligatorJumpsLandOnTheFarBankAndBackOnTheNearOne) {
  abreMapa();
  colocaNaSecao(2, {18, 3.6f});
  // lado is the side the jump leads to and alvo the landing point. The order of the two entries
  // matters: the second jump starts from where the first one landed.
  struct Pulo {
    int lado;
    Vec2 alvo;
  };
  for (const Pulo& p : {Pulo{2, {28, 2.9f}}, Pulo{1, {18, 3.6f}}}) {
    SCOPED_TRACE(p.lado);
    ASSERT_TRUE(d.tap("ClicadoJ"));
    EXPECT_EQ(jacare().lado, p.lado);
    app.advance(1.0);  // the 1 s glide: it ends on the target
    EXPECT_TRUE(perto(local(), p.alvo, 0.01f)) << local().x << " " << local().y;
    // The glide is over, but the jump still counts as running for a moment, so a tap right at the
    // landing is part of the same jump. The flag is down half a second later.
    EXPECT_TRUE(jacare().pulando);
    app.advance(0.5);
    EXPECT_FALSE(jacare().pulando);
    // Both figures are checked after each jump against the same fixed positions, so a shift that
    // adds up from jump to jump would show on the way back.
    EXPECT_TRUE(perto(objeto("Pulo1")->localPosition().xy(), {19.23f, 3.64f}, 0.001f));
    EXPECT_TRUE(perto(objeto("Pulo2")->localPosition().xy(), {26.16f, 3.59f}, 0.001f));
  }
}

TEST_F(Caminhada, TheMouthCycleOpensForTwoSecondsAtRandomIntervals) {
  // A fixed seed makes the random pauses the same on each run.
  plat::seedRandom(17);
  abreMapa();
  std::vector<double> aberturas;
  bool antes = false;
  // 3000 steps of 0.02 s are 60 s of play. The longest cycle is 2 + 3 + 4 = 9 s, so at least four
  // openings fit with room to spare.
  for (int i = 0; i < 3000; ++i) {
    app.advance(0.02);
    const bool agora = ativo("BocaAberta");
    if (agora && !antes) aberturas.push_back(app.eng().time());
    if (!agora && antes) {
      // back() has an element here: antes becomes true only in a step that has just recorded an
      // opening. The margin of 0.03 s allows for one sampling step at the edges.
      EXPECT_NEAR(app.eng().time() - aberturas.back(), 2.0, 0.03);
    }
    antes = agora;
  }
  ASSERT_GE(aberturas.size(), 4u);
  for (size_t i = 1; i < aberturas.size(); ++i) {
    const double intervalo = aberturas[i] - aberturas[i - 1];
    // The shortest cycle is 2 + 2 + 2 = 6 s from one opening to the next; the 0.05 s allow for the
    // sampling steps.
    EXPECT_GE(intervalo, 6.0 - 0.05) << "2 s open, then 2 or 3 s, then 2 to 4 s";
  }
}

// ------------------------------------------------------------------ stages

class Estagios : public fixture::MapaGrendo {
 protected:
  // Drags an item onto its target.
  void entrega(const std::string& item, const std::string& alvo) {
    // A failed ASSERT in a helper leaves only the helper, so the calling test goes on and its own
    // checks have to notice the missing delivery.
    ASSERT_TRUE(d.drag(item, alvo));
    app.advance(0.3);
  }
};

TEST_F(Estagios, ThreeDeliveriesCompleteTheFirstStage) {
  abreMapa();
  entrega("Tabua1", "Riacho1");
  EXPECT_TRUE(ativo("Ponte1a"));
  EXPECT_FALSE(ativo("Dica1")) << "the press hides the hint";
  // The stop stays at 0 through the first two deliveries, which change only the picture of the
  // bridge; the third one opens the way and raises it.
  EXPECT_EQ(parada(), 0);
  entrega("Tabua1", "Riacho1");
  EXPECT_FALSE(ativo("Ponte1a"));
  EXPECT_TRUE(ativo("Ponte1b"));
  entrega("Tabua1", "Riacho1");
  EXPECT_TRUE(ativo("Ponte1"));
  EXPECT_FALSE(ativo("Riacho1"));
  EXPECT_FALSE(objeto("Obstaculo1")->get<plat::BoxCollider2D>()->enabled());
  EXPECT_FALSE(objeto("TroncoObstaculo1")->activeInHierarchy()) << "the log wall goes with its collider";
  EXPECT_FALSE(ativo("colisorCaminho"));
  EXPECT_EQ(parada(), 1);
  EXPECT_TRUE(ControleMenu::clicado) << "the release that ended the drag does not walk";
}

// The first section's markers stand clear of the back button and of the log wall, and the stream's
// gap, where the bridge comes, lies on the road the character walks.
TEST_F(Estagios, MarkersStandClearOfTheBackButtonAndTheLogWall) {
  abreMapa();
  app.advance(3);
  // Gives an empty rectangle when the object is not on screen. That is why the button's width is
  // asserted before its rectangle is used.
  auto retangulo = [&](const std::string& nome) {
    for (const plat::ScreenItem& i : d.screen())
      if (i.object && i.object->name() == nome) return i.rect;
    return plat::Rect{};
  };
  const plat::Rect voltar = retangulo("BtnVoltarMapa");
  ASSERT_GT(voltar.w, 0);
  // The wall is 1 unit wide and a marker 1.6, in the map's units.
  const float xTronco = objeto("TroncoObstaculo1")->position().x, escala = mapa().localScale().x;
  for (int n = 1; n <= 5; ++n)
    for (const char* tipo : {"MarcadorCha", "MarcadorDic"}) {
      const std::string nome = tipo + std::to_string(n);
      // Its centre on screen, half a marker (about 52 pixels) off the button at least.
      const plat::Vec2 c = plat::Camera::main()->worldToScreen(objeto(nome)->position()).xy();
      // The button's rectangle grown by 52 pixels on each side, hence 104 on the width and height;
      // testing the marker's centre against it is the same as keeping half a marker clear.
      const plat::Rect perto{voltar.x - 52, voltar.y - 52, voltar.w + 104, voltar.h + 104};
      EXPECT_FALSE(perto.contains(c)) << nome << " under the back button";
      // Half a wall plus half a marker is 0.5 + 0.8 = 1.3 map units. The positions compared are
      // world positions, so the distance is multiplied by the map's scale.
      EXPECT_GE(std::abs(objeto(nome)->position().x - xTronco), 1.3f * escala) << nome << " on the log wall";
    }
  EXPECT_NEAR(objeto("Riacho1")->position().y, objeto("Personagem")->position().y, 1.5)
      << "the gap is on the road, at the character's height";
}

TEST_F(Estagios, TheOxTakesThreeDeliveries) {
  app.prefs().setInt(prefixo() + "atual", 3);
  abreMapa();
  app.advance(3);
  // Calls the controller directly instead of dragging, to count deliveries alone. Two calls leave
  // the stop at 3 and only the third moves it to 4 and swaps the standing ox for the animated one.
  controle().SoltouEvento(4);
  controle().SoltouEvento(4);
  EXPECT_EQ(parada(), 3);
  EXPECT_FALSE(ativo("BoiAnimado"));
  controle().SoltouEvento(4);
  EXPECT_EQ(parada(), 4);
  EXPECT_TRUE(ativo("BoiAnimado"));
  EXPECT_FALSE(ativo("Boi4"));
}

class Restauro : public Estagios, public ::testing::WithParamInterface<int> {};

TEST_P(Restauro, TheMapRebuildsFromTheStoredStopAndNeverLowersIt) {
  const int stop = GetParam();
  app.prefs().setInt(prefixo() + "atual", stop);
  abreMapa();
  app.advance(4);
  EXPECT_EQ(parada(), stop);
  EXPECT_EQ(ativo("Ponte1"), stop >= 1);
  EXPECT_EQ(ativo("Rocha3"), stop < 3);
  EXPECT_EQ(ativo("BoiAnimado"), stop >= 4);
  EXPECT_EQ(ativo("PortaoAberto5"), stop >= 5);
  EXPECT_EQ(jacare().lado, stop >= 4 ? 2 : 1);
  // Indexed by the stop, giving the section the map has to show. Stops 0 and 1 share section 1,
  // and 3 and 4 share section 4; stop 2, for example, gives section 3 and the map position
  // Posicoes[3].
  const int secoes[] = {1, 1, 3, 4, 4, 5};
  EXPECT_EQ(colisao().posAtual, secoes[stop]);
  EXPECT_TRUE(perto(mapa().position().xy(), colisao().Posicoes[static_cast<size_t>(secoes[stop])]));
  EXPECT_EQ(ControleMenu::clicado, stop > 0) << "the next release after a replay does not walk";
}

// The end of Range is excluded, so this runs stops 0 to 5, matching the six entries of the section
// table.
INSTANTIATE_TEST_SUITE_P(Paradas, Restauro, ::testing::Range(0, 6));

TEST_F(Estagios, Stop2IsPlacedByLocalPositionWithoutTouchingStage3) {
  app.prefs().setInt(prefixo() + "atual", 2);
  abreMapa(0);
  // Polls for the scroll from the moment the map opens, since the restore places the character
  // first and changes section afterwards.
  app.runUntil([&] { return colisao().posAtual == 3; }, 2);
  EXPECT_TRUE(perto(local(), {17.6f, 25.1f}, 1)) << "placed where the swing lands, then scrolled";
  EXPECT_TRUE(ativo("Rocha3"));
  EXPECT_TRUE(ativo("Dica3"));
}

TEST_F(Estagios, AnItemWithoutATargetFiresAfterEveryRelease) {
  abreMapa();
  int soltou = 0;
  plat::GameObject* solto = app.eng().activeScene()->create("Bola", &mapa());
  solto->setLocalPosition({2, 4, 0});
  solto->add<plat::BoxCollider2D>()->size = {1.2f, 1.2f};
  auto* drag = solto->add<navigation::Drag2D>();
  // The counter is captured by reference, so the callback must not fire after the test body has
  // ended.
  drag->QuandoSoltar = [&soltou] { ++soltou; };
  app.advance(0.1);
  for (int vez = 1; vez <= 2; ++vez) {
    auto r = d.dragTo("Bola", {800, 700});
    ASSERT_TRUE(r) << r.error;
    // The callback does not run inside the release itself: right after the drag the count is still
    // the old one, and it goes up during the next 0.1 s. In the second round that is 1, then 2.
    EXPECT_EQ(soltou, vez - 1);
    app.advance(0.1);
    EXPECT_EQ(soltou, vez);
    EXPECT_EQ(solto->localPosition(), Vec3(2, 4, 0)) << "back where it started";
  }
}

TEST_F(Estagios, ARestartWithAnotherArgumentChangesNothing) {
  app.prefs().setInt(prefixo() + "atual", 3);
  abreMapa();
  app.advance(3);
  const Vec3 antes = personagem().position();
  // Nothing may move even though a stop is stored: section 4 is the one that belongs to stop 3.
  controle().ReiniciarMorte(1);
  app.advance(1.5);
  EXPECT_EQ(parada(), 3);
  EXPECT_EQ(personagem().position(), antes);
  EXPECT_EQ(colisao().posAtual, 4);
}

TEST_F(Estagios, BackLoadsTheMainMenuAlone) {
  abreMapa();
  ASSERT_TRUE(d.tap("BtnVoltarMapa"));
  app.advance(0.1);
  EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"menuLogado"});
  EXPECT_FALSE(ativo("Adventure")) << "a fresh main menu, at its book screen";
}

// ------------------------------------------------------------------ the lock

class Cadeado : public Estagios {
 protected:
  // Writes one score for each of the first challenges and dictations, numbered from 1. The lock
  // counts both kinds together, so 12 and 12 make the 24 it needs.
  void feitas(int desafios, int ditados, int valor = 70) {
    for (int n = 1; n <= desafios; ++n) nota("CHALLENGE", n, valor);
    for (int n = 1; n <= ditados; ++n) nota("DICTATION", n, valor);
  }
};

TEST_F(Cadeado, TwentyThreeKeepItClosedAndScoresOf6DoNotCount) {
  feitas(12, 11);
  // Would be the twenty-fourth if it counted: 12 + 11 + 1. A score of 6 is not enough, the same
  // threshold the markers use for their ticks.
  nota("DICTATION", 24, 6);
  abreMapa();
  app.advance(5);
  EXPECT_TRUE(ativo("Cadeado"));
  EXPECT_FALSE(ativo("CadeadoAbrindo"));
}

TEST_F(Cadeado, TheTwentyFourthOpensItWithTheAnimationOnceThreeSecondsAfterTheStart) {
  feitas(12, 12);
  abreMapa(0);
  // Remembered before the check runs, because the animation moves the map to the lock and has to
  // bring it back to this place.
  const Vec3 casa = mapa().position();
  app.advance(2.9);
  EXPECT_TRUE(ativo("Cadeado")) << "the check runs 3 s after the map starts";
  app.advance(0.2);
  EXPECT_FALSE(ativo("Cadeado"));
  EXPECT_TRUE(ativo("CadeadoAbrindo"));
  app.advance(1.5);
  EXPECT_TRUE(perto(mapa().position().xy(), {-45, -22}));
  app.advance(5);
  EXPECT_TRUE(perto(mapa().position().xy(), casa.xy()));
  EXPECT_FALSE(ativo("CadeadoAbrindo"));
  // Stored in the preferences, so it outlives the scene and lets the next visit skip the
  // animation.
  EXPECT_EQ(app.prefs().getInt(prefixo() + "CadeadoAnimado"), 1);

  ASSERT_TRUE(d.tap("BtnVoltarMapa"));  // the next visit: open at once, without the animation
  app.advance(0.2);
  abreMapa(0);
  app.advance(3.2);
  EXPECT_FALSE(ativo("Cadeado"));
  EXPECT_FALSE(ativo("CadeadoAbrindo"));
}

// ------------------------------------------------------------------ bad input

TEST_F(Estagios, BadSceneDataOrStoredValuesGiveADebugLineNeverACrash) {
  app.prefs().setInt(prefixo() + "atual", 9);
  // A text where a number is expected: the score then gives no tick, and a log line names the key.
  app.prefs().setString(prefixo() + "CHALLENGE_Comp1", "muito");
  abreMapa();
  esperaRestauro();
  EXPECT_EQ(linhasDoLog("stored stop 9 is beyond the map"), 1u);
  EXPECT_GE(linhasDoLog("CHALLENGE_Comp1\" holds a text"), 1u);
  EXPECT_FALSE(objeto("MarcadorCha1")->findChild("Check")->activeSelf());
  EXPECT_EQ(parada(), 9) << "replayed, placed nowhere, not lowered";

  // A limit without its number, a missing controller and alligator.
  plat::GameObject* limite = app.eng().activeScene()->create("Limite_x", &mapa());
  // A limit's section comes from the end of its name, as in Limite_3. With "x" there the walk
  // across it is logged and the map stays in section 1.
  limite->setLocalPosition({-6.47f, 3, 0});
  limite->add<plat::BoxCollider2D>()->size = {2, 0.4f};
  colocaNaSecao(1, {-6.47f, 0.75f});
  andaAte({-6.47f, 3.5f}, 1);
  EXPECT_EQ(linhasDoLog("limit \"Limite_x\" carries no section number"), 1u);
  EXPECT_EQ(colisao().posAtual, 1);

  app.eng().destroy(objeto("Controle"));
  app.eng().destroy(objeto("ClicadoJ"));
  app.advance(0.1);
  andaAte({0, 6}, 4);  // the falling stone
  EXPECT_GE(linhasDoLog("no map controller Controle"), 1u);
  // Without the controller the restart cannot finish, so the stop stays at 0 instead of reaching
  // the 1 that a complete mishap leaves.
  EXPECT_EQ(parada(), 0);
}

}  // namespace
