#include "activities/dictation/digitacao_scenes.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <type_traits>

#include "activities/kit/marca.h"
#include "activities/dictation/jogos_tabela.h"
#include "activities/dictation/ov3_1.h"
#include "activities/dictation/ov3_2.h"
#include "activities/dictation/ov4_1.h"
#include "activities/dictation/ov4_2.h"
#include "activities/dictation/ov4_dict.h"
#include "activities/dictation/textos_orvik3.h"
#include "activities/kit/instrucao.h"
#include "activities/kit/placar.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "engine/grava_didaticos.h"
#include "engine/teclado.h"
#include "platform/text/text.h"
#include "platform/ui/animation.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace dictation {

namespace {

std::string n(int i) { return std::to_string(i); }

plat::AudioClip som(const std::string& nome, double segundos) { return plat::AudioClip::ofLength(nome, segundos); }

// The race and the climb play eight exercises, the words of the row's activity taken round.
constexpr int kExercicios = 8;
plat::AudioClip dita(const engine::ItemConteudo& p) { return plat::AudioClip::load(p.clip); }

// The backgrounds: the classroom wall, the open air of the races, the fisherman's lake.
constexpr const char* kParede = "Imagens/orvik45/parede";
constexpr const char* kCampo = "Imagens/orvik45/fundo_verde";
constexpr const char* kLago = "Imagens/orvik45/lago";
// The buttons a child presses to hear, start, check or leave, and the word choices.
constexpr const char* kBotao = "Imagens/orvik1/botao";

// The start record of an activity played from the menu or the map; the forms that report nothing
// have none.
void registro(plat::Scene& s, const JogoDitado& j) {
  if (reporta(j.familia)) engine::registraInicio(s, j.jogo, engine::gravaDidaticos::DICTATION);
}

// A cover that takes every tap, hidden; barely tinted, so the screen under it still reads.
plat::Obj cobertura(plat::GameObject* pai, const std::string& nome, plat::Color cor = {0, 0, 0, 0.05f}) {
  plat::GameObject* o = &plat::ui::panel(pai, nome, cor)->go();
  o->setActive(false);
  return o->handle();
}

// A text object, hidden unless `visivel`.
plat::Obj rotulo(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto, bool visivel) {
  plat::GameObject* o = plat::ui::node(pai, nome, r);
  plat::Text* t = plat::ui::text(o, nome + "Texto", {0, 0, r.w, r.h}, texto, 40);
  t->raycastTarget = false;
  // A long answer ("FINISH LINE") shrinks to fit its box rather than spill out of it.
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 16;
  t->resizeTextMaxSize = 40;
  o->setActive(visivel);
  return o->handle();
}

// A picture, hidden unless `visivel`.
plat::Obj figura(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& imagem, bool visivel) {
  plat::Image* i = plat::ui::image(pai, nome, r, imagem);
  i->raycastTarget = false;
  i->preserveAspect = true;
  i->go().setActive(visivel);
  return i->go().handle();
}

// A button that plays the word of an exercise on the canvas's word source.
void botaoOuvir(plat::GameObject* pai, const std::string& nome, plat::Rect r, plat::Comp<plat::AudioSource> fonte,
                plat::AudioClip palavra) {
  engine::figura::botaoRotulado(pai, nome, r, "listen", kBotao)->onClick.add([fonte, palavra] {
    if (fonte) fonte->playOneShot(palavra);
  });
}

plat::Comp<plat::AudioSource> fonte(plat::GameObject* o) {
  auto* a = o->add<plat::AudioSource>();
  a->playOnAwake = false;
  return a;
}

// The canvas of a game's scene with its start record, its background, its family's instruction at
// the top, Back (it closes the scene that opened it) and the screen component on it.
template <class Tela>
Tela* quadro(plat::Scene& s, const JogoDitado& j, const std::string& fundo = kParede) {
  registro(s, j);
  plat::GameObject* canvas = plat::ui::canvas(s, "Canvas", 20);
  plat::ui::panel(canvas, "Fundo", plat::Color::white())->sprite = fundo;
  kit::instrucao(plat::ui::text(canvas, "Titulo", {0, 470, 1400, 80}, "", 40), instrucaoDe(j.familia));
  engine::figura::botaoRotulado(canvas, "BtnSair", {-840, 470, 180, 80}, "back", kBotao)->onClick.add([] { kit::fechaCenaChamada(); });
  engine::poeTeclado(s);
  return canvas->add<Tela>();
}

// The words of the row's activity in the table: what is heard, typed and shown.
const std::vector<engine::ItemConteudo>& palavrasDe(const JogoDitado& j) { return atividadeDe(j).palavras; }
// The word as the letter games show it: in capitals.
std::string maiusculas(const engine::ItemConteudo& p) { return plat::text::upper(p.texto); }

// An exercise of a typing game: the word's button and the field that holds its answer; the
// field's submit calls `colocaEx` with the field.
template <class Tela>
plat::GameObject* exercicioDigitado(plat::GameObject* canvas, Tela* tela, int i, const engine::ItemConteudo& palavra,
                                    plat::Comp<plat::AudioSource> fala) {
  plat::GameObject* ex = plat::ui::node(canvas, "Exercicio" + n(i), {0, -250, 900, 200});
  botaoOuvir(ex, "BtnOuvir" + n(i), {-330, 0, 200, 80}, fala, dita(palavra));
  plat::InputField* campo = plat::ui::inputField(ex, "Campo" + n(i), {120, 0, 600, 80}, "");
  if (plat::GameObject* dica = campo->go().findChild("Placeholder")) engine::rotulo(dica->get<plat::Text>(), "type_word");
  campo->go().add<textosOrvik3>()->textos = palavra.texto;
  campo->onSubmit.add([t = tela->template handle<Tela>(), f = campo->handle<plat::InputField>()](const std::string&) {
    if (t && f) t->colocaEx(f.get());
  });
  ex->setActive(false);
  return ex;
}

// Moves its object along a straight line as its animation plays: how far the clip has run over its
// length is how far along the line the object is.
class Trajeto : public plat::Component {
 public:
  plat::Comp<plat::Animation> anim;
  plat::Vec3 de, ate;
  void Update() override {
    if (!anim) return;
    const float total = anim->length(anim->currentClip());
    const float f = total > 0 ? std::clamp(anim->time() / total, 0.0f, 1.0f) : 0.0f;
    go().setLocalPosition({de.x + (ate.x - de.x) * f, de.y + (ate.y - de.y) * f, de.z});
  }
};

// How long one step of a ride or a climb lasts: shorter than the feedback sound, so a step has
// ended before the next answer can come.
constexpr float kPasso = 0.5f;

// A way of `passos` steps from where `o` stands to `ate`, played by a clip that holds still at
// the end of every step (`para`, unless `segue` says to go on) until it is set going again; `fim`
// runs at the end of the last step.
plat::Comp<plat::Animation> caminho(plat::GameObject* o, const std::string& clip, int passos, plat::Vec3 ate,
                                    std::function<void()> para, std::function<bool()> segue = {},
                                    std::function<void()> fim = {}) {
  auto* a = o->add<plat::Animation>();
  plat::AnimationClip c;
  c.name = clip;
  c.length = kPasso * static_cast<float>(passos);
  for (int k = 1; k < passos; ++k)
    c.addEvent(kPasso * static_cast<float>(k), [para, segue] {
      if (!segue || !segue()) para();
    });
  c.addEvent(c.length - 0.001f, [para, fim] {
    para();
    if (fim) fim();
  });
  a->addClip(c);
  a->speed = 0;
  auto* t = o->add<Trajeto>();
  t->anim = a->handle<plat::Animation>();
  t->de = o->localPosition();
  t->ate = ate;
  return a->handle<plat::Animation>();
}

// The end of a race the child can no longer win: three exercises lost, or all eight finished
// short of eight right. The rival ahead rides on to the finish, and its arrival starts the lose
// sequence.
class FimDaCorrida : public plat::Component {
 public:
  plat::Comp<OV4_1> corrida;
  plat::Comp<gerAnim_OV4> rivais[2];
  bool disparada = false;
  void Update() override {
    if (disparada || !corrida || corrida->decidida() || corrida->acertou >= 8) return;
    if (corrida->errosTotais < 3 && corrida->rodadas < 8) return;
    disparada = true;
    gerAnim_OV4* frente = rivais[0].get();
    if (rivais[1] && (!frente || rivais[1]->competidores->time() > frente->competidores->time())) frente = rivais[1].get();
    if (frente) frente->retomarAnim();
  }
};

// The race, in either form.
template <class Corrida>
void corrida(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<Corrida>(s, j, kCampo);
  const engine::Palavras palavras(palavrasDe(j));
  plat::GameObject* canvas = tela->gameObject();
  fonte(canvas);  // the feedback sounds
  plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(canvas, "Voz", {0, 0, 1, 1}));
  tela->aAcerto = som("Sons/acerto", 0.6);
  tela->aErro = som("Sons/erro", 0.6);
  // The track under the riders, one lane each.
  plat::ui::image(canvas, "Pista", {0, 180, 1600, 360}, "Imagens/orvik45/pista")->raycastTarget = false;
  const char* nomes[3] = {"Ciclista", "Rival1", "Rival2"};
  const char* imagens[3] = {"Imagens/orvik45/ciclista", "Imagens/orvik45/rival1", "Imagens/orvik45/rival2"};
  plat::Comp<gerAnim_OV4> ciclistas[3];
  auto* fimDaCorrida = std::is_same_v<Corrida, OV4_1> ? canvas->add<FimDaCorrida>() : nullptr;
  for (int c = 0; c < 3; ++c) {
    const float y = 300.0f - 120.0f * static_cast<float>(c);
    plat::GameObject* o = figura(canvas, nomes[c], {-700, y, 160, 100}, imagens[c], true).get();
    auto* g = o->add<gerAnim_OV4>();
    auto h = g->handle<gerAnim_OV4>();
    g->competidorPara = 0;
    g->competidorMove = 1;
    // The child's rider rides a step a right answer and reaches the finish with the eighth; a rival
    // rides a step a wrong try and has ten to go, more than wrong tries can give it before the race
    // is decided, so only its ride to the finish at the end (FimDaCorrida) gets it there.
    const bool rival = c > 0;
    auto para = [h] {
      if (h) h->pausarAnim();
    };
    if (rival && fimDaCorrida) {
      g->jogoPrinc = tela->template handle<OV4_1>();
      auto fim = fimDaCorrida->template handle<FimDaCorrida>();
      g->competidores = caminho(o, "pedala", 10, {650, y, 0}, para, [fim] { return fim && fim->disparada; }, [h] {
        if (h) h->acabaJogo();
      });
      fimDaCorrida->rivais[c - 1] = h;
    } else {
      g->competidores = caminho(o, "pedala", rival ? 10 : kExercicios, {650, y, 0}, para);
    }
    ciclistas[c] = h;
  }
  if (fimDaCorrida) fimDaCorrida->corrida = tela->template handle<OV4_1>();
  tela->moveC1 = ciclistas[0];
  tela->moveC2 = ciclistas[1];
  tela->moveC3 = ciclistas[2];
  for (int i = 0; i < kExercicios; ++i)
    tela->exercicios.push_back(exercicioDigitado(canvas, tela, i + 1, palavras[i], voz)->handle());
  tela->numExercicio = plat::ui::text(canvas, "numExercicio", {-800, -250, 100, 80}, "1.", 48);
  plat::ui::text(canvas, "txt", {0, -400, 900, 60}, "", 32);
  for (int i = 0; i < kExercicios; ++i)
    tela->respostas.push_back(rotulo(canvas, "Resposta" + n(i + 1), {-600.0f + 170.0f * static_cast<float>(i), -100, 160, 60},
                                     palavras[i].texto, false));
  tela->seta = rotulo(canvas, "seta", {-850, -250, 60, 60}, ">", false);
  tela->fundoEspera = cobertura(canvas, "fundoEspera");
  if constexpr (std::is_same_v<Corrida, OV4_1>) tela->bloqueiaTudo = cobertura(canvas, "bloqueiaTudo");
  tela->fundoGanhou = rotulo(canvas, "fundoGanhou", {0, 0, 1920, 1080}, "You won the race!", false);
  tela->fundoPerdeu = rotulo(canvas, "fundoPerdeu", {0, 0, 1920, 1080}, "A rival won the race", false);
  plat::Button* comeca = engine::figura::botaoRotulado(canvas, "BtnStart", {0, 0, 300, 120}, "start", kBotao);
  comeca->onClick.add([t = tela->template handle<Corrida>()] {
    if (t) t->comecaJogo();
  });
  tela->start = comeca->go().handle();
  tela->fechamento = kit::placar(canvas);
}

}  // namespace

