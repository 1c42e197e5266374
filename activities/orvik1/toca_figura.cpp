#include "activities/orvik1/toca_figura.h"

#include "engine/randomizar.h"
#include "platform/core/log.h"

namespace orvik1 {

void TocaFigura::aoIniciar() {
  if (embaralha) engine::Randomizar::randomizaGO(std::span<const plat::Obj>(respostas));
  if (!ideias.empty()) start(ativaIdeias());
}

plat::Seq TocaFigura::ativaIdeias() {
  for (size_t i = 0; i < ideias.size(); ++i) {
    if (ideias[i]) ideias[i]->setActive(true);
    co_await plat::wait(0.2);
  }
}

void TocaFigura::TestaAcerto(plat::GameObject* resposta) {
  if (!resposta) {
    plat::log("TocaFigura: a tap without an answer");
    return;
  }
  guardaResp = resposta;
  const bool certo = resposta->compareTag("certo");
  if (certo && marca) {
    marca->setActive(true);
    if (marcaSegue) marca->setLocalPosition(resposta->localPosition());
  }
  TocaSom(certo ? "certo" : "errado");
  contaResposta(certo);
}

Cha_orvi1_1::Cha_orvi1_1() {
  abridor = true;
  voltaFechaCena = true;
}

Cha_orvi1_3_part5::Cha_orvi1_3_part5() {
  embaralha = false;
  entrega = Entrega::Remove;
}

Cha_orvi1_3_part9::Cha_orvi1_3_part9() {
  embaralha = false;
  marcaSegue = false;
  entrega = Entrega::Remove;
}

Cha_orvi1_4_part7::Cha_orvi1_4_part7() { bloqueioNoSom = false; }

}  // namespace orvik1
