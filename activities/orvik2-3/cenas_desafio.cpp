#include "activities/orvik2-3/cenas_desafio.h"

#include <functional>
#include <string>
#include <type_traits>

#include "activities/kit/marca.h"
#include "activities/kit/aviso.h"
#include "activities/kit/camada.h"
#include "engine/conteudo_tela.h"
#include "engine/figuras.h"
#include "activities/kit/fechamento.h"
#include "activities/kit/inicio_cadeia.h"
#include "activities/kit/instrucao.h"
#include "activities/kit/legenda.h"
#include "activities/kit/marca.h"
#include "activities/kit/placar.h"
#include "activities/orvik2-3/arrasta_liga.h"
#include "activities/orvik2-3/avulsas.h"
#include "activities/orvik2-3/escuta_escolhe.h"
#include "activities/orvik2-3/escuta_par.h"
#include "activities/orvik2-3/figuras.h"
#include "activities/orvik2-3/memoria_pares.h"
#include "activities/orvik2-3/rodadas.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/ui/animation.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace orvik23 {

namespace {

using kit::comLegenda;
using plat::GameObject;

const char* const kPalavras[] = {"apple", "ball", "cat", "dog", "egg", "fish"};
// One screen of a chain as its builder leaves it: the object, how to give it its successor and,
// for a closer, its closing step.
struct Elo {
  GameObject* tela = nullptr;
  std::function<void(GameObject*)> proximo;
  std::function<void(kit::Fechamento*)> fecha;
  std::function<void()> depois;  // after the scene is put on the screen layer
};

struct Cadeia {
  GameObject* canvas = nullptr;
  std::vector<Elo> elos;
  std::string_view ultima;  // the class of the last screen built
  std::string fundo;        // the screens' background picture ("" where the book has none yet)
  // The words and sentences of the screen being built: its own activity in the content table
  // (named after its class), else the unit's "CHALLENGE_<book>_<unit>", else its "challenge"; none
  // (the sample words) for a unit the table does not have yet.
  engine::Palavras palavras;
  engine::Palavras frases;
};

std::string amostra(int i) { return kPalavras[((i % 6) + 6) % 6]; }
std::string palavra(const Cadeia& c, int i) { return c.palavras.empty() ? amostra(i) : c.palavras[i].texto; }
plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load(nome); }
plat::AudioClip somDe(const Cadeia& c, int i) {
  return som(c.palavras.empty() ? "Sons/sample/" + amostra(i) : c.palavras[i].clip);
}
std::vector<plat::AudioClip> sons(const Cadeia& c, int n) {
  std::vector<plat::AudioClip> v;
  for (int i = 0; i < n; ++i) v.push_back(somDe(c, i));
  return v;
}
std::string figura(const Cadeia& c, int i) {
  return c.palavras.empty() ? "Imagens/sample/" + amostra(i) : c.palavras[i].figura;
}
// The sentence that asks for word `i` ("Find the apple!"), from the table; made here for the samples.
std::string pedido(const Cadeia& c, int i) {
  if (!c.palavras.empty() && !c.frases.empty()) return c.frases[i].texto;
  return "Find the " + palavra(c, i) + "!";
}

using Construtor = std::function<Elo(Cadeia&, std::string_view)>;

// ------------------------------------------------------------------------------------------------
// Pieces every screen is made of

const MembroPecaAuto* pecaAuto(std::string_view classe);

// What the child does on a screen of this class, as the key of its instruction in the content table.
std::string instrucaoDe(std::string_view classe) {
  for (const MembroArrastaLiga& m : membrosArrastaLiga())
    if (m.classe == classe) return "listen_drag";
  for (const MembroVariosAlvos& m : membrosVariosAlvos())
    if (m.classe == classe) return "listen_drag";
  for (const MembroMemoria& m : membrosMemoria())
    if (m.classe == classe) return "find_pairs";
  if (membroEscutaPar(classe)) return "listen_match";
  if (classe == "CHA_Orvi2_4_6") return "find_pairs";  // words to pictures, nothing to hear
  if (classe == "CHA_3_4_2") return "touch_under_box";  // nothing to hear either
  // (The brushes of CHA_3_5_6 paint the picture found, in the round's colour: the child listens and
  // touches, and chooses no colour.)
  if (classe == "CHA_Orvi2_2_4" || classe == "CHA_Orvi2_4_9") return "paint";
  return "listen_touch";
}

// The title of a screen, "<class>Titulo": the instruction of what is done on it, at the top.
void titulo(GameObject* t, std::string_view classe) {
  engine::tituloDaInstrucao(t, std::string(classe) + "Titulo", {0, 490, 1400, 70}, instrucaoDe(classe), 40);
}

// The screen object: full screen, an opaque background and its title.
GameObject* tela(Cadeia& c, const std::string& nome, std::string_view classe) {
  GameObject* t = plat::ui::node(c.canvas, nome, {0, 0, 1920, 1080});
  plat::ui::image(t, "Fundo", {0, 0, 1920, 1080}, c.fundo, c.fundo.empty() ? plat::Color{0.93f, 0.96f, 1, 1} : plat::Color::white())
      ->raycastTarget = true;
  titulo(t, classe);
  return t;
}

// The screen's blocker, over everything it holds: add it after the screen's other children.
GameObject* bloqueio(GameObject* t, const std::string& nome = "fundoEspera") {
  GameObject* b = &plat::ui::panel(t, nome, {0, 0, 0, 0.25f})->go();
  b->setActive(false);
  return b;
}

plat::Comp<plat::AudioSource> fonte(GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a->handle<plat::AudioSource>();
}

// A hidden marker image (a mark, an enlarged or broken picture, a banner). A word's picture is shown
// in its own colours (`emCores`).
GameObject* oculto(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& sprite = "",
                   plat::Color cor = {1, 0.85f, 0.1f, 1}) {
  plat::Image* i = plat::ui::image(pai, nome, r, sprite, cor);
  i->raycastTarget = false;
  i->go().setActive(false);
  return &i->go();
}

GameObject* emCores(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& figuraDaPalavra) {
  return oculto(pai, nome, r, figuraDaPalavra, plat::Color::white());
}

// Black letters ringed in white: they read over any background picture.
plat::Text* legivel(plat::Text* t) {
  t->color = plat::Color::black();
  auto* rim = t->go().add<plat::Outline>();
  rim->effectColor = plat::Color::white();
  rim->effectDistance = {2, -2};
  return t;
}

// A picture button showing picture `k` of the chain with its word.
plat::Button* imagem(const Cadeia& c, GameObject* pai, const std::string& nome, plat::Rect r, int k) {
  plat::Button* b = comLegenda(plat::ui::button(pai, nome, r, palavra(c, k), figura(c, k)));
  if (plat::Text* t = b->go().getInChildren<plat::Text>(true)) legivel(t);
  return b;
}

