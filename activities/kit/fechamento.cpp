/*
 * Closes an activity from its two counts. The shorter acabaJogo reads them from the preferences
 * and hands them to the longer one, which shuts the latch before it touches texts, panels or
 * preferences. The unrounded percentage decides the pass, while the label and the stored number
 * each round it their own way.
 */
#include "activities/kit/fechamento.h"

#include <cmath>

#include "navigation/click_seleciona_didatico.h"
#include "navigation/principal_adventure.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace kit {

float porcentagem(int32_t acertos, int32_t erros) {
  // Added in 64 bits, so two large counts cannot overflow before the conversion to float.
  const float total = static_cast<float>(int64_t{acertos} + erros);
  if (!(total > 0.0f)) return 0.0f;
  return static_cast<float>(acertos) / total * 100.0f;
}

// 1 hit and 7 misses make 12.5, shown as "13%" while totalJogo gives 12.
std::string textoPorcentagem(int32_t acertos, int32_t erros) {
  return std::to_string(std::lround(porcentagem(acertos, erros))) + "%";
}

int32_t totalJogo(int32_t acertos, int32_t erros) {
  // The default rounding mode takes a half to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(porcentagem(acertos, erros)));
}

void Fechamento::acabaJogo(const std::string& tipo) {
  plat::Prefs& p = plat::prefs();
  acabaJogo(tipo, p.getInt("acertosCalc"), p.getInt("errosCalc"));
}

void Fechamento::acabaJogo(const std::string& tipo, int32_t acertos, int32_t erros) {
  if (!trava_.fecha()) {
    plat::log("Fechamento: the activity has already closed");
    return;
  }
  totaliza = porcentagem(acertos, erros);
  if (pcent) pcent->text = textoPorcentagem(acertos, erros);
  if (acertouX) acertouX->text = std::to_string(acertos);
  if (errouX) errouX->text = std::to_string(erros);
  if (painelScore) painelScore->setActive(true);
  if (!tipo.empty()) {
    // Stored before the completion entry is called, so code run from there already finds this
    // result.
    plat::prefs().setInt("totalJogo", totalJogo(acertos, erros));
    if (plat::prefs().getString("ComAdventure") == "S")
      navigation::principalAdventure::completouAtv(tipo);
    else
      navigation::ClickSelecionaDidatico::completouAtvSemAdv(tipo);
  }
  // The percentage rule tests the unrounded value: 16 hits and 7 misses show "70%" but are about
  // 69.57, which does not pass.
  const bool passou = regra == Regra::Porcentagem ? totaliza >= 70.0f : erros != 3;
  if (passou && congrat) congrat->setActive(true);
  if (!passou && tryagain) tryagain->setActive(true);
}

void fechaCenaChamada() {
  const std::string cena = plat::prefs().getString("CenaChamada");
  if (cena.empty()) {
    plat::log("no scene under \"CenaChamada\" to close");
    return;
  }
  plat::engine().unloadScene(cena);
}

void Fechamento::BtnVoltar() { fechaCenaChamada(); }

}  // namespace kit
