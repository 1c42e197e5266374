#include "activities/orvik4/desafios_cena.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "activities/kit/camada.h"
#include "activities/kit/instrucao.h"
#include "activities/kit/legenda.h"
#include "activities/kit/placar.h"
#include "activities/orvik4/aparencia.h"
#include "activities/orvik4/arraste_zonas.h"
#include "activities/orvik4/digitadas.h"
#include "activities/orvik4/escuta_arrasta.h"
#include "activities/orvik4/frases.h"
#include "activities/orvik4/ordem.h"
#include "activities/orvik4/pares.h"
#include "activities/orvik4/seletores.h"
#include "activities/orvik4/tabuleiro.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "engine/teclado.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

using plat::GameObject;

// The listen-and-drag pieces meet the zones only, never each other (every exit of theirs counts).
constexpr int kCamadaPecas = 11;

plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load("Sons/sample/" + nome); }

// A built screen: its object, what points it at the screen after it (nothing for the closer), and
// a closer's closing step.
struct Montada {
  GameObject* tela = nullptr;
  std::function<void(GameObject*)> liga;
  kit::Fechamento* fechamento = nullptr;
};
// `liga` for a screen whose next screen is the one field `campo`.
std::function<void(GameObject*)> campoProximo(plat::Obj& campo) {
  return [c = &campo](GameObject* proximo) { *c = proximo; };
}
using Monta = Montada (*)(GameObject* canvas, std::string_view objeto, std::string_view classe);
struct Entrada {
  std::string_view objeto;
  std::string_view classe;
  Monta monta;
};

// The table's activity of a screen of this book's challenge `numero`, by the screen's class.
const engine::AtividadeConteudo& daTabela(int numero, std::string_view classe) {
  return engine::conteudo().atividade(5, numero, std::string(classe));
}

