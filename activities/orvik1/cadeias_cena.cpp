#include "activities/orvik1/cadeias_cena.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "activities/kit/camada.h"
#include "engine/figuras.h"
#include "engine/conteudo_tela.h"
#include "activities/kit/fechamento.h"
#include "activities/orvik1/arraste.h"
#include "activities/orvik1/escuta_aponta.h"
#include "activities/orvik1/memoria_pintura.h"
#include "activities/orvik1/ordem_cartas.h"
#include "activities/orvik1/pares.h"
#include "activities/orvik1/toca_figura.h"
#include "engine/grava_didaticos.h"
#include "engine/ui_line_renderer.h"
#include "platform/physics/physics.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_build.h"

namespace orvik1 {

namespace {

using plat::GameObject;

plat::AudioClip som(const std::string& nome) { return plat::AudioClip::load(nome); }

constexpr int kLivro = 51;
std::string figura(const std::string& nome) { return "Imagens/orvik1/" + nome; }

// What every screen of a chain shares.
struct Cadeia {
  GameObject* canvas = nullptr;
  plat::AudioSource* fonte = nullptr;
  std::vector<kit::Parte*> partes;
  int unidade = 0;
  engine::Palavras palavras;        // the unit's words, from the content table
  // The word a screen starts from: each screen of the chain starts one word further on.
  int primeira() const { return static_cast<int>(partes.size()); }
};

// The instructions of the screens, by what the child does on them (keys of the content table).
namespace instrucao {
const char* const toque = "listen_touch";
const char* const arraste = "listen_drag";
const char* const pares = "find_pairs";
const char* const liga = "listen_match";
const char* const pinta = "paint";
const char* const ordem = "order_cards_together";
}  // namespace instrucao

// The part's screen: a full-screen object with its drawn background, hidden unless it opens the
// chain, and its instruction on top; the shared clips and source.
GameObject* tela(Cadeia& c, const std::string& nome, const char* chave) {
  GameObject* t = plat::ui::node(c.canvas, nome, {0, 0, 1920, 1080});
  plat::ui::image(t, nome + "Fundo", {0, 0, 1920, 1080}, figura("fundo"))->raycastTarget = true;
  engine::tituloDaInstrucao(t, nome + "Titulo", {0, 470, 1400, 80}, chave, 44);
  return t;
}

// A button showing a word of the table: its picture with the word under it, or (no picture) the
// word on a word button.
plat::Button* botaoPalavra(GameObject* pai, const std::string& nome, plat::Rect r, const engine::ItemConteudo& p,
                           bool comFigura) {
  plat::Button* b = plat::ui::button(pai, nome, r, comFigura ? "" : p.texto, comFigura ? p.figura : figura("botao"));
  if (comFigura) {
    plat::Text* legenda = plat::ui::text(&b->go(), "Text", {0, -r.h / 2 - 24, r.w + 40, 44}, p.texto, 32);
    legenda->raycastTarget = false;
  }
  return b;
}

// The round sound button.
plat::Button* botaoOuvir(GameObject* pai, const std::string& nome, plat::Rect r) {
  return plat::ui::button(pai, nome, r, "", figura("ouvir"));
}

// A picture that takes no taps, hidden unless `visivel`: the marks, outlines and bursts of feedback.
GameObject* sinal(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& imagem, bool visivel = false) {
  plat::Image* i = plat::ui::image(pai, nome, r, figura(imagem));
  i->raycastTarget = false;
  i->preserveAspect = true;
  i->go().setActive(visivel);
  return &i->go();
}

// A see-through blocker: it takes the taps and draws nothing.
GameObject* bloqueioInvisivel(GameObject* pai, const std::string& nome, plat::Rect r) {
  plat::Image* b = plat::ui::image(pai, nome, r, "", {0, 0, 0, 0});
  return &b->go();
}

// The word a question clip asks for: the unit's word whose text its sentence names; -1 when none.
int palavraDaPergunta(const Cadeia& c, const std::string& clip) {
  const engine::Palavras frases = engine::frases(kLivro, c.unidade, "CHALLENGE_51_" + std::to_string(c.unidade));
  for (size_t f = 0; f < frases.size(); ++f) {
    if (frases[static_cast<int>(f)].clip != clip) continue;
    const std::string& frase = frases[static_cast<int>(f)].texto;
    for (size_t i = 0; i < c.palavras.size(); ++i)
      if (frase.find(" " + c.palavras[static_cast<int>(i)].texto + " ") != std::string::npos ||
          frase.find(" " + c.palavras[static_cast<int>(i)].texto + ".") != std::string::npos)
        return static_cast<int>(i);
  }
  return -1;
}

// The chain contract's parts of a screen, once its pieces are made: the wait blocker on top.
void fecha(Cadeia& c, kit::Parte* p) {
  p->somAcerto = som("Sons/sample/acerto");
  p->somErro = som("Sons/sample/erro");
  p->tocaAudio = c.fonte->handle<plat::AudioSource>();
  GameObject* espera = &plat::ui::panel(&p->go(), p->go().name() + "Espera", {0, 0, 0, 0.25f})->go();
  espera->setActive(false);
  p->fundoEspera = espera;
  c.partes.push_back(p);
}

// The colour reveal of a tap part: colour buttons "0".."n-1" below the answers, each showing its
// coloured picture "Cor0".."Cor<n-1>" in the row above them, and "Guardado" over that row once the
// part's count of colour taps is reached; one picture for every three taps counted.
// The colours are the words of the colours unit.
void revelaCores(GameObject* t, TocaFigura* p) {
  const engine::Palavras cores = engine::palavras(kLivro, 2, "CHALLENGE_51_2");
  const int n = std::min(p->tapsGuardado / 3, 6);
  for (int i = 0; i < n; ++i) {
    const float x = 200.0f * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f);
    plat::Image* cor = plat::ui::image(t, "Cor" + std::to_string(i), {x, 300, 110, 110}, cores[i].figura);
    cor->raycastTarget = false;
    cor->go().setActive(false);
    p->listImgCor.push_back(&cor->go());
    botaoPalavra(t, std::to_string(i), {x, -360, 170, 80}, cores[i], false)
        ->onClick.add([p, r = t->findChild(std::to_string(i))->handle()] { p->ApareceCor(r.get()); });
  }
  plat::Text* guardado = plat::ui::text(t, "Guardado", {0, 385, 700, 70}, "All coloured!", 48);
  guardado->raycastTarget = false;
  guardado->go().setActive(false);
  p->txtGuardado = &guardado->go();
}

// Three answers "R1".."R3", the second tagged "certo", each bound to the part's test, and the mark
// "Marca": a green ring behind the right answer that moves onto the answer tapped or, where the mark
// stays put while the answers trade places, a green "OK" beside the row. A sound button "Ouvir" for the
// parts with a question; the colour buttons of the colour-reveal parts.
template <class T>
T* toque(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::toque);
  T* p = t->add<T>();
  const plat::Rect certa{0, -50, 300, 300};
  const bool anel = p->marcaSegue || !p->embaralha;
  plat::Image* marca = plat::ui::image(t, "Marca", anel ? plat::Rect{certa.x, certa.y, 350, 350} : plat::Rect{780, certa.y, 160, 160},
                                       figura(anel ? "marca" : "botao"));
  marca->raycastTarget = false;
  if (!anel) {
    plat::Text* ok = plat::ui::text(&marca->go(), "Texto", {0, 0, 150, 150}, "OK", 64);
    ok->raycastTarget = false;
  }
  marca->go().setActive(false);
  p->marca = &marca->go();
  // The right answer (the second) shows the word the question names, else the screen's own word.
  const int pedida = p->caminhoPergunta.empty() ? -1 : palavraDaPergunta(c, p->caminhoPergunta);
  const int certa0 = pedida >= 0 ? pedida : c.primeira();
  const int palavraDe[3] = {certa0 + 1, certa0, certa0 + 2};
  for (int i = 1; i <= 3; ++i) {
    plat::Button* b = botaoPalavra(t, "R" + std::to_string(i), {-500.0f + 500.0f * static_cast<float>(i - 1), -50, 300, 300},
                                   c.palavras[palavraDe[i - 1]], true);
    if (i == 2) b->go().setTag("certo");
    b->onClick.add([p, r = b->go().handle()] { p->TestaAcerto(r.get()); });
    p->respostas.push_back(&b->go());
  }
  // Without a question the word to find is written above the answers, and the title says to read it.
  if (pedida < 0) {
    plat::ui::text(t, "Palavra", {0, 230, 600, 90}, c.palavras[certa0].texto, 64)->raycastTarget = false;
    if (GameObject* titulo = t->findChild(nome + "Titulo")) engine::escreveInstrucao(titulo->get<plat::Text>(), "read_touch");
  }
  if (p->voltaFechaCena)
    engine::figura::botaoRotulado(t, "BtnVoltar", {-820, 470, 200, 90}, "back", figura("botao"))->onClick.add([p] { p->BtnVoltar(); });
  if (!p->caminhoPergunta.empty()) {
    plat::Button* ouvir = botaoOuvir(t, "Ouvir", {0, 300, 150, 150});
    ouvir->onClick.add([p] { p->ClickAudio(); });
    p->btnAudio = &ouvir->go();
  }
  if (p->tapsGuardado > 0) revelaCores(t, p);
  fecha(c, p);
  return p;
}

