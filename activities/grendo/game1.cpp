/*
 * Runs a picture quiz as a chain of coroutines. A press enters through ClicouCerto, and confere
 * compares the pressed object's name with the one built from questaoAtual and subQuestaoAtual. It
 * then plays the next word, hands over to carregarNovaQuestao or ends the game. Object names and
 * words are derived from those two counters, so they may move on only after the current part or
 * picture has been revealed.
 */
#include "activities/grendo/game1.h"

#include "navigation/controle_menu.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

namespace grendo {

namespace {
void mostra(const std::vector<plat::Obj>& lista, int i, bool on) {
  if (i >= 0 && static_cast<size_t>(i) < lista.size() && lista[static_cast<size_t>(i)])
    lista[static_cast<size_t>(i)]->setActive(on);
}
}  // namespace

// Gives an empty handle when the object or its audio source is missing. tocarSom then plays
// nothing but still waits for the length of the clip it was given.
plat::Comp<plat::AudioSource> Game1::fonteDe(const std::string& nomeObj) const {
  plat::GameObject* o = plat::engine().find(nomeObj);
  plat::AudioSource* s = o ? o->get<plat::AudioSource>() : nullptr;
  if (!s) plat::log("Game1: no audio source on " + nomeObj);
  return s ? s->handle<plat::AudioSource>() : plat::Comp<plat::AudioSource>();
}

// A question without an entry counts 0 parts, so confere takes it as complete after one right
// press.
int Game1::partes() const {
  if (questaoAtual < 0 || static_cast<size_t>(questaoAtual) >= listaNumeroSubQuestao.size()) return 0;
  return listaNumeroSubQuestao[static_cast<size_t>(questaoAtual)];
}

void Game1::pnlBtnOk(plat::GameObject* pnl) {
  if (pnl) pnl->setActive(false);
  mostra(listaImagens, questaoAtual, true);
  TocarSomSubQuestao();
}

void Game1::TocarSomSubQuestao() { start(tocarSomSubQuestao()); }

plat::Seq Game1::tocarSom(plat::Comp<plat::AudioSource> fonte, plat::AudioClip clip, bool habilitarEsperar) {
  if (habilitarEsperar && PnlEspera) PnlEspera->setActive(true);
  if (fonte && clip) fonte->playOneShot(clip);
  co_await plat::wait(clip ? clip.length() : 0);
  if (habilitarEsperar && PnlEspera) PnlEspera->setActive(false);
}

// The word is the clip set on the part's own source: question 2, part 0 is looked up as "2_0".
plat::Seq Game1::tocarSomSubQuestao() {
  plat::Comp<plat::AudioSource> fonte = fonteDe(nome(std::to_string(subQuestaoAtual)));
  plat::AudioClip clip = fonte ? fonte->clip : plat::AudioClip();
  co_await tocarSom(fonte, clip, true);
}

void Game1::ClicouCerto(plat::GameObject* objClicado) {
  // encerrando_ covers the seconds between the last right press and fim_.termina(), when
  // terminou() is still false.
  if (!objClicado || encerrando_ || fim_.terminou()) return;
  start(confere(objClicado->handle()));
}

plat::Seq Game1::confere(plat::Obj objClicado) {
  plat::Comp<plat::AudioSource> fonte;
  if (auto* s = objClicado->get<plat::AudioSource>()) fonte = s->handle<plat::AudioSource>();
  if (objClicado->name() != nome(std::to_string(subQuestaoAtual))) {
    plat::log("Game1: wrong " + objClicado->name());
    start(tocarSom(fonte, AudioErro, true));
    co_return;
  }
  // Worked out before the counter rises: with 3 parts, part 2 gives 2 + 1 >= 3. The flag must be
  // set before the first wait, or a press during it would be judged again.
  const bool ultima = subQuestaoAtual + 1 >= partes() && ultimaQuestao();
  if (ultima) encerrando_ = true;
  start(tocarSom(fonte, AudioAcerto, true));
  revela(objClicado.get());
  // The right sound was started without being awaited, so the part is revealed while it plays.
  // This wait keeps the next word from starting over it.
  co_await plat::wait(AudioAcerto ? AudioAcerto.length() : 0);
  if (ultima) {
    mostraInteira();
    co_await plat::wait(2);
  }
  ++subQuestaoAtual;
  if (subQuestaoAtual >= partes()) {
    if (ultimaQuestao())
      fim_.termina();
    else
      start(carregarNovaQuestao());
  } else {
    start(tocarSomSubQuestao());
  }
}

void Game1::mostraInteira() {
  revela(plat::engine().find(nome("completo")));
  // The whole picture lies over the figure's background button: nothing under it is pressed any more.
  if (plat::GameObject* fundo = plat::engine().find(nome("vazio")))
    if (auto* b = fundo->get<plat::Button>()) b->setEnabled(false);
}

plat::Seq Game1::carregarNovaQuestao() {
  mostraInteira();
  co_await plat::wait(2);
  // The old picture is revealed and hidden while questaoAtual still points to it, since nome() and
  // the list index both use that counter.
  mostra(listaImagens, questaoAtual, false);
  ++questaoAtual;
  subQuestaoAtual = 0;
  mostra(listaImagens, questaoAtual, true);
  start(tocarSomSubQuestao());
}

void Game1::ButtonErrado() {
  if (encerrando_ || fim_.terminou()) return;
  // The background lends its audio source, but the clip played is AudioErro.
  start(tocarSom(fonteDe(nome("vazio")), AudioErro, true));
}

void Game1::BtnVoltar() {
  voltaSemFigurinha();
  plat::GameObject* base = plat::engine().find("controleBase");
  if (auto* menu = base ? base->get<navigation::ControleMenu>() : nullptr)
    menu->VerificaSom();
  else
    plat::log("Game1: no main menu to restore the sound");
}

void spriteclick::OnPointerDown(plat::PointerEvent&) {
  plat::log("spriteclick: " + go().name());
  // The "controle" of this part's own scene (the map beneath may have objects of that name).
  plat::GameObject* c = nullptr;
  // The first root with the name wins. The engine-wide search is a fallback for a scene without
  // one.
  for (plat::GameObject* r : go().scene()->roots())
    if (!c && r->name() == "controle") c = r;
  if (!c) c = plat::engine().find("controle");
  if (auto* g = c ? c->get<Game1>() : nullptr)
    g->ClicouCerto(&go());
  else
    plat::log("spriteclick: no Game1 on \"controle\"");
}

}  // namespace grendo
