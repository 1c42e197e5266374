/*
 * Builds the Grendo scenes object by object: the sticker albums, the claw and the lesson games. A
 * lesson builder asks quadroLicao for a canvas and a controller, adds the game component to that
 * controller, hangs pictures and buttons on the canvas, then fills the game's fields and rounds
 * from the word table. Control comes back the other way: a tap reaches the game through a handle
 * that is tested before the call. ouveEscolhe, rodadasSom and buildGv1L12 hold the layouts that
 * several lessons share, and the short functions near the end choose their settings. Nothing is
 * kept here from one build to the next.
 */
#include "activities/grendo/scenes.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "activities/grendo/album.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/instrucao.h"
#include "activities/grendo/cenas_arrastar.h"
#include "activities/grendo/cenas_livro47.h"
#include "activities/grendo/cenas_livro48.h"
#include "activities/grendo/cenas_livro49.h"
#include "activities/grendo/cenas_toque.h"
#include "activities/grendo/game1.h"
#include "activities/grendo/gv1_l12.h"
#include "activities/grendo/ouve_escolhe.h"
#include "activities/grendo/recompensas.h"
#include "activities/grendo/rodadas_som.h"
#include "engine/grava_didaticos.h"
#include "engine/kvy_tween.h"
#include "platform/ui/animation.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace ui = plat::ui;
using plat::Color;
using plat::GameObject;