void buildOV3_1(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<OV3_1>(s, j);
  plat::GameObject* canvas = tela->gameObject();
  fonte(canvas);
  plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(canvas, "Voz", {0, 0, 1, 1}));
  tela->aAcerto = som("Sons/acerto", 0.6);
  tela->aErro = som("Sons/erro", 0.6);
  // The tree the boy climbs, a step a right answer, from its foot to the hut at its top.
  figura(canvas, "Arvore", {-500, 40, 520, 900}, "Imagens/orvik45/arvore", true);
  tela->meninoParad = figura(canvas, "meninoParado", {-640, -330, 150, 200}, "Imagens/orvik45/menino", true);
  tela->meninoAnimado = figura(canvas, "meninoAnimado", {-500, -330, 150, 200}, "Imagens/orvik45/escalando", false);
  // The win: the boy at the hut, at its door.
  plat::GameObject* cabana = plat::ui::node(canvas, "meninoCabana", {-500, 350, 220, 220});
  figura(cabana, "Cabana", {0, 0, 220, 220}, "Imagens/orvik45/cabana", true);
  figura(cabana, "MeninoNaCabana", {10, -45, 100, 130}, "Imagens/orvik45/menino", true);
  cabana->setActive(false);
  tela->meninoCabana = cabana->handle();
  auto* anim = plat::ui::node(canvas, "Animacao", {0, 0, 1, 1})->add<gerAnim>();
  anim->meninoPara = 0;
  anim->meninoMove = 1;
  anim->menino = caminho(tela->meninoAnimado.get(), "sobe", kExercicios, {-500, 250, 0}, [h = anim->handle<gerAnim>()] {
    if (h) h->pausarAnim();
  });
  anim->jogoPrinc = tela->handle<OV3_1>();
  tela->controleAnimacao = anim->handle<gerAnim>();
  const engine::Palavras palavras(palavrasDe(j));
  for (int i = 0; i < kExercicios; ++i) {
    plat::GameObject* ex = exercicioDigitado(canvas, tela, i + 1, palavras[i], voz);
    ex->setActive(i == 0);
    tela->exercicios.push_back(ex->handle());
  }
  plat::Button* comeca = engine::figura::botaoRotulado(canvas, "BtnStart", {0, 200, 300, 120}, "start", kBotao);
  comeca->onClick.add([t = tela->handle<OV3_1>()] {
    if (t) t->comecaJogo();
  });
  tela->start = comeca->go().handle();
  tela->fundoEspera = cobertura(canvas, "fundoEspera");
  tela->blockTudo = cobertura(canvas, "blockTudo");
  tela->fechamento = kit::placar(canvas);
}

