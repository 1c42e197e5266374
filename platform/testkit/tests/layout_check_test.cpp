// The layout check on small screens: each row builds one and names the problems a person would
// meet there (by path and the start of what is wrong); a screen laid out on purpose gives none.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testkit/layout_check.h"
#include "platform/ui/animation.h"
#include "platform/testkit/layout_fit.h"
#include "platform/store/assets.h"
#include "platform/testkit/testkit.h"
#include "platform/testkit/typeface.h"
#include "platform/ui/ui_build.h"

using namespace plat;

namespace {

// By relative luminance the grey stands at about 2.1 to 1 on kDark, too faint to read. Cases use
// the pair where faintness is the point, or where something over the text should excuse it.
const Color kDark{0.08f, 0.08f, 0.1f, 1};
const Color kDimGrey{0.3f, 0.3f, 0.3f, 1};

// A dark screen-wide panel "Fundo" to build on.
GameObject* fundo(Scene& s) {
  GameObject* c = ui::canvas(s);
  return &ui::panel(c, "Fundo", kDark)->go();
}

// White on kDark stands at about 18 to 1, so a text made here is not faint until its case changes
// the colour or lays something over it. The text is returned for such changes.
Text* branco(GameObject* pai, const std::string& nome, Rect r, const std::string& texto, int tamanho = 28) {
  Text* t = ui::text(pai, nome, r, texto, tamanho);
  t->color = Color::white();
  return t;
}

// A picture the app ships, of average colour `media`: the only one whose colour is known.
struct Figura {
  std::string nome;
  // The alpha matters as much as the colour: 0.4 makes the picture a veil, 1 makes it a cover.
  Color media;
};
Figura figura(std::string nome, Color media) { return {std::move(nome), media}; }

struct Caso {
  const char* nome;
  std::function<void(Scene&)> monta;
  // The number of problems is compared too, so an empty list means that nothing at all may be
  // reported.
  std::vector<std::string> problemas;  // "path: start of what"
  // Left empty, the check gets no colour source and has to treat pictures as unknown.
  std::optional<Figura> corDaFigura = {};
};

std::vector<Caso> casos() {
  return {
      {"a screen laid out on purpose",
       [](Scene& s) {
         GameObject* f = fundo(s);
         branco(f, "Titulo", {0, 400, 800, 100}, "Good morning", 56);
         Button* b = ui::button(f, "BtnOk", {0, 0, 300, 80}, "OK");
         b->go().get<Image>()->color = {0.1f, 0.3f, 0.7f, 1};
         // White on this blue stands at about 7.7 to 1, well clear of faint.
         b->go().getInChildren<Text>(true)->color = Color::white();
         // A card over a text: the text on it is put over the other on purpose.
         branco(f, "Baixo", {0, -200, 400, 60}, "under the card");
         // The card spans x -250 to 250 and y -260 to -140, so it takes in the whole of Baixo,
         // which spans x -200 to 200 and y -230 to -170. A card cutting across the text would be
         // another matter.
         Image* carta = ui::image(f, "Carta", {0, -200, 500, 120}, "", {0.95f, 0.95f, 0.9f, 1});
         ui::text(&carta->go(), "Cima", {0, 0, 400, 60}, "on the card")->color = Color::black();
       },
       {}},
      {"a dialog over a dimmer across the screen",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "BtnOk", {0, 0, 300, 80}, "OK");
         // This grey on kDark would be reported as faint if nothing lay over it.
         ui::text(f, "Jogo", {0, 300, 300, 60}, "cat")->color = kDimGrey;
         // What lies under the dimmer is covered, and dimmed, on purpose.
         GameObject* dim = &ui::panel(f, "Dimmer", {0, 0, 0, 0.7f})->go();
         Image* caixa = ui::image(dim, "Caixa", {0, 0, 600, 300}, "", Color::white());
         // Button and question keep apart inside the box, which reaches 150 up and down: the
         // button spans y -110 to -50, the question 20 to 100.
         ui::button(&caixa->go(), "BtnSim", {0, -80, 200, 60}, "Yes");
         ui::text(&caixa->go(), "Pergunta", {0, 60, 560, 80}, "Leave the activity?")->color = Color::black();
       },
       {}},
      {"a text too long for its box",
       [](Scene& s) { branco(fundo(s), "Rotulo", {0, 0, 200, 40}, "Congratulations, well done!"); },
       {"Canvas/Fundo/Rotulo: overflows its box"}},
      {"a word wider than its box",
       [](Scene& s) { branco(fundo(s), "Rotulo", {0, 0, 100, 200}, "climbing"); },
       {"Canvas/Fundo/Rotulo: overflows its box"}},
      {"a long text wraps between words and fits",
       [](Scene& s) { branco(fundo(s), "Rotulo", {0, 0, 240, 200}, "the cat is climbing the tree"); },
       {}},
      {"a best-fit text shrinks to fit",
       [](Scene& s) {
         // At half the size per character, the figure in the wrapping test below, 16 characters
         // need 320 at size 40 and overflow the 300 wide box. At the least size, 20, they need
         // 160, so a fitting size lies between.
         Text* t = branco(fundo(s), "Rotulo", {0, 0, 300, 40}, "Congratulations!", 40);
         t->resizeTextForBestFit = true;
         t->resizeTextMinSize = 20;
         t->resizeTextMaxSize = 40;
       },
       {}},
      {"a label spilling off its button",
       [](Scene& s) {
         Button* b = ui::button(fundo(s), "BtnSair", {0, 0, 100, 60});
         b->go().get<Image>()->color = kDark;
         // The label's box is 240 wide on a button of 100, so it reaches 70 past each side. The
         // words fit their own box, which is why leaving the parent is the single problem.
         branco(&b->go(), "Rotulo", {0, 0, 240, 60}, "Saída do jogo");
       },
       {"Canvas/Fundo/BtnSair/Rotulo: leaves its parent Canvas/Fundo/BtnSair"}},
      {"a caption just under its picture button, as the button's own label",
       [](Scene& s) {
         Button* b = ui::button(fundo(s), "BtnOuvir", {0, 0, 150, 110});
         // The button's lower edge is at y -55 and the caption spans -92 to -58, a gap of 3. Being
         // that close is what lets it lie outside its parent.
         branco(&b->go(), "Legenda", {0, -75, 200, 34}, "Listen");
       },
       {}},
      {"a caption under its button spilling out of its own box",
       [](Scene& s) {
         Button* b = ui::button(fundo(s), "BtnOuvir", {0, 0, 150, 110});
         // Same place as the caption above, so leaving the button is still excused, but the longer
         // words do not fit 200 by 34.
         branco(&b->go(), "Legenda", {0, -75, 200, 34}, "Listen to the word once again");
       },
       {"Canvas/Fundo/BtnOuvir/Legenda: overflows its box"}},
      {"a label far below its button is no caption",
       [](Scene& s) {
         Button* b = ui::button(fundo(s), "BtnOuvir", {0, 0, 150, 110});
         // This label's top is at y -283, 228 below the button's edge, too far to be taken as its
         // caption.
         branco(&b->go(), "Legenda", {0, -300, 200, 34}, "Listen");
       },
       {"Canvas/Fundo/BtnOuvir/Legenda: leaves its parent Canvas/Fundo/BtnOuvir"}},
      {"a text in a panel scaled down is drawn as small",
       [](Scene& s) {
         Image* balao = ui::image(fundo(s), "Balao", {0, 0, 900, 420}, "", Color::white());
         // Box and letters shrink together: 700 by 100 at size 72 is drawn as 210 by 30 at 21.6.
         // Judging the small box against the unscaled size would report a false overflow.
         balao->go().setLocalScale({0.3f, 0.3f, 1});
         ui::text(&balao->go(), "Nome", {0, 120, 700, 100}, "Zelto", 72)->color = Color::black();
       },
       {}},
      {"a text squeezed sideways by its panel's scale keeps its height and overflows",
       [](Scene& s) {
         GameObject* estreito = ui::node(fundo(s), "Estreito", {0, 0, 300, 60});
         // The width falls from 300 to 90 while the letters keep the height of size 28, so the
         // word no longer fits.
         estreito->setLocalScale({0.3f, 1, 1});
         branco(estreito, "Nome", {0, 0, 300, 60}, "Congratulations!", 28);
       },
       {"Canvas/Fundo/Estreito/Nome: overflows its box"}},
      {"two texts on one spot",
       [](Scene& s) {
         GameObject* f = fundo(s);
         branco(f, "Titulo1", {0, 300, 400, 60}, "Right answers");
         // The boxes share x -180 to 200 and y 280 to 330. The text drawn later is named first in
         // the report.
         branco(f, "Titulo2", {20, 310, 400, 60}, "Wrong answers");
       },
       {"Canvas/Fundo/Titulo2: overlaps Canvas/Fundo/Titulo1"}},
      {"a button under a small picture",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "BtnVoltar", {0, -300, 300, 80}, "Back")->go().getInChildren<Text>(true)->color = Color::black();
         // The strip spans y -335 to -225 and the button -340 to -260, so 75 of its 80 are hidden.
         // Taps pass through the strip, yet the button counts as covered because a person can't
         // see it.
         ui::image(f, "Faixa", {0, -280, 800, 110}, "", {0.85f, 0.9f, 1, 1})->raycastTarget = false;
       },
       {"Canvas/Fundo/BtnVoltar: covered by Canvas/Fundo/Faixa"}},
      {"a button that takes no tap",
       [](Scene& s) {
         ui::button(ui::canvas(s), "BtnVoltar", {0, -300, 300, 80})->go().get<Image>()->raycastTarget = false;
       },
       {"Canvas/BtnVoltar: takes no tap"}},
      {"a button under a see-through blocker across the screen",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "BtnVoltar", {0, -300, 300, 80});
         // The panel is drawn over the button and reaches across the screen, which reads as
         // blocking on purpose, not as a button covered by mistake.
         ui::panel(f, "Bloqueio", Color::clear());
       },
       {}},
      {"answers under a see-through sheet that keeps taps off them",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Resposta0", {-100, 0, 150, 150});
         ui::button(f, "Resposta1", {100, 0, 150, 150});
         // The sheet spans x -250 to 250 and y -100 to 100, and the answers lie wholly inside it
         // (x -175 to 175, y -75 to 75). Whole cover by something see-through reads as a
         // deliberate block.
         ui::image(f, "Bloqueio", {0, 0, 500, 200}, "", {0.2f, 0.2f, 0.2f, 0.5f});
       },
       {}},
      {"answers under a see-through veil picture that keeps taps off them",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Resposta0", {-100, 0, 150, 150});
         // The see-through part is known from the picture's average alpha of 0.4, given at the end
         // of this row. The next case has the same layout with alpha 1 and is a problem.
         ui::image(f, "Veu", {0, 0, 500, 200}, "Imagens/veu");
       },
       {},
       figura("Imagens/veu", {1, 1, 1, 0.4f})},
      {"answers under an opaque picture that takes their taps",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Resposta0", {-100, 0, 150, 150});
         ui::image(f, "Tampa", {0, 0, 500, 200}, "Imagens/tampa");
       },
       {"Canvas/Fundo/Resposta0: covered by Canvas/Fundo/Tampa"},
       figura("Imagens/tampa", {0.6f, 0.4f, 0.2f, 1})},
      {"a target under a box that takes no taps and stands still",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Alvo", {0, 0, 150, 150});
         // The box hides 100 by 100 of a 150 by 150 target, a little under half of it, and
         // standing still it stays in the way.
         ui::image(f, "Caixa", {0, 0, 100, 100}, "", {0.5f, 0.3f, 0.1f, 1})->raycastTarget = false;
       },
       {"Canvas/Fundo/Alvo: covered by Canvas/Fundo/Caixa"}},
      {"a target a moving box passes over, taps going through to it",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Alvo", {0, 0, 150, 150});
         plat::Image* caixa = ui::image(f, "Caixa", {0, 0, 100, 100}, "", {0.5f, 0.3f, 0.1f, 1});
         caixa->raycastTarget = false;
         // The animator is the difference from the case above: a box that moves hides the target
         // for a while, not for good.
         caixa->go().add<Animator>()->addState("anda", 4);
       },
       {}},
      {"answers under a sheet that does not reach over one of them",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Resposta0", {-100, 0, 150, 150});
         ui::button(f, "Resposta1", {150, 0, 150, 150});
         // The sheet ends at x 200 but Resposta1 runs from 75 to 225, so 25 of it sticks out. That
         // partial cover reads as an accident, while Resposta0 (-175 to -25) is wholly under and
         // passes.
         ui::image(f, "Bloqueio", {0, 0, 400, 200}, "", {0.2f, 0.2f, 0.2f, 0.5f});
       },
       {"Canvas/Fundo/Resposta1: covered by Canvas/Fundo/Bloqueio"}},
      {"a start button on a start panel across the screen",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::button(f, "Carta", {0, 0, 300, 300});
         ui::panel(f, "FundoStart", {0, 0, 0, 0.5f});
         // Added after the panel, so it is drawn on top and can be tapped; the card below lies
         // behind the panel on purpose.
         ui::button(f, "BtStart", {0, 0, 400, 160}, "Start");
       },
       {}},
      {"dark grey on near black",
       [](Scene& s) { ui::text(fundo(s), "acertouX", {0, 0, 200, 60}, "5")->color = kDimGrey; },
       {"Canvas/Fundo/acertouX: faint: 2."}},
      {"a dark text on a dark overlay across the screen over a light scene",
       [](Scene& s) {
         GameObject* c = ui::canvas(s);
         ui::panel(c, "Claro", Color::white());
         GameObject* dim = &ui::panel(c, "Escuro", {0, 0, 0, 0.8f})->go();
         // Black at 0.8 over white leaves a grey of 0.2, on which this text stands at about 1.5 to
         // 1. Measured against the white scene alone it would pass at about 8.5, so the overlay
         // has to be counted.
         ui::text(dim, "Pergunta", {0, 0, 600, 60}, "Where is the cat?")->color = kDimGrey;
       },
       {"Canvas/Escuro/Pergunta: faint"}},
      {"a white text faded to a third",
       [](Scene& s) { branco(fundo(s), "Dica", {0, 0, 300, 60}, "Tap the cat")->color.a = 0.33f; },
       {"Canvas/Fundo/Dica: faint"}},
      {"a white text under a light veil nearly half opaque",
       [](Scene& s) {
         GameObject* f = fundo(s);
         branco(f, "Dica", {0, 0, 300, 60}, "Tap the cat");
         // The veil lightens the background to about 0.53 and leaves the white letters as they
         // are, so contrast drops from about 18 to about 3.6.
         ui::image(f, "Veu", {0, 0, 400, 100}, "", {1, 1, 1, 0.49f})->raycastTarget = false;
       },
       {"Canvas/Fundo/Dica: faint"}},
      {"a white text under a light veil a fifth opaque",
       [](Scene& s) {
         GameObject* f = fundo(s);
         branco(f, "Dica", {0, 0, 300, 60}, "Tap the cat");
         // At 0.2 the background rises just to about 0.26, and the letters still stand at about
         // 9.8 to 1.
         ui::image(f, "Veu", {0, 0, 400, 100}, "", {1, 1, 1, 0.2f})->raycastTarget = false;
       },
       {}},
      {"a dark text with a light outline",
       [](Scene& s) {
         Text* t = ui::text(fundo(s), "Nome", {0, 0, 300, 60}, "Ana");
         t->color = kDimGrey;
         // The letters reach about 8.5 to 1 against their white outline, which makes up for 2.1
         // against the panel.
         t->go().add<Outline>()->effectColor = Color::white();
       },
       {}},
      {"a text behind a dimmer across the screen is meant behind it",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::text(f, "Jogo", {0, 0, 300, 60}, "cat")->color = kDimGrey;
         ui::panel(f, "Dimmer", {0, 0, 0, 0.6f});
       },
       {}},
      {"a text on a picture of unknown colours is not judged",
       [](Scene& s) {
         // No problem may come from the picture either, so this name must be in the asset
         // manifest, unlike the one in the next case.
         ui::text(&ui::image(fundo(s), "Foto", {0, 0, 400, 200}, "FundoPar")->go(), "Nome", {0, 0, 300, 60}, "cat")
             ->color = kDimGrey;
       },
       {}},
      {"a text on a picture the app does not have: the plain rectangle drawn instead",
       [](Scene& s) {
         // Two problems come from one mistake: the missing picture, and the text judged against
         // the rectangle's own colour, where it stands at about 1.5 to 1.
         Image* foto = ui::image(fundo(s), "Foto", {0, 0, 400, 200}, "Imagens/nenhuma", {0.2f, 0.2f, 0.25f, 1});
         ui::text(&foto->go(), "Nome", {0, 0, 300, 60}, "cat")->color = kDimGrey;
       },
       {"Canvas/Fundo/Foto: names the picture \"Imagens/nenhuma\", which the asset manifest lacks", "Canvas/Fundo/Foto/Nome: faint"}},
      {"a picture the app does not have, under a dialog's dimmer: not seen",
       [](Scene& s) {
         GameObject* f = fundo(s);
         ui::image(f, "Foto", {0, 0, 400, 200}, "Imagens/nenhuma");
         // Without this dimmer the missing picture would be reported, as in the case above.
         ui::panel(f, "Dimmer", {0, 0, 0, 0.7f});
       },
       {}},
      {"characters the typeface does not draw",
       [](Scene& s) {
         GameObject* f = fundo(s);
         branco(f, "Fechar", {0, 100, 300, 60}, "►");
         // Both missing characters go into one problem, in the order of the text, so this screen
         // gives two problems and not three.
         branco(f, "Espaco", {0, 0, 300, 60}, "a └┘ b");
         // Accents, the arrows and the open box it has are drawn.
         branco(f, "Tem", {0, -100, 500, 60}, "Ação ← ↑ ␣ ×");
       },
       {"Canvas/Fundo/Fechar: has a character the typeface does not draw (U+25BA ►)",
        "Canvas/Fundo/Espaco: has a character the typeface does not draw (U+2514 └, U+2518 ┘)"}},
      {"a text on a dark picture of known colour",
       [](Scene& s) {
         // With the picture's colour known the text can be judged: about 2.2 to 1 on this dark
         // blue.
         ui::text(&ui::image(fundo(s), "Foto", {0, 0, 400, 200}, "Imagens/night")->go(), "Nome", {0, 0, 300, 60}, "night")
             ->color = kDimGrey;
       },
       {"Canvas/Fundo/Foto/Nome: faint"},
       figura("Imagens/night", {0.05f, 0.05f, 0.2f, 1})},
  };
}

