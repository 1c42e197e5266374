/*
 * Runs a question activity in turns: it picks entries from the bank, deals them to the slots
 * Pergunta0, Resposta0 and so on, counts right answers and errors, and starts the next turn or the
 * end sequence. Clicks arrive through BaseCtrlTrigger and checks through BtnChecarResp; both run
 * as coroutines that wait for sounds and hold ocupado_, so one is played out at a time. Immediate
 * answers and checks finish in verificacoesFinais. Start must have found VarPadraoObj before any
 * of this works. An entry's Posicao, its index in the bank, ties together slots, answers and the
 * removal of used entries.
 */
#include "engine/base_ctrl.h"

#include <algorithm>
#include <functional>

#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/ui/events.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/ui/ui.h"

namespace engine {

namespace {

using Tipo = IVarPadrao::TipoJogos;

bool contem(const std::string& s, const char* parte) { return s.find(parte) != std::string::npos; }

plat::GameObject* acha(const std::string& nome) {
  return plat::Engine::exists() ? plat::engine().find(nome) : nullptr;
}

// The object "controle" of the scene that `o` belongs to (a scene underneath may have its own),
// else the first one loaded.
plat::GameObject* controleDe(const plat::GameObject& o) { return ControleDaCena(o); }

// The click relay of a slot.
void rele(plat::GameObject* o, bool ligado) {
  if (!o) return;
  if (auto* r = o->get<plat::EventTrigger>()) r->setEnabled(ligado);
}

// The first picture among the object and its children whose name holds "Img".
plat::Graphic* marcador(plat::GameObject* o) {
  plat::Graphic* achado = nullptr;
  o->visit([&](plat::GameObject& g) {
    if (achado || !contem(g.name(), "Img")) return;
    if (auto* img = g.get<plat::Image>())
      achado = img;
    else if (auto* raw = g.get<plat::RawImage>())
      achado = raw;
  });
  return achado;
}

void poeFigura(plat::Graphic* g, const Imagem& imagem) {
  if (auto* img = dynamic_cast<plat::Image*>(g))
    img->sprite = imagem;
  else if (auto* raw = dynamic_cast<plat::RawImage*>(g))
    raw->texture = imagem;
}

// The picture of the slot itself.
plat::Graphic* figuraPropria(plat::GameObject* o) {
  if (auto* raw = o->get<plat::RawImage>()) return raw;
  return o->get<plat::Image>();
}

Imagem figuraDe(const plat::Graphic* g) {
  if (auto* img = dynamic_cast<const plat::Image*>(g)) return img->sprite;
  if (auto* raw = dynamic_cast<const plat::RawImage*>(g)) return raw->texture;
  return {};
}

// "Resposta3" gives "Pergunta3". Just the first occurrence is replaced, and a name without it
// comes back unchanged, so a lookup with the result then finds an object of that same name.
std::string trocaRespostaPorPergunta(std::string nome) {
  const std::string de = "Resposta";
  if (size_t p = nome.find(de); p != std::string::npos) nome.replace(p, de.size(), "Pergunta");
  return nome;
}

}  // namespace

// Clears the busy flag when an answer's or a check's sequence ends, however it ends.
struct BaseCtrl::Ocupado {
  // A reference into the controller, so the guard has to be destroyed before the controller is.
  // Living in the coroutine's frame, it holds across the waits.
  bool& flag;
  explicit Ocupado(bool& f) : flag(f) { flag = true; }
  ~Ocupado() { flag = false; }
  Ocupado(const Ocupado&) = delete;
  Ocupado& operator=(const Ocupado&) = delete;
};

// ------------------------------------------------------------------ access

plat::GameObject* BaseCtrl::controle() const {
  if (go().get<VarPadraoObj>()) return gameObject();
  return controleDe(go());
}

// Null until Start has found VarPadraoObj. Several methods below dereference the result unchecked,
// so the entry points test vp_ first.
IVarPadrao* BaseCtrl::configPadrao() const { return vp_ ? &vp_->Padrao : nullptr; }
IPerguntasPadrao* BaseCtrl::configPerguntas() const { return vp_ ? &vp_->PadraoPerguntas : nullptr; }

// Null when NumQuestao has run past the turn's last entry, as it has once the picks are complete
// and wait for the check. The pointer goes into ListaPergEmJogo and dies when that list is
// rebuilt.
const BaseCtrl::Entrada* BaseCtrl::entradaAtual() const {
  if (NumQuestao < 0 || NumQuestao >= quantNoTurno()) return nullptr;
  return &ListaPergEmJogo[static_cast<size_t>(NumQuestao)];
}

// ------------------------------------------------------------------ start and turns

void BaseCtrl::Start() {
  if (!soOuvirClicar_) plat::prefs().setInt(kChaveGG, NumeroCha);
  plat::GameObject* c = controle();
  vp_ = c ? c->get<VarPadraoObj>() : nullptr;
  if (!vp_) {
    plat::log("BaseCtrl: \"controle\" não tem VarPadraoObj; a atividade não começa");
    return;
  }
  if (!soOuvirClicar_) tipo_ = c->get<ControleDoTipo>();
  // Has to come before the slots are filled, because dealing may replace the pictures that
  // restauraFiguras later brings back.
  guardaFiguras();
  selecionarEColocar();
  if (tipoJogo() == Tipo::SOMCLICAR && configPadrao()->ExisteBtnChecar) habilitaChecar(false);
  prepararTipo();
  // With nothing to ask, from an empty bank for instance, the activity goes straight to its end
  // sequence instead of waiting for an answer that cannot come.
  if (ListaPergEmJogo.empty()) {
    semPerguntas_ = true;
    confereSeAcabou();
    return;
  }
  audioPergunta();
}

// How many answer slots the kind can use: Resposta0, Resposta1, ... up to the first one the scene
// lacks. A slot switched off counts: the scene may reveal it later (after an opening panel), and
// placing fills it all the same. A fill-in activity shows its sentence on Pergunta0 alone.
int32_t BaseCtrl::slotsDeResposta() const {
  const int32_t q = configPerguntas()->QuantDePerguntas;
  if (tipoJogo() == Tipo::INPUT) return q;
  // With QuantDePerguntas 6 and slots Resposta0 to Resposta3 the count stops at 4; a Resposta5
  // beyond the gap is not counted.
  int32_t n = 0;
  while (n < q && Uteis::AcharSlot("Resposta" + std::to_string(n))) ++n;
  return n;
}

void BaseCtrl::guardaFiguras() {
  figurasIniciais_.clear();
  for (int32_t i = 0; i < configPerguntas()->QuantDePerguntas; ++i)
    if (plat::GameObject* o = Uteis::AcharSlot("Resposta" + std::to_string(i)))
      if (const plat::Graphic* g = figuraPropria(o)) figurasIniciais_.push_back({o->handle(), i, g->color, figuraDe(g)});
}

// ate is an exclusive bound: 3 restores slots 0 to 2. A slot destroyed since the start is skipped
// through its handle.
void BaseCtrl::restauraFiguras(int32_t ate) {
  for (const FiguraDoSlot& f : figurasIniciais_) {
    if (!f.slot || f.indice >= ate) continue;
    if (plat::Graphic* g = figuraPropria(f.slot.get())) {
      g->color = f.cor;
      poeFigura(g, f.figura);
    }
  }
}

void BaseCtrl::selecionarEColocar() {
  IPerguntasPadrao& banco = *configPerguntas();
  // A turn asks what the bank still holds and the scene can show, at most QuantDePerguntas.
  const int32_t n = std::min(banco.QuantDePerguntas, slotsDeResposta());
  if (soOuvirClicar_) {
    // Chosen by the two shuffle flags alone; each side placed shuffled when its flag is on, else in
    // list order (so the entry asked always has its answer on screen).
    const bool embaralha = banco.EhEmbaralharPerg || banco.EhEmbaralharResp;
    ListaPergEmJogo = embaralha ? Uteis::SelecionarPerguntasFixas(banco.ListaPerguntas, n) : std::vector<Entrada>{};
    for (int32_t i = 0; !embaralha && i < n && static_cast<size_t>(i) < banco.ListaPerguntas.size(); ++i) {
      // Written before the entry is copied, since the copy in ListaPergEmJogo is what answers are
      // compared with and what novoTurno later reads to remove the entry from the bank.
      banco.ListaPerguntas[static_cast<size_t>(i)].Posicao = i;
      ListaPergEmJogo.push_back(banco.ListaPerguntas[static_cast<size_t>(i)]);
    }
  } else if (banco.UsarPergRespAleatorio) {
    ListaPergEmJogo = n == banco.QuantDePerguntas ? Uteis::SelecionarPerguntas(banco)
                                                  : Uteis::SelecionarPerguntasFixas(banco.ListaPerguntas, n);
  } else {
    ListaPergEmJogo.clear();
    for (int32_t i = 0; i < n && static_cast<size_t>(i) < banco.ListaPerguntas.size(); ++i) {
      banco.ListaPerguntas[static_cast<size_t>(i)].Posicao = i;
      ListaPergEmJogo.push_back(banco.ListaPerguntas[static_cast<size_t>(i)]);
    }
  }
  if (banco.EhEmbaralharPerg) {
    if (!banco.UsarPergRespAleatorio && !soOuvirClicar_)
      ListaPergEmJogo = Uteis::SelecionarPerguntasFixas(ListaPergEmJogo, quantNoTurno());
    Uteis::AlterarPosicoesPergResp("Pergunta", ListaPergEmJogo);
  } else {
    Uteis::ManterPosicoesPergResp("Pergunta", ListaPergEmJogo);
  }
  if (banco.EhEmbaralharResp)
    Uteis::AlterarPosicoesPergResp("Resposta", ListaPergEmJogo);
  else
    Uteis::ManterPosicoesPergResp("Resposta", ListaPergEmJogo);
  // Slots this turn cannot fill would show an entry of an earlier turn: they are put away.
  for (int32_t i = quantNoTurno(); i < banco.QuantDePerguntas; ++i)
    for (const char* lado : {"Pergunta", "Resposta"})
      if (plat::GameObject* o = Uteis::AcharSlot(lado + std::to_string(i))) o->setActive(false);
}

void BaseCtrl::prepararTipo() {
  if (tipoJogo() == Tipo::INPUT) habilitaChecar(true);
  if (tipo_) tipo_->PrepararTurno(*this);
}

void BaseCtrl::novoTurno() {
  IPerguntasPadrao& banco = *configPerguntas();
  // The finished turn's entries leave the bank, by their index there, the largest first.
  std::vector<int32_t> usados;
  for (const Entrada& e : ListaPergEmJogo) usados.push_back(e.Posicao);
  // Erasing from the back keeps the smaller indices valid: removing 1 before 4 would move the
  // entry at 4 to 3. Duplicates are dropped, as a second erase at the same index would take the
  // entry that moved into it.
  std::sort(usados.begin(), usados.end(), std::greater<>());
  usados.erase(std::unique(usados.begin(), usados.end()), usados.end());
  for (int32_t idx : usados)
    if (idx >= 0 && static_cast<size_t>(idx) < banco.ListaPerguntas.size())
      banco.ListaPerguntas.erase(banco.ListaPerguntas.begin() + idx);

  // Totals at the start of the turn. verificacoesFinais measures the turn against them and a
  // failed check rolls back to them, so they are taken before new answers count.
  baseRespondidas_ = NumQuestaoRespondida;
  baseAcertos_ = Acertos;
  // The original pictures return before the new entries are dealt; in the reverse order they would
  // cover the new ones.
  restauraFiguras();
  selecionarEColocar();
  liberarTodos();
  prepararTipo();
  if (ListaPergEmJogo.empty()) semPerguntas_ = true;
}

bool BaseCtrl::confereSeAcabou() {
  if (fimIniciado_) return true;
  const IPerguntasPadrao* banco = configPerguntas();
  if (!banco) return false;
  // Errors grow one at a time, so "at or past the limit" is "at the limit", except for a limit of 0
  // met by a wrong first answer, which must end the game too. A negative limit is never reached.
  const bool errosEsgotados = banco->QuantErrosPermitidos >= 0 && Erros >= banco->QuantErrosPermitidos;
  if (errosEsgotados || turnosTerminados_ == banco->QuantTurno || semPerguntas_) {
    fimIniciado_ = true;
    start(fimDeJogo());
    return true;
  }
  return false;
}

void BaseCtrl::verificacoesFinais() {
  if (confereSeAcabou()) return;
  // The counts run over the whole game: after a first turn of 5, baseRespondidas_ is 5 and a
  // second turn of 4 is complete at 9.
  if (NumQuestaoRespondida != baseRespondidas_ + quantNoTurno()) return;
  ++turnosTerminados_;
  // The turn just counted may have been the last, so this is tested before entries are removed and
  // new ones dealt.
  if (confereSeAcabou()) return;
  NumQuestao = 0;
  ++turno_;
  novoTurno();
  if (confereSeAcabou()) return;  // nothing was left to ask
  audioPergunta();
}

plat::Seq BaseCtrl::fimDeJogo() {
  const IVarPadrao* padrao = configPadrao();
  if (padrao && padrao->ExisteAnimFinal) {
    plat::Obj anim = padrao->AnimacaoFinal;
    const float tempo = padrao->TempoAnimFinal;
    Uteis::AtivarObj(anim);
    if (tempo > 0) co_await plat::wait(tempo);
    Uteis::InativarObj(anim);
  }
  const IPerguntasPadrao* banco = configPerguntas();
  if (!banco) co_return;
  // Right answers, errors and QuantDePerguntas joined by bars, as in "7|2|10".
  if (!soOuvirClicar_)
    plat::prefs().setString(kChavePontosGuardados, std::to_string(Acertos) + "|" + std::to_string(Erros) + "|" +
                                                     std::to_string(banco->QuantDePerguntas));
  // A handler in fimProprio takes over the ending: neither the waiting panel nor CalcularPontuacao
  // runs, though the totals are stored by then unless soOuvirClicar_ is set.
  if (fimProprio) {
    fimProprio(*this);
    co_return;
  }
  Uteis::AtivarObj(PnlEspera);
  CalcularPontuacao();
}

void BaseCtrl::CalcularPontuacao() {
  if (!vp_) return;
  Uteis::CalcularPontosLicao(*configPadrao(), *configPerguntas(), Acertos, Erros);
}

// ------------------------------------------------------------------ objects

void BaseCtrl::liberarTodos() {
  for (int32_t i = 0; i < configPerguntas()->QuantDePerguntas; ++i)
    for (const char* lado : {"Pergunta", "Resposta"}) {
      plat::GameObject* o = Uteis::AcharSlot(lado + std::to_string(i));
      if (!o) continue;
      rele(o, true);
      // Alpha 0 hides the marker while leaving its object active; mostraMarcador brings it back
      // with alpha 1.
      if (plat::Graphic* m = marcador(o)) m->setAlpha(0);
    }
}

void BaseCtrl::mostraMarcador(plat::GameObject* o, bool acerto) {
  const IPerguntasPadrao& banco = *configPerguntas();
  const bool exibir = acerto ? banco.ExibirImgAcerto : banco.ExibirImgErro;
  const Imagem& imagem = acerto ? banco.ImgAcerto : banco.ImgErro;
  if (!o || !exibir || imagem.empty()) return;
  if (plat::Graphic* m = marcador(o)) {
    poeFigura(m, imagem);
    m->setAlpha(1);
  }
}

void BaseCtrl::contorno(plat::GameObject* o, bool acerto) {
  if (!o || !configPerguntas()->EhContornarObjResp) return;
  if (auto* c = o->get<plat::Outline>()) {
    c->effectColor = acerto ? plat::Color{0, 1, 0, 1} : plat::Color{1, 0, 0, 1};
    c->setEnabled(true);
  }
}

void BaseCtrl::tiraContorno(plat::GameObject* o) {
  if (!o || !configPerguntas()->EhContornarObjResp) return;
  if (auto* c = o->get<plat::Outline>()) c->setEnabled(false);
}

void BaseCtrl::habilitaChecar(bool sim) {
  plat::Obj btn = configPadrao()->BtnChecar;
  if (!btn) return;
  if (auto* b = btn->get<plat::Button>()) b->interactable = sim;
}

void BaseCtrl::BloquearLiberarSomPergunta(const std::string& nomeObjResp, bool liberar) {
  // Acts on the question slot with the same number, not on the question being asked: a click on
  // "Resposta3" reaches "Pergunta3".
  rele(acha(trocaRespostaPorPergunta(nomeObjResp)), liberar);
}

// Either match is enough, so entries sharing an answer text accept each other: with "gato" at 2
// and 5, position 5 with "gato" passes when 2 is asked. Without a current entry the result is
// false.
bool BaseCtrl::ValidarRespostas(int32_t posicao, const std::string& resposta) const {
  const Entrada* atual = entradaAtual();
  return atual && (posicao == atual->Posicao || resposta == atual->Resposta);
}

// ------------------------------------------------------------------ sounds

double BaseCtrl::tocarClip(const plat::AudioClip& clip) {
  som = clip;
  if (!clip) return 0;
  // TocarSom runs as a sequence of its own and the length comes back at once; a caller that must
  // not overlap the sound waits that long itself.
  start(Uteis::TocarSom(configPadrao()->Tocador, clip, PnlEspera));
  return clip.length();
}

double BaseCtrl::audioPergunta() {
  const Entrada* atual = entradaAtual();
  if (!configPerguntas()->TocarSomAntes || !atual || !atual->AudioPergunta) return 0;
  return tocarClip(atual->AudioPergunta);
}

double BaseCtrl::audioResposta() {
  const Entrada* atual = entradaAtual();
  if (!configPerguntas()->TocarSomDepois || !atual || !atual->AudioResposta) return 0;
  return tocarClip(atual->AudioResposta);
}

plat::Seq BaseCtrl::animacaoResposta() {
  const IPerguntasPadrao* banco = configPerguntas();
  if (!banco || !banco->AtivarAnimacaoResposta) co_return;
  plat::Obj anim = banco->AnimacaoFinalResp;
  const float tempo = banco->TempoAnimacaoResposta;
  Uteis::AtivarObj(anim);
  if (tempo > 0) co_await plat::wait(tempo);
  Uteis::InativarObj(anim);
}

void BaseCtrl::BtnTocarSom(plat::GameObject* objClicado) {
  som = plat::AudioClip();
  if (!vp_) return;
  const IVarPadrao& padrao = *configPadrao();
  const IPerguntasPadrao& banco = *configPerguntas();
  if (NumQuestao > banco.QuantDePerguntas) return;
  const bool ehBtnSom = objClicado && objClicado->name() == kNomeBtnSom;
  const Entrada* atual = entradaAtual();
  plat::AudioClip escolhido;
  // A clip set for the button wins. A question slot plays the clip of the entry it shows, not of
  // the one being asked, and a slot whose index lies outside the bank plays nothing. The button
  // without a clip of its own repeats the current question.
  if (ehBtnSom && padrao.SomBtn) {
    escolhido = padrao.SomBtn;
  } else if (atual && atual->AudioPergunta && objClicado && contem(objClicado->name(), "Pergunta")) {
    if (auto* p = objClicado->get<PosicaoPergResp>();
        p && p->posicaoPergResp >= 0 && static_cast<size_t>(p->posicaoPergResp) < banco.ListaPerguntas.size())
      escolhido = banco.ListaPerguntas[static_cast<size_t>(p->posicaoPergResp)].AudioPergunta;
  } else if (ehBtnSom && atual) {
    escolhido = atual->AudioPergunta;
  }
  if (escolhido) tocarClip(escolhido);
}

// ------------------------------------------------------------------ listen and click

void BaseCtrl::ResponderSomClicar(plat::GameObject* objClicado) { start(ConferirRespostaSomClicar(objClicado)); }

plat::Seq BaseCtrl::ConferirRespostaSomClicar(plat::Obj objClicado) {
  // One answer at a time: a tap while another is being played out, or after the end, changes nothing.
  if (!objClicado || !vp_ || ocupado_ || fimIniciado_) co_return;
  const Entrada* atual = entradaAtual();
  if (!atual) co_return;  // every question of the turn has its answer
  Ocupado ocupado(ocupado_);
  // The slot and its question stop taking clicks at once, so a picked slot gets no second click
  // until liberarTodos or the end of a wrong immediate answer turns it on again.
  rele(objClicado.get(), false);
  BloquearLiberarSomPergunta(objClicado->name(), false);
  // Counted before the outcome is played: a wrong immediate answer takes it back, and a failed
  // check resets it.
  ++NumQuestaoRespondida;
  auto* pos = objClicado->get<PosicaoPergResp>();
  // Both sides are bank indices, so the slot's place on screen does not matter: Resposta0 showing
  // entry 3 is right when the entry asked has Posicao 3. A slot without PosicaoPergResp counts as
  // wrong.
  const bool certo = pos && atual->Posicao == pos->posicaoPergResp;
  if (configPadrao()->ExisteBtnChecar)
    co_await escolhaComChecar(objClicado, certo);
  else if (certo)
    co_await acertoImediato(objClicado);
  else
    co_await erroImediato(objClicado);
}

plat::Seq BaseCtrl::acertoImediato(plat::Obj objClicado) {
  const Entrada respondida = *entradaAtual();
  ++Acertos;
  contorno(objClicado.get(), true);
  mostraMarcador(objClicado.get(), true);
  double t = tocarClip(configPadrao()->SomAcerto);
  if (t > 0) co_await plat::wait(t);
  t = audioResposta();
  if (t > 0) co_await plat::wait(t);
  // The animation runs beside this sequence, which waits the same time on its own; the pause is
  // kept even when AtivarAnimacaoResposta is off.
  start(animacaoResposta());
  const float tempoAnim = configPerguntas()->TempoAnimacaoResposta;
  if (tempoAnim > 0) co_await plat::wait(tempoAnim);

  if (objClicado) {
    plat::Graphic* figura = figuraPropria(objClicado.get());
    if (figura && !respondida.ImagemRespondida.empty()) poeFigura(figura, respondida.ImagemRespondida);
    if (figura && configPerguntas()->SumirObjResp && !soOuvirClicar_) figura->color = plat::Color{1, 1, 1, 0};
  }
  // Moves on after audioResposta, which plays the entry that NumQuestao points at.
  ++NumQuestao;
  tiraContorno(objClicado.get());
  if (NumQuestao >= quantNoTurno()) {
    verificacoesFinais();
    co_return;
  }
  if (configPerguntas()->EhEmbaralharRespNoJogo) {
    liberarTodos();
    // The fresh answers may land on slots that a right answer faded (SumirObjResp) or marked
    // (ImagemRespondida): every slot dealt to shows its own picture again before it is dealt.
    const auto banco = static_cast<int32_t>(configPerguntas()->ListaPerguntas.size());
    restauraFiguras(std::min(quantNoTurno(), banco));
    Uteis::EmbaralharPosicoesResp(NumQuestao, ListaPergEmJogo, *configPerguntas(), quantNoTurno());
  }
  t = audioPergunta();
  if (t > 0) co_await plat::wait(t);
  verificacoesFinais();
}

plat::Seq BaseCtrl::erroImediato(plat::Obj objClicado) {
  ++Erros;
  contorno(objClicado.get(), false);
  mostraMarcador(objClicado.get(), false);
  const double t = tocarClip(configPadrao()->SomErro);
  if (t > 0) co_await plat::wait(t);
  tiraContorno(objClicado.get());
  // The question stays open: NumQuestao has not moved and the count returns, say from 4 to 3, so
  // the turn cannot end on a wrong answer.
  --NumQuestaoRespondida;
  if (objClicado) {
    rele(objClicado.get(), true);
    BloquearLiberarSomPergunta(objClicado->name(), true);
  }
  verificacoesFinais();
}

plat::Seq BaseCtrl::escolhaComChecar(plat::Obj objClicado, bool certo) {
  mostraMarcador(objClicado.get(), true);  // a pick shows as picked, right or not, until the check
  // The verdict is stored with the pick and stays unseen until mostraEscolhas. Erros is not
  // touched here, so several wrong picks cost one error at the check.
  escolhas_.emplace_back(objClicado, certo);
  if (certo) {
    ++Acertos;
    const double t = audioResposta();
    if (t > 0) co_await plat::wait(t);
  }
  ++NumQuestao;
  const bool completo = NumQuestao >= quantNoTurno();
  habilitaChecar(completo);
  if (completo) {
    if (plat::Obj btn = configPadrao()->BtnChecar) {
      btn->setActive(false);
      btn->setActive(true);
    }
    co_return;
  }
  const double t = audioPergunta();
  if (t > 0) co_await plat::wait(t);
}

// ------------------------------------------------------------------ checks

void BaseCtrl::BtnChecarResp() {
  if (!vp_) return;
  switch (tipoJogo()) {
    case Tipo::INPUT: start(ChecarRespInput()); break;
    case Tipo::LIGAR: start(ChecarRespLigar()); break;
    case Tipo::SOMCLICAR: start(ChecarRespSomClicar()); break;
    case Tipo::DRAGANDDROP: break;
  }
}

plat::Seq BaseCtrl::ChecarRespSomClicar() {
  // Only a complete set of picks is checked.
  if (!vp_ || ocupado_ || fimIniciado_ || NumQuestao < quantNoTurno()) co_return;
  Ocupado ocupado(ocupado_);
  habilitaChecar(false);
  // Right when every pick of this turn was right.
  const bool certo = Acertos - baseAcertos_ == NumQuestao;
  mostraEscolhas();
  // With baseAcertos_ 5 and three picks, Acertos 8 passes (8 - 5 = 3) and 7 fails.
  if (certo) {
    co_await checagemCerta(false);
    tiraEscolhas();
    co_return;
  }
  double t = tocarClip(configPadrao()->SomErro);
  if (t > 0) co_await plat::wait(t);
  tiraEscolhas();
  // A failed check replays the turn from its first question and costs one error. In a second turn
  // begun with 5 answered and 4 right, the totals go back to 5 and 4. This precedes audioPergunta,
  // which needs NumQuestao back at 0 to find an entry.
  NumQuestao = 0;
  ++Erros;
  NumQuestaoRespondida = baseRespondidas_;
  Acertos = baseAcertos_;
  liberarTodos();
  t = audioPergunta();
  if (t > 0) co_await plat::wait(t);
  verificacoesFinais();
}

void BaseCtrl::mostraEscolhas() {
  for (const auto& [escolha, certo] : escolhas_) {
    contorno(escolha.get(), certo);
    if (!certo) mostraMarcador(escolha.get(), false);
  }
}

void BaseCtrl::tiraEscolhas() {
  for (const auto& escolha : escolhas_) tiraContorno(escolha.first.get());
  escolhas_.clear();
}

// A passed check: the right sound, optionally the answer's audio, the answer animation, then the
// end-of-turn and end-of-game tests.
plat::Seq BaseCtrl::checagemCerta(bool comAudioResposta) {
  double t = tocarClip(configPadrao()->SomAcerto);
  if (t > 0) co_await plat::wait(t);
  // The listen-and-click check passes false: its right picks have gone through audioResposta
  // already, and NumQuestao is past the last entry by then.
  if (comAudioResposta) {
    t = audioResposta();
    if (t > 0) co_await plat::wait(t);
  }
  start(animacaoResposta());
  const float tempoAnim = configPerguntas()->TempoAnimacaoResposta;
  if (tempoAnim > 0) co_await plat::wait(tempoAnim);
  verificacoesFinais();
}

plat::Seq BaseCtrl::ChecarRespInput() { return checagemDoCompanheiro(false); }
plat::Seq BaseCtrl::ChecarRespLigar() { return checagemDoCompanheiro(true); }

plat::Seq BaseCtrl::checagemDoCompanheiro(bool ligar) {
  if (!vp_ || ocupado_ || fimIniciado_) co_return;
  // tipo_ is filled by Start, and not when soOuvirClicar_ is set. Without it the answer cannot be
  // judged, so the check ends before the counts change.
  if (!tipo_) {
    plat::log("BaseCtrl: a checagem pede o controlador do tipo em \"controle\", que não está lá");
    co_return;
  }
  Ocupado ocupado(ocupado_);
  // The companion gives the verdict. This method raises no count itself, and verificacoesFinais
  // closes the turn only when NumQuestaoRespondida has reached the turn's total.
  const bool certo = tipo_->ConferirChecagem(*this);
  if (certo) {
    co_await checagemCerta(true);
    co_return;
  }
  double t = tocarClip(configPadrao()->SomErro);
  if (t > 0) co_await plat::wait(t);
  NumQuestaoRespondida = baseRespondidas_;
  Acertos = baseAcertos_;
  t = audioPergunta();
  if (t > 0) co_await plat::wait(t);
  if (ligar && tipo_) tipo_->DepoisDaChecagemErrada(*this);
  verificacoesFinais();
}

// ------------------------------------------------------------------ restart and back

void BaseCtrl::ReiniciarJogo() {
  if (!vp_) return;
  Uteis::ReiniciarJogo(configPadrao()->PlayerPrefPontuacao, go().scene() ? go().scene()->name() : "");
}

void BaseCtrl::VoltarCena() {
  if (gd) gd->Pontos = 0;
  // Unloads the scene named in the preference, which need not be the one this controller belongs
  // to.
  plat::engine().unloadScene(plat::prefs().getString(Uteis::kCenaChamada));
}

// ------------------------------------------------------------------ relay

void BaseCtrlTrigger::DispararTrigger() {
  plat::GameObject* c = controleDe(go());
  VarPadraoObj* vp = c ? c->get<VarPadraoObj>() : nullptr;
  BaseCtrl* ctrl = c ? c->get<BaseCtrl>() : nullptr;
  auto* pos = go().get<PosicaoPergResp>();
  if (!vp || !pos) return;
  const auto& lista = vp->PadraoPerguntas.ListaPerguntas;
  if (pos->posicaoPergResp >= 0 && static_cast<size_t>(pos->posicaoPergResp) < lista.size())
    audio = lista[static_cast<size_t>(pos->posicaoPergResp)].AudioPergunta;
  // The clip found above decides just whether to play. BtnTocarSom chooses again from the slot's
  // position, and for a question slot it also needs a current entry that has audio.
  if (audio && vp->PadraoPerguntas.TocarSomNoObjPerg && contem(name(), "Pergunta") && ctrl) ctrl->BtnTocarSom(&go());
}

void BaseCtrlTrigger::DispararTriggerResp() {
  if (!contem(name(), "Resposta")) return;
  plat::GameObject* c = controleDe(go());
  VarPadraoObj* vp = c ? c->get<VarPadraoObj>() : nullptr;
  BaseCtrl* ctrl = c ? c->get<BaseCtrl>() : nullptr;
  if (!vp || !ctrl || vp->Padrao.TiposJogos != Tipo::SOMCLICAR) return;
  ctrl->ResponderSomClicar(&go());
}

BaseCtrlTrigger* BaseCtrlTrigger::Instalar(plat::GameObject* slot) {
  auto* gatilho = slot->add<BaseCtrlTrigger>();
  auto* relay = slot->add<plat::EventTrigger>();
  const bool resposta = contem(slot->name(), "Resposta");
  // The callback holds a handle, not a pointer, so a click after the component is gone does
  // nothing. rele switches the EventTrigger added here, which is how a slot is blocked.
  auto h = gatilho->handle<BaseCtrlTrigger>();
  relay->add(plat::EventTriggerType::PointerClick, [h, resposta](plat::PointerEvent&) {
    if (!h) return;
    if (resposta)
      h->DispararTriggerResp();
    else
      h->DispararTrigger();
  });
  return gatilho;
}

}  // namespace engine