// The background of a screen.
plat::Image* fundo(GameObject* t, std::string_view objeto) {
  plat::Image* f = plat::ui::image(t, std::string(objeto) + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo");
  f->raycastTarget = false;
  return f;
}

// A full-screen screen with its background and its instruction (the table's texts under `instrucao`).
GameObject* tela(GameObject* canvas, std::string_view objeto, const std::string& instrucao) {
  GameObject* t = plat::ui::node(canvas, std::string(objeto), {0, 0, 1920, 1080});
  fundo(t, objeto);
  kit::instrucao(plat::ui::text(t, std::string(objeto) + "Titulo", {0, 480, 1400, 70}, "", 40), instrucao);
  return t;
}
plat::Comp<plat::AudioSource> fonte(GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}
// The blocker: a panel over the whole screen, hidden; laid last so that it covers the rest.
GameObject* bloqueio(GameObject* t) {
  GameObject* b = &plat::ui::panel(t, t->name() + "Espera", {0, 0, 0, 0.25f})->go();
  b->setActive(false);
  return b;
}
GameObject* zona(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo) {
  plat::Image* z = plat::ui::image(pai, nome, r, "Imagens/orvik45/zona");
  z->raycastTarget = false;
  z->go().setTag("colisor");
  z->go().add<plat::BoxCollider2D>()->isTrigger = true;
  if (!rotulo.empty()) plat::ui::text(&z->go(), "Rotulo", {0, -95, 200, 36}, rotulo, 26)->raycastTarget = false;
  return &z->go();
}
template <class F>
plat::Button* botao(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo, F f) {
  plat::Button* b = plat::ui::button(pai, nome, r, rotulo);
  b->onClick.add(std::move(f));
  return b;
}
// The screen's "btCheck", with our label in the app's language.
template <class F>
plat::Button* botaoConferir(GameObject* pai, plat::Rect r, F f) {
  return kit::rotulo(botao(pai, "btCheck", r, "Check", std::move(f)), "check");
}
plat::Animator* animador(GameObject* o) {
  auto* a = o->add<plat::Animator>();
  a->addState("gira", 1.0f);
  a->setEnabled(false);
  return a;
}

// What the animator of a die or a card plays, drawn: while it is on, a die rolls (two turns in
// 0.6 s, then it lies still) and a picked card stands out, a fifth larger than the others and in
// its full colour while they wait greyed; off, both are as they were.
class Animacao : public plat::Component {
 public:
  bool dado = true;
  void Update() override {
    auto* a = go().get<plat::Animator>();
    if (!a || !a->enabled()) {
      if (tempo_ > 0) {
        go().setLocalEuler({0, 0, 0});
        go().setLocalScale({1, 1, 1});
      }
      tempo_ = 0;
      return;
    }
    tempo_ += plat::engine().deltaTime();
    if (dado) {
      go().setLocalEuler({0, 0, static_cast<float>(720.0 * std::min(tempo_ / 0.6, 1.0))});
      return;
    }
    go().setLocalScale({1.2f, 1.2f, 1});
    if (auto* b = go().get<plat::Button>()) b->colors.disabledColor = b->colors.normalColor;
  }

 private:
  double tempo_ = 0;
};

plat::Animator* animado(GameObject* o, bool dado) {
  plat::Animator* a = animador(o);
  o->add<Animacao>()->dado = dado;
  return a;
}
// An input field whose text object bears `texto` (the name the screens look up).
plat::InputField* campo(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto = "") {
  plat::InputField* f = plat::ui::inputField(pai, nome, r, "type here");
  // Still readable on the field greyed while it waits for its sound.
  if (f->placeholder) f->placeholder->color = {0.22f, 0.22f, 0.22f, 1};
  if (!texto.empty()) f->textComponent->go().setName(texto);
  return f;
}

// ------------------------------------------------------------------ drag-and-match

// Pieces "1".."3" (pictures, a tap plays the word) onto the zones "1".."3" (words): the table's
// words of the screen's class, with the sentence each says once placed.
template <int Numero>
Montada arrasteZonas(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(Numero, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  kit::ArrastaELiga* p = poeArrasteZonas(*t, classe);
  if (!p) return {t, {}};
  p->somAcerto = som("acerto");
  p->somErro = som("erro");
  p->tocaAudio = fonte(t);
  GameObject* zonas = plat::ui::node(t, "Zonas", {0, 0, 1920, 1080});
  GameObject* pecas = plat::ui::node(t, "Pecas", {0, 0, 1920, 1080});
  for (int i = 1; i <= 3 && static_cast<size_t>(i) <= a.palavras.size(); ++i) {
    const std::string n = std::to_string(i);
    const engine::ItemConteudo& palavra = a.palavras[static_cast<size_t>(i - 1)];
    const std::string frase = static_cast<size_t>(i) <= a.frases.size() ? a.frases[static_cast<size_t>(i - 1)].texto : "";
    const float x = -500.0f + 500 * static_cast<float>(i - 1);
    zona(zonas, n, {x, 220, 200, 160}, palavra.texto);
    plat::ui::text(t, "Text" + n, {x, 340, 300, 50}, frase, 30)->setEnabled(false);
    plat::Button* b = plat::ui::button(pecas, n, {x, -250, 140, 140});
    b->go().get<plat::Image>()->sprite = palavra.figura;
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    poePecaZonas(b->go(), std::string(classe) + "Drag");
    b->onClick.add([p, h = b->go().handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(&b->go());
    p->perguntaAudios.push_back(plat::AudioClip::load(palavra.clip));
  }
  // The answer shown at the right drop: the sentence of the piece placed ("It's a chair!").
  plat::Text* texto = plat::ui::text(t, "textoResposta", {0, 60, 900, 60}, "", 40);
  GameObject* resposta = &texto->go();
  resposta->setActive(false);
  p->textoResposta = resposta;
  std::vector<std::string> frases;
  for (const engine::ItemConteudo& f : a.frases) frases.push_back(f.texto);
  p->aoRevelar = [texto = plat::Comp<plat::Text>(texto), frases](GameObject& peca) {
    const int n = kit::numeroDoNome(peca.name());
    if (texto && n >= 1 && static_cast<size_t>(n) <= frases.size()) texto->text = frases[static_cast<size_t>(n - 1)];
  };
  p->fundoEspera = bloqueio(t);
  return {t, campoProximo(p->proximoGame)};
}

// ------------------------------------------------------------------ listen-and-drag

// Audio buttons "audio1".."audio5" (each plays its word), the zones "acerto1".."acerto5" whose
// picture shows once placed, the pictures "img1".."img5": the table's words of the screen.
Montada imagensAposAudio(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(4, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<CHA_ORVI4_4_6>();
  c->somAcerto = som("acerto");
  c->somErro = som("erro");
  c->tocaAudio = fonte(t);
  plat::Comp<plat::AudioSource> voz = c->tocaAudio;
  for (int n = 1; n <= 5 && static_cast<size_t>(n) <= a.palavras.size(); ++n) {
    const std::string k = std::to_string(n);
    const engine::ItemConteudo& palavra = a.palavras[static_cast<size_t>(n - 1)];
    const float x = -640.0f + 320 * static_cast<float>(n - 1);
    const plat::AudioClip clip = plat::AudioClip::load(palavra.clip);
    botaoOuvir(t, "audio" + k, {x, 400, 110, 110})->onClick.add([c, n, voz, clip] {
      if (voz) voz->playOneShot(clip, 1.0f);
      c->setaIdAudio(n);
    });
    plat::ui::image(t, "Moldura" + k, {x, 150, 190, 190}, "Imagens/orvik45/zona")->raycastTarget = false;
    GameObject* z = zona(t, "acerto" + k, {x, 150, 180, 180}, "");
    z->get<plat::Image>()->color = {1, 1, 1, 1};
    z->get<plat::Image>()->sprite = palavra.figura;
    z->get<plat::Image>()->setEnabled(false);
    plat::Image* img = plat::ui::image(t, "img" + k, {x, -250, 150, 150}, palavra.figura, {1, 1, 1, 1});
    img->go().add<plat::BoxCollider2D>()->isTrigger = true;
    auto* d = img->go().add<CHA_ORVI4_4_6Drag>();
    d->idNegocio = n;
    d->scriptPrincipal = c->handle<CHA_ORVI4_4_6>();
    c->objs.push_back(&img->go());
  }
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proximoGame)};
}

// Four audio buttons under the cover "blockAudios" (a press shows it again; sentence n names words
// 2n-1 and 2n), the word zones (named after their words, the word shows once placed) and the word
// pieces of the same names: the table's words and sentences of the screen.
Montada palavrasNasZonas(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(4, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<CHA_ORVI_4_4_7>();
  c->somAcerto = som("acerto");
  c->somErro = som("erro");
  c->tocaAudio = fonte(t);
  plat::Comp<plat::AudioSource> voz = c->tocaAudio;
  for (int n = 1; n <= 4 && static_cast<size_t>(n) <= a.frases.size(); ++n) {
    const plat::AudioClip clip = plat::AudioClip::load(a.frases[static_cast<size_t>(n - 1)].clip);
    botaoOuvir(t, "audio" + std::to_string(n), {-450.0f + 300 * static_cast<float>(n - 1), 400, 110, 110})
        ->onClick.add([c, n, voz, clip] {
          if (voz) voz->playOneShot(clip, 1.0f);
          c->setaIdAudio(n);
          if (c->blockAudios) c->blockAudios->setActive(true);
        });
  }
  // While the sentence heard is being placed the loudspeakers are switched off: the cover takes
  // their taps, and they are greyed while it shows.
  GameObject* cobertos = plat::ui::node(t, "blockAudios", {0, 400, 1300, 130});
  cobertos->add<plat::Image>()->color = plat::Color::clear();
  cobertos->setActive(false);
  c->blockAudios = cobertos;
  for (int n = 1; n <= 4; ++n)
    if (GameObject* b = t->findChild("audio" + std::to_string(n))) mostraDesligado(b->get<plat::Button>(), cobertos);
  GameObject* zonas = plat::ui::node(t, "Zonas", {0, 0, 1920, 1080});
  GameObject* pecas = plat::ui::node(t, "Pecas", {0, 0, 1920, 1080});
  for (size_t i = 0; i < a.palavras.size(); ++i) {
    const std::string& palavra = a.palavras[i].texto;
    const float x = -770.0f + 220 * static_cast<float>(i);
    GameObject* z = zona(zonas, palavra, {x, 150, 190, 190}, "");
    z->get<plat::Image>()->sprite = a.palavras[i].figura;
    z->get<plat::Image>()->color = {1, 1, 1, 1};
    z->get<plat::Image>()->preserveAspect = true;
    plat::ui::text(z, "Palavra", {0, -120, 190, 40}, palavra, 30)->setEnabled(false);
    plat::Button* b = plat::ui::button(pecas, palavra, {x, -250, 170, 70}, palavra);
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    auto* d = b->go().add<CHA_ORVI_4_4_7Drag>();
    d->scriptPrincipal = c->handle<CHA_ORVI_4_4_7>();
    c->objs.push_back(&b->go());
  }
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proximoGame)};
}

// ------------------------------------------------------------------ typed answers and pairs

// The machine (the table's one word: its picture shows what the machine makes, its clip is the
// machine's sound) and the field for that word.
Montada maquina(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(4, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<CHA_ORVI4_4_4>();
  const engine::ItemConteudo palavra = a.palavras.empty() ? engine::ItemConteudo{} : a.palavras.front();
  plat::Button* m = botao(t, "maquina", {-450, 80, 420, 420}, "", [c] { c->clicaMaquina(); });
  m->go().get<plat::Image>()->sprite = palavra.figura;
  m->go().get<plat::Image>()->preserveAspect = true;
  animador(&m->go());
  plat::ui::node(t, "textoCompara", {0, 0, 10, 10})->add<CHA_ORVI4_4_4Input>()->resposta = palavra.texto;
  campo(t, "resposta", {100, -200, 500, 90}, "textInput");
  botaoConferir(t, {550, -200, 200, 90}, [c] { c->testaAcerto(); })->interactable = false;
  c->tocador = fonte(t);
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  c->somMaquina = plat::AudioClip::load(palavra.clip);
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proxGame)};
}

// Sound buttons "btAudio0".."btAudio<n-1>" and the answers; sound i answers picture i (the table's
// words of the screen).
template <class T>
T* paresDeSom(GameObject* t, const engine::AtividadeConteudo& a) {
  auto* c = t->add<T>();
  constexpr float kPasso = 300;
  const float largura = kPasso * static_cast<float>(a.palavras.size());
  GameObject* pares = plat::ui::node(t, "pares", {0, 150, 1800, 500});
  for (size_t i = 0; i < a.palavras.size(); ++i) {
    const std::string k = std::to_string(i);
    const engine::ItemConteudo& palavra = a.palavras[i];
    const float x = (kPasso - largura) / 2 + kPasso * static_cast<float>(i);  // the row centred
    plat::Button* b = botaoOuvir(pares, "btAudio" + k, {x, 150, 110, 110});
    b->onClick.add([c, i = static_cast<int>(i)] {
      c->setaIdSom(i);
      c->tocaPergunta();
      if constexpr (std::is_same_v<T, CHA_ORVI4_6_6>) {
        if (c->bloqueiaClickInicial) c->bloqueiaClickInicial->setActive(false);
      }
    });
    c->btAudio.push_back(&b->go());
    c->acRodadas.push_back(plat::AudioClip::load(palavra.clip));
    GameObject* fig = &botao(pares, "figura" + k, {x, -100, 170, 170}, "", [c, i = static_cast<int>(i)] {
                        c->setaId(i);
                        const int32_t antes = c->acertos;
                        c->testaAcerto();
                        // The picker's own answers mark nothing: its screen shows the pair found.
                        if constexpr (std::is_same_v<T, CHA_ORVI4_6_6>) {
                          if (c->acertos > antes && static_cast<size_t>(i) < c->respostas.size() && c->respostas[static_cast<size_t>(i)])
                            c->respostas[static_cast<size_t>(i)]->setActive(true);
                        }
                      })->go();
    fig->get<plat::Image>()->sprite = palavra.figura;
    // A found pair's picture is outlined, dashed, and shows through.
    auto* traceja = plat::ui::node(fig, "traceja" + k, {0, 0, 170, 170})->add<plat::RawImage>();
    traceja->texture = "Imagens/orvik4/tracejado";
    traceja->raycastTarget = false;
    traceja->setEnabled(false);
    // The mark of a found pair lies over its picture, which shows through it, and takes the taps
    // the picture would take: a pair is found once.
    GameObject* marca = &plat::ui::image(pares, "marca" + k, {x, -100, 170, 170}, "Imagens/orvik4/circulo")->go();
    plat::ui::image(marca, "Visto", {55, -55, 70, 70}, "Imagens/orvik4/visto")->raycastTarget = false;
    marca->setActive(false);
    c->respostas.push_back(marca);
  }
  // Over the pictures only, until a sound is chosen.
  c->bloqueiaClickInicial = &plat::ui::image(pares, "bloqueiaClickInicial", {0, -100, largura, 200}, "", {0, 0, 0, 0.2f})->go();
  c->tocador = fonte(t);
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  return c;
}

Montada paresDigitados(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(6, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = paresDeSom<CHA_ORVI4_6_5>(t, a);
  c->bloqueiaClickInicial->setActive(false);
  GameObject* entrada = plat::ui::node(t, "entrada", {0, -330, 1000, 200});
  plat::ui::text(entrada, "pergunta", {0, 110, 900, 50}, "What colour is a carrot?", 34)->raycastTarget = false;
  plat::ui::node(entrada, "textoCompara", {0, 0, 10, 10})->add<CHA_ORVI4_6_5Input>()->resposta = "ORANGE";
  campo(entrada, "resposta", {-200, 0, 400, 90}, "textInput");
  botaoConferir(entrada, {300, 0, 200, 90}, [c] { c->testaAcertoInput(); });
  c->acertoInput = &plat::ui::text(entrada, "acertoInput", {0, -75, 300, 50}, "Right!", 36)->go();
  c->acertoInput->setActive(false);
  c->bloqueiaInput = &plat::ui::panel(entrada, "bloqueiaInput", {0, 0, 0, 0.3f})->go();
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proxGame)};
}

