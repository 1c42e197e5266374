/*
 * Drives the Grendo map: the staged obstacles, the restored position of the character, the lock
 * and the items the child drags. `SoltouEvento` advances an obstacle and, once it is solved,
 * stores the stop reached; `Inicio` reads that stop at start and replays the same events to
 * rebuild the map. Event n works on stage n - 1 of `AcoesGame`, whose objects are reached by index
 * through helpers that tolerate missing entries. `Drag2D` reports a press and a drop through
 * callbacks and holds back the walk while an item is moved.
 */
#include "navigation/controle_grendo.h"

#include "engine/uteis.h"
#include "navigation/chama_didaticos.h"
#include "navigation/controle_menu.h"
#include "navigation/progresso.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/camera.h"
#include "platform/ui/input.h"
#include "platform/ui/tween.h"

namespace navigation {

using plat::GameObject;
using plat::Obj;
using plat::Vec3;

// ------------------------------------------------------------------ start

void Controle::Start() {
  setaDidaticos();
  start(Inicio());
}

void Controle::setaDidaticos() {
  GameObject* base = plat::engine().find("controleBase");
  ControleMenu* menu = base ? base->get<ControleMenu>() : nullptr;
  if (!menu) return;
  // Without the menu on "controleBase" no marker gets its panel, and a tap on one only logs.
  painelDeTitulos = menu->DidaticosTela;
  jogosDidaticos.clear();
  for (GameObject* o : plat::engine().findAllWithTag("titulosAdventureGV")) jogosDidaticos.push_back(o);
  for (const Obj& o : jogosDidaticos) {
    Didatico* d = o ? o->get<Didatico>() : nullptr;
    if (!d) return;
    d->ChamaDidaticos = painelDeTitulos;
  }
}

// ------------------------------------------------------------------ stage objects

GameObject* Controle::objeto(size_t estagio, size_t i) const {
  // Returning null for an index out of range lets `ativa` skip objects that a stage does not have.
  if (estagio >= AcoesGame.size() || i >= AcoesGame[estagio].Objetos.size()) return nullptr;
  return AcoesGame[estagio].Objetos[i].get();
}

void Controle::ativa(size_t estagio, size_t i, bool on) const {
  if (GameObject* o = objeto(estagio, i)) o->setActive(on);
}

void Controle::toca(size_t i) const {
  if (i < somOK.size()) engine::uteis::TocarSom(somOK[i]);
}

void Controle::chega(int parada) {
  // Kept in memory and in storage, where `Inicio` finds it the next time the map starts.
  parou = parada;
  guardaParadaGrendo(parada);
}

// ------------------------------------------------------------------ events

void Controle::SoltouEvento(int qual) {
  ControleMenu::clicado = true;
  switch (qual) {
    case 1: {
      toca(1);
      GameObject* o2 = objeto(0, 2);
      GameObject* o1 = objeto(0, 1);
      // The obstacle takes three drops: the first shows object 1, the second swaps it for object
      // 2, the third finishes the stage and opens the path. Afterwards objects 1 and 2 are both
      // off, so a fourth drop would begin the cycle again.
      if (o2 && o2->activeSelf()) {
        ativa(0, 3, true);
        ativa(0, 2, false);
        ativa(0, 0, false);
        ativa(0, 4, false);
        if (GameObject* o5 = objeto(0, 5))
          if (auto* box = o5->get<plat::BoxCollider2D>()) box->setEnabled(false);
        if (GameObject* caminho = plat::engine().find("colisorCaminho")) caminho->setActive(false);
        chega(1);
      } else if (o1 && o1->activeSelf()) {
        ativa(0, 1, false);
        ativa(0, 2, true);
      } else {
        ativa(0, 1, true);
      }
      break;
    }
    case 3:
      toca(2);
      start(explode());
      break;
    case 4:
      toca(3);
      ++contaBoi;
      ativa(3, 4, false);
      // The first two drops only count and hide object 4; the third clears the stage and stores
      // stop 4.
      if (contaBoi >= 3) {
        ativa(3, 0, false);
        if (animaBoi) animaBoi->setActive(true);
        chega(4);
        ativa(3, 1, false);
        ativa(3, 2, false);
        ativa(3, 3, false);
      }
      break;
    case 5:
      toca(0);
      ++contaBoi;
      ativa(4, 0, false);
      ativa(4, 1, false);
      ativa(4, 2, true);
      ativa(4, 3, false);
      chega(5);
      break;
    default:
      break;
  }
}

plat::Seq Controle::explode() {
  ativa(2, 2, true);
  ativa(2, 0, false);
  // Object 2 stays visible for one second before it and object 1 go, and only then is stop 3
  // stored.
  co_await plat::wait(1);
  ativa(2, 1, false);
  ativa(2, 2, false);
  chega(3);
}

void Controle::ClicouEvento(int qual) {
  ControleMenu::clicado = true;
  switch (qual) {
    // Events 1 and 3 hide an object that `SoltouEvento` leaves alone; for 4 and 5 it is one that
    // the drop hides as well.
    case 1: ativa(0, 6, false); break;
    case 3: ativa(2, 3, false); break;
    case 4: ativa(3, 4, false); break;
    case 5: ativa(4, 3, false); break;
    default: break;
  }
}

// ------------------------------------------------------------------ restore, lock, restart, back

void Controle::rolaMapa() {
  GameObject* p = Personagem.get();
  DetectaColisao* dc = p ? p->get<DetectaColisao>() : nullptr;
  if (!dc) {
    plat::log("Controle: the character has no DetectaColisao");
    return;
  }
  dc->start(dc->moveCenario({}));
}

plat::Seq Controle::Inicio() {
  co_await plat::wait(1);
  const int lida = inteiroGuardado(chaveParadaGrendo());
  parou = lida;
  if (lida > 5) plat::log("Controle: stored stop " + std::to_string(lida) + " is beyond the map");
  if (lida > 0) {
    // Replaying is cumulative: stop 4 runs event 1 three times, event 3 once and event 4 three
    // times. The repeats match the number of drops each obstacle needs, and stop 2 adds nothing
    // because it has no event.
    for (int i = 0; i < 3; ++i) SoltouEvento(1);
    if (lida >= 3) SoltouEvento(3);
    if (lida >= 4)
      for (int i = 0; i < 3; ++i) SoltouEvento(4);
    if (lida >= 5) SoltouEvento(5);

    // Stop 4 takes its start position from entry 3. A stored value above 5 still replays the
    // events but does not place the character.
    const size_t k = static_cast<size_t>(lida - 1);
    if (lida <= 5 && k < AcoesGame.size() && Personagem) {
      const Acoes& a = AcoesGame[k];
      // The start of stop 2 is given relative to the parent, the others in world coordinates.
      if (lida == 2)
        Personagem->setLocalPosition(a.localInicio);
      else
        Personagem->setPosition(a.localInicio);
      if (auto* dc = Personagem->get<DetectaColisao>()) dc->posAtual = a.posAtual;
      rolaMapa();
      if (lida >= 4 && jacare) {
        jacare->lado = 2;
        jacare->mudaLado();
      }
      if (lida == 5) {
        ativa(3, 0, false);
        if (animaBoi) animaBoi->setActive(true);
      }
    }
  }
  co_await VejaCadeado();
}

void Controle::CadeadoErr() { start(VejaCadeado()); }

plat::Seq Controle::VejaCadeado() {
  co_await plat::wait(2);
  const std::string prefixo = progresso::prefixoAlunoLivro();
  int feitos = 0;
  // Looks at 48 keys, a challenge and a dictation for each of 24 numbers; a key counts when its
  // value is above `kFeito`.
  for (int n = 1; n <= 24; ++n) {
    if (inteiroGuardado(prefixo + "CHALLENGE_Comp" + std::to_string(n)) > kFeito) ++feitos;
    if (inteiroGuardado(prefixo + "DICTATION_Comp" + std::to_string(n)) > kFeito) ++feitos;
  }
  if (feitos < kParaAbrir) co_return;
  if (!Cadeados.empty() && Cadeados[0]) Cadeados[0]->setActive(false);
  plat::log("Controle: the lock opens (" + std::to_string(feitos) + " activities done)");
  const std::string chave = prefixo + "CadeadoAnimado";
  // The lock is hidden on each visit, but the opening is shown once per learner and book.
  if (plat::prefs().getInt(chave) == 1) co_return;
  if (Cadeados.size() > 1 && Cadeados[1]) Cadeados[1]->setActive(true);
  // Stored before the animation runs, so leaving the map halfway does not make it play again.
  plat::prefs().setInt(chave, 1);
  if (!MapaParaMover) co_return;
  const Vec3 volta = MapaParaMover->position();
  plat::tweenMove(MapaParaMover.get(), {-45, -22, 0}, 1);
  // The move takes one second, so the map rests on the lock for about three before it slides back.
  co_await plat::wait(4);
  // Tested again because the map object may be gone after the wait.
  if (MapaParaMover) plat::tweenMove(MapaParaMover.get(), volta, 1);
  co_await plat::wait(1);
  if (Cadeados.size() > 1 && Cadeados[1]) Cadeados[1]->setActive(false);
}

void Controle::ReiniciarMorte(int parouEste) {
  if (parouEste != 0) return;
  if (Personagem) Personagem->setLocalPosition({-6.47f, 0.75f, 0});
  // Three drops complete the first obstacle from its untouched state, and also bring an already
  // finished one back to finished.
  for (int i = 0; i < 3; ++i) SoltouEvento(1);
  rolaMapa();
  GameObject* j = plat::engine().find("ClicadoJ");
  if (Jacare* jac = j ? j->get<Jacare>() : nullptr)
    jac->lado = 1;
  else
    plat::log("Controle: no alligator ClicadoJ");
}

void Controle::Volta() { plat::engine().loadScene("menuLogado", plat::LoadMode::Single); }

// ------------------------------------------------------------------ draggable items

void Drag2D::Start() {
  // The place in local coordinates to which the item returns after a drop.
  posIni = go().localPosition();
  GameObject* p = plat::engine().find("Personagem");
  ColisorPersonagem = p ? p->get<plat::BoxCollider2D>() : nullptr;
}

void Drag2D::OnMouseDown() {
  if (QuandoClicar) QuandoClicar();
  movimentacao::ParaCaminhada = true;
  // Off during the drag so that the item can pass over the character; `OnMouseUp` switches it on
  // again.
  if (ColisorPersonagem) ColisorPersonagem->setEnabled(false);
}

void Drag2D::OnMouseDrag() {
  arrastando = true;
  movimentacao::ParaCaminhada = true;
  plat::Camera* cam = plat::Camera::main();
  const plat::Vec2 tela = plat::Input::mousePosition();
  // The 10 is the depth handed to the camera; the item itself is then kept on the plane z = 0.
  const Vec3 p = cam ? cam->screenToWorld({tela.x, tela.y, 10}) : Vec3(tela);
  go().setPosition({p.x, p.y, 0});
}

void Drag2D::OnMouseUp() {
  arrastando = false;
  if (ColisorPersonagem) ColisorPersonagem->setEnabled(true);
  start(volta());
}

plat::Seq Drag2D::volta() {
  // The short wait leaves the item where it was dropped, so that a contact with `CaraColisente`
  // can be noticed before it goes home.
  co_await plat::wait(0.1);
  go().setLocalPosition(posIni);
  // With a target set, only touching that target counts as a drop; without one, letting go
  // anywhere does.
  if (!CaraColisente && QuandoSoltar) QuandoSoltar();
}

void Drag2D::OnCollisionStay2D(plat::Collision2D& c) {
  // Contacts during the drag are ignored, so the item has to be released on its target.
  if (arrastando || !CaraColisente || c.gameObject.get() != CaraColisente.get()) return;
  go().setLocalPosition(posIni);
  if (QuandoSoltar) QuandoSoltar();
  if (DestroiNaColisao) go().setActive(false);
}

}  // namespace navigation
