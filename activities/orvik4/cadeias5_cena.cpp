/*
 * Builds three challenge scenes as chains of screens on one canvas, ending at a shared score
 * panel. Each `cadeia5_*` function lists its screens in playing order, each with a builder that
 * makes the screen and returns it with a `liga` function. `montaDesafio` runs the builders, then
 * uses `liga` to tell each screen which one follows, since the next screen does not exist yet
 * while the current one is built. Most builders start from `tela`, fill a component's fields and
 * wire the buttons to it through handles that are tested at each click.
 */
#include "activities/orvik4/cadeias5_cena.h"

#include <array>
#include <type_traits>
#include <utility>

#include "activities/kit/camada.h"
#include "activities/kit/instrucao.h"
#include "activities/kit/placar.h"
#include "activities/orvik4/aparencia.h"
#include "activities/orvik4/arraste_frase.h"
#include "activities/orvik4/fechadoras.h"
#include "activities/orvik4/preenche_letras.h"
#include "activities/orvik4/refeitas.h"
#include "activities/orvik4/telas5.h"
#include "engine/conteudo_tela.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "engine/teclado.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace orvik4 {

namespace {

using plat::GameObject;

plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load("Sons/orvik4/" + nome); }
// For this challenge's own pictures; those under "Imagens/orvik45/" are written out in full where
// they are used.
std::string figura(const std::string& nome) { return "Imagens/orvik4/" + nome; }

// A hidden full-screen screen object with its background and its instruction (the table's texts
// under `instrucao`; none when it is "") at the top.
GameObject* tela(Desafio& d, const std::string& nome, const std::string& instrucao) {
  // The node takes the screen's name, and `nome` also prefixes its background, title and blocker,
  // so these stay distinct between screens that share the canvas.
  GameObject* t = plat::ui::node(d.canvas, nome, {0, 0, 1920, 1080});
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo");
  plat::Text* titulo = plat::ui::text(t, nome + "Titulo", {0, 470, 1400, 80}, "", 40);
  titulo->raycastTarget = false;
  if (!instrucao.empty()) kit::instrucao(titulo, instrucao);
  // Hidden from the start, so that the whole chain can be built at once; `montaDesafio` shows the
  // first screen.
  t->setActive(false);
  return t;
}

// A dark veil over the whole screen, made hidden. Call it after the screen's other children: later
// siblings are drawn on top, so one made earlier would lie under the buttons it has to cover.
plat::Obj bloqueio(GameObject* t) {
  GameObject* b = &plat::ui::panel(t, t->name() + "Bloqueio", {0, 0, 0, 0.2f})->go();
  b->setActive(false);
  return b;
}