Montada sonsEFiguras(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(6, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = paresDeSom<CHA_ORVI4_6_6>(t, a);
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proxGame)};
}

// ------------------------------------------------------------------ challenge 2's sentences

// The table's sentence of the screen (its gap "____") and the words offered; the first word is
// the right one. Each word is a card; the gap is where a card goes.
Montada sentenca(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(2, classe);
  std::vector<std::string> palavras;
  for (const engine::ItemConteudo& p : a.palavras) palavras.push_back(p.texto);
  GameObject* t = montaTelaFrase(canvas, std::string(objeto), classe, palavras, {});
  t->setActive(true);  // the chain decides which screen shows
  if (GameObject* frase = t->children().empty() ? nullptr : t->children().front())
    if (auto* texto = frase->get<plat::Text>(); texto && !a.frases.empty()) {
      texto->text = a.frases.front().texto;
      texto->fontSize = 48;
    }
  if (GameObject* lacuna = t->findChild("Lacuna")) lacuna->get<plat::Image>()->sprite = "Imagens/orvik45/lacuna";
  for (size_t i = 1; i <= palavras.size(); ++i)
    if (GameObject* peca = t->findChild("Peca" + std::to_string(i))) {
      plat::Image* carta = peca->get<plat::Image>();
      carta->sprite = "Imagens/orvik45/carta";
      carta->color = plat::Color::white();
      // The word is written on the card itself.
      if (GameObject* palavra = peca->findChild("Palavra" + std::to_string(i))) {
        palavra->get<plat::Image>()->color.a = 0;
        if (plat::Text* texto = palavra->getInChildren<plat::Text>(true)) texto->fontSize = 36;
      }
    }
  // One loudspeaker says the sentence whole; the screen has one sentence, so one prompt.
  for (int k = 1; k <= 3; ++k)
    if (GameObject* b = t->findChild("Prompt" + std::to_string(k))) {
      if (k > 1) {
        b->setActive(false);
        continue;
      }
      b->get<plat::Image>()->sprite = kFiguraOuvir;
      b->get<plat::Image>()->preserveAspect = true;
      b->setLocalPosition({-820, 300, 0});
      b->setSizeDelta({120, 120});
      if (GameObject* numero = b->findChild("Text")) numero->setActive(false);
      mostraDesligado(b->get<plat::Button>());
    }
  fundo(t, objeto)->go().setSiblingIndex(0);  // under the sentence and its pieces
  kit::instrucao(plat::ui::text(t, std::string(objeto) + "Titulo", {0, 480, 1400, 70}, "", 40), a.instrucao);
  // The blocker over the whole screen, its title too.
  if (GameObject* espera = t->findChild(std::string(objeto) + "Espera")) espera->setAsLastSibling();
  // The sentence completed takes the place of the gapped one: one line shows it.
  GameObject* comLacuna = t->findChild("Frase");
  plat::Text* linha = comLacuna ? comLacuna->get<plat::Text>() : nullptr;
  if (GameObject* resposta = t->findChild("Resposta1")) resposta->setActive(false);
  const plat::AudioClip frase = plat::AudioClip::load(a.frases.empty() ? "" : a.frases.front().clip);
  t->visit([&](GameObject& o) {
    if (auto* p = o.get<PecaFrase>()) {
      p->Sons = {frase, frase, frase, som("acerto"), som("erro")};
      if (linha) p->Resposta1 = plat::Comp<plat::Text>(linha);
    }
  });
  return {t, [t](GameObject* proximo) {
            t->visit([proximo](GameObject& o) {
              if (auto* p = o.get<PecaFrase>()) p->proximoJogo = proximo;
            });
          }};
}

