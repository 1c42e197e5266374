/*
 * Builds the common fields, targets and pieces of a drag part, then plays a drag on them and
 * counts the sounds it made. Targets and pieces both carry trigger areas; a target is known by its
 * tag, a piece by the class given to poePeca. The drag moves the pointer frame by frame instead of
 * jumping, and the count is read from the shared audio log.
 */
#include "activities/orvik1/tests/support/arraste_cena.h"

#include <algorithm>

#include "activities/orvik1/arraste.h"
#include "platform/media/audio.h"
#include "platform/physics/physics.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace orvik1::teste {

void preparaParte(kit::Parte& p, const std::string& prefixo, bool proximo) {
  plat::GameObject* o = p.gameObject();
  p.somAcerto = plat::AudioClip::ofLength("acerto", 1.0);
  p.somErro = plat::AudioClip::ofLength("erro", 0.3);
  p.tocaAudio = o->add<plat::AudioSource>();
  p.tocaAudio->playOnAwake = false;
  plat::GameObject* espera = plat::ui::node(o, prefixo + "Espera", {900, 500, 4, 4});
  espera->setActive(false);
  p.fundoEspera = espera;
  if (proximo) {
    // A sibling of the part, not a child, so it can be shown while the part itself is switched
    // off.
    plat::GameObject* prox = plat::ui::node(o->parent(), prefixo + "Proximo", {0, 0, 4, 4});
    prox->setActive(false);
    p.proximoGame = prox;
  }
}

kit::Fechamento* placar(plat::GameObject* o, const std::string& prefixo) {
  auto* f = o->add<kit::Fechamento>();
  plat::GameObject* painel = plat::ui::node(o->parent(), prefixo + "Painel", {0, 0, 4, 4});
  painel->setActive(false);
  f->painelScore = painel;
  f->pcent = plat::ui::text(painel, prefixo + "pcent", {0, 0, 100, 40}, "");
  return f;
}

plat::GameObject* alvo(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& tag) {
  plat::Image* img = plat::ui::image(pai, nome, r);
  // The target takes no pointer hits; it is met through its trigger area.
  img->raycastTarget = false;
  img->go().setTag(tag);
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return &img->go();
}

plat::GameObject* peca(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& classe) {
  plat::Button* b = plat::ui::button(pai, nome, r, nome);
  b->go().add<plat::BoxCollider2D>()->isTrigger = true;
  poePeca(b->go(), classe);
  return &b->go();
}

void solta(plat::TestApp& app, plat::Driver& d, plat::GameObject* peca, plat::GameObject* alvo) {
  auto& es = plat::eventSystem();
  // Both points are read before the press, because the piece moves once the drag begins.
  const plat::Vec2 a = d.screenPoint(peca), b = d.screenPoint(alvo);
  es.pointerDown(a);
  app.runFrames(1);
  for (int i = 1; i <= 8; ++i) {
    // At i = 8 the factor is 1, so the pointer has reached b a frame before the release.
    es.pointerMove(plat::Vec2::lerp(a, b, static_cast<float>(i) / 8));
    app.runFrames(1);
  }
  es.pointerUp(b);
  app.runFrames(2);
}

int tocou(const std::string& clip) {
  const auto& l = plat::audioLog();
  return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const plat::AudioEvent& e) {
    return e.clip == clip && (e.kind == plat::AudioEvent::OneShot || e.kind == plat::AudioEvent::Play);
  }));
}

}  // namespace orvik1::teste
