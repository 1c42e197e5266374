#include "activities/kit/fechamento.h"

#include <cmath>

#include "navigation/click_seleciona_didatico.h"
#include "navigation/principal_adventure.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace kit {

double porcentagem(int32_t acertos, int32_t erros) {
  const int64_t total = int64_t{acertos} + erros;
  return total == 0 ? 0.0 : 100.0 * acertos / static_cast<double>(total);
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
  const int32_t nota = totalJogo(acertos, erros);
  if (textoPorcentagem) textoPorcentagem->text = std::to_string(nota) + "%";
  plat::prefs().setInt("totalJogo", nota);
  if (plat::prefs().getString("ComAdventure") == "S")
    navigation::principalAdventure::completouAtv(tipo);
  else
    navigation::ClickSelecionaDidatico::completouAtvSemAdv(tipo);
  const bool passou = nota >= 70;
  if (painelParabens) painelParabens->setActive(passou);
  if (painelTenteDeNovo) painelTenteDeNovo->setActive(!passou);
}

void Fechamento::BtnVoltar() {
  const std::string cena = plat::prefs().getString("CenaChamada");
  if (cena.empty()) {
    plat::log("Fechamento: no scene under \"CenaChamada\" to close");
    return;
  }
  plat::engine().unloadScene(cena);
}

}  // namespace kit
