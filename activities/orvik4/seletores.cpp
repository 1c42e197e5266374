/*
 * Runs a picture quiz in which the pressed hand decides which of two answer fields is read.
 * aoIniciar locks the fields, abreRodada frees the two hand buttons, clicouMaos opens one field
 * and the check, and TestarAcerto hands the comparison to julga. acertou then moves numRodada on
 * and either opens the next round or ends the screen. These steps share numRodada and qualMao.
 */
#include "activities/orvik4/seletores.h"

#include "activities/kit/resposta.h"
#include "platform/core/log.h"

namespace orvik4 {

namespace {

void ativo(const plat::Comp<plat::Button>& b, bool on) {
  if (b) b->interactable = on;
}
void ativo(const plat::Comp<plat::InputField>& f, bool on) {
  if (f) f->interactable = on;
}
void mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

void Cha_orvi4_2_part6::aoIniciar() {
  checkAtivo(false);
  ativo(btMaoEsq, false);
  ativo(btMaoDir, false);
  trancaCampos();
  abreRodada();
}

void Cha_orvi4_2_part6::trancaCampos() {
  ativo(campoEsquerda, false);
  ativo(campoDireita, false);
  mostra(textoFixoEsquerda, false);
  mostra(textoFixoDireita, false);
}

void Cha_orvi4_2_part6::esvazia() {
  if (campoEsquerda) campoEsquerda->setText("");
  if (campoDireita) campoDireita->setText("");
}

void Cha_orvi4_2_part6::abreRodada() {
  esvazia();
  ativo(btMaoEsq, true);
  ativo(btMaoDir, true);
  if (numRodada < 0 || static_cast<size_t>(numRodada) >= atividades.size()) {
    plat::log("Cha_orvi4_2_part6: no round " + std::to_string(numRodada));
    return;
  }
  if (atvImagem) {
    atvImagem->sprite = atividades[static_cast<size_t>(numRodada)].imagemAtv;
    atvImagem->setNativeSize();
  }
}

void Cha_orvi4_2_part6::clicouMaos(const std::string& qual) {
  checkAtivo(true);
  // A press wipes both fields, so changing hands discards what was typed on the other side.
  esvazia();
  const bool esquerda = qual == "esquerda";
  if (!esquerda && qual != "direita") return;
  qualMao = qual;
  const plat::Comp<plat::InputField>& aberto = esquerda ? campoEsquerda : campoDireita;
  const plat::Comp<plat::InputField>& fechado = esquerda ? campoDireita : campoEsquerda;
  ativo(aberto, true);
  ativo(fechado, false);
  if (aberto) aberto->activate();
  // The pressed hand goes off and the other stays on, so the child can still switch: after
  // "esquerda" only btMaoDir takes a press.
  ativo(btMaoEsq, !esquerda);
  ativo(btMaoDir, esquerda);
  mostra(textoFixoEsquerda, esquerda);
  mostra(textoFixoDireita, !esquerda);
}

void Cha_orvi4_2_part6::TestarAcerto() {
  if (numRodada < 0 || static_cast<size_t>(numRodada) >= atividades.size()) {
    plat::log("Cha_orvi4_2_part6: no round " + std::to_string(numRodada) + " to check");
    return;
  }
  checkAtivo(false);
  // Just the field on the chosen side is read; if it is missing, respAluno keeps its earlier
  // value.
  if (qualMao == "esquerda" && campoEsquerda) respAluno = campoEsquerda->text();
  if (qualMao == "direita" && campoDireita) respAluno = campoDireita->text();
  julga(kit::mesmaResposta(respAluno, atividades[static_cast<size_t>(numRodada)].respCerta));
}

plat::Seq Cha_orvi4_2_part6::acertou() {
  mostraBloqueio(true);
  ativo(campoEsquerda, false);
  ativo(campoDireita, false);
  co_await tocaEspera(Orelha, acAcerto);
  ++numRodada;
  // Rounds count from 0, so the seventh right answer takes numRodada from 6 to 7 and ends the
  // screen. The limit is fixed, not taken from atividades.size().
  if (numRodada >= 7) {
    co_await encerra(esperaFim, "acertou");
    co_return;
  }
  trancaCampos();
  abreRodada();
  mostraBloqueio(false);
}

}  // namespace orvik4
