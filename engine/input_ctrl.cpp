/*
 * Runs fill-in-the-blank questions through one input field: a numbered button selects a blank, and
 * the typed text is stored for it and shown in the sentence. PrepararTurno builds the buttons,
 * MudarSelecaoResp sets Posicao, SelecionouPerg stores the words and ContarAcertosErro compares
 * them with the answer. Posicao and the typed words live on the controller's InputCtrl when there
 * is one, so other instances work on the same state. The question in play is the front entry of
 * BaseCtrl's ListaPergEmJogo.
 */
#include "engine/input_ctrl.h"

#include <charconv>
#include <vector>

#include "engine/perguntas_padrao.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/text/text.h"
#include "platform/ui/ui.h"

namespace engine {

namespace {

bool contem(const std::string& s, const char* parte) { return s.find(parte) != std::string::npos; }

plat::GameObject* acha(const std::string& nome) { return plat::Engine::exists() ? plat::engine().find(nome) : nullptr; }

// Every active answer button, in load order.
std::vector<plat::GameObject*> botoesResposta() {
  // Gathered into a vector first, so that callers can destroy the buttons after the visit has
  // ended.
  std::vector<plat::GameObject*> out;
  plat::engine().visitAll([&](plat::GameObject& o) {
    if (o.activeInHierarchy() && !o.destroyed() && contem(o.name(), InputCtrl::kPrefixoBotao)) out.push_back(&o);
  });
  return out;
}

plat::InputField* campo() { return plat::engine().findObjectOfType<plat::InputField>(); }

void corDoTexto(plat::GameObject* o, plat::Color c) {
  if (!o) return;
  if (auto* t = o->getInChildren<plat::Text>(true)) t->color = c;
}

// One underscore anywhere makes the whole word a blank.
bool ehLacuna(const std::string& palavra) { return palavra.find('_') != std::string::npos; }

}  // namespace

// ------------------------------------------------------------------ access

InputCtrl* InputCtrl::doControle() const {
  // Without a controller that has an InputCtrl, this instance holds the state itself. The cast
  // lets const callers reach that writable owner.
  plat::GameObject* c = acha(kNomeControle);
  InputCtrl* i = c ? c->get<InputCtrl>() : nullptr;
  return i ? i : const_cast<InputCtrl*>(this);
}

BaseCtrl* InputCtrl::base() const {
  plat::GameObject* c = acha(kNomeControle);
  return c ? c->get<BaseCtrl>() : nullptr;
}

std::optional<std::string> InputCtrl::palavraDigitada(int32_t lacuna) const {
  if (lacuna < 0 || lacuna >= kMaxLacunas) return std::nullopt;
  return ListaResposta[static_cast<size_t>(lacuna)];
}

// ------------------------------------------------------------------ buttons

void InputCtrl::PrepararTurno(BaseCtrl& b) {
  const BaseCtrl::Entrada* atual = b.ListaPergEmJogo.empty() ? nullptr : &b.ListaPergEmJogo.front();
  if (!atual) return;
  // Buttons follow the number of answer words, not of blanks. With two blanks and a one-word
  // answer a single button is made, and the second blank stays as written.
  const int32_t palavras = static_cast<int32_t>(PalavrasResposta(atual->Resposta).size());
  const int32_t lacunas = ContarLacunas(atual->Pergunta);
  if (palavras != lacunas)
    plat::log("InputCtrl: \"" + atual->Pergunta + "\" tem " + std::to_string(lacunas) + " lacunas e a resposta " +
              std::to_string(palavras) + " palavras; uma lacuna sem palavra fica como está");
  PreencherBtnResp(palavras);
}

void InputCtrl::PreencherBtnResp(int32_t quantPerg) {
  // An active template bearing the prefix would be destroyed as well, so btnItemRef must be hidden
  // or named otherwise.
  for (plat::GameObject* o : botoesResposta()) plat::engine().destroy(o);
  // Cleared before the early returns, so words from the last turn do not survive even when no
  // button is made.
  doControle()->ListaResposta = {};
  lstItens = acha("PnlBotoes");
  if (quantPerg > kMaxLacunas) {
    plat::log("InputCtrl: " + std::to_string(quantPerg) + " lacunas pedidas; só as primeiras " +
              std::to_string(kMaxLacunas) + " ganham botão");
    quantPerg = kMaxLacunas;
  }
  if (quantPerg <= 0) return;
  if (!btnItemRef) {
    plat::log("InputCtrl: sem modelo de botão de resposta (btnItemRef); nenhum botão é criado");
    return;
  }
  plat::GameObject* conteudo = acha("Content");
  plat::GameObject* primeiro = nullptr;
  for (int32_t i = 0; i < quantPerg; ++i) {
    plat::GameObject* b = plat::engine().instantiate(btnItemRef.get(), btnItemRef->parent());
    if (lstItens) {
      b->setPosition(lstItens->position());
      b->setRotationZ(lstItens->rotationZ());
    }
    if (conteudo) b->setParent(conteudo, true);
    // The name carries the index from 0 that MudarSelecaoResp reads back, while the label counts
    // from 1: the third button ends in 2 and shows "3".
    b->setName(kPrefixoBotao + std::to_string(i));
    // A copy of a hidden template would otherwise stay hidden, and botoesResposta would not find
    // it.
    b->setActive(true);
    if (auto* t = b->getInChildren<plat::Text>(true)) t->text = std::to_string(i + 1);
    if (i == 0) primeiro = b;
  }
  // Selecting the first blank at once gives Posicao and the input field a matching start for the
  // new turn.
  MudarSelecaoResp(primeiro);
}

void InputCtrl::MudarSelecaoResp(plat::GameObject* objAlvo) {
  if (!objAlvo) return;
  InputCtrl* dono = doControle();
  std::string resto = objAlvo->name();
  // What is left after the prefix is read as the blank's index. A name without a leading number,
  // or with one too large for int32_t, selects blank 0.
  for (size_t p; (p = resto.find(kPrefixoBotao)) != std::string::npos;) resto.erase(p, std::char_traits<char>::length(kPrefixoBotao));
  int32_t n = 0;
  if (std::from_chars(resto.data(), resto.data() + resto.size(), n).ec != std::errc{}) n = 0;
  dono->Posicao = n;
  // Loads the word stored for this blank. Skipping the notification keeps the field's listeners
  // from treating it as typing.
  if (plat::InputField* f = campo()) f->setTextWithoutNotify(dono->palavraDigitada(n).value_or(""));
  // All buttons go black before the chosen one turns blue; in the opposite order the highlight
  // would be lost.
  TirarSelecaoBtnPerg();
  corDoTexto(objAlvo, {0, 0, 1, 1});
  objSelecionado = objAlvo;
}

void InputCtrl::TirarSelecaoBtnPerg() {
  for (plat::GameObject* o : botoesResposta()) corDoTexto(o, {0, 0, 0, 1});
}

void InputCtrl::LigarBotaoResposta(plat::GameObject* modelo, InputCtrl* ctrl) {
  auto* b = modelo ? modelo->get<plat::Button>() : nullptr;
  if (!b || !ctrl) return;
  // Handles are captured instead of pointers, so a click after either object has gone does
  // nothing.
  b->onClick.add([c = ctrl->handle<InputCtrl>(), o = modelo->handle()] {
    if (c && o) c->MudarSelecaoResp(o.get());
  });
}

// ------------------------------------------------------------------ typing

void InputCtrl::BtnSelecionouPergInput() {
  plat::InputField* f = campo();
  const std::optional<std::string> frase = SelecionouPerg(doControle()->Posicao, f ? f->text() : "");
  // Without a BaseCtrl there is no sentence, and the question text is emptied.
  if (plat::GameObject* p = acha("Pergunta0"))
    if (auto* t = p->getInChildren<plat::Text>(true)) t->text = frase.value_or("");
}

// Puts `textoResp` in blank `posicao` and returns the sentence with the words typed so far. For "I
// ___ a ___", position 1 and "dog", with nothing typed in the first blank, the result is "I ___ a
// dog ", trailing space included.
std::optional<std::string> InputCtrl::SelecionouPerg(int32_t posicao, const std::string& textoResp) {
  BaseCtrl* b = base();
  if (!b) return std::nullopt;
  InputCtrl* dono = doControle();
  const std::string pergunta = b->ListaPergEmJogo.empty() ? "" : b->ListaPergEmJogo.front().Pergunta;
  const std::vector<std::string> palavras = plat::text::split(pergunta, ' ');
  std::vector<std::string> lacunas;
  for (const std::string& p : palavras)
    if (ehLacuna(p)) lacunas.push_back(p);
  if (posicao >= 0 && static_cast<size_t>(posicao) < lacunas.size())
    lacunas[static_cast<size_t>(posicao)] = textoResp;
  else
    plat::log("InputCtrl: a lacuna " + std::to_string(posicao) + " não existe na frase; a frase fica como está");
  // Stored even when the sentence lacks this blank, because the check goes by the answer's words
  // and not by the blanks.
  if (posicao >= 0 && posicao < kMaxLacunas) dono->ListaResposta[static_cast<size_t>(posicao)] = textoResp;

  std::string out;
  size_t k = 0;
  for (const std::string& p : palavras) {
    if (ehLacuna(p)) {
      // `k` counts blanks only, so it matches the button indices. The stored word wins; the entry
      // in `lacunas` serves when none is stored.
      const std::optional<std::string> digitada = dono->palavraDigitada(static_cast<int32_t>(k));
      // A blank emptied again shows as a blank.
      if (digitada && !digitada->empty())
        out += *digitada;
      else
        out += lacunas[k].empty() ? p : lacunas[k];
      ++k;
    } else {
      out += p;
    }
    out += ' ';
  }
  return out;
}

// ------------------------------------------------------------------ check

bool InputCtrl::ContarAcertosErro() {
  BaseCtrl* b = base();
  if (!b) return false;
  InputCtrl* dono = doControle();
  // The attempt is counted even when no question is in play, and it then goes down as an error.
  ++b->NumQuestaoRespondida;
  bool certo = !b->ListaPergEmJogo.empty();
  if (certo) {
    const std::vector<std::string> esperadas = PalavrasResposta(b->ListaPergEmJogo.front().Resposta);
    // Words are compared exactly and in order, so "Dog" does not match "dog". The first missing or
    // different word ends the loop and makes the whole answer wrong.
    for (size_t k = 0; k < esperadas.size() && certo; ++k) {
      const std::optional<std::string> digitada = dono->palavraDigitada(static_cast<int32_t>(k));
      certo = digitada && *digitada == esperadas[k];
    }
  }
  if (certo)
    ++b->Acertos;
  else
    ++b->Erros;
  return certo;
}

}  // namespace engine
