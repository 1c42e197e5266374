// The objects-into-chests listening game of Grendo 1 (Licao5).
#include "activities/grendo/baus.h"
#include "engine/randomizar.h"
#include "engine/uteis.h"
#include "support/arrastar.h"

namespace {

constexpr double kPrimeira = fixture::JogosDeArrastar::kPalavra + 0.5;  // a word, then the half second
constexpr double kResposta = fixture::JogosDeArrastar::kPalavra + 1;  // the wait after a feedback
constexpr double kVoo = 1 + 0.5;  // TempoAnimacao + 0.5 s

class Baus : public fixture::JogosDeArrastar {
 public:
  void TearDown() override {
    // The generator set by the shuffle test holds a reference to that test's local counter, which
    // is gone once its body ends. It is cleared here before anything else can call it.
    plat::setPerCallRng({});
    JogosDeArrastar::TearDown();
  }
  grendo::Licao5& l5() { return jogo<grendo::Licao5>(); }
  // The button that shows `sprite`.
  std::string botaoCom(const std::string& sprite) {
    for (int i = 0; i < 10; ++i) {
      const std::string n = "btn-objeto" + std::to_string(i);
      if (objeto(n)->get<plat::Image>()->sprite == sprite) return n;
    }
    // Reached when no button shows the sprite, as for a title that matches none; certo() is then
    // empty too.
    return "";
  }
  // Follows the word being asked, so its result changes once a right answer has been taken. A test
  // that needs the button after that must keep the name beforehand.
  std::string certo() { return botaoCom(l5().atual()->Titulo); }
  // Button 0 serves as the wrong one unless it is the right one, and then button 1 does.
  std::string errado() { return certo() == "btn-objeto0" ? "btn-objeto1" : "btn-objeto0"; }
  // Makes the word asked at `pergunta` the one of object `o`.
  void pede(int pergunta, int o) {
    auto& a = l5().ListaAudios;
    std::swap(a[static_cast<size_t>(pergunta)], *std::find(a.begin(), a.end(), o));
  }
  void comeca() {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(d.tap("btnStart"));
    app.advance(kPrimeira + 0.05);
  }
  int respostas() { return l5().pergunta; }
};

TEST_F(Baus, TheSetUpShufflesInItsOrderAndLaysTheObjectsOut) {
  uint32_t chamada = 0;
  // Each call gets a generator with the next seed, 100, 101 and so on, so the outcome depends on
  // how many calls came before and in what order.
  plat::setPerCallRng([&chamada] { return std::make_unique<plat::Rng>(100 + chamada++); });
  plat::seedRandom(21);
  std::vector<int32_t> objetos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, audios = objetos;
  // The same five shuffles that the set-up is expected to make, in the same order. Swapping two of
  // them would draw other numbers and give other lists.
  objetos = engine::Util::Embaralharlista(objetos);
  audios = engine::Util::Embaralharlista(audios);
  engine::Randomizar::randomizaNumeroList(objetos);
  engine::Randomizar::randomizaNumeroList(audios);
  audios = engine::Util::Embaralharlista(audios);
  // Both the counter and the seed go back to their starting values, so the scene draws the numbers
  // that were just used for the prediction.
  chamada = 0;
  plat::seedRandom(21);
  abre("CHALLENGE_47_5");
  EXPECT_EQ(l5().ListaObjetos, objetos);
  EXPECT_EQ(l5().ListaAudios, audios);
  // Button i shows the object whose number stands at place i of the shuffled list: if objetos[0]
  // is 7, btn-objeto0 has the picture of object 7.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(objeto("btn-objeto" + std::to_string(i))->get<plat::Image>()->sprite,
              l5().objetos[static_cast<size_t>(objetos[static_cast<size_t>(i)])].Imagem);
  EXPECT_FALSE(d.visible("pnlLicao"));
  EXPECT_TRUE(d.visible("btnStart"));
  EXPECT_FALSE(objeto("btnAudio")->get<plat::Button>()->interactable);
}