void buildOV4_1(plat::Scene& s, const JogoDitado& j) { corrida<OV4_1>(s, j); }

void buildOV4_3(plat::Scene& s, const JogoDitado& j) { corrida<OV4_3>(s, j); }

void buildOV4_2Refeito(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<OV4_2Refeito>(s, j, kLago);
  plat::GameObject* canvas = tela->gameObject();
  tela->tocador = fonte(canvas);
  plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(canvas, "Voz", {0, 0, 1, 1}));
  tela->acAcerto = som("Sons/acerto", 0.6);
  tela->acErro = som("Sons/erro", 0.6);
  tela->pescadorParado = figura(canvas, "pescadorParado", {-600, 200, 200, 200}, "Imagens/orvik45/remador", true);
  tela->pescadorPesca = figura(canvas, "pescadorPesca", {-600, 200, 200, 200}, "Imagens/orvik45/pescador", false);
  plat::ui::text(canvas, "numExercicio", {-800, -250, 100, 80}, "1.", 48);
  auto h = tela->handle<OV4_2Refeito>();
  // Each exercise: the heard word and two others; the right one sends "acerto" and moves on.
  const std::vector<engine::ItemConteudo>& palavras = palavrasDe(j);
  const int total = static_cast<int>(palavras.size());
  for (int i = 0; i < total; ++i) {
    plat::GameObject* ex = plat::ui::node(canvas, "Exercicio" + n(i + 1), {0, -150, 1200, 500});
    botaoOuvir(ex, "BtnOuvir" + n(i + 1), {-450, 150, 200, 80}, voz, dita(palavras[static_cast<size_t>(i)]));
    figura(ex, "Figura" + n(i + 1), {0, 150, 300, 160}, palavras[static_cast<size_t>(i)].figura, true);
    figura(ex, "bloqImagem", {0, 150, 300, 160}, "Imagens/orvik45/tampa", true);
    for (int k = 0; k < 3; ++k) {
      const std::string palavra = palavras[static_cast<size_t>((i + k) % total)].texto;
      plat::Button* b = plat::ui::button(ex, "Opcao" + n(i + 1) + "_" + n(k + 1),
                                         {-350.0f + 350.0f * static_cast<float>((k + i) % 3), -100, 300, 100}, palavra,
                                         kBotao);
      b->onClick.add([h, certo = k == 0, o = b->go().handle()] {
        if (!h) return;
        if (!certo && o) kit::marcaAoLado(o.get(), false, kit::kMarcaDeErro);
        h->testaAcerto(certo ? "acerto" : "erro");
        if (certo) h->adicionaRodadas();
      });
    }
    ex->setActive(false);
    tela->exercicios.push_back(ex->handle());
  }
  tela->fundoEspera = cobertura(canvas, "fundoEspera");
  tela->fechamento = kit::placar(canvas);
}