// The sounds and blocker of a part, and its place in the chain.
Elo eloDaParte(kit::Parte* p) {
  GameObject* t = &p->go();
  p->somAcerto = som("Sons/sample/acerto");
  p->somErro = som("Sons/sample/erro");
  if (!p->tocaAudio) p->tocaAudio = fonte(t);
  if (!p->fundoEspera) p->fundoEspera = bloqueio(t);
  return {t, [p](GameObject* g) { p->proximoGame = g; },
          [p](kit::Fechamento* f) { p->fechamento = f->handle<kit::Fechamento>(); }, {}};
}

// A target zone tagged "colisor", captioned with the word that belongs on it.
GameObject* alvo(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo) {
  plat::Image* img = plat::ui::image(pai, nome, r, "Imagens/orvik2/alvo");
  img->raycastTarget = false;
  img->go().setTag("colisor");
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  plat::ui::text(&img->go(), "Rotulo", {0, 0, r.w, 40}, rotulo, 32)->raycastTarget = false;
  return &img->go();
}

// A drag piece: a picture button with a trigger and the piece class.
GameObject* peca(const Cadeia& c, GameObject* pai, const std::string& nome, plat::Rect r, int k, std::string_view classe) {
  plat::Button* b = imagem(c, pai, nome, r, k);
  b->go().add<plat::BoxCollider2D>()->isTrigger = true;
  poePeca(b->go(), classe);
  return &b->go();
}

float coluna(int i, int n, float largura = 1500) {
  return n <= 1 ? 0 : -largura / 2 + largura * static_cast<float>(i) / static_cast<float>(n - 1);
}

// ------------------------------------------------------------------------------------------------
// Tap-the-picture screens: "imagemCerta" (also tagged "certo") between two wrong pictures.

// A tap screen that says nothing asks in writing: its title says to read.
void leSeNadaSoa(GameObject* t, std::string_view classe) {
  if (t->findChild("audio") || t->findChild("instrucao") || t->findChild("VozDaPergunta") ||
      instrucaoDe(classe) != "listen_touch")
    return;
  if (GameObject* tt = t->findChild(std::string(classe) + "Titulo")) engine::escreveInstrucao(tt->get<plat::Text>(), "read_touch");
}

template <class T>
Elo toque(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  T* p = t->add<T>();
  const std::string nomes[3] = {"imagemErrada1", "imagemCerta", "imagemErrada2"};
  for (int i = 0; i < 3; ++i) {
    plat::Button* b = imagem(c, t, nomes[i], {-500.0f + 500.0f * static_cast<float>(i), -30, 300, 300}, i + 1);
    if (i == 1) b->go().setTag("certo");
    b->onClick.add([p, r = b->go().handle()] { p->TestaAcerto(r.get()); });
    p->respostas.push_back(&b->go());
  }
  p->marca = oculto(t, "circulo", {0, -230, 120, 40}, "Imagens/sample/certo");
  legivel(plat::ui::text(t, "Enunciado", {0, 300, 900, 60}, pedido(c, 2), 44))->raycastTarget = false;
  // The question of screens 3 to 5 of unit 1 (played at start, replayed by "audio"), the
  // instruction of screens 8 to 10 of unit 2.
  if (classe == "CHA_Orvi2_3" || classe == "CHA_Orvi2_4" || classe == "CHA_Orvi2_5") {
    p->perguntaAudio = somDe(c, 2);
    comLegenda(engine::figura::botaoRotulado(t, "audio", {760, 400, 150, 110}, "listen", "Imagens/sample/ouvir"))->onClick.add([p] { p->ClickAudio(); });
  }
  if constexpr (std::is_base_of_v<FiguraPorNome, T>) {
    if (classe == "CHA_Orvi2_2_8" || classe == "CHA_Orvi2_2_9" || classe == "CHA_Orvi2_2_10") {
      p->perguntaAudio = som("Sons/sample/instrucao");
      engine::rotulo(plat::ui::button(t, "instrucao", {-760, 400, 150, 110}, "Help"), "help")->onClick.add([p] { p->tocouSom(); });
    }
  }
  // The screens that recognise the right picture by its tag say its word as they open, and again
  // from their loudspeaker.
  if (classe == "CHA_Orvi2_2_3" || classe == "CHA_Orvi2_4_8") {
    const plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(t, "VozDaPergunta", {0, 0, 0, 0}));
    voz->clip = somDe(c, 2);
    voz->playOnAwake = true;
    comLegenda(engine::figura::botaoRotulado(t, "audio", {760, 400, 150, 110}, "listen", "Imagens/sample/ouvir"))->onClick.add([voz] {
      if (voz) kit::tocaUmaVez(voz.get(), voz->clip);
    });
  }
  if (classe == "CHA_Orvi2_4_8")  // the triangles, one by one
    for (int i = 0; i < 3; ++i)
      // Above the question, clear of it and of the title.
      p->ideias.push_back(oculto(t, "triangulo" + std::to_string(i), {-200.0f + 200.0f * static_cast<float>(i), 392, 70, 70},
                                 "Imagens/sample/estrela"));
  if (classe == "CHA_Orvi2_2_3") {  // the colouring game: buttons "1".."4", the colours of book 51
    const engine::Palavras cores = engine::palavras(51, 2, "CHALLENGE_51_2");
    for (int i = 0; i < 4; ++i) {
      const float x = -450.0f + 300.0f * static_cast<float>(i);
      // Between the sentence and the pictures, covering neither.
      p->listImgCor.push_back(oculto(t, "cor" + std::to_string(i + 1), {x, 200, 90, 90}, cores[i].figura, plat::Color::white()));
      plat::Button* b = plat::ui::button(t, std::to_string(i + 1), {x, -380, 200, 80}, cores[i].texto, "Imagens/orvik2/botao");
      b->onClick.add([p, r = b->go().handle()] { p->ApareceCor(r.get()); });
    }
    p->txtGuardado = &plat::ui::text(t, "txtGuardado", {0, 250, 700, 60}, "Well done!", 40)->go();
    p->txtGuardado->setActive(false);
  }
  leSeNadaSoa(t, classe);
  return eloDaParte(p);
}

// ------------------------------------------------------------------------------------------------
// Drag-and-match screens: targets "1".."N", pieces "1".."N+1" (the last belongs nowhere).

// Sets the answer a chosen-answer screen shows at its next right drop, as its piece is pressed.
struct EscolheResposta : plat::Component {
  plat::Comp<kit::ArrastaELiga> parte;
  int32_t id = 0;
  void OnPointerDown(plat::PointerEvent&) override {
    if (parte) parte->setaIdTexto(id);
  }
};