// Four pairs: picture cards "A0".."A3" above, word cards "B0".."B3" below.
// Each card shows its back (a star) until its pair is found; then picture card k shows word k's
// picture and word card k the word.
template <class T>
T* memoria(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::pares);
  T* p = t->add<T>();
  const int primeira = c.primeira();
  for (int g = 0; g < 2; ++g)
    for (int k = 0; k < p->n; ++k) {
      const std::string n = std::string(g == 0 ? "A" : "B") + std::to_string(k);
      const plat::Rect r{-600.0f + 300.0f * static_cast<float>(k), g == 0 ? 200.0f : -200.0f, 220, 220};
      const engine::ItemConteudo& palavra = c.palavras[primeira + k];
      plat::Button* b = plat::ui::button(t, n, r, "", figura("verso"));
      kit::CartaInfo info;
      info.Nome = n;
      info.id = k + 1;
      info.Botao = &b->go();
      GameObject* q = &plat::ui::image(&b->go(), "Quadrado", {0, 0, 250, 250}, figura("marca"))->go();
      q->setActive(false);
      info.Quadrado = q;
      if (g == 0) {
        plat::Image* face = plat::ui::image(&b->go(), "Face", {0, 0, 220, 220}, palavra.figura);
        face->raycastTarget = false;
        info.Imagem = &face->go();
      } else {
        plat::Image* face = plat::ui::image(&b->go(), "Face", {0, 0, 220, 220}, figura("cartao"));
        face->raycastTarget = false;
        plat::ui::text(&face->go(), "Palavra", {0, 0, 200, 100}, palavra.texto, 40)->raycastTarget = false;
        info.Imagem = &face->go();
      }
      info.Som = som(palavra.clip);
      p->PreencheLista.push_back(info);
      (g == 0 ? p->listImg : p->listImgPalavra).push_back(&b->go());
      if (p->seguraBloqueio) {
        auto* toque = b->go().template add<kit::CartaNaPressao>();
        toque->parte = p->template handle<kit::Memoria>();
        toque->grupo1 = g == 0;
        toque->numero = k;
      } else {
        b->onClick.add([p, g, k] { p->toca(g == 0, k); });
      }
    }
  auto bloqueio = [t](const std::string& n) {
    GameObject* b = bloqueioInvisivel(t, n, {0, 0, 1920, 1080});
    b->setActive(false);
    return b;
  };
  p->bloqueiaPtCima = bloqueio(nome + "Cima");
  p->bloqueiaPtBaixo = bloqueio(nome + "Baixo");
  p->blockTela = bloqueio(nome + "Tela");
  fecha(c, p);
  return p;
}