plat::Comp<plat::AudioSource> fonte(GameObject* t) {
  auto* a = t->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// ---- the typed-answer and picker screens (telas5.h)

template <class T>
TelaMontada daTela(T* t) {
  // `liga` may run long after the screen was made, so it holds a handle and tests it instead of
  // keeping the bare pointer.
  plat::Comp<T> h = t;
  return {&t->go(), [h](GameObject* p) { if (h) h->ProximoJogo = p; }};
}

// Turns a `Monta` function, which knows only the canvas and a name, into the builder signature
// that the chain tables hold. It is a template argument so that the result is a plain function
// whose address can go in a row.
template <class T, T* (*Monta)(GameObject*, const std::string&)>
TelaMontada seletor(Desafio& d, const std::string& nome) {
  return daTela(Monta(d.canvas, nome));
}

// ---- letter fill: the opener of each chain

template <class T>
std::string nomeBotao(const std::string& letra) {
  // The object name of a letter button depends on the screen type: for "A" it is "A2" in
  // `Orvi4_3_part1`, "BtA" in `Orvi4_5_part1` and "A" otherwise. The label and the letter sent on
  // a click stay "A".
  if constexpr (std::is_same_v<T, Orvi4_3_part1>) return letra + "2";
  if constexpr (std::is_same_v<T, Orvi4_5_part1>) return "Bt" + letra;
  return letra;
}

// Six pictures under their covers, the word's boxes above the 26 letter buttons. The pictures are
// the table's words of the screen (book 5, unit `unidade`), in the order of the screen's words.
template <class T>
TelaMontada letras(Desafio& d, const std::string& nome, int unidade) {
  // The screen's name is also its key in the content table, so renaming a row in `cadeia5_3` or
  // `cadeia5_5` changes which words are loaded.
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, unidade, nome);
  GameObject* o = tela(d, nome, a.instrucao);
  auto* t = o->add<T>();
  auto h = t->template handle<T>();
  t->JogoAtual = o;
  GameObject* moldura = &plat::ui::image(o, "Moldura", {0, 250, 1700, 250}, "Imagens/orvik45/moldura")->go();
  t->Moldura = moldura;
  for (int i = 0; i < 6; ++i) {
    // Six columns 280 apart, centred on the screen: x runs from -700 to 700.
    const plat::Rect r{-700.0f + 280 * i, 250, 220, 220};
    // With fewer than six words the remaining pictures get an empty name, but their covers are
    // still made, so `TampaoQuadro` has six entries whatever the table holds.
    const std::string imagem = static_cast<size_t>(i) < a.palavras.size() ? a.palavras[static_cast<size_t>(i)].figura : "";
    plat::ui::image(o, "Figura" + std::to_string(i), r, imagem)->raycastTarget = false;
    // The cover uses the picture's own rectangle and is made after it, so it hides it completely.
    plat::Image* tampa = plat::ui::image(o, "Tampao" + std::to_string(i), r, "Imagens/orvik45/tampa");
    tampa->raycastTarget = false;
    t->TampaoQuadro.push_back(&tampa->go());
  }
  GameObject* painel = plat::ui::node(o, "PainelLetras", {0, 30, 1400, 140});
  auto* linha = painel->add<plat::HorizontalLayoutGroup>();
  linha->spacing = 16;
  linha->childForceExpandWidth = false;
  linha->childAlignment = plat::TextAnchor::MiddleCenter;
  t->PainelLetras = painel;
  // A model of one letter box, kept hidden. The underline is its child, so it goes wherever the
  // model goes.
  plat::Text* modelo = plat::ui::text(o, "LetraModelo", {0, 0, 110, 120}, "", 72);
  modelo->raycastTarget = false;
  plat::ui::text(&modelo->go(), "Underline", {0, -20, 100, 90}, "_", 64)->raycastTarget = false;
  modelo->go().setActive(false);
  t->LetrasPalavra = &modelo->go();
  GameObject* botoes = plat::ui::node(o, "PainelBotoes", {0, -300, 1800, 300});
  for (int i = 0; i < 26; ++i) {
    const std::string l(1, static_cast<char>('A' + i));
    // Two rows of 13: "A" (i = 0) stands at x -780 in the upper row, "M" (i = 12) at 780, and "N"
    // (i = 13) starts the lower row at -780 again.
    plat::Button* b = plat::ui::button(botoes, nomeBotao<T>(l), {-780.0f + 130 * (i % 13), i < 13 ? 70.0f : -70.0f, 110, 110}, l);
    plat::Obj eu = &b->go();
    // The letter and the button handle are captured by value, because the loop's own variables are
    // gone by the time of a click.
    b->onClick.add([h, l, eu] {
      if (!h) return;
      if constexpr (std::is_same_v<T, Orvi4_1_part1>) h->ChamaValidaCliqueObj(eu);
      h->ChamaValidaClique(l);
    });
  }
  t->PainelBotoes = botoes;
  if constexpr (std::is_same_v<T, Orvi4_3_part1>) {
    t->CaudaCachorro0 = &plat::ui::image(o, "CaudaCachorro0", {850, -60, 80, 80}, figura("cauda0"))->go();
    plat::Image* cima = plat::ui::image(o, "CaudaCachorro1", {850, -30, 80, 80}, figura("cauda1"));
    // Only the image is switched off; the object itself stays active, unlike the covers and
    // blockers, which are toggled as whole objects.
    cima->setEnabled(false);
    t->CaudaCachorro1 = &cima->go();
  }
  if constexpr (std::is_same_v<T, Orvi4_5_part1>)
    t->Bola = &plat::ui::image(o, "Bola", {850, -118, 90, 90}, figura("bola"), {1, 0.5f, 0.1f, 1})->go();
  t->Orelha = fonte(o);
  // Only the position tells these clips apart, so the order must be kept.
  t->Sons = {som("fim"), som("erro"), som("acerto"), som("festa")};
  // One clip per word, in table order, so that index i is the word of picture i. The pictures stop
  // at six; this list does not.
  for (const engine::ItemConteudo& p : a.palavras) t->SonsPalavras.push_back(plat::AudioClip::load(p.clip));
  botaoOuvir(o, "OuvirPalavra", {-830, 30, 120, 120})->onClick.add([h] { if (h) h->OuvePalavra(); });
  t->Bloqueio = bloqueio(o);
  return {o, [h](GameObject* p) { if (h) h->ProximoJogo = p; }};
}

// ---- drag to sentence

struct Peca {
  // Serves both as the label on the piece and as the name of its object.
  const char* texto;
  const char* tag;  // "Resposta 1", "Resposta 2" or another
};

