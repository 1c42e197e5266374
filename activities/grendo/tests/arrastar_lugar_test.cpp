// The drag-into-place games of Grendo 1: gv1_l2_2 (lesson 2, with the inert fun_gv1_l2) and gv1_l6.
#include "activities/grendo/arrastar_lugar.h"
#include "support/arrastar.h"

namespace {

class ArrastarLugar : public fixture::JogosDeArrastar {
 public:
  grendo::gv1_l6& l6() { return jogo<grendo::gv1_l6>(); }
  // The box figure k belongs to, from the picture it shows.
  int caixaDe(int k) {
    // The picture's index in listaImgs plus one is the box number, so a texture at index 2 belongs
    // to box 3. A texture missing from the list would give one more than the list's size, which is
    // no box when the list holds one picture per box.
    const std::string tex = objeto("Figura" + std::to_string(k))->get<plat::RawImage>()->texture;
    const auto& imgs = l6().listaImgs;
    return static_cast<int>(std::find(imgs.begin(), imgs.end(), tex) - imgs.begin()) + 1;
  }
};

TEST_F(ArrastarLugar, Lesson2JudgesTheFrameByNumberIgnoresTheInertPieceAndEndsAfterTheThirdSound) {
  abre("CHALLENGE_47_2");
  size_t marca = plat::audioLog().size();
  ASSERT_TRUE(d.tap("BtnOk"));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/fun_gv1_l2_0"});
  EXPECT_TRUE(d.visible("pnlEspera"));
  app.advance(kPalavra + 0.05);
  EXPECT_FALSE(d.visible("pnlEspera"));

  // Imagem1 belongs to frame 2, Imagem2 to 3, Imagem3 to 1.
  const plat::Vec3 casa = objeto("Imagem1")->position();
  marca = plat::audioLog().size();
  // A wrong drop: the piece must be back at its starting place as soon as it is let go, with only
  // the error sound heard.
  solta("Imagem1", "BtnImg1");
  EXPECT_EQ(objeto("Imagem1")->position(), casa);
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  EXPECT_EQ(app.prefs().getInt("FimDrag"), 0) << "these pieces store only the 0";
  // The wait outlasts the error clip, so the next drop is not made while it is still sounding.
  app.advance(kErro + 0.05);

  const plat::Vec3 enfeite = objeto("Enfeite")->position();
  marca = plat::audioLog().size();
  solta("Enfeite", "BtnImg3");
  EXPECT_EQ(objeto("Enfeite")->position(), enfeite);
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_EQ(linhasDoLog("fun_gv1_l2: Enfeite left BtnImg3"), 1u);

  // The mark from before the inert piece's drop is kept on purpose: that drop added nothing to the
  // log, so the success sound must be the only entry.
  solta("Imagem1", "BtnImg2");
  EXPECT_EQ(objeto("Imagem1")->position(), objeto("BtnImg2")->position());
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/acerto1"});
  app.advance(kAcerto + 0.05);
  // A second drag of a placed piece, towards a wrong frame: it must stay on BtnImg2 and the count
  // must stay 1.
  solta("Imagem1", "BtnImg3");
  EXPECT_EQ(objeto("Imagem1")->position(), objeto("BtnImg2")->position()) << "placed: no longer drags";
  EXPECT_EQ(jogo<grendo::gv1_l2_2>().acerto, 1);

  solta("Imagem2", "BtnImg3");
  app.advance(kAcerto + 0.05);
  solta("Imagem3", "BtnImg1");
  // No wait follows the third drop, so the time runs from it: at kAcerto - 0.1 the score must not
  // be there yet, and at kAcerto + 0.05 it must.
  app.advance(kAcerto - 0.1);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.15);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 2);
  EXPECT_EQ(carregadas["GameScore"], 1);
}

