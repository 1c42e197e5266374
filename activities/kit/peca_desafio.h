#pragma once
// The challenge drag pieces, all on the shared drag piece (`Peca`), as settings:
//
//   PecaJulgada     hands the target and itself to its part, which compares the names;
//   PecaAutoJulgada compares the names itself, tells its part right or wrong and, on a right drop,
//                   renames the target (+ "Colisor"), takes itself off and switches the target off;
//   PecaTroca       the swap card: dropped on another card, the two exchange places;
//   PecaFimDrag     follows the pointer, keeps the shared "FimDrag" flag (0 from a drag begin, 1
//                   from a drag end) and judges names after fixed replacements.
//
// The first two move by the pointer's movement (`somenteY` / `XFixo`), take their home at every drag
// begin, and count a drop only as the exit from a "colisor" target that the jump home at the drag
// end causes, reported at the next physics step. A part finds its pieces' reports through
// `ParteDeArraste`, on the part's object, looked up by name.
#include <string>

#include "activities/kit/peca.h"
#include "platform/core/object.h"

namespace kit {

// What the drag pieces ask of their part.
class ParteDeArraste {
 public:
  virtual ~ParteDeArraste() = default;
  // A drop judged by the part: `colisor` the target's object, `btn` the piece's.
  virtual void ConfereAcerto(plat::GameObject* colisor, plat::GameObject* btn);
  // A drop the piece judged; gives whether the part took it. A refused drop leaves the piece home
  // and draggable and its target as it was.
  virtual bool ConfereAcerto(bool acertou);
  // Whether a report would be taken now (asked by a piece that acts before it reports).
  virtual bool aceitaRelato() const { return true; }
  // The swap card moved: the part reads the cards' places.
  virtual void testaAcerto() {}
};

// The part on the active object of that name; null, with one log line naming `quem`, when the scene
// has none.
ParteDeArraste* achaParte(const std::string& nomeParte, const std::string& quem);
ParteDeArraste* parteDe(plat::Component* c);

// A picture of a piece: what a drag end recolours white, what stops taking pointer events after a
// right drop.
enum class Figura {
  Nenhuma,
  Imagem,
  Bruta,             // the raw image
  ImagemSenaoBruta,
  BrutaSenaoImagem,
  BrutaEImagem,
  TextoSenaoBrutaSenaoImagem,  // a piece showing a text is left alone (drag end)
  Texto,
};

class PecaDesafio : public Peca {
 public:
  // The object whose picture a drag end recolours; cleared by a part that takes the piece away, and
  // from then on a drag end neither recolours nor returns the piece.
  plat::Obj Volta;
  std::string nomeParte;          // the part's object
  Figura pinta = Figura::Imagem;  // recoloured at drag end
  bool ativaVolta = false;        // the drag end switches `Volta` on instead of recolouring

  PecaDesafio();
  void Start() override;
  void OnEndDrag(plat::PointerEvent& e) override;

 protected:
  bool aceitaAlvo(const std::string&) const override { return true; }
  bool aceitaOutro(plat::Collider2D& outro) const override;
  plat::Seq soltou(std::string nome) override;
  // Whether the drag end takes the piece home.
  virtual bool voltaAoSoltar() const { return true; }
};

// Pictures (white, opaque, every channel at 255) and raycast switches of one object.
void pintaDeBranco(plat::GameObject& o, Figura f);
void desligaRaio(plat::GameObject& o, Figura f);

class PecaJulgada : public PecaDesafio {
 public:
  // Debug lines some pieces write: at every trigger exit, and before a drop is judged (empty: none).
  std::string linhaSaida;
  std::string linhaJulgamento;

  void OnTriggerExit2D(plat::Collider2D& outro) override;

 protected:
  void soltouSobre(plat::GameObject& alvo) override;
};

class PecaAutoJulgada : public PecaDesafio {
 public:
  enum class Depois { Destruida, NoEncaixe, Fica, SobreOAlvo };  // SobreOAlvo: stays where the target is

  // While set the piece comes to the front when dragged and returns home at drag end; cleared by a
  // right drop, set again by every other exit.
  bool VoltaInicio = true;
  plat::Comp<plat::Component> script;  // the part told of a right drop (empty: the part by name)
  plat::Obj text;         // shown on a right drop (`textoTransparente` pieces)
  plat::Obj imgResposta;  // shown on a right drop
  // Settings.
  Figura desliga = Figura::Bruta;  // stops taking pointer events after a right drop
  bool textoTransparente = false;  // instead: the piece's text goes black, zero opacity
  Depois depois = Depois::Destruida;
  bool contaPorUltimo = false;     // the part is told after the piece and target went
  bool mantemAlvo = false;         // a right drop leaves the target's name and keeps it on
  double pausaAoSoltar = 0;        // > 0: the release step hides the raw image this long
  // >= 0: only a target on this layer is a wrong drop (judged before the names); a target of
  // another name on another layer is ignored.
  int camadaErrada = -1;
  bool alvoFicaLigado = false;     // a right drop renames the target but leaves it on

  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  // The release step: the raw image off, the piece home, the image back after `pausaAoSoltar`.
  void mostraTexto();

 protected:
  void soltouSobre(plat::GameObject& alvo) override;
  bool voltaAoSoltar() const override { return VoltaInicio; }
  // A right drop the part took, once the piece and target are done with.
  virtual void aoAcertar(plat::GameObject&) {}

 private:
  plat::Seq mostraTextoSeq(double pausa);
};

class PecaTroca : public Peca {
 public:
  plat::Obj colididoOBJ;               // the card under the piece, or the part's object for none
  plat::Comp<plat::Component> scriptPrincipal;
  std::string nomeParte;
  std::string tagCarta;

  PecaTroca();
  void Start() override;
  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;
  void OnTriggerStay2D(plat::Collider2D& outro) override;
  void OnTriggerExit2D(plat::Collider2D& outro) override;

 protected:
  bool aceitaAlvo(const std::string&) const override { return false; }
  plat::Seq soltou(std::string nome) override;
};

class PecaFimDrag : public Peca {
 public:
  bool podeArrastar = true;
  std::string nomeObj;  // the two names compared at the last judged drop
  std::string nomeCol;
  // Settings.
  bool casaNoInicio = true;  // home = where each drag begins (else set by the screen)
  bool segue = true;         // the piece follows the pointer while dragged
  bool julgaSoltura = true;  // exits are drops
  std::string tiraDaPeca, poeNaPeca;  // every `tiraDaPeca` in the piece's name becomes `poeNaPeca`
  std::string tiraDoAlvo, poeNoAlvo;

  PecaFimDrag();
  void OnBeginDrag(plat::PointerEvent& e) override;
  void OnDrag(plat::PointerEvent& e) override;
  void OnEndDrag(plat::PointerEvent& e) override;

 protected:
  bool aceitaAlvo(const std::string&) const override { return true; }
  bool aceitaOutro(plat::Collider2D& outro) const override;
  plat::Seq soltou(std::string nome) override;
  void soltouSobre(plat::GameObject& alvo) override;
  // Whether a drag event moves the piece now.
  virtual bool podeMover() const { return true; }
  // A judged drop: `iguais` when the two names match.
  virtual void julga(bool iguais, plat::GameObject& outro) = 0;
};

}  // namespace kit