// The sentence lines with their gaps ("Image1", "Image2" under the zones "Zona1", "Zona2"), the
// word pieces in a row below, the button "Ouvir" that plays the sentence (clip 0).
template <class T>
TelaMontada frase(Desafio& d, const std::string& nome, const std::string& linha1, const std::string& linha2,
                  const std::vector<Peca>& pecas, const std::string& somFrase) {
  // The tag on a piece decides where it belongs: "Resposta 1" matches the first gap and "Resposta
  // 2" the second. The zones made below carry the same tags.
  GameObject* o = tela(d, nome, "listen_drag");
  plat::Text* r1 = plat::ui::text(o, "Resposta1", {0, 360, 1600, 90}, linha1, 56);
  plat::Text* r2 = plat::ui::text(o, "Resposta2", {0, 140, 1600, 90}, linha2, 56);
  r1->raycastTarget = r2->raycastTarget = false;
  // A gap is two objects on one rectangle: the visible picture, and a fully transparent zone that
  // carries the tag and the trigger collider. Neither takes touches.
  auto lacuna = [&](const std::string& zona, const std::string& imagem, const std::string& tag, plat::Rect r) {
    plat::ui::image(o, imagem, r, "Imagens/orvik45/lacuna")->raycastTarget = false;
    plat::Image* z = plat::ui::image(o, zona, r, "", {0, 0, 0, 0});
    z->raycastTarget = false;
    z->go().setTag(tag);
    z->go().add<plat::BoxCollider2D>()->isTrigger = true;
  };
  // Far enough apart that a piece never overlaps both.
  lacuna("Zona1", "Image1", "Resposta 1", {0, 260, 320, 90});
  // The first gap ends at y 215 and the second begins at 85, which leaves 130 between them against
  // a piece height of 110. A one-line sentence gets no second zone.
  if (!linha2.empty()) lacuna("Zona2", "Image2", "Resposta 2", {0, 40, 320, 90});
  std::vector<FraseArraste*> comps;
  // Centres the row with 360 between pieces: three pieces stand at -360, 0 and 360, four at -540,
  // -180, 180 and 540. The list must hold at least one piece, both for this subtraction and for
  // `comps.front()` below.
  const float x0 = -static_cast<float>(pecas.size() - 1) * 180.0f;
  for (size_t i = 0; i < pecas.size(); ++i) {
    plat::Button* b = plat::ui::button(o, pecas[i].texto, {x0 + 360.0f * static_cast<float>(i), -300, 300, 110}, pecas[i].texto);
    b->go().setTag(pecas[i].tag);
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    comps.push_back(b->go().add<T>());
  }
  plat::Button* ouvir = botaoOuvir(o, "Ouvir", {-820, 360, 130, 130});
  // The button has no player of its own and plays through a piece; the first one serves.
  plat::Comp<FraseArraste> primeira = comps.front();
  ouvir->onClick.add([primeira] { if (primeira) primeira->ChamaTocaSom(0); });
  // Clips 0 to 2 are all the sentence, 3 is for a right answer and 4 for a wrong one. The pieces
  // are joined only now, when all of them exist, and they share one audio source, one blocker and
  // both text lines.
  juntaPecas(comps, {som(somFrase), som(somFrase), som(somFrase), som("acerto"), som("erro")}, fonte(o), r1, r2,
             bloqueio(o), o);
  // `ProximoJogo` is set through each piece, since each is a component of its own and any of them
  // may be the one dropped last.
  std::vector<plat::Comp<FraseArraste>> hs(comps.begin(), comps.end());
  return {o, [hs](GameObject* prox) {
            for (const plat::Comp<FraseArraste>& p : hs)
              if (p) p->ProximoJogo = prox;
          }};
}

// ---- the closing screens: the score panel lies over the chain

template <class T>
TelaMontada fechadora(Desafio& d, T* t, bool trocaNoFim) {
  // Last step of each closing screen's builder: it adds the source, the blocker and the score
  // panel. It has to come after the other children are made so that the blocker lies over them.
  GameObject* o = &t->go();
  t->Orelha = fonte(o);
  t->Bloqueio = bloqueio(o);
  t->fechamento = d.placar;
  plat::Comp<T> h = t;
  // A closer that does not swap screens still returns a callable `liga`, one that does nothing, so
  // `montaDesafio` needs no special case for it.
  if (!trocaNoFim) return {o, [](GameObject*) {}};
  t->JogoAtual = o;
  return {o, [h](GameObject* p) { if (h) h->ProximoJogo = p; }};
}