// ------------------------------------------------------------------ challenge 6's ordering screen

// The five slots numbered in their order, the table's five words as pictures (word n belongs in
// slot n, in the order the table's sentence says them), a loudspeaker for that sentence, and the
// check button whose picture lies under its label.
Montada ordem(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(6, classe);
  CHA_ORVI4_6_4* c = montaOrdem(canvas, {});
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  GameObject* t = c->gameObject();
  fundo(t, objeto)->go().setSiblingIndex(0);
  kit::instrucao(plat::ui::text(t, std::string(objeto) + "Titulo", {0, 480, 1400, 70}, "", 40), a.instrucao);
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    if (GameObject* slot = t->findChild(n))
      plat::ui::text(slot, "Numero", {0, 140, 120, 60}, n, 48)->raycastTarget = false;
    GameObject* peca = t->findChild("drag" + n);
    if (!peca || static_cast<size_t>(i) > a.palavras.size()) continue;
    plat::Image* img = peca->get<plat::Image>();
    img->sprite = a.palavras[static_cast<size_t>(i - 1)].figura;
    img->preserveAspect = true;
    if (GameObject* numero = peca->findChild("Texto")) numero->setActive(false);
  }
  const plat::AudioClip frase = plat::AudioClip::load(a.frases.empty() ? "" : a.frases.front().clip);
  plat::Comp<plat::AudioSource> voz = c->tocador;
  botaoOuvir(t, "ouvirOrdem", {-820, 380, 120, 120})->onClick.add([voz, frase] {
    if (voz) voz->playOneShot(frase, 1.0f);
  });
  for (const char* b : {"btCheck", "btClear"})
    if (GameObject* o = t->findChild(b)) o->setLocalPosition({o->localPosition().x, -400, 0});  // clear of the hills
  if (GameObject* check = t->findChild("btCheck")) {
    check->get<plat::Image>()->color = plat::Color::clear();
    if (GameObject* face = check->findChild("btnCheck_img")) face->setSiblingIndex(0);
  }
  t->setActive(true);
  return {t, campoProximo(c->proxJogo)};
}