// Brushes "Pincel0".."Pincel2" (0 the right one) and "Aplicar" under the blocker that a brush lifts;
// the picture before painting "Antes" over the painted one.
// The empty frame "Antes" becomes the first colour's card "Depois"; the brushes are the unit's colours.
kit::PinturaPincel* pincel(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, "read_paint");  // the colour to paint is written in the frame
  auto* p = t->add<Cha_orvi1_2_part6>();
  const int primeira = c.primeira();
  p->imgDps = &plat::ui::image(t, "Depois", {0, 170, 300, 300}, c.palavras[primeira].figura)->go();
  p->imgAntes = &plat::ui::image(t, "Antes", {0, 170, 300, 300}, figura("quadro"))->go();
  plat::ui::text(p->imgAntes.get(), "Palavra", {0, 0, 220, 80}, c.palavras[primeira].texto, 48)->raycastTarget = false;
  for (int i = 0; i < 3; ++i)
    botaoPalavra(t, "Pincel" + std::to_string(i), {-400.0f + 400.0f * static_cast<float>(i), -170, 220, 90},
                 c.palavras[primeira + i], false)
        ->onClick.add([p, i] { p->idPincel(i); });
  plat::ui::button(t, "Aplicar", {0, -370, 160, 160}, "", figura("pincel"))->onClick.add([p] { p->testaAcerto("x"); });
  // Over the picture and the paint button, not the brushes.
  GameObject* bloqueio = plat::ui::node(t, nome + "Bloqueio", {0, 0, 1920, 1080});
  bloqueioInvisivel(bloqueio, "SobreFigura", {0, 170, 320, 320});
  bloqueioInvisivel(bloqueio, "SobreAplicar", {0, -370, 180, 180});
  p->bloqueiaTela = bloqueio;
  fecha(c, p);
  return p;
}

// Eight pictures "F0".."F7" (picture k answers round k's word), each replaced by "C" + k when right,
// and the word button "Ouvir".
Cha_orvi1_3_part4* escuta(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::toque);
  auto* p = t->add<Cha_orvi1_3_part4>();
  for (int k = 0; k < 8; ++k) {
    const plat::Rect r{-750.0f + 500.0f * static_cast<float>(k % 4), k < 4 ? 150.0f : -200.0f, 220, 220};
    plat::Button* b = botaoPalavra(t, "F" + std::to_string(k), r, c.palavras[k], true);
    b->onClick.add([p, k] { p->TestaAcerto(k); });
    p->imgResp.push_back(&b->go());
    plat::Image* feito = plat::ui::image(t, "C" + std::to_string(k), {r.x, r.y, 250, 250}, figura("marca"));
    feito->raycastTarget = false;
    feito->go().setActive(false);
    p->coliResp.push_back(&feito->go());
  }
  plat::Button* ouvir = botaoOuvir(t, "Ouvir", {0, 370, 130, 130});
  ouvir->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = &ouvir->go();
  GameObject* bloqueio = bloqueioInvisivel(t, nome + "Tela", {0, 0, 1920, 1080});
  bloqueio->setActive(false);
  p->blockTela = bloqueio;
  fecha(c, p);
  return p;
}

// Pictures "F0".."F3", tapped in the order the sentence names them, each with its red frame.
Cha_orvi1_3_part10* emOrdem(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::toque);
  auto* p = t->add<Cha_orvi1_3_part10>();
  for (int k = 0; k < 4; ++k) {
    const plat::Rect r{-600.0f + 400.0f * static_cast<float>(k), 0, 280, 280};
    GameObject* borda = &plat::ui::image(t, "Borda" + std::to_string(k), {r.x, r.y, 330, 330}, figura("borda"))->go();
    borda->setActive(false);
    p->bordaVermelha.push_back(borda);
    plat::Button* b = botaoPalavra(t, "F" + std::to_string(k), r, c.palavras[k], true);
    b->onClick.add([p, k] { p->TestaAcerto(k); });
    p->imgList.push_back(&b->go());
  }
  plat::Button* ouvir = botaoOuvir(t, "Ouvir", {0, 330, 150, 150});
  ouvir->onClick.add([p] { p->ClickAudio(); });
  p->btnAudio = &ouvir->go();
  fecha(c, p);
  return p;
}

// Rounds of a word and eight pictures "F0".."F7" (picture k answers word k), each with its sparkle
// and the burst that comes over a picture answered (challenge 5) or its cheese, eaten when its
// picture is answered (challenge 6); the word button "BtnSom".
template <class T>
T* rodadas(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::toque);
  T* p = t->add<T>();
  for (int k = 0; k < 8; ++k) {
    const plat::Rect r{-750.0f + 500.0f * static_cast<float>(k % 4), k < 4 ? 150.0f : -200.0f, 220, 220};
    plat::Button* b = botaoPalavra(t, "F" + std::to_string(k), r, c.palavras[k], true);
    b->onClick.add([p, k] {
      p->guardaIDImg(k);
      p->TestaAcerto(k);
    });
    p->imgResp.push_back(&b->go());
    const plat::Rect canto{r.x + 90, r.y + 90, 90, 90};
    if (p->estouro == Rodadas::Estouro::Queijo) {
      p->queijo.push_back(sinal(t, "Queijo" + std::to_string(k), canto, "queijo", true));
      p->queijoComido.push_back(sinal(t, "QueijoComido" + std::to_string(k), canto, "queijo_comido"));
    } else {
      p->jatos.push_back(sinal(t, "Jato" + std::to_string(k), canto, "jato", true));
    }
  }
  if (p->estouro == Rodadas::Estouro::Explosao) p->explosao = sinal(t, "Explosao", {0, 0, 300, 300}, "explosao");
  botaoOuvir(t, "BtnSom", {0, 370, 130, 130})->onClick.add([p] { p->ClickAudio(); });
  GameObject* bloqueio = bloqueioInvisivel(t, nome + "Tela", {0, -25, 1800, 750});
  bloqueio->setActive(false);
  p->blockTela = bloqueio;
  fecha(c, p);
  return p;
}

