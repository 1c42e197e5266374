/*
 * A dropped button is judged by drag_ov1::julga, which reports to acertouErrou; that starts the
 * feedback in tocaSom and watches for the end of the round. The next round waits for the player:
 * esperarRodada brings up pulaRodada, whose click leads to proximaRodada. The flag estaTocando
 * ties the two classes together, holding the pieces still while feedback plays. Pair numbers index
 * imgsResposta and btsSom across all rounds, not within one.
 */
#include "activities/dictation/ov_1_1.h"

#include "activities/kit/parte.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace dictation {

namespace {

// Has to match the size of sortRodada, which is indexed by every position below this limit.
constexpr int32_t kRodadas = 6;
constexpr int32_t kParesPorRodada = 3;

// Gives null for an index out of range, an empty handle or an object without that component, so
// callers need a single test.
template <class T>
T* de(const std::vector<plat::Obj>& v, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= v.size() || !v[static_cast<size_t>(i)]) return nullptr;
  return v[static_cast<size_t>(i)]->get<T>();
}

plat::GameObject* objeto(const std::vector<plat::Obj>& v, int32_t i) {
  if (i < 0 || static_cast<size_t>(i) >= v.size()) return nullptr;
  return v[static_cast<size_t>(i)].get();
}

}  // namespace

void ov_1_1::Start() {
  for (const std::vector<plat::Obj>* pack : {&packsons1, &packsons2, &packsons3, &packsons4, &packsons5, &packsons6})
    engine::Randomizar::randomizaGO(std::span<const plat::Obj>(*pack));
  engine::Randomizar::randomizaNumero(std::span<int32_t>(sortRodada));
  // Home positions are read after the packs are shuffled; taken earlier, they would send a button
  // back to its place before the shuffle.
  for (const plat::Obj& b : btsSom)
    if (drag_ov1* d = b ? b->get<drag_ov1>() : nullptr) d->posIni = b->position();
}

// Turns a place in the playing order into an exercise: if sortRodada starts {4, 0}, position 0
// shows exercicios[4] and position 1 exercicios[0].
void ov_1_1::mostraRodada(int32_t posicao, bool mostra) {
  if (posicao < 0 || posicao >= kRodadas) return;
  if (plat::GameObject* e = objeto(exercicios, sortRodada[static_cast<size_t>(posicao)])) e->setActive(mostra);
}

void ov_1_1::alfa(float a) {
  for (const plat::Obj& o : imgsResposta)
    if (plat::Image* img = o ? o->get<plat::Image>() : nullptr) img->color.a = a;
}

void ov_1_1::colorirImagem() { alfa(1); }

void ov_1_1::comeca() {
  if (btStart) btStart->setActive(false);
  if (fundoEspera) fundoEspera->setActive(false);
  if (objetosJogo) objetosJogo->setActive(true);
  mostraRodada(rodadaAtual, true);
  start(esperaImagens());
}

// The pictures must already be at full alpha when this starts, as it only waits and fades them.
plat::Seq ov_1_1::esperaImagens() {
  if (fundoEspera) fundoEspera->setActive(true);
  co_await plat::wait(contaTempo);
  alfa(0.01f);
  if (fundoEspera) fundoEspera->setActive(false);
}

void ov_1_1::acertouErrou(int32_t certoOuErrado, const std::string& id) {
  plat::log("ov_1_1: drop " + std::to_string(certoOuErrado) + " of pair \"" + id + "\"");
  if (certoOuErrado != 1) {
    start(tocaSom("errado"));
    return;
  }
  // An id that gives -1 matches no picture or button, so tocaSom logs it and hides nothing, but
  // the drop still counts as right.
  idPraDesabilitar = plat::text::toInt(id, -1);
  start(tocaSom("certo"));
  // contaAcertos is raised inside tocaSom, so this test sees the current drop only if start() runs
  // the coroutine up to its first co_await before returning. Any wait added ahead of the counting
  // there would break the end of the round.
  if (contaAcertos != kParesPorRodada) return;
  ++rodadaAtual;
  ++exercicioN;
  if (rodadaAtual == kRodadas) acabaJogo();
  contaAcertos = 0;
  start(esperarRodada());
}

