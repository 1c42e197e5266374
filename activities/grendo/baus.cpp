/*
 * Runs a game where a spoken word asks for one of the pictured objects. palavra() speaks the word
 * and then unlocks the taps; ConfirmaResposta() locks them, judges the tapped button and hands
 * over to Resultado(). A wrong answer unlocks the same question again, while a right one moves on
 * through MoverPara() to the next word or the ending. `liberado` guards the object taps, and
 * `pergunta` indexes the shuffled word list.
 */
#include "activities/grendo/baus.h"

#include "activities/grendo/arrasta_peca.h"
#include "engine/randomizar.h"
#include "engine/uteis.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace grendo {

namespace {

plat::GameObject* botao(const std::string& n) {
  plat::GameObject* b = plat::engine().find("btn-objeto" + n);
  if (!b) plat::log("Licao5: no button btn-objeto" + n);
  return b;
}


}  // namespace

void Licao5::Start() {
  if (plat::GameObject* c = plat::engine().find("controle"))
    if (auto* t = c->get<engine::IKVYTween>()) IKVYTween = t->handle<engine::IKVYTween>();
  if (btnAudio)
    if (auto* b = btnAudio->get<plat::Button>()) botaoAudio = b->handle<plat::Button>();
  if (botaoAudio) botaoAudio->interactable = false;

  ListaObjetos = engine::Util::Embaralharlista(ListaObjetos);
  ListaAudios = engine::Util::Embaralharlista(ListaAudios);
  engine::Randomizar::randomizaNumeroList(ListaObjetos);
  engine::Randomizar::randomizaNumeroList(ListaAudios);
  // Button i shows objetos[ListaObjetos[i]]: if the list starts with 4, "btn-objeto0" shows object
  // 4. The words are shuffled in a list of their own, so their order doesn't follow the buttons.
  for (size_t i = 0; i < ListaObjetos.size(); ++i) {
    const int32_t o = ListaObjetos[i];
    plat::GameObject* b = botao(std::to_string(i));
    if (!b || o < 0 || static_cast<size_t>(o) >= objetos.size()) continue;
    if (auto* img = b->get<plat::Image>()) {
      img->sprite = objetos[static_cast<size_t>(o)].Imagem;
      img->setNativeSize();
    }
  }
  ListaAudios = engine::Util::Embaralharlista(ListaAudios);
  if (pnlLicao) pnlLicao->setActive(false);
  if (btnStart) btnStart->setActive(true);
  if (auto* a = go().get<plat::AudioSource>()) audio = a->handle<plat::AudioSource>();
}

const Audios* Licao5::atual() const {
  if (pergunta < 0 || static_cast<size_t>(pergunta) >= ListaAudios.size()) return nullptr;
  const int32_t a = ListaAudios[static_cast<size_t>(pergunta)];
  if (a < 0 || static_cast<size_t>(a) >= audios.size()) return nullptr;
  return &audios[static_cast<size_t>(a)];
}

void Licao5::ComecarJogo() {
  if (pnlLicao) pnlLicao->setActive(true);
  if (btnStart) btnStart->setActive(false);
  if (btnStartfundo) btnStartfundo->setActive(false);
  TocaAudio();
}

void Licao5::EventoBtnAudio() {
  // Only the sound button is locked; `liberado` is untouched, so an answer can be given during the
  // replay.
  if (botaoAudio) botaoAudio->interactable = false;
  start(palavra(true));
}

void Licao5::libera() {
  if (botaoAudio) botaoAudio->interactable = true;
  liberado = true;
}

plat::Seq Licao5::palavra(bool repeticao) {
  const Audios* a = atual();
  if (!a || !audio) {
    plat::log("Licao5: no word " + std::to_string(pergunta) + " to play");
    co_return;
  }
  audio->clip = a->Audio;
  audio->play();
  co_await plat::wait(duracao(a->Audio) + 0.5);
  if (repeticao && respondendo_) co_return;  // an answer taken meanwhile unlocks by itself
  respondendo_ = false;
  libera();
}

void Licao5::ConfirmaResposta(std::string _botao) {
  if (!liberado) return;
  liberado = false;
  if (botaoAudio) botaoAudio->interactable = false;
  plat::GameObject* b = botao(_botao);
  const Audios* pedido = atual();
  if (!b || !pedido) {
    // With no button or no word to judge, the locks just taken are released, or the game would
    // stay stuck.
    libera();
    return;
  }
  respondendo_ = true;
  b->setSiblingIndex(99);
  auto* img = b->get<plat::Image>();
  const std::string sprite = img ? img->sprite : "";
  std::string letra = "M";
  // The girl's flag is tested first: an object with both flags gives "F", one with neither keeps
  // the default "M".
  for (const Objetos& o : objetos)
    if (o.Imagem == sprite) letra = o.Menina ? "F" : o.Menino ? "M" : letra;
  // Compared by sprite name, so neither shuffle affects the match.
  const bool certo = pedido->Titulo == sprite;
  if (plat::GameObject* m = (certo ? marcaCerto : marcaErrado).get()) {  // on the tapped object
    m->setParent(b, false);
    m->setAnchoredPosition({0, 0});
    m->setActive(true);
  }
  if (certo)
    start(Resultado(true, letra, _botao));
  else
    start(Resultado(false, "", ""));
}

plat::Seq Licao5::Resultado(bool _retorno, std::string _resposta, std::string _numero) {
  if (audio) audio->playOneShot(_retorno ? acCerto : acErrado, 1);
  // audio->clip is still the asked word set by palavra(), not the feedback clip: a word of 1.2 s
  // gives a wait of 2.2 s.
  co_await plat::wait((audio ? duracao(audio->clip) : 0) + 1);
  for (plat::Obj* m : {&marcaCerto, &marcaErrado})
    if (*m) (*m)->setActive(false);
  if (!_retorno) {
    respondendo_ = false;
    libera();
    co_return;
  }
  // Advanced before the flight, so that MoverPara() sees 10 after the tenth right answer and
  // otherwise speaks the next word.
  ++pergunta;
  co_await MoverPara(_resposta, _numero);
}

plat::Seq Licao5::MoverPara(std::string _resposta, std::string _numero) {
  goObjeto = botao(_numero);
  goBau = _resposta == "M" ? BauMenino : BauMenina;
  if (goObjeto && goBau && IKVYTween)
    IKVYTween->IniciarTweenPosition(goObjeto.get(), TempoAnimacao, 0, goBau->localPosition(), plat::Ease::Linear);
  // Half a second longer than the flight: 1.5 s with TempoAnimacao at 1. Only then is the object
  // made invisible and untappable.
  co_await plat::wait(TempoAnimacao + 0.5);
  if (goObjeto) {
    if (auto* img = goObjeto->get<plat::Image>()) img->color = {0, 0, 0, 0};
    if (auto* b = goObjeto->get<plat::Button>()) b->interactable = false;
  }
  // The ending leaves the taps locked, since palavra() is what would unlock them.
  if (pergunta == 10) {
    fim_.termina();
    co_return;
  }
  co_await palavra(false);
}

}  // namespace grendo