// The trip of a character's moving copy, answered to the animation's start: from its place to the
// picture of the round just won (at `ida` seconds), a pause, and back (at `volta` seconds more).
class Trajeto : public plat::Component, public plat::AnimationEventTarget {
 public:
  plat::Comp<Rodadas> jogo;
  plat::Obj copia;
  bool aoQueijo = false;  // to the picture's cheese, not to the picture
  float ida = 0.5f, pausa = 0, volta = 0.5f;

  bool animationEvent(const std::string& function) override {
    if (function != "comecoAnim" || !jogo || !copia) return false;
    const size_t j = static_cast<size_t>(std::max(jogo->guardaIdSom - 1, 0));
    const std::vector<plat::Obj>& alvos = aoQueijo ? jogo->queijo : jogo->imgResp;
    if (j >= alvos.size() || !alvos[j]) return false;
    plat::GameObject* c = copia.get();
    const plat::Vec3 casa{0, 0, 0};
    c->setLocalPosition(casa);
    plat::tweenMove(c, alvos[j]->position(), ida).onComplete([o = copia, casa, this_ = handle<Trajeto>()] {
      if (!o || !this_) return;
      plat::tweenLocalMove(o.get(), casa, this_->volta).setDelay(this_->pausa);
    });
    return true;
  }
};

// The character of an opener of chains 5 and 6 on `t` at `r`: the standing one and its moving copy
// (hidden), and the animator that plays the character's move each time a round is won: the swap
// component `Troca` answers its start and end, `Trajeto` moves the copy.
template <class Troca>
Troca* personagem(GameObject* t, Rodadas* jogo, plat::Rect r, const std::string& parado, const std::string& movendo,
                  const std::string& estado, float duracao, const std::string& fim) {
  GameObject* no = plat::ui::node(t, "Personagem", r);
  auto* troca = no->add<Troca>();
  auto* trajeto = no->add<Trajeto>();
  auto* anim = no->add<plat::Animator>();
  anim->addState("Parado", 1, true);
  anim->addState(estado, duracao, false, "Parado");
  auto visto = std::make_shared<int32_t>(0);
  anim->addTransition("Parado", estado, [j = jogo->template handle<Rodadas>(), visto](plat::Animator&) {
    if (!j || j->guardaIdSom <= *visto) return false;
    *visto = j->guardaIdSom;
    return true;
  });
  anim->addEvent(estado, 0, "comecoAnim");
  anim->addEvent(estado, duracao - 0.05f, fim);
  GameObject* original = sinal(no, "Original", {0, 0, r.w, r.h}, parado, true);
  GameObject* copia = sinal(no, "Copia", {0, 0, r.w, r.h}, movendo);
  trajeto->jogo = jogo;
  trajeto->copia = copia->handle();
  if constexpr (std::is_same_v<Troca, CHA_5_1_Anim>) {
    troca->heroiMovendo = anim;
    troca->jogoPrinc = static_cast<Game5_CHA_P1*>(jogo);
    troca->heroiMove = 1;
    troca->heroiPara = 0;
    troca->heroiOriginal = original->handle();
    troca->heroiFalso = copia->handle();
    // The jet under the flying hero.
    troca->jato = sinal(copia, "Jato", {0, -r.h / 2, r.w / 2, r.h / 3}, "jato", true)->handle();
  } else {
    troca->ratoMovendo = anim;
    troca->ratoOriginal = original->handle();
    troca->ratoFalso = copia->handle();
  }
  return troca;
}

// Six swap cards in a row; "M0".."M3" are marked with a star. The marked cards on the first four
// places sum to -898, on the last four to 1184; the start (M0 M1 M2 U1 M3 U2) is not solved.
Game6_pt11* ordem(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::ordem);
  auto* p = t->add<Game6_pt11>();
  const float xs[] = {-600, -300, -100, 102, 300, 882};
  const char* nomes[] = {"M0", "M1", "M2", "U1", "M3", "U2"};
  p->grupos.resize(4);
  for (int i = 0; i < 6; ++i) {
    plat::Button* b = botaoPalavra(t, nomes[i], {xs[i], -100, 150, 150}, c.palavras[i], true);
    b->go().add<plat::BoxCollider2D>()->isTrigger = true;
    b->go().add<Drag_game6_pt11>();
    b->go().setTag("cardGame6_10");
    if (nomes[i][0] == 'M') {
      p->grupos[static_cast<size_t>(nomes[i][1] - '0')] = &b->go();
      // The marked cards carry a star: the four stars together at one end of the row solve it.
      sinal(&b->go(), "Estrela", {55, 55, 60, 60}, "estrela", true);
    }
  }
  fecha(c, p);
  return p;
}

