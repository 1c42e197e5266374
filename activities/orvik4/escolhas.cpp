/*
 * Runs four question screens: a dice throw answered by typing, a yes-or-no backpack, a jar that
 * reveals number buttons, and sentences built from two halves. In three of them a shuffled order
 * vector turns the round or the pressed button into a row of the answer tables. An answer method
 * updates the counters and then calls tocaSons; decide takes a clip's number, passes the loss and
 * win conditions to veredito, and if that returns false lifts the blocker and prepares the next
 * step. The counters must therefore be up to date before the clip starts, because decide reads
 * them.
 */
#include "activities/orvik4/escolhas.h"

#include "activities/kit/resposta.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"

namespace orvik4 {

namespace {

plat::Text* textoDe(const plat::Obj& o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }
plat::Text* textoDe(plat::Component* c) { return c ? textoDe(plat::Obj(c->gameObject())) : nullptr; }
plat::Image* imagemDe(plat::Component* c) { return c ? c->gameObject()->get<plat::Image>() : nullptr; }
plat::Selectable* selecionavel(const plat::Obj& o) { return o ? o->get<plat::Selectable>() : nullptr; }

template <class V>
bool dentro(const V& v, int32_t i) {
  // -1 is used below for "no row", so a negative index has to fail here before callers cast it to
  // size_t.
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

}  // namespace

// ---- Orvi4_1_part6: hand, dice and the number typed as a word ----

void Orvi4_1_part6::aoIniciar() {
  // Rodada counts through OrdemDados, and the value found there picks both the dice picture and
  // the answer. If OrdemDados[0] is 4, the first round shows DadosResultados[4] and expects
  // RespostasCertas[4], so these lists must keep the same order.
  engine::Randomizar::randomizaNumero(OrdemDados);
  bloqueio(false);
  respostaAberta(false);
}

void Orvi4_1_part6::respostaAberta(bool on) {
  interativo(Check.get(), on);
  interativo(Resposta.get(), on);
}

void Orvi4_1_part6::mao(size_t quadro, bool tamanhoNativo) {
  plat::Image* img = imagemDe(BotaoMao.get());
  if (!img || quadro >= Maos.size()) return;
  img->sprite = Maos[quadro];
  if (tamanhoNativo) img->setNativeSize();
}

void Orvi4_1_part6::ChamaAnimaMao() {
  if (ignoraDecidida("throw")) return;
  start(AnimaMao());
}

// The hand shows frames 0 to 2 for 0.2 s each, then its button goes off so that the round has one
// throw; ReiniciaNivel switches it on again. The blocker set here stays on until AnimaDados lifts
// it.
plat::Seq Orvi4_1_part6::AnimaMao() {
  bloqueio(true);
  for (size_t i = 0; i < 3; ++i) {
    mao(i, true);
    co_await plat::wait(0.2);
  }
  ligado(BotaoMao.get(), false);
  co_await AnimaDados();
}

plat::Seq Orvi4_1_part6::AnimaDados() {
  mao(3, false);
  // One falling picture is visible at a time: step 0 shows picture 0, step 1 hides 0 and shows 1,
  // step 2 hides 1 and shows 2. The last one is hidden after the loop, before the result appears.
  for (size_t i = 0; i < 3; ++i) {
    if (i > 0 && i - 1 < DadoSCaindo.size()) mostra(DadoSCaindo[i - 1], false);
    if (i < DadoSCaindo.size()) mostra(DadoSCaindo[i], true);
    co_await plat::wait(0.1);
  }
  if (DadoSCaindo.size() >= 3) mostra(DadoSCaindo[2], false);
  if (LugarResultado) {
    LugarResultado->go().setActive(true);
    // With no round left r is -1, which the next test rejects, so the result keeps its earlier
    // picture.
    const int32_t r = dentro(OrdemDados, Rodada) ? OrdemDados[static_cast<size_t>(Rodada)] : -1;
    if (dentro(DadosResultados, r)) LugarResultado->sprite = DadosResultados[static_cast<size_t>(r)];
  }
  co_await plat::wait(0.1);
  bloqueio(false);
  respostaAberta(true);
}

// A round allows two tries. The first wrong one only sets ErrosRodada and gives the field back;
// the second adds to ErrosRodadaGeral and moves on to the next round. A wrong try followed by a
// right one therefore costs nothing towards the loss.
void Orvi4_1_part6::ValidaClique() {
  if (contou() || !dentro(OrdemDados, Rodada)) {
    plat::log(nomeTela() + "check ignored: no round " + std::to_string(Rodada));
    return;
  }
  const int32_t r = OrdemDados[static_cast<size_t>(Rodada)];
  // The number is accepted as a word through mesmaResposta or as digits, which must match the
  // typed text exactly: a space beside the digits makes them wrong.
  const bool certo = dentro(RespostasCertas, r) && Resposta &&
                     (kit::mesmaResposta(Resposta->text(), RespostasCertas[static_cast<size_t>(r)]) ||
                      Resposta->text() == RespostasEmAlgarismos[static_cast<size_t>(r)]);
  if (certo) {
    Rodada += 1;
    AcertosRodada += 1;
    tocaSons(kSomCerto);
    PodeReiniciar = true;
  } else if (ErrosRodada == 0) {
    ErrosRodada = 1;
    interativo(Resposta.get(), true);
    focaCampo(Resposta.get());
    tocaSons(kSomErrado);
  } else {
    ErrosRodadaGeral += 1;
    Rodada += 1;
    PodeReiniciar = true;
    tocaSons(kSomErrado);
  }
}

void Orvi4_1_part6::decide(int32_t) {
  // The loss comes at three failed rounds. The win condition looks at Rodada, which also grows on
  // a failed round, so the screen can be won with one or two rounds failed.
  if (veredito(ErrosRodadaGeral == 3, Rodada == kRodadas)) return;
  bloqueio(false);
  // PodeReiniciar is still false after a first wrong try, so the dice and the typed text stay for
  // the second one.
  if (PodeReiniciar) ReiniciaNivel();
}

// Clears what belongs to one round and leaves Rodada and the totals alone. The field stays closed
// until the hand is pressed and the dice have fallen again.
void Orvi4_1_part6::ReiniciaNivel() {
  mao(0, false);
  if (LugarResultado) LugarResultado->go().setActive(false);
  if (Resposta) Resposta->setText("");
  respostaAberta(false);
  ligado(BotaoMao.get(), true);
  PodeReiniciar = false;
  ErrosRodada = 0;
}

void Orvi4_1_part6::aoFinalizar() { ligado(imagemDe(BotaoMao.get()), false); }

// ---- Orvi4_3_part5: the backpack, yes and no ----

Orvi4_3_part5::Orvi4_3_part5() {
  const std::string simA = "Yes, I have a ...", naoA = "No, I don't have a ...";
  const std::string sim = "Yes, I have...", nao = "No, I don't have...";
  // Each row holds the text of the yes button, the text of the no button, the full sentence shown
  // after a right answer, and the right choice. The last must equal the string passed to
  // ValidaClique, letter for letter.
  Opcoes = {{{simA, naoA, "I have a key.", "Sim"},
             {sim, nao, "I have peanuts.", "Sim"},
             {simA, naoA, "I have a train.", "Sim"},
             {simA, naoA, "I don't have a cat.", "Nao"},
             {sim, nao, "I have money.", "Sim"},
             {simA, naoA, "I have a light bulb.", "Sim"},
             {simA, naoA, "I don't have a skate.", "Nao"},
             {simA, naoA, "I don't have a kite.", "Nao"}}};
}

// Gives -1 both when the rounds have run out and when the order names a row that Opcoes lacks;
// callers test for a negative value before indexing.
int32_t Orvi4_3_part5::linha() const {
  if (!dentro(PosicaoRespostas, Rodada)) return -1;
  const int32_t r = PosicaoRespostas[static_cast<size_t>(Rodada)];
  return dentro(Opcoes, r) ? r : -1;
}

plat::Image* Orvi4_3_part5::imagemMochila() const { return imagemDe(Mochila.get()); }

void Orvi4_3_part5::aoIniciar() {
  engine::Randomizar::randomizaNumero(PosicaoRespostas);
  respostasVisiveis(posicaoEsquerda == kAbertoEsquerda);
  EscreveOpcoes();
}

void Orvi4_3_part5::respostasVisiveis(bool on) {
  for (plat::Button* b : {BotaoSim.get(), BotaoNao.get()})
    if (plat::Text* t = textoDe(b)) t->setEnabled(on);
}

void Orvi4_3_part5::EscreveOpcoes() {
  const int32_t r = linha();
  if (r < 0) {
    plat::log(nomeTela() + "no row at question " + std::to_string(Rodada));
    return;
  }
  const auto& o = Opcoes[static_cast<size_t>(r)];
  if (plat::Text* t = textoDe(BotaoSim.get())) t->text = o[0];
  if (plat::Text* t = textoDe(BotaoNao.get())) t->text = o[1];
  bloqueio(false);
  ligado(Mochila.get(), false);  // until the question has been heard
  plat::log("A resposta é " + o[3]);
}

void Orvi4_3_part5::ChamaTocaSom(int32_t) {
  if (ignoraDecidida("question")) return;
  const int32_t r = linha();
  if (r < 0) {
    plat::log(nomeTela() + "no question to play");
    return;
  }
  // Question clips follow the rows of Opcoes from index 2 on: row 3 plays clip 5.
  tocaSons(2 + r);
}

void Orvi4_3_part5::CliqueMochila() {
  if (ignoraDecidida("backpack")) return;
  plat::Image* img = imagemMochila();
  if (img && img->enabled()) {
    img->setEnabled(false);
    start(CorrePaineilEsquerda());
  } else {
    start(CorrePaineilEsquerda());
    ligado(img, true);
  }
}

// Toggles both side panels. posicaoEsquerda is at once the open-or-closed state and the x the left
// panel moves to, so it is changed before the tweens read it. The answer texts are switched on
// before opening and off only after closing, which keeps them visible while the panels move.
plat::Seq Orvi4_3_part5::CorrePaineilEsquerda() {
  bloqueio(true);
  plat::log(nomeTela() + "posicaoEsquerda " + std::to_string(posicaoEsquerda));
  if (posicaoEsquerda == kFechadoEsquerda) {
    posicaoEsquerda = kAbertoEsquerda;
    posicaoDireita = kAbertoDireita;
  } else {
    posicaoEsquerda = kFechadoEsquerda;
    posicaoDireita = kFechadoDireita;
    ligado(imagemMochila(), true);
  }
  if (posicaoEsquerda == kAbertoEsquerda) respostasVisiveis(true);
  for (const auto& [painel, x] : {std::pair{PainelEsquerda, posicaoEsquerda}, std::pair{PainelDireita, posicaoDireita}})
    if (painel) plat::tweenAnchorPos(painel.get(), {static_cast<float>(x), painel->anchoredPosition().y}, 1.0f);
  // The slide takes 1 s; the extra 0.3 s lets it finish before the texts change and EscreveOpcoes
  // lifts the blocker.
  co_await plat::wait(1.3);
  if (posicaoEsquerda != kAbertoEsquerda) respostasVisiveis(false);
  EscreveOpcoes();
}

void Orvi4_3_part5::ValidaClique(const std::string& Resposta) {
  const int32_t r = linha();
  if (contou() || r < 0) {
    plat::log(nomeTela() + "answer ignored: the screen is decided");
    return;
  }
  bloqueio(true);
  const auto& o = Opcoes[static_cast<size_t>(r)];
  if (o[3] == Resposta) {
    plat::log("Acertou");
    // The full sentence replaces the text of the button that was right. It must be written before
    // Rodada grows; the next question's texts come later, when CorrePaineilEsquerda has closed the
    // panels and calls EscreveOpcoes.
    if (plat::Text* t = textoDe(o[3] == "Sim" ? BotaoSim.get() : BotaoNao.get())) t->text = o[2];
    Rodada += 1;
    AcertosRodada += 1;
    tocaSons(kSomCerto);
  } else {
    plat::log("Errou");
    ErrosRodada += 1;
    tocaSons(kSomErrado);
  }
}

void Orvi4_3_part5::decide(int32_t posicao) {
  // A question clip skips the verdict and just enables the backpack. A right answer closes the
  // panels; a wrong one leaves Rodada alone, so the same question can be tried again. Seven right
  // answers win, though Opcoes has eight rows.
  const bool retorno = posicao == kSomCerto || posicao == kSomErrado;
  if (retorno && veredito(ErrosRodada == 3, AcertosRodada == 7)) return;
  if (posicao == kSomCerto) {
    start(CorrePaineilEsquerda());
  } else {
    bloqueio(false);
    ligado(Mochila.get(), true);
  }
}

void Orvi4_3_part5::aoFinalizar() {
  ligado(imagemDe(BotaoSom.get()), false);
  mostra(PainelEsquerda, false);
  mostra(PainelDireita, false);
}

// ---- Orvi4_3_part6: the jar and the number buttons ----

void Orvi4_3_part6::aoIniciar() {
  bloqueio(false);
  engine::Randomizar::randomizaGO(Botoes);
}

void Orvi4_3_part6::ChamaAnimaJarro() {
  if (ignoraDecidida("jar")) return;
  start(AnimaJarro());
}

// Four frames of 0.2 s each push the jar 30 to the right, 120 in all, at a fixed height of 260.
// The button is tested again on each step because it may be gone after a wait. The number buttons
// appear only at the end.
plat::Seq Orvi4_3_part6::AnimaJarro() {
  for (size_t i = 0; i < 4; ++i) {
    if (!BotaoJarro) co_return;
    plat::Image* img = imagemDe(BotaoJarro.get());
    if (img && i < Potes.size()) {
      img->sprite = Potes[i];
      img->setNativeSize();
    }
    plat::GameObject* jarro = BotaoJarro->gameObject();
    jarro->setLocalPosition({jarro->localPosition().x + 30, 260, 0});
    co_await plat::wait(0.2);
  }
  ligado(BotaoJarro.get(), false);
  mostra(PainelBotoes, true);
}

void Orvi4_3_part6::ValidaClique(int32_t Resposta) {
  if (ignoraDecidida("answer")) return;
  if (Resposta == kConta) {
    AcertosRodada += 1;
    mostra(Circulo, true);
    tocaSons(kSomCerto);
  } else {
    ErrosRodada += 1;
    tocaSons(kSomErrado);
  }
}

void Orvi4_3_part6::decide(int32_t) {
  // One right answer wins and the third wrong one loses; otherwise the same buttons can be pressed
  // again.
  if (!veredito(ErrosRodada == 3, AcertosRodada == 1)) bloqueio(false);
}

void Orvi4_3_part6::aoFinalizar() {
  ligado(imagemDe(BotaoJarro.get()), false);
  mostra(PainelBotoes, false);
}

// ---- Orvi4_5_part6: a sentence from two halves ----

Orvi4_5_part6::Orvi4_5_part6() {
  bloqueioNaFrente = true;
  // The three lists run in parallel: entry i here must equal PrimeiraParte[i], one space and
  // SegundaParte[i], because EscolheOpcao compares the joined text with it. Changing a half
  // without its sentence would make that sentence impossible to get right.
  FrasesCompletas = {"There is a pan on the table.",       "There is a vase to the left of the pan.",
                     "There are chairs under the table.",  "There is a cat beside the chair.",
                     "There are plums on the tray.",       "There are fries to the right of the plums."};
  PrimeiraParte = {"There is a pan", "There is a vase", "There are chairs",
                   "There is a cat", "There are plums", "There are fries"};
  SegundaParte = {"on the table.", "to the left of the pan.", "under the table.",
                  "beside the chair.", "on the tray.", "to the right of the plums."};
}

void Orvi4_5_part6::ocultaFundos() const {
  for (const plat::Obj& f : FundoBotoes) mostra(f, false);
}

void Orvi4_5_part6::opcoesInterativas(bool on) const {
  for (const plat::Obj& b : BotoesOpcoes) interativo(selecionavel(b), on);
}

std::string Orvi4_5_part6::textoOpcao(size_t k) const {
  plat::Text* t = k < BotoesOpcoes.size() ? textoDe(BotoesOpcoes[k]) : nullptr;
  return t ? t->text : std::string();
}

void Orvi4_5_part6::aoIniciar() {
  bloqueio(true);
  PreencheRespostas();
}

// The questions and the two sets of halves are shuffled separately, so neighbouring buttons give
// no hint. First halves go on option buttons 0 to kFrases - 1, second halves on the kFrases
// buttons after them. If OrdemPrimeiraParte[0] is 3, button 0 reads "There is a cat".
void Orvi4_5_part6::PreencheRespostas() {
  ocultaFundos();
  opcoesInterativas(false);
  engine::Randomizar::randomizaNumero(OrdemPerguntas);
  engine::Randomizar::randomizaNumero(OrdemPrimeiraParte);
  engine::Randomizar::randomizaNumero(OrdemSegundaParte);
  for (size_t i = 0; i < kFrases; ++i) {
    if (plat::Text* t = i < BotoesOpcoes.size() ? textoDe(BotoesOpcoes[i]) : nullptr)
      t->text = PrimeiraParte[static_cast<size_t>(OrdemPrimeiraParte[i])];
    if (plat::Text* t = kFrases + i < BotoesOpcoes.size() ? textoDe(BotoesOpcoes[kFrases + i]) : nullptr)
      t->text = SegundaParte[static_cast<size_t>(OrdemSegundaParte[i])];
  }
  bloqueio(false);
}

void Orvi4_5_part6::EscolheAudio(int32_t BotaoClicado) {
  if (ignoraDecidida("sentence button")) return;
  if (!dentro(OrdemPerguntas, BotaoClicado)) {
    plat::log(nomeTela() + "no sentence button " + std::to_string(BotaoClicado));
    return;
  }
  bloqueio(true);
  // The button's index is kept, not the sentence's: OrdemPerguntas leads from it to the sentence,
  // and ReiniciaNivel needs it to find the button again.
  BotaoEscolhido = BotaoClicado;
  const int32_t frase = OrdemPerguntas[static_cast<size_t>(BotaoClicado)];
  plat::log(nomeTela() + "sentence button " + std::to_string(BotaoClicado) + " asks sentence " + std::to_string(frase));
  plat::log(nomeTela() + "expected: " + FrasesCompletas[static_cast<size_t>(frase)]);
  tocaSons(frase);
}

void Orvi4_5_part6::EscolheOpcao(int32_t BotaoClicado) {
  if (ignoraDecidida("option")) return;
  if (BotaoClicado < 0 || BotaoClicado >= 2 * kFrases) {
    plat::log(nomeTela() + "no option " + std::to_string(BotaoClicado));
    return;
  }
  ocultaFundos();
  const size_t k = static_cast<size_t>(BotaoClicado);
  std::string& escolhido = k < kFrases ? ClicadoPrimeiraParte : ClicadoSegundaParte;
  // Cliques grows only when a side had no choice yet. Pressing another first half replaces the
  // earlier one, so the count reaches 2 once both sides are chosen, in either order.
  if (escolhido.empty()) {
    Cliques += 1;
    Libera = false;
  }
  escolhido = textoOpcao(k);
  if (Cliques < 2) {
    if (k < FundoBotoes.size()) mostra(FundoBotoes[k], true);
    return;
  }
  if (!dentro(OrdemPerguntas, BotaoEscolhido)) {
    plat::log(nomeTela() + "no sentence chosen; the halves are dropped");
    ReiniciaNivel();
    return;
  }
  const std::string frase = ClicadoPrimeiraParte + " " + ClicadoSegundaParte;
  // If BotaoEscolhido is 2 and OrdemPerguntas[2] is 0, the halves must join to "There is a pan on
  // the table.".
  if (frase == FrasesCompletas[static_cast<size_t>(OrdemPerguntas[static_cast<size_t>(BotaoEscolhido)])]) {
    acertos += 1;
    tocaSons(kSomFraseCerta);
    PerguntaEscolhida.push_back(BotaoEscolhido);
    plat::log(nomeTela() + "right sentences: " + std::to_string(acertos));
  } else {
    erros += 1;
    tocaSons(kSomFraseErrada);
    plat::log(nomeTela() + "wrong sentences: " + std::to_string(erros));
  }
}

void Orvi4_5_part6::decide(int32_t posicao) {
  if (veredito(erros == 3, acertos == kFrases)) return;
  bloqueio(false);
  // Clip numbers below kFrases are the sentences themselves, and hearing one opens the options.
  // Higher numbers are the right and wrong sounds, after which both halves are dropped and a
  // sentence must be chosen again.
  if (posicao >= kFrases)
    ReiniciaNivel();
  else
    opcoesInterativas(true);
}

void Orvi4_5_part6::ReiniciaNivel() {
  plat::log("Reiniciou");
  ocultaFundos();
  opcoesInterativas(false);
  // All sentence buttons are switched on first and the solved ones off again after that; the
  // reverse order would reopen solved sentences. acertos, erros and PerguntaEscolhida last for the
  // whole screen and are not cleared here.
  for (const plat::Obj& b : BotoesAudios) interativo(selecionavel(b), true);
  for (int32_t i : PerguntaEscolhida)
    if (dentro(BotoesAudios, i)) interativo(selecionavel(BotoesAudios[static_cast<size_t>(i)]), false);
  Cliques = 0;
  BotaoEscolhido = kNenhum;
  Libera = false;
  ClicadoPrimeiraParte.clear();
  ClicadoSegundaParte.clear();
}

}  // namespace orvik4