// Builds the "this" / "that" screen: six loudspeakers that each send their index, two answer
// buttons that send their word, and two covered pictures.
TelaMontada thisThat(Desafio& d, const std::string& nome) {
  GameObject* o = tela(d, nome, "listen_touch");
  auto* t = o->add<Orvi4_1_part7>();
  auto h = t->handle<Orvi4_1_part7>();
  for (int i = 0; i < 6; ++i) {
    // Six buttons 250 apart, centred: x runs from -625 to 625.
    plat::Button* b = botaoOuvir(o, "Audio" + std::to_string(i), {-625.0f + 250 * i, 330, 120, 120});
    b->onClick.add([h, i] { if (h) h->ClicaNoBotaoAudio(i); });
    t->BotoesAudio.push_back(&b->go());
  }
  plat::Button* isto = plat::ui::button(o, "BotaoResposta1", {-450, -330, 300, 120}, "this");
  isto->onClick.add([h] { if (h) h->ValidaResposta("this"); });
  plat::Button* aquilo = plat::ui::button(o, "BotaoResposta2", {450, -330, 300, 120}, "that");
  aquilo->onClick.add([h] { if (h) h->ValidaResposta("that"); });
  t->BotaoResposta1 = &isto->go();
  t->BotaoResposta2 = &aquilo->go();
  // Covered until a sentence is heard and its object shown.
  t->ImagemThis = &plat::ui::image(o, "ImagemThis", {-450, 0, 320, 320}, "Imagens/orvik45/tampa")->go();
  t->ImagemThat = &plat::ui::image(o, "ImagemThat", {450, 0, 320, 320}, "Imagens/orvik45/tampa")->go();
  // The school objects and their "this ..." / "that ..." sentences, from the content table.
  for (const engine::ItemConteudo& p : engine::conteudo().atividade(5, 1, "school_objects").palavras)
    t->Imagens.push_back(p.figura);
  // The sentences come first, so the place of the two effects depends on the table: with n
  // sentences the right-answer clip is at index n and the wrong-answer clip at n + 1. Adding
  // anything between them shifts both.
  for (const engine::ItemConteudo& f : engine::conteudo().atividade(5, 1, "this_that").frases)
    t->Sons.push_back(plat::AudioClip::load(f.clip));
  t->Sons.push_back(som("acerto"));
  t->Sons.push_back(som("erro"));
  return fechadora(d, t, true);
}

// Builds the verb and noun screen: loudspeakers at the top, a sentence starting with "I" and two
// slots in the middle, and below them three verb pieces and five noun pieces to drag.
TelaMontada verboSubstantivo(Desafio& d, const std::string& nome) {
  GameObject* o = tela(d, nome, "listen_drag");
  auto* t = o->add<Orvi4_3_part7>();
  auto h = t->handle<Orvi4_3_part7>();
  GameObject* botoes = plat::ui::node(o, "PainelBotoes", {0, 330, 1500, 140});
  for (int i = 0; i < 5; ++i) {
    plat::Button* b = botaoOuvir(botoes, "Audio" + std::to_string(i), {-500.0f + 250 * i, 0, 120, 120});
    b->onClick.add([h, i] { if (h) h->ClicaNoBotaoAudio(i); });
    t->BotoesAudio.push_back(&b->go());
  }
  t->PainelBotoes = botoes;
  // Makes an image with a trigger collider, used for slots and pieces alike. `toca` is true only
  // for pieces, which must take the touch that drags them; a slot lets touches through.
  auto gatilho = [](GameObject* pai, const std::string& n, plat::Rect r, bool toca, plat::Color cor) {
    plat::Image* img = plat::ui::image(pai, n, r, "", cor);
    img->raycastTarget = toca;
    img->go().add<plat::BoxCollider2D>()->isTrigger = true;
    return &img->go();
  };
  GameObject* painelFrase = plat::ui::node(o, "PainelFrase", {0, 60, 1600, 200});
  // The two slots far enough apart that a piece never overlaps both.
  plat::ui::text(painelFrase, "Eu", {-620, 0, 120, 140}, "I", 64)->raycastTarget = false;
  // For the verb, the field holds the slot itself and the text is its child "TextoVerbo".
  t->LocalTextoVerbo = gatilho(painelFrase, "LocalTextoVerbo", {-360, 0, 300, 140}, false, plat::Color::white());
  t->LocalTextoVerbo->get<plat::Image>()->sprite = "Imagens/orvik45/lacuna";
  plat::ui::text(t->LocalTextoVerbo.get(), "TextoVerbo", {0, 0, 300, 140}, "", 56)->raycastTarget = false;
  // The verb slot ends at x -210 and this one begins at 130, so 340 lie between them, while verb
  // pieces are 220 wide and noun pieces 170.
  GameObject* zona = gatilho(painelFrase, "Substantivo", {320, 0, 380, 140}, false, plat::Color::white());
  zona->get<plat::Image>()->sprite = "Imagens/orvik45/lacuna";
  // For the noun, the field holds the text inside the slot and not the slot, the other way round
  // from the verb.
  t->LocalTextoSubstantivo = &plat::ui::text(zona, "LocalTextoSubstantivo", {0, 0, 380, 140}, "", 56)->go();
  t->LocalTextoSubstantivo->get<plat::Text>()->raycastTarget = false;
  t->PainelFrase = painelFrase;
  // Both kinds of piece share one drag component; `verbo` tells them apart, and the handle leads
  // back to the screen they report to.
  auto peca = [&](const std::string& n, plat::Rect r, bool verbo) {
    GameObject* p = gatilho(o, n, r, true, plat::Color::white());
    auto* dr = p->add<Drag_Orvi4_3_part7>();
    dr->verbo = verbo;
    dr->ScriptOrvi4_3_part7 = h;
    return p;
  };
  for (int i = 0; i < 3; ++i) {
    GameObject* v = peca("Verbo" + std::to_string(i), {-450.0f + 450 * i, -150, 220, 100}, true);
    // The label is made empty here, as the verb pieces have no fixed word at this point.
    plat::ui::text(v, "Texto", {0, 0, 220, 100}, "", 48)->raycastTarget = false;
    t->BotoesVerbo.push_back(v);
  }
  for (int i = 0; i < 5; ++i)
    t->BotoesSubstantivo.push_back(peca("Substantivo" + std::to_string(i), {-720.0f + 360 * i, -380, 170, 170}, false));
  // The nouns (picture and clip of each) and the sentences built with them, from the content table.
  const engine::AtividadeConteudo& nomes = engine::conteudo().atividade(5, 2, "nouns");
  for (const engine::ItemConteudo& p : nomes.palavras) t->ImagensSubstantivos.push_back(p.figura);
  // Three runs in one list: two effects, then the sentences, then the nouns. With n sentences,
  // sentence i is at 2 + i and noun i at 2 + n + i; for n = 5 the first noun is at 7.
  t->Sons = {som("festa"), som("erro")};
  for (const engine::ItemConteudo& f : nomes.frases) t->Sons.push_back(plat::AudioClip::load(f.clip));
  for (const engine::ItemConteudo& p : nomes.palavras) t->Sons.push_back(plat::AudioClip::load(p.clip));
  t->BloqueioBaixo = bloqueio(o);
  // `fechadora` makes a second blocker on this screen, and `bloqueio` would give both the same
  // name.
  t->BloqueioBaixo->setName(nome + "BloqueioBaixo");
  return fechadora(d, t, true);
}

