// The score panel of the shared closing step as the child sees it at the end of a shipped activity,
// read from the drawn frame: a drawn card (not a flat box) with the percentage large, the right and
// wrong marks in their colours beside their counts, the pass or fail banner the closing step chose
// and a rounded Back; our own words on it (the banner, Back) in the language the child chose, and
// following a change of language while the panel shows.
#include <gtest/gtest.h>

#include <string>

#include "activities/kit/fechamento.h"
#include "app/registry.h"
#include "app/tests/support/aluna.h"
#include "engine/dlgs.h"
#include "platform/core/engine.h"
#include "platform/front/frame_check.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace {

namespace tk = plat::testkit;

struct Final {
  plat::TestApp app;
  plat::Driver d{app};
  kit::Fechamento* fim = nullptr;

  // The shipped challenge `cena`, in language `lingua` (0 pt, 1 en, 2 es), ended by its closing
  // step: won with 9 parts right and 1 wrong, or lost with 3 right and 7 wrong.
  Final(const std::string& cena, int lingua, bool ganha) {
    app::registerAll();
    testes::alunaNoLivro(51);
    plat::Prefs& p = plat::prefs();
    p.setInt(engine::DLgs::kChaveIdioma, lingua);
    p.setString("CenaChamada", cena);
    app.load(cena);
    app.advance(0.5);
    app.eng().visitAll([&](plat::GameObject& o) {
      if (auto* f = o.get<kit::Fechamento>(); f && !fim) fim = f;
    });
    antes = tk::draw();
    if (fim) fim->acabaJogo("C", ganha ? 9 : 3, ganha ? 1 : 7);
    app.advance(1.5);
  }
  ~Final() { plat::Registry::clear(); }

  plat::GameObject* achar(const std::string& nome) const {
    plat::GameObject* achado = nullptr;
    fim->painelScore->visit([&](plat::GameObject& o) {
      if (!achado && o.name() == nome && o.activeInHierarchy()) achado = &o;
    });
    return achado;
  }
  // The text an object of the panel shows (a banner's caption, a button's label).
  static std::string texto(plat::GameObject* o) {
    plat::Text* t = o && o->activeInHierarchy() ? o->getInChildren<plat::Text>(true) : nullptr;
    return t ? t->text : "(not shown)";
  }
  plat::GameObject* faixa(bool ganhou) const { return ganhou ? f_(fim->congrat) : f_(fim->tryagain); }
  static plat::GameObject* f_(const plat::Obj& o) { return o.get(); }

  tk::Drawn antes;
};

TEST(Placar, TheScorePanelIsDrawnWithItsFiguresLargeAndTheBannerItsResultCalls) {
  struct Caso {
    bool ganha;
    const char* faixa;       // the banner shown
    const char* faixaTexto;  // its caption, in English
    const char* pcent;
  };
  const Caso casos[] = {{true, "congrat", "Congratulations!", "90%"}, {false, "tryagain", "Try again!", "30%"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.faixa);
    Final f("CHALLENGE_51_1", 1, c.ganha);
    ASSERT_NE(f.fim, nullptr);
    ASSERT_TRUE(f.fim->fechou());
    const tk::Drawn depois = tk::draw();
    ASSERT_TRUE(depois.ok());
    const float altura = static_cast<float>(plat::Input::screenHeight());

    plat::GameObject* cartao = f.achar("cartaoScore");
    ASSERT_NE(cartao, nullptr);
    EXPECT_TRUE(tk::changed(f.antes, depois, cartao->worldRect(), 0.5)) << tk::describe(f.antes, depois, cartao->worldRect());
    EXPECT_TRUE(tk::showsPicture(depois, cartao->worldRect())) << "the card is a flat box";

    // The percentage, large and readable.
    plat::GameObject* pcent = &f.fim->pcent->go();
    EXPECT_EQ(f.fim->pcent->text, c.pcent);
    EXPECT_GE(f.fim->pcent->fontSize, 150);
    EXPECT_GE(pcent->worldRect().h, 0.15f * altura);
    EXPECT_GE(tk::contrast(depois, pcent->worldRect()), 4.5);

    // Each mark in its colour (green for right, red for wrong), beside its count.
    struct Marca {
      const char* nome;
      bool verde;
    };
    for (const Marca& m : {Marca{"marcaAcerto", true}, Marca{"marcaErro", false}}) {
      plat::GameObject* o = f.achar(m.nome);
      ASSERT_NE(o, nullptr) << m.nome;
      EXPECT_GE(o->get<plat::Text>()->fontSize, 100) << m.nome;
      const plat::Rect r = o->worldRect();
      int tingidos = 0;
      for (float x = r.x; x < r.x + r.w; x += r.w / 20)
        for (float y = r.y; y < r.y + r.h; y += r.h / 20) {
          const uint32_t px = depois.at({x, y});
          const int red = static_cast<int>(px >> 24), green = static_cast<int>((px >> 16) & 0xff);
          if (m.verde ? green > red + 60 : red > green + 60) ++tingidos;
        }
      EXPECT_GT(tingidos, 8) << m.nome << " is not drawn in its colour";
    }
    EXPECT_EQ(f.fim->acertouX->text, c.ganha ? "9" : "3");
    EXPECT_EQ(f.fim->errouX->text, c.ganha ? "1" : "7");

    // The banner the result calls, drawn, with its caption.
    plat::GameObject* faixa = f.faixa(c.ganha);
    ASSERT_NE(faixa, nullptr);
    EXPECT_TRUE(faixa->activeInHierarchy()) << c.faixa << " is not shown";
    EXPECT_FALSE(f.faixa(!c.ganha)->activeInHierarchy()) << "both banners show";
    EXPECT_EQ(Final::texto(faixa), c.faixaTexto);
    EXPECT_TRUE(tk::changed(f.antes, depois, faixa->worldRect(), 0.3)) << tk::describe(f.antes, depois, faixa->worldRect());
    EXPECT_TRUE(tk::showsPicture(depois, faixa->worldRect()));
    EXPECT_GE(tk::contrast(depois, faixa->getInChildren<plat::Text>(true)->go().worldRect()), 4.5);

    // Back: a rounded button (its corners show the card, its middle its own colour), readable.
    plat::GameObject* voltar = f.achar("BtnVoltar");
    ASSERT_NE(voltar, nullptr);
    EXPECT_EQ(Final::texto(voltar), "Back");
    const plat::Rect b = voltar->worldRect();
    EXPECT_NE(depois.at({b.x + 2, b.y + b.h - 2}), depois.at({b.x + b.w / 2, b.y + b.h * 0.7f})) << "Back is a square box";
    EXPECT_GE(tk::contrast(depois, voltar->getInChildren<plat::Text>(true)->go().worldRect()), 4.5);
  }
}

