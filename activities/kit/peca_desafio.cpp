/*
 * Turns the end of a drag into a judged drop. For the challenge pieces the jump home causes a
 * trigger exit, which arrives in soltouSobre; there the part compares the two objects, or the
 * piece compares names and reports the result. The swap card instead tracks the card under it and
 * exchanges places at the drag end. The last kind also drops by the jump home, but a stored flag
 * decides whether an exit counts.
 */
#include "activities/kit/peca_desafio.h"

#include <vector>

#include "activities/kit/marca.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace kit {

void ParteDeArraste::ConfereAcerto(plat::GameObject*, plat::GameObject*) {
  plat::log("ParteDeArraste: this part judges no drop of a piece");
}

// False reads as a refusal, so a piece reporting to a part without its own version stays in play.
bool ParteDeArraste::ConfereAcerto(bool) {
  plat::log("ParteDeArraste: this part takes no judged drop");
  return false;
}

// The part interface is no Component, so this casts across to another base of the same object; a
// null or a component that is no part gives null.
ParteDeArraste* parteDe(plat::Component* c) { return dynamic_cast<ParteDeArraste*>(c); }

ParteDeArraste* achaParte(const std::string& nomeParte, const std::string& quem) {
  plat::GameObject* o = plat::engine().find(nomeParte);
  ParteDeArraste* p = o ? o->get<ParteDeArraste>() : nullptr;
  if (!p) plat::log("piece \"" + quem + "\": no part on \"" + nomeParte + "\"; the drop is not reported");
  return p;
}

namespace {

// The pictures that f selects, with absent ones left out, so callers need no null check. With both
// images present, BrutaSenaoImagem gives the raw one alone and BrutaEImagem gives both.
std::vector<plat::Graphic*> figuras(plat::GameObject& o, Figura f) {
  plat::Image* img = o.get<plat::Image>();
  plat::RawImage* bruta = o.get<plat::RawImage>();
  std::vector<plat::Graphic*> out;
  auto poe = [&out](plat::Graphic* g) {
    if (g) out.push_back(g);
  };
  switch (f) {
    case Figura::Nenhuma: break;
    case Figura::Imagem: poe(img); break;
    case Figura::Bruta: poe(bruta); break;
    case Figura::ImagemSenaoBruta: img ? poe(img) : poe(bruta); break;
    case Figura::BrutaSenaoImagem: bruta ? poe(bruta) : poe(img); break;
    case Figura::BrutaEImagem:
      poe(bruta);
      poe(img);
      break;
    case Figura::TextoSenaoBrutaSenaoImagem:
      if (!o.getInChildren<plat::Text>()) bruta ? poe(bruta) : poe(img);
      break;
    case Figura::Texto: poe(o.getInChildren<plat::Text>()); break;
  }
  return out;
}

}  // namespace

void pintaDeBranco(plat::GameObject& o, Figura f) {
  // Every channel at 255: beyond the full value of 1, shown as full white.
  for (plat::Graphic* g : figuras(o, f)) g->color = {255, 255, 255, 255};
}

void desligaRaio(plat::GameObject& o, Figura f) {
  for (plat::Graphic* g : figuras(o, f)) g->raycastTarget = false;
}

// ------------------------------------------------------------------ PecaDesafio

PecaDesafio::PecaDesafio() { soltura = Soltura::SaidaAposVolta; }

// The piece is its own Volta until something else sets it.
void PecaDesafio::Start() { Volta = go().handle(); }

void PecaDesafio::OnEndDrag(plat::PointerEvent& e) {
  // With Volta cleared there is no jump home, hence no exit and no drop; only the drag flag still
  // has to be reset.
  if (!Volta) {
    arrastando = false;
    return;
  }
  if (ativaVolta)
    Volta->setActive(true);
  else
    pintaDeBranco(*Volta, pinta);
  if (voltaAoSoltar())
    Peca::OnEndDrag(e);
  else
    arrastando = false;
}

bool PecaDesafio::aceitaOutro(plat::Collider2D& outro) const { return outro.go().compareTag("colisor"); }

// The base class demands a body, but the judging kinds override soltouSobre and do their work
// there, so this sequence ends at once.
plat::Seq PecaDesafio::soltou(std::string) { co_return; }

void PecaJulgada::OnTriggerExit2D(plat::Collider2D& outro) {
  if (!linhaSaida.empty()) plat::log(linhaSaida);
  PecaDesafio::OnTriggerExit2D(outro);
}

