/*
 * Builds pairs from two taps each, draws a line for each pair from a fixed pool, and judges all
 * pairs at once when checked. Clicou takes the first and second point, Update draws the line
 * between them, and completarPar stores the finished pair. An entry in listaObjJaSelecionados both
 * blocks its two objects and reserves its line, so removing the entry frees all three. A check
 * first collects the wrong pairs in ConferirChecagem, and DepoisDaChecagemErrada then removes
 * them, in that order.
 */
#include "engine/ligar_ctrl.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"

namespace engine {

namespace {

plat::GameObject* acha(const std::string& nome) { return plat::Engine::exists() ? plat::engine().find(nome) : nullptr; }

void pintaPonto(const plat::Obj& ponto, plat::Color c) {
  if (!ponto) return;
  if (auto* g = ponto->get<plat::Graphic>()) g->color = c;
}

// Gives -1 when the object or its position component is missing; ContarAcertosErros refuses
// negative values, so two missing positions do not count as a match.
int32_t posicaoDe(const plat::Obj& o) {
  auto* p = o ? o->get<PosicaoPergResp>() : nullptr;
  return p ? p->posicaoPergResp : -1;
}

// Switching a line off and on makes it draw anew.
void redesenha(plat::LineGraphic* l) {
  if (!l) return;
  l->setEnabled(false);
  l->setEnabled(true);
}

// Holds a flag true for as long as the object lives. As a local of a sequence it also clears the
// flag when the sequence is destroyed before its end, so taps do not stay blocked.
struct Marca {
  bool& flag;
  explicit Marca(bool& f) : flag(f) { flag = true; }
  ~Marca() { flag = false; }
  Marca(const Marca&) = delete;
  Marca& operator=(const Marca&) = delete;
};

}  // namespace

// ------------------------------------------------------------------ start and lines

void LigarCtrl::Start() {
  objDesabilita.clear();
  for (plat::GameObject* o : plat::engine().findAllWithTag("desabilita")) objDesabilita.push_back(o);
  plat::GameObject* c = acha(kNomeControle);
  baseCtrl = c ? c->get<BaseCtrl>() : nullptr;
  config_ = c ? c->get<VarPadraoObj>() : nullptr;
  if (!baseCtrl || !config_) plat::log("LigarCtrl: \"controle\" sem BaseCtrl ou VarPadraoObj; a checagem não conta");
  // Both ends on one spot give each line zero length until a pair uses it.
  for (int32_t i = 0; i < static_cast<int32_t>(ListaLinhas.size()); ++i) poePontos(i, {0, 0}, {0, 0});
  const int32_t pares = config_ ? config_->PadraoPerguntas.QuantDePerguntas : 0;
  if (static_cast<int32_t>(ListaLinhas.size()) < pares)
    plat::log("LigarCtrl: " + std::to_string(ListaLinhas.size()) + " linhas para " + std::to_string(pares) +
              " pares; os pares sem linha não podem ser feitos");
}

// Returns null for an index outside the pool, which lets poePontos and redesenha be called with an
// index past the last line.
plat::LineGraphic* LigarCtrl::linha(int32_t i) const {
  if (i < 0 || static_cast<size_t>(i) >= ListaLinhas.size()) return nullptr;
  return ListaLinhas[static_cast<size_t>(i)].get();
}

bool LigarCtrl::linhaEmUso(int32_t i) const {
  return std::any_of(listaObjJaSelecionados.begin(), listaObjJaSelecionados.end(),
                     [i](const PergRespSelecionadas& p) { return p.posicao == i; });
}

void LigarCtrl::poePontos(int32_t i, plat::Vec2 a, plat::Vec2 b) {
  plat::LineGraphic* l = linha(i);
  if (!l) return;
  // Grows short lists to two points but leaves longer ones at their length; only the first two are
  // written.
  if (l->points.size() < 2) l->points.resize(2);
  l->points[0] = a;
  l->points[1] = b;
}

plat::Vec2 LigarCtrl::noEspacoDaLinha(plat::LineGraphic& l, const plat::GameObject& ponto) const {
  return l.go().worldToLocal(ponto.position().xy());
}

// Has three states: without ponto1 nothing is drawn, with only ponto1 the line follows the
// pointer, and with both points the line is pinned between them until completarPar clears them.
void LigarCtrl::Update() {
  if (!ponto1) return;
  if (ponto2) {
    if (plat::LineGraphic* l = linha(posiAtualLinha)) poePontos(posiAtualLinha, noEspacoDaLinha(*l, *ponto1), noEspacoDaLinha(*l, *ponto2));
    encontrouLinha = false;
    return;
  }
  if (!encontrouLinha) {
    if (posiAtualLinha >= static_cast<int32_t>(ListaLinhas.size())) {
      if (!semLinhaAvisado_) plat::log("LigarCtrl: nenhuma linha livre para o par; nada é desenhado");
      semLinhaAvisado_ = true;
      return;
    }
    // Looks at one line per call, so passing two used lines takes two frames before drawing
    // starts. Clicou finishes this search at once if the second tap comes sooner.
    if (linhaEmUso(posiAtualLinha)) {
      ++posiAtualLinha;
      return;
    }
    encontrouLinha = true;
  }
  plat::LineGraphic* l = linha(posiAtualLinha);
  if (!l) return;
  plat::Vec2 tela = plat::Input::mousePosition();
  plat::GameObject* base = CenaBase ? CenaBase->gameObject() : &l->go();
  const plat::Rect r = base->worldRect();
  if (!r.contains(tela)) {
    if (!foraAvisado_) plat::log("LigarCtrl: o ponteiro saiu da tela da atividade; a linha fica na borda");
    foraAvisado_ = true;
    // Pulls the pointer to the nearest edge of the area: with x from 0 to 800, a pointer at 900 is
    // drawn at 800.
    tela = {std::clamp(tela.x, r.x, r.x + r.w), std::clamp(tela.y, r.y, r.y + r.h)};
  }
  const plat::Vec2 ponteiro = CenaBase ? plat::screenToLocalInRect(*base, tela) : l->go().worldToLocal(tela);
  poePontos(posiAtualLinha, noEspacoDaLinha(*l, *ponto1), ponteiro);
  redesenha(l);
}

// ------------------------------------------------------------------ pairs

void LigarCtrl::Clicou(plat::GameObject* pini) {
  // Taps are ignored while a pair is being completed, since its points and line index are still in
  // use for 0.1 seconds.
  if (!pini || completando_) return;
  std::string nome = pini->name();
  // The point's object is found by its name without any small "b": a point "bResp2" leads to
  // "Resp2". All of them are removed, not just a leading one, so the object's own name must hold
  // none.
  nome.erase(std::remove(nome.begin(), nome.end(), 'b'), nome.end());
  plat::GameObject* obj = acha(nome);
  if (!obj) {
    plat::log("LigarCtrl: o ponto \"" + pini->name() + "\" não tem o objeto \"" + nome + "\"; o toque é ignorado");
    return;
  }
  // An object belongs to at most one stored pair; it can be tapped again once ErrouAlguns has
  // removed that pair.
  for (const PergRespSelecionadas& p : listaObjJaSelecionados)
    if (p.objPerg == obj || p.objResp == obj) return;
  if (!ponto1) {
    ponto1 = pini;
    objSelecionado1 = obj;
    foraAvisado_ = false;
    return;
  }
  // A second tap on the same object keeps the first selection and goes on waiting for another
  // point.
  if (objSelecionado1 == obj) return;
  // The line the pointer has been looking for: the first free one at or after posiAtualLinha.
  while (posiAtualLinha < static_cast<int32_t>(ListaLinhas.size()) && linhaEmUso(posiAtualLinha)) ++posiAtualLinha;
  // Without a free line the pair is refused, but the first point stays selected.
  if (!linha(posiAtualLinha)) {
    if (!semLinhaAvisado_) plat::log("LigarCtrl: nenhuma linha livre para o par; o toque é ignorado");
    semLinhaAvisado_ = true;
    return;
  }
  encontrouLinha = true;
  ponto2 = pini;
  objSelecionado2 = obj;
  start(completarPar());
}

// The wait gives Update time to pin both ends of the line before it is redrawn.
plat::Seq LigarCtrl::completarPar() {
  Marca marca(completando_);
  co_await plat::wait(0.1);
  redesenha(linha(posiAtualLinha));
  // The pair must be stored before the four handles are emptied below. Storing it also marks the
  // line as used, so the next search moves past it.
  listaObjJaSelecionados.push_back({posiAtualLinha, objSelecionado1, objSelecionado2, ponto1, ponto2});
  plat::Color c = CorDosPontos;
  c.a = 1;
  pintaPonto(ponto1, c);
  pintaPonto(ponto2, c);
  // Emptying ponto1 stops Update from touching the finished line, and the next tap counts as a
  // first point again.
  ponto1 = ponto2 = objSelecionado1 = objSelecionado2 = plat::Obj();
  ++quantPerg;
  habilitaChecar();
}

// Counts pairs made, not right ones: with QuantDePerguntas at 4, the button stays unusable at 3
// pairs and becomes usable at the fourth.
void LigarCtrl::habilitaChecar() {
  if (!config_) return;
  plat::Obj btn = config_->Padrao.BtnChecar;
  auto* b = btn ? btn->get<plat::Button>() : nullptr;
  if (!b) return;
  b->interactable = quantPerg >= config_->PadraoPerguntas.QuantDePerguntas;
  if (b->interactable) {
    btn->setActive(false);
    btn->setActive(true);
  }
}

// ------------------------------------------------------------------ check

std::vector<LigarCtrl::PergRespSelecionadas> LigarCtrl::ContarAcertosErros() {
  // Wrong pairs are copied out rather than erased, because the list is being walked. With four
  // pairs of which three are right, Acertos grows by 3, quantPerg falls from 4 to 3 and one pair
  // is returned. Without a BaseCtrl nothing is judged and the result is empty.
  std::vector<PergRespSelecionadas> erradas;
  if (!baseCtrl) return erradas;
  for (const PergRespSelecionadas& p : listaObjJaSelecionados) {
    const int32_t a = posicaoDe(p.objPerg);
    if (a >= 0 && a == posicaoDe(p.objResp)) {
      ++baseCtrl->Acertos;
      ++baseCtrl->NumQuestaoRespondida;
      pintaPonto(p.pontoPerg1, {0, 1, 0, 1});
      pintaPonto(p.pontoResp2, {0, 1, 0, 1});
    } else {
      --baseCtrl->NumQuestaoRespondida;
      --quantPerg;
      pintaPonto(p.pontoPerg1, {1, 0, 0, 1});
      pintaPonto(p.pontoResp2, {1, 0, 0, 1});
      erradas.push_back(p);
    }
  }
  return erradas;
}

bool LigarCtrl::ConferirChecagem(BaseCtrl& base) {
  // Kept as a member because the wrong pairs are needed again in DepoisDaChecagemErrada; their
  // lines stay drawn until then.
  erradas_ = ContarAcertosErros();
  const bool certo = config_ && base.Acertos >= config_->PadraoPerguntas.QuantDePerguntas;
  if (!certo && config_)
    if (auto* b = config_->Padrao.BtnChecar ? config_->Padrao.BtnChecar->get<plat::Button>() : nullptr)
      b->interactable = false;  // usable again once enough pairs are made
  return certo;
}

void LigarCtrl::DepoisDaChecagemErrada(BaseCtrl&) {
  // Wrong pairs may free lines anywhere in the pool, so the search starts over from the first;
  // lines of kept pairs are skipped.
  posiAtualLinha = 0;
  // Moved to a local first, so erradas_ is already empty while the pairs are undone and the same
  // ones cannot be handled twice.
  const std::vector<PergRespSelecionadas> erradas = std::move(erradas_);
  erradas_.clear();
  ErrouAlguns(erradas);
}

void LigarCtrl::ErrouAlguns(const std::vector<PergRespSelecionadas>& respErradas) {
  for (const PergRespSelecionadas& p : respErradas) {
    poePontos(p.posicao, {0, 0}, {0, 0});
    redesenha(linha(p.posicao));
    // The line index identifies a pair, since no two stored pairs share a line. quantPerg is not
    // lowered here because ContarAcertosErros has already done it.
    std::erase_if(listaObjJaSelecionados, [&](const PergRespSelecionadas& q) { return q.posicao == p.posicao; });
  }
  // Adds one error per failed check, not per pair: two wrong pairs still raise Erros by 1.
  if (baseCtrl) ++baseCtrl->Erros;
  if (!config_) return;
  if (auto* b = config_->Padrao.BtnChecar ? config_->Padrao.BtnChecar->get<plat::Button>() : nullptr)
    b->interactable = quantPerg >= config_->PadraoPerguntas.QuantDePerguntas;
}

// ------------------------------------------------------------------ relay

void LigarTrigger::DispararTrigger(plat::GameObject* pini) {
  // The controller is looked up at each tap, so a point may be set up before it exists; a tap
  // without one does nothing.
  plat::GameObject* c = acha(kNomeControle);
  LigarCtrl* ligar = c ? c->get<LigarCtrl>() : nullptr;
  if (ligar) ligar->Clicou(pini);
}

LigarTrigger* LigarTrigger::Instalar(plat::GameObject* ponto) {
  auto* gatilho = ponto->add<LigarTrigger>();
  auto* rele = ponto->add<plat::EventTrigger>();
  // The callback holds handles instead of raw pointers, so a tap arriving after the point or its
  // trigger is destroyed is dropped.
  rele->add(plat::EventTriggerType::PointerClick, [h = gatilho->handle<LigarTrigger>(), p = ponto->handle()](plat::PointerEvent&) {
    if (h && p) h->DispararTrigger(p.get());
  });
  return gatilho;
}

}  // namespace engine