Elo arrastaLiga(Cadeia& c, std::string_view classe) {
  const MembroArrastaLiga* m = nullptr;
  for (const MembroArrastaLiga& r : membrosArrastaLiga())
    if (r.classe == classe) m = &r;
  GameObject* t = tela(c, std::string(m->objeto), classe);
  kit::ArrastaELiga* p = poeArrastaLiga(*t, classe);
  const bool escolhida = m->resposta != Resposta::Unica;
  const int n = m->acertos == 0 ? 4 : m->acertos;
  GameObject* alvos = plat::ui::node(t, "Alvos", {0, 0, 1920, 1080});
  for (int i = 1; i <= n; ++i) {
    const float x = coluna(i - 1, n, 1000);
    alvo(alvos, std::to_string(i), {x, 250, 240, 150}, palavra(c, i - 1));
    if (escolhida) p->respostas.push_back(emCores(t, "resposta" + std::to_string(i), {x, 250, 240, 150}, figura(c, i - 1)));
  }
  for (int i = 1; i <= n + 1; ++i) {
    GameObject* g = peca(c, t, std::to_string(i), {coluna(i - 1, n + 1, 1200), -250, 200, 150}, i - 1, m->peca);
    if (escolhida) {
      auto* e = g->add<EscolheResposta>();
      e->parte = p->handle<kit::ArrastaELiga>();
      e->id = i <= n ? i - 1 : 0;
    }
    plat::Button* b = g->get<plat::Button>();
    b->onClick.add([p, h = g->handle()] { p->ClickAudio(h.get()); });
    p->botoesList.push_back(g);
    p->perguntaAudios.push_back(somDe(c, i - 1));
  }
  if (!escolhida) p->textoResposta = emCores(t, "textoResposta", {0, 250, 240, 150}, figura(c, 0));
  GameObject* bloco = bloqueio(t, "blockTela");
  p->blockTela = bloco;
  return eloDaParte(p);
}

// ------------------------------------------------------------------------------------------------
// Multi-drop screens: self-judging pieces "1".."N" onto targets of the same names.

const MembroPecaAuto* pecaAuto(std::string_view classe) {
  for (const MembroVariosAlvos& m : membrosVariosAlvos())
    if (m.classe == classe)
      for (const MembroPecaAuto& a : membrosPecaAuto())
        if (a.classe == m.peca) return &a;
  return nullptr;
}

Elo variosAlvos(Cadeia& c, std::string_view classe) {
  const MembroVariosAlvos* m = nullptr;
  for (const MembroVariosAlvos& r : membrosVariosAlvos())
    if (r.classe == classe) m = &r;
  const MembroPecaAuto* pm = pecaAuto(classe);
  GameObject* t = tela(c, std::string(pm->parte), classe);
  kit::VariosAlvos* p = poeVariosAlvos(*t, classe);
  const int n = m->acertos;
  const int porLinha = n < 6 ? n : (n + 1) / 2;
  GameObject* alvos = plat::ui::node(t, "Alvos", {0, 0, 1920, 1080});
  for (int i = 0; i < n; ++i) {
    const std::string nome = std::to_string(i + 1);
    const int linha = i / porLinha;
    const float x = coluna(i % porLinha, porLinha, 1400);
    alvo(alvos, nome, {x, 330.0f - 170.0f * static_cast<float>(linha), 190, 130}, palavra(c, i));
    GameObject* g = peca(c, t, nome, {x, -170.0f - 170.0f * static_cast<float>(linha), 170, 130}, i, pm->classe);
    auto* j = static_cast<kit::PecaAutoJulgada*>(g->get<kit::PecaDesafio>());
    j->imgResposta = emCores(t, "ativa" + nome, {x, 330.0f - 170.0f * static_cast<float>(linha), 190, 130}, figura(c, i));
    p->imgList.push_back(g);
    if (auto* ids = t->get<IdsOrvi2_5_10>()) {  // the ids CHA_Orvi2_5_10's pictures pass
      g->add<CHA_Orvi2_5_10ID>()->idImagens = i;
      g->get<plat::Button>()->onClick.add([ids, i] { ids->setaIdObjeto(i); });
    }
  }
  if (!m->pergunta.empty()) {
    p->perguntaAudio = som("Sons/sample/instrucao_arraste");  // what is done here: drag, not touch
    // The label as a caption under the loudspeaker, not over it.
    plat::Button* ouvir = comLegenda(engine::figura::botaoRotulado(t, "audio", {880, 455, 120, 90}, "listen", "Imagens/sample/ouvir"));
    ouvir->onClick.add([p] { p->ClickAudio(); });
    p->btnAudio = &ouvir->go();
  }
  return eloDaParte(p);
}

// ------------------------------------------------------------------------------------------------
// Listen-and-choose screens: answers "r0".."r<n-1>" (round k's answer is "r" + k), question "som".

Elo eloDaEscuta(EscutaEscolhe* e) {
  GameObject* t = &e->go();
  e->tocador = fonte(t);
  e->acAcerto = som("Sons/sample/acerto");
  e->acErro = som("Sons/sample/erro");
  e->fundoEspera = bloqueio(t);
  return {t, [e](GameObject* g) { e->proximoJogo = g; }, {}, {}};
}

// `n` answers in up to two rows under `pai`, each calling `responde(id, object)`.
std::vector<GameObject*> respostas(const Cadeia& c, GameObject* pai, int n, std::function<void(int32_t, GameObject*)> responde,
                                   float y = 80) {
  std::vector<GameObject*> v;
  const int porLinha = n <= 6 ? n : (n + 1) / 2;
  for (int i = 0; i < n; ++i) {
    const int linha = i / porLinha;
    plat::Button* b = imagem(c, pai, "r" + std::to_string(i),
                             {coluna(i % porLinha, porLinha, 1500), y - 230.0f * static_cast<float>(linha), 190, 190}, i);
    b->onClick.add([responde, i, h = b->go().handle()] { responde(i, h.get()); });
    v.push_back(&b->go());
  }
  return v;
}

plat::Button* botaoSom(GameObject* t, std::function<void()> f) {
  plat::Button* b = comLegenda(engine::figura::botaoRotulado(t, "som", {820, 420, 150, 110}, "listen", "Imagens/sample/ouvir"));
  b->onClick.add(std::move(f));
  return b;
}

Elo animais(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_4_6>();
  GameObject* principais = plat::ui::node(t, "principais", {0, 0, 1920, 1080});
  e->principais = principais;
  respostas(c, principais, 10, [e](int32_t id, GameObject* o) {
    const int32_t certos = e->acertos, errados = e->erros;
    e->setaId(id);
    e->testaAcerto();
    // The answer shows how it was judged, until the next question.
    if (e->acertos > certos) kit::marca(o, true, 1.0);
    if (e->erros > errados) kit::marca(o, false, kit::kMarcaDeErro);
  });
  botaoSom(t, [e] { e->tocarAudio(); });
  e->audioAnimais = sons(c, 10);
  e->audioAnimaisCerto = sons(c, 10);
  e->palmas = som("Sons/CHALLEMGE_ORVI1/aplausos");
  e->erroFinal = som("Sons/sample/erro");
  // The rounds' track: a faint star a round, lit as its round is reached.
  for (int r = 1; r <= 10; ++r) {
    GameObject* o = &plat::ui::image(t, std::to_string(r), {-495.0f + 90.0f * static_cast<float>(r), -470, 80, 80},
                                     "Imagens/sample/estrela", {1, 1, 1, 0.3f})
                         ->go();
    o->get<plat::Image>()->raycastTarget = false;
    auto* a = o->add<plat::Animator>();
    a->addState("anda", 1.0f);
    a->setEnabled(false);
  }
  e->animaTudo = oculto(t, "animaTudo", {0, 0, 600, 300}, "Imagens/sample/estrela");
  return eloDaEscuta(e);
}