// ------------------------------------------------------------------ challenge 2's check screens

// The hand that opens the pencil case and the twenty pencils in it (the table's one word and its
// picture), the question said by the loudspeaker.
Montada twenty(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(2, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<Cha_orvi4_2_part4>();
  c->GameAtual = t;
  const std::string aberto = a.palavras.empty() ? "" : a.palavras.front().figura;
  c->imagensAni = {"Imagens/orvik4/mao0", "Imagens/orvik4/mao1", "Imagens/orvik4/mao2", "",
                   "Imagens/orvik4/pencil_case", "Imagens/orvik4/estojo_abrindo", aberto};
  plat::Button* mao = botao(t, "mao", {-600, 100, 160, 160}, "", [c] { c->ClicouMao(); });
  mao->go().get<plat::Image>()->sprite = c->imagensAni[0];
  c->imagemMao = &mao->go();
  c->imagemEstojo = &plat::ui::image(t, "estojo", {-300, -100, 320, 256}, c->imagensAni[4])->go();
  c->imagemEstojo->get<plat::Image>()->raycastTarget = false;
  c->imagemEstojo->setActive(false);
  c->Orelha = fonte(t);
  if (!a.frases.empty()) {
    const plat::AudioClip pergunta = plat::AudioClip::load(a.frases.front().clip);
    plat::Comp<plat::AudioSource> voz = c->Orelha;
    botaoOuvir(t, "ouvirPergunta", {-820, 330, 120, 120})->onClick.add([voz, pergunta] {
      if (voz) voz->playOneShot(pergunta, 1.0f);
    });
  }
  c->textoAluno = campo(t, "resposta", {100, -300, 500, 90})->textComponent;
  c->btCheck = botaoConferir(t, {550, -300, 200, 90}, [c] { c->TestarAcerto(); });
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proximoJogo)};
}

