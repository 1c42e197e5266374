/*
 * Judges a chosen sound against a chosen answer and keeps the score of the pairs. The two numbers
 * are stored first, then testaAcerto compares them: a mismatch goes to the shared wrong-try path,
 * a match to the subclass's parCerto. The hand-over starts only when conta returns true on the
 * deciding try.
 */
#include "activities/orvik4/pares.h"

#include "activities/orvik4/digitadas.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace orvik4 {

void ParesDeSom::aoIniciar() { engine::Randomizar::randomizaGO(std::span<const plat::Obj>(btAudio)); }

plat::Seq ParesDeSom::tocaSom(std::string qualsom) {
  if (qualsom == "acertou" || qualsom == "errou") {
    const plat::AudioClip clip = qualsom == "acertou" ? acAcerto : acErro;
    co_await somComBloqueio(fundoEspera, tocador, clip, 2.0);
    co_return;
  }
  if (idAudio < 0 || static_cast<size_t>(idAudio) >= acRodadas.size()) {
    plat::log("\"" + go().name() + "\": no sound " + std::to_string(idAudio));
    co_return;
  }
  co_await somComBloqueio(fundoEspera, tocador, acRodadas[static_cast<size_t>(idAudio)]);
}

void ParesDeSom::tentativaErrada() {
  start(tocaSom("errou"));
  ++erros;
  if (erros == 3 && conta(false)) start(proxJogo());
}

bool ParesDeSom::desligaBotaoDoSom() const {
  plat::GameObject* o = plat::engine().find("btAudio" + std::to_string(idAudio));
  plat::Button* b = o ? o->get<plat::Button>() : nullptr;
  if (!b) return false;
  b->interactable = false;
  return true;
}

void ParesDeSom::testaAcerto() {
  if (idObj != idAudio) {
    tentativaErrada();
    return;
  }
  if (!parCerto()) plat::log("\"" + go().name() + "\": pair " + std::to_string(idObj) + " has no objects; not judged");
}

bool CHA_ORVI4_6_6::parCerto() {
  // Checked before any effect: returning false must leave the score, the sounds and the blocker
  // untouched, since testaAcerto then reports the pair as not judged.
  if (!plat::engine().find("btAudio" + std::to_string(idAudio))) return false;
  start(tocaSom("acertou"));
  if (bloqueiaClickInicial) bloqueiaClickInicial->setActive(true);
  ++acertos;
  desligaBotaoDoSom();
  if (acertos == 3 && conta(true)) start(proxJogo());
  return true;
}

bool CHA_ORVI4_6_5::parCerto() {
  // The range tests come first, so an idObj of -1 or one past the list never reaches the index.
  const bool temMarca = idObj >= 0 && static_cast<size_t>(idObj) < respostas.size() && respostas[static_cast<size_t>(idObj)];
  if (!temMarca || !plat::engine().find("btAudio" + std::to_string(idAudio))) return false;
  start(tocaSom("acertou"));
  ++acertos;
  desligaBotaoDoSom();
  respostas[static_cast<size_t>(idObj)]->setActive(true);
  if (plat::GameObject* t = plat::engine().find("traceja" + std::to_string(idObj)))
    if (auto* r = t->get<plat::RawImage>()) r->setEnabled(true);
  // The sixth pair does not call conta: it only opens the field, and testaAcertoInput records the
  // win.
  if (acertos == 6) {
    if (bloqueiaInput) bloqueiaInput->setActive(false);
    if (bloqueiaClickInicial) bloqueiaClickInicial->setActive(true);
  }
  return true;
}

void CHA_ORVI4_6_5::testaAcertoInput() {
  // An empty result ends the call without a sound or a spent try; only a false one counts as
  // wrong.
  const std::optional<bool> certo = confereTextoCompara();
  if (!certo) return;
  if (!*certo) {
    tentativaErrada();
    return;
  }
  if (acertoInput) acertoInput->setActive(true);
  start(tocaSom("acertou"));
  if (conta(true)) start(proxJogo());
}

}  // namespace orvik4