Elo lupa(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_3_2>();
  const int n = 8;
  std::vector<GameObject*> rs = respostas(c, t, n, [e](int32_t id, GameObject*) {
    e->setaId(id);
    e->testaAcerto();
  });
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    e->imgs.push_back(rs[static_cast<size_t>(i)]);
    const plat::Vec3 pos = rs[static_cast<size_t>(i)]->localPosition();
    e->imgsAmpliadas.push_back(emCores(t, "ampliada" + k, {pos.x, pos.y, 230, 230}, figura(c, i)));
    // The broken mark stays on a picture that may still be the answer to another word: laid on the
    // picture's corner, as part of it, so that the picture shows and takes its taps.
    e->imgsQuebrada.push_back(oculto(rs[static_cast<size_t>(i)], "quebrada" + k, {65, 65, 70, 70}, "Imagens/sample/errado"));
    plat::Button* b = plat::ui::button(t, "btSomCG2" + k, {coluna(i, n, 1500), -400, 150, 90}, palavra(c, i));
    b->onClick.add([e, i] { e->setaIdSom(i); });
    e->btsSom.push_back(&b->go());
  }
  e->acExercicio = sons(c, n);
  e->clickIni = &plat::ui::text(t, "clickIni", {0, 400, 800, 60}, "Tap a word", 40)->go();
  // The magnifier stands where the picture it looks at stands, its lens over that picture's corner
  // (a wrong answer leaves it there, and the picture under it must still show).
  e->lupa = plat::ui::node(t, "lupa", {-800, 350, 10, 10});
  plat::ui::image(e->lupa.get(), "Lente", {-75, 75, 90, 90}, "Imagens/orvik45/lupa")->raycastTarget = false;
  comLegenda(engine::figura::botaoRotulado(t, "som", {820, 420, 150, 110}, "listen", "Imagens/sample/ouvir"))->onClick.add([e] { e->tocaPergunta(); });
  return eloDaEscuta(e);
}

Elo notas(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_3_4>();
  GameObject* objs = plat::ui::node(t, "objs", {0, 0, 1920, 1080});
  respostas(c, objs, 12, [e](int32_t id, GameObject*) {
    e->setaId(id);
    e->testeAcerto();
  });
  for (int i = 0; i < 12; ++i) {
    const float x = coluna(i, 12, 1500);
    plat::ui::image(objs, "e" + std::to_string(i), {x, 330, 60, 60}, "Imagens/sample/ponto")->raycastTarget = false;
    e->animaNotas.push_back(oculto(t, "nota" + std::to_string(i), {x, 330, 60, 60}, "Imagens/sample/estrela"));
  }
  e->acExercicio = sons(c, 12);
  e->animaTudo = oculto(t, "animaTudo", {0, 0, 600, 300}, "Imagens/sample/estrela");
  e->clickIni = &plat::ui::text(t, "clickIni", {0, 420, 800, 60}, "Listen!", 40)->go();
  botaoSom(t, [e] { e->tocaPergunta(); });
  return eloDaEscuta(e);
}

// `acertou`, when given, is told of each right answer, with the answer's object.
template <class T>
void pinceisEPatos(const Cadeia& c, GameObject* t, T* e, std::function<void(int32_t, GameObject*)> acertou = {}) {
  respostas(c, t, 8, [e, acertou](int32_t id, GameObject* b) {
    if constexpr (std::is_same_v<T, CHA_3_5_7>) e->setaErro(id % 3);
    const int32_t antes = e->acertos;
    e->setaId(id);
    e->testaAcerto();
    if (acertou && e->acertos > antes) acertou(id, b);
  });
  e->audios = sons(c, 8);
  fonte(plat::ui::node(t, "audio", {0, 0, 1, 1}));
  botaoSom(t, [e] { e->tocarPergunta(); });
  e->animaTexto = oculto(t, "animaTexto", {0, 330, 700, 80}, "Imagens/sample/estrela");
}

Elo pinceis(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_5_6>();
  // A brush of its own colour for each round; the pictures wait greyed, and the right one of a
  // round takes the colour of that round's brush.
  static const plat::Color cores[8] = {{0.9f, 0.2f, 0.2f, 1},  {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1},
                                       {0.3f, 0.7f, 0.3f, 1},  {0.95f, 0.55f, 0.1f, 1}, {0.6f, 0.3f, 0.8f, 1},
                                       {0.55f, 0.35f, 0.2f, 1}, {0.95f, 0.45f, 0.7f, 1}};
  pinceisEPatos(c, t, e, [](int32_t id, GameObject* b) {
    if (plat::Image* img = b ? b->get<plat::Image>() : nullptr; img && id >= 0 && id < 8) img->color = cores[id];
  });
  for (int i = 0; i < 8; ++i)
    e->pinceis.push_back(oculto(t, "pincel" + std::to_string(i), {-880, 300, 80, 160}, "Imagens/orvik45/pincel", cores[i]));
  for (int i = 0; i < 8; ++i)
    if (GameObject* r = t->findChild("r" + std::to_string(i)))
      if (plat::Image* img = r->get<plat::Image>()) img->color = {0.55f, 0.55f, 0.55f, 1};
  if (!e->pinceis.empty()) e->pinceis.front()->setActive(true);
  e->pincelPerdeu = oculto(t, "pincelPerdeu", {-880, 300, 80, 160}, "Imagens/sample/errado");
  e->perdeu = oculto(t, "perdeu", {0, 330, 700, 80}, "Imagens/sample/errado");
  return eloDaEscuta(e);
}

Elo patos(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_5_7>();
  pinceisEPatos(c, t, e);
  for (int i = 0; i < 3; ++i) {
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    e->patos.push_back(&plat::ui::image(t, "pato" + std::to_string(i), {x, 330, 110, 110}, "Imagens/orvik45/pato")->go());
    e->patosFurados.push_back(oculto(t, "patoFurado" + std::to_string(i), {x, 330, 110, 110}, "Imagens/sample/errado"));
  }
  Elo elo = eloDaEscuta(e);
  elo.fecha = [e](kit::Fechamento* f) { e->fechamento = f->handle<kit::Fechamento>(); };
  return elo;
}

