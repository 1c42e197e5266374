/*
 * Judges pieces dropped on targets by comparing their names, and plays a numbered piece's question
 * when it is clicked. A right drop goes from ConfereAcerto through revelaResposta, which hides the
 * piece and shows its answer, to contaResposta; a wrong one is marked, sounded and counted.
 * aoIniciar has to run first, since it may set the waiting background and the number of right
 * answers needed, which the later steps read.
 */
#include "activities/kit/arrasta_e_liga.h"

#include "activities/kit/marca.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace kit {

// Returns -1 for an empty name or one with a non-digit; the limit of nine digits keeps the value,
// at most 999999999, within int32_t.
int32_t numeroDoNome(const std::string& nome) {
  if (nome.empty() || nome.size() > 9) return -1;
  for (char c : nome)
    if (c < '0' || c > '9') return -1;
  return plat::text::toInt(nome, -1);
}

void ArrastaELiga::aoIniciar() {
  if (blockTelaComoFundo) fundoEspera = blockTela;
  if (venceComTodas) acertosPrecisos = static_cast<int32_t>(respostas.size());
  if (embaralha) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(botoesList));
}

void ArrastaELiga::revelaResposta(plat::GameObject& btn) {
  if (PecaDesafio* p = btn.get<PecaDesafio>()) p->Volta = plat::Obj();
  btn.setActive(false);
  if (!prefixoTexto.empty()) {
    plat::GameObject* o = plat::engine().find(prefixoTexto + btn.name());
    if (plat::Text* t = o ? o->get<plat::Text>() : nullptr)
      t->setEnabled(true);
    else
      plat::log("ArrastaELiga: no text \"" + prefixoTexto + btn.name() + "\"");
  } else if (!respostas.empty()) {
    // Indexes from 0: a fixed answer is always the first, otherwise idTexto picks it, and an index
    // outside the list is logged.
    const int32_t i = respostaFixa ? 0 : idTexto;
    if (i >= 0 && i < static_cast<int32_t>(respostas.size()) && respostas[static_cast<size_t>(i)])
      respostas[static_cast<size_t>(i)]->setActive(true);
    else
      plat::log("ArrastaELiga: \"" + go().name() + "\" has no answer " + std::to_string(i));
  } else if (textoResposta) {
    textoResposta->setActive(true);
  }
  if (aoRevelar) aoRevelar(btn);
  if (esperaNoAcerto && fundoEspera) fundoEspera->setActive(true);
}

void ArrastaELiga::ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn) {
  if (!colisor || !btn) {
    plat::log("ArrastaELiga: a drop without its target or piece");
    return;
  }
  if (pecasNumeradas && numeroDoNome(btn->name()) < 1) {
    plat::log("ArrastaELiga: piece \"" + btn->name() + "\" is not numbered; the drop is not judged");
    return;
  }
  if (colisor->name() == btn->name()) {
    marca(colisor, true);
    if (revelaEmCada || (!contou() && acerto < acertosPrecisos)) {
      revelaResposta(*btn);
      if (certoEmCada) TocaSom("certo");
    }
    // contaResposta stands first so that the answer is counted even when "certo" has already
    // played above.
    if (contaResposta(true) && !certoEmCada) TocaSom("certo");
    return;
  }
  marca(colisor, false, kMarcaDeErro);
  TocaSom("errado");
  contaResposta(false);
}

void ArrastaELiga::ClickAudio(plat::GameObject* btn) {
  if (!btn) return;
  const int32_t n = numeroDoNome(btn->name());
  if (n < 1 || n > static_cast<int32_t>(perguntaAudios.size())) {
    plat::log("ArrastaELiga: piece \"" + btn->name() + "\" has no question clip");
    return;
  }
  if (PecaDesafio* p = btn->get<PecaDesafio>(); p && p->arrastando) return;
  // With cliqueMudoComSom set, a click during a clip is dropped, not queued.
  if (cliqueMudoComSom && tocaAudio && tocaAudio->isPlaying()) return;
  // Names count from 1 and the clips from 0, so piece "3" plays clip 2.
  TocarSomPergunta(n - 1);
}

void ArrastaELiga::TocarSomPergunta(int32_t posicao) { start(perguntaSeq(posicao)); }

plat::Seq ArrastaELiga::perguntaSeq(int32_t posicao) {
  // The handle is kept across the wait, so the object shown is the one hidden afterwards.
  const plat::Obj bloco = perguntaNoFundo ? fundoEspera : blockTela;
  if (bloco) bloco->setActive(true);
  co_await tocaEEspera(tocaAudio, perguntaAudios[static_cast<size_t>(posicao)]);
  if (bloco) bloco->setActive(false);
}

}  // namespace kit
