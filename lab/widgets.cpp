/*
 * Turns the children of a lesson-page object into working controls and drops those the item does
 * not want. An item collects its controls by position under "conteudo", wires the buttons and
 * hides the answer key; a click then starts a Lab coroutine or passes the key to alternaChave. The
 * slot in objetos alone decides a control's role, so the order of the children matters. The group
 * fills copies of a template before activating them and rearranges its columns afterwards.
 */
#include "lab/widgets.h"

#include <functional>

#include "lab/lab.h"
#include "lab/tela_lessons.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace lab {

using plat::GameObject;

namespace {

// A missing slot gives null, which liga, dispensa and textoDe all accept, so an item with fewer
// children than roles still starts.
GameObject* controle(const std::vector<plat::Obj>& objetos, size_t i) {
  return i < objetos.size() ? objetos[i].get() : nullptr;
}

// A control the item does not want: hidden, or destroyed.
void dispensa(GameObject* o, bool destroi) {
  if (!o) return;
  if (destroi)
    plat::engine().destroy(o);
  else
    o->setActive(false);
}

// A control that calls `acao` when pressed, or is dropped.
template <class C>
void liga(GameObject* o, bool quer, bool destroi, C* alvo, void (C::*acao)()) {
  if (!o) return;
  if (!quer) {
    dispensa(o, destroi);
    return;
  }
  // The handler keeps a handle instead of the raw pointer: a press after the widget is gone finds
  // an empty handle and does nothing.
  if (auto* b = o->get<plat::Button>())
    b->onClick.add([h = alvo->template handle<C>(), acao] {
      if (h) (h.get()->*acao)();
    });
}

plat::Text* textoDe(GameObject* o) {
  if (!o) return nullptr;
  if (auto* t = o->get<plat::Text>()) return t;
  return o->getInChildren<plat::Text>(true);
}

// "conteudo" and "chaResp" among the direct children, and the controls under "conteudo".
void partes(GameObject& eu, plat::Obj& conteudo, plat::Obj& chave, std::vector<plat::Obj>& objetos) {
  for (GameObject* k : eu.children()) {
    if (k->name() == "conteudo") conteudo = k;
    if (k->name() == "chaResp") chave = k;
  }
  objetos.clear();
  if (conteudo)
    for (GameObject* k : conteudo->children()) objetos.emplace_back(k);
  if (!conteudo) plat::log(eu.name() + ": no \"conteudo\"");
}

}  // namespace

// ---------------------------------------------------------------- PGOCT_1

void PGOCT_1::achaPartes() { partes(go(), conteudo, chaveResposta, objetos); }

void PGOCT_1::montaControles(bool destroi) {
  liga(controle(objetos, 0), temBotaoPlay, destroi, this, &PGOCT_1::clickPlay);
  liga(controle(objetos, 1), temBotaoGravar, destroi, this, &PGOCT_1::clickGravar);
  liga(controle(objetos, 2), temBotaoOuvir, destroi, this, &PGOCT_1::clickOuvirGravacao);
  // The answer lives outside objetos, so the key takes two steps: fill or drop chaResp, and wire
  // or drop the button in slot 3.
  if (temBotaoChave) {
    if (plat::Text* t = textoDe(chaveResposta.get())) t->text = textoChaveResposta;
    liga(controle(objetos, 3), true, destroi, this, &PGOCT_1::clickChave);
  } else {
    dispensa(controle(objetos, 3), destroi);
    dispensa(chaveResposta.get(), destroi);
  }
  if (temTexto) {
    if (plat::Text* t = textoDe(controle(objetos, 4))) t->text = texto;
  } else {
    dispensa(controle(objetos, 4), destroi);
  }
}

void PGOCT_1::Start() {
  achaPartes();
  montaControles(false);
  if (chaveResposta) chaveResposta->setActive(false);
}

void PGOCT_1::clickPlay() { start(Lab::TocarSom(nomeSomPlay)); }

void PGOCT_1::clickGravar() {
  // Name and limit travel in shared variables of Lab, so they are set before the coroutine starts.
  // clickOuvirGravacao builds the same name, which is how playback refers to the recording made
  // here.
  Lab::nomeAudioAlunoGravado = nomeAtividade + "_";
  Lab::tempoMaxGrava = tempoDeGravacao;
  start(Lab::preparaGravarSom());
}

void PGOCT_1::clickOuvirGravacao() {
  Lab::nomeAudioAlunoGravado = nomeAtividade + "_";
  start(Lab::tocaSomGravado());
}

void PGOCT_1::clickChave() { alternaChave(chaveResposta); }

// ---------------------------------------------------------------- PGOCTI_1

void PGOCTI_1::Start() { start(monta()); }

// Runs over several frames: the buttons get their handlers only after one frame and 0.5 s, and the
// picture is handled 0.1 s later. Unwanted controls are destroyed here, where PGOCT_1 hides them.
plat::Seq PGOCTI_1::monta() {
  achaPartes();
  co_await plat::nextFrame();
  if (chaveResposta) chaveResposta->setActive(false);
  co_await plat::wait(0.5);
  montaControles(true);
  co_await plat::wait(0.1);
  GameObject* imagem = controle(objetos, 5);
  if (!temImagem) {
    dispensa(imagem, true);
    co_return;
  }
  if (!imagem) {
    plat::log(go().name() + ": no picture control");
    co_return;
  }
  std::string endereco = enderecoImagemLab(URL_imagem);
  co_await Lab::loadImagemLab(endereco, plat::Obj(imagem));
  // The size is looked up under the address that was just loaded, so the load must finish first.
  // Without a size the control keeps its dimensions, even when forcarTamanhoImagem is set.
  std::optional<plat::Vec2> t = Lab::tamanhoImagem(endereco);
  if (!t) co_return;
  tamanhoOriginal = *t;
  GameObject* alvo = rawimage ? rawimage->gameObject() : imagem;
  if (alvo) alvo->setSizeDelta(forcarTamanhoImagem ? tamanhoImagem : tamanhoOriginal);
}