Elo rodadasDeImagens(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* e = t->add<CHA_3_6_6>();
  for (GameObject* r : respostas(c, t, 6, [e](int32_t id, GameObject*) {
         e->setaId(id);
         e->testaAcerto();
       })) {
    e->respostas.push_back(r);
    e->imagensResp.push_back(r);
  }
  for (int i = 0; i < 4; ++i) e->trocaImagens.push_back(emCores(t, "imagem" + std::to_string(i), {0, 350, 220, 180}, figura(c, i)));
  e->somRodada = som("Sons/sample/instrucao");
  Elo elo = eloDaEscuta(e);
  elo.fecha = [e](kit::Fechamento* f) { e->fechamento = f->handle<kit::Fechamento>(); };
  return elo;
}

Elo figurasDaRodada(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, "Game2_part2", classe);
  auto* e = t->add<CHA_Orvi3_1_2Principal>();
  respostas(c, t, 12, [e](int32_t id, GameObject* b) {
    e->setaIdObj(id);
    e->testaAcerto(b);
  });
  e->acRodadas = sons(c, 12);
  botaoSom(t, [e] { e->tocaPerg(); });
  // The wandering stars over the screen.
  for (int i = 0; i < 2; ++i) {
    plat::Image* estrela = plat::ui::image(t, "Estrela" + std::to_string(i), {-800.0f + 200.0f * static_cast<float>(i), -450, 90, 90},
                                           "Imagens/sample/estrela");
    estrela->raycastTarget = false;
    // Under the answers, just over the background: a star wandering by does not hide a picture.
    estrela->go().setSiblingIndex(1);
    estrela->go().add<CHA_Orvi3_1_2>()->scriptPrincipal = e->handle<CHA_Orvi3_1_2Principal>();
  }
  return eloDaEscuta(e);
}

// ------------------------------------------------------------------------------------------------
// Round screens: one exercise a round, its right and wrong answers.

Elo rodadas(Cadeia& c, std::string_view classe) {
  Rodadas* r = montaRodadas(c.canvas, classe, std::string(classe));
  // Each question of a round asks for a word of its own: question j of round i for the word after
  // those of the rounds before. Its right answer shows that picture, its wrong one another, and the
  // two change sides from one question to the next. A right answer is marked.
  std::vector<int> primeira;  // the first word of each round
  int soma = 0;
  for (int32_t p : r->membro().precisos) {
    primeira.push_back(soma);
    soma += p;
  }
  const engine::Palavras ps = c.palavras, fs = c.frases;
  auto pergunta = [r, ps, fs, primeira](int32_t rodada, int32_t j) {
    if (rodada < 0 || static_cast<size_t>(rodada) >= r->exercicios.size() || !r->exercicios[static_cast<size_t>(rodada)]) return;
    GameObject* e = r->exercicios[static_cast<size_t>(rodada)].get();
    const int k = primeira[static_cast<size_t>(rodada)] + j, x = k + 3;
    const std::string n = std::to_string(rodada);
    const auto texto = [&](int i) { return ps.empty() ? amostra(i) : ps[i].texto; };
    const auto imagem = [&](int i) { return ps.empty() ? "Imagens/sample/" + amostra(i) : ps[i].figura; };
    if (auto* q = e->findChild("Pergunta" + n))
      q->get<plat::Text>()->text = !ps.empty() && !fs.empty() ? fs[k].texto : "Find the " + texto(k) + "!";
    for (auto [nome, figuraDe] : {std::pair{"Certo", k}, std::pair{"Errado", x}})
      if (GameObject* b = e->findChild(nome + n)) {
        b->get<plat::Image>()->sprite = imagem(figuraDe);
        if (auto* rotulo = b->getInChildren<plat::Text>(true)) rotulo->text = texto(figuraDe);
        const float lado = (nome == std::string("Certo")) == (j % 2 == 0) ? -250.0f : 250.0f;
        b->setAnchoredPosition({lado, b->anchoredPosition().y});
      }
  };
  for (size_t i = 0; i < r->exercicios.size(); ++i) {
    pergunta(static_cast<int32_t>(i), 0);
    const std::string n = std::to_string(i);
    for (const char* nome : {"Certo", "Errado"})
      if (GameObject* b = r->exercicios[i]->findChild(nome + n)) comLegenda(b->get<plat::Button>());
    if (GameObject* b = r->exercicios[i]->findChild("Certo" + n)) {
      plat::Obj certo = b;
      b->get<plat::Button>()->onClick.add([certo] { if (certo) kit::marca(certo.get(), true, 0.8); });
    }
  }
  r->outraPergunta = pergunta;
  r->tocador = fonte(&r->go());
  r->acAcerto = som("Sons/sample/acerto");
  r->acErro = som("Sons/sample/erro");
  leSeNadaSoa(&r->go(), classe);
  Elo e{&r->go(), [r](GameObject* g) { r->sucessor() = g; }, {}, {}};
  if (auto* f = dynamic_cast<CHA_3_1_3*>(r))
    e.fecha = [f](kit::Fechamento* k) { f->fechamento = k->handle<kit::Fechamento>(); };
  return e;
}

// ------------------------------------------------------------------------------------------------
// One-off screens.

// Tap a target while its box is over it.
Elo alvoMovel(Cadeia& c, std::string_view classe) {
  CHA_3_4_2* s = montaAlvoMovel(c.canvas, std::string(classe));
  titulo(&s->go(), classe);
  s->tocador = fonte(&s->go());
  s->acAcerto = som("Sons/sample/acerto");
  s->acErro = som("Sons/sample/erro");
  return {&s->go(), [s](GameObject* g) { s->proximoGame = g; }, {}, {}};
}

// Paint cans onto their flowers: can "Latas/cor<i>" onto flower "Flores/cor<i>" (they share their name).
Elo flores(Cadeia& c, std::string_view classe) {
  CHA_Orvi2_2_4* s = montaFlores(c.canvas);
  titulo(&s->go(), classe);
  if (!c.fundo.empty()) s->go().findChild("Game2_part4Fundo")->get<plat::Image>()->sprite = c.fundo;
  Elo e = eloDaParte(s);
  // The wrong petals stay on their own layer, meeting the cans only.
  e.depois = [t = e.tela] {
    for (int i = 0; i < 4; ++i)
      if (GameObject* errada = t->findChild("errada" + std::to_string(i))) errada->setLayer(CHA_Orvi2_2_4Drag::kCamadaErrada);
    kit::camadaEncontra(kit::kCamadaTela, {kit::kCamadaTela, CHA_Orvi2_2_4Drag::kCamadaErrada});
    kit::camadaEncontra(CHA_Orvi2_2_4Drag::kCamadaErrada, {kit::kCamadaTela});
  };
  return e;
}