// Pots "Tinta0" (red), "Tinta1" (blue) and "Tinta20" (no paint); four regions "Regiao0".."Regiao3"
// under the blocker that a pot lifts. Regions 0 and 2 want red, 1 and 3 blue: a region painted with
// its colour is a right answer, with another a wrong one.
// The pots' words and pictures are the table's activity of this screen; the regions are the unit's
// pictures, tinted as they are painted.
Game5_part7* pintura(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, "read_paint");  // each region's colour is written under it
  auto* p = t->add<Game5_part7>();
  p->coresTinta = {{0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.9f, 1}};
  const engine::Palavras tintas = engine::palavras(kLivro, c.unidade, nome);
  const int potes[] = {0, 1, 20};
  for (int i = 0; i < 3; ++i) {
    plat::Button* b = botaoPalavra(t, "Tinta" + std::to_string(potes[i]), {-800, 250.0f - 240.0f * static_cast<float>(i), 150, 150},
                                   tintas[i], true);
    b->onClick.add([p, cor = potes[i]] { p->setaCor(cor); });
    p->latastintas.push_back(&b->go());
  }
  for (int k = 0; k < 4; ++k) {
    plat::Image* img = plat::ui::image(t, "Regiao" + std::to_string(k), {-300.0f + 400.0f * static_cast<float>(k % 2), k < 2 ? 150.0f : -250.0f, 360, 360},
                                       c.palavras[k].figura);
    // The colour the region wants, under it.
    plat::ui::text(&img->go(), "Cor", {0, -200, 360, 40}, tintas[k % 2].texto, 32)->raycastTarget = false;
    plat::Button* b = img->go().add<plat::Button>();
    b->onClick.add([p, k] { p->acertouErrou(p->corTinta == k % 2 ? 1 : 2); });
    auto* r = img->go().add<pintarCha>();
    r->id = k;
    r->script = p->handle<kit::Pintura>();
  }
  p->bloqueiaClick = bloqueioInvisivel(t, nome + "Bloqueio", {-100, -50, 820, 800});
  fecha(c, p);
  return p;
}

// Sound buttons "som1".."som3" above and pictures "img1".."img3" below in another order, paired by
// number; a chosen sound gets its ring "cont" + k, a chosen picture its ring "circ" + k, and a found
// pair the line "linha" + k from the sound down to its picture; the start button "btStart".
Cha5_part9* paresLinha(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::liga);
  auto* p = t->add<Cha5_part9>();
  p->gameAtual = t;
  GameObject* objetos = plat::ui::node(t, "objetosJogo", {0, 0, 1800, 1000});
  p->objetosJogo = objetos;
  const int colunaDaFigura[3] = {2, 0, 1};
  auto coluna = [](int c) { return -500.0f + 500.0f * static_cast<float>(c); };
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    const float x = coluna(k - 1), xf = coluna(colunaDaFigura[k - 1]);
    // Each ring is laid under its button: it shows round it and leaves the button to the taps.
    GameObject* cont = sinal(objetos, "cont" + n, {x, 300, 200, 200}, "marca");
    plat::Button* somB = botaoOuvir(objetos, "som" + n, {x, 300, 150, 150});
    somB->onClick.add([p, k, cont, r = somB->go().handle(), f = c.fonte->handle<plat::AudioSource>(),
                       clip = som(c.palavras[k - 1].clip)] {
      if (f) f->playOneShot(clip);
      p->clickBtsSom(k);
      cont->setActive(true);
      p->responder(r.get());
    });
    GameObject* circ = sinal(objetos, "circ" + n, {xf, -250, 260, 260}, "marca");
    plat::Button* img = botaoPalavra(objetos, "img" + n, {xf, -250, 200, 200}, c.palavras[k - 1], true);
    img->onClick.add([p, k, circ, r = img->go().handle()] {
      p->clickBt(k);
      circ->setActive(true);
      p->responder(r.get());
    });
    // From under the sound button to above the picture, in a box round the way alone (so that it
    // lies behind no other picture's word), in the box's units from its lower left.
    constexpr float kEspessura = 14;
    const plat::Vec2 de{x, 300 - 100}, ate{xf, -250 + 140};
    const float largura = std::max(std::abs(ate.x - de.x), kEspessura), altura = de.y - ate.y;
    const plat::Rect caixa{(de.x + ate.x) / 2, (de.y + ate.y) / 2, largura, altura};
    const plat::Vec2 canto{caixa.x - largura / 2, caixa.y - altura / 2};
    GameObject* linha = plat::ui::node(objetos, "linha" + n, caixa);
    auto* l = linha->add<engine::UILineRenderer_Personal>();
    l->LineThickness = kEspessura;
    l->color = {0.24f, 0.69f, 0.26f, 1};
    l->raycastTarget = false;
    l->Points = {{de.x - canto.x, de.y - canto.y}, {ate.x - canto.x, ate.y - canto.y}};
    linha->setActive(false);
    p->linhas.push_back(linha);
  }
  engine::figura::botaoRotulado(t, "btStart", {0, 0, 300, 150}, "start", figura("botao"))->onClick.add([p] { p->comeca(); });
  p->btStart = t->findChild("btStart");
  objetos->setActive(false);
  fecha(c, p);
  return p;
}

// The closer's sound buttons "som1".."som6" and pictures "img0".."img5" (picture i answers sound
// i + 1), each with its outline; the start button "btStart".
Game5_part10* paresContorno(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::liga);
  auto* p = t->add<Game5_part10>();
  GameObject* objetos = plat::ui::node(t, "objetosJogo", {0, 0, 1800, 1000});
  p->objetosJogo = objetos;
  for (int i = 0; i < 6; ++i) {
    const float x = -750.0f + 300.0f * static_cast<float>(i);
    botaoOuvir(objetos, "som" + std::to_string(i + 1), {x, 300, 150, 150})
        ->onClick.add([p, i, f = c.fonte->handle<plat::AudioSource>(), clip = som(c.palavras[i].clip)] {
          if (f) f->playOneShot(clip);
          p->clickBtsSom(i + 1);
        });
    plat::Button* img = botaoPalavra(objetos, "img" + std::to_string(i), {x, -200, 200, 200}, c.palavras[i], true);
    img->onClick.add([p, i] {
      p->setaContorno(i);
      p->clickBt(i + 1);
    });
    p->imgResposta.push_back(&img->go());
    p->contornos.push_back(sinal(objetos, "contorno" + std::to_string(i), {x, -200, 250, 250}, "marca"));
  }
  engine::figura::botaoRotulado(t, "btStart", {0, 0, 300, 150}, "start", figura("botao"))->onClick.add([p] { p->comeca(); });
  p->btStart = t->findChild("btStart");
  objetos->setActive(false);
  fecha(c, p);
  return p;
}

