/*
 * Runs a shuffled list of items, each a row of fields checked together. Start fixes the order and
 * preparaItem loads one item; from then on Update sends Enter to testarAcerto, whose verdict goes
 * to the LiberaAcao sequence, and that either loads the next item, reopens the same one or ends in
 * fechaJogo. Two flags gate the input: podeEnter lets Update read the keys, and podeJogar lets a
 * check begin. Item numbers come from sortRodada at position atvAtual, so scene lists are indexed
 * through item() and not by atvAtual itself.
 */
#include "activities/dictation/ov3_2.h"

#include <algorithm>

#include "activities/kit/aviso.h"
#include "engine/randomizar.h"
#include "platform/core/host_page.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/input.h"

namespace dictation {

namespace {

plat::Color cor(plat::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

void pintaTexto(plat::InputField* f, plat::Color c) {
  if (f && f->textComponent) f->textComponent->color = c;
}

}  // namespace

// Turns the position in the shuffled order into a scene index: with sortRodada {2, 0, 1} and
// atvAtual 1 the item is 0. Gives -1 when the position is outside the list.
int32_t OV3_2::item() const {
  if (atvAtual < 0 || atvAtual >= static_cast<int32_t>(sortRodada.size())) return -1;
  return sortRodada[static_cast<size_t>(atvAtual)];
}

// Gives null for an index outside the current item's row, so callers test the result before using
// it.
plat::InputField* OV3_2::campo(int32_t i) const {
  const int32_t k = item();
  if (k < 0 || i < 0 || i >= static_cast<int32_t>(inputs[static_cast<size_t>(k)].inputF.size())) return nullptr;
  return inputs[static_cast<size_t>(k)].inputF[static_cast<size_t>(i)].get();
}

void OV3_2::Start() {
  posiAtv = {0, 0};
  // An item needs an entry in both lists, as preparaItem indexes both without a check. With 10
  // asked, 8 activities and 6 input rows, 6 are played.
  const int32_t itens = static_cast<int32_t>(std::min(atividades.size(), inputs.size()));
  if (qtdeAtvs > itens) {
    plat::log("OV3_2: " + std::to_string(qtdeAtvs) + " items asked, " + std::to_string(itens) + " in the scene");
    qtdeAtvs = itens;
  }
  if (qtdeAtvs < 0) qtdeAtvs = 0;
  sortRodada.clear();
  for (int32_t i = 0; i < qtdeAtvs; ++i) sortRodada.push_back(i);
  engine::Randomizar::randomizaNumeroList(sortRodada);
  if (qtdeAtvs == 0) {
    plat::log("OV3_2: no items to play");
    start(fechaJogo());
    return;
  }
  preparaItem();
}

// Needs a valid atvAtual, since item() is used here without testing for -1. Start makes sure of it
// by leaving early when there is nothing to play, LiberaAcao by comparing acertos with qtdeAtvs
// first.
void OV3_2::preparaItem() {
  acertoRodada = 0;
  errosRodada = 0;
  entrouCampo = false;
  podeJogar = true;
  if (janAtividade) janAtividade->setActive(true);
  const int32_t k = item();
  atvAtual_go = atividades[static_cast<size_t>(k)];
  if (atvAtual_go) atvAtual_go->setActive(true);
  TxtsAtvAtual.clear();
  for (const auto& f : inputs[static_cast<size_t>(k)].inputF)
    if (f) TxtsAtvAtual.push_back(f->gameObject());
  qtdeTxts = static_cast<int32_t>(TxtsAtvAtual.size());
  txtAtual = TxtsAtvAtual.empty() ? plat::Obj() : TxtsAtvAtual.front();
  if (plat::InputField* primeiro = campo(0)) primeiro->activate();
  for (const auto& f : inputs[static_cast<size_t>(k)].inputF)
    if (f) f->characterLimit = 1;
  podeEnter = true;
}

void OV3_2::Update() {
  if (!podeEnter) return;
  if (plat::Input::getKeyDown(plat::Key::Return) || plat::Input::getKeyDown(plat::Key::KeypadEnter)) testarAcerto();
  if (plat::Input::getKeyDown(plat::Key::Tab)) mudaMaiuscula(campo(guardaNumCampo));
}

// Closes podeJogar before judging, so a second Enter during the sound can't count the same answer
// twice. LiberaAcao reopens it after a miss, preparaItem with the next item.
void OV3_2::testarAcerto() {
  if (!podeJogar) return;
  podeJogar = false;
  const int32_t k = item();
  const std::vector<std::string>* esperadas =
      k >= 0 && k < static_cast<int32_t>(respostas.size()) ? &respostas[static_cast<size_t>(k)].respostas : nullptr;
  if (!esperadas || esperadas->size() < static_cast<size_t>(qtdeTxts))
    plat::log("OV3_2: item " + std::to_string(k) + " expects fewer characters than it has fields");
  for (int32_t i = 0; i < qtdeTxts; ++i) {
    plat::InputField* f = campo(i);
    // Only the typed text is upper-cased, so the expected characters must be stored in upper case:
    // a typed "a" matches "A" but not a stored "a".
    const bool certo = f && esperadas && static_cast<size_t>(i) < esperadas->size() &&
                       plat::text::upper(f->text()) == (*esperadas)[static_cast<size_t>(i)];
    if (certo) {
      ++acertoRodada;
      pintaTexto(f, cor(color32));
    } else {
      pintaTexto(f, {1, 0, 0, 1});
    }
  }
  acertouPalavra = acertoRodada == qtdeTxts;
  plat::log("OV3_2: check of item " + std::to_string(k) + ", " + std::to_string(acertoRodada) + " of " +
            std::to_string(qtdeTxts) + " right");
  if (acertouPalavra) {
    start(LiberaAcao("acerto", "segunda"));
  } else {
    // The next check counts the whole row again. Without the reset, 3 of 4 right followed by 4 of
    // 4 would add up to 7 and not pass.
    acertoRodada = 0;
    ++erroRodada;
    start(LiberaAcao("erro", "segunda"));
  }
}

plat::Seq OV3_2::LiberaAcao(std::string qualAcao, std::string qualParte) {
  (void)qualParte;
  if (qualAcao == "acerto") {
    ++acertos;
    const double t = kit::tocaUmaVez(tocador.get(), acAcerto);
    if (t > 0) co_await plat::wait(t);
    if (acertos < qtdeAtvs) {
      // The old item is hidden while atvAtual_go still points to it; preparaItem then replaces
      // that reference, using the atvAtual advanced just before.
      if (atvAtual_go) atvAtual_go->setActive(false);
      if (janAtividade) janAtividade->setActive(false);
      podeEnter = false;
      ++atvAtual;
      preparaItem();
    } else {
      start(fechaJogo());
    }
  } else if (qualAcao == "erro") {
    if (imgEspera) imgEspera->setActive(true);
    const double t = kit::tocaUmaVez(tocador.get(), acErro);
    if (t > 0) co_await plat::wait(t);
    if (imgEspera) imgEspera->setActive(false);
    podeJogar = true;
  } else if (qualAcao == "esperaCampo") {
    // Until this delay is over, selecionouCampo sends a selection back to the first field;
    // afterwards the child may choose freely.
    co_await plat::wait(0.1);
    entrouCampo = true;
  }
}

// Called by Tab with the field numbered guardaNumCampo. If that field is empty or already in upper
// case, it gets the focus and the number moves on; if it holds "a", this press only turns it into
// "A" and the next one moves.
void OV3_2::mudaMaiuscula(plat::InputField* inputMudadao) {
  if (!inputMudadao) {
    plat::log("OV3_2: no field to upper-case");
    return;
  }
  const std::string maiuscula = plat::text::upper(inputMudadao->text());
  if (inputMudadao->text().empty() || inputMudadao->text() == maiuscula) {
    if (plat::InputField* proximo = campo(guardaNumCampo)) {
      proximo->activate();
      txtAtual = proximo->gameObject();
    }
    ++guardaNumCampo;
    if (guardaNumCampo >= qtdeTxts) guardaNumCampo = 0;
  }
  inputMudadao->setText(maiuscula);
}

// Keeps the number of the field after the selected one, as the target of the next Tab. In a row of
// 4, selecting field 3 gives 4, which wraps to 0.
void OV3_2::selecionouCampo(int32_t numCampo) {
  guardaNumCampo = numCampo + 1;
  if (guardaNumCampo >= qtdeTxts) guardaNumCampo = 0;
  if (entrouCampo) return;
  if (plat::InputField* primeiro = campo(0)) primeiro->activate();
  start(LiberaAcao("esperaCampo", "segunda"));
  plat::log("OV3_2: first field selected");
}

void OV3_2::tocarSom(const std::string& veioErro) {
  if (!podeJogar) return;
  podeJogar = false;
  if (veioErro == "sim") {
    if (txtAtual)
      if (auto* f = txtAtual->get<plat::InputField>()) f->activate();
  }
  if (veioErro == "sim" || veioErro == "nao" || veioErro.empty()) podeJogar = true;
}

plat::Seq OV3_2::fechaJogo() {
  // fim_ is set before the first wait, so a second start of this sequence ends at once and the
  // host page is told a single time.
  if (fim_) co_return;
  fim_ = true;
  const double t = kit::tocaUmaVez(tocador.get(), acFogos);
  if (t > 0) co_await plat::wait(t);
  plat::log("OV3_2: game " + std::to_string(numJogo) + " over");
  plat::HostPage::call("FimJogo", numJogo);
  if (!plat::HostPage::present() && fimSemPagina) fimSemPagina->setActive(true);
}

}  // namespace dictation
