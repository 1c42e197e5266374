#pragma once
// The dictation scenes of the books: one row each, the book, the dictation's number in it and the
// dictation screen it runs. The scene is "DICTATION_<book>_<number>"; its words, pictures and clips
// are the content table's activity of that name, in unit ceil(number / 3) of the book.
#include <string>
#include <vector>

#include "activities/dictation/dic4.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace dictation {

// Adds the dictation screen to the scene's canvas: `Dic4_16` or one of its siblings.
using TelaDitado = Dic4_16* (*)(plat::GameObject& canvas);
template <class T>
Dic4_16* telaDe(plat::GameObject& canvas) {
  return canvas.add<T>();
}

struct Ditado {
  int livro;
  int numero;
  TelaDitado tela;

  std::string cena() const { return "DICTATION_" + std::to_string(livro) + "_" + std::to_string(numero); }
  // The unit of the book that the dictation's lesson belongs to: three lessons a unit.
  int unidade() const { return (numero + 2) / 3; }
};

// Every dictation scene, book by book.
const std::vector<Ditado>& tabelaDeDitados();
// What a reader sees of a row (`zelto` prints it with `scene NAME`): its screen's class, the content
// table's activity and the file of the dictation screens.
plat::SceneRow linhaDe(const Ditado& d);

}  // namespace dictation
