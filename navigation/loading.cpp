/*
 * Builds the loading panel and plays its animation, then hands over to the "Modulos" scene.
 * buildLoadingPanel places the pieces in their starting poses and returns the panel inactive,
 * leaving it to the caller to show it and call IniciarLoading. That call queues the tweens and,
 * when Game is set, starts the timed sequence that loads the next scene and hides the panel.
 */
#include "navigation/loading.h"

#include <string>

#include "engine/figuras.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace navigation {

using plat::Ease;
using plat::GameObject;
using plat::Vec3;

namespace {
// Where the clouds drift to, in the panel's own units.
const Vec3 kNuvemDestino[4] = {{487, 288, 0}, {-717, 221, 0}, {375, -309, 0}, {-544, -175, 0}};
// Where the panel's clouds wait, off the sides of the screen.
const Vec3 kNuvemInicio[4] = {{1400, 288, 0}, {-1600, 221, 0}, {1300, -309, 0}, {-1500, -175, 0}};

bool livroSemCameraDoMenu(int livro) { return livro == 51 || livro == 69; }
}  // namespace

void Loading::IniciarLoading() {
  // The builder already attaches this component; one is added only for a panel that was set up
  // without it.
  IKVYTween = go().get<engine::IKVYTween>();
  if (!IKVYTween) IKVYTween = go().add<engine::IKVYTween>();
  engine::IKVYTween& tw = *IKVYTween;

  tw.IniciarTweenEscala(LogoZelto.get(), 2, 0, Vec3::one(), Ease::OutBack);
  // Both bounds are needed: the list may hold fewer clouds than there are targets, and clouds
  // beyond the fourth have no target and stay put.
  for (size_t i = 0; i < ListaNuvens.size() && i < 4; ++i)
    tw.IniciarTweenPosition(ListaNuvens[i].get(), 0.5f, 0, kNuvemDestino[i], Ease::Linear);
  tw.IniciarTweenAlpha(LoadBorda.get(), 0.15f, 2.1f, 1, false, 0, false, false);
  tw.IniciarTweenEscala(LoadBarra.get(), 2, 2.1f, Vec3::one(), Ease::Linear);
  tw.IniciarTweenAlpha(LoadBorda.get(), 0.2f, 4.1f, 0, true, 0, true, false);

  // Without Game the animation plays alone and no scene follows.
  if (Game) start(PassaParaModulos());
}

plat::Seq Loading::PassaParaModulos() {
  co_await plat::wait(4);
  for (auto& o : desabilitaEmGame)
    if (o) o->setActive(false);
  Modulos();
  // Ends the tweens' steps still waiting on this panel: the panel simply vanishes.
  go().setActive(false);
}

void Loading::Modulos() {
  plat::engine().loadScene("Modulos", plat::LoadMode::Additive);
  // The scene above is loaded additively, so the menu's camera would otherwise remain beside it;
  // for books 51 and 69 it is removed for good, not just switched off.
  if (livroSemCameraDoMenu(plat::prefs().getInt("livroEscolhido")) && cameraMenuLogado)
    plat::engine().destroy(cameraMenuLogado.get());
}

void Loading::Sincro() { plat::engine().loadScene("Sincronia", plat::LoadMode::Additive); }

void Loading::VoltaGame() {
  plat::Scene* ativa = plat::engine().activeScene();
  if (!ativa) {
    plat::log("Loading: no active scene to load again");
    return;
  }
  plat::engine().loadScene(ativa->name(), plat::LoadMode::Single);
}

GameObject* buildLoadingPanel(GameObject* parent) {
  plat::Image* ceu = plat::ui::panel(parent, "PnlLoading", plat::Color::white());
  ceu->sprite = engine::figura::kCeu;
  GameObject* pnl = &ceu->go();

  GameObject* logo = &plat::ui::image(pnl, "LogoZelto", {0, 140, 640, 320}, "Imagens/Loading/logoZelto")->go();
  // The logo starts at scale zero because IniciarLoading grows it to full size.
  logo->setLocalScale({0, 0, 0});

  std::vector<plat::Obj> nuvens;
  for (int i = 0; i < 4; ++i) {
    // Each start shares its height with the target of the same index, so the clouds slide in
    // level: cloud 0 goes from x 1400 to 487 at y 288.
    const Vec3& p = kNuvemInicio[i];
    auto* n = plat::ui::image(pnl, "Nuvem" + std::to_string(i), {p.x, p.y, 360, 180},
                              "Imagens/Loading/nuvem" + std::to_string(i % 2));
    // The clouds cross the panel, so they must not catch taps meant for what lies under them.
    n->raycastTarget = false;
    nuvens.push_back(&n->go());
  }

  GameObject* borda = &plat::ui::image(pnl, "LoadBorda", {0, -300, 820, 56}, "Imagens/Loading/borda")->go();
  // The bar grows from its left end.
  GameObject* barra = &plat::ui::image(borda, "LoadBarra", {-400, 0, 800, 40}, "Imagens/Loading/barra")->go();
  // With the pivot on the left edge, x = -400 is the bar's left end; at full scale its 800 units
  // reach 400, inside the 820-wide frame.
  barra->tf().pivot = {0, 0.5f};
  barra->setLocalScale({0, 1, 1});
  borda->setActive(false);

  auto* tw = pnl->add<engine::IKVYTween>();
  auto* l = pnl->add<Loading>();
  l->LogoZelto = logo;
  l->ListaNuvens = nuvens;
  l->LoadBorda = borda;
  l->LoadBarra = barra;
  l->Game = pnl;
  l->IKVYTween = tw;
  pnl->setActive(false);
  return pnl;
}

}  // namespace navigation
