/*
 * Translates between stored language numbers and the enum, holds the current language, and keeps
 * Dialogo texts in step with it. Each Dialogo polls the shared `DLgs::idioma`, so changing that
 * static is enough and nobody has to be notified.
 */
#include "engine/dlgs.h"

#include "platform/store/prefs.h"
#include "platform/core/statics.h"
#include "platform/ui/ui.h"

namespace engine {

DLgs::IDIOMA DLgs::idioma = DLgs::IDIOMA::PADRAO;

namespace {
const bool kRegistrado = plat::Statics::add([] { DLgs::idioma = DLgs::IDIOMA::PADRAO; });
}  // namespace

DLgs::IDIOMA DLgs::IntToIdioma(int32_t idi) {
  switch (idi) {
    case 0: return IDIOMA::PORTUGUES;
    case 1: return IDIOMA::INGLES;
    case 2: return IDIOMA::ESPANHOL;
    default: return IDIOMA::PADRAO;
  }
}

int32_t DLgs::IdiomaToInt(IDIOMA idi) {
  switch (idi) {
    case IDIOMA::INGLES: return 1;
    case IDIOMA::ESPANHOL: return 2;
    default: return 0;
  }
}

// Unlike IntToIdioma, unknown numbers become PORTUGUES, so `idioma` is never PADRAO after this
// call.
void DLgs::SetaIdioma(int32_t idi) {
  switch (idi) {
    case 1: idioma = IDIOMA::INGLES; break;
    case 2: idioma = IDIOMA::ESPANHOL; break;
    default: idioma = IDIOMA::PORTUGUES; break;
  }
}

int32_t DLgs::IdiomaSalvo() { return plat::prefs().getInt(kChaveIdioma); }

void Dialogo::OnEnable() { start(Acompanha()); }

plat::Seq Dialogo::Acompanha() {
  while (true) {
    // Waiting first lets the `continue` paths below yield too; otherwise they would spin without
    // giving the frame back.
    co_await plat::wait(1e-8);
    if (DLgs::idioma == idiomaDoMeuCara) continue;
    auto indice = static_cast<size_t>(DLgs::IdiomaToInt(DLgs::idioma));
    plat::Text* t = go().get<plat::Text>();
    if (!t || indice >= Textos.size()) continue;
    // Comparing first avoids marking the vertices dirty on frames where nothing changed.
    if (t->text != Textos[indice]) {
      t->text = Textos[indice];
      t->setVerticesDirty();
    }
  }
}

}  // namespace engine
