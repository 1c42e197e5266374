/*
 * Runs the rounds as timed sequences on top of the dealing and checking of the base. Check results
 * and drops start TocaSomAcerto or TocaSomErro, which count the hit or miss and, once the round is
 * decided, advance rodada and either deal the next round or end the game. Each of them remembers
 * the round it started in and stops after its wait if that round is over, so overlapping sounds
 * cannot decide a round twice. The keyboard steps work apart from this, on the field number in
 * PosicaoAtualGeral.
 */
#include "activities/dictation/dic4.h"

#include "activities/dictation/drag_dictation.h"
#include "engine/teclado.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/input.h"

namespace dictation {

namespace {

// Finds a letter field by its number, which is the field's whole object name; null when there is
// no such object or it has no input field.
plat::InputField* campo(int32_t nome) {
  plat::GameObject* o = plat::engine().find(std::to_string(nome));
  return o ? o->get<plat::InputField>() : nullptr;
}

// The boxes' home places, restored at each new round because the drag phase moves them.
constexpr plat::Vec3 kCasas[3] = {{-312, 138, 0}, {-28, 138, 0}, {253, 138, 0}};

// A button's image with the caption drawn on it: the two come and go together, so that no caption
// is left standing without its button.
void imagemDoBotao(const plat::Comp<plat::Button>& b, bool ligada) {
  if (!b) return;
  if (auto* img = b->go().get<plat::Image>()) img->setEnabled(ligada);
  for (plat::Text* t : b->go().getAllInChildren<plat::Text>(true)) t->setEnabled(ligada);
}

}  // namespace

void Dic4_16::Start() {
  if (rodadas() < kRodadas)
    plat::log("Dictation: " + std::to_string(ListaFrases.size()) + " rounds in the data; those are played");
  if (rodadas() == 0) {
    fimDoJogo();
    return;
  }
  // The fields must exist before the check, which reads them and, when it passes, fills the
  // picture slots.
  colocaTexto(Box);
  LiberaClick = true;
  ChamaCheck();
  instrucaoDaRodada();
}

void Dic4_16::Update() {
  Verifica(Box);
  if (plat::Input::getKeyDown(plat::Key::Backspace)) {
    LiberaTab = false;
    Apagar();
  } else if (LiberaTab) {
    teclaTab();
  }
}

void Dic4_16::botoes(bool on) {
  if (BotaoListen) BotaoListen->interactable = on;
  if (BotaoCheck) BotaoCheck->interactable = on;
}

double Dic4_16::toca(const plat::AudioClip& clip) {
  if (Orelha) {
    Orelha->clip = clip;
    Orelha->stop();
    Orelha->play();
  }
  // The length is returned even without a source, so the waits built on it keep their timing; an
  // empty clip gives 0 and no wait.
  return clip ? clip.length() : 0;
}

void Dic4_16::ChamaCheck() {
  if (encerrado_) return;
  const int32_t n = Check(Box, rodada);
  // The -1 skips the hit sound, so a passing check counts at once.
  if (n == 3)
    start(TocaSomAcerto(-1));
  else
    start(TocaSomErro());
}

void Dic4_16::ChamaAcerto() { start(TocaSomAcerto(0)); }
void Dic4_16::ChamaErro() { start(TocaSomErro()); }

// The passing check brings AcertoRodadaDrag to 1 and the three right drops bring it to 4, which
// wins the round. AcertoRodada stays at 3 through the drag phase, so each drop passes the same
// test.
plat::Seq Dic4_16::TocaSomAcerto(int32_t posicaoSom) {
  const int32_t minha = rodada;
  botoes(false);
  if (posicaoSom >= 0) {
    const double t = toca(Sons[0]);
    if (t > 0) co_await plat::wait(t);
  }
  botoes(true);
  if (!atual(minha)) co_return;  // its round has ended meanwhile
  if (AcertoRodada > 2) {
    BloquearJogo();
    if (Respostas) Respostas->setActive(true);
    ++AcertoRodadaDrag;
  }
  if (AcertoRodadaDrag <= 3) co_return;
  ++acertou;
  ++rodada;
  plat::log("Dictation: round " + std::to_string(rodada) + " won");
  if (rodada < rodadas())
    ChamacolocaTexto();
  else
    fimDoJogo();
}

// Misses are counted before the sound, and failed checks apart from wrong drops: two of each do
// not lose the round. If three misses overlap, the first sequence to wake sees the count of 3 and
// advances rodada, and the others then stop at atual.
plat::Seq Dic4_16::TocaSomErro() {
  const int32_t minha = rodada;
  botoes(false);
  if (AcertoRodada > 2)
    ++ErroRodadaDrag;
  else
    ++ErroRodada;
  plat::log("Dictation: a miss in round " + std::to_string(rodada + 1));
  const double t = toca(Sons[1]);
  if (t > 0) co_await plat::wait(t);
  botoes(true);
  if (!atual(minha)) co_return;
  if (ErroRodadaDrag <= 2 && ErroRodada <= 2) co_return;
  ++errou;
  ++rodada;
  plat::log("Dictation: round " + std::to_string(rodada) + " lost");
  const int32_t perdida = rodada;
  co_await plat::wait(0.2);
  if (perdida != rodada || encerrado_) co_return;
  if (rodada < rodadas()) {
    AcertoRodada = ErroRodada = AcertoRodadaDrag = ErroRodadaDrag = 0;
    ChamacolocaTexto();
  } else {
    BloquearJogo();
    fimDoJogo();
  }
}

void Dic4_16::fimDoJogo() {
  if (encerrado_) return;
  // Also makes atual false and stops ChamaCheck, so sequences still waiting change nothing after
  // the end.
  encerrado_ = true;
  if (Respostas) Respostas->setActive(false);
  for (const plat::Obj& b : Box)
    if (b) b->setActive(false);
  plat::log("Dictation: over, " + std::to_string(acertou) + " won, " + std::to_string(errou) + " lost");
  acabaJogo();
}

void Dic4_16::ChamacolocaTexto() {
  // PreencheRespostas only shuffles these names among the slots, so 1 to 3 still reaches all of
  // them.
  for (int n = 1; n <= 3; ++n)
    if (plat::GameObject* r = plat::engine().find("Resposta" + std::to_string(n)))
      if (auto* img = r->get<plat::Image>()) img->setEnabled(true);
  for (size_t i = 0; i < 3; ++i) {
    if (!Box[i]) continue;
    // Dragging stays off until Check finds all three boxes right.
    if (auto* d = Box[i]->get<DragAndDropDictation>()) d->setEnabled(false);
    Box[i]->setLocalPosition(kCasas[i]);
    if (auto* img = Box[i]->get<plat::Image>()) img->sprite = InputNormal;
  }
  if (Respostas) Respostas->setActive(false);
  Bloqueia = {};
  LiberaTab = LiberaClick = true;
  AcertoRodada = ErroRodada = AcertoRodadaDrag = ErroRodadaDrag = 0;
  // Must come before LimpaBox, which deals the new letters and adds them to this total.
  TotalLetras = 0;
  LimpaBox(Box);
  if (BotaoListen) BotaoListen->interactable = true;
  imagemDoBotao(BotaoListen, true);
  imagemDoBotao(BotaoCheck, checkNasRodadas);
  start(ValidaCkeck());
}

plat::Seq Dic4_16::ValidaCkeck() {
  co_await plat::wait(1.0);
  ChamaCheck();
}

void Dic4_16::ChamaTocaSom() { start(TocaSom()); }

plat::Seq Dic4_16::TocaSom() {
  for (;;) {
    botoes(false);
    const plat::AudioClip clip = GuardaAudios[static_cast<size_t>(sortAudios[static_cast<size_t>(posicao)])];
    toca(clip);
    // The step is 1 s whatever the clip's length, so a longer clip is cut off by the next one.
    co_await plat::wait(1.0);
    if (++posicao < 3) continue;
    LiberaClick = true;
    posicao = 0;
    botoes(true);
    alvoDoTeclado(plat::engine().find("Rebote"));
    co_return;
  }
}

void Dic4_16::alvoDoTeclado(plat::GameObject* o) {
  plat::InputField* f = o ? o->get<plat::InputField>() : nullptr;
  if (!f) {
    plat::log("Dictation: no input field to focus");
    return;
  }
  f->activate();
  if (mudaTeclado) engine::Teclado::Texto = f;
}

void Dic4_16::BloquearJogo() {
  imagemDoBotao(BotaoCheck, false);
  LiberaTab = LiberaClick = false;
}

void Dic4_16::EfeitoBotao(int32_t Botao) {
  plat::Comp<plat::Button> b = Botao == 1 ? BotaoListen : BotaoCheck;
  if (!b) return;
  // Switches between full size and 0.8, so two calls bring the button back; any scale other than 1
  // returns to 1.
  const float s = b->go().localScale().x == 1.0f ? 0.8f : 1.0f;
  b->go().setLocalScale({s, s, s});
}

void Dic4_16::VerificaLetras() {
  if (TotalLetras == TotalLetrasPreenchidas && AcertoRodada == 0) {
    if (BotaoCheck) BotaoCheck->interactable = true;
    LiberaClick = false;
  }
}

// Looks for the next open field holding "_", from the current number to the end of its group of
// ten. From 12, with 12 and 13 filled and 14 empty, passados is 2 and the position becomes 14. If
// none is found among 12 to 15, it rests on 15, the last field passed. Numbers from 30 up, such as
// the initial 101, do nothing.
void Dic4_16::teclaTab() {
  const int32_t ini = PosicaoAtualGeral;
  const int32_t fim = ini < 10 ? 10 : ini < 20 ? 20 : ini < 30 ? 30 : 0;
  if (fim == 0) return;
  int32_t passados = 0;
  for (int32_t p = ini; p < fim; ++p) {
    plat::InputField* f = campo(p);
    if (!f) continue;
    if (f->interactable && f->text() == "_") {
      alvoDoTeclado(&f->go());
      PosicaoAtualGeral = ini + passados;
      LiberaTab = false;
      return;
    }
    ++passados;
  }
  if (passados >= 1) PosicaoAtualGeral = ini + passados - 1;
}

// Empties the current field if it is open, then moves back within the same box. From 15, with 14
// locked, it goes on to 13; no more than one locked field is stepped over. At 11, the first letter
// of box 1, it stops after the current field and the focus stays on "Rebote".
void Dic4_16::Apagar() {
  alvoDoTeclado(plat::engine().find("Rebote"));
  plat::InputField* atualCampo = campo(PosicaoAtualGeral);
  if (!atualCampo) return;
  if (atualCampo->interactable) atualCampo->setText("_");
  int32_t p = PosicaoAtualGeral - 1;
  const int32_t inicio = PosicaoAtualGeral < 10 ? 1 : PosicaoAtualGeral < 20 ? 11 : PosicaoAtualGeral < 30 ? 21 : 0;
  if (p < inicio) return;
  plat::InputField* f = campo(p);
  if (!f) return;
  if (!f->interactable) {
    --p;
    f = campo(p);
    if (!f) {
      if (mudaTeclado) PosicaoAtualGeral = p;
      LiberaTab = false;
      return;
    }
  }
  f->setText("_");
  alvoDoTeclado(&f->go());
  PosicaoAtualGeral = p;
  LiberaTab = false;
}

}  // namespace dictation
