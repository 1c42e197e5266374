/*
 * Draws three digits, shows them as words, collects three taps and compares the two digit strings.
 * The taps so far are counted in cont, while podeFechar is false for the 0.7 s in which the panel
 * grows or shrinks. A right answer is only noted in passou_ at first, and aoPassar fires at the
 * end of the closing sequence. A wrong one clears the taps but keeps the drawn number, so the user
 * tries the same words again.
 */
#include "account/url_codigo.h"

#include "account/cliente_servidor.h"
#include "engine/randomizar.h"
#include "platform/core/device.h"
#include "platform/core/engine.h"
#include "platform/ui/input.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"

namespace account {

using plat::Ease;
using plat::Vec3;

void URLCodigo::abreTelaControlePais() {
  // carregaNumerosPais appends to this string, so digits left from an earlier draw would make it
  // longer than three taps can match.
  numSorteados.clear();
  IKVYTween = nullptr;
  if (plat::GameObject* controle = plat::engine().find("controle")) IKVYTween = controle->get<engine::IKVYTween>();
  if (!podeFechar) return;
  numIdioma = plat::prefs().getInt("ZeltoMikosAdventure_idiomaSel");
  if (numIdioma == 1)
    numEscritos = numEscritosIn;
  else if (numIdioma == 0)
    numEscritos = numEscritosPt;
  else
    numEscritos = numEscritosEs;
  // The title and the instruction exist for the three languages only.
  const size_t i = numIdioma >= 0 && numIdioma < 3 ? static_cast<size_t>(numIdioma) : 2;
  if (txtAdultos) txtAdultos->text = textoAdulto[i];
  if (txtSelecione) txtSelecione->text = textoSelecione[i];
  if (telaControlePais) telaControlePais->setActive(true);
  start(abrindo());
}

plat::Seq URLCodigo::abrindo() {
  podeFechar = false;
  carregaNumerosPais();
  if (IKVYTween) IKVYTween->IniciarTweenEscala(painelCodigo.get(), 0.7f, 0.2f, Vec3::one(), Ease::Linear);
  co_await plat::wait(0.7);
  taAberta = true;
  podeFechar = true;
}

void URLCodigo::carregaNumerosPais() {
  engine::Randomizar::randomizaNumero(combinacaoDeNumeros);
  std::array<std::string, 3> palavras;
  // With 4, 0 and 7 drawn in Portuguese, numSorteados becomes "407" and the phrase "quatro,zero e
  // sete:". Each value indexes the ten words, so it must stay within 0 to 9.
  for (size_t i = 0; i < 3; ++i) {
    const int d = combinacaoDeNumeros[i];
    numSorteados += std::to_string(d);
    palavras[i] = numEscritos[static_cast<size_t>(d)];
    numCertos[i] = palavras[i];
  }
  frasePais = palavras[0] + "," + palavras[1] + " e " + palavras[2] + ":";
  if (textoNumeros) textoNumeros->text = frasePais;
}

void URLCodigo::clicaNumeros(plat::GameObject* btNumero) {
  if (!podeClicar || !btNumero || btNumero->name().empty()) return;
  if (cont >= 3) return;
  // The digit is the last character of the button's name, so a renamed button must still end in
  // its digit.
  const std::string digito = btNumero->name().substr(btNumero->name().size() - 1);
  if (const plat::Obj& marca = btsBrancos[static_cast<size_t>(cont)]) marca->setPosition(btNumero->position());
  ++cont;
  numDigitados += digito;
  plat::log("numCert -" + numSorteados + "- numDigit -" + numDigitados);
  if (cont < 3) return;
  if (numDigitados == numSorteados) {
    passou_ = true;
    finaliza();
    return;
  }
  if (auto* som = go().get<plat::AudioSource>()) som->play();
  // Taps stay blocked until resetaMarcadores has put the markers back.
  podeClicar = false;
  cont = 0;
  numDigitados.clear();
  start(resetaMarcadores(0.7));
}

// On a 1920 by 1080 screen this gives (-1940, -540).
plat::Vec3 URLCodigo::repouso() {
  // The screen's model points have their origin at its centre.
  return {-980.0f - static_cast<float>(plat::Input::screenWidth()) / 2,
          -static_cast<float>(plat::Input::screenHeight()) / 2, 0};
}

plat::Seq URLCodigo::resetaMarcadores(double t) {
  co_await plat::wait(t);
  const plat::Vec3 fora = repouso();
  for (const plat::Obj& m : btsBrancos)
    if (m) m->setPosition({fora.x, fora.y, m->position().z});
  podeClicar = true;
}

void URLCodigo::limpa() {
  numCertos = {};
  frasePais.clear();
  numSorteados.clear();
  numDigitados.clear();
  if (textoNumeros) textoNumeros->text.clear();
  cont = 0;
}

void URLCodigo::finaliza() {
  // Leaves passou_ alone, as fechando still has to read it.
  limpa();
  start(resetaMarcadores(0.1));
  start(fechando());
}

plat::Seq URLCodigo::fechando() {
  podeFechar = false;
  if (IKVYTween) IKVYTween->IniciarTweenEscala(painelCodigo.get(), 0.7f, 0.2f, {0, 0, 0}, Ease::Linear);
  co_await plat::wait(0.7);
  podeFechar = true;
  taAberta = false;
  if (telaControlePais) telaControlePais->setActive(false);
  if (passou_) {
    // Cleared before the call, so that a later close without a right answer does not fire aoPassar
    // again.
    passou_ = false;
    aoPassar.invoke();
  }
}

void URLCodigo::finaliza2() {
  plat::log("FINALIZA 2");
  limpa();
  passou_ = false;
  if (painelCodigo) painelCodigo->setLocalScale({0, 0, 0});
  podeFechar = true;
  taAberta = false;
  // The opening or closing under way ends here; the markers go back at once, as nothing runs after.
  stopAll();
  // Must follow stopAll, which would otherwise end this sequence as well.
  start(resetaMarcadores(0.1));
  if (telaControlePais) telaControlePais->setActive(false);
}

void URLCodigo::abreLink() { plat::Device::openURL(ClienteServidor::URL_LAB()); }

}  // namespace account