plat::Seq ov_1_1::tocaSom(std::string oque) {
  // Stays true until the clip has ended; podeMover reads it to refuse a drag meanwhile.
  estaTocando = true;
  const bool certo = oque == "certo";
  if (certo) {
    ++acertou;
    ++contaAcertos;
    plat::Image* img = de<plat::Image>(imgsResposta, idPraDesabilitar);
    plat::GameObject* bt = objeto(btsSom, idPraDesabilitar);
    if (!img || !bt) plat::log("ov_1_1: no picture or sound button for pair " + std::to_string(idPraDesabilitar));
    if (img) img->color.a = 1;
    if (bt) bt->setActive(false);
  } else {
    ++errou;
  }
  const plat::AudioClip clip = certo ? acAcerto : acErro;
  co_await kit::tocaEEspera(go().get<plat::AudioSource>(), clip);
  foiClick = true;
  podeTocar = true;
  estaTocando = false;
}

plat::Seq ov_1_1::esperarRodada() {
  co_await plat::wait(3);
  if (plat::GameObject* primeiro = objeto(exercicios, 0)) primeiro->setActive(false);
  if (pulaRodada) pulaRodada->setActive(true);
  if (fundo) fundo->setActive(true);
}

void ov_1_1::proximaRodada() {
  // After the sixth round rodadaAtual is 6 and there is nothing left to show.
  if (rodadaAtual >= kRodadas) return;
  mostraRodada(rodadaAtual, true);
  // The last fade left every picture at alpha 0.01, so they are restored before the new viewing
  // time begins.
  colorirImagem();
  start(esperaImagens());
  // acertouErrou has already advanced rodadaAtual, so the finished round is one behind it.
  mostraRodada(rodadaAtual - 1, false);
  if (pulaRodada) pulaRodada->setActive(false);
  if (fundo) fundo->setActive(false);
}

void ov_1_1::avancaRodada() {
  if (pulaRodada) pulaRodada->setActive(false);
}

void ov_1_1::esperaPraTocarDeNovo() { start(bloqueiaAudio()); }

// Covers the sound buttons of all rounds, so one word can't be started over another within 1.3 s.
plat::Seq ov_1_1::bloqueiaAudio() {
  for (size_t i = 0; i < btsSom.size(); ++i)
    if (plat::Button* b = de<plat::Button>(btsSom, static_cast<int32_t>(i))) b->interactable = false;
  co_await plat::wait(1.3);
  for (size_t i = 0; i < btsSom.size(); ++i)
    if (plat::Button* b = de<plat::Button>(btsSom, static_cast<int32_t>(i))) b->interactable = true;
}

void ov_1_1::ckickBt(int32_t id) {
  podeTocar = !podeTocar;
  start(daTempo(id));
}

void ov_1_1::clickBtsSom(int32_t id) {
  idDoSom = id;
  podeTocar = !podeTocar;
  start(daTempo(id));
}

plat::Seq ov_1_1::daTempo(int32_t id) {
  co_await plat::wait(0.05);
  esperaClick(id);
}

void ov_1_1::BtnVoltar() { kit::fechaCenaChamada(); }

void ov_1_1::acabaJogo() {
  if (!fechamento) {
    plat::log("ov_1_1: no closing step");
    return;
  }
  fechamento->acabaJogo("D", acertou, errou);
  totaliza = fechamento->totaliza;
}

// ------------------------------------------------------------------ pieces

drag_ov1::drag_ov1() {
  // With the stems swapped for a blank, "btSomCG2" + "7" and "imagemCG2" + "7" both come down to "
  // 7", which is how a button and its picture are found equal.
  casaNoInicio = false;
  tiraDaPeca = "btSomCG2";
  poeNaPeca = " ";
  tiraDoAlvo = "imagemCG2";
  poeNoAlvo = " ";
}

bool drag_ov1::podeMover() const { return !scriptPrincipal || !scriptPrincipal->estaTocando; }

void drag_ov1::julga(bool iguais, plat::GameObject& outro) {
  if (!scriptPrincipal) {
    plat::log("drag_ov1 \"" + go().name() + "\": no game to tell");
    return;
  }
  // Both flags are cleared before reporting, because tocaSom sets them again when its clip ends.
  scriptPrincipal->podeTocar = false;
  scriptPrincipal->foiClick = false;
  if (iguais) {
    // A matched piece can't be dragged again.
    podeArrastar = false;
    scriptPrincipal->acertouErrou(1, nomeObj);
  } else if (outro.layer() == 11) {
    scriptPrincipal->acertouErrou(2, nomeObj);
  }
}

drag_ov3::drag_ov3() {
  segue = false;
  julgaSoltura = false;
}

}  // namespace dictation