TEST_F(ArrastarLugar, Lesson6DealsBySeedAndAFigureBelongsToItsPicturesBox) {
  std::vector<std::vector<std::string>> deals;
  for (uint32_t semente : {3u, 11u}) {
    // The seed is set before the scene opens, because the figures are already dealt when their
    // textures are read below.
    plat::seedRandom(semente);
    abre("CHALLENGE_47_6");
    std::vector<std::string> deal;
    for (int k = 0; k < 5; ++k) {
      deal.push_back(objeto("Figura" + std::to_string(k))->get<plat::RawImage>()->texture);
      EXPECT_EQ(objeto("Figura" + std::to_string(k))->get<grendo::DragAndDrop_l6>()->posicaoAcerto, caixaDe(k));
    }
    deals.push_back(deal);
    // Each deal's scene is closed before the next opens, so that a name such as Figura0 stands for
    // one object at a time.
    app.eng().unloadScene("CHALLENGE_47_6");
    app.advance(0.1);
  }
  EXPECT_NE(deals[0], deals[1]);
}

TEST_F(ArrastarLugar, Lesson6RightDropSaysTheWordThenTheRightSoundAndEndsFourSecondsAfterTheLast) {
  abre("CHALLENGE_47_6");
  ASSERT_TRUE(d.tap("BtnStart"));
  const int caixa = caixaDe(0);
  size_t marca = plat::audioLog().size();
  // The next box, with 5 wrapping round to 1, is a wrong one whatever the deal: 3 gives 4, and 5
  // gives 1.
  solta("Figura0", "caixa" + std::to_string(caixa % 5 + 1));
  EXPECT_EQ(tocados(marca), std::vector<std::string>{"Sons/nao"});
  app.advance(kErro + 0.05);

  marca = plat::audioLog().size();
  solta("Figura0", "caixa" + std::to_string(caixa));
  EXPECT_FALSE(d.visible("pnlEspera")) << "not during the word";
  // The figure turns clear and its box stops taking taps at the drop itself, before the word has
  // ended.
  EXPECT_EQ(objeto("Figura0")->get<plat::RawImage>()->color, (plat::Color{0, 0, 0, 0}));
  EXPECT_FALSE(objeto("caixa" + std::to_string(caixa))->get<plat::Button>()->interactable);
  // The waiting panel comes up only when the word is over, together with the success sound that
  // follows it.
  app.advance(kPalavra + 0.05);
  EXPECT_TRUE(d.visible("pnlEspera"));
  app.advance(kAcerto);
  // Boxes count from 1 and clips from 0, so box 3 says the clip ending in 2.
  EXPECT_EQ(tocados(marca), (std::vector<std::string>{"Sons/fun_gv1_l6_" + std::to_string(caixa - 1), "Sons/acerto1"}));

  for (int k = 1; k < 5; ++k) {
    solta("Figura" + std::to_string(k), "caixa" + std::to_string(caixaDe(k)));
    app.advance(kPalavra + kAcerto + 0.05);
  }
  // The loop has already let kPalavra + kAcerto + 0.05 pass since the last drop, so this brings
  // the total to 3.85 s. The 0.2 s below makes it 4.05 s, just past the four seconds.
  app.advance(4 - kPalavra - kAcerto - 0.2);
  EXPECT_FALSE(carregada("GameScore"));
  app.advance(0.2);
  EXPECT_TRUE(carregada("GameScore"));
  EXPECT_EQ(app.prefs().getInt("GG"), 6);
}

TEST_F(ArrastarLugar, AFrameWithoutANumberIsLoggedNotJudged) {
  abre("CHALLENGE_47_2");
  ASSERT_TRUE(d.tap("BtnOk"));
  app.advance(kPalavra + 0.05);
  // Renamed only once the game is running, so the drop meets a frame whose name has no digits to
  // read. It must then be neither right nor wrong: no sound and no count.
  objeto("BtnImg2")->setName("BtnImgDois");
  const size_t marca = plat::audioLog().size();
  solta("Imagem1", "BtnImgDois");
  EXPECT_TRUE(tocados(marca).empty());
  EXPECT_EQ(linhasDoLog("\"BtnImgDois\" carries no number"), 1u);
  EXPECT_EQ(jogo<grendo::gv1_l2_2>().acerto, 0);
}

}  // namespace