// A part of the model painted in another colour takes its grey back and can be painted again (a
// right part locked in a wrong colour would leave the screen impossible to win).
struct VoltaSeErrada : plat::Component {
  plat::Comp<CHA_Orvi2_4_9> tela;
  plat::Color cor;
  int32_t erros = 0;
  void OnPointerDown(plat::PointerEvent&) override {
    if (auto* img = go().get<plat::Image>()) cor = img->color;
    if (tela) erros = tela->erro;
  }
  // After the part's click is judged; the grey comes back in the next frame, once the paint of
  // that click (which comes after the judging) is laid.
  void depoisDoToque() { volta_ = tela && tela->erro > erros; }
  void Update() override {
    if (!volta_) return;
    volta_ = false;
    if (auto* img = go().get<plat::Image>()) img->color = cor;
    if (auto* b = go().get<plat::Button>()) b->interactable = true;
  }

 private:
  bool volta_ = false;
};

// Six pictures of the unit wait greyed; the model on the right shows, in colour, the three to paint
// (parts 0, 2 and 4, the ones that answer right).
Elo pintura(Cadeia& c, std::string_view classe) {
  CHA_Orvi2_4_9* s = montaPintura(c.canvas, std::string(classe));
  titulo(&s->go(), classe);
  if (!c.fundo.empty()) s->go().findChild(std::string(classe) + "Fundo")->get<plat::Image>()->sprite = c.fundo;
  for (size_t k = 0; k < s->objetos.size(); ++k)
    if (plat::Image* img = s->objetos[k] ? s->objetos[k]->get<plat::Image>() : nullptr) {
      img->sprite = figura(c, static_cast<int>(k));
      img->color = {0.6f, 0.6f, 0.6f, 1};
      if (k % 2 == 0) {
        auto* v = s->objetos[k]->add<VoltaSeErrada>();
        v->tela = s->handle<CHA_Orvi2_4_9>();
        s->objetos[k]->get<plat::Button>()->onClick.add([h = v->handle<VoltaSeErrada>()] { if (h) h->depoisDoToque(); });
      }
    }
  // Each picture of the model in the colour it asks for, its colour word under it, and a
  // loudspeaker beside it that says the colour.
  GameObject* modelo = &plat::ui::image(&s->go(), "Modelo", {740, 20, 240, 620}, "", {1, 1, 1, 0.85f})->go();
  modelo->get<plat::Image>()->raycastTarget = false;
  const engine::Palavras cores = engine::palavras(51, 2, "CHALLENGE_51_2");
  const plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(&s->go(), "VozDasCores", {0, 0, 0, 0}));
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(2 * i);
    const float y = 200.0f - 200.0f * static_cast<float>(i);
    plat::Image* m = plat::ui::image(modelo, "Modelo" + n, {0, y + 20, 130, 130}, figura(c, 2 * i));
    m->raycastTarget = false;
    if (static_cast<size_t>(i) < s->coresTinta.size()) m->color = s->coresTinta[static_cast<size_t>(i)];
    plat::ui::text(modelo, "CorPedida" + n, {0, y - 65, 220, 34}, cores[i].texto, 28)->raycastTarget = false;
    plat::Button* ouve = plat::ui::button(modelo, "OuveCor" + n, {-175, y + 20, 90, 90}, "", "Imagens/sample/ouvir");
    if (plat::Text* rotulo = ouve->go().getInChildren<plat::Text>(true)) rotulo->go().setActive(false);
    ouve->onClick.add([voz, clip = som(cores[i].clip)] { kit::tocaUmaVez(voz.get(), clip); });
  }
  // Over the model too: the blocker stays last.
  if (s->fundoEspera) s->fundoEspera->setAsLastSibling();
  return eloDaParte(s);
}

// The empty last screen of book 4's unit 2: it closes the chain under its score panel.
Elo vazia(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  auto* v = t->add<CHA_3_2_4>();
  return {t, [](GameObject*) {}, [v](kit::Fechamento* f) { v->fechamento = f->handle<kit::Fechamento>(); }, {}};
}

// ------------------------------------------------------------------------------------------------
// Listen-and-pair screens: sound buttons "pergunta<k>" over pictures "resposta<k>" (and brushes
// "pincel<k>" where the screen has them), pair k with k.

// A dab of paint in the corner of `o` ("Tinta"), ringed in white so it reads on any picture.
void mancha(GameObject* o, plat::Rect r, plat::Color cor) {
  plat::Image* borda = plat::ui::image(o, "TintaBorda", {r.x, r.y, r.w + 8, r.h + 8}, "", plat::Color::white());
  borda->raycastTarget = false;
  plat::ui::image(&borda->go(), "Tinta", {0, 0, r.w, r.h}, "", cor)->raycastTarget = false;
}

Elo escutaPar(Cadeia& c, std::string_view classe) {
  const MembroEscutaPar* m = membroEscutaPar(classe);
  // The last screen of unit 6 plays the animation of "Game2_part1", the opener's object.
  GameObject* t = tela(c, classe == "CHA_Orvi2_6_1" ? "Game2_part1" : std::string(classe), classe);
  EscutaPar* p = montaEscutaPar(t, classe, m->acertos);
  // Sound button k says word k (on a voice of its own, apart from the feedback); picture k shows it.
  const plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(t, "Voz", {0, 0, 0, 0}));
  for (size_t k = 0; k < p->btsSom.size() && k < p->imgResposta.size(); ++k) {
    if (plat::Button* b = p->btsSom[k]->get<plat::Button>())
      b->onClick.add([voz, clip = somDe(c, static_cast<int>(k))] { kit::tocaUmaVez(voz.get(), clip); });
    if (plat::Image* img = p->imgResposta[k]->get<plat::Image>()) {
      img->sprite = figura(c, static_cast<int>(k));
      // Where a right pair shows the coloured picture, the picture waits greyed.
      if (m->colorida == Colorida::ImgsColoridas || m->colorida == Colorida::RespostasColoridas)
        img->color = {0.55f, 0.55f, 0.55f, 1};
    }
    if (k < p->imgsColoridas.size() && p->imgsColoridas[k])
      if (plat::Image* cor = p->imgsColoridas[k]->get<plat::Image>()) cor->sprite = figura(c, static_cast<int>(k));
    // The picture alone: its word is what the child listens for.
    if (plat::Text* txt = p->imgResposta[k]->getInChildren<plat::Text>(true)) txt->text.clear();
  }
  // The brushes: brush k paints in a colour of its own, and what it belongs with (picture k, or
  // sound button k where the brush must match the word heard) shows that colour in its corner.
  static const plat::Color tintas[4] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}, {0.95f, 0.8f, 0.1f, 1}, {0.3f, 0.7f, 0.3f, 1}};
  const std::vector<plat::Obj>& pedem = m->chave == Chave::E ? p->btsSom : p->imgResposta;
  for (size_t k = 0; k < 4 && k < pedem.size(); ++k)
    if (GameObject* pincel = t->findChild("pincel" + std::to_string(k)); pincel && pedem[k]) {
      mancha(pincel, {40, 40, 50, 50}, tintas[k]);
      mancha(pedem[k].get(), {52, 52, 44, 44}, tintas[k]);
      // The picture waits greyed for its paint.
      if (m->colorida == Colorida::CorDaImagem)
        if (plat::Image* img = p->imgResposta[k] ? p->imgResposta[k]->get<plat::Image>() : nullptr) img->color = {0.55f, 0.55f, 0.55f, 1};
    }
  p->acAcerto = som("Sons/sample/acerto");
  p->acErro = som("Sons/sample/erro");
  p->acFim = som("Sons/CHALLEMGE_ORVI1/aplausos");
  if (m->voltaFechaCena)
    engine::rotulo(plat::ui::button(t, "Voltar", {-820, 470, 200, 90}, "Back"), "back")->onClick.add([p] { p->BtnVoltar(); });
  Elo e{t, [p](GameObject* g) { p->proximoJogo = g; }, {}, {}};
  if (m->resolvida == Resolvida::Fecha || m->resolvida == Resolvida::FechaProprio)
    e.fecha = [p](kit::Fechamento* f) { p->fechamento = f->handle<kit::Fechamento>(); };
  return e;
}

