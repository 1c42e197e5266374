/*
 * Runs three pairing games in which a pick first stores an id and a judging step later compares
 * two ids. In the first two, the ids must be set before the judging call, and the latch `contou_`
 * lets either the win or the loss through. There a win is looked at again when the hit clip ends,
 * while a third miss is settled inside the judging call. The third game instead leaves its
 * counting to contaResposta. All three give their feedback through somDoPar.
 */
#include "activities/orvik1/pares.h"

#include <algorithm>
#include <functional>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"

namespace orvik1 {

namespace {

// Plays a clip once and gives its length.
double tocaClip(const plat::Comp<plat::AudioSource>& fonte, const plat::AudioClip& clip) {
  if (clip && fonte) fonte->playOneShot(clip);
  // The length depends on the clip alone: without a source nothing sounds, but the caller still
  // waits as long.
  return clip ? clip.length() : 0;
}

// The feedback of a pair, started on the part itself: the blocker is up while the clip plays once;
// `depois` runs when it has ended, before the blocker goes.
plat::Seq somDoPar(plat::Comp<kit::Parte> p, bool acerto, std::function<void()> depois) {
  kit::mostra(p->fundoEspera, true);
  const double duracao = tocaClip(p->tocaAudio, acerto ? p->somAcerto : p->somErro);
  // Without a clip there is no wait, and `depois` follows directly, so a part with no sounds can
  // still be won.
  if (duracao > 0) co_await plat::wait(duracao);
  if (depois) depois();
  kit::mostra(p->fundoEspera, false);
}

// Whether a pair button takes taps: its raw image catches them, and its button is off while it
// takes none, so it does not stand there as a control that answers nothing.
void alvo(plat::GameObject* o, bool recebe) {
  if (auto* raw = o ? o->get<plat::RawImage>() : nullptr) raw->raycastTarget = recebe;
  if (auto* b = o ? o->get<plat::Button>() : nullptr) b->interactable = recebe;  // held: no control to tap
}

}  // namespace

// ------------------------------------------------------------------ Cha5_part9

Cha5_part9::Cha5_part9() {
  entrega = Entrega::Propria;
  voltaFechaCena = true;
}

void Cha5_part9::comeca() { kit::comecaJogo(btStart, fundoEspera, objetosJogo); }

void Cha5_part9::responder(plat::GameObject* clicado) {
  // A pair is judged only once the choice returns one; until then the pick just stays stored in
  // `escolha`.
  if (auto par = escolha.responder(clicado)) testaAcerto(par->primeiro, par->segundo);
}

void Cha5_part9::testaAcerto(const std::string&, const std::string&) {
  // The two names passed in play no part: the ids left by clickBtsSom and clickBt decide, so those
  // must run before responder.
  if (idDoSom == idImg) {
    // Ids count from 1 and the list from 0, so pair 3 shows linhas[2]. The id is widened before
    // the subtraction so that even the lowest 32-bit value cannot overflow.
    if (plat::GameObject* linha = kit::elemento(linhas, int64_t{idDoSom} - 1, gameObject()->name() + " linhas"))
      linha->setActive(true);
    ++rodadaAtual;
    // Raised before the sound starts, because the step after the clip reads this counter to see
    // whether the part is won.
    ++contaAcertos;
    kit::mostra(bloqueiaBaixo, false);
    kit::mostra(bloqueiaCima, false);
    tocaSom("acerto");
    escolha.esvazia();
    return;
  }
  tocaSom("erro");
  ++contaErros;
  kit::mostra(bloqueiaBaixo, false);
  kit::mostra(bloqueiaCima, false);
  // The count is tested before the latch, so the first two misses do not close it and a later win
  // can still be counted.
  if (contaErros == 3 && contou_.fecha()) {
    kit::somaUm("errosCalc");
    passaAdiante();
    kit::mostra(fundoEspera, false);
    return;
  }
  // The selection marks of the two wrong choices.
  for (const std::string& nome : {"circ" + std::to_string(idImg), "cont" + std::to_string(idDoSom)})
    if (plat::GameObject* m = plat::engine().find(nome)) m->setActive(false);
  escolha.esvazia();
}

void Cha5_part9::passaAdiante() {
  kit::mostra(gameAtual, false);
  kit::mostra(proximoGame, true);
}

void Cha5_part9::tocaSom(const std::string& qualsom) {
  const bool acerto = qualsom == "acerto";
  start(somDoPar(handle<kit::Parte>(), acerto, [this, acerto] {
    // Judged when the clip has ended, not when it starts. If a third miss has closed the latch
    // meanwhile, the win is not counted.
    if (acerto && contaAcertos == 3 && contou_.fecha()) {
      kit::somaUm("acertosCalc");
      passaAdiante();
    }
  }));
}

void Cha5_part9::esperaTocar() { start(kit::seguraBloqueio(fundoEspera, 2.0)); }

// ------------------------------------------------------------------ Game5_part10

Game5_part10::Game5_part10() {
  entrega = Entrega::Propria;
  voltaFechaCena = true;
}

void Game5_part10::comeca() { kit::comecaJogo(btStart, fundoEspera, objetosJogo); }

// This pick judges at once, so clickBtsSom and setaContorno must already have run for it.
void Game5_part10::clickBt(int32_t id) {
  idImg = id;
  testaAcerto();
}

void Game5_part10::testaAcerto() {
  if (idDoSom != idImg) {
    tocaSom("erro");
    ++contaErros;
    if (contaErros == 3 && contou_.fecha()) {
      kit::somaUm("errosCalc");
      acabaJogo();
    }
    return;
  }
  const std::string quem = gameObject()->name();
  plat::GameObject* figura = kit::elemento(imgResposta, contornonum, quem + " imgResposta");
  plat::GameObject* contorno = kit::elemento(contornos, contornonum, quem + " contornos");
  // Both objects are needed before anything changes: without one of them the answer is neither
  // counted nor heard.
  if (!figura || !contorno) return;
  ++rodadaAtual;
  // The picture's button goes off so that further taps on it cannot raise the count towards six.
  if (auto* b = figura->get<plat::Button>()) b->interactable = false;
  contorno->setActive(true);
  ++contaAcertos;
  tocaSom("acerto");
  perguntaOuResposta.clear();
}

void Game5_part10::tocaSom(const std::string& qualsom) {
  const bool acerto = qualsom == "acerto";
  start(somDoPar(handle<kit::Parte>(), acerto, [this, acerto] {
    if (acerto && contaAcertos == 6 && contou_.fecha()) {
      kit::somaUm("acertosCalc");
      acabaJogo();
    }
  }));
}

void Game5_part10::esperaTocar() { start(kit::seguraBloqueio(fundoEspera, 1.0)); }

void Game5_part10::acabaJogo() {
  if (fechamento)
    fechamento->acabaJogo(codigo);
  else
    plat::log("Game5_part10: no closing step");
}

// ------------------------------------------------------------------ Cha_orvi1_4_part5

Cha_orvi1_4_part5::Cha_orvi1_4_part5() {
  acertosPrecisos = 4;
  logaContadores = true;
}

bool Cha_orvi1_4_part5::marca(plat::GameObject* botao, bool doGrupo1) {
  std::vector<plat::Obj>& bordas = doGrupo1 ? bordaVermelha : bordaVermelha2;
  std::vector<plat::Obj>& botoes = doGrupo1 ? blockBtn : blockBtn2;
  // The smaller of the two list sizes is the limit, so one index is valid for both the border and
  // the button.
  const std::optional<size_t> n =
      kit::indiceDoNome(botao, std::min(bordas.size(), botoes.size()), gameObject()->name());
  if (!n) return false;
  kit::mostra(bordas[*n], true);
  alvo(botoes[*n].get(), false);
  (doGrupo1 ? guardaNum : guardaNum2) = static_cast<int32_t>(*n);
  if (devolveToque) {
    // `grupo1` still tells the group of the previous pick here, which is why it is updated only
    // after this block. Two picks running in group 1, with guardaNum2 at 3, give blockBtn2[3] its
    // taps back; a change of group gives them back to the button just switched off.
    if (grupo1 == doGrupo1)
      alvo(kit::elemento(doGrupo1 ? blockBtn2 : blockBtn, doGrupo1 ? guardaNum2 : guardaNum,
                         gameObject()->name() + " blockBtn"),
           true);
    else
      alvo(botoes[*n].get(), true);
  }
  grupo1 = doGrupo1;
  return true;
}

void Cha_orvi1_4_part5::ApareceContorno(plat::GameObject* Botao) { marca(Botao, true); }
void Cha_orvi1_4_part5::ApareceContorno2(plat::GameObject* Botao) { marca(Botao, false); }

// The matching marca call must come first, since a wrong pair is undone through `grupo1` and the
// stored button numbers. With ids 1, 2, 1 the first is stored, the second misses and leaves
// `clicou` and the stored id alone, and the third completes the pair.
void Cha_orvi1_4_part5::TestaAcerto(int32_t id) {
  if (!clicou) {
    clicou = true;
    guardaIdResp = id;
    return;
  }
  const std::string quem = gameObject()->name();
  if (id == guardaIdResp) {
    TocaSom("certo");
    plat::GameObject* b1 = kit::elemento(blockBtn, guardaIdResp, quem + " blockBtn");
    plat::GameObject* b2 = kit::elemento(blockBtn2, id, quem + " blockBtn2");
    // The id serves as index into both lists. Both buttons are switched off again because marca
    // may have given one of them its taps back.
    alvo(b1, false);
    alvo(b2, false);
    if (contaResposta(true)) TocaSomFinal();
    clicou = false;
    return;
  }
  TocaSom("errado");
  // The last pick is the wrong one, so only its border goes; the first pick keeps its mark while
  // it waits for a partner.
  const int32_t ultimo = grupo1 ? guardaNum : guardaNum2;
  if (plat::GameObject* borda = kit::elemento(grupo1 ? bordaVermelha : bordaVermelha2, ultimo, quem + " bordas"))
    borda->setActive(false);
  // The wrong pick takes taps again: its own pair is still to be made.
  alvo(kit::elemento(grupo1 ? blockBtn : blockBtn2, ultimo, quem + " blockBtn"), true);
}

void Cha_orvi1_4_part5::TocaSom(const std::string& som) {
  const bool certo = som == "certo";
  // A wrong pair counts when its clip has ended.
  start(somDoPar(handle<kit::Parte>(), certo, [this, certo] {
    if (!certo) contaResposta(false);
  }));
}

void Cha_orvi1_4_part5::TocaSomFinal() { start(finalSeq()); }

plat::Seq Cha_orvi1_4_part5::finalSeq() {
  // The clip is loaded when it is needed and replaces whatever `somFinal` held.
  somFinal = plat::AudioClip::load("Sons/CHALLEMGE_ORVI1/aplausos");
  const double duracao = tocaClip(tocaAudio, somFinal);
  if (duracao > 0) co_await plat::wait(duracao);
}

}  // namespace orvik1