void PecaJulgada::soltouSobre(plat::GameObject& alvo) {
  if (!linhaJulgamento.empty()) plat::log(linhaJulgamento);
  if (ParteDeArraste* p = achaParte(nomeParte, go().name())) p->ConfereAcerto(&alvo, &go());
}

// ------------------------------------------------------------------ PecaAutoJulgada

void PecaAutoJulgada::OnBeginDrag(plat::PointerEvent& e) {
  // The base call brings the piece to the front. A piece that no longer returns home gets its old
  // place among its siblings back, here and on each drag event.
  const int lugar = go().siblingIndex();
  Peca::OnBeginDrag(e);
  if (!VoltaInicio) go().setSiblingIndex(lugar);
}

void PecaAutoJulgada::OnDrag(plat::PointerEvent& e) {
  const int lugar = go().siblingIndex();
  Peca::OnDrag(e);
  if (!VoltaInicio) go().setSiblingIndex(lugar);
}

void PecaAutoJulgada::OnTriggerExit2D(plat::Collider2D& outro) {
  // Set before the base call, so that a right drop judged through it can clear the flag and have
  // that last.
  VoltaInicio = true;  // a right drop clears it again
  Peca::OnTriggerExit2D(outro);
}

void PecaAutoJulgada::OnEndDrag(plat::PointerEvent& e) {
  if (pausaAoSoltar <= 0) {
    PecaDesafio::OnEndDrag(e);
    return;
  }
  // Cleared before the piece jumps home, because exits during a drag are ignored and this jump
  // must count as the drop.
  arrastando = false;
  mostraTexto();
}

void PecaAutoJulgada::mostraTexto() {
  if (!Volta || !VoltaInicio) return;
  start(mostraTextoSeq(pausaAoSoltar));
}

plat::Seq PecaAutoJulgada::mostraTextoSeq(double pausa) {
  plat::RawImage* r = go().get<plat::RawImage>();
  if (r) r->setEnabled(false);
  voltaParaCasa();
  co_await plat::wait(pausa);
  // Looked up again, since the image may have gone during the wait.
  if ((r = go().get<plat::RawImage>())) r->setEnabled(true);
}

void PecaAutoJulgada::soltouSobre(plat::GameObject& alvo) {
  // With camadaErrada at 8, a piece "A" is wrong on any target of layer 8, even one named "A"; on
  // layer 5 a target "B" is ignored and "A" is right. At -1 the names alone decide, so "B" is
  // wrong.
  const bool naCamadaErrada = camadaErrada >= 0 && alvo.layer() == camadaErrada;
  if (naCamadaErrada || alvo.name() != go().name()) {
    if (camadaErrada >= 0 && !naCamadaErrada) return;
    if (ParteDeArraste* p = achaParte(nomeParte, go().name()); p && p->ConfereAcerto(false))
      marca(&alvo, false, kMarcaDeErro);
    return;
  }
  // A script that is set but is no part ends the drop; the part's name is not tried instead.
  ParteDeArraste* p = script ? parteDe(script.get()) : achaParte(nomeParte, go().name());
  if (!p) {
    if (script) plat::log("piece \"" + go().name() + "\": its part takes no report");
    return;
  }
  // This must come before any change to piece or target, so that a refusal leaves both as they
  // were. With contaPorUltimo the part is only asked here and gets the report further down.
  if (contaPorUltimo ? !p->aceitaRelato() : !p->ConfereAcerto(true)) {
    plat::log("piece \"" + go().name() + "\": the part refused the drop; the piece stays in play");
    return;
  }
  if (!mantemAlvo) alvo.setName(alvo.name() + "Colisor");
  if (textoTransparente) {
    if (plat::Text* t = go().getInChildren<plat::Text>()) t->color = {0, 0, 0, 0};
    if (text) text->setActive(true);
  } else {
    desligaRaio(go(), desliga);
  }
  if (imgResposta) imgResposta->setActive(true);
  switch (depois) {
    case Depois::Destruida: plat::engine().destroy(&go()); break;
    case Depois::NoEncaixe:
      // The name searched is the one the target bears by now: "AColisor" for a target "A", unless
      // mantemAlvo kept it.
      if (plat::GameObject* encaixe = plat::engine().find(alvo.name())) {
        go().setParent(encaixe, false);
        go().setAnchoredPosition({0, 0});
      } else {
        plat::log("piece \"" + go().name() + "\": no slot \"" + alvo.name() + "\"");
      }
      break;
    case Depois::Fica: break;
    case Depois::SobreOAlvo: go().setPosition(alvo.position()); break;
  }
  if (!mantemAlvo && !alvoFicaLigado)
    alvo.setActive(false);
  else
    marca(&alvo, true);
  if (depois != Depois::Fica) VoltaInicio = false;
  if (contaPorUltimo) p->ConfereAcerto(true);
  aoAcertar(alvo);
}