// ---------------------------------------------------------------- PGOCT_1_GROUP

void PGOCT_1_GROUP::Start() {
  for (const plat::Obj& col : {conteudoColuna1, conteudoColuna2})
    if (col)
      if (auto* g = col->get<plat::GridLayoutGroup>()) g->spacing = {distanciaX, distanciaY};
  const std::string sigla = plat::prefs().getString("siglaLivro");
  // With siglaLivro "AB", lesson 3 and activity 2 the base is "AB-L3-A2-". For letter "C" the
  // first item then plays "AB-L3-A2-C1" and has the activity name "AB-L3-A2-A-C1", recorded with a
  // trailing "_".
  const std::string base = sigla + "-L" + std::to_string(numLesson) + "-A" + std::to_string(numActivity) + "-";
  GameObject* modelo = PGOCT.get();
  // Also covers the unchecked uses below: the component fetched from each copy, and the columns in
  // the loop that destroys the grids.
  if (!modelo || !modelo->get<PGOCT_1>() || !conteudoColuna1 || !conteudoColuna2) {
    plat::log(go().name() + ": no item template or columns");
    return;
  }
  for (int i = 0; i < quantidade; ++i) {
    // Filling starts in column 2: with quantidade 5, items 1, 3 and 5 go there and items 2 and 4
    // to column 1.
    GameObject* coluna = (i % 2 == 0 ? conteudoColuna2 : conteudoColuna1).get();
    GameObject* copia = plat::engine().instantiate(modelo, coluna);
    copia->setLocalPosition({0, 0, 0});
    copia->setLocalEuler({0, 0, 0});
    PGOCT_1* item = copia->get<PGOCT_1>();
    const std::string n = letraAtividade + std::to_string(i + 1);
    item->nomeSomPlay = base + n;
    item->nomeAtividade = base + "A-" + n;
    size_t k = static_cast<size_t>(i);
    item->texto = k < textos.size() ? textos[k] : "";
    item->textoChaveResposta = k < textosChaveResposta.size() ? textosChaveResposta[k].Campo : "";
    item->temBotaoPlay = temBotaoPlay;
    item->temBotaoGravar = temBotaoGravar;
    item->temBotaoOuvir = temBotaoOuvir;
    item->temBotaoChave = temBotaoChave;
    item->temTexto = temTexto;
    if (GameObject* chave = copia->findChild("chaResp")) {
      TodasChaves.emplace_back(chave);
      chave->setActive(false);
    }
    copia->setActive(true);
  }
  for (const plat::Obj& col : {conteudoColuna1, conteudoColuna2})
    if (auto* g = col->get<plat::GridLayoutGroup>()) plat::engine().destroy(g);
  start(arruma());
}

plat::Seq PGOCT_1_GROUP::arruma() {
  // The grids were destroyed in Start; this pause puts the vertical groups into a later frame. The
  // loading object goes and the columns are switched on about 1.2 s after Start.
  co_await plat::wait(0.2);
  for (const plat::Obj& col : {conteudoColuna1, conteudoColuna2})
    if (col) col->add<plat::VerticalLayoutGroup>();
  co_await plat::wait(1);
  if (loading) plat::engine().destroy(loading.get());
  for (const plat::Obj& col : {conteudoColuna1, conteudoColuna2})
    if (col) col->setActive(true);
}

// ---------------------------------------------------------------- GTTTCT_1

void GTTTCT_1::Start() {
  partes(go(), conteudo, chaveResposta, objetos);
  liga(controle(objetos, 0), temBotaoGravarTudo, true, this, &GTTTCT_1::clickGravatudo);
  liga(controle(objetos, 1), temBotaoTocaTudo, true, this, &GTTTCT_1::clickTocaTudo);
  if (temBotaoChave) {
    if (plat::Text* t = textoDe(chaveResposta.get())) {
      t->text.clear();
      std::vector<std::string> linhas = plat::text::split(textoChaveResposta, '*');
      // The break goes before each line but the first, so "a*b" becomes two lines with no trailing
      // break.
      for (size_t i = 0; i < linhas.size(); ++i) t->text += (i ? "\n" : "") + linhas[i];
    }
    liga(controle(objetos, 2), true, true, this, &GTTTCT_1::clickChave);
  } else {
    dispensa(controle(objetos, 2), true);
    dispensa(chaveResposta.get(), true);
  }
  if (temTexto) {
    if (plat::Text* t = textoDe(controle(objetos, 3))) t->text = texto;
  } else {
    dispensa(controle(objetos, 3), true);
  }
  if (chaveResposta) chaveResposta->setActive(false);
}

void GTTTCT_1::clickTocaTudo() { start(Lab::TocarTudo(nomeTodosSonsPlay)); }
void GTTTCT_1::clickGravatudo() { start(Lab::GravaTudo(nomeTodosSonsPlay)); }
void GTTTCT_1::clickChave() { alternaChave(chaveResposta); }

}  // namespace lab