// Six rows, one per word of the table's activity: the row's loudspeaker says the word, the child
// writes it, and a right answer is followed by the row's sentence.
Montada seisLinhas(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(2, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<Cha_orvi4_2_part5>();
  c->GameAtual = t;
  for (size_t i = 0; i < a.palavras.size(); ++i) {
    const std::string n = std::to_string(i);
    const engine::ItemConteudo& palavra = a.palavras[i];
    GameObject* linha = plat::ui::node(t, "linha" + n, {0, 330.0f - 120 * static_cast<float>(i), 1200, 100});
    linha->add<plat::CanvasGroup>();
    orvi4_2_5 l;
    l.Label = "row " + n;
    l.atvGO = linha;
    l.atvSomPergunta = plat::AudioClip::load(palavra.clip);
    l.atvSomResposta = i < a.frases.size() ? plat::AudioClip::load(a.frases[i].clip) : l.atvSomPergunta;
    l.atvTxt = campo(linha, "campo" + n, {100, 0, 400, 80})->textComponent;
    l.btAudio = botaoOuvir(linha, "som" + n, {-300, 0, 90, 90});
    l.btAudio->onClick.add([c] { c->clicouBTSom(); });
    std::string maiusc = palavra.texto;
    for (char& ch : maiusc) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    l.respCerta = maiusc;
    c->atividades.push_back(l);
  }
  c->btCheck = botaoConferir(t, {700, -420, 200, 80}, [c] { c->TestarAcerto(); });
  c->Orelha = fonte(t);
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proximoJogo)};
}

