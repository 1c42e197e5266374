// What the screens of books 52 and 4 tell a child, on their shipped chains reached by play: a
// title that says "listen" has something to hear, a screen with nothing to hear does not say it,
// and a clip says what is done on its screen.
#include <gtest/gtest.h>

#include <string>

#include "activities/orvik2-3/tests/support/jogo_cadeia.h"
#include "engine/conteudo.h"
#include "engine/conteudo_tela.h"
#include "platform/front/frame_check.h"

namespace {

namespace tk = plat::testkit;
using cadeia23::Jogo;
using cadeia23::tocou;

// The times `clip` started on the screen's own voice.
int naVoz(const std::string& clip) {
  int n = 0;
  for (const plat::AudioEvent& e : plat::audioLog())
    if ((e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play) && e.clip == clip && e.source == "VozDaPergunta") ++n;
  return n;
}

// The tap screens that know their right picture by its tag say its word as they open and from a
// loudspeaker, drawn as a picture.
TEST(Instrucoes, TheTagScreensSayTheWordTheyAskFor) {
  for (const auto& [cena, classe] : {std::pair{"CHALLENGE_52_4", "CHA_Orvi2_4_8"}, std::pair{"CHALLENGE_52_2", "CHA_Orvi2_2_3"}}) {
    SCOPED_TRACE(classe);
    plat::clearAudioLog();
    Jogo j(cena, classe);
    ASSERT_TRUE(j.chegou);
    j.app.runFrames(3);
    const std::string raiz = std::string("Canvas/") + classe + "/";
    EXPECT_EQ(j.d.text(raiz + classe + "Titulo"), engine::textoDaInstrucao("listen_touch"));
    plat::GameObject* certa = j.d.find(raiz + "imagemCerta");
    ASSERT_NE(certa, nullptr);
    const std::string figura = certa->get<plat::Image>()->sprite;
    std::string clip;
    for (const auto& [chave, a] : engine::conteudo().atividades())
      for (const engine::ItemConteudo& w : a.palavras)
        if (w.figura == figura) clip = w.clip;
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(naVoz(clip), 1) << "the right picture's word is said as the screen opens";
    plat::GameObject* ouvir = j.d.find(raiz + "audio");
    ASSERT_NE(ouvir, nullptr);
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(tk::showsPicture(f, ouvir->worldRect())) << "a loudspeaker";
    j.app.advance(1.5);
    ASSERT_TRUE(j.d.tap(raiz + "audio"));
    j.app.advance(0.1);
    EXPECT_EQ(naVoz(clip), 2) << "and again from it";
  }
}

// Screens with nothing to hear do not ask the child to listen.
TEST(Instrucoes, ScreensWithNothingToHearDoNotSayListen) {
  for (const auto& [cena, classe, chave] : {std::tuple{"CHALLENGE_52_4", "CHA_Orvi2_4_6", "find_pairs"},
                                            std::tuple{"CHALLENGE_4_4", "CHA_3_4_2", "touch_under_box"}}) {
    SCOPED_TRACE(classe);
    Jogo j(cena, classe);
    ASSERT_TRUE(j.chegou);
    plat::GameObject* titulo = j.d.find(std::string("Canvas/") + classe + "/" + classe + "Titulo");
    ASSERT_NE(titulo, nullptr);
    const std::string texto = titulo->get<plat::Text>()->text;
    EXPECT_EQ(texto, engine::textoDaInstrucao(chave));
    EXPECT_EQ(texto.find("Ouça"), std::string::npos) << texto;
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    const plat::Rect r = titulo->worldRect();
    const plat::Rect meio{r.x + r.w * 0.4f, r.y, r.w * 0.2f, r.h};  // the middle of the line, where its ink is
    EXPECT_GE(tk::contrast(f, meio), 3.0) << "drawn, readable";
  }
}

// The drag screen of unit 4 moves pictures onto words, and its clip says so.
TEST(Instrucoes, TheDragClipSaysWhatMoves) {
  Jogo j("CHALLENGE_52_4", "CHA_Orvi2_4_7");
  ASSERT_TRUE(j.chegou);
  j.app.advance(4);
  plat::clearAudioLog();
  ASSERT_TRUE(j.d.tap("Canvas/Game2_part7/audio"));
  j.app.advance(0.1);
  const std::string clip = "Sons/CHALLENGE_ORVI2/ORVI2-F4-A7";
  EXPECT_EQ(tocou(clip), 1);
  EXPECT_EQ(engine::conteudo().textoDoClip(clip), "Drag each picture to its word.");
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  plat::GameObject* peca = j.d.find("Canvas/Game2_part7/1");
  ASSERT_NE(peca, nullptr);
  EXPECT_TRUE(tk::showsPicture(f, peca->worldRect())) << "what moves is a picture";
}

// Nothing lies over the words: the loudspeaker's label is a caption under its picture, and the
// stars of the unit-4 tap screen stand clear of its question, which stays readable.
bool cruza(plat::Rect a, plat::Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Instrucoes, NothingIsDrawnOverTheWords) {
  {
    Jogo j("CHALLENGE_52_4", "CHA_Orvi2_4_7");
    ASSERT_TRUE(j.chegou);
    j.app.advance(4);
    plat::GameObject* ouvir = j.d.find("Canvas/Game2_part7/audio");
    ASSERT_NE(ouvir, nullptr);
    plat::Text* rotulo = ouvir->getInChildren<plat::Text>(true);
    ASSERT_NE(rotulo, nullptr);
    const plat::Rect b = ouvir->worldRect(), l = rotulo->go().worldRect();
    EXPECT_LT(l.y + l.h / 2, b.y) << "the label under the loudspeaker, not over it";
    for (plat::GameObject* alvo : j.d.find("Canvas/Game2_part7/Alvos")->children())
      EXPECT_FALSE(cruza(l, alvo->worldRect()) || cruza(b, alvo->worldRect())) << alvo->name();
    const tk::Drawn f = tk::draw();
    ASSERT_TRUE(f.ok());
    EXPECT_TRUE(tk::showsPicture(f, b));
    EXPECT_GE(tk::contrast(f, {l.x + l.w * 0.3f, l.y, l.w * 0.4f, l.h}), 3.0) << "the label is drawn, readable";
  }
  Jogo j("CHALLENGE_52_4", "CHA_Orvi2_4_8");
  ASSERT_TRUE(j.chegou);
  j.app.advance(1.0);  // the stars, one by one
  plat::GameObject* enunciado = j.d.find("Canvas/CHA_Orvi2_4_8/Enunciado");
  ASSERT_NE(enunciado, nullptr);
  for (int i = 0; i < 3; ++i) {
    plat::GameObject* estrela = j.d.find("Canvas/CHA_Orvi2_4_8/triangulo" + std::to_string(i));
    ASSERT_NE(estrela, nullptr) << i;
    EXPECT_FALSE(cruza(estrela->worldRect(), enunciado->worldRect())) << i;
  }
  const tk::Drawn f = tk::draw();
  ASSERT_TRUE(f.ok());
  const plat::Rect r = enunciado->worldRect();
  EXPECT_GE(tk::contrast(f, {r.x + r.w * 0.3f, r.y, r.w * 0.4f, r.h}), 3.0) << "the question stays readable";
}

}  // namespace
