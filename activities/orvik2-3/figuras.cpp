/*
 * Sets up picture-tapping screens, mainly by filling in fields of the tap template in
 * constructors. Base constructors run first, so a screen states only what differs: CHA_Orvi2_3
 * keeps three of the name-test settings, replaces `conta` and adds the question at start.
 */
#include "activities/orvik2-3/figuras.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace orvik23 {

FiguraPorNome::FiguraPorNome() {
  nomeCerto = "imagemCerta";
  esperaDoSom = true;
  conta = Conta::Nunca;
  perguntaComBloqueio = true;
}

void FiguraPorNome::aoIniciar() {
  // A button set by the scene wins over the lookup by name.
  if (perguntaNoInicio && !btnAudio) {
    if (plat::GameObject* audio = plat::engine().find("audio")) btnAudio = audio;
  }
  TocaFigura::aoIniciar();
}

CHA_Orvi2_1::CHA_Orvi2_1() { abridor = true; }

void CHA_Orvi2_1::aoIniciar() {
  // Logged before the base start runs, so the lines show the values found on entry.
  for (const char* chave : {"acertosCalc", "errosCalc"})
    plat::log("RESSETANDO VALORES (ZERO ESPERADO): " + std::to_string(plat::prefs().getInt(chave)));
  FiguraPorNome::aoIniciar();
}

CHA_Orvi2_2::CHA_Orvi2_2() = default;

CHA_Orvi2_3::CHA_Orvi2_3() {
  conta = Conta::NaEntrega;
  perguntaNoInicio = true;
}

CHA_Orvi2_2_8::CHA_Orvi2_2_8() = default;

CHA_Orvi2_2_10::CHA_Orvi2_2_10() { entrega = Entrega::Fechador; }

CHA_Orvi2_5_6::CHA_Orvi2_5_6() { conta = Conta::CertoNaDecisao; }

CHA_Orvi2_4_8::CHA_Orvi2_4_8() {
  ideiasComBloqueio = true;
  logaContadores = true;
}

CHA_Orvi2_2_3::CHA_Orvi2_2_3() {
  primeiroNomeCor = 1;
  tapsGuardado = 20;
}

}  // namespace orvik23
