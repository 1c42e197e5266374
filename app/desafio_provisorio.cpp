/*
 * Builds the configurable listen-and-click game first, then alters what it got back: each question
 * takes its answer's text, and a closing component with hidden result panels joins the same
 * canvas. The controller's end hook ties the two together, passing its hits and misses on when the
 * game finishes.
 */
#include "app/desafio_provisorio.h"

#include "activities/kit/fechamento.h"
#include "engine/base_ctrl.h"
#include "engine/scenes.h"
#include "platform/ui/ui_build.h"

namespace app {

namespace {

// A result panel that never takes a tap, so the back button stays usable.
plat::GameObject* painelResultado(plat::GameObject* canvas, const std::string& nome, const std::string& texto) {
  plat::Image* p = plat::ui::image(canvas, nome, {0, 0, 900, 260}, "", {1, 1, 1, 0.95f});
  p->raycastTarget = false;
  plat::ui::text(&p->go(), "Text", {0, 0, 860, 120}, texto, 64)->raycastTarget = false;
  p->go().setActive(false);
  return &p->go();
}

}  // namespace

void buildDesafioProvisorio(plat::Scene& s) {
  engine::OpcoesOuvirClicar opcoes;
  opcoes.nomeCena = "CHALLENGE_52_3";
  engine::VarPadraoObj* vp = engine::montaOuvirClicar(s, opcoes);
  for (auto& e : vp->PadraoPerguntas.ListaPerguntas) e.Pergunta = e.Resposta;
  vp->Padrao.TituloJogo = "Challenge 3";

  plat::GameObject* canvas = nullptr;
  // The canvas is one of the roots, so the game has to be built before this search; the last root
  // of that name is kept.
  for (plat::GameObject* r : s.roots())
    if (r->name() == "Canvas") canvas = r;
  // Above the activity menu or the stage it is opened on.
  canvas->get<plat::Canvas>()->sortingOrder = 20;
  auto* fim = canvas->add<kit::Fechamento>();
  plat::Text* pct = plat::ui::text(canvas, "TxtPorcentagem", {0, 200, 400, 100}, "", 72);
  pct->raycastTarget = false;
  fim->pcent = pct;
  fim->congrat = painelResultado(canvas, "PnlParabens", "Parabéns!");
  fim->tryagain = painelResultado(canvas, "PnlTenteNovamente", "Tente de novo!");

  auto* ctrl = vp->go().get<engine::BaseCtrl>();
  // The hook keeps a handle, tested before use, so a closing component that is already gone is
  // skipped.
  ctrl->fimProprio = [f = fim->handle<kit::Fechamento>()](engine::BaseCtrl& c) {
    if (f) f->acabaJogo("C", c.Acertos, c.Erros);
  };
}

}  // namespace app
