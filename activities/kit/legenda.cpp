/*
 * Finds the button's first text, inactive ones included, and re-anchors it below the picture; a
 * button without an image or text skips that step.
 */
#include "activities/kit/legenda.h"

namespace kit {

plat::Button* comLegenda(plat::Button* b, int tamanho) {
  if (!b) return b;
  if (auto* img = b->go().get<plat::Image>()) img->preserveAspect = true;
  if (plat::Text* t = b->go().getInChildren<plat::Text>(true)) {
    plat::Transform& tf = t->go().tf();
    // Both anchors sit on the bottom edge, so the strip is 40 wider than its parent and 34 high.
    tf.anchorMin = {0, 0};
    tf.anchorMax = {1, 0};
    tf.sizeDelta = {40, 34};
    t->go().setAnchoredPosition({0, -14});
    t->fontSize = tamanho;
  }
  return b;
}

}  // namespace kit