// The rounds: the table's words of the screen, each its picture, the answer and the sentence its clip
// says ("It's a cat.", "They're dogs."), which the loudspeaker plays for the round shown. The left
// hand (one finger) is "It's a", the right one (the open hand) "They're": the hands are pictures
// alone, and the words show once, beside the field of the hand chosen.
Montada maos(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  const engine::AtividadeConteudo& a = daTabela(2, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* c = t->add<Cha_orvi4_2_part6>();
  c->GameAtual = t;
  for (size_t i = 0; i < a.palavras.size(); ++i)
    c->atividades.push_back({"round " + std::to_string(i), a.palavras[i].figura, a.palavras[i].texto});
  c->atvImagem = plat::ui::image(t, "atvImagem", {0, 280, 300, 300}, a.palavras.empty() ? "" : a.palavras.front().figura);
  c->atvImagem->preserveAspect = true;
  const auto mao = [&](const char* nome, float x, const char* figura, const char* lado) {
    plat::Button* b = botao(t, nome, {x, 40, 190, 190}, "", [c, lado] { c->clicouMaos(lado); });
    b->go().get<plat::Image>()->sprite = figura;
    b->go().get<plat::Image>()->preserveAspect = true;
    return mostraDesligado(b);
  };
  c->btMaoEsq = mao("maoEsq", -650, "Imagens/orvik4/mao_um", "esquerda");
  c->btMaoDir = mao("maoDir", 650, "Imagens/orvik4/mao_varios", "direita");
  std::vector<plat::AudioClip> frases;
  for (const engine::ItemConteudo& p : a.palavras) frases.push_back(plat::AudioClip::load(p.clip));
  plat::Comp<plat::AudioSource> voz = fonte(t);
  botaoOuvir(t, "ouvirRodada", {-330, 300, 120, 120})->onClick.add([c, voz, frases] {
    const auto r = static_cast<size_t>(c->numRodada);
    if (voz && r < frases.size()) voz->playOneShot(frases[r], 1.0f);
  });
  c->textoFixoEsquerda = plat::ui::text(t, "fixoEsq", {-300, -100, 300, 60}, "It's a")->gameObject();
  c->textoFixoDireita = plat::ui::text(t, "fixoDir", {300, -100, 300, 60}, "They're")->gameObject();
  c->campoEsquerda = campo(t, "campoEsq", {-300, -200, 320, 80});
  c->campoDireita = campo(t, "campoDir", {300, -200, 320, 80});
  c->btCheck = botaoConferir(t, {0, -400, 200, 80}, [c] { c->TestarAcerto(); });
  c->Orelha = fonte(t);
  c->acAcerto = som("acerto");
  c->acErro = som("erro");
  c->fundoEspera = bloqueio(t);
  return {t, campoProximo(c->proximoJogo)};
}

// ------------------------------------------------------------------ dice boards

// Each exercise is a word of the table's activity of the board's class: its picture, a loudspeaker
// that says it, the three cards (red, blue, yellow: the die's colours) and the field for the word.
// The die shows its colour and a face of as many pips as its id.
template <class B>
Montada tabuleiro(GameObject* canvas, std::string_view objeto, std::string_view classe) {
  constexpr int kNumero = std::is_same_v<B, Cha_orvi4_2_part7> ? 2 : std::is_same_v<B, CHA_ORVI4_4_5> ? 4 : 6;
  const engine::AtividadeConteudo& a = daTabela(kNumero, classe);
  GameObject* t = tela(canvas, objeto, a.instrucao);
  auto* b = t->add<B>();
  const bool cartasDoDesafio2 = kNumero == 2;
  const std::array<const char*, 3> cartas{"Imagens/orvik4/carta_vermelha", "Imagens/orvik4/carta_azul",
                                          "Imagens/orvik4/carta_amarela"};
  plat::Comp<plat::AudioSource> voz = fonte(t);
  for (size_t e = 0; e < a.palavras.size(); ++e) {
    const engine::ItemConteudo& palavra = a.palavras[e];
    GameObject* ex = plat::ui::node(t, "exercicio" + std::to_string(e), {0, 0, 1920, 1080});
    for (int k = 0; k < 3; ++k) {
      const std::string nome = (cartasDoDesafio2 ? "carta" : "") + std::to_string(k + 1);
      plat::Button* carta = botao(ex, nome, {-300.0f + 300.0f * static_cast<float>(k), 250, 180, 230}, "", [b, k] {
        b->setaIdCarta(k + 1);
        b->testaAcertoCarta();
      });
      carta->go().get<plat::Image>()->sprite = cartas[static_cast<size_t>(k)];
      animado(&carta->go(), false);
    }
    plat::Image* figura = plat::ui::image(ex, "figura", {-230, -110, 240, 240}, palavra.figura);
    figura->preserveAspect = true;
    figura->raycastTarget = false;
    const plat::AudioClip clip = plat::AudioClip::load(palavra.clip);
    botaoOuvir(ex, "ouvir", {-470, -110, 110, 110})->onClick.add([voz, clip] {
      if (voz) voz->playOneShot(clip, 1.0f);
    });
    plat::ui::node(ex, "comparaTexto", {0, 0, 10, 10})->add<TextoCompara>()->textoCompara = palavra.texto;
    campo(ex, "campo", {210, -110, 420, 90}, "txtResponde");
    ex->setActive(false);
    b->exercicios.push_back(ex);
  }
  const std::array<const char*, 3> nomes{"dadoVermelho", "dadoAzul", "dadoAmarelo"};
  const std::array<const char*, 3> faces{"Imagens/orvik4/dado_vermelho", "Imagens/orvik4/dado_azul",
                                         "Imagens/orvik4/dado_amarelo"};
  for (size_t i = 0; i < 3; ++i) {
    plat::Button* d = botao(t, nomes[i], {-720, -330, 180, 180}, "", [b] { b->clicaDados(); });
    d->go().get<plat::Image>()->sprite = faces[i];
    mostraDesligado(d);
    animado(&d->go(), true);
    d->go().setActive(false);
    b->dados.push_back(&d->go());
  }
  b->idDados = {0, 1, 2};
  b->bloqueiaCartas = &plat::ui::image(t, "bloqueiaCartas", {0, 250, 960, 260}, "", {1, 1, 1, 0.55f})->go();
  botaoConferir(t, {570, -110, 200, 90}, [b] { b->testaAcertoInput(); })->interactable = false;
  for (int r = 0; r < 10; ++r) {
    GameObject* m = &plat::ui::image(t, "completo" + std::to_string(r), {-270.0f + 60 * static_cast<float>(r), 410, 48, 48},
                                     "Imagens/orvik4/circulo")->go();
    m->setActive(false);
    b->completos.push_back(m);
  }
  b->tocador = fonte(t);
  b->acAcerto = som("acerto");
  b->acErro = som("erro");
  b->fundoEspera = bloqueio(t);
  return {t, {}, b};
}

// ------------------------------------------------------------------ chains

void montaCadeia(plat::Scene& s, int numero, const std::vector<Entrada>& entradas) {
  engine::registraInicio(s, numero, engine::gravaDidaticos::CHALLENGE);
  GameObject* canvas = plat::ui::canvas(s, "CanvasDesafio", 20);
  std::vector<Montada> telas;
  for (const Entrada& e : entradas) telas.push_back(e.monta(canvas, e.objeto, e.classe));
  for (size_t i = 0; i < telas.size(); ++i) {
    if (i + 1 < telas.size() && telas[i].liga) telas[i].liga(telas[i + 1].tela);
    if (i > 0) telas[i].tela->setActive(false);
    if (telas[i].fechamento) kit::placarDe(telas[i].fechamento, canvas);
  }
  // Every check button shows when it cannot be pressed.
  canvas->visit([](GameObject& o) {
    if (o.name() == "btCheck" && !o.findChild("btnCheck_img")) mostraDesligado(o.get<plat::Button>());
  });
  kit::camadaDaTela(*canvas);
  canvas->visit([](GameObject& o) {
    if (o.get<PecaEscuta>()) o.setLayer(kCamadaPecas);
  });
  kit::camadaEncontra(kCamadaPecas, {kit::kCamadaTela});
  engine::poeTeclado(s);
}

}  // namespace