// Memory cards: top row "cima<k>" pairs with bottom row "baixo<k>".
Elo memoria(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  kit::Memoria* m = montaMemoria(t, classe, sons(c, 4));
  // Top card k shows picture k, bottom card k its word.
  const size_t n = m->PreencheLista.size() / 2;
  for (size_t i = 0; i < m->PreencheLista.size(); ++i) {
    const int k = static_cast<int>(i % n);
    GameObject* face = m->PreencheLista[i].Imagem.get();
    if (!face) continue;
    if (i < n) {
      if (plat::Image* img = face->get<plat::Image>()) img->sprite = figura(c, k);
    } else {
      plat::ui::text(face, "Palavra", {0, 0, 200, 60}, palavra(c, k), 40)->raycastTarget = false;
    }
  }
  return eloDaParte(m);
}

// The two-group pick: "cima/<k>" pairs with "baixo/<k>".
Elo doisGrupos(Cadeia& c, std::string_view classe) {
  GameObject* t = tela(c, std::string(classe), classe);
  CHA_Orvi2_4_6* p = montaCHA_Orvi2_4_6(t);
  for (size_t k = 0; k < p->blockBtn.size() && k < p->blockBtn2.size(); ++k) {
    plat::ui::text(p->blockBtn[k].get(), "Texto", {0, 0, 200, 60}, palavra(c, static_cast<int>(k)), 36)->raycastTarget = false;
    plat::ui::image(p->blockBtn2[k].get(), "Figura", {0, 0, 180, 180}, figura(c, static_cast<int>(k)))->raycastTarget = false;
  }
  return eloDaParte(p);
}

// ------------------------------------------------------------------------------------------------
// The builders by class; the drag families come from their member tables.

const std::vector<std::pair<std::string_view, Construtor>>& construtores() {
  static const std::vector<std::pair<std::string_view, Construtor>> t = {
      {"CHA_Orvi2_1", &toque<CHA_Orvi2_1>},
      {"CHA_Orvi2_2", &toque<CHA_Orvi2_2>},
      {"CHA_Orvi2_3", &toque<CHA_Orvi2_3>},
      {"CHA_Orvi2_4", &toque<CHA_Orvi2_4>},
      {"CHA_Orvi2_5", &toque<CHA_Orvi2_5>},
      {"CHA_Orvi2_2_3", &toque<CHA_Orvi2_2_3>},
      {"CHA_Orvi2_2_8", &toque<CHA_Orvi2_2_8>},
      {"CHA_Orvi2_2_9", &toque<CHA_Orvi2_2_9>},
      {"CHA_Orvi2_2_10", &toque<CHA_Orvi2_2_10>},
      {"CHA_Orvi2_3_8", &toque<CHA_Orvi2_3_8>},
      {"CHA_Orvi2_4_8", &toque<CHA_Orvi2_4_8>},
      {"CHA_Orvi2_5_6", &toque<CHA_Orvi2_5_6>},
      {"CHA_Orvi2_6_8", &toque<CHA_Orvi2_6_8>},
      {"CHA_3_4_6", &animais},
      {"CHA_3_3_2", &lupa},
      {"CHA_3_3_4", &notas},
      {"CHA_3_5_6", &pinceis},
      {"CHA_3_5_7", &patos},
      {"CHA_3_6_6", &rodadasDeImagens},
      {"CHA_Orvi3_1_2Principal", &figurasDaRodada},
      {"CHA_3_4_2", &alvoMovel},
      {"CHA_Orvi2_2_4", &flores},
      {"CHA_Orvi2_4_9", &pintura},
      {"CHA_3_2_4", &vazia},
      {"CHA_Orvi2_4_6", &doisGrupos},
  };
  return t;
}

const Construtor* construtor(std::string_view classe) {
  static const Construtor porArrastaLiga = &arrastaLiga;
  static const Construtor porVariosAlvos = &variosAlvos;
  static const Construtor porRodadas = &rodadas;
  static const Construtor porEscutaPar = &escutaPar;
  static const Construtor porMemoria = &memoria;
  for (const auto& [nome, f] : construtores())
    if (nome == classe) return &f;
  for (const MembroArrastaLiga& m : membrosArrastaLiga())
    if (m.classe == classe) return &porArrastaLiga;
  for (const MembroVariosAlvos& m : membrosVariosAlvos())
    if (m.classe == classe && pecaAuto(classe)) return &porVariosAlvos;
  if (membroRodadas(classe)) return &porRodadas;
  if (membroEscutaPar(classe)) return &porEscutaPar;
  for (const MembroMemoria& m : membrosMemoria())
    if (m.classe == classe) return &porMemoria;
  return nullptr;
}

struct Unidade {
  int livro;
  int numero;
  std::vector<std::string_view> telas;  // chain order: opener first, closer last
  bool inicioDoKit;                     // no class zeroes the counters: the kit's chain start does
};

