/*
 * Builds the tap games' scenes in code: dot matching, memory cards, falling food and bucket
 * colouring. Each builder takes a frame from quadroLicao, puts the game's controller on its
 * control object through controlador, then creates pictures and buttons and stores handles to them
 * in the controller's fields. The builders keep no state; once they return, control passes through
 * button callbacks, first of all the opening card's or panel's. Filling order matters, since
 * parallel lists are matched by index and some texts and sprites are read back from fields set a
 * few lines earlier.
 */
#include "activities/grendo/cenas_toque.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "activities/grendo/comida.h"
#include "activities/grendo/ligar_pontos.h"
#include "activities/grendo/memoria.h"
#include "activities/grendo/pintar.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/camada.h"
#include "engine/grava_didaticos.h"
#include "engine/ui_line_renderer.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/store/assets.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace ui = plat::ui;
using plat::Color;
using plat::GameObject;

namespace {

// The falling food and its trigger meet nothing of the map beneath (its solids share the world).
constexpr int kCamadaComida = 12;
// The colouring lesson's scene objects and camera stand far from the map's, so that no map
// collider lies under a tap.
constexpr float kLonge = 1000;
const char* const kAcerto = "Sons/acerto1";
const char* const kErro = "Sons/nao";
const char* const kSom = "Imagens/Grendo/som";

// The game's controller on "controle", given the start record, the audio source and the feedback
// clips under whichever names it has for them.
template <class T>
T* controlador(const Quadro& q) {
  auto* j = q.controle->add<T>();
  // Each test is settled at compile time for the given T, so a branch naming a field that T lacks
  // is dropped. The match is by exact spelling: a controller whose field has another name still
  // compiles, and that field simply stays unset.
  if constexpr (requires { j->gravaD; }) j->gravaD = q.gravaD;
  if constexpr (requires { j->GravaDidaticos; }) j->GravaDidaticos = q.gravaD;
  // The audio source must already be on the control object, because the result of get is used
  // without a null test. The builders here all ask for their frame with ComSom::Sim.
  if constexpr (requires { j->audioSource; }) j->audioSource = q.controle->get<plat::AudioSource>()->handle<plat::AudioSource>();
  if constexpr (requires { j->acAcerto; }) {
    // Only acAcerto is tested for, so a controller that declares it must declare acErro too; the
    // same goes for AudioAcerto and AudioErro below.
    j->acAcerto = plat::AudioClip::load(kAcerto);
    j->acErro = plat::AudioClip::load(kErro);
  }
  if constexpr (requires { j->AudioAcerto; }) {
    j->AudioAcerto = plat::AudioClip::load(kAcerto);
    j->AudioErro = plat::AudioClip::load(kErro);
  }
  return j;
}

// Returns the object it switched off, so a creation call can be wrapped where it stands.
GameObject* oculto(GameObject* o) {
  o->setActive(false);
  return o;
}

// Leaves the veil in the state veu gave it. buildGame7 and buildGame9 wrap the call in oculto to
// start with it off; the other builders do not.
GameObject* espera(GameObject* pai, const std::string& nome) { return &veu(pai, nome)->go(); }

// Binds a button to `f(game, button)`; nothing happens once the game is gone.
template <class T, class F>
plat::Button* aoTocar(plat::Button* b, T* alvo, F f) {
  // The tapped object is handed to f along with the game, which lets one method such as ligaPonto
  // or clicaCarta serve a whole set of buttons.
  b->onClick.add([h = alvo->template handle<T>(), f, o = b->go().handle()] {
    if (h) f(*h.get(), o.get());
  });
  return b;
}

template <class T, class F>
plat::Button* botao(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo, T* alvo, F f,
                    const std::string& sprite = "") {
  return aoTocar(ui::button(pai, nome, r, rotulo, sprite), alvo, f);
}

template <class T>
void voltar(GameObject* canvas, T* jogo) {
  // Needs a method spelt BtnVoltar on the controller; buildLesson8 binds its back button by hand
  // because its controller calls that method voltar.
  aoTocar(botaoVoltar(canvas), jogo, [](T& j, GameObject*) { j.BtnVoltar(); });
}

// The opening card that starts the game with `comeca()`.
template <class T>
plat::Obj cartao(const Quadro& q, T* jogo, const ComoJogar& como) {
  return aoTocar(cartaoInicio(q, "btStart", "Start", como), jogo, [](T& j, GameObject*) { j.comeca(); })->go().handle();
}

// Hear a word and touch its picture: the first two of `figuras`.
ComoJogar ouveToca(const std::vector<std::string>& figuras) {
  // The min keeps the end iterator inside a short list: with one picture the demonstration gets
  // one, with none it gets an empty list.
  return {Gesto::Tocar, {figuras.begin(), figuras.begin() + std::min<std::ptrdiff_t>(2, std::ssize(figuras))}, ""};
}

// Books count from 47 as volume 1, so pasta(49, 11) gives "Imagens/GV3/l11/".
std::string pasta(int livro, int numero) {
  return "Imagens/GV" + std::to_string(livro - 46) + "/l" + std::to_string(numero) + "/";
}

// ------------------------------------------------------------------ connect the dots

template <class T>
T* ligaPontos(const Quadro& q, const std::vector<std::string>& figuras, const std::vector<int>& lugarBaixo, int primeiroId) {
  // Lays out four words as a top row and a bottom row of pictures, with a row of dots on the inner
  // side of each. lugarBaixo[i] is the column of word i's lower copy: with {2, 0, 3, 1} word 0
  // goes to column 2, at x = -600 + 400 * 2 = 200. Both vectors are indexed without a check, so
  // each needs at least four entries.
  auto* jogo = controlador<T>(q);
  jogo->imagensPonto = {"Imagens/Grendo/ponto", "Imagens/Grendo/ponto_selecionado"};
  GameObject* painel = oculto(ui::node(q.canvas, "jogo", {0, 0, 1920, 1080}));
  jogo->jogo = painel;
  GameObject* todas = ui::node(painel, "todasImagens", {0, 0, 1920, 1080});
  GameObject* linhas = ui::node(painel, "Linhas", {0, 0, 1920, 1080});
  jogo->canvasPai = linhas;
  // 100 x 100 about its centre: a copy placed at (50, 50) draws from the dots' own origin.
  GameObject* modelo = oculto(ui::node(linhas, "linha", {0, 0, 100, 100}));
  auto* grafico = modelo->add<engine::UILineRenderer_52_5>();
  grafico->LineThickness = 12;
  // A line crosses the space between the dots; if it took raycasts it could catch taps meant for
  // them.
  grafico->raycastTarget = false;
  jogo->linha = modelo;
  for (int i = 0; i < 4; ++i) {
    const float xc = -600.0f + 400.0f * static_cast<float>(i);
    const float xb = -600.0f + 400.0f * static_cast<float>(lugarBaixo[static_cast<size_t>(i)]);
    const std::string n = std::to_string(i + 1);
    // Both copies of a word report the same id. Counting starts at primeiroId, because one game
    // numbers its words from 1 and the other from 0.
    const int id = primeiroId + i;
    for (int fila = 0; fila < 2; ++fila) {
      const float x = fila == 0 ? xc : xb;
      const std::string linhaNome = fila == 0 ? "Cima" : "Baixo";
      const std::string figura = figuras[static_cast<size_t>(i)];
      plat::Button* f = botao(todas, "Figura" + linhaNome + std::to_string(i), {x, fila == 0 ? 300.0f : -300.0f, 260, 260}, "", jogo,
                              [id](T& j, GameObject*) { j.setaIdSom(id); }, figura);
      // The dot lists grow in word order, not screen order, so pontosCima[i] and pontosBaixo[i]
      // belong to the same word wherever the lower one stands. buildCha11 relies on this when it
      // joins them by index.
      plat::Button* d = botao(painel, "Ponto" + linhaNome + n, {x, fila == 0 ? 120.0f : -120.0f, 90, 90}, "", jogo,
                              [](T& j, GameObject* o) { j.ligaPonto(o); }, jogo->imagensPonto[0]);
      d->go().get<plat::Image>()->color = {0.15f, 0.3f, 0.75f, 1};
      (fila == 0 ? jogo->pontosCima : jogo->pontosBaixo).push_back(d->go().handle());
      // As with the clips, only imagensBaixo is tested for; a controller that has it must also
      // have imagensCima.
      if constexpr (requires { jogo->imagensBaixo; }) (fila == 0 ? jogo->imagensCima : jogo->imagensBaixo).push_back(f->go().handle());
    }
  }
  if constexpr (requires { jogo->todasImagens; }) jogo->todasImagens = todas;
  return jogo;
}

// The lesson's first four words, then its next four.
template <class T>
void ligaPontosDuasPartes(plat::Scene& s) {
  // Book and lesson are fixed for every T, so cha11_2 also gets book 48's pictures and frame;
  // cenaCha11Dois adjusts the start record afterwards.
  const std::vector<std::string> figuras = figurasLicao(48, 12);
  const Quadro q = quadroLicao(s, 48, 12, ComSom::Sim);
  auto* jogo = ligaPontos<T>(q, figuras, {0, 1, 2, 3}, 1);
  jogo->imagemAudio = kSom;
  // Takes everything from the fifth picture on, so eight pictures give entries 4 to 7. With four
  // or fewer the range is empty instead of starting past the end.
  jogo->imagensParte2.assign(figuras.begin() + std::min<std::ptrdiff_t>(4, std::ssize(figuras)), figuras.end());
  GameObject* canvas = jogo->jogo->parent();
  jogo->fundoEspera = espera(canvas, "fundoEspera");
  jogo->btStart = cartao(q, jogo, ouveToca(figuras));
  voltar(canvas, jogo);
}

// Adds to the common dot layout two hidden overlays per word, a ready-drawn line between its dots
// and its completed picture. The controller gets them in word order, as linhas[i] and
// imgsCompletas[i].
void buildCha11(plat::Scene& s) {
  // The lesson's first four words, each with its whole picture.
  const auto& palavras = palavrasLicao(49, 11);
  // Must use each column from 0 to 3 once, or two lower pictures would overlap. No word keeps its
  // own column, so no matching pair stands straight above one another.
  const std::vector<int> lugar = {2, 0, 3, 1};
  const Quadro q = quadroLicao(s, 49, 11, ComSom::Sim);
  // Each picture says its own word: the first four words, clips 0 to 3.
  auto* jogo = ligaPontos<cha11>(q, figurasLicao(49, 11), lugar, 0);
  GameObject* painel = jogo->jogo.get();
  GameObject* canvas = painel->parent();
  const std::string p = pasta(49, 11);
  for (int i = 0; i < 4; ++i) {
    GameObject* pronta = oculto(ui::node(painel, "LinhaPronta" + std::to_string(i), {0, 0, 1920, 1080}));
    auto* g = pronta->add<engine::UILineRenderer_52_5>();
    g->LineThickness = 12;
    g->raycastTarget = false;
    g->color = jogo->corLinha;
    const plat::Vec3 a = jogo->pontosCima[static_cast<size_t>(i)]->localPosition();
    const plat::Vec3 b = jogo->pontosBaixo[static_cast<size_t>(i)]->localPosition();
    // Dot positions count from the panel's centre, while the line's points count from the corner
    // of its 1920 x 1080 rectangle, hence the added half sizes. For word 0 the dots at (-600, 120)
    // and (200, -120) become (360, 660) and (1160, 420).
    g->Points = {{a.x + 960, a.y + 540}, {b.x + 960, b.y + 540}};
    jogo->linhas.push_back(pronta->handle());
    // The file name is built from the word's text, so changing a word in the lesson's list also
    // changes which picture is looked for.
    plat::Image* completa = ui::image(painel, "Completa" + std::to_string(i), {0, 0, 600, 600}, p + "completa_" + palavras[static_cast<size_t>(i)].texto);
    completa->raycastTarget = false;
    jogo->imgsCompletas.push_back(oculto(&completa->go())->handle());
  }
  botao(canvas, "BtnSom", {800, 440, 160, 160}, "", jogo, [](cha11& j, GameObject*) { j.tocarSom(); }, kSom);
  jogo->fundoEspera = espera(canvas, "fundoEspera");
  jogo->btStart = cartao(q, jogo, ouveToca(figurasLicao(49, 11)));
  voltar(canvas, jogo);
}

// ------------------------------------------------------------------ memory cards

void buildGame7(plat::Scene& s) {
  Quadro q = quadroLicao(s, 47, 7, ComSom::Sim);
  auto* jogo = controlador<Game7>(q);
  // Pictures and clips are pushed in the same pass, so one index fits both lists.
  for (const engine::ItemConteudo& f : palavrasLicao(47, 7)) {
    jogo->Frutas.push_back(f.figura);
    jogo->AudiosFruta.push_back(plat::AudioClip::load(f.clip));
  }
  GameObject* cartas = oculto(ui::node(q.canvas, "pnlCartas", {0, 0, 1920, 1080}));
  jogo->pnlCartas = cartas;
  for (int n = 1; n <= 10; ++n) {
    // Two rows of five places: card 7 has column (7 - 1) % 5 = 1, so x = -360, and being above 5
    // it takes the lower row at y = -200.
    const float x = -720.0f + 360.0f * static_cast<float>((n - 1) % 5);
    const float y = n <= 5 ? 200.0f : -200.0f;
    GameObject* fruta = ui::node(cartas, "cartaFruta" + std::to_string(n), {x, y, 280, 280});
    // The fruit ignores raycasts, so a tap on the place reaches the card back, which shares its
    // centre and is 20 pixels larger each way. No texture is set here; only the slot is made.
    fruta->add<plat::RawImage>()->raycastTarget = false;
    GameObject* costas = ui::node(cartas, "carta" + std::to_string(n), {x, y, 300, 300});
    auto* raw = costas->add<plat::RawImage>();
    raw->texture = "Imagens/GV1/l7/verso";
    // Zero alpha: the back already has its texture but starts out invisible.
    raw->color = {1, 1, 1, 0};
    // The button is added straight onto the raw image instead of coming from ui::button, so the
    // check that the game still exists is written out here, as in aoTocar.
    costas->add<plat::Button>()->onClick.add([h = jogo->handle<Game7>(), o = costas->handle()] {
      if (h) h->SelecionaCarta(o.get());
    });
  }
  jogo->PnlEspera = oculto(espera(q.canvas, "PnlEspera"));
  // Calling front() on an empty list is undefined, hence the test before it.
  GameObject* ok = &painelInicio(q, "PnlOK", {Gesto::Virar, {jogo->Frutas.empty() ? "" : jogo->Frutas.front()}, "Imagens/GV1/l7/verso"})->go();
  // Passes the whole panel to btnOK, not the tapped button, which the lambda ignores.
  aoTocar(botaoInicio(ok, "BtnOk", "OK"), jogo, [p = ok->handle()](Game7& j, GameObject*) { j.btnOK(p.get()); });
  voltar(q.canvas, jogo);
}

void buildGame10(plat::Scene& s) {
  Quadro q = quadroLicao(s, 47, 10, ComSom::Sim);
  auto* jogo = controlador<Game10>(q);
  jogo->VersoCarta = "Imagens/GV1/l10/verso";
  // One pass fills both lists, so picture i and clip i belong to the same word.
  for (const engine::ItemConteudo& w : palavrasLicao(47, 10)) {
    jogo->ListaImagens.push_back(w.figura);
    jogo->ListaAudios.push_back(plat::AudioClip::load(w.clip));
  }
  for (int c = 0; c < 3; ++c) {
    GameObject* carta = ui::node(q.canvas, "Carta" + std::to_string(c), {-500.0f + 500.0f * static_cast<float>(c), 0, 360, 360});
    carta->add<plat::RawImage>()->texture = jogo->VersoCarta;
    carta->add<Game10>();
    // The callback holds the controller that lives on the control object, so the three cards share
    // one game state.
    carta->add<plat::Button>()->onClick.add([h = jogo->handle<Game10>(), o = carta->handle()] {
      if (h) h->BtnCarta(o.get());
    });
    jogo->ListaCartas.push_back(carta->handle());
  }
  botao(q.canvas, "BtnSom", {0, 400, 160, 160}, "", jogo, [](Game10& j, GameObject*) { j.BtnSom(); }, kSom);
  jogo->PnlEspera = espera(q.canvas, "PnlEspera");
  GameObject* fundo = &painelInicio(q, "fundoStart", {Gesto::Virar, {jogo->ListaImagens.empty() ? "" : jogo->ListaImagens.front()}, jogo->VersoCarta})->go();
  jogo->fundoStart = fundo;
  aoTocar(botaoInicio(fundo, "BtnOk", "OK"), jogo, [](Game10& j, GameObject* o) { j.PnlOK(o); });
  voltar(q.canvas, jogo);
}

// Twenty cards in four rows of five, all built showing the back picture; the faces are handed over
// separately in imagensFiguras.
void buildGame9(plat::Scene& s) {
  Quadro q = quadroLicao(s, 48, 9, ComSom::Sim);
  auto* jogo = controlador<ScriptPrincipal_cha_48_Game9>(q);
  jogo->imagemPadrao = "Imagens/GV2/l9/verso";
  jogo->imagensFiguras = figurasLicao(48, 9);
  GameObject* painel = oculto(ui::node(q.canvas, "jogoMemoria", {0, 0, 1920, 1080}));
  jogo->jogoMemoria = painel;
  for (int k = 0; k < 20; ++k) {
    const float x = -600.0f + 300.0f * static_cast<float>(k % 5);
    const float y = 300.0f - 200.0f * static_cast<float>(k / 5);
    // The number after the underscore is the pair: cards 2d and 2d + 1 share d. Card 7 is
    // "Figura7_3", partner of card 6, at column 2 and row 1, so at (0, 100).
    const std::string nome = "Figura" + std::to_string(k) + "_" + std::to_string(k / 2);
    plat::Button* b = botao(painel, nome, {x, y, 180, 180}, "", jogo,
                            [](ScriptPrincipal_cha_48_Game9& j, GameObject* o) { j.clicaCarta(o); }, jogo->imagemPadrao);
    jogo->figuras.push_back(b->go().handle());
  }
  jogo->fundoEspera = oculto(espera(q.canvas, "fundoEspera"));
  jogo->btStart = cartao(q, jogo, {Gesto::Virar, {jogo->imagensFiguras.empty() ? "" : jogo->imagensFiguras.front()}, jogo->imagemPadrao});
  voltar(q.canvas, jogo);
}

// ------------------------------------------------------------------ falling food

void buildComida(plat::Scene& s) {
  Quadro q = quadroLicao(s, 48, 6, ComSom::Sim);
  auto* jogo = controlador<ScriptPrincipalChaGame6_48>(q);
  GameObject* area = ui::node(q.canvas, "Queda", {0, 0, 1920, 1080});
  const std::vector<std::string> comidas = figurasLicao(48, 6);
  // Counts from 1 because the controller's words run from 1 to 14 and clicouBt compares n with the
  // word asked. The push at the end of the loop must keep this order, since comida[n - 1] answers
  // word n.
  for (int n = 1; n <= static_cast<int>(comidas.size()); ++n) {
    const float x = -845.0f + 130.0f * static_cast<float>(n - 1);
    // The remainder runs over 0 to 6, so heights go from 295, the same as
    // colisaoChallenge_48_6::kTopo, down to -65. Food 1 gives 5 and starts at -5, food 7 gives 0
    // and starts at 295. As 5 and 7 share no factor, any seven neighbours all differ in height.
    const float y = 295.0f - 60.0f * static_cast<float>((n * 5) % 7);  // staggered heights
    plat::Button* b = botao(area, "Comida" + std::to_string(n), {x, y, 120, 120}, "", jogo,
                            [n](ScriptPrincipalChaGame6_48& j, GameObject*) { j.clicouBt(n); }, comidas[static_cast<size_t>(n - 1)]);
    b->go().setLayer(kCamadaComida);
    b->go().add<plat::BoxCollider2D>();
    auto* rb = b->go().add<plat::Rigidbody2D>();
    // Keeps the pictures upright if contacts push them.
    rb->setFreezeRotation(true);
    rb->setLinearDrag(2000);  // under gravity scale 600 about 300 pixels a second
    b->go().add<colisaoChallenge_48_6>();
    jogo->comida.push_back(b->go().handle());
  }
  // Its upper edge is at -640 + 100 = -540, just where a 1080-high screen centred on 0 ends, so
  // food leaves the view before it is sent back up.
  GameObject* fundo = ui::node(area, "Chao", {0, -640, 1920, 200});  // below the screen's edge
  fundo->setLayer(kCamadaComida);
  // As a trigger it lets the food through and raises OnTriggerEnter2D on it; a solid floor would
  // stop the food instead.
  fundo->add<plat::BoxCollider2D>()->isTrigger = true;
  // The floor is on the food's own layer, so the layer has to be in its own list; without it food
  // would fall past the floor and not return.
  kit::camadaEncontra(kCamadaComida, {kCamadaComida});
  plat::Button* som = botao(q.canvas, "btTocaSom", {800, 440, 160, 160}, "", jogo,
                            [](ScriptPrincipalChaGame6_48& j, GameObject*) { j.tocaSom(); }, kSom);
  jogo->btTocaSom = som->go().handle();
  jogo->fundoEspera = espera(q.canvas, "fundoEspera");
  jogo->btStart = cartao(q, jogo, ouveToca(comidas));
  voltar(q.canvas, jogo);
}

// ------------------------------------------------------------------ colours

// A scene object with a sprite, a box collider and a clickLesson8.
GameObject* parteTocavel(plat::Scene& s, GameObject* pai, const std::string& nome, plat::Vec3 lugar, const std::string& sprite,
                         int id, scriptPrincipalLesson8* jogo) {
  // The box has a fixed size of 1.6 units, so the tap area does not follow the sprite's. Buckets
  // pass their number from 1 as id, while the parts of the drawing all pass 0.
  GameObject* o = s.create(nome);
  o->setParent(pai, false);
  o->setLocalPosition(lugar);
  auto* sr = o->add<plat::SpriteRenderer>();
  sr->sprite = sprite;
  sr->color = Color::white();
  o->add<plat::BoxCollider2D>()->size = {1.6f, 1.6f};
  auto* c = o->add<clickLesson8>();
  c->id = id;
  c->scriptPrincipal = jogo->handle<scriptPrincipalLesson8>();
  return o;
}

// Each of the two stages is a pair: a scene root holding the colliders and a canvas node holding
// the images and buttons. Both pairs start hidden. One scene unit equals 100 canvas pixels, and
// that ratio keeps the images lying over their colliders.
void buildLesson8(plat::Scene& s) {
  Quadro q = quadroLicao(s, 47, 8, ComSom::Sim, "", FundoEm::Cena);
  GameObject* camera = s.create("CameraLicao8");
  camera->setTag("MainCamera");
  camera->setLocalPosition({kLonge, 0, -10});
  auto* cam = camera->add<plat::Camera>();
  // Half the view's height in units: 5.4 * 2 * 100 = 1080 pixels. Changing it would shift the
  // canvas images off the scene colliders.
  cam->orthographicSize = 5.4f;
  cam->depth = 10;
  // The background behind the buckets and the drawing, filling the camera's view (1920 x 1080 screen
  // pixels at a hundred a unit, as the orthographic size says).
  GameObject* fundo = s.create("Fundo");
  fundo->setLocalPosition({kLonge, 0, 0});
  auto* pintura = fundo->add<plat::SpriteRenderer>();
  pintura->sprite = q.fundo;
  // Below the default order of 0 that the touchable sprites keep, so the background stays behind
  // them.
  pintura->sortingOrder = -10;
  // Stretches the picture to the full view whatever its size: one of 960 x 540 gets scale 2 both
  // ways. If its size cannot be read, the scale is left alone.
  if (auto tam = plat::assets().pictureSize(q.fundo))
    fundo->setLocalScale({1920.0f / static_cast<float>(tam->first), 1080.0f / static_cast<float>(tam->second), 1});
  auto* jogo = controlador<scriptPrincipalLesson8>(q);
  const std::string p = pasta(47, 8);
  const auto& cores = palavrasLicao(47, 8);  // the six paint colours, in the buckets' order
  const Color tintas[] = {{0.9f, 0.15f, 0.15f, 1}, {0.2f, 0.35f, 0.85f, 1}, {0.98f, 0.87f, 0.1f, 1},
                          {0.1f, 0.65f, 0.3f, 1},  {0.95f, 0.55f, 0.1f, 1}, {0.45f, 0.25f, 0.6f, 1}};

  GameObject* parte1 = oculto(s.create("parte1"));
  parte1->setLocalPosition({kLonge, 0, 0});
  GameObject* canvas1 = oculto(ui::node(q.canvas, "canvas1", {0, 0, 1920, 1080}));
  jogo->parte1 = parte1;
  jogo->canvas1 = canvas1;
  // The cap of six matches the length of tintas, which is indexed by n - 1; a shorter word list
  // gives fewer buckets.
  for (int n = 1; n <= std::min(6, static_cast<int>(cores.size())); ++n) {
    const float x = -7.5f + 3.0f * static_cast<float>(n - 1);
    const std::string tag = "balde" + std::to_string(n);
    for (const char* parteImagem : {"", "_tinta"}) {
      // The same x serves both worlds: bucket 2 has x = -4.5, so its images sit at -450 pixels and
      // its collider at -4.5 units, with y = -100 against -1. Move one and the other must follow.
      plat::Image* img = ui::image(canvas1, "Balde" + std::to_string(n) + parteImagem, {x * 100, -100, 200, 200},
                                   p + "balde_" + cores[static_cast<size_t>(n - 1)].texto + parteImagem, tintas[n - 1]);
      // The images let taps pass, since the bucket's touch is taken by the scene collider made
      // below.
      img->raycastTarget = false;
      img->go().setTag(tag);
    }
    // Gets the same tag as the two images, which ties the three objects of one bucket together.
    parteTocavel(s, parte1, "BaldeToque" + std::to_string(n), {x, -1, 0}, p + "lata_" + cores[static_cast<size_t>(n - 1)].texto, n,
                 jogo)->setTag(tag);
    plat::Image* circ = ui::image(canvas1, "Circulo" + std::to_string(n), {x * 100, 150, 120, 120}, "Imagens/Grendo/certo");
    circ->raycastTarget = false;
    jogo->circulos.push_back(oculto(&circ->go())->handle());
  }
  plat::Button* som = botao(canvas1, "btSom", {800, 440, 160, 160}, "", jogo, [](scriptPrincipalLesson8& j, GameObject*) { j.tocaCor(); }, kSom);
  jogo->btSom = som->go().handle();

  GameObject* parte2 = oculto(s.create("parte2"));
  parte2->setLocalPosition({kLonge, 0, 0});
  GameObject* canvas2 = oculto(ui::node(q.canvas, "canvas2", {0, 0, 1920, 1080}));
  jogo->parte2 = parte2;
  jogo->canvas2 = canvas2;
  // Three columns by two rows, 2 units apart, so the 1.6-unit boxes leave gaps of 0.4 and do not
  // overlap. Part 4 falls in column 1 of the lower row, at (-1, -1).
  for (int i = 0; i < 6; ++i)
    parteTocavel(s, parte2, "Parte" + std::to_string(i), {-3.0f + 2.0f * static_cast<float>(i % 3), i < 3 ? 1.0f : -1.0f, 0},
                 p + "desenho_" + std::to_string(i), 0, jogo);
  // The twelve colours on a painter's board at the left, in two columns of six, clear of the back
  // button above it.
  ui::image(canvas2, "Paleta", {-800, -20, 260, 700}, p + "paleta")->raycastTarget = false;
  for (int i = 0; i < 12; ++i) {
    // Even numbers go left and odd ones right, with a new row every two: colour 5 stands at x =
    // -740 and y = 250 - 100 * 2 = 50.
    const plat::Rect lugar{i % 2 ? -740.0f : -860.0f, 250.0f - 100.0f * static_cast<float>(i / 2), 84, 84};
    plat::Button* b = botao(canvas2, "Cor" + std::to_string(i), lugar, "", jogo,
                            [i](scriptPrincipalLesson8& j, GameObject*) { j.setaCor(i); }, "Imagens/Grendo/ponto");
    // The swatch's tint and the number sent to setaCor use the same index, so what is seen is what
    // is chosen; colors needs at least twelve entries.
    b->go().get<plat::Image>()->color = jogo->colors[static_cast<size_t>(i)];
    jogo->baldes2.push_back(b->go().handle());
  }
  // The opening panel: a colour heard and its bucket touched (its pictures give way to the plain card
  // when it comes back before the colouring page).
  std::vector<std::string> latas;
  for (size_t i = 0; i < std::min<size_t>(2, cores.size()); ++i) latas.push_back(p + "lata_" + cores[i].texto);
  GameObject* fundoStart = &painelInicio(q, "btStartfundo", ouveToca(latas))->go();
  jogo->btStartfundo = fundoStart;
  // Built by hand because cartao binds comeca(), while this controller starts with comecaJogo()
  // and also keeps the panel itself in btStartfundo.
  jogo->btStart = aoTocar(botaoInicio(fundoStart, "btStart", "Start"), jogo,
                          [](scriptPrincipalLesson8& j, GameObject*) { j.comecaJogo(); })->go().handle();
  aoTocar(botaoVoltar(q.canvas), jogo, [](scriptPrincipalLesson8& j, GameObject*) { j.voltar(); });
}

}  // namespace

// The builders are private to this file; these thin functions are what the books' tables can name.
void cenaGame7(plat::Scene& s) { buildGame7(s); }
void cenaGame10(plat::Scene& s) { buildGame10(s); }
void cenaLesson8(plat::Scene& s) { buildLesson8(s); }

void cenaCha48Game12(plat::Scene& s) { ligaPontosDuasPartes<ScriptPrincipal_cha_48_Game12>(s); }
void cenaGame9Livro48(plat::Scene& s) { buildGame9(s); }
void cenaComida(plat::Scene& s) { buildComida(s); }
void cenaCha11(plat::Scene& s) { buildCha11(s); }

void cenaCha11Dois(plat::Scene& s) {
  ligaPontosDuasPartes<cha11_2>(s);
  // Has to come after the build, which creates the roots. The first root must be the object
  // carrying the start record, as the result of get is used unchecked.
  s.roots().front()->get<engine::gravaDidaticos>()->siglaLivro = "gv3";  // a marker of book 49
}

}  // namespace grendo