// Word buttons "Palavra0".."Palavra7" and pictures "F0".."F7" (picture k answers word k), under a
// cover that a word lifts; the pointing hand.
Cha_orvi1_4* ouveEscolhe(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, instrucao::toque);
  auto* p = t->add<Cha_orvi1_4>();
  for (int k = 0; k < 8; ++k) {
    plat::Button* w = botaoPalavra(t, "Palavra" + std::to_string(k), {-770.0f + 220.0f * static_cast<float>(k), 370, 200, 80},
                                   c.palavras[k], false);
    w->onClick.add([p, k] { p->ClickAudio(k); });
    p->btnAudioList.push_back(&w->go());
    GameObject* f = plat::ui::node(t, "F" + std::to_string(k), {-750.0f + 500.0f * static_cast<float>(k % 4), k < 4 ? 120.0f : -250.0f, 220, 220});
    f->add<plat::RawImage>()->texture = c.palavras[k].figura;
    f->add<plat::Button>()->onClick.add([p, k] {
      p->guardaIDImg(k);
      p->TestaAcerto(k);
    });
    p->imgResp.push_back(f);
    p->imgRespErrada.push_back(f);
  }
  // The hand rests at the lower right corner (element 21; the elements between are that place too).
  GameObject* descanso = plat::ui::node(t, "DescansoMao", {820, -420, 10, 10});
  while (p->imgRespErrada.size() < 22) p->imgRespErrada.push_back(descanso);
  p->maoDeFrente = sinal(t, "MaoDeFrente", {820, -420, 160, 160}, "mao_frente");
  p->maoDeCosta = sinal(t, "MaoDeCosta", {820, -420, 160, 160}, "mao_costa");
  GameObject* bloqueio = bloqueioInvisivel(t, nome + "Tela", {0, -65, 1900, 750});
  bloqueio->setActive(false);
  p->blockTela = bloqueio;
  fecha(c, p);
  return p;
}

// Two groups of four buttons "0".."3" (a raw image each), "Grupo1" above, "Grupo2" below; equal
// numbers pair.
Cha_orvi1_4_part5* doisGrupos(Cadeia& c, const std::string& nome) {
  GameObject* t = tela(c, nome, "match_words");  // nothing to hear: words to read
  const int primeira = c.primeira();
  auto* p = t->add<Cha_orvi1_4_part5>();
  for (int g = 1; g <= 2; ++g) {
    GameObject* grupo = plat::ui::node(t, "Grupo" + std::to_string(g), {0, g == 1 ? 200.0f : -200.0f, 1800, 250});
    for (int i = 0; i < 4; ++i) {
      const float x = -600.0f + 400.0f * static_cast<float>(i);
      GameObject* b = plat::ui::node(grupo, std::to_string(i), g == 1 ? plat::Rect{x, 0, 280, 105} : plat::Rect{x, 0, 220, 220});
      // Words above, their pictures below.
      const engine::ItemConteudo& palavra = c.palavras[primeira + i];
      b->add<plat::RawImage>()->texture = g == 1 ? figura("botao") : palavra.figura;
      if (g == 1) plat::ui::text(b, "Texto", {0, 0, 200, 100}, palavra.texto, 40)->raycastTarget = false;
      b->add<plat::Button>()->onClick.add([p, i, g, r = b->handle()] {
        if (g == 1)
          p->ApareceContorno(r.get());
        else
          p->ApareceContorno2(r.get());
        p->TestaAcerto(i);
      });
      (g == 1 ? p->blockBtn : p->blockBtn2).push_back(b);
      GameObject* borda = g == 1 ? sinal(grupo, "Borda" + std::to_string(i), {x, 0, 330, 150}, "borda")
                                 : sinal(grupo, "Borda" + std::to_string(i), {x, 0, 270, 270}, "borda");
      borda->get<plat::Image>()->preserveAspect = false;
      (g == 1 ? p->bordaVermelha : p->bordaVermelha2).push_back(borda);
    }
  }
  fecha(c, p);
  return p;
}

// A drop target showing the picture of the word that belongs on it.
plat::GameObject* alvo(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& imagem) {
  plat::Image* img = plat::ui::image(pai, nome, r, imagem);
  img->raycastTarget = false;
  img->go().setTag("colisor");
  img->go().add<plat::BoxCollider2D>()->isTrigger = true;
  return &img->go();
}

plat::GameObject* peca(GameObject* pai, const std::string& nome, plat::Rect r, std::string_view classe,
                       const engine::ItemConteudo& palavra) {
  plat::Button* b = botaoPalavra(pai, nome, r, palavra, false);
  b->go().add<plat::BoxCollider2D>()->isTrigger = true;
  poePeca(b->go(), classe);
  return &b->go();
}

// A piece that follows the pointer and tells `parte` of every drop.
plat::GameObject* pecaQueSegue(GameObject* pai, const std::string& nome, plat::Rect r, const engine::ItemConteudo& palavra,
                               Cha_orvi1_part7* parte) {
  plat::Button* b = botaoPalavra(pai, nome, r, palavra, false);
  b->go().add<plat::BoxCollider2D>()->isTrigger = true;
  b->go().add<Drag_p1_Cha>()->scriptPrincipal = parte->handle<Cha_orvi1_part7>();
  return &b->go();
}

// A drag screen with nothing to hear: its title names what moves, a word or a picture.
void semPergunta(GameObject* t, const std::string& nome, GameObject* peca) {
  const plat::Text* legenda = peca ? peca->getInChildren<plat::Text>(true) : nullptr;
  const bool palavra = legenda && !legenda->text.empty();
  if (GameObject* titulo = t->findChild(nome + "Titulo"))
    engine::escreveInstrucao(titulo->get<plat::Text>(), palavra ? "drag_word" : "drag_picture");
}

