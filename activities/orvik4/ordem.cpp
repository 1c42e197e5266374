/*
 * Runs a board where numbered pieces are dropped into numbered slots and the whole order is judged
 * at once. A drop stores the slot's digit on the piece and reports to the screen, whose count
 * opens the check button; the check compares each piece's two numbers and starts a timed result.
 * Pieces, slots and buttons are looked up by object name, so the names montaOrdem gives must match
 * those searched for here.
 */
#include "activities/orvik4/ordem.h"

#include <span>

#include "engine/conteudo_tela.h"
#include "engine/randomizar.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

constexpr int kPecas = 5;

std::string nomePeca(int i) { return "drag" + std::to_string(i); }

// Reopens a slot that soltouSobre closed, or re-enables a piece's collider; the name comes
// separately so that a null object can still be logged.
void ligaColisor(plat::GameObject* o, const std::string& nome) {
  plat::BoxCollider2D* c = o ? o->get<plat::BoxCollider2D>() : nullptr;
  if (c)
    c->setEnabled(true);
  else
    plat::log("CHA_ORVI4_6_4: no box collider on \"" + nome + "\"");
}

void ligaColisor(const std::string& nome) { ligaColisor(plat::engine().find(nome), nome); }

// Piece i; null, with one log line saying what is left undone (`efeito`), when it is not found.
CHA_ORVI4_6_4Drag* peca(int i, const std::string& efeito) {
  plat::GameObject* o = plat::engine().find(nomePeca(i));
  CHA_ORVI4_6_4Drag* p = o ? o->get<CHA_ORVI4_6_4Drag>() : nullptr;
  if (!p) plat::log("CHA_ORVI4_6_4: no piece \"" + nomePeca(i) + "\"; " + efeito);
  return p;
}

}  // namespace

// ------------------------------------------------------------------ CHA_ORVI4_6_4

void CHA_ORVI4_6_4::aoIniciar() { engine::Randomizar::randomizaGO(std::span<const plat::Obj>(objetos)); }

void CHA_ORVI4_6_4::preencheu() {
  // Drops one to four only count. The fifth finds preenchidos at 4 and opens the button; the count
  // then stays at 4 until botaoClear zeroes it.
  if (preenchidos < 4) {
    ++preenchidos;
    return;
  }
  plat::GameObject* check = plat::engine().find("btCheck");
  if (plat::Button* b = check ? check->get<plat::Button>() : nullptr)
    b->interactable = true;
  else
    plat::log("CHA_ORVI4_6_4: no check button \"btCheck\"");
  plat::GameObject* img = plat::engine().find("btnCheck_img");
  if (plat::Image* i = img ? img->get<plat::Image>() : nullptr)
    i->color = {255, 255, 255, 255};  // every channel at 255: opaque white
  else
    plat::log("CHA_ORVI4_6_4: no image \"btnCheck_img\"");
}

void CHA_ORVI4_6_4::testaAcerto() {
  if (julgando_) {
    plat::log("CHA_ORVI4_6_4: a result plays or the screen is won; the check is not judged");
    return;
  }
  // A board without all its pieces is not judged: its right order cannot be told.
  bool certo = true;
  for (int i = 1; i <= kPecas; ++i) {
    CHA_ORVI4_6_4Drag* p = peca(i, "the check is not judged");
    if (!p) return;
    // A piece with idObj 3 passes with idComparacao 3 and fails with 2. The loop goes on after a
    // mismatch, so a missing piece is still noticed and returns before `julgando_` is set.
    certo = certo && p->idComparacao == p->idObj;
  }
  julgando_ = true;
  if (certo) {
    start(tocaSom("acertou"));
    return;
  }
  start(tocaSom("errou"));
  botaoClear();
}

// A piece that is not found is skipped and the rest are still reset. erros is left as it is, so a
// clear gives no tries back.
void CHA_ORVI4_6_4::botaoClear() {
  for (int i = 1; i <= kPecas; ++i)
    if (CHA_ORVI4_6_4Drag* p = peca(i, "it is not cleared")) {
      p->retornaAoComeco();
      ligaColisor(&p->go(), nomePeca(i));
    }
  for (const char* n : {"1", "2", "3", "4", "5"}) ligaColisor(n);
  acertos = 0;
  preenchidos = 0;
}

void CHA_ORVI4_6_4::entrega() {
  if (proxJogo)
    proxJogo->setActive(true);
  else
    plat::log("orvik4: \"" + go().name() + "\" has no next screen");
  plat::engine().destroy(gameObject());
}