// Builds the writing screen: a picture, two numbered rows that each have a choice button and an
// input field, and one button that checks the answer.
TelaMontada atividade(Desafio& d, const std::string& nome) {
  GameObject* o = tela(d, nome, "");  // the screen's own title asks the question
  auto* t = o->add<Orvi4_5_part7>();
  auto h = t->handle<Orvi4_5_part7>();
  t->Titulo = &plat::ui::text(o, "Titulo", {0, 470, 1200, 80}, "What is she doing? Write it.", 40)->go();
  plat::Button* voltar = engine::rotulo(plat::ui::button(o, "Voltar", {-820, 470, 200, 90}, "Back"), "back");
  voltar->onClick.add([] { kit::fechaCenaChamada(); });
  t->Voltar = &voltar->go();
  t->FundoImagem = &plat::ui::image(o, "FundoImagem", {0, 180, 520, 400})->go();
  // Plain picture names in a fixed order; position is all that identifies them.
  for (const char* n : {"sanduiche", "mergulho", "dirigir", "skate", "fotos", "bicicleta"}) t->Imagens.push_back(figura(n));
  // Row 1 stands at y -160 and row 2 at -320. The same number goes into the object names and into
  // `PegaClique`.
  for (int c = 1; c <= 2; ++c) {
    const float y = c == 1 ? -160.0f : -320.0f;
    plat::Button* escolhe = plat::ui::button(o, "Escolhe" + std::to_string(c), {-480, y, 160, 110}, c == 1 ? "1" : "2");
    escolhe->onClick.add([h, c] { if (h) h->PegaClique(c); });
    // Black: still read under the other row's veil and the screen's blocker.
    if (auto* n = escolhe->go().getInChildren<plat::Text>()) n->color = plat::Color::black();
    plat::InputField* f = plat::ui::inputField(o, "Input" + std::to_string(c), {0, y, 640, 110});
    (c == 1 ? t->Input1 : t->Input2) = f;
    // The veil runs from x -570 to 410: it covers the row's choice button (from -560) and its
    // input field (to 320) but stops short of the check button, which begins at 450. Made after
    // both, it lies over them.
    GameObject* capa = &plat::ui::image(o, "Bloqueio" + std::to_string(c), {-80, y, 980, 130}, "", {0, 0, 0, 0.3f})->go();
    capa->setActive(false);
    (c == 1 ? t->Bloqueio1 : t->Bloqueio2) = capa;
  }
  engine::rotulo(plat::ui::button(o, "Confere", {560, -240, 220, 110}, "Check"), "check")->onClick.add([h] { if (h) h->ValidaResposta(); });
  t->Sons = {som("acerto"), som("erro")};
  // Passing false leaves `JogoAtual` and `ProximoJogo` unset, so this screen has no next screen to
  // switch to.
  return fechadora(d, t, false);
}