void buildOV4_2(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<OV4_2>(s, j, kLago);
  plat::GameObject* canvas = tela->gameObject();
  fonte(canvas);
  plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(canvas, "Voz", {0, 0, 1, 1}));
  tela->aAcerto = som("Sons/acerto", 0.6);
  tela->aErro = som("Sons/erro", 0.6);
  tela->pescadorParado = figura(canvas, "pescadorParado", {-600, 200, 200, 200}, "Imagens/orvik45/remador", true);
  tela->pescadorPescando = figura(canvas, "pescadorPescando", {-600, 200, 200, 200}, "Imagens/orvik45/pescador", false);
  tela->numExercicio = plat::ui::text(canvas, "numExercicio", {-800, -250, 100, 80}, "", 48);
  auto h = tela->handle<OV4_2>();
  // The letters are numbered through the game: "r" + number is a slot, "a" + number its button.
  const std::vector<engine::ItemConteudo>& palavras = palavrasDe(j);
  int numero = 0;
  for (size_t i = 0; i < palavras.size(); ++i) {
    const std::string k = n(static_cast<int>(i) + 1);
    plat::GameObject* ex = plat::ui::node(canvas, "Exercicio" + k, {0, -100, 1200, 600});
    botaoOuvir(ex, "BtnOuvir" + k, {-450, 200, 200, 80}, voz, dita(palavras[i]));
    const std::string& palavra = palavras[i].texto;
    plat::Text* completa = plat::ui::text(ex, "Completa" + k, {300, 200, 300, 80}, palavra, 48);
    completa->color.a = 0;
    tela->respostasCompletas.push_back(completa);
    for (size_t l = 0; l < palavra.size(); ++l, ++numero) {
      // An empty box for each letter; the letter in it shows once it is found.
      const plat::Rect casa{-100.0f + 90.0f * static_cast<float>(l), 50, 80, 80};
      plat::ui::image(ex, "Casa" + n(numero), casa, "", {0.92f, 0.92f, 0.92f, 1})->raycastTarget = false;
      plat::Text* slot = plat::ui::text(ex, "r" + n(numero), casa, std::string(1, palavra[l]), 56);
      slot->color.a = 0;
      // The buttons stand in the reverse order of the letters.
      const float x = -100.0f + 90.0f * static_cast<float>(palavra.size() - 1 - l);
      plat::Button* b = plat::ui::button(ex, "a" + n(numero), {x, -150, 80, 80}, std::string(1, palavra[l]));
      b->onClick.add([h, id = numero] {
        if (!h) return;
        h->setaIdLetra(id);
        h->acertouErrou(1);
      });
    }
    plat::Button* extra = plat::ui::button(ex, "Extra" + k, {260, -150, 80, 80}, "Z");
    extra->onClick.add([h] {
      if (!h) return;
      h->setaIdLetra(-1);
      h->acertouErrou(0);
    });
    ex->setActive(false);
    tela->exercicios.push_back(ex->handle());
  }
  plat::ui::text(canvas, "txt", {0, -400, 900, 60}, "", 32);
  tela->fundoEspera = cobertura(canvas, "fundoEspera");
  plat::Button* comeca = engine::figura::botaoRotulado(canvas, "BtnStart", {0, 0, 300, 120}, "start", kBotao);
  comeca->onClick.add([h] {
    if (h) h->comecaJogo();
  });
  tela->start = comeca->go().handle();
  tela->fechamento = kit::placar(canvas);
}

