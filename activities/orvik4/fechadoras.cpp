/*
 * Runs three closing screens, in which a child answers spoken prompts with this or that, builds
 * sentences from a verb and a noun, or types an answer. Handlers judge the answer and change the
 * counters at once, then start `TocaSons`, which raises the blocker, waits for the clip and only
 * then reads the counters to go on or to end the screen. Shuffled order arrays link a button or
 * round to its row, and the same row number picks the word, picture and clip. The draggable pieces
 * hand their word and the slot's key to the sentence screen and act on the answer it returns.
 */
#include "activities/orvik4/fechadoras.h"

#include <algorithm>

#include "activities/kit/aviso.h"
#include "engine/randomizar.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"

namespace orvik4 {

namespace {

// The sign is tested before the cast, so the markers -1 and 100 can be passed in like ordinary
// indexes.
bool dentro(int32_t i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; }

plat::Image* imagemDe(const plat::Obj& o) { return o ? o->get<plat::Image>() : nullptr; }
plat::Text* textoFilho(const plat::Obj& o) { return o ? o->getInChildren<plat::Text>(true) : nullptr; }

// Switches the component alone; the object stays active, unlike `mostra`. A null component is
// ignored.
void liga(plat::Component* c, bool on) {
  if (c) c->setEnabled(on);
}

}  // namespace

// ---------------------------------------------------------------- shared

TelaFechadora::TelaFechadora() {
  // Defaults for the screens built on this one; a derived constructor runs later and can replace
  // them, as `Orvi4_5_part7` does.
  avanco = Avanco::FechaETroca;
  esperaAvanco = 2.0;
}

// A number outside `Sons` gives an empty clip and a log line, so the caller's sequence still runs
// on to its verdict.
plat::AudioClip TelaFechadora::som(int32_t posicao) const {
  if (dentro(posicao, Sons.size())) return Sons[static_cast<size_t>(posicao)];
  plat::log("orvik4: \"" + go().name() + "\" has no clip " + std::to_string(posicao) + " (" +
            std::to_string(Sons.size()) + " in Sons)");
  return {};
}

// Waits as long as the player reports for the clip, so what follows the `co_await` in a caller
// happens after the sound.
plat::Seq TelaFechadora::tocaSom(int32_t posicao) {
  const double t = kit::tocaUmaVez(Orelha.get(), som(posicao));
  co_await plat::wait(t);  // never in the same frame
}

void TelaFechadora::poeNoTopo(const plat::Obj& o) {
  if (o) o->setAsLastSibling();
}

void TelaFechadora::mostra(const plat::Obj& o, bool on) {
  if (o) o->setActive(on);
}

void TelaFechadora::interativo(const plat::Obj& botao, bool on) {
  if (!botao) return;
  if (auto* b = botao->get<plat::Selectable>()) b->interactable = on;
}

// ---------------------------------------------------------------- this or that

void Orvi4_1_part7::aoIniciar() {
  engine::Randomizar::randomizaNumero(OrdemSubstantivos);
  mostra(Bloqueio, false);
  // The answers are visible but cannot be pressed until a prompt has been played.
  respostas(false, true, true);
}

void Orvi4_1_part7::respostas(bool botoes, bool imagens, bool textos) const {
  for (const plat::Obj& r : {BotaoResposta1, BotaoResposta2}) {
    if (!r) continue;
    liga(r->get<plat::Button>(), botoes);
    liga(imagemDe(r), imagens);
    liga(textoFilho(r), textos);
  }
}

// Opens all buttons first and then locks the solved ones; the other order would reopen them.
// `SonsCertos` holds button numbers, not row numbers.
void Orvi4_1_part7::travaPerguntas() {
  for (const plat::Obj& b : BotoesAudio) interativo(b, true);
  for (int32_t i : SonsCertos)
    if (dentro(i, BotoesAudio.size())) interativo(BotoesAudio[static_cast<size_t>(i)], false);
}

void Orvi4_1_part7::ClicaNoBotaoAudio(int32_t Clicado) {
  if (contou()) return;
  if (!dentro(Clicado, OrdemSubstantivos.size())) {
    plat::log("Orvi4_1_part7: no prompt " + std::to_string(Clicado));
    return;
  }
  // The button is kept, not the row: if `OrdemSubstantivos[0]` is 3, button 0 plays clip 3 and is
  // judged by `PalavraCerta[3]`.
  BotaoSelecionado = Clicado;
  start(TocaSons(OrdemSubstantivos[static_cast<size_t>(Clicado)]));
}

void Orvi4_1_part7::ValidaResposta(const std::string& Resposta) {
  if (contou()) return;
  if (!dentro(BotaoSelecionado, OrdemSubstantivos.size())) {
    plat::log("Orvi4_1_part7: \"" + Resposta + "\" with no prompt chosen; not judged");
    return;
  }
  const int32_t n = OrdemSubstantivos[static_cast<size_t>(BotaoSelecionado)];
  // A wrong answer leaves `BotaoSelecionado` alone, so the same prompt can be answered again after
  // clip 7.
  if (!dentro(n, PalavraCerta.size()) || Resposta != PalavraCerta[static_cast<size_t>(n)]) {
    ++ErrosRodada;
    start(TocaSons(7));
    return;
  }
  respostas(false, false, false);
  ++AcertosRodada;
  const bool isto = Resposta == "this";
  // Only the chosen word's side remains, with the row's picture in it: "this" hides
  // `BotaoResposta1` and the that image. `ReiniciaNivel` undoes this after clip 6.
  mostra(isto ? BotaoResposta1 : BotaoResposta2, false);
  liga(imagemDe(isto ? ImagemThat : ImagemThis), false);
  if (plat::Image* img = imagemDe(isto ? ImagemThis : ImagemThat)) {
    img->setEnabled(true);
    if (dentro(n, Imagens.size())) img->sprite = Imagens[static_cast<size_t>(n)];
  }
  SonsCertos.push_back(BotaoSelecionado);
  start(TocaSons(6));
}

// Clips below 6 are prompts, 6 is right and 7 wrong. The counters were raised before the start, so
// the sixth right or third wrong answer ends the screen once its clip is over, with the blocker
// still up.
plat::Seq Orvi4_1_part7::TocaSons(int32_t posicao) {
  poeNoTopo(Bloqueio);
  for (const plat::Obj& b : BotoesAudio) interativo(b, false);
  mostra(Bloqueio, true);
  co_await tocaSom(posicao);
  if (AcertosRodada == 6) {
    FinalizaJogo("acertou");
    co_return;
  }
  if (ErrosRodada == 3) {
    FinalizaJogo("errou");
    co_return;
  }
  respostas(true, true, true);
  // Must follow the line above: `ReiniciaNivel` closes the answer buttons again, since no prompt
  // is chosen after a right answer.
  if (posicao == 6) ReiniciaNivel();
  mostra(Bloqueio, false);
  travaPerguntas();
}

void Orvi4_1_part7::ReiniciaNivel() {
  // 100 stands for no prompt, which `ValidaResposta` refuses to judge.
  BotaoSelecionado = 100;
  mostra(BotaoResposta1, true);
  mostra(BotaoResposta2, true);
  liga(imagemDe(ImagemThis), true);
  liga(imagemDe(ImagemThat), true);
  respostas(false, true, true);
}

// ---------------------------------------------------------------- verb and noun sentences

void Orvi4_3_part7::aoIniciar() {
  // Shuffled first, because the noun pieces take their rows from this order, as the audio buttons
  // do later.
  engine::Randomizar::randomizaNumero(OrdemSubstantivos);
  GeraSubstantivos();
  OrdenaBotoes();
  mostra(Bloqueio, false);
  // The homes are stored by list index before any drag; `verbosEmCasa` puts the pieces back by the
  // same index.
  plat::Vec3* casas[3] = {&PosicaoBotaoVerbo1, &PosicaoBotaoVerbo2, &PosicaoBotaoVerbo3};
  for (size_t i = 0; i < 3 && i < BotoesVerbo.size(); ++i)
    if (BotoesVerbo[i]) *casas[i] = BotoesVerbo[i]->localPosition();
  verbosVisiveis(false);
}

// Picture, tag and name come from the same row `k`, so the three arrays must keep the same order.
void Orvi4_3_part7::GeraSubstantivos() {
  for (size_t i = 0; i < BotoesSubstantivo.size() && i < OrdemSubstantivos.size(); ++i) {
    const plat::Obj& p = BotoesSubstantivo[i];
    const int32_t k = OrdemSubstantivos[i];
    if (!p) continue;
    if (plat::Image* img = imagemDe(p); img && dentro(k, ImagensSubstantivos.size())) {
      img->sprite = ImagensSubstantivos[static_cast<size_t>(k)];
      img->setNativeSize();
    }
    if (dentro(k, PalavraCerta.size())) p->setTag(PalavraCerta[static_cast<size_t>(k)]);
    if (dentro(k, NomeSubstantivo.size())) Drag_Orvi4_3_part7::nomeia(*p, NomeSubstantivo[static_cast<size_t>(k)]);
  }
}

// Empties the sentence as well as shuffling the verbs: counts, placed marks and both slot texts
// go. `TocaSons` therefore calls it only after a prompt or a completed sentence, never after a
// wrong drop, which would wipe the half already built.
void Orvi4_3_part7::OrdenaBotoes() {
  engine::Randomizar::randomizaNumero(OrdemVerbos);
  AcertosRodada = 0;
  verboPosto_ = false;
  substantivoPosto_ = {};
  for (size_t i = 0; i < BotoesVerbo.size() && i < OrdemVerbos.size(); ++i) {
    const int32_t v = OrdemVerbos[i];
    if (!BotoesVerbo[i] || !dentro(v, Verbos.size())) continue;
    const std::string& verbo = Verbos[static_cast<size_t>(v)];
    if (plat::Text* t = textoFilho(BotoesVerbo[i])) t->text = verbo;
    Drag_Orvi4_3_part7::nomeia(*BotoesVerbo[i], verbo);
  }
  if (plat::Text* t = textoFilho(LocalTextoVerbo)) t->text.clear();
  if (plat::Text* t = textoFilho(LocalTextoSubstantivo)) t->text.clear();
  for (int32_t i : SonsCertos)
    if (dentro(i, BotoesAudio.size())) interativo(BotoesAudio[static_cast<size_t>(i)], false);
}

// The collider goes with the picture and text, so a hidden verb cannot touch a slot. The object
// itself stays active.
void Orvi4_3_part7::verbosVisiveis(bool on) const {
  for (const plat::Obj& v : BotoesVerbo) {
    if (!v) continue;
    liga(imagemDe(v), on);
    liga(textoFilho(v), on);
    liga(v->get<plat::Collider2D>(), on);
  }
}

void Orvi4_3_part7::verbosEmCasa() const {
  const plat::Vec3 casas[3] = {PosicaoBotaoVerbo1, PosicaoBotaoVerbo2, PosicaoBotaoVerbo3};
  for (size_t i = 0; i < 3 && i < BotoesVerbo.size(); ++i)
    if (BotoesVerbo[i]) BotoesVerbo[i]->setLocalPosition(casas[i]);
  verbosVisiveis(true);
}

void Orvi4_3_part7::perguntas(bool on) {
  for (const plat::Obj& b : BotoesAudio) interativo(b, on);
  if (!on) return;
  for (int32_t i : SonsCertos)
    if (dentro(i, BotoesAudio.size())) interativo(BotoesAudio[static_cast<size_t>(i)], false);
}

// Goes from button to shuffled row and gives -1 when no button is chosen or the row has no
// answers.
int32_t Orvi4_3_part7::linha() const {
  if (!dentro(BotaoSelecionado, OrdemSubstantivos.size())) return -1;
  const int32_t r = OrdemSubstantivos[static_cast<size_t>(BotaoSelecionado)];
  return dentro(r, RespostasCertas.size()) ? r : -1;
}

// Concerns only a noun of an unfinished sentence. A completed one has already cleared
// `substantivoPosto_`, so its piece stays hidden for good.
void Orvi4_3_part7::devolveSubstantivo() {
  plat::Obj p = substantivoPosto_;
  substantivoPosto_ = {};
  if (plat::Text* t = textoFilho(LocalTextoSubstantivo)) t->text.clear();
  if (!p) return;
  plat::log("Orvi4_3_part7: \"" + p->name() + "\" goes back for the new prompt");
  if (auto* d = p->get<Drag_Orvi4_3_part7>()) d->volta();
  p->setActive(true);
}

void Orvi4_3_part7::ClicaNoBotaoAudio(int32_t Clicado) {
  if (contou()) return;
  if (!dentro(Clicado, OrdemSubstantivos.size())) {
    plat::log("Orvi4_3_part7: no prompt " + std::to_string(Clicado));
    return;
  }
  // A new sentence: what was placed for an unfinished one goes back.
  devolveSubstantivo();
  AcertosRodada = 0;
  verboPosto_ = false;
  BotaoSelecionado = Clicado;
  fraseAberta_ = true;
  const int32_t k = OrdemSubstantivos[static_cast<size_t>(Clicado)];
  // Prompt clips start at 7, so row 2 plays clip 9.
  start(TocaSons(k + 7));
  // The verb slot takes the row's word as its name. `chaveDe` reads that name, and `EndDragVerbo`
  // writes it as the slot's text.
  if (LocalTextoVerbo && dentro(k, PalavraCerta.size())) LocalTextoVerbo->setName(PalavraCerta[static_cast<size_t>(k)]);
}

// The five nouns have clips 2 to 6: "fries" is index 2 and gives 4. An unlisted noun leaves the
// earlier number in place.
void Orvi4_3_part7::EscolheSomResposta(const std::string& substantivo) {
  static const std::array<const char*, 5> kNomes{"my pet", "a hat", "fries", "beans", "a uniform"};
  for (size_t i = 0; i < kNomes.size(); ++i)
    if (substantivo == kNomes[i]) PosicaoResposta = static_cast<int32_t>(i) + 2;
}

// `Tipo` is the key of the slot under the piece: "Substantivo" selects the noun test, any other
// key the verb test. A second word for a filled slot is not compared and costs an error like a
// wrong one. With no sentence open the drop returns false and costs nothing.
bool Orvi4_3_part7::ValidaResposta(const std::string& Resposta, const std::string& Tipo) {
  acerto = false;
  plat::log("Chamou");
  if (contou()) return false;
  const int32_t row = linha();
  if (!fraseAberta_ || row < 0) {
    plat::log("Orvi4_3_part7: \"" + Resposta + "\" let go with no sentence open; not judged");
    return false;
  }
  const auto& certas = RespostasCertas[static_cast<size_t>(row)];
  if (Tipo == "Substantivo") {
    if (substantivoPosto_) {
      plat::log("Orvi4_3_part7: the sentence has its noun; \"" + Resposta + "\" is a second one");
    } else {
      // Entry 0 of a row is its verb, the later entries are the nouns it accepts; empty entries
      // are fillers and are skipped.
      for (size_t c = 1; c < certas.size() && !acerto; ++c) {
        plat::log("comparando \"" + Resposta + "\" com \"" + certas[c] + "\"");
        if (certas[c].empty() || Resposta != certas[c]) continue;
        acerto = true;
        EscolheSomResposta(Resposta);
        ++AcertosRodada;
        // Only the word arrives here, so the piece is found by it and remembered for
        // `devolveSubstantivo`.
        for (const plat::Obj& p : BotoesSubstantivo)
          if (auto* d = p ? p->get<Drag_Orvi4_3_part7>() : nullptr; d && d->palavraDaPeca() == Resposta)
            substantivoPosto_ = p;
      }
    }
  } else {
    plat::log("comparando \"" + Resposta + "\" com \"" + certas[0] + "\"");
    if (verboPosto_) {
      plat::log("Orvi4_3_part7: the sentence has its verb; \"" + Resposta + "\" is a second one");
    } else if (Resposta == certas[0]) {
      acerto = true;
      verboPosto_ = true;
      ++AcertosRodada;
    }
  }
  if (AcertosRodada == 1) perguntas(false);  // the prompt stays until its sentence is complete
  // Noun and verb count one each, in either order, so 2 means a complete sentence. Closing it here
  // makes `ValidaResposta` ignore further drops until the next prompt.
  if (acerto && AcertosRodada == 2) {
    SonsCertos.push_back(BotaoSelecionado);
    ++AcertosRodadaGeral;
    fraseAberta_ = false;
    substantivoPosto_ = {};
    start(TocaSons(6));
  }
  if (!acerto) {
    ++ErrosRodada;
    start(TocaSons(1));
  }
  return acerto;
}

// The argument is a step rather than always a clip: 0 and 1 play themselves, 6 plays the noun's
// clip in `PosicaoResposta`, and 7 and up play a prompt. After 1 the third error loses; otherwise
// the placed half of the sentence stays.
plat::Seq Orvi4_3_part7::TocaSons(int32_t posicao) {
  poeNoTopo(Bloqueio);
  poeNoTopo(BloqueioBaixo);
  perguntas(false);
  plat::log("BloqueiaAudio: " + std::string(BloqueiaAudio ? "true" : "false"));
  mostra(Bloqueio, true);
  mostra(BloqueioBaixo, true);
  if (posicao == 0 || posicao == 1) {
    co_await tocaSom(posicao);
    if (ErrosRodada == 3) {
      FinalizaJogo("errou");
      co_return;
    }
    mostra(BloqueioBaixo, false);
    mostra(Bloqueio, false);
    BloqueiaAudio = false;
  } else if (posicao == 6) {
    // The slots are emptied only after the clip, so the finished sentence stays readable while it
    // plays.
    co_await tocaSom(PosicaoResposta);
    verbosEmCasa();
    OrdenaBotoes();
  } else if (posicao >= 7) {
    co_await tocaSom(posicao);
    verbosEmCasa();
    OrdenaBotoes();
  } else {
    co_await tocaSom(posicao);
  }
  if (AcertosRodadaGeral == 5) {
    for (const plat::Obj& v : BotoesVerbo) mostra(v, false);
    mostra(PainelFrase, false);
    FinalizaJogo("acertou");
  }
  mostra(Bloqueio, false);
  mostra(BloqueioBaixo, false);
  plat::log("Orvi4_3_part7: blockers down");
  perguntas(true);
}

void Orvi4_3_part7::FinalizaJogo(const std::string& Acao) {
  // A screen already decided takes no second verdict.
  if (contou()) return;
  mostra(PainelBotoes, false);
  plat::log("Acabou o jogo");
  if (Acao == "acertou") {
    start(TocaSons(0));
    // Zeroed while clip 0 is still playing: when the `TocaSons` started above resumes, it no
    // longer finds 5 and does not enter the win branch again.
    AcertosRodadaGeral = 0;
  } else if (Acao == "errou") {
    ErrosRodada = 0;
  }
  Tela::FinalizaJogo(Acao);
}

// ---------------------------------------------------------------- the piece

Drag_Orvi4_3_part7::Drag_Orvi4_3_part7() {
  chave = Chave::Nome;
  contato = Contato::Gatilho;
  limpaAoSair = true;
  // "vazio" means the piece is over no slot; `julga` then asks the screen nothing.
  colisor = "vazio";
}

// The object's name gets underscores while `palavra` keeps the spaces: "my pet" becomes object
// "my_pet", but answers are compared with "my pet".
void Drag_Orvi4_3_part7::nomeia(plat::GameObject& o, const std::string& palavra) {
  std::string nome = palavra;
  std::replace(nome.begin(), nome.end(), ' ', '_');
  o.setName(nome);
  if (auto* d = o.get<Drag_Orvi4_3_part7>()) d->palavra = palavra;
}

void Drag_Orvi4_3_part7::Start() { inicio_ = go().position(); }

void Drag_Orvi4_3_part7::GetOriginal() {
  posicaoOriginal = inicio_;  // the return point is where the piece started
  arrastando = true;
  go().setAsLastSibling();
  esquece();  // what it was over before (a piece hidden on a slot keeps no contact) is gone
  colisor = "vazio";
}

// Only the noun slot and the three verbs have a key; other objects give an empty one.
std::string Drag_Orvi4_3_part7::chaveDe(const plat::GameObject& o) const {
  const std::string& n = o.name();
  if (n == "Substantivo" || n == "eat" || n == "wear" || n == "see") return n;
  return "";
}

void Drag_Orvi4_3_part7::aoTocar(plat::GameObject& outro) {
  plat::log("Colidiu com " + outro.name());
  podeTestar = true;
}

void Drag_Orvi4_3_part7::OnTriggerExit2D(plat::Collider2D& outro) {
  plat::log("Saiu de " + outro.go().name());
  kit::PecaColisor::OnTriggerExit2D(outro);
}

void Drag_Orvi4_3_part7::aoSoltar() {
  if (verbo)
    EndDragVerbo();
  else
    EndDragSubstantivo();
}

// False covers both a wrong word and a drop that was not judged; the callers send the piece home
// in either case. True implies a screen is set, so they use the pointer without testing it.
bool Drag_Orvi4_3_part7::julga() {
  arrastando = false;
  if (colisor == "vazio") return false;
  if (!ScriptOrvi4_3_part7) {
    plat::log("Drag_Orvi4_3_part7: \"" + go().name() + "\" has no screen to judge it");
    return false;
  }
  plat::log("Mandou verificar " + go().name());
  acertou = ScriptOrvi4_3_part7->ValidaResposta(palavraDaPeca(), colisor);
  return acertou;
}

void Drag_Orvi4_3_part7::EndDragSubstantivo() {
  const bool avaliou = colisor != "vazio";
  if (julga()) {
    plat::log("Acertou substantivo");
    if (plat::Text* t = textoFilho(ScriptOrvi4_3_part7->LocalTextoSubstantivo)) t->text = palavraDaPeca();
    // The whole noun piece is switched off; `devolveSubstantivo` can switch it on again if the
    // sentence is abandoned.
    go().setActive(false);
    return;
  }
  if (avaliou) plat::log("Errou substantivo");
  volta();
}

void Drag_Orvi4_3_part7::EndDragVerbo() {
  const bool avaliou = colisor != "vazio";
  if (julga()) {
    plat::log("Acertou verbo");
    // Just the image, text and collider go off, the same three that `verbosVisiveis` turns back on
    // for the next prompt.
    liga(go().get<plat::Image>(), false);
    if (plat::Text* t = textoFilho(ScriptOrvi4_3_part7->LocalTextoVerbo)) t->text = colisor;
    liga(go().getInChildren<plat::Text>(true), false);
    liga(go().get<plat::Collider2D>(), false);
    return;
  }
  if (avaliou) plat::log("Errou verbo");
  volta();
}

// ---------------------------------------------------------------- type the activity

Orvi4_5_part7::Orvi4_5_part7() {
  avanco = Avanco::FechaSemTroca;
  esperaAvanco = 1.0;
}

void Orvi4_5_part7::aoIniciar() {
  ocultaNoVeredito = {FundoImagem, Titulo, Voltar};
  engine::Randomizar::randomizaNumero(OrdemRespostas);
  SorteiaRespostas();
}

// Empty when the round or its row is out of range; `ValidaResposta` never accepts an empty
// expected answer.
std::string Orvi4_5_part7::esperado() const {
  if (!dentro(Rodada, OrdemRespostas.size())) return {};
  const int32_t i = OrdemRespostas[static_cast<size_t>(Rodada)];
  return dentro(i, RespostasCertas.size()) ? RespostasCertas[static_cast<size_t>(i)] : std::string();
}

// Draws nothing itself: it sets up round `Rodada` of the order shuffled at the start, with a fresh
// first try and both fields empty and open.
void Orvi4_5_part7::SorteiaRespostas() {
  const int32_t i = dentro(Rodada, OrdemRespostas.size()) ? OrdemRespostas[static_cast<size_t>(Rodada)] : -1;
  plat::log("resposta " + std::to_string(i));
  plat::log("esperado: " + esperado());
  ErrosRodada = 0;
  if (plat::Image* img = imagemDe(FundoImagem); img && dentro(i, Imagens.size()))
    img->sprite = Imagens[static_cast<size_t>(i)];
  mostra(Bloqueio1, false);
  mostra(Bloqueio2, false);
  if (Input1) Input1->setText("");
  if (Input2) Input2->setText("");
  mostra(Bloqueio, false);
}

// Choosing one field covers the other until the next round is set up. Any value but 1 means the
// second field.
void Orvi4_5_part7::PegaClique(int32_t posicao) {
  if (posicao == 1) {
    mostra(Bloqueio2, true);
    if (Input1) Input1->activate();
    InputSelecionado = 1;
  } else {
    mostra(Bloqueio1, true);
    if (Input2) Input2->activate();
    InputSelecionado = 2;
  }
  plat::log("campo escolhido: " + std::to_string(InputSelecionado));
}

void Orvi4_5_part7::ValidaResposta() {
  if (contou()) {
    plat::log("Orvi4_5_part7: decided already; the check does nothing");
    return;
  }
  plat::InputField* campo = (InputSelecionado == 1 ? Input1 : Input2).get();
  const std::string esperada = esperado();
  const std::string digitado = campo ? campo->text() : std::string();
  // The match is exact, including case and spaces, and without the full stop, which is added only
  // to the text shown.
  if (!esperada.empty() && digitado == esperada) {
    if (campo) campo->setText(esperada + ".");
    PodeChamarReinicio = true;
    ++acertos;
    // Moved on before the clip, so `TocaSons` already sees the number of the next round.
    ++Rodada;
    start(TocaSons(0));
  } else if (ErrosRodada != 0) {
    // Second miss: the round is lost and the next one follows. Two misses in round 0 leave `erros`
    // 1 and `Rodada` 1.
    PodeChamarReinicio = true;
    ++Rodada;
    ++erros;
    start(TocaSons(1));
  } else {
    // First miss: with `PodeChamarReinicio` false, `TocaSons` plays the clip and keeps the same
    // round and text.
    ErrosRodada = 1;
    PodeChamarReinicio = false;
    if (campo) campo->activate();
    start(TocaSons(1));
  }
}

plat::Seq Orvi4_5_part7::TocaSons(int32_t posicao) {
  poeNoTopo(Bloqueio);
  mostra(Bloqueio, true);
  co_await tocaSom(posicao);
  // After six rounds, two lost ones still win, while a third lost in the sixth round loses.
  if (PodeChamarReinicio) {
    // The loss limit first: a third lost round ends the screen, whatever the round.
    if (erros >= 3)
      FinalizaJogo("errou");
    else if (Rodada < 6)
      SorteiaRespostas();
    else
      FinalizaJogo("acertou");
  }
  mostra(Bloqueio, false);
}

}  // namespace orvik4