// ---- the redone screens of challenge 1 (refeitas.h), dressed with the table's content

// The background under a screen made elsewhere, and its instruction at the top.
void vesteTela(GameObject* o, const std::string& instrucao) {
  // The screen already has its children, so a background added now would be drawn over them. Index
  // 0 moves it behind everything and index 1 puts the title just above it; the order of the two
  // moves matters.
  plat::Image* f = plat::ui::image(o, o->name() + "Fundo", {0, 0, 1920, 1080}, "Imagens/orvik45/fundo");
  f->raycastTarget = false;
  f->go().setSiblingIndex(0);
  plat::Text* titulo = plat::ui::text(o, o->name() + "Titulo", {0, 470, 1400, 80}, "", 40);
  titulo->raycastTarget = false;
  kit::instrucao(titulo, instrucao);
  titulo->go().setSiblingIndex(1);
}

// A missing object is skipped, so callers can pass the result of `findChild` directly, but an
// object that exists must have an Image. White removes the tint so that the picture shows its own
// colours; `proporcao` false lets it stretch to its box.
void poeFigura(GameObject* o, const std::string& figura, bool proporcao = true) {
  if (!o) return;
  plat::Image* i = o->get<plat::Image>();
  i->sprite = figura;
  i->color = plat::Color::white();
  i->preserveAspect = proporcao;
}

// The letter game: the six words of the table's "Cha_orvi4_1", each picture under its cover.
TelaMontada letrasRefeitas(Desafio& d, const std::string& nome) {
  // The content key is fixed, whatever name the screen is given.
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 1, "Cha_orvi4_1");
  Cha_orvi4_1* t = montaLetrasSemSons(d.canvas, nome, {});
  GameObject* o = &t->go();
  vesteTela(o, a.instrucao);
  t->somAcerto = som("acerto");
  t->somErro = som("erro");
  t->somAplauso = som("festa");
  for (size_t i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    // Only the picture depends on the table. A cover is dressed for each of the six places, even
    // if there are fewer words.
    if (i < a.palavras.size()) poeFigura(o->findChild("Figura" + n), a.palavras[i].figura);
    poeFigura(o->findChild("Capa" + n), "Imagens/orvik45/tampa", false);
  }
  for (int i = 0; i < 9; ++i) poeFigura(o->findChild("PalavraResp/Letra" + std::to_string(i)), "Imagens/orvik45/carta", false);
  for (const engine::ItemConteudo& p : a.palavras) t->somPalavras.push_back(plat::AudioClip::load(p.clip));
  plat::Comp<Cha_orvi4_1> ouve = t;
  botaoOuvir(o, "OuvirPalavra", {-640, 80, 110, 110})->onClick.add([ouve] { if (ouve) ouve->OuvePalavra(); });
  for (const plat::Obj& l : t->Alfabeto)
    if (l) mostraDesligado(l->get<plat::Button>());
  plat::Comp<Cha_orvi4_1> h = t;
  // The redone screens name this field `ProximoGame`, so `daTela`, which writes `ProximoJogo`,
  // cannot serve them.
  return {o, [h](GameObject* p) { if (h) h->ProximoGame = p; }};
}