TEST_F(Baus, ObjectsFlyToTheirChestsAndTapsAreLockedThroughWordFeedbackAndFlight) {
  abre("CHALLENGE_47_5");
  pede(0, 4);  // the book: neither child's, so the boy's chest
  pede(1, 5);  // the teddy: both children's, so the girl's chest
  ASSERT_TRUE(d.tap("btnStart"));
  ASSERT_TRUE(d.tap(certo()));
  EXPECT_TRUE(l5().liberado == false && respostas() == 0) << "a tap in the word's first playing";
  app.advance(kPrimeira + 0.05);

  // A wrong tap: drawn above the others; unlocked after the word's length + 1 s; no repeat.
  const std::string e = errado();
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap(e));
  plat::GameObject* painel = objeto("pnlLicao");
  // The last child is drawn after its siblings, so this is what puts the tapped object on top.
  EXPECT_EQ(painel->child(painel->childCount() - 1), objeto(e));
  // 0.1 s before the end of the wait it must still be locked, and 0.05 s after the end it must be
  // free.
  app.advance(kResposta - 0.1);
  EXPECT_FALSE(l5().liberado);
  app.advance(0.15);
  EXPECT_TRUE(l5().liberado);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});

  // Kept now, because certo() names the next word's button as soon as this answer has been
  // counted.
  const std::string livro = certo();
  ASSERT_EQ(livro, botaoCom("Imagens/GV1/l5/livro"));
  ASSERT_TRUE(d.tap(livro));
  // Past the feedback, so the object is in flight. The answer is already counted here, and the tap
  // on another object must not change that.
  app.advance(kResposta + 0.05);
  ASSERT_TRUE(d.tap(e)) << "a tap during the flight";
  EXPECT_EQ(respostas(), 1);
  app.advance(kVoo);
  EXPECT_EQ(objeto(livro)->localPosition(), objeto("BauMenino")->localPosition());
  EXPECT_EQ(objeto(livro)->get<plat::Image>()->color, (plat::Color{0, 0, 0, 0}));
  EXPECT_FALSE(objeto(livro)->get<plat::Button>()->interactable);
  app.advance(kPrimeira + 0.05);

  const std::string ursinho = certo();
  ASSERT_EQ(ursinho, botaoCom("Imagens/GV1/l5/ursinho"));
  ASSERT_TRUE(d.tap(ursinho));
  app.advance(kResposta + kVoo + 0.05);
  EXPECT_EQ(objeto(ursinho)->localPosition(), objeto("BauMenina")->localPosition());
}

TEST_F(Baus, ARightTapDuringAReplayTakesNoFurtherAnswerUntilTheNextWordHasPlayed) {
  abre("CHALLENGE_47_5");
  comeca();
  ASSERT_TRUE(d.tap("btnAudio"));
  EXPECT_FALSE(objeto("btnAudio")->get<plat::Button>()->interactable);
  app.advance(0.2);
  ASSERT_TRUE(d.tap(certo()));  // taken while the replay plays
  EXPECT_EQ(l5().pergunta, 0);
  // The end of the replay would normally free the game, but an answer is being dealt with, so it
  // must not unlock it.
  app.advance(kPrimeira);       // the replay has ended: still locked
  EXPECT_FALSE(l5().liberado);
  EXPECT_FALSE(objeto("btnAudio")->get<plat::Button>()->interactable);
  // Brings the time since the tap to kResposta + kVoo + 0.1: the flight is over and the next word
  // has just begun.
  app.advance(kResposta - kPrimeira + kVoo + 0.1);
  EXPECT_EQ(l5().pergunta, 1);
  ASSERT_TRUE(d.tap(certo())) << "during the next word's first playing";
  EXPECT_FALSE(l5().liberado);
  app.advance(kPrimeira);
  // Unlocked by the end of the word, with pergunta still 1: the tap made during the word was
  // dropped, not kept for later.
  EXPECT_TRUE(l5().liberado);
  EXPECT_EQ(l5().pergunta, 1);
}

TEST_F(Baus, TheTenthRightAnswerEndsIt) {
  abre("CHALLENGE_47_5");
  comeca();
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(d.tap(certo())) << "word " << i;
    // The time one right answer takes: feedback, flight and the next word. The tenth has no next
    // word, so its wait is shorter.
    app.advance(kResposta + kVoo + (i < 9 ? kPrimeira : 0) + 0.1);
  }
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 5);
  EXPECT_EQ(carregadas["GameScore"], 1);
}

TEST_F(Baus, ATitleOfNoSpriteIsNeverRightAndNeverBreaks) {
  abre("CHALLENGE_47_5");
  // Changed before the start, so the very first word already has a title that no button shows.
  // Whatever is tapped must count as wrong, and the game must unlock again afterwards.
  for (auto& a : l5().audios) a.Titulo = "nada";
  comeca();
  ASSERT_TRUE(d.tap("btn-objeto3"));
  app.advance(kResposta + 0.05);
  EXPECT_EQ(l5().pergunta, 0);
  EXPECT_TRUE(l5().liberado);
}

}  // namespace
