/*
 * Deals a right and a wrong picture to two buttons and judges a tap by the texture the tapped
 * button shows. preencherTurno lays out the turn at turnoAtual. ConfereAcerto plays the answer's
 * sounds and, after a right tap, raises turnoAtual and calls preencherTurno again, which ends the
 * game once the turns run out.
 */
#include "activities/grendo/gv1_l12.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {
void mostraFigura(plat::Obj& botao, const std::string& figura) {
  if (!botao) return;
  if (auto* raw = botao->get<plat::RawImage>()) raw->texture = figura;
}
}  // namespace

plat::GameObject* gv1_l12::marca(const std::string& nome) const {
  for (const plat::Obj& m : ImagensAcertoErro)
    if (m && m->name() == nome) return m.get();
  plat::log("gv1_l12: no mark " + nome);
  return nullptr;
}

void gv1_l12::preencherTurno(bool primeiroAcesso) {
  // An empty Turnos also lands here, so the game then ends straight from Start.
  if (turnoAtual < 0 || static_cast<size_t>(turnoAtual) >= Turnos.size()) {
    fim_.termina();
    return;
  }
  const Turno& t = Turnos[static_cast<size_t>(turnoAtual)];
  if (plat::randomRange(0, 100) < 50) {
    mostraFigura(objPerg1, t.ImagemCerta);
    mostraFigura(objPerg2, t.ImagemErrada);
  } else {
    mostraFigura(objPerg1, t.ImagemErrada);
    mostraFigura(objPerg2, t.ImagemCerta);
  }
  // The fill made by Start stays silent; the first question is heard when PnlOk calls BtnTocarSom.
  if (!primeiroAcesso) start(tocarSom(t.AudioAntes));
}

plat::Seq gv1_l12::tocarSom(plat::AudioClip audio) {
  if (pnlEspera) pnlEspera->setActive(true);
  if (audioSource && audio) audioSource->playOneShot(audio);
  co_await plat::wait(audio ? audio.length() : 0);
  if (pnlEspera) pnlEspera->setActive(false);
}

void gv1_l12::PnlOk(plat::GameObject* pnlOk) {
  if (pnlOk) pnlOk->setActive(false);
  BtnTocarSom();
}

void gv1_l12::BtnTocarSom() {
  // A negative turnoAtual becomes a huge value in the cast, so this one test rejects it too.
  if (static_cast<size_t>(turnoAtual) < Turnos.size()) start(tocarSom(Turnos[static_cast<size_t>(turnoAtual)].AudioAntes));
}

void gv1_l12::CliqueBtn(plat::GameObject* go) {
  if (!go || fim_.terminou()) return;
  if (pnlEspera) pnlEspera->setActive(true);
  start(ConfereAcerto(go->handle()));
}

plat::Seq gv1_l12::ConfereAcerto(plat::Obj go) {
  if (pnlEspera) pnlEspera->setActive(true);
  if (static_cast<size_t>(turnoAtual) >= Turnos.size()) co_return;
  // A copy, so the turn's clips stay valid across the waits below.
  const Turno t = Turnos[static_cast<size_t>(turnoAtual)];
  auto* raw = go->get<plat::RawImage>();
  const bool certo = raw && raw->texture == t.ImagemCerta;
  if (certo) {
    plat::GameObject* m = marca(go->name() + "Acerto");
    // Kept as a handle because the mark is used again after the waits and may be gone by then.
    plat::Obj mh = m ? m->handle() : plat::Obj();
    if (mh) mh->setActive(true);
    co_await tocarSom(t.AudioDepois);
    co_await tocarSom(audioAcerto);
    ++turnoAtual;
    // The next question is started, not awaited, so the mark is hidden without waiting for it to
    // finish.
    preencherTurno(false);
    if (mh) mh->setActive(false);
  } else {
    plat::GameObject* m = marca(go->name() + "Erro");
    plat::Obj mh = m ? m->handle() : plat::Obj();
    if (mh) mh->setActive(true);
    co_await tocarSom(audioErro);
    if (mh) mh->setActive(false);
  }
}

}  // namespace grendo