// The balloons: the table's "Cha_orvi4_2", a picture per round (the word of its first sentence) and
// three sentences per round; each balloon's loudspeaker says one of them.
TelaMontada baloes(Desafio& d, const std::string&) {
  const engine::AtividadeConteudo& a = engine::conteudo().atividade(5, 1, "Cha_orvi4_2");
  // The name from the chain row is ignored: this screen is made without one, and its content key
  // is fixed above.
  Cha_orvi4_2* t = montaBaloesSemSons(d.canvas, {});
  GameObject* o = &t->go();
  vesteTela(o, a.instrucao);
  t->somAcerto = som("acerto");
  t->somErro = som("erro");
  t->somAplauso = som("festa");
  // The clips keep table order, three per round: round 0 has 0 to 2, round 1 has 3 to 5 and round
  // 2 has 6 to 8.
  for (const engine::ItemConteudo& f : a.frases) t->somFrases.push_back(plat::AudioClip::load(f.clip));
  for (size_t r = 0; r < 3; ++r) {
    const std::string n = std::to_string(r);
    GameObject* img = o->findChild("Imagem" + n);
    if (img && r < a.palavras.size()) poeFigura(img, a.palavras[r].figura);
    if (GameObject* f = img ? img->findChild("Frase" + n) : nullptr) {
      // The written sentence is the first of the round's three: index 0, 3 or 6. A shorter table
      // leaves the text as it was.
      if (3 * r < a.frases.size()) f->get<plat::Text>()->text = a.frases[3 * r].texto;
      f->get<plat::Text>()->fontSize = 40;
      f->setLocalPosition({0, -190, 0});
    }
  }
  poeFigura(o->findChild("Alvo"), "Imagens/orvik45/zona", false);
  // `cores` dresses the balloons and `rodadas` the round markers. Balloons and their buttons are
  // named from "1", markers from "BalaoRodada0", so i = 0 dresses "1", "btn1" and "BalaoRodada0".
  const std::array<const char*, 3> cores{"vermelho", "azul", "amarelo"};
  const std::array<const char*, 3> rodadas{"verde", "roxo", "rosa"};
  for (size_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    GameObject* balao = o->findChild(n);
    poeFigura(balao, figura(std::string("balao_") + cores[i]));
    if (balao) balao->setSizeDelta({150, 190});
    if (GameObject* fita = balao ? balao->findChild("Fita") : nullptr) {
      poeFigura(fita, figura("fita"));
      fita->setLocalPosition({0, -130, 0});  // tied under the balloon, and going with it
    }
    poeFigura(o->findChild("BalaoRodada" + std::to_string(i)), figura(std::string("balao_") + rodadas[i]));
    if (GameObject* b = o->findChild("btn" + n)) {
      poeFigura(b, kFiguraOuvir);
      b->setSizeDelta({90, 90});
      // The loudspeaker picture takes the place of the button's caption.
      if (GameObject* rotulo = b->findChild("Text")) rotulo->setActive(false);
      mostraDesligado(b->get<plat::Button>());
    }
  }
  plat::Comp<Cha_orvi4_2> h = t;
  return {o, [h](GameObject* p) { if (h) h->ProximoGame = p; }};
}

}  // namespace

// Challenge 1 opens with the redone letter game (the six words of the first part, which it takes
// the place of: both open the chain, and only the first screen may) and the balloons after it; the
// redone drag screens of parts 2 to 4 zero the counters when they start, so they stay out of a
// chain that has begun.
std::vector<TelaDaCadeia> cadeia5_1() {
  // Rows are in playing order, and each name is passed to its builder. In the sentence rows
  // exactly one piece is tagged for each gap; "errada" matches no zone.
  return {
      {"Cha_orvi4_1", &letrasRefeitas},
      {"Game1_2", &baloes},
      {"Orvi4_1_part2",
       [](Desafio& d, const std::string& n) {
         return frase<Orvi4_1_part2>(d, n, "I want this eraser and ____ ruler.", "",
                                     {{"that", "Resposta 1"}, {"this", "errada"}, {"these", "errada"}}, "frase_1_2");
       }},
      {"Orvi4_1_part3",
       [](Desafio& d, const std::string& n) {
         return frase<Orvi4_1_part3>(d, n, "This is my favority ____ game.", "",
                                     {{"pencil", "errada"}, {"computer", "Resposta 1"}, {"ruler", "errada"}}, "frase_1_3");
       }},
      {"ORVI4_1_part4",
       [](Desafio& d, const std::string& n) {
         return frase<ORVI4_1_part4>(d, n, "I want this pen. I ____ want that pen.", "",
                                     {{"am", "errada"}, {"do", "errada"}, {"don't", "Resposta 1"}}, "frase_1_4");
       }},
      {"Orvi4_1_part5", &seletor<Orvi4_1_part5, &telaOrvi4_1_part5>},
      {"Orvi4_1_part6", &seletor<Orvi4_1_part6, &telaOrvi4_1_part6>},
      {"Orvi4_1_part7", &thisThat},
  };
}

// Opens with the letter game on the words of unit 3 and closes with the verb and noun screen.
std::vector<TelaDaCadeia> cadeia5_3() {
  return {
      {"Orvi4_3_part1",
       [](Desafio& d, const std::string& n) {
         return letras<Orvi4_3_part1>(d, n, 3);
       }},
      {"Orvi4_3_part2",
       [](Desafio& d, const std::string& n) {
         return frase<Orvi4_3_part2>(d, n, "Look at that cloud! I see a ____.", "",
                                     {{"snail", "Resposta 1"}, {"train", "errada"}, {"kite", "errada"}}, "frase_3_2");
       }},
      {"Orvi4_3_part3",
       [](Desafio& d, const std::string& n) {
         return frase<Orvi4_3_part3>(d, n, "I ____ have money.", "",
                                     {{"doesn't", "errada"}, {"don't", "Resposta 1"}, {"am", "errada"}}, "frase_3_3");
       }},
      {"Orvi4_3_part4",
       [](Desafio& d, const std::string& n) {
         // A second line brings a second gap, so two pieces carry answer tags: "see" for the first
         // and "fly" for the second.
         return frase<Orvi4_3_part4>(d, n, "What do you ____ every day?", "I see a ____ every day.",
                                     {{"see", "Resposta 1"}, {"eat", "errada"}, {"fly", "Resposta 2"}, {"hat", "errada"}},
                                     "frase_3_4");
       }},
      {"Orvi4_3_part5", &seletor<Orvi4_3_part5, &telaOrvi4_3_part5>},
      {"Orvi4_3_part6", &seletor<Orvi4_3_part6, &telaOrvi4_3_part6>},
      {"Orvi4_3_part7", &verboSubstantivo},
  };
}