const std::vector<Unidade>& unidades() {
  static const std::vector<Unidade> t = {
      {52, 1, {"CHA_Orvi2_1", "CHA_Orvi2_2", "CHA_Orvi2_3", "CHA_Orvi2_4", "CHA_Orvi2_5", "CHA_Orvi2_6", "CHA_Orvi2_7",
               "CHA_Orvi2_8", "CHA_Orvi2_9", "CHA_Orvi2_10"}, false},
      {52, 2, {"CHA_Orvi2_2_1", "CHA_Orvi2_2_2", "CHA_Orvi2_2_3", "CHA_Orvi2_2_4", "CHA_Orvi2_2_5", "CHA_Orvi2_2_6",
               "CHA_Orvi2_2_7", "CHA_Orvi2_2_8", "CHA_Orvi2_2_9", "CHA_Orvi2_2_10"}, false},
      {52, 3, {"CHA_Orvi2_3_1", "CHA_Orvi2_3_2", "CHA_Orvi2_3_3", "CHA_Orvi2_3_4", "CHA_Orvi2_3_5", "CHA_Orvi2_3_6",
               "CHA_Orvi2_3_7", "CHA_Orvi2_3_8", "CHA_Orvi2_3_9", "CHA_Orvi2_3_10"}, false},
      {52, 4, {"CHA_Orvi2_4_1", "CHA_Orvi2_4_2", "CHA_Orvi2_4_3", "CHA_Orvi2_4_4", "CHA_Orvi2_4_5", "CHA_Orvi2_4_6",
               "CHA_Orvi2_4_7", "CHA_Orvi2_4_8", "CHA_Orvi2_4_9", "CHA_Orvi2_4_10"}, false},
      // The opener, screen 2, comes first; screen 10 before the closer, screen 9.
      {52, 5, {"CHA_Orvi2_5_2", "CHA_Orvi2_5_1", "CHA_Orvi2_5_3", "CHA_Orvi2_5_4", "CHA_Orvi2_5_5", "CHA_Orvi2_5_6",
               "CHA_Orvi2_5_7", "CHA_Orvi2_5_8", "CHA_Orvi2_5_10", "CHA_Orvi2_5_9"}, false},
      {52, 6, {"CHA_Orvi2_6_1", "CHA_Orvi2_6_2", "CHA_Orvi2_6_3", "CHA_Orvi2_6_4", "CHA_Orvi2_6_5", "CHA_Orvi2_6_6",
               "CHA_Orvi2_6_7", "CHA_Orvi2_6_8", "CHA_Orvi2_6_9", "CHA_Orvi2_6_10"}, false},
      // CHA_Orvi3_1_2 wanders over the screen of CHA_Orvi3_1_2Principal.
      {4, 1, {"CHA_Orvi3_1_1", "CHA_Orvi3_1_2Principal", "CHA_3_1_3"}, false},
      {4, 2, {"CHA_3_2_1", "CHA_3_2_2", "CHA_3_2_3", "CHA_3_2_4"}, false},
      {4, 3, {"CHA_3_3_2", "CHA_3_3_3", "CHA_3_3_4", "CHA_3_3_5", "CHA_3_3_6"}, true},
      {4, 4, {"CHA_3_4_1", "CHA_3_4_2", "CHA_3_4_3", "CHA_3_4_4", "CHA_3_4_5", "CHA_3_4_6", "CHA_3_4_7"}, false},
      {4, 5, {"CHA_3_5_1", "CHA_3_5_2", "CHA_3_5_3", "CHA_3_5_4", "CHA_3_5_5", "CHA_3_5_6", "CHA_3_5_7"}, false},
      {4, 6, {"CHA_3_6_1", "CHA_3_6_2", "CHA_3_6_3", "CHA_3_6_4", "CHA_3_6_5", "CHA_3_6_6"}, true},
  };
  return t;
}

}  // namespace

void buildDesafio(plat::Scene& s, int livro, int numero) {
  const Unidade* u = nullptr;
  for (const Unidade& x : unidades())
    if (x.livro == livro && x.numero == numero) u = &x;
  if (!u) return;
  engine::registraInicio(s, numero, engine::gravaDidaticos::CHALLENGE);
  // The unit's words: each screen's builder reads its own, else these.
  std::string atividade = "CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(numero);
  if (!engine::conteudo().atividades().count({livro, numero, atividade})) atividade = "challenge";
  const bool temPalavras = engine::conteudo().atividades().count({livro, numero, atividade}) > 0;
  const engine::Palavras daUnidade = temPalavras ? engine::palavras(livro, numero, atividade) : engine::Palavras();
  const engine::Palavras frasesDaUnidade = temPalavras ? engine::frases(livro, numero, atividade) : engine::Palavras();
  Cadeia c;
  c.fundo = livro == 52 ? "Imagens/orvik2/fundo" : "Imagens/orvik45/fundo";
  c.canvas = plat::ui::canvas(s, "Canvas", 20);
  if (u->inicioDoKit) plat::ui::node(c.canvas, "InicioCadeia", {0, 0, 1, 1})->add<kit::InicioCadeia>();
  for (std::string_view classe : u->telas) {
    // Each screen its own words: its activity in the table, named after its class; else the unit's.
    const std::string propria(classe);
    const bool temPropria = engine::conteudo().atividades().count({livro, numero, propria}) > 0;
    const engine::Palavras ps = temPropria ? engine::palavras(livro, numero, propria) : engine::Palavras();
    const engine::Palavras fs = temPropria ? engine::frases(livro, numero, propria) : engine::Palavras();
    c.palavras = ps.empty() ? daUnidade : ps;
    c.frases = ps.empty() ? frasesDaUnidade : fs;
    const Construtor* f = construtor(classe);
    if (!f) {
      plat::log("CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(numero) + ": no screen \"" +
                std::string(classe) + "\" yet; the chain goes on without it");
      continue;
    }
    c.elos.push_back((*f)(c, classe));
    c.ultima = classe;
  }
  for (size_t i = 0; i < c.elos.size(); ++i) {
    if (i + 1 < c.elos.size()) c.elos[i].proximo(c.elos[i + 1].tela);
    c.elos[i].tela->setActive(i == 0);
  }
  // The closer's score panel, over every screen and blocker.
  if (!c.elos.empty() && c.elos.back().fecha && c.ultima == u->telas.back()) {
    GameObject* placar = plat::ui::node(c.canvas, "Placar", {0, 0, 1920, 1080});
    c.elos.back().fecha(kit::placar(placar));
  }
  kit::camadaDaTela(*c.canvas);
  for (const Elo& e : c.elos)
    if (e.depois) e.depois();
}

plat::SceneRow linhaDe(int livro, int numero) {
  const std::string nome = "CHALLENGE_" + std::to_string(livro) + "_" + std::to_string(numero);
  plat::SceneRow l{.name = nome, .family = "orvik23 challenge chain"};
  for (const Unidade& u : unidades())
    if (u.livro == livro && u.numero == numero) l.screens.assign(u.telas.begin(), u.telas.end());
  l.content = std::to_string(livro) + "/" + std::to_string(numero) + "/" + nome;
  l.source = "activities/orvik2-3/cenas_desafio.cpp";
  return l;
}

[[gnu::section(".text.startup")]] void registerDesafios() {
  for (const Unidade& u : unidades()) {
    const int livro = u.livro, numero = u.numero;
    plat::Registry::addScene(linhaDe(livro, numero), [livro, numero](plat::Scene& s) { buildDesafio(s, livro, numero); });
  }
}

}  // namespace orvik23