TEST(Placar, OurWordsOnThePanelFollowTheLanguageTheChildChose) {
  Final f("CHALLENGE_51_1", 0, true);
  ASSERT_NE(f.fim, nullptr);
  EXPECT_EQ(Final::texto(f.faixa(true)), "Parabéns!");
  EXPECT_EQ(Final::texto(f.achar("BtnVoltar")), "Voltar");
  engine::DLgs::SetaIdioma(2);  // as the flags do
  f.app.advance(0.1);
  EXPECT_EQ(Final::texto(f.faixa(true)), "¡Felicidades!");
  EXPECT_EQ(Final::texto(f.achar("BtnVoltar")), "Volver");
  engine::DLgs::SetaIdioma(1);
  f.app.advance(0.1);
  EXPECT_EQ(Final::texto(f.faixa(true)), "Congratulations!");
  EXPECT_EQ(Final::texto(f.achar("BtnVoltar")), "Back");
  // The Part's own figures stay as they are.
  EXPECT_EQ(f.fim->pcent->text, "90%");
}

// Under the panel the activity's screen reads dimmed as a whole: its title, dark ink on the light
// sky, loses its contrast as the sky does, instead of standing out black on the veil.
TEST(Placar, TheScreensTitleIsDimmedUnderTheVeilLikeTheRest) {
  Final f("CHALLENGE_51_3", 0, true);
  ASSERT_NE(f.fim, nullptr);
  ASSERT_TRUE(f.fim->fechou());
  plat::GameObject* titulo = nullptr;
  f.app.eng().visitAll([&](plat::GameObject& o) {
    const auto* t = o.get<plat::Text>();
    if (!titulo && t && o.activeInHierarchy() && o.name().ends_with("Titulo") && !t->text.empty()) titulo = &o;
  });
  ASSERT_NE(titulo, nullptr);
  const plat::Rect r = titulo->worldRect();
  const plat::Rect letras{r.x + r.w * 0.3f, r.y + r.h * 0.25f, r.w * 0.4f, r.h * 0.5f};
  const tk::Drawn depois = tk::draw();
  ASSERT_TRUE(depois.ok());
  EXPECT_GE(tk::contrast(f.antes, letras), 4.5) << "the title reads while the screen plays";
  EXPECT_LE(tk::contrast(depois, letras), 2.0) << "the title stands out on the veil";
  // The sky beside it is dimmed too: the veil covers the whole screen.
  EXPECT_TRUE(tk::changed(f.antes, depois, {r.x, r.y - r.h, r.w, r.h * 0.8f}, 0.5));
}

}  // namespace