// Any text other than "acertou" takes the wrong path. The win is recorded before the wait and the
// loss after it; both end straight after entrega, which destroys this screen's object.
plat::Seq CHA_ORVI4_6_4::tocaSom(std::string qualsom) {
  if (qualsom == "acertou") {
    if (tocador && acAcerto) tocador->playOneShot(acAcerto, 1.0f);
    conta(true);
    co_await plat::wait(2.0);
    entrega();
    co_return;
  }
  if (tocador && acErro) tocador->playOneShot(acErro, 1.0f);
  co_await plat::wait(2.0);
  ++erros;
  if (erros == 3) {
    conta(false);
    entrega();
    co_return;
  }
  julgando_ = false;  // the cleared board takes another try
}

// ------------------------------------------------------------------ CHA_ORVI4_6_4Drag

CHA_ORVI4_6_4Drag::CHA_ORVI4_6_4Drag() {
  nomeParte = "Game2_part4";
  pinta = kit::Figura::Nenhuma;
}

void CHA_ORVI4_6_4Drag::Start() {
  PecaDesafio::Start();
  start(desbugarJogo());
}

plat::Seq CHA_ORVI4_6_4Drag::desbugarJogo() {
  co_await plat::wait(0.2);
  posIni = go().position();  // its place after the screen's shuffle
}

// The slot name and the screen are both checked before anything changes, so a rejected drop leaves
// the piece's number and the count as they were.
void CHA_ORVI4_6_4Drag::soltouSobre(plat::GameObject& slot) {
  const std::string& n = slot.name();
  if (n.size() != 1 || n[0] < '1' || n[0] > '5') {
    plat::log("CHA_ORVI4_6_4Drag: slot \"" + n + "\" is not 1 to 5; the drop is not judged");
    return;
  }
  plat::GameObject* tela = plat::engine().find(nomeParte);
  CHA_ORVI4_6_4* ctl = tela ? tela->get<CHA_ORVI4_6_4>() : nullptr;
  if (!ctl) {
    plat::log("CHA_ORVI4_6_4Drag: no screen on \"" + nomeParte + "\"; the drop is not judged");
    return;
  }
  go().setPosition(slot.position());
  // The digit character becomes its value: '3' - '0' is 3. It is stored before preencheu, so the
  // number is in place when the button opens.
  idComparacao = n[0] - '0';
  ctl->preencheu();
  if (auto* c = slot.get<plat::BoxCollider2D>()) c->setEnabled(false);
}

// ------------------------------------------------------------------ sample screen

CHA_ORVI4_6_4* montaOrdem(plat::GameObject* pai, plat::Obj proximo) {
  plat::GameObject* tela = plat::ui::node(pai, "Game2_part4", {0, 0, 1920, 1080});
  tela->setActive(false);
  auto* t = tela->add<CHA_ORVI4_6_4>();
  t->acAcerto = plat::AudioClip::ofLength("Sons/sample/acerto", 2.0);
  t->acErro = plat::AudioClip::ofLength("Sons/sample/erro", 2.0);
  auto* a = tela->add<plat::AudioSource>();
  a->playOnAwake = false;
  t->tocador = a;
  t->proxJogo = proximo;
  for (int i = 1; i <= kPecas; ++i) {
    // Slots stand 360 apart around the centre: i = 1 gives x = -720, i = 3 gives 0 and i = 5 gives
    // 720. The digit used as the name is what soltouSobre reads.
    plat::Image* s = plat::ui::image(tela, std::to_string(i), {-720.0f + 360 * static_cast<float>(i - 1), 170, 220, 220},
                                     "Imagens/orvik45/zona");
    s->raycastTarget = false;
    s->go().setTag("colisor");
    s->go().add<plat::BoxCollider2D>()->isTrigger = true;
  }
  for (int i = 1; i <= kPecas; ++i) {
    plat::Image* p = plat::ui::image(tela, nomePeca(i), {-720.0f + 360 * static_cast<float>(i - 1), -230, 180, 180},
                                     "Imagens/orvik45/carta");
    p->go().add<plat::BoxCollider2D>()->isTrigger = true;
    plat::ui::text(&p->go(), "Texto", {0, 0, 180, 180}, std::to_string(i))->raycastTarget = false;
    p->go().add<CHA_ORVI4_6_4Drag>()->idObj = i;
    t->objetos.push_back(&p->go());
  }
  // The click handlers keep a handle and test it before each call, so they do not depend on the
  // raw pointer t staying valid.
  auto h = t->handle<CHA_ORVI4_6_4>();
  plat::Button* check = engine::rotulo(plat::ui::button(tela, "btCheck", {600, -450, 200, 90}, "Check"), "check");
  check->interactable = false;
  check->onClick.add([h] {
    if (h) h->testaAcerto();
  });
  plat::Image* img = plat::ui::image(&check->go(), "btnCheck_img", {0, 0, 200, 90}, "", {0.5f, 0.5f, 0.5f, 0.5f});
  img->raycastTarget = false;
  engine::rotulo(plat::ui::button(tela, "btClear", {-600, -450, 200, 90}, "Clear"), "clear")->onClick.add([h] {
    if (h) h->botaoClear();
  });
  return t;
}

}  // namespace orvik4