// ------------------------------------------------------------------ PecaTroca

PecaTroca::PecaTroca() {
  movimento = Movimento::NaPosicaoDoPonteiro;
  nomeParte = "Game6_part10";
  tagCarta = "cardGame6_10";
}

void PecaTroca::Start() {
  // The part's object stands for "no card": without the card tag, it makes the drag end send the
  // piece home, as a null does.
  colididoOBJ = plat::engine().find(nomeParte);
  ParteDeArraste* p = colididoOBJ ? colididoOBJ->get<ParteDeArraste>() : nullptr;
  scriptPrincipal = dynamic_cast<plat::Component*>(p);
  plat::log("card \"" + go().name() + "\" ready" + (p ? "" : " (no part on \"" + nomeParte + "\")"));
}

void PecaTroca::OnBeginDrag(plat::PointerEvent& e) {
  // The base call comes first so that home is taken where the card lay, before it jumps to the
  // pointer.
  Peca::OnBeginDrag(e);
  go().setPosition({e.position.x, e.position.y, go().position().z});
}

void PecaTroca::OnEndDrag(plat::PointerEvent&) {
  arrastando = false;
  plat::GameObject* carta = colididoOBJ.get();
  if (!carta || !carta->compareTag(tagCarta)) {
    voltaParaCasa();
    return;
  }
  // A card dragged from x 0 onto one at x 300 ends at 300 and the other at 0. The part is told
  // after both moves, because it reads the cards' places.
  const plat::Vec3 lugar = carta->position();
  go().setPosition(lugar);
  carta->setPosition(posIni);
  plat::log("card \"" + go().name() + "\" swapped with \"" + carta->name() + "\"");
  if (ParteDeArraste* p = parteDe(scriptPrincipal.get())) p->testaAcerto();
}

// Stay rather than enter: after leaving one of two overlapped cards resets the target, the next
// stay event names the other.
void PecaTroca::OnTriggerStay2D(plat::Collider2D& outro) {
  if (outro.go().compareTag(tagCarta)) colididoOBJ = outro.go().handle();
}

void PecaTroca::OnTriggerExit2D(plat::Collider2D& outro) {
  if (outro.go().compareTag(tagCarta)) colididoOBJ = plat::engine().find(nomeParte);
}

plat::Seq PecaTroca::soltou(std::string) { co_return; }

// ------------------------------------------------------------------ PecaFimDrag

PecaFimDrag::PecaFimDrag() {
  movimento = Movimento::NaPosicaoDoPonteiro;
  soltura = Soltura::SaidaAposVolta;
}

void PecaFimDrag::OnBeginDrag(plat::PointerEvent&) {
  if (!podeArrastar) return;
  go().setAsLastSibling();
  if (casaNoInicio) posIni = go().position();
  // One flag serves every piece of this kind, so exits passed during the drag are not judged.
  plat::prefs().setInt("FimDrag", 0);
}

void PecaFimDrag::OnDrag(plat::PointerEvent& e) {
  if (podeArrastar && segue && podeMover()) Peca::OnDrag(e);
}

void PecaFimDrag::OnEndDrag(plat::PointerEvent& e) {
  // Raised before the base call, whose jump home causes the exit to be judged.
  plat::prefs().setInt("FimDrag", 1);
  Peca::OnEndDrag(e);
}

bool PecaFimDrag::aceitaOutro(plat::Collider2D& outro) const {
  return julgaSoltura && plat::prefs().getInt("FimDrag") != 0 && !outro.go().compareTag("ignora");
}

plat::Seq PecaFimDrag::soltou(std::string) { co_return; }

void PecaFimDrag::soltouSobre(plat::GameObject& alvo) {
  // With "peca" replaced by "alvo" in the piece's name, "peca3" becomes "alvo3" and matches a
  // target of that name.
  nomeObj = plat::text::replaceAll(go().name(), tiraDaPeca, poeNaPeca);
  nomeCol = plat::text::replaceAll(alvo.name(), tiraDoAlvo, poeNoAlvo);
  plat::log("drop of \"" + go().name() + "\" on \"" + alvo.name() + "\": \"" + nomeObj + "\" / \"" + nomeCol + "\"");
  julga(nomeObj == nomeCol, alvo);
}

}  // namespace kit
