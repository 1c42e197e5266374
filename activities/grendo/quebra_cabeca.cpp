/*
 * Runs a jigsaw and then a listening game from one component, to which the pieces report. A fitted
 * piece is counted by terminaQuebraCabeca, and the last one starts a chain: tocaSom waits,
 * chamaParte2 opens the listening part and novaRodada plays a word. From then on a tap enters
 * through testaAcerto, whose feedback sound leads back to novaRodada. atividade and contPart2
 * carry the progress between these steps, so they must be up to date before the feedback ends.
 */
#include "activities/grendo/quebra_cabeca.h"

#include "activities/grendo/final_comum.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace grendo {

void QuebraCabeca::Start() {
  engine::Randomizar::randomizaNumero(rodadas);
  if (btSom) btSom->go().setActive(false);
}

void QuebraCabeca::tiraBtStart() {
  mostra(canvasQuebraCabeca, true);
  mostra(btStart, false);
  mostra(btnStartfundo, false);
}

void QuebraCabeca::terminaQuebraCabeca() {
  ++pecasEncaixadas;
  plat::log("QuebraCabeca: " + std::to_string(pecasEncaixadas) + " pieces fitted");
  // An exact match lets the finished picture start once, on the last piece.
  if (pecasEncaixadas != regras_.pecas) return;
  mostra(imgCompleta, true);
  start(tocaSom(somPalavra, 1));
}

void QuebraCabeca::chamaParte2() {
  mostra(imgFamilia, true);
  mostra(canvasQuebraCabeca, false);
  if (btSom) btSom->go().setActive(true);
  // The jigsaw is done: the child now listens and touches the part of the picture heard.
  if (imgFamilia) trocaInstrucao(imgFamilia->parent(), "listen_touch");
  novaRodada();
}

void QuebraCabeca::novaRodada() {
  std::string clip;
  if (contPart2 == 0) {
    // Leaving without a new tocaSom keeps the taps locked after the last answer, while termina is
    // waiting.
    if (atividade < 0 || static_cast<size_t>(atividade) >= rodadas.size()) return;  // every word found
    // In lesson 3 a shuffled 4 gives "Sons/fun_gv1_l3_4", while number 1 of the second stage gets
    // a zero in front: "Sons/fun_gv1_l3_01".
    clip = regras_.prefixo + std::to_string(rodadas[static_cast<size_t>(atividade)]);
  } else {
    if (atividade > 2) return;
    mostra(imgFamilia, false);
    mostra(imgIrmaos, true);
    clip = std::string(regras_.prefixo) + "0" + std::to_string(atividade);
  }
  somPalavra = plat::AudioClip::load(clip);
  start(tocaSom(somPalavra, 0));
}

void QuebraCabeca::testaAcerto(int id) {
  if (!podeClicar || fim_.terminou()) return;
  bool certo = false;
  if (contPart2 == 0) {
    certo = atividade >= 0 && static_cast<size_t>(atividade) < rodadas.size() &&
            id == rodadas[static_cast<size_t>(atividade)];
    // A wrong answer leaves atividade as it is, so novaRodada asks the same word again after the
    // error sound.
    if (certo) ++atividade;
  } else if (id == atividade) {
    certo = true;
    atividade = id + 1;
  }
  start(tocaSom(certo ? acerto : erro, 2));
  if (!certo) return;
  // The 5 is the last index of the six entries in rodadas; a list of another length needs another
  // limit here.
  if (contPart2 == 0 && atividade > 5) {
    if (regras_.segundaEtapa) {
      // Set while the feedback still plays, so the novaRodada that follows it already loads the
      // first word of the second picture.
      atividade = 1;
      contPart2 = 1;
    } else {
      start(termina());
    }
  } else if (contPart2 == 1 && atividade > 2) {
    start(termina());
  }
}

plat::Seq QuebraCabeca::termina() {
  co_await plat::wait(2);
  fim_.termina();
}

void QuebraCabeca::bloqueiaBts() {
  podeClicar = false;
  if (btSom) btSom->interactable = false;
}

void QuebraCabeca::desbloqueiaBts() {
  podeClicar = true;
  if (btSom) btSom->interactable = true;
}

// The clip is taken by value because the coroutine outlives its caller's statement and uses it
// after waits.
plat::Seq QuebraCabeca::tocaSom(plat::AudioClip som, int parte) {
  bloqueiaBts();
  if (parte == 0) {
    co_await plat::wait(0.5);
    tocaUmaVez(go(), som);
    co_await plat::wait(duracao(som) + 0.5);
    desbloqueiaBts();
  } else if (parte == 1) {
    if (regras_.segundaEtapa) {
      co_await plat::wait(0.5);
      tocaUmaVez(go(), som);
      co_await plat::wait(duracao(som) + 1);
    } else {
      co_await plat::wait(2);
    }
    // This unlocking is brief: chamaParte2 goes on to novaRodada, whose tocaSom locks the taps
    // again for the first word.
    desbloqueiaBts();
    chamaParte2();
  } else {
    tocaUmaVez(go(), som);
    co_await plat::wait(duracao(som) + 0.5);
    novaRodada();
  }
}

// ------------------------------------------------------------------ pieces

void PecaQuebraCabeca::saiuDe(plat::Collider2D& alvo) {
  if (!fimDrag() || !podeArrastar) return;
  const std::string& slot = alvo.go().name();
  nomeObj = semParte(go().name(), "peca");
  nomeCol = semParte(slot, "col");
  colisorGo = alvo.go().handle();
  if (!numeroDoNome(go().name(), "peca", "QuebraCabeca") || !numeroDoNome(slot, "col", "QuebraCabeca")) return;
  // "peca3" and "col3" both reduce to "3" and fit; "peca3" on "col5" stops here and keeps volta
  // true, so the piece still goes home.
  if (nomeObj != nomeCol) return;
  const plat::Vec3 p = alvo.go().localPosition();
  // Local coordinates are copied as they are, so piece and slot need parents with the same frame.
  go().setLocalPosition({p.x, p.y, 0});
  volta = false;
  // Also stops a second exit from counting this piece again, through the test at the top.
  podeArrastar = false;
  if (scriptPrincipal) scriptPrincipal->terminaQuebraCabeca();
  setEnabled(false);
}

void DragAndDrop_ferramentas::aoSoltar() {
  go().setActive(false);
  go().setActive(true);
}

void DragAndDrop_ferramentas_game11::aoSoltar() {
  if (auto* img = go().get<plat::Image>()) img->color = plat::Color::white();
}

}  // namespace grendo
