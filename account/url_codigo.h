#pragma once
// The adults-only number gate of the login screen: three digits drawn at random are spelled out as
// number words in the interface language, and the user taps the three matching digit buttons in
// the same order. The sign-up reads `taAberta` and `podeFechar` and closes the gate with
// `finaliza` (animated) or `finaliza2` (at once). `abreLink` opens the service's root page.
//
// The gate's object carries its own audio source: the error sound of a wrong answer.
#include <array>
#include <string>

#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace account {

class URLCodigo : public plat::Component {
 public:
  std::array<int32_t, 10> combinacaoDeNumeros{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<std::string, 10> numEscritosPt{"zero", "um", "dois", "três", "quatro",
                                            "cinco", "seis", "sete", "oito", "nove"};
  std::array<std::string, 10> numEscritosIn{"zero", "one", "two", "three", "four",
                                            "five", "six", "seven", "eight", "nine"};
  std::array<std::string, 10> numEscritosEs{"cero", "uno", "dos", "tres", "cuatro",
                                            "cinco", "seis", "siete", "ocho", "nueve"};
  std::array<std::string, 3> textoSelecione{"Selecione", "Select", "Seleccionar"};
  std::array<std::string, 3> textoAdulto{"Adultos", "Adults", "Adultos"};
  std::array<std::string, 10> numEscritos{};
  std::string frasePais;
  std::string numSorteados;
  std::array<std::string, 3> numCertos{};
  std::string numDigitados;
  int cont = 0;
  bool podeFechar = true;
  bool podeClicar = true;
  plat::Obj telaControlePais;
  plat::Obj painelCodigo;
  std::array<plat::Obj, 3> btsBrancos{};
  plat::Comp<plat::Text> textoNumeros;
  plat::Comp<plat::Text> txtSelecione;
  plat::Comp<plat::Text> txtAdultos;
  int numIdioma = 0;
  bool taAberta = false;
  // Bound by the scene: what a right answer leads to, once the gate has closed.
  plat::UIEvent<> aoPassar;

  void abreTelaControlePais();
  void clicaNumeros(plat::GameObject* btNumero);
  void finaliza();
  void finaliza2();
  void abreLink();
  void carregaNumerosPais();
  // Where the markers rest: (-980, 0) from the screen's lower-left corner, off its left edge.
  static plat::Vec3 repouso();

 private:
  plat::Seq abrindo();
  plat::Seq fechando();
  plat::Seq resetaMarcadores(double t);
  void limpa();
  plat::Comp<engine::IKVYTween> IKVYTween;
  bool passou_ = false;
};

}  // namespace account