// Opens with the letter game on the words of unit 5 and closes with the writing screen, the one
// closer that does not switch screens.
std::vector<TelaDaCadeia> cadeia5_5() {
  return {
      {"Orvi4_5_part1",
       [](Desafio& d, const std::string& n) {
         return letras<Orvi4_5_part1>(d, n, 5);
       }},
      {"Orvi4_5_part2",
       [](Desafio& d, const std::string& n) {
         // The result is kept in `m` so that a picture can be added to the finished screen before
         // it is returned.
         TelaMontada m = frase<Orvi4_5_part2>(d, n, "____ your picture.", "There is a dog ____ the coat.",
                                              {{"Draw", "errada"}, {"Describe", "Resposta 1"}, {"on", "errada"}, {"under", "Resposta 2"}},
                                              "frase_5_2");
         // The picture to describe, between the sentences and the pieces: the dog under the coat.
         GameObject* desenho = plat::ui::node(m.tela, "Desenho", {0, -125, 300, 220});
         plat::ui::image(desenho, "Casaco", {0, 20, 190, 190}, "Imagens/orvik3/coat")->raycastTarget = false;
         plat::ui::image(desenho, "Cachorro", {40, -45, 120, 120}, figura("dog"))->raycastTarget = false;
         return m;
       }},
      {"Orvi4_5_part3",
       [](Desafio& d, const std::string& n) {
         // The order of the pieces is free, since the tags decide: "Where" fills the first gap and
         // "left" the second, though "left" is listed first.
         return frase<Orvi4_5_part3>(d, n, "____ is the rubber duck?", "It’s to the ____ of the musical box.",
                                     {{"left", "Resposta 2"}, {"What", "errada"}, {"Where", "Resposta 1"}, {"under", "errada"}},
                                     "frase_5_3");
       }},
      {"Orvi4_5_part4",
       [](Desafio& d, const std::string& n) {
         return frase<Orvi4_5_part4>(d, n, "I know how to ____.", "",
                                     {{"drive", "errada"}, {"cook", "errada"}, {"dive", "Resposta 1"}}, "frase_5_4");
       }},
      {"Orvi4_5_part5", &seletor<Orvi4_5_part5, &telaOrvi4_5_part5>},
      {"Orvi4_5_part6", &seletor<Orvi4_5_part6, &telaOrvi4_5_part6>},
      {"Orvi4_5_part7", &atividade},
  };
}

// Works in two passes: all screens are built first, then linked, because a link needs the
// following screen to exist.
void montaDesafio(plat::Scene& s, int numero, const std::vector<TelaDaCadeia>& telas) {
  engine::registraInicio(s, numero, engine::gravaDidaticos::CHALLENGE);
  Desafio d;
  d.canvas = plat::ui::canvas(s, "Canvas", 20);
  // The score panel is made first so the closer can take it, and drawn over the chain.
  d.placarDono = plat::ui::node(d.canvas, "Placar", {0, 0, 1920, 1080});
  d.placar = kit::placar(d.placarDono);
  std::vector<TelaMontada> feitas;
  for (const TelaDaCadeia& t : telas) {
    // A row without a builder, or one whose builder returns no screen, is dropped and its
    // neighbours are linked to each other: from A, B, C without B, A leads to C.
    if (!t.monta) continue;
    TelaMontada m = t.monta(d, t.nome);
    if (m.tela) feitas.push_back(std::move(m));
  }
  // Stops one short of the end: the eight screens of `cadeia5_1` get seven links here. Writing `i
  // + 1 < size` also keeps an empty list from wrapping below zero.
  for (size_t i = 0; i + 1 < feitas.size(); ++i)
    if (feitas[i].liga) feitas[i].liga(feitas[i + 1].tela);
  // The closer hands over to the score panel's node, which stays shown.
  if (!feitas.empty() && feitas.back().liga) feitas.back().liga(d.placarDono);
  // Having been made before the screens, the panel would otherwise lie underneath them.
  d.placarDono->setAsLastSibling();
  // Shown only after all links are set, so the first screen already knows its successor when it
  // becomes active.
  if (!feitas.empty()) feitas.front().tela->setActive(true);
  kit::camadaDaTela(*d.canvas);
  engine::poeTeclado(s);
}

}  // namespace orvik4
