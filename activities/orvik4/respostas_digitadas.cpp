/*
 * Judges typed answers on two screens in the same cycle: a check press compares the text, updates
 * the counters and starts a clip, and decide() turns those counters into a verdict or opens the
 * field again. In the six-question screen Rodada points into a shuffled order, and pergunta()
 * turns it into the one row number used for answer, picture and clip. The other screen has a
 * single fixed answer and first fills itself with bubbles.
 */
#include "activities/orvik4/respostas_digitadas.h"

#include "activities/kit/resposta.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/tween.h"

namespace orvik4 {

namespace {

constexpr int kResposta = 11;
constexpr int kTamanho = 12;

}  // namespace

Orvi4_1_part5::Orvi4_1_part5() {
  esperaSom = 2.0;  // whatever the clip
  const std::array<const char*, kPerguntas> respostas{"NOTEBOOK", "ERASER", "RULER", "PENCIL", "PENCIL CASE", "PEN"};
  for (size_t q = 0; q < respostas.size(); ++q) {
    const std::string r = respostas[q];
    // PENCIL CASE, with 11 characters, fills columns 0..10 exactly. The limit keeps the marks of a
    // longer answer out of the two columns after them.
    for (size_t i = 0; i < r.size() && i <= 10; ++i) Respostas[q][i] = r[i] == ' ' ? " " : "_";
    Respostas[q][kResposta] = r;
    Respostas[q][kTamanho] = std::to_string(r.size());
  }
}

int32_t Orvi4_1_part5::pergunta() const {
  if (Rodada < 0 || Rodada >= kPerguntas) return -1;
  const int32_t q = OrdemPerguntas[static_cast<size_t>(Rodada)];
  return q >= 0 && q < kPerguntas ? q : -1;
}

void Orvi4_1_part5::aoIniciar() {
  engine::Randomizar::randomizaNumero(OrdemPerguntas);
  CompletaPalavraInput();
  ReiniciaNivel();
}

void Orvi4_1_part5::CompletaPalavraInput() {
  const int32_t q = pergunta();
  if (q < 0 || !InputTexto) return;
  const std::string t = InputTexto->text();
  const size_t n = plat::text::length(t);
  const size_t tamanho = static_cast<size_t>(std::stoi(Respostas[static_cast<size_t>(q)][kTamanho]));
  std::string dica;
  // A typed character becomes three blanks, an open one its mark and a blank: PEN with P typed
  // gives three blanks, then "_ _ ".
  for (size_t i = 0; i < tamanho; ++i)
    dica += i < n ? "   " : (i <= 10 ? Respostas[static_cast<size_t>(q)][i] : std::string()) + " ";
  if (InputUnderline) InputUnderline->text = dica;
  // The capitals are put back without a change notice, so a change handler that calls this method
  // is not set off again.
  InputTexto->setTextWithoutNotify(plat::text::upper(t));
}

void Orvi4_1_part5::ReiniciaNivel() {
  const int32_t q = pergunta();
  if (q < 0) {
    plat::log(nomeTela() + "no question at round " + std::to_string(Rodada));
    return;
  }
  interativo(BotaoCheck.get(), false);
  if (LocalImagensRodada && static_cast<size_t>(q) < ImagensRodada.size())
    LocalImagensRodada->sprite = ImagensRodada[static_cast<size_t>(q)];
  start(AnimaImagem());
  // Emptied before the new limit is set, since the field may still hold the last answer with " ."
  // added.
  if (InputTexto) InputTexto->setText("");
  CompletaPalavraInput();
  focaCampo(InputTexto.get());
  if (InputTexto) InputTexto->characterLimit = std::stoi(Respostas[static_cast<size_t>(q)][kTamanho]);
  bloqueio(false);
  interativo(BotaoCheck.get(), true);
}

plat::Seq Orvi4_1_part5::AnimaImagem() {
  plat::GameObject* figura = LocalImagensRodada ? LocalImagensRodada->gameObject() : nullptr;
  if (!figura) co_return;
  plat::tweenScale(figura, {1.6f, 1.6f, 0}, 1.0f);
  co_await plat::wait(1.0);
  // The picture may have gone during the wait, so it is tested again.
  if (!LocalImagensRodada) co_return;
  plat::tweenScale(LocalImagensRodada->gameObject(), {0.9f, 0.9f, 0}, 1.0f);
}

void Orvi4_1_part5::ValidaClique() {
  const int32_t q = pergunta();
  // From the verdict on (and past the sixth question) a press gives nothing.
  if (contou() || q < 0) {
    plat::log(nomeTela() + "check ignored: the screen is decided");
    return;
  }
  const std::string& certa = Respostas[static_cast<size_t>(q)][kResposta];
  const std::string digitado = InputTexto ? InputTexto->text() : std::string();
  if (kit::mesmaResposta(digitado, certa)) {
    if (InputTexto) {
      // The limit was the answer's length, which leaves no room for the " .": PEN allows 3
      // characters, "PEN ." has 5.
      InputTexto->characterLimit = 99;
      InputTexto->setText(certa + " .");
    }
    AcertosRodada += 1;
    ErrosRodada = 0;
    tocaSons(q);
    PodeReiniciar = true;
    // Moved on now so that decide() finds 6 after the last question, or else rebuilds the screen
    // for the next one.
    Rodada += 1;
    return;
  }
  tocaSons(kSomErro);
  if (ErrosRodada == 0) {
    ErrosRodada = 1;
    plat::log(nomeTela() + "first wrong answer to question " + std::to_string(q));
  } else {
    PodeReiniciar = true;
    ErrosRodadaGeral += 1;
    Rodada += 1;
    ErrosRodada = 0;
    plat::log(nomeTela() + "question " + std::to_string(q) + " lost");
  }
}

void Orvi4_1_part5::decide(int32_t) {
  if (veredito(ErrosRodadaGeral == 3, Rodada == kPerguntas)) return;
  bloqueio(false);
  // Until a first question has ended, a wrong answer does not rebuild the screen here, so the same
  // picture and hint stay.
  if (PodeReiniciar) ReiniciaNivel();
}

void Orvi4_5_part5::aoIniciar() {
  bloqueio(true);
  start(PreencheBolhas());
}

plat::Seq Orvi4_5_part5::PreencheBolhas() {
  for (int i = 0; i < kBolhas; ++i) {
    if (static_cast<size_t>(i) < Bolhas.size())
      mostra(Bolhas[static_cast<size_t>(i)], true);
    else
      plat::log(nomeTela() + "no bubble " + std::to_string(i));
    // A missing bubble still takes its half second, so the fifty steps last 25 s.
    co_await plat::wait(0.5);
  }
  bloqueio(false);
  plat::log(nomeTela() + "all bubbles shown");
  focaCampo(Resposta.get());
}

void Orvi4_5_part5::ValidaValor() {
  // A missing field counts as empty text and so as a wrong answer.
  if (kit::mesmaResposta(Resposta ? Resposta->text() : std::string(), "FIFTY")) {
    acertos += 1;
    tocaSons(0);
  } else {
    erros += 1;
    tocaSons(1);
  }
}

void Orvi4_5_part5::decide(int32_t) {
  if (veredito(erros == 3, acertos == 1)) {
    bloqueio(true);
    return;
  }
  bloqueio(false);
  if (Resposta) Resposta->setText("");
  focaCampo(Resposta.get());
}

}  // namespace orvik4