void buildOV4_Dict(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<OV4_Dict>(s, j, kLago);
  plat::GameObject* canvas = tela->gameObject();
  fonte(canvas);
  tela->AudioAcerto = som("Sons/acerto", 0.6);
  tela->AudioErro = som("Sons/erro", 0.6);
  tela->PescadorParado = figura(canvas, "PescadorParado", {-600, 250, 200, 200}, "Imagens/orvik45/remador", true);
  tela->PescadorPescando = figura(canvas, "PescadorPescando", {-600, 250, 200, 200}, "Imagens/orvik45/pescador", false);
  tela->CampoResposta = plat::ui::text(canvas, "CampoResposta", {0, 250, 700, 100}, "", 64);
  tela->NumExercicio = plat::ui::text(canvas, "NumExercicio", {-800, 250, 100, 80}, "", 48);
  // A round a word: its letters in capitals (the spaces left out) and its clip.
  for (const engine::ItemConteudo& p : palavrasDe(j)) {
    std::vector<std::string> letras;
    for (char c : maiusculas(p))
      if (c != ' ') letras.push_back(std::string(1, c));
    tela->ListaOV4.push_back({letras, dita(p)});
  }
  auto h = tela->handle<OV4_Dict>();
  for (int i = 0; i < 8; ++i) {
    plat::Button* b = plat::ui::button(canvas, "Letra" + n(i + 1), {-630.0f + 180.0f * static_cast<float>(i), -150, 150, 150}, "?");
    b->onClick.add([h, i] {
      if (h) h->TestarAcerto(i);
    });
    tela->Alternativas.push_back(b->go().getInChildren<plat::Text>(true));
  }
  engine::figura::botaoRotulado(canvas, "BtnSom", {0, 50, 200, 100}, "listen", kBotao)->onClick.add([h] {
    if (h) h->TocarAudio();
  });
  tela->FundoEspera = cobertura(canvas, "FundoEspera");
  tela->fechamento = kit::placar(canvas);
}