// Target "1" above, pieces "1".."3" below.
kit::ArrastaELiga* arraste(Cadeia& c, const std::string& classe) {
  const MembroArrastaAlvo* m = nullptr;
  for (const auto& r : membrosArrastaAlvo())
    if (r.classe == classe) m = &r;
  if (!m) return nullptr;
  GameObject* t = tela(c, std::string(m->objeto), instrucao::arraste);
  const int primeira = c.primeira();
  kit::ArrastaELiga* p = poeArrastaAlvo(*t, classe);
  // The targets in a node of their own: a piece and its target share a name, not a path.
  alvo(plat::ui::node(t, "Alvos", {0, 0, 1920, 1080}), "1", {0, 220, 260, 260}, c.palavras[primeira].figura);
  for (int i = 1; i <= 3; ++i)
    p->botoesList.push_back(peca(t, std::to_string(i), {-400.0f + 400.0f * static_cast<float>(i - 1), -250, 240, 100}, m->peca,
                                 c.palavras[primeira + i - 1]));
  GameObject* resp = &plat::ui::text(t, "Resposta", {0, 60, 300, 60}, c.palavras[primeira].texto, 40)->go();
  resp->setActive(false);
  p->textoResposta = resp;
  semPergunta(t, std::string(m->objeto), p->botoesList.empty() ? nullptr : p->botoesList.front().get());
  fecha(c, p);
  return p;
}

// Whether a right drop moves a piece of this class into the slot named after its target.
bool vaiAoEncaixe(std::string_view classe) {
  for (const MembroPeca& r : membrosPeca())
    if (r.classe == classe) return r.depois == kit::PecaAutoJulgada::Depois::NoEncaixe;
  return false;
}

// Targets and pieces "1".."n" of the same names. Pieces that move into their slot (words) get a
// slot "<n>Colisor" behind each target, laid before the targets so that a look-up of the target's
// new name finds the slot, which stays shown when the target goes; the word alone takes the drag,
// so a placed word takes no more.
kit::VariosAlvos* variosAlvos(Cadeia& c, const std::string& classe) {
  const MembroVariosAlvos* m = nullptr;
  for (const auto& r : membrosVariosAlvos())
    if (r.classe == classe) m = &r;
  if (!m) return nullptr;
  GameObject* t = tela(c, std::string(m->objeto), instrucao::arraste);
  const int primeira = c.primeira();
  kit::VariosAlvos* p = poeVariosAlvos(*t, classe);
  const bool encaixe = vaiAoEncaixe(m->peca);
  GameObject* casas = encaixe ? plat::ui::node(t, "Casas", {0, 0, 1920, 1080}) : nullptr;
  // Up to seven a row: targets in the upper half, pieces in the lower.
  const int colunas = m->N < 7 ? m->N : 7;
  GameObject* alvos = plat::ui::node(t, "Alvos", {0, 0, 1920, 1080});
  for (int i = 1; i <= m->N; ++i) {
    const int col = (i - 1) % colunas, linha = (i - 1) / colunas;
    const float x = -750.0f + 1500.0f * static_cast<float>(col) / static_cast<float>(colunas > 1 ? colunas - 1 : 1);
    const plat::Rect lugar{x, 300.0f - 170.0f * static_cast<float>(linha), 150, 150};
    const engine::ItemConteudo& palavra = c.palavras[primeira + i - 1];
    if (casas) plat::ui::image(casas, std::to_string(i) + "Colisor", lugar, figura("alvo"))->raycastTarget = false;
    alvo(alvos, std::to_string(i), lugar, palavra.figura);
    const plat::Rect casa{x, -200.0f - 170.0f * static_cast<float>(linha), 170, 80};
    // Chain 1's part 7 has both kinds of piece: its last follows the pointer.
    const bool segue = classe == "Cha_orvi1_part7" && i == m->N;
    GameObject* pc = segue ? pecaQueSegue(t, std::to_string(i), casa, palavra, static_cast<Cha_orvi1_part7*>(p))
                           : peca(t, std::to_string(i), casa, m->peca, palavra);
    if (encaixe) {
      pc->get<plat::Image>()->raycastTarget = false;
      pc->getInChildren<plat::Text>(true)->raycastTarget = true;
    }
    p->imgList.push_back(pc);
  }
  if (!m->pergunta.empty()) {
    plat::Button* ouvir = botaoOuvir(t, "Ouvir", {820, 430, 130, 130});
    ouvir->onClick.add([p] { p->ClickAudio(); });
    p->btnAudio = &ouvir->go();
  } else {
    semPergunta(t, std::string(m->objeto), p->imgList.empty() ? nullptr : p->imgList.front().get());
  }
  fecha(c, p);
  return p;
}

Cadeia comeca(plat::Scene& s, int numero) {
  auto* registro = engine::registraInicio(s, numero, engine::gravaDidaticos::CHALLENGE);
  GameObject* controle = &registro->go();
  Cadeia c;
  c.unidade = numero;
  c.palavras = engine::palavras(kLivro, numero, "CHALLENGE_51_" + std::to_string(numero));
  c.fonte = controle->add<plat::AudioSource>();
  c.fonte->playOnAwake = false;
  c.canvas = plat::ui::canvas(s, "Canvas", 20);
  return c;
}

// Links the parts in order, shows the opener alone and puts the screen on its layer.
void liga(Cadeia& c) {
  for (size_t i = 0; i < c.partes.size(); ++i) {
    if (!c.partes[i]) continue;
    if (i + 1 < c.partes.size() && c.partes[i + 1]) c.partes[i]->proximoGame = &c.partes[i + 1]->go();
    if (i > 0) c.partes[i]->go().setActive(false);
  }
  kit::camadaDaTela(*c.canvas);
}

}  // namespace