// Runs each row in an app of its own and compares the report with the row's list, both ways: the
// count catches extra problems, the search catches missing ones.
TEST(LayoutCheck, FindsWhatAPersonCannotReadOrReachAndNothingOnAScreenLaidOutOnPurpose) {
  for (const Caso& c : casos()) {
    SCOPED_TRACE(c.nome);
    TestApp app;
    Registry::addScene("Caso", c.monta);
    app.load("Caso");
    app.runFrames(2);
    testkit::LayoutCheck check;
    if (const std::optional<Figura> f = c.corDaFigura) {
      // Registers the picture before the check runs, so that it is not reported as lacking from
      // the manifest.
      assets().addPicture(f->nome, 64, 64);
      // The figure is captured by value because the check calls this after the block has ended. An
      // empty answer means that the colour is unknown, not that the picture is clear.
      check.pictureColor = [f](const std::string& p) -> std::optional<Color> {
        if (p == f->nome) return f->media;
        return std::nullopt;
      };
    }
    const std::vector<testkit::LayoutProblem> achados = check.run();
    const std::string relato = testkit::report(achados);
    EXPECT_EQ(achados.size(), c.problemas.size()) << relato;
    for (const std::string& p : c.problemas) EXPECT_NE(relato.find(p), std::string::npos) << p << "\nin:\n" << relato;
    // The next row registers its own builder under the same scene name.
    Registry::clear();
  }
}