void buildDesafio5_4(plat::Scene& s) {
  montaCadeia(s, 4, {
                        {"Game2_part1", "CHA_ORVI4_4_1", &arrasteZonas<4>},
                        {"Game2_part2", "CHA_ORVI4_4_2", &arrasteZonas<4>},
                        {"Game2_part3", "CHA_ORVI4_4_3", &arrasteZonas<4>},
                        {"Game2_part4", "CHA_ORVI4_4_4", &maquina},
                        {"Game2_part6", "CHA_ORVI4_4_6", &imagensAposAudio},
                        {"Game2_part7", "CHA_ORVI_4_4_7", &palavrasNasZonas},
                        {"Game2_part5", "CHA_ORVI4_4_5", &tabuleiro<CHA_ORVI4_4_5>},
                    });
}

void buildDesafio5_6(plat::Scene& s) {
  montaCadeia(s, 6, {
                        {"Game2_part1", "CHA_ORVI4_6_1", &arrasteZonas<6>},
                        {"Game2_part2", "CHA_ORVI4_6_2", &arrasteZonas<6>},
                        {"Game2_part3", "CHA_ORVI4_6_3", &arrasteZonas<6>},
                        {"Game2_part4", "CHA_ORVI4_6_4", &ordem},
                        {"Game2_part5", "CHA_ORVI4_6_5", &paresDigitados},
                        {"Game2_part6", "CHA_ORVI4_6_6", &sonsEFiguras},
                        {"Game2_part7", "CHA_ORVI4_6_7", &tabuleiro<CHA_ORVI4_6_7>},
                    });
}

void buildDesafio5_2(plat::Scene& s) {
  montaCadeia(s, 2, {
                        {"Game2_part1", "Cha_orvi4_2_part1", &sentenca},
                        {"Game2_part2", "Cha_orvi4_2_part2", &sentenca},
                        {"Game2_part3", "Cha_orvi4_2_part3", &sentenca},
                        {"Game2_part4", "Cha_orvi4_2_part4", &twenty},
                        {"Game2_part5", "Cha_orvi4_2_part5", &seisLinhas},
                        {"Game2_part6", "Cha_orvi4_2_part6", &maos},
                        {"Game2_part7", "Cha_orvi4_2_part7", &tabuleiro<Cha_orvi4_2_part7>},
                    });
}

}  // namespace orvik4
