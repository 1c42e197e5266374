/*
 * Lets the player drag lines between two columns of points and keeps the joins made. Start hides
 * the points, and after a short wait Coloca places them and gives each one its item and line.
 * Update then turns a press into an active line, lets its end follow the pointer, and turns a
 * release into a join or a retracted line. The active line is shared through JogoLigar::Ativo, and
 * a join is stored on both of its points, so making and undoing one must always change both sides
 * together with the count that enables BtnOK.
 */
#include "engine/ligar.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"

namespace engine {

namespace {

using Lado = JogoLigar::Lado;

// Ativo is static and belongs to no single Ligar, so a function that empties it is registered
// here.
const bool kRegistrado = plat::Statics::add([] { JogoLigar::Ativo = plat::Comp<plat::LineRenderer>(); });

ItemLigar* item(const plat::Obj& o) { return o ? o->get<ItemLigar>() : nullptr; }
ItemLigar* item(plat::GameObject* o) { return o ? o->get<ItemLigar>() : nullptr; }
plat::LineRenderer* linhaDe(plat::GameObject* o) { return o ? o->get<plat::LineRenderer>() : nullptr; }

// Leaves z out, so a point's depth in the scene does not affect whether the pointer reaches it.
float distanciaNoPlano(plat::Vec3 a, plat::Vec3 b) { return plat::Vec2::distance(a.xy(), b.xy()); }

// A point's line back to rest: its point 1 on its point 0.
void recolhe(plat::GameObject* ponto) {
  if (plat::LineRenderer* l = linhaDe(ponto)) l->setPosition(1, l->getPosition(0));
}

void pintaLinha(plat::GameObject* ponto, plat::Color c) {
  if (plat::LineRenderer* l = linhaDe(ponto)) {
    l->startColor = c;
    l->endColor = c;
  }
}

}  // namespace

// Pos1 and Pos2 say whose place each point takes. Here entry k holds k, so each point keeps its
// own place; Coloca indexes both lists and needs them filled to the length of ItensLigar.
void Ligar::Start() {
  Pos1.clear();
  Pos2.clear();
  for (size_t k = 0; k < ItensLigar.size(); ++k) {
    Pos1.push_back(static_cast<int32_t>(k));
    Pos2.push_back(static_cast<int32_t>(k));
    if (ItensLigar[k].Esquerda) ItensLigar[k].Esquerda->setActive(false);
    if (ItensLigar[k].Direita) ItensLigar[k].Direita->setActive(false);
  }
  start(Inicia());
}

plat::Seq Ligar::Inicia() {
  if (BtnOK) BtnOK->interactable = false;
  co_await plat::wait(0.1);
  Coloca();
}

// Works in three passes. All target positions are read before any point moves, because a point may
// take the place of another and must not read one already changed. Lines come last, so that a new
// line starts at the point's final position.
void Ligar::Coloca() {
  contaGrude = 0;
  const size_t n = ItensLigar.size();
  for (size_t k = 0; k < n; ++k) {
    LadoLigar& par = ItensLigar[k];
    if (!par.Esquerda || !par.Direita) {
      plat::log("Ligar: o par " + std::to_string(k) + " não tem os dois pontos; fica de fora");
      continue;
    }
    par.Esquerda->setActive(true);
    par.Direita->setActive(true);
    ItemLigar* e = item(par.Esquerda);
    ItemLigar* d = item(par.Direita);
    if (!e) e = par.Esquerda->add<ItemLigar>();
    if (!d) d = par.Direita->add<ItemLigar>();
    const LadoLigar& origemE = ItensLigar[static_cast<size_t>(Pos1[k])];
    const LadoLigar& origemD = ItensLigar[static_cast<size_t>(Pos2[k])];
    e->NovaPos = origemE.Esquerda ? origemE.Esquerda->position() : par.Esquerda->position();
    e->lado = Lado::ESQUEDO;
    e->Irmao = par.Direita;
    d->NovaPos = origemD.Direita ? origemD.Direita->position() : par.Direita->position();
    d->lado = Lado::DIREIO;
    d->Irmao = par.Esquerda;
  }
  for (LadoLigar& par : ItensLigar)
    for (plat::GameObject* p : {par.Esquerda.get(), par.Direita.get()})
      if (ItemLigar* i = item(p)) p->setPosition(i->NovaPos);
  for (LadoLigar& par : ItensLigar)
    for (plat::GameObject* p : {par.Esquerda.get(), par.Direita.get()})
      if (p && !linhaDe(p)) CreateDefaultLineRenderer(p);
}

plat::LineRenderer* Ligar::CreateDefaultLineRenderer(plat::GameObject* onde) {
  auto* l = onde->add<plat::LineRenderer>();
  l->setPositionCount(0);
  l->material = plat::RendererMaterial{"Particles/Additive", "", {}};
  l->startColor = l->endColor = plat::Color::white();
  l->startWidth = l->endWidth = 0.2f;
  // World coordinates are needed because the line's ends are set from point positions and from
  // ponteiroNaCena.
  l->useWorldSpace = true;
  l->setPositions({onde->position(), onde->position()});
  return l;
}

// Without a main camera the raw screen position is returned, with z 0.
plat::Vec3 Ligar::ponteiroNaCena() {
  const plat::Vec2 m = plat::Input::mousePosition();
  plat::Camera* cam = plat::Camera::main();
  if (!cam) return {m.x, m.y, 0};
  return cam->screenToWorld({m.x, m.y, 10});
}

void Ligar::Update() {
  if (plat::Input::getMouseButtonDown(0)) ClicouOnde();
  if (JogoLigar::Ativo) {
    if (plat::Input::getMouseButtonUp(0)) SoltouOnde();
    // Ativo is tested a second time because SoltouOnde empties it; otherwise a finished line's end
    // would be pulled off its target and back to the pointer.
    if (JogoLigar::Ativo) JogoLigar::Ativo->setPosition(1, ponteiroNaCena());
  }
}

// The first match in list order wins, left before right within a pair, even if a later point is
// nearer. The limit is strict: with espacoClicavel 1, a point 0.9 away is taken and one exactly 1
// away is not.
void Ligar::ClicouOnde() {
  const plat::Vec3 p = ponteiroNaCena();
  for (LadoLigar& par : ItensLigar) {
    plat::GameObject* escolhido = nullptr;
    for (plat::GameObject* ponto : {par.Esquerda.get(), par.Direita.get()}) {
      ItemLigar* i = item(ponto);
      if (i && !i->Grudou && ponto->activeInHierarchy() &&
          distanciaNoPlano(ponto->position(), p) < static_cast<float>(espacoClicavel)) {
        escolhido = ponto;
        break;
      }
    }
    if (!escolhido) continue;
    clicouDown(escolhido);
    return;
  }
}

// A point without a line starts nothing, and the previous active line and partner stay as they
// were.
void Ligar::clicouDown(plat::GameObject* este) {
  plat::LineRenderer* l = linhaDe(este);
  if (!l) return;
  JogoLigar::Ativo = l;
  certo_ = item(este) ? item(este)->Irmao : plat::Obj();
}

// Only free points on the side opposite the line's owner can be hit, so a line never ends on its
// own start or in its own column. If no pair has such a point in reach, the line is retracted and
// nothing is counted.
void Ligar::SoltouOnde() {
  if (!JogoLigar::Ativo) return;
  plat::GameObject* dono = JogoLigar::Ativo->gameObject();
  ItemLigar* iDono = item(dono);
  const plat::Vec3 p = ponteiroNaCena();
  for (LadoLigar& par : ItensLigar) {
    plat::GameObject* alvo = nullptr;
    ItemLigar* e = item(par.Esquerda);
    ItemLigar* d = item(par.Direita);
    if (e && !e->Grudou && iDono && iDono->lado != Lado::ESQUEDO &&
        distanciaNoPlano(par.Esquerda->position(), p) < 1)
      alvo = par.Esquerda.get();
    else if (d && !d->Grudou && iDono && iDono->lado != Lado::DIREIO &&
             distanciaNoPlano(par.Direita->position(), p) < 1)
      alvo = par.Direita.get();
    if (!alvo) continue;
    clicouUp(alvo);
    return;
  }
  recolhe(dono);
  JogoLigar::Ativo = plat::Comp<plat::LineRenderer>();
}

// Both points record each other before Testa runs, since Testa empties Ativo and the line's owner
// could no longer be found through it.
void Ligar::clicouUp(plat::GameObject* este) {
  if (!JogoLigar::Ativo || !item(este)) return;
  plat::GameObject* dono = JogoLigar::Ativo->gameObject();
  if (ItemLigar* iDono = item(dono)) {
    iDono->Grudou = true;
    iDono->Grudado = este;
  }
  item(este)->Grudado = dono;
  Testa(este);
}

// Snaps the line's end from the pointer to the exact point, then counts the join. With three
// pairs, BtnOK becomes usable at the third join, whether or not the joins are right.
void Ligar::Testa(plat::GameObject* este) {
  if (JogoLigar::Ativo) JogoLigar::Ativo->setPosition(1, este->position());
  if (ItemLigar* i = item(este)) i->Grudou = true;
  JogoLigar::Ativo = plat::Comp<plat::LineRenderer>();
  ++contaGrude;
  if (BtnOK) BtnOK->interactable = contaGrude >= static_cast<int32_t>(ItensLigar.size());
}

// A drag may have begun on either side, so the lines of both points are collapsed. The other point
// is fetched first, because clearing Grudado loses the way to it. `contar` is false when the
// caller resets the count itself.
void Ligar::desfaz(plat::GameObject* L, bool contar) {
  ItemLigar* iL = item(L);
  if (!iL || !iL->Grudado) return;
  plat::GameObject* J = iL->Grudado.get();
  if (contar) --contaGrude;
  recolhe(J);
  if (ItemLigar* iJ = item(J)) {
    iJ->Grudado = plat::Obj();
    iJ->Grudou = false;
  }
  iL->Grudado = plat::Obj();
  iL->Grudou = false;
  if (plat::LineRenderer* l = linhaDe(L)) l->setPosition(1, L->position());
}

// Walking the left points is enough, since each join has exactly one. Right joins stay in the
// count: with three joins of which one is right, contaGrude falls from 3 to 1, and two new joins
// enable BtnOK again.
void Ligar::TestaAcerto() {
  if (BtnOK) BtnOK->interactable = false;
  for (LadoLigar& par : ItensLigar) {
    plat::GameObject* L = par.Esquerda.get();
    ItemLigar* iL = item(L);
    if (!iL || !iL->Grudado) continue;  // a left point without a join is skipped
    plat::GameObject* J = iL->Grudado.get();
    if (iL->Grudado == iL->Irmao) {
      const plat::Color verde{0, 1, 0, 1};
      pintaLinha(L, verde);
      pintaLinha(J, verde);
      if (ItemLigar* iJ = item(J)) iJ->OK = true;
      iL->OK = true;
    } else {
      desfaz(L, true);
    }
  }
}

// Undoes right joins as well as wrong ones, so the count can simply be set to zero afterwards.
void Ligar::Limpa() {
  if (BtnOK) BtnOK->interactable = false;
  for (LadoLigar& par : ItensLigar) desfaz(par.Esquerda.get(), false);
  contaGrude = 0;
}

void Ligar::testaClick() {
  start(bloqueia());
  plat::log("CLICOU");
}

// Keeps fundoEspera on for one second; it is tested again after the wait because it may have been
// destroyed meanwhile.
plat::Seq Ligar::bloqueia() {
  if (fundoEspera) fundoEspera->setActive(true);
  co_await plat::wait(1);
  if (fundoEspera) fundoEspera->setActive(false);
}

}  // namespace engine
