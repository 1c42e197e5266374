#pragma once
// The frame of a Grendo lesson game's scene: "controle" with the start record (a CHALLENGE of the
// book's "gv" series and the lesson's number) and, if asked, the game's audio source; the canvas
// above the map; its background picture ("Imagens/GV<n>/fundo_l<lesson>" unless another is given).
// Also the look every Grendo game shares (the opening panel and its button, the start card, the
// see-through waiting veil, the back button) and the lesson's words from the content table; the lesson's instruction at the top
// of the canvas as the game starts.
#include <string>
#include <vector>

#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace grendo {

struct Quadro {
  plat::GameObject* controle = nullptr;
  plat::GameObject* canvas = nullptr;
  plat::Comp<engine::gravaDidaticos> gravaD;
  std::string fundo;      // the background's picture
};

enum class ComSom { Nao, Sim };
// Where the background goes: on the canvas, or left to the scene (a game of scene sprites, which
// every canvas would cover, draws it as a sprite behind them).
enum class FundoEm { Canvas, Cena };

Quadro quadroLicao(plat::Scene& s, int livro, int numero, ComSom som, const std::string& fundo = "",
                   FundoEm onde = FundoEm::Canvas);

// Full screen and see-through: it takes the taps while a game speaks or waits.
plat::Image* veu(plat::GameObject* pai, const std::string& nome);
// What the child will do, shown on the opening panel's card with the game's own pictures: `Tocar`,
// hear a word (the speaker) and touch its picture (a hand on the first of `figuras`); `Arrastar`,
// move the first of `figuras` (the hand on it, an arrow) to `lugar`, its box or frame; `Virar`, turn
// the card `lugar` (the hand on it) to find the picture under it (the first of `figuras`).
enum class Gesto { Nenhum, Tocar, Arrastar, Virar };
struct ComoJogar {
  Gesto gesto = Gesto::Nenhum;
  std::vector<std::string> figuras;
  std::string lugar;
};

// Full screen on the canvas: the game behind a paper wash, a picture-book card in the middle with
// the lesson's instruction, for its button; with `como`, what the child will do on the card, above
// the button ("Como0".."Como<n>", the hand "ComoMao").
plat::Image* painelInicio(const Quadro& q, const std::string& nome, const ComoJogar& como = {});
// The button that stands on the opening panel's card (at the screen's centre; below the card's
// pictures when the panel shows what to do).
plat::Button* botaoInicio(plat::GameObject* pai, const std::string& nome, const std::string& rotulo);
// The opening card of a game with no panel, on the canvas: the card is itself the button, its face
// drawn on it under its label, the lesson's instruction above. With `como`, the opening panel
// showing what the child will do, the start button's face ("<nome>Face") below it: the whole panel
// is the button.
plat::Button* cartaoInicio(const Quadro& q, const std::string& nome, const std::string& rotulo, const ComoJogar& como = {});
// A small light button (the back button's look) anywhere.
plat::Button* botaoClaro(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo);
// "Voltar" at the top left.
plat::Button* botaoVoltar(plat::GameObject* pai, const std::string& nome = "BtnVoltar");

// Binds a button to a member of a game; nothing happens once the game is gone.
template <class T>
void aoTocar(plat::Button* b, T* alvo, void (T::*metodo)()) {
  b->onClick.add([h = alvo->template handle<T>(), metodo] {
    if (h) (h.get()->*metodo)();
  });
}

// The lesson's words in the table's order (activity "CHALLENGE_<book>_<lesson>"), and their pictures.
const std::vector<engine::ItemConteudo>& palavrasLicao(int livro, int numero);
std::vector<std::string> figurasLicao(int livro, int numero);
// The words of the scene being built: those of the table's activity named as the scene (a lesson's
// dictation, say) when it lists words, else the lesson's; and their pictures.
const std::vector<engine::ItemConteudo>& palavrasDaCena(const plat::Scene& s, int livro, int numero);
std::vector<std::string> figurasDaCena(const plat::Scene& s, int livro, int numero);

}  // namespace grendo