TEST(Legibility, ContrastFollowsTheRelativeLuminanceFigures) {
  // The greatest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(legibility::contrast(Color::black(), Color::white()), 21.0, 1e-4);
  EXPECT_NEAR(legibility::contrast(Color::white(), Color::white()), 1.0, 1e-4);
  // #777777 on white is the usual example just under the figure; #767676 just over it.
  EXPECT_LT(legibility::contrast({0x77 / 255.0f, 0x77 / 255.0f, 0x77 / 255.0f, 1}, Color::white()), 4.5);
  EXPECT_GT(legibility::contrast({0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, Color::white()), 4.5);
  // Blending mixes the stored channel values, so half black over white gives 0.5, with no
  // conversion to linear light.
  const Color half = legibility::over(Color::black(), Color::white(), 0.5f);
  EXPECT_FLOAT_EQ(half.g, 0.5f);
}

TEST(Legibility, TextsWrapBetweenWords) {
  // "the cat is" has exactly 10 characters and fills the first line, so a line that just reaches
  // the width still fits.
  const legibility::Block b = legibility::measure("the cat is climbing", 20, 1, 100);  // 10 characters a line
  EXPECT_EQ(b.lines, 2);  // "the cat is" / "climbing"
  EXPECT_FALSE(b.wordTooWide);
  // Eight characters at 10 each need 80, more than 60, and a single word has no space to wrap at.
  EXPECT_TRUE(legibility::measure("climbing", 20, 1, 60).wordTooWide);
  EXPECT_EQ(legibility::measure("a\nb", 20, 1, 0).lines, 2);
}

}  // namespace

TEST(Typeface, TheShippedFacesCharacterMapSaysWhatItDraws) {
  const testkit::Typeface& face = testkit::shippedTypeface();
  // Must hold before the rest: a face that could not be read lacks nothing, so the first check
  // below would pass without testing anything.
  ASSERT_TRUE(face.ok());
  EXPECT_EQ(face.lacks("Ação, ¿sí? ← ↑ ␣ × 0-9"), U"");
  // Each missing character is given once, in order of first appearance: the triangle occurs twice
  // in the text and once in the answer.
  EXPECT_EQ(face.lacks("⌨ ► └┘ 😀 ►"), U"⌨►└┘😀");
  // Bytes that make no character show as the replacement mark, which the face draws.
  EXPECT_EQ(face.lacks(std::string("a\xff\xc3(b", 5)), U"");
  EXPECT_TRUE(testkit::shippedTypeface(true).draws(U'ã'));
  // A face that cannot be read judges nothing.
  EXPECT_TRUE(testkit::Typeface("/nonexistent.ttf").draws(U'►'));
  // The layout report writes missing characters in this same form.
  EXPECT_EQ(testkit::describeChar(U'►'), "U+25BA ►");
}
