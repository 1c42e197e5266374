// The score panel as a child sees it at the end of an activity: over the last screen (also one
// drawn by a canvas that sorts above the panel's own), every figure legible and uncovered, the
// counts after their marks, the banner of the result, and Back taking the tap.
#include "activities/kit/placar.h"

#include <gtest/gtest.h>

#include "activities/kit/marca.h"
#include "activities/kit/tests/visivel.h"
#include "platform/store/prefs.h"
#include "platform/testkit/driver.h"
#include "platform/testkit/layout_check.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/ui_build.h"

namespace {

void atividade(plat::Scene& s) {
  plat::GameObject* jogo = plat::ui::canvas(s);
  plat::ui::panel(jogo, "Fundo", {0.1f, 0.1f, 0.12f, 1});
  plat::ui::text(jogo, "Pergunta", {0, 0, 800, 100}, "Where is the cat?", 40)->color = plat::Color::white();
  kit::placar(jogo);
  // The last screen of the chain, on a canvas of its own that sorts above the first.
  plat::GameObject* ultima = plat::ui::canvas(s, "CanvasUltima", 30);
  plat::ui::image(ultima, "Tela", {0, 0, 1600, 900}, "", {0.9f, 0.9f, 0.95f, 1});
  plat::ui::button(ultima, "BtnResposta", {0, -100, 300, 120}, "cat");
}

TEST(Placar, OverTheLastScreenEveryFigureIsLegibleAndUncoveredAndBackCloses) {
  struct Linha {
    int32_t acertos, erros;
    const char* pcent;
    const char* faixa;  // the banner that shows
  };
  for (const Linha& l : {Linha{9, 1, "90%", "congratTexto"}, Linha{2, 8, "20%", "tryagainTexto"}}) {
    SCOPED_TRACE(l.pcent);
    plat::TestApp app;
    plat::Driver d(app);
    plat::Registry::addScene("Atividade", &atividade);
    plat::Registry::addScene("Menu", [](plat::Scene& s) { plat::ui::canvas(s, "CanvasMenu"); });
    app.load("Menu");
    plat::prefs().setString("CenaChamada", "Atividade");
    app.eng().loadScene("Atividade", plat::LoadMode::Additive);
    app.runFrames(2);
    d.find("Canvas")->get<kit::Fechamento>()->acabaJogo("", l.acertos, l.erros);
    app.runFrames(1);
    EXPECT_EQ(d.text("pcent"), l.pcent);
    EXPECT_EQ(d.text("acertouX"), std::to_string(l.acertos));
    EXPECT_EQ(d.text("errouX"), std::to_string(l.erros));
    EXPECT_EQ(d.text("marcaAcerto"), kit::kSinalCerto);
    EXPECT_EQ(d.text("marcaErro"), kit::kSinalErrado);
    for (const char* nome : {"pcent", "marcaAcerto", "acertouX", "marcaErro", "errouX", l.faixa, "BtnVoltar"}) {
      SCOPED_TRACE(nome);
      ASSERT_TRUE(d.visible(nome));
      EXPECT_EQ(kit::teste::descoberto(d, d.find(nome)), "");
    }
    const auto problemas = plat::testkit::LayoutCheck{}.run();
    EXPECT_TRUE(problemas.empty()) << plat::testkit::report(problemas);
    ASSERT_TRUE(d.tap("BtnVoltar"));
    app.runFrames(2);
    EXPECT_EQ(app.eng().sceneNames(), std::vector<std::string>{"Menu"});
    plat::Registry::clear();
  }
}

}  // namespace