void buildDesafio51_1(plat::Scene& s) {
  Cadeia c = comeca(s, 1);
  toque<Cha_orvi1_1>(c, "Game1");
  toque<Cha_orvi1_part2>(c, "Game1_part2");
  toque<Cha_orvi1_part3>(c, "Game1_part3");
  toque<Cha_orvi1_part4>(c, "Game1_part4");
  toque<Cha_orvi1_part5>(c, "Game1_part5");
  memoria<Cha_orvi_part6>(c, "Game1_part6");
  variosAlvos(c, "Cha_orvi1_part7");
  arraste(c, "Cha_orvi1_part8");
  arraste(c, "Cha_orvi1_part9");
  kit::ArrastaELiga* fim = arraste(c, "Cha_orvi1_part10");
  if (fim) fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

void buildDesafio51_2(plat::Scene& s) {
  Cadeia c = comeca(s, 2);
  toque<Cha_orvi1_2>(c, "Game2");
  toque<Cha_orvi1_2_part2>(c, "Game2_part2");
  toque<Cha_orvi1_2_part3>(c, "Game2_part3");
  toque<Cha_orvi1_2_part4>(c, "Game2_part4");
  variosAlvos(c, "Cha_orvi1_2_part5");
  pincel(c, "Game2_part6");
  memoria<Cha_orvi1_2_part7>(c, "Game2_part7");
  arraste(c, "Cha_orvi1_2_part8");
  arraste(c, "Cha_orvi1_2_part9");
  kit::ArrastaELiga* fim = arraste(c, "Cha_orvi1_2_part10");
  if (fim) fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

// Chain 3 has nine parts: no part 8.
void buildDesafio51_3(plat::Scene& s) {
  Cadeia c = comeca(s, 3);
  arraste(c, "Cha_orvi1_3");
  arraste(c, "Cha_orvi1_3_part2");
  arraste(c, "Cha_orvi1_3_part3");
  escuta(c, "Game3_part4");
  toque<Cha_orvi1_3_part5>(c, "Game3_part5");
  variosAlvos(c, "Cha_orvi1_3_part6");
  variosAlvos(c, "Cha_orvi1_3_part7");
  toque<Cha_orvi1_3_part9>(c, "Game3_part9");
  Cha_orvi1_3_part10* fim = emOrdem(c, "Game3_part10");
  fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

// Chain 4 has nine parts: no part 8.
void buildDesafio51_4(plat::Scene& s) {
  Cadeia c = comeca(s, 4);
  ouveEscolhe(c, "Game4");
  arraste(c, "Cha_orvi1_4_part2");
  arraste(c, "Cha_orvi1_4_part3");
  arraste(c, "Cha_orvi1_4_part4");
  doisGrupos(c, "Game4_part5");
  variosAlvos(c, "Cha_orvi1_4_part6");
  toque<Cha_orvi1_4_part7>(c, "Game4_part7");
  variosAlvos(c, "Cha_orvi1_4_part9");
  kit::VariosAlvos* fim = variosAlvos(c, "Cha_orvi1_4_part10");
  if (fim) fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

// Chain 5 has nine parts: no part 8.
void buildDesafio51_5(plat::Scene& s) {
  Cadeia c = comeca(s, 5);
  Game5_CHA_P1* heroi = rodadas<Game5_CHA_P1>(c, "Game5");
  // The hero flies to each picture answered, over it as the blast comes.
  auto* voo = personagem<CHA_5_1_Anim>(heroi->gameObject(), heroi, {830, -420, 150, 150}, "heroi", "heroi", "Voa", 1.3f,
                                      "alternaHerois");
  if (auto* t = voo->go().get<Trajeto>()) {
    t->ida = 0.4f;
    t->pausa = 0.5f;
    t->volta = 0.3f;
  }
  arraste(c, "Cha_orvi1_5_part2");
  arraste(c, "Cha_orvi1_5_part3");
  arraste(c, "Cha_orvi1_5_part4");
  toque<Cha_orvi1_5_part5>(c, "Game5_part5");
  variosAlvos(c, "Cha_orvi1_5_part6");
  pintura(c, "Game5_part7");
  paresLinha(c, "Game5_part9");
  Game5_part10* fim = paresContorno(c, "Game5_part10");
  fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

// Places 6 to 9: the colour reveal, the memory cards, the fourteen drops, the card order.
void buildDesafio51_6(plat::Scene& s) {
  Cadeia c = comeca(s, 6);
  Game6_pt1* queijos = rodadas<Game6_pt1>(c, "Game6");
  // The mouse runs to the cheese of each picture answered and eats it.
  auto* rato = personagem<Game6_pt1_Anim>(queijos->gameObject(), queijos, {830, -420, 150, 150}, "rato", "rato_corre", "Corre", 2.3f,
                                          "alternaRatos");
  if (auto* t = rato->go().get<Trajeto>()) {
    t->aoQueijo = true;
    t->ida = 0.9f;
    t->pausa = 0.4f;
    t->volta = 0.8f;
  }
  arraste(c, "Game6_pt2");
  arraste(c, "Game6_pt3");
  arraste(c, "Game6_pt4");
  variosAlvos(c, "Game6_pt6");
  toque<Game6_pt7>(c, "Game6_pt7");
  memoria<Game6_pt8>(c, "Game6_pt8");
  variosAlvos(c, "Game6_pt9");
  ordem(c, "Game6_part10");
  kit::VariosAlvos* fim = variosAlvos(c, "Game6_pt10");
  if (fim) fim->fechamento = kit::placar(c.canvas, nomesDoPlacar51());
  liga(c);
}

kit::NomesDoPlacar nomesDoPlacar51() {
  kit::NomesDoPlacar n;
  n.painel = "PainelScore";
  n.pcent = "TxtPorcentagem";
  n.acertos = "TxtAcertos";
  n.erros = "TxtErros";
  n.congrat = "FaixaParabens";
  n.congratTexto = "PnlParabens";
  n.tryagain = "FaixaTenteNovamente";
  n.tryagainTexto = "PnlTenteNovamente";
  return n;
}

}  // namespace orvik1