namespace {

constexpr int kOrdemCanvas = 20;  // above the map
const char* const kSom = "Imagens/Grendo/som";

// Hands its argument back, so that it can wrap the creation of an object and the result can still
// be stored or turned into a handle in the same expression.
GameObject* oculto(GameObject* o) {
  o->setActive(false);
  return o;
}

// With raycastTarget off a touch passes through the picture to whatever button lies under it; a
// picture that has to answer taps must not be made with this.
plat::Image* enfeite(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& sprite,
                     Color cor = Color::white()) {
  plat::Image* img = ui::image(pai, nome, r, sprite, cor);
  img->raycastTarget = false;
  return img;
}

// The game's own audio source, on the controller's object.
plat::AudioSource* fonte(GameObject* o) {
  // Adds one more source at each call. playOnAwake is off so that a source given its clip while
  // the scene is built, like the claw's or a Game1 part's, does not sound by itself when the scene
  // opens.
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// T is deduced from `alvo` and from `metodo` alike, and the two must agree. A method inherited
// from a base class therefore needs the target cast to that base, as rodadasSom does for its
// BtnSom.
template <class T>
void botao(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo, T* alvo,
           void (T::*metodo)(), const std::string& sprite = "") {
  aoTocar(ui::button(pai, nome, r, rotulo, sprite), alvo, metodo);
}

std::string numerado(const std::string& prefixo, int n) { return prefixo + std::to_string(n); }

}  // namespace

// ------------------------------------------------------------------ albums

void buildAlbum(plat::Scene& s, int livro) {
  GameObject* controleScore = s.create("controleScore");
  controleScore->add<engine::IKVYTween>();
  GameObject* canvas = ui::canvas(s, "Canvas", kOrdemCanvas);
  // Book 47 has no number in its folder: 47 gives "Imagens/Score/", 48 gives "Imagens/Score2/" and
  // 49 gives "Imagens/Score3/".
  const std::string pasta = "Imagens/Score" + std::string(livro == 47 ? "" : std::to_string(livro - 46)) + "/";
  enfeite(canvas, "Album", {0, 0, 1920, 1080}, pasta + "album");
  AlbumFigurinhas* album = nullptr;
  // One of these three lines must match, for `album` is used right after them: `livro` has to be
  // 47, 48 or 49, the values registerScenes passes.
  if (livro == 47) album = canvas->add<Score>();
  if (livro == 48) album = canvas->add<Score2>();
  if (livro == 49) album = canvas->add<Score3>();
  album->audioSource = fonte(canvas);
  // The spot where a sticker just won is presented; the album moves it from here to its own place
  // in the grid once it is tapped.
  album->PosicaoReferencia = ui::node(canvas, "PosicaoReferencia", {0, -330, 10, 10});
  for (int n = 1; n <= AlbumFigurinhas::kFigurinhas; ++n) {
    const int i = n - 1;
    // Two rows of six, filled from the left. Sticker 8 has i = 7, so column 1 and row 1: x = -750
    // + 300 = -450 and y = 250 - 330 = -80. The integer division i / 6 has to come before the
    // cast, or the rows would slope.
    const float x = -750.0f + 300.0f * static_cast<float>(i % 6), y = 250.0f - 330.0f * static_cast<float>(i / 6);
    plat::Button* b = ui::button(canvas, numerado("Figurinha", n), {x, y, 220, 260}, "", numerado(pasta + "figurinha", n));
    // Buttons start switched off, so that a sticker already in its place does not answer taps; the
    // one being presented is switched on by the album.
    b->interactable = false;
    b->transition = plat::Transition::None;  // a collected sticker, its button off, is drawn as it is
    b->onClick.add([h = album->handle<AlbumFigurinhas>()] {
      if (h) h->ClicouImg();
    });
    // Pushed in order of number and hidden: sticker n sits at index n - 1, and the album shows
    // those that are due.
    album->ListaImagens.push_back(oculto(&b->go())->handle());
  }
  album->pnlEspera = oculto(&veu(canvas, "pnlEspera")->go());
  // The way out has to work while the waiting panel is up: the album test leaves by this button
  // straight after tapping a sticker.
  aoTocar(kit::rotulo(botaoClaro(canvas, "btnVoltar", {780, 440, 260, 110}, "Voltar"), "back"), album, &AlbumFigurinhas::btnVoltar);
}

// ------------------------------------------------------------------ the claw

void buildGarra(plat::Scene& s) {
  GameObject* canvas = ui::canvas(s, "Canvas", kOrdemCanvas);
  enfeite(canvas, "Fundo", {0, 0, 1920, 1080}, "Imagens/GV3/Dictation/fundoGarra");
  // Picture, sound, animation and path all sit on this one object, and the held picture is its
  // child, so it is carried along when the claw moves.
  GameObject* garra = ui::node(canvas, "Garra", {0, 200, 400, 600});
  auto* desenho = garra->add<plat::Image>();  // the claw itself, behind what it holds
  desenho->sprite = "Imagens/GV3/Dictation/garra";
  desenho->raycastTarget = false;
  auto* som = fonte(garra);
  som->clip = plat::AudioClip::load("Sons/GV3/garra");
  auto* claw = garra->add<chamaAnimacao>();
  GameObject* figura = ui::node(garra, "objNaGarra", {0, -250, 300, 300});
  auto* raw = figura->add<plat::RawImage>();
  // A first picture for the claw to hold; the claw reaches the object through objNaGarra and can
  // put another there.
  raw->texture = "Imagens/GV3/Dictation/images_stickers/gv3img0";
  raw->raycastTarget = false;
  claw->objNaGarra = raw->handle<plat::RawImage>();
  auto* anima = garra->add<plat::Animator>();
  anima->addState("garra", 5, false);
  // The event is tied to the state by the name "garra" and placed at the same 5 the state was
  // given. Change the name or the number in both calls together. "chamaBonus" is looked up by its
  // text, so renaming the method means changing this string too.
  anima->addEvent("garra", 5, "chamaBonus");
  garra->add<TrajetoGarra>()->figura = figura->handle();
}

// ------------------------------------------------------------------ listen-and-pick rounds

namespace {

// Round r asks for word r; the wrong pictures are the words `errados` places further on in the table.
// `args` go to the game's constructor.
template <class T, class... A>
void ouveEscolhe(plat::Scene& s, int livro, int numero, const std::vector<size_t>& errados, A... args) {
  // The right picture plus the wrong ones. `errados` needs two or three offsets: two are read for
  // every round below, and `respostas` has names for no more than four pictures.
  const int figuras = static_cast<int>(errados.size()) + 1;
  Quadro l = quadroLicao(s, livro, numero, ComSom::Nao);
  auto* jogo = l.controle->add<T>(args...);
  fonte(l.controle);
  jogo->somAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->somErro = plat::AudioClip::load("Sons/nao");
  const char* respostas[] = {"certo", "errado2", "errado3", "errado4"};
  // Spreads the pictures evenly over 1500 units, each in the middle of its share. Three have a
  // step of 500 and stand at -500, 0 and 500; four have 375 and stand at -562.5, -187.5, 187.5 and
  // 562.5.
  const float passo = 1500.0f / static_cast<float>(figuras);
  for (int i = 0; i < figuras; ++i) {
    const float x = -750.0f + passo * (static_cast<float>(i) + 0.5f);
    // an empty place until the first round puts its pictures there
    plat::Button* b = ui::button(l.canvas, numerado("Item", i), {x, -60, 300, 300}, "", "Imagens/Grendo/lugar");
    // The answer is copied into the callback as a string of its own, because `respostas` is gone
    // by the time a tap comes. Item0 answers "certo", the others their "errado" name.
    b->onClick.add([h = jogo->template handle<T>(), r = std::string(respostas[i])] {
      if (h) h->testaAcerto(r);
    });
    jogo->itens.push_back(b->go().handle());
  }
  jogo->fundoCerto = oculto(&enfeite(l.canvas, "fundoCerto", {0, 0, 320, 320}, "Imagens/Grendo/certo")->go());
  jogo->fundoErrado1 = oculto(&enfeite(l.canvas, "fundoErrado1", {0, 0, 320, 320}, "Imagens/Grendo/errado")->go());
  jogo->fundoErrado2 = oculto(&enfeite(l.canvas, "fundoErrado2", {0, 0, 320, 320}, "Imagens/Grendo/errado")->go());
  jogo->fundoErrado3 = oculto(&enfeite(l.canvas, "fundoErrado3", {0, 0, 320, 320}, "Imagens/Grendo/errado")->go());
  // Just the four-picture game gets a button to hear the word again. It starts hidden, and with
  // three pictures btSom is left as the game's class made it.
  if (figuras == 4) {
    plat::Button* som = ui::button(l.canvas, "btSom", {0, 330, 160, 160}, "", kSom);
    som->onClick.add([h = jogo->template handle<T>()] {
      if (h) h->tocarSom();
    });
    jogo->btSom = oculto(&som->go());
  }
  jogo->fundoEspera = &veu(l.canvas, "fundoEspera")->go();
  ComoJogar como{Gesto::Tocar, {}, ""};  // a word heard, its picture touched
  for (const engine::ItemConteudo& p : palavrasDaCena(s, livro, numero))
    if (como.figuras.size() < 2) como.figuras.push_back(p.figura);
  plat::Button* comeca = cartaoInicio(l, "btStart", "Start", como);
  comeca->onClick.add([h = jogo->template handle<T>()] {
    if (h) h->ComecaJogo();
  });
  jogo->btStart = &comeca->go();
  // BtnVoltar belongs to the base class OuveEscolhe, so the game is passed as that base.
  aoTocar(botaoVoltar(l.canvas), static_cast<OuveEscolhe*>(jogo), &OuveEscolhe::BtnVoltar);
  const auto& palavras = palavrasDaCena(s, livro, numero);
  const size_t n = palavras.size();
  for (size_t r = 0; r < n; ++r) {
    // Counts on from word r and wraps round the table. With 12 words and offsets {1, 5, 7}, round
    // 10 takes words 11, 3 and 5. The offsets must leave different remainders, none of them zero,
    // when divided by n, or a word turns up twice in a round: {1, 2} needs at least three words
    // and {1, 5, 7} at least eight. With no words the loop never runs, so there is no division by
    // zero.
    auto figura = [&](size_t k) { return palavras[(r + errados[k]) % n].figura; };
    imgsRodadas ir;
    ir.imgCerta = palavras[r].figura;
    ir.imgErrada1 = figura(0);
    ir.imgErrada2 = figura(1);
    if (errados.size() > 2) ir.imgErrada3 = figura(2);
    ir.audioLicao = plat::AudioClip::load(palavras[r].clip);
    jogo->imagensRodadas.push_back(ir);
  }
}

// ------------------------------------------------------------------ shuffled sound rounds

template <class T, class... A>
void rodadasSom(plat::Scene& s, int livro, int numero, A... args) {
  const std::vector<std::string> figuras = figurasDaCena(s, livro, numero);
  Quadro l = quadroLicao(s, livro, numero, ComSom::Nao);
  auto* jogo = l.controle->add<T>(args...);
  // The test is made at compile time, so the other game classes need no clipsPalavras member to be
  // built by this template.
  if constexpr (std::is_same_v<T, RodadasLicao>)
    for (const engine::ItemConteudo& p : palavrasDaCena(s, livro, numero)) jogo->clipsPalavras.push_back(p.clip);
  fonte(l.controle);
  jogo->acAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->acErro = plat::AudioClip::load("Sons/nao");
  // Read from the controller and used at once, so the start record has to be there already;
  // quadroLicao must come before this line.
  jogo->gravaD = l.controle->get<engine::gravaDidaticos>()->template handle<engine::gravaDidaticos>();
  const int n = static_cast<int>(figuras.size());
  // Up to five answers stand in one row; more are split in two, the first row taking the odd one.
  // Seven give 4 and 3, eight give 4 and 4. With no answers this is 0, but the loop that divides
  // by it does not run.
  const int porLinha = n > 5 ? (n + 1) / 2 : n;
  for (int i = 0; i < n; ++i) {
    // The second row uses the same columns as the first, from the left. Of seven answers, number 4
    // has column 0 and stands at x = -562.5, right under number 0.
    const float x = -750.0f + 1500.0f / static_cast<float>(porLinha) * (static_cast<float>(i % porLinha) + 0.5f);
    const float y = i < porLinha ? 100.0f : -250.0f;
    plat::Button* b = ui::button(l.canvas, numerado("Resposta", i), {x, y, 240, 240}, "", figuras[static_cast<size_t>(i)]);
    b->onClick.add([h = jogo->template handle<T>(), i] {
      if (h) h->clicouBotoes(i);
    });
    // All the answers go into one list or the other, in order, so the number `i` sent by a tap is
    // also the index of its object in the list that was filled.
    if (jogo->some()) {
      jogo->itensSumir.push_back(b->go().handle());
    } else {
      if constexpr (std::is_same_v<T, RodadasLicao>)  // drawn as it is (a colour its colour), ringed once found
        oculto(&enfeite(&b->go(), "Achado", {0, 0, 270, 270}, "Imagens/Grendo/certo")->go());
      else
        b->go().template get<plat::Image>()->color = {0.6f, 0.6f, 0.6f, 1};  // dimmed until lit up
      jogo->itensResposta.push_back(b->go().handle());
    }
  }
  if constexpr (std::is_same_v<T, ScriptPrincipal_cha_Game9>) l.canvas->add<Script_cha_botoes_Game9>();
  botao(l.canvas, "BtnSom", {0, 400, 160, 160}, "", static_cast<RodadasSom*>(jogo), &RodadasSom::tocarSom, kSom);
  jogo->imgEspera = oculto(&veu(l.canvas, "imgEspera")->go());
  GameObject* janela = &painelInicio(l, "janStart", {Gesto::Tocar, figuras, ""})->go();
  aoTocar(botaoInicio(janela, "BtnStart", "Start"), static_cast<RodadasSom*>(jogo), &RodadasSom::clicouStart);
  jogo->janStart = janela;
  aoTocar(botaoVoltar(l.canvas), static_cast<RodadasSom*>(jogo), &RodadasSom::BtnVoltar);
}

}  // namespace

// ------------------------------------------------------------------ Game1 and gv1_l12

namespace {

// The words are dealt out to the pictures in turn: `palavra` runs on across both, so picture 0
// takes word 0 and picture 1 takes words 1 and 2, as parts "0_0", "1_0" and "1_1". Reordering the
// lesson's words therefore moves them to other pictures.
void buildGame1(plat::Scene& s) {
  Quadro l = quadroLicao(s, 47, 1, ComSom::Nao);
  auto* jogo = l.controle->add<Game1>();
  jogo->AudioAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->AudioErro = plat::AudioClip::load("Sons/nao");
  // Two pictures: a tree of one part, then a house of two (door, window): the lesson's words in order.
  const auto& palavras = palavrasLicao(47, 1);
  const std::vector<size_t> partes = {1, 2};
  size_t palavra = 0;
  for (size_t q = 0; q < partes.size(); ++q) {
    const std::string qs = std::to_string(q);
    GameObject* figura = oculto(ui::node(l.canvas, "Figura" + qs, {0, -40, 1400, 800}));
    jogo->listaImagens.push_back(figura->handle());
    jogo->listaNumeroSubQuestao.push_back(static_cast<int>(partes[q]));
    // Fills the whole figure and is made before the parts, so a tap that misses them lands here
    // and counts as a wrong one.
    plat::Button* vazio = ui::button(figura, qs + "_vazio", {0, 0, 1400, 800}, "", "Imagens/GV1/l1/vazio" + qs);
    fonte(&vazio->go());
    vazio->onClick.add([h = jogo->handle<Game1>()] {
      if (h) h->ButtonErrado();
    });
    // The faint finished picture lies over the `_vazio` button; being made with enfeite, it lets
    // the taps through to it.
    enfeite(figura, qs + "_completo", {0, 0, 1200, 700}, "Imagens/GV1/l1/completo" + qs, {1, 1, 1, 0.3f});
    for (size_t p = 0; p < partes[q] && palavra < palavras.size(); ++p, ++palavra) {
      const float x = -300.0f + 600.0f * static_cast<float>(p);
      plat::Image* parte = ui::image(figura, qs + "_" + std::to_string(p), {x, 0, 300, 300}, palavras[palavra].figura,
                                     {0.5f, 0.5f, 0.5f, 1});
      parte->go().add<spriteclick>();
      fonte(&parte->go())->clip = plat::AudioClip::load(palavras[palavra].clip);
    }
  }
  botao(l.canvas, "BtnSom", {0, 440, 160, 160}, "", jogo, &Game1::TocarSomSubQuestao, kSom);
  jogo->PnlEspera = oculto(&veu(l.canvas, "PnlEspera")->go());
  ComoJogar como{Gesto::Tocar, {}, ""};
  for (size_t i = 0; i < std::min<size_t>(2, palavras.size()); ++i) como.figuras.push_back(palavras[i].figura);
  GameObject* abertura = &painelInicio(l, "PnlInicio", como)->go();
  botaoInicio(abertura, "BtnOk", "OK")->onClick.add([h = jogo->handle<Game1>(), p = abertura->handle()] {
    if (h) h->pnlBtnOk(p.get());
  });
  aoTocar(botaoVoltar(l.canvas), jogo, &Game1::BtnVoltar);
}

// Lesson 12's words two by two (a right one and its opposite); another lesson's (`pares` false) one
// turn per word, the next word's picture beside it and the word heard again after a right tap.
void buildGv1L12(plat::Scene& s, int livro = 47, int numero = 12, int figurinha = 12, bool pares = true) {
  Quadro l = quadroLicao(s, livro, numero, ComSom::Nao);
  auto* jogo = l.controle->add<gv1_l12>(livro, figurinha);
  jogo->audioSource = fonte(l.controle)->handle<plat::AudioSource>();
  jogo->audioAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->audioErro = plat::AudioClip::load("Sons/nao");
  // The lesson's words two by two: sun and moon, big and small, happy and sad.
  const auto& palavras = palavrasDaCena(s, livro, numero);
  const size_t n = palavras.size();
  // In pairs, six words give turns (0, 1), (2, 3) and (4, 5), and an odd last word gets no turn.
  // One by one, three words give (0, 1), (1, 2) and (2, 0), the last wrapping round. A single word
  // gives no turn, since it would be its own wrong picture.
  for (size_t k = 0; n > 1 && (pares ? k + 1 < n : k < n); k += pares ? 2 : 1) {
    const size_t outra = pares ? k + 1 : (k + 1) % n;
    Turno t;
    t.ImagemCerta = palavras[k].figura;
    t.ImagemErrada = palavras[outra].figura;
    t.AudioAntes = plat::AudioClip::load(palavras[k].clip);
    t.AudioDepois = t.AudioAntes;  // the right picture's word again
    jogo->Turnos.push_back(t);
  }
  for (const char* nome : {"objPerg1", "objPerg2"}) {
    const float x = std::string(nome) == "objPerg1" ? -400.0f : 400.0f;
    GameObject* b = ui::node(l.canvas, nome, {x, -40, 500, 500});
    b->add<plat::RawImage>();
    b->add<plat::Button>()->onClick.add([h = jogo->handle<gv1_l12>(), o = b->handle()] {
      if (h) h->CliqueBtn(o.get());
    });
    (std::string(nome) == "objPerg1" ? jogo->objPerg1 : jogo->objPerg2) = b;
    // The marks are stored right then wrong for objPerg1, then the same for objPerg2, so indices 0
    // and 1 belong to the left picture and 2 and 3 to the right.
    jogo->ImagensAcertoErro.push_back(oculto(&enfeite(b, std::string(nome) + "Acerto", {0, 0, 520, 520}, "Imagens/Grendo/certo")->go())->handle());
    jogo->ImagensAcertoErro.push_back(oculto(&enfeite(b, std::string(nome) + "Erro", {0, 0, 520, 520}, "Imagens/Grendo/errado")->go())->handle());
  }
  botao(l.canvas, "BtnSom", {0, 400, 160, 160}, "", jogo, &gv1_l12::BtnTocarSom, kSom);
  jogo->pnlEspera = oculto(&veu(l.canvas, "pnlEspera")->go());
  ComoJogar como{Gesto::Tocar, {}, ""};
  // A lesson with fewer than two words has no turns, and front() may not be called on an empty
  // list; the start panel then shows no example pictures.
  if (!jogo->Turnos.empty()) como.figuras = {jogo->Turnos.front().ImagemCerta, jogo->Turnos.front().ImagemErrada};
  GameObject* abertura = &painelInicio(l, "PnlInicio", como)->go();
  botaoInicio(abertura, "BtnOk", "OK")->onClick.add([h = jogo->handle<gv1_l12>(), p = abertura->handle()] {
    if (h) h->PnlOk(p.get());
  });
  aoTocar(botaoVoltar(l.canvas), jogo, &gv1_l12::btnVoltar);
}

}  // namespace

void ouveEscolheLicao(plat::Scene& s, int livro, int licao, int figurinha, int figuras, int vitorias) {
  const int palavras = static_cast<int>(palavrasDaCena(s, livro, licao).size());
  // Right answers needed to win. With 8 words, `vitorias` 5 gives 5, while 0 or 10 gives 8, so the
  // goal does not go past the words there are.
  const int rodadas = std::max(1, vitorias > 0 ? std::min(vitorias, palavras) : palavras);  // no words: never won
  // Any `figuras` other than 4 is laid out with three pictures. The arguments after `errados` in
  // the next call go to the game's constructor, in that order.
  const std::vector<size_t> errados = figuras == 4 ? std::vector<size_t>{1, 2, 3} : std::vector<size_t>{1, 2};
  ouveEscolhe<OuveEscolheLicao>(s, livro, licao, errados, livro, figurinha, rodadas, figuras);
}

void rodadasLicao(plat::Scene& s, int livro, int licao, int figurinha, bool some) {
  const int palavras = static_cast<int>(palavrasDaCena(s, livro, licao).size());
  rodadasSom<RodadasLicao>(s, livro, licao, livro, figurinha, palavras, some);
}

void turnosLicao(plat::Scene& s, int livro, int licao, int figurinha, bool pares) {
  buildGv1L12(s, livro, licao, figurinha, pares);
}

void cenaGame1(plat::Scene& s) { buildGame1(s); }
// Runs on buildGv1L12's defaults: book 47, lesson 12, sticker 12, words in pairs.
void cenaGv1L12(plat::Scene& s) { buildGv1L12(s); }
void cenaGame9(plat::Scene& s) { rodadasSom<ScriptPrincipal_cha_Game9>(s, 47, 9); }
void cenaG7(plat::Scene& s) { ouveEscolhe<gv2_cha_ScriptPrincipal_g7>(s, 48, 7, {1, 2}); }
// Three offsets make four pictures, so this scene also gets the btSom button.
void cenaCha5(plat::Scene& s) { ouveEscolhe<cha5>(s, 49, 5, {1, 5, 7}); }
void cenaCha6(plat::Scene& s) { rodadasSom<cha6>(s, 49, 6); }
void cenaCha7(plat::Scene& s) { rodadasSom<cha7>(s, 49, 7); }
void cenaCha9(plat::Scene& s) { ouveEscolhe<cha9>(s, 49, 9, {1, 2}); }

[[gnu::section(".text.startup")]] void registerScenes() {
  registraLivro47();
  registraLivro48();
  registraLivro49();
  // A registered builder receives the scene alone, so a small lambda fixes the book for each
  // album; buildGarra already has the right shape.
  plat::Registry::addScene("GameScore", [](plat::Scene& s) { buildAlbum(s, 47); });
  plat::Registry::addScene("GameScore2", [](plat::Scene& s) { buildAlbum(s, 48); });
  plat::Registry::addScene("GameScore3", [](plat::Scene& s) { buildAlbum(s, 49); });
  plat::Registry::addScene(kCenaGarra, &buildGarra);
}

}  // namespace grendo
