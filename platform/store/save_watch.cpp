/*
 * Checks both stores on every animate call and uses aviso_ as the notice's state: null means none
 * stands, so it is built when something is first kept and destroyed once both stores have written
 * everything.
 */
#include "platform/store/save_watch.h"

#include "platform/core/log.h"
#include "platform/store/files.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui_build.h"

namespace plat {

std::string SaveWatch::texto(int idioma) {
  switch (idioma) {
    case 0: return "Não foi possível salvar o resultado: falta espaço no aparelho. Ele será salvo quando houver espaço.";
    case 1: return "The result could not be saved: the device is out of space. It will be saved when there is space.";
    default: return "No se pudo guardar el resultado: falta espacio en el dispositivo. Se guardará cuando haya espacio.";
  }
}

void SaveWatch::animate(double dt) {
  const bool guardando = prefs().keptCount() > 0 || files().keptCount() > 0;
  if (!guardando) {
    if (aviso_) mostra(false);
    // Restarting the count here gives the next failure a full interval before its first retry.
    espera_ = 0;
    return;
  }
  if (!aviso_) mostra(true);
  espera_ += dt;
  // With dt at 0.016 the sum is 0.992 after 62 frames, so the 63rd, at 1.008, retries.
  if (espera_ < kIntervalo) return;
  espera_ = 0;
  const bool tudo = prefs().saveKept() && files().saveKept();
  if (tudo) {
    log("saved: every result kept in memory is written");
    mostra(false);
  }
}

void SaveWatch::mostra(bool sim) {
  Engine& e = engine();
  if (!sim) {
    if (aviso_) e.destroy(aviso_);
    aviso_ = nullptr;
    return;
  }
  log("not saved: " + texto(1));
  aviso_ = ui::canvas(e.persistentScene(), kAviso, 32000);
  Image* faixa = ui::image(aviso_, "Faixa", {0, 470, 1800, 120}, "", Color{0.55f, 0.08f, 0.08f, 0.92f});
  Text* t = ui::text(faixa->gameObject(), "Texto", {0, 0, 1740, 110},
                     texto(prefs().getInt("ZeltoMikosAdventure_idiomaSel")), 34);
  t->color = Color::white();
  t->alignment = TextAnchor::MiddleCenter;
  faixa->raycastTarget = false;  // over the screen, never in the way of a tap
  t->raycastTarget = false;
}

void SaveWatch::objectFreed(GameObject* o) {
  // When the notice is freed elsewhere, dropping the pointer keeps mostra from destroying it
  // again, and the next animate builds a new one if changes are still kept.
  if (o == aviso_) aviso_ = nullptr;
}

}  // namespace plat