void buildOV3_2(plat::Scene& s, const JogoDitado& j) {
  auto* tela = quadro<OV3_2>(s, j);
  plat::GameObject* canvas = tela->gameObject();
  tela->tocador = fonte(canvas);
  plat::Comp<plat::AudioSource> voz = fonte(plat::ui::node(canvas, "Voz", {0, 0, 1, 1}));
  tela->acAcerto = som("Sons/acerto", 0.6);
  tela->acErro = som("Sons/erro", 0.6);
  tela->acFogos = som("Sons/fogos", 2.0);
  tela->numJogo = j.jogo;
  plat::GameObject* janela = plat::ui::node(canvas, "janAtividade", {0, 0, 1400, 800});
  janela->setActive(false);
  tela->janAtividade = janela->handle();
  auto h = tela->handle<OV3_2>();
  const std::vector<engine::ItemConteudo>& palavras = palavrasDe(j);
  for (int i = 0; i < static_cast<int>(palavras.size()); ++i) {
    const engine::ItemConteudo& p = palavras[static_cast<size_t>(i)];
    plat::GameObject* item = plat::ui::node(janela, "Item" + n(i + 1), {0, 0, 1400, 800});
    figura(item, "Figura" + n(i + 1), {0, 200, 300, 200}, p.figura, true);
    OV3_2::respClass r{p.texto, {}};
    OV3_2::inputClass c{p.texto, {}};
    // A field a letter, in capitals, the row centred; a blank or a hyphen is a gap with no field.
    const std::string palavra = maiusculas(p);
    int32_t campos = 0;
    for (size_t l = 0; l < palavra.size(); ++l) {
      if (!std::isalpha(static_cast<unsigned char>(palavra[l]))) continue;
      const float x = 120.0f * (static_cast<float>(l) - static_cast<float>(palavra.size() - 1) / 2.0f);
      plat::InputField* f = plat::ui::inputField(item, "Campo" + n(i + 1) + "_" + n(campos + 1), {x, -50, 100, 100});
      // A dark rim round the letter: a wrong one turns pure red, which alone is too faint on the
      // light field.
      if (f->textComponent) {
        // The letter fills its box, in its middle.
        f->textComponent->fontSize = 64;
        f->textComponent->alignment = plat::TextAnchor::MiddleCenter;
        plat::Outline* rim = f->textComponent->go().add<plat::Outline>();
        rim->effectColor = plat::Color::black();
        rim->effectDistance = {2, -2};
      }
      auto fh = f->handle<plat::InputField>();
      f->onValueChanged.add([h, fh](const std::string&) {
        if (h && fh) h->mudaMaiuscula(fh.get());
      });
      f->go().add<plat::EventTrigger>()->add(plat::EventTriggerType::PointerClick, [h, num = campos](plat::PointerEvent&) {
        if (h) h->selecionouCampo(num);
      });
      ++campos;
      r.respostas.push_back(std::string(1, palavra[l]));
      c.inputF.push_back(fh);
    }
    engine::figura::botaoRotulado(item, "BtnSom" + n(i + 1), {-500, 200, 200, 80}, "listen", kBotao)
        ->onClick.add([h, voz, clip = dita(p)] {
          if (voz) voz->playOneShot(clip);
          if (h) h->tocarSom("sim");
        });
    item->setActive(false);
    tela->atividades.push_back(item->handle());
    tela->respostas.push_back(r);
    tela->inputs.push_back(c);
  }
  tela->qtdeAtvs = static_cast<int32_t>(palavras.size());
  engine::figura::botaoRotulado(janela, "BtnCheck", {0, -250, 240, 90}, "check", kBotao)->onClick.add([h] {
    if (h) h->testarAcerto();
  });
  tela->imgEspera = cobertura(canvas, "imgEspera");
  // The end, where no page hosts the app: fireworks and our congratulations over the last item,
  // the game's Back above them.
  plat::GameObject* fim = kit::painelOculto(canvas, "PnlFim", "");
  fim->get<plat::Image>()->color = {1, 1, 1, 0.94f};
  kit::rotulo(fim->getInChildren<plat::Text>(true), "congratulations");
  figura(fim, "Fogos", {0, -120, 360, 360}, "Imagens/orvik45/fogos", true);
  tela->fimSemPagina = fim->handle();
  if (plat::GameObject* sair = canvas->findChild("BtnSair")) sair->setSiblingIndex(static_cast<int>(canvas->children().size()) - 1);
}

[[gnu::section(".text.startup")]] void registerDigitacaoScenes() {
  registraFamilias({Familia::Digita}, &buildOV3_1);
  registraFamilias({Familia::UmaLetraPorCampo}, &buildOV3_2);
  registraFamilias({Familia::Corrida}, &buildOV4_1);
  registraFamilias({Familia::LetrasRefeito}, &buildOV4_2Refeito);
  registraFamilias({Familia::CorridaSemRelatorio}, &buildOV4_3);
  registraFamilias({Familia::BotoesDeLetras}, &buildOV4_Dict);
  registraFamilias({Familia::LetrasAntigo}, &buildOV4_2);
}

}  // namespace dictation
