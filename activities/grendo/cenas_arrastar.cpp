#include "activities/grendo/cenas_arrastar.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "activities/grendo/arrastar_lugar.h"
#include "activities/grendo/arrastar_som.h"
#include "activities/grendo/baus.h"
#include "activities/grendo/quadro.h"
#include "activities/kit/camada.h"
#include "activities/grendo/quebra_cabeca.h"
#include "engine/conteudo.h"
#include "engine/grava_didaticos.h"
#include "engine/kvy_tween.h"
#include "platform/core/engine.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui_build.h"

namespace grendo {

namespace ui = plat::ui;
using plat::GameObject;

namespace {

// cha12's pieces and plate share a layer and the bin has another (a drop there is wrong); both
// stay clear of the adventure's ground and view layers, whose meetings the stages set.
constexpr int kCamadaPecas = 14;
const char* const kSom = "Imagens/Grendo/som";

std::string num(const std::string& prefixo, int n) { return prefixo + std::to_string(n); }

// A target: a trigger box over the object's rect.
void gatilho(GameObject* o) { o->add<plat::BoxCollider2D>()->isTrigger = true; }

// What a target looks like (it takes no tap: the piece dropped on it does).
void desenho(GameObject* o, const std::string& figura) {
  auto* img = o->add<plat::Image>();
  img->sprite = figura;
  img->raycastTarget = false;
}

template <class P>
P* peca(GameObject* o, ArrastaOuve* jogo) {
  o->add<plat::BoxCollider2D>();
  auto* p = o->add<P>();
  p->scriptPrincipal = jogo->handle<ArrastaOuve>();
  return p;
}

// The start button, the waiting panel, the back button and the hidden game objects.
GameObject* moldura(Quadro& q, ArrastaOuve* jogo, const ComoJogar& como) {
  GameObject* objetos = ui::node(q.canvas, "objetosJogo", {0, 0, 1920, 1080});
  objetos->setActive(false);
  jogo->objetosJogo = objetos;
  jogo->fundoEspera = &veu(q.canvas, "fundoEspera")->go();
  plat::Button* comeca = cartaoInicio(q, "btStart", "Start", como);
  aoTocar(comeca, jogo, &ArrastaOuve::comeca);
  jogo->btStart = &comeca->go();
  aoTocar(botaoVoltar(q.canvas), jogo, &ArrastaOuve::BtnVoltar);
  return objetos;
}

plat::Button* botaoDeSom(GameObject* pai, ArrastaOuve* jogo, int id, plat::Rect r) {
  plat::Button* b = ui::button(pai, num("btSomCG2", id), r, "", kSom);
  b->onClick.add([h = jogo->handle<ArrastaOuve>(), id] {
    if (h) h->ckickBt(id);
  });
  return b;
}

float coluna(int i, int n) { return -800.0f + 1600.0f / static_cast<float>(n) * (static_cast<float>(i) + 0.5f); }

// Ten pictures and ten sound buttons: cha8 drags the pictures onto the buttons, lesson 2 of
// Grendo 2 the buttons onto the pictures.
// Fewer than ten pairs get bigger pictures and buttons. `args` go to the game's constructor.
template <class T, class P, class... A>
T* buildPares(plat::Scene& s, int livro, int licao, bool botoesArrastam, A... args) {
  Quadro q = quadroLicao(s, livro, licao, ComSom::Sim);
  auto* jogo = q.controle->add<T>(args...);
  const std::string pasta = "Imagens/GV" + std::to_string(livro - 46) + "/l" + std::to_string(licao) + "/";
  jogo->acAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->acErro = plat::AudioClip::load("Sons/nao");
  const std::vector<std::string> figuras = figurasDaCena(s, livro, licao);
  // a picture goes onto its sound button, or a sound button onto its picture
  const std::string primeira = figuras.empty() ? "" : figuras.front();
  GameObject* objetos = moldura(q, jogo, botoesArrastam ? ComoJogar{Gesto::Arrastar, {kSom}, primeira} : ComoJogar{Gesto::Arrastar, {primeira}, kSom});
  const int n = static_cast<int>(figuras.size());
  const float lado = std::min(180.0f, 1600.0f / static_cast<float>(std::max(n, 1)) - 30);  // 130 for ten
  for (int i = 0; i < n; ++i) {
    GameObject* img = &ui::image(objetos, num("imagemCG2", i), {coluna(i, n), -250, lado, lado}, figuras[static_cast<size_t>(i)])->go();
    if (botoesArrastam)
      gatilho(img);
    else
      peca<P>(img, jogo);
    jogo->imgsResposta.push_back(img->handle());
  }
  for (int i = 0; i < n; ++i) {
    plat::Button* b = botaoDeSom(objetos, jogo, i, {coluna(i, n), 250, lado, lado});
    if (botoesArrastam) {
      peca<P>(&b->go(), jogo);
      jogo->btsDeSom.push_back(b->go().handle());
    } else {
      gatilho(&b->go());
      jogo->btsSom.push_back(b->go().handle());
    }
  }
  // The help: its picture on a veil over the whole screen, which a tap anywhere takes away (as the
  // help button does) so that nothing of the game is half hidden under it.
  plat::Image* veu = ui::panel(q.canvas, "imagemAjuda");
  aoTocar(veu->go().add<plat::Button>(), static_cast<ArrastaOuve*>(jogo), &ArrastaOuve::ajuda);
  ui::image(&veu->go(), "CartaoAjuda", {0, 0, 1200, 700}, pasta + "ajuda")->raycastTarget = false;
  veu->go().setActive(false);
  jogo->imagemAjuda = &veu->go();
  aoTocar(botaoClaro(q.canvas, "btAjuda", {800, 440, 160, 110}, "?"), static_cast<ArrastaOuve*>(jogo), &ArrastaOuve::ajuda);
  return jogo;
}

void buildCha10(plat::Scene& s) {
  Quadro q = quadroLicao(s, 49, 10, ComSom::Sim);
  auto* jogo = q.controle->add<cha10>();
  jogo->acAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->acErro = plat::AudioClip::load("Sons/nao");
  const std::vector<std::string> figuras = figurasLicao(49, 10);
  GameObject* objetos = moldura(q, jogo, {Gesto::Arrastar, {figuras.empty() ? "" : figuras.front()}, kSom});
  for (int i = 0; i < 5; ++i) {
    plat::Button* b = botaoDeSom(objetos, jogo, i, {coluna(i, 5), 250, 220, 220});
    gatilho(&b->go());
    jogo->btsSom.push_back(b->go().handle());
    GameObject* cheia = &ui::image(objetos, num("imgCompleta", i), {coluna(i, 5), 250, 220, 220}, num("Imagens/GV3/l10/completa", i))->go();
    cheia->get<plat::Image>()->raycastTarget = false;
    cheia->setActive(false);
    jogo->imgsCompletas.push_back(cheia->handle());
  }
  for (int i = 0; i < std::min(5, static_cast<int>(figuras.size())); ++i) {
    GameObject* img = &ui::image(objetos, num("imagemCG2", i), {coluna(i, 5), -250, 200, 200}, figuras[static_cast<size_t>(i)])->go();
    peca<drag_cha10>(img, jogo);
    jogo->imgsResposta.push_back(img->handle());
  }
  aoTocar(ui::button(objetos, "btSom", {0, 440, 160, 110}, "", kSom), static_cast<ArrastaOuve*>(jogo),
          &ArrastaOuve::tocarAudio);
}

void buildCha12(plat::Scene& s) {
  Quadro q = quadroLicao(s, 49, 12, ComSom::Sim);
  auto* jogo = q.controle->add<cha12>();
  jogo->acAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->acErro = plat::AudioClip::load("Sons/nao");
  jogo->quantAlimentRodada = {2, 2, 2, 1, 1, 2, 1, 2, 1};
  GameObject* objetos = moldura(q, jogo, {Gesto::Arrastar, {"Imagens/GV3/l12/0"}, "Imagens/GV3/l12/prato"});
  GameObject* prato = ui::node(objetos, "prato", {-300, 250, 500, 300});
  prato->setLayer(kCamadaPecas);
  gatilho(prato);
  desenho(prato, "Imagens/GV3/l12/prato");
  prato->add<PratoCheio>()->jogo = jogo->handle<ArrastaOuve>();
  for (int k = 0; k < 2; ++k) {  // where a round's foods stand on it
    plat::Image* noPrato = ui::image(prato, num("NoPrato", k), {k ? 90.0f : -90.0f, 10, 170, 170}, "");
    noPrato->raycastTarget = false;
    noPrato->go().setActive(false);
  }
  GameObject* lixo = ui::node(objetos, "lixo", {400, 250, 300, 300});
  lixo->setLayer(kCamadaPecas + 1);
  gatilho(lixo);
  desenho(lixo, "Imagens/GV3/l12/lixo");
  kit::camadaEncontra(kCamadaPecas, {kCamadaPecas, kCamadaPecas + 1});
  kit::camadaEncontra(kCamadaPecas + 1, {kCamadaPecas});
  int id = 0;
  for (size_t r = 0; r < jogo->quantAlimentRodada.size(); ++r)
    for (int k = 0; k < jogo->quantAlimentRodada[r]; ++k, ++id) {
      // two rows of seven, each food big enough to take with a finger
      const float x = -690.0f + 230.0f * static_cast<float>(id % 7);
      const float y = id < 7 ? -110.0f : -340.0f;
      GameObject* img = &ui::image(objetos, num("imagemCG2", id), {x, y, 190, 190}, num("Imagens/GV3/l12/", id))->go();
      img->setTag(num("tag", static_cast<int>(r)));
      img->setLayer(kCamadaPecas);
      peca<drag_cha12>(img, jogo);
      jogo->imgsResposta.push_back(img->handle());
    }
  aoTocar(ui::button(objetos, "btSom", {0, 440, 160, 110}, "", kSom), static_cast<ArrastaOuve*>(jogo),
          &ArrastaOuve::tocarAudio);
}

// ------------------------------------------------------------------ jigsaw lessons

// A jigsaw of `pecas` pieces in rows of three, the pieces to its left and right; then the family
// picture with parts 1..6 (and, for lesson 3, the second picture with parts 1 and 2).
template <class T, class P, class Toque>
void buildQuebraCabeca(plat::Scene& s, int livro, int licao, int pecas) {
  Quadro q = quadroLicao(s, livro, licao, ComSom::Sim);
  auto* jogo = q.controle->add<T>();
  const std::string pasta = "Imagens/GV" + std::to_string(livro - 46) + "/l" + std::to_string(licao) + "/";
  jogo->acerto = plat::AudioClip::load("Sons/acerto1");
  jogo->erro = plat::AudioClip::load("Sons/nao");
  if (livro == 47) jogo->somPalavra = plat::AudioClip::load("Sons/fun_gv1_l3_familia");
  GameObject* quebra = ui::node(q.canvas, "canvasQuebraCabeca", {0, 0, 1920, 1080});
  quebra->setActive(false);
  jogo->canvasQuebraCabeca = quebra;
  for (int n = 1; n <= pecas; ++n) {
    const int i = n - 1;
    GameObject* col = ui::node(quebra, num("col", n), {-150.0f + 150.0f * static_cast<float>(i % 3),
                                                       300.0f - 150.0f * static_cast<float>(i / 3), 140, 140});
    gatilho(col);
    desenho(col, "Imagens/Grendo/lugar");
  }
  for (int n = 1; n <= pecas; ++n) {
    const int i = n - 1;
    const float x = (i % 2 ? 650.0f : -650.0f) + (i % 4 < 2 ? -90.0f : 90.0f);
    const float y = 330.0f - 660.0f / static_cast<float>(pecas) * 2 * static_cast<float>(i / 2);
    GameObject* p = &ui::image(quebra, num("peca", n), {x, y, 140, 140}, num(pasta + "peca", n))->go();
    p->add<plat::BoxCollider2D>()->exitsWhenSwitchedOff = true;
    p->add<P>()->scriptPrincipal = jogo->template handle<QuebraCabeca>();
  }
  // The finished picture lies on the slots' grid, each of its parts where its piece fitted.
  const float linhas = static_cast<float>((pecas + 2) / 3);
  GameObject* completa = &ui::image(quebra, "imgCompleta", {0, 300 - 75 * (linhas - 1), 440, 150 * (linhas - 1) + 140}, pasta + "completa")->go();
  completa->get<plat::Image>()->raycastTarget = false;
  completa->setActive(false);
  jogo->imgCompleta = completa;

  auto partes = [&](const std::string& nome, int quantas) {
    GameObject* figura = ui::node(q.canvas, nome, {0, -40, 1500, 800});
    figura->setActive(false);
    ui::image(figura, nome + "Fundo", {0, 0, 1500, 800}, pasta + nome)->raycastTarget = false;
    for (int id = 1; id <= quantas; ++id) {
      GameObject* parte = &ui::image(figura, num(nome + "_", id), {-750.0f + 1500.0f / static_cast<float>(quantas) *
                                                                      (static_cast<float>(id) - 0.5f), 0, 200, 400},
                                     "", {1, 1, 1, 0.01f})->go();
      auto* t = parte->add<Toque>();
      t->id = id;
      t->scriptPrincipal = jogo->template handle<QuebraCabeca>();
    }
    return figura;
  };
  jogo->imgFamilia = partes("imgFamilia", 6);
  if (livro == 47) jogo->imgIrmaos = partes("imgIrmaos", 2);

  plat::Button* som = ui::button(q.canvas, "btSom", {0, 440, 160, 110}, "", kSom);
  som->onClick.add([h = jogo->template handle<QuebraCabeca>()] {
    if (h && h->podeClicar) h->start(h->tocaSom(h->somPalavra, 0));
  });
  jogo->btSom = som->template handle<plat::Button>();
  // The opening panel shows a piece going to its place; its start button stands on it.
  GameObject* fundoInicio = &painelInicio(q, "btnStartfundo", {Gesto::Arrastar, {num(pasta + "peca", 1)}, "Imagens/Grendo/lugar"})->go();
  jogo->btnStartfundo = fundoInicio;
  plat::Button* comeca = botaoInicio(fundoInicio, "btStart", "Start");
  aoTocar(comeca, static_cast<QuebraCabeca*>(jogo), &QuebraCabeca::tiraBtStart);
  jogo->btStart = &comeca->go();
  aoTocar(botaoVoltar(q.canvas), static_cast<QuebraCabeca*>(jogo), &QuebraCabeca::voltar);
}

// ------------------------------------------------------------------ drag into place

// An opening panel with its OK button, bound to `ok(panel)`; on it, what the child will do.
template <class F>
void abertura(const Quadro& q, const std::string& painel, const std::string& nomeBotao, const ComoJogar& como, F ok) {
  GameObject* p = &painelInicio(q, painel, como)->go();
  botaoInicio(p, nomeBotao, "OK")->onClick.add([ok, h = p->handle()] { ok(h.get()); });
}

void voltar(GameObject* canvas) {
  botaoVoltar(canvas)->onClick.add([] { voltaSemFigurinha(); });
}

void buildGv1L2(plat::Scene& s) {
  Quadro q = quadroLicao(s, 47, 2, ComSom::Sim);
  auto* jogo = q.controle->add<gv1_l2_2>();
  jogo->audioSource = q.controle->get<plat::AudioSource>()->handle<plat::AudioSource>();
  jogo->audioAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->audioErro = plat::AudioClip::load("Sons/nao");
  const engine::AtividadeConteudo& licao = engine::conteudo().atividade(47, 2, "CHALLENGE_47_2");
  if (!licao.frases.empty()) jogo->audioSom = plat::AudioClip::load(licao.frases.front().clip);
  // The frame each animal goes into; frame n shows its number and the outline of its animal, and
  // the prompt says which number each animal takes.
  const int certas[] = {2, 3, 1};
  for (int n = 1; n <= 3; ++n) {
    GameObject* quadroN = &ui::image(q.canvas, num("BtnImg", n), {-500.0f + 500.0f * static_cast<float>(n - 1), 200, 260, 260},
                                     num("Imagens/GV1/l2/moldura", n))->go();
    quadroN->setTag("colisor");
    gatilho(quadroN);
  }
  for (int i = 0; i < std::min(3, static_cast<int>(licao.palavras.size())); ++i) {
    GameObject* img = &ui::image(q.canvas, num("Imagem", i + 1), {-500.0f + 500.0f * static_cast<float>(i), -250, 220, 220},
                                 licao.palavras[static_cast<size_t>(i)].figura)->go();
    img->add<plat::BoxCollider2D>();
    img->add<gv1_l2_2>()->posicaoCerta = certas[i];
  }
  GameObject* enfeite = &ui::image(q.canvas, "Enfeite", {750, -250, 180, 180}, "Imagens/GV1/l2/bola")->go();
  enfeite->add<plat::BoxCollider2D>();
  enfeite->add<fun_gv1_l2>();
  aoTocar(ui::button(q.canvas, "BtnSom", {0, 440, 160, 110}, "", kSom), jogo, &gv1_l2_2::BtnSom);
  GameObject* espera = &veu(q.canvas, "pnlEspera")->go();
  espera->setActive(false);
  jogo->pnlEspera = espera;
  // The dog, heard first, goes into its frame.
  const ComoJogar como{Gesto::Arrastar, {licao.palavras.empty() ? "" : licao.palavras.front().figura}, num("Imagens/GV1/l2/moldura", certas[0])};
  abertura(q, "PnlInicio", "BtnOk", como, [h = jogo->handle<gv1_l2_2>()](GameObject* p) {
    if (h) h->PnlOk(p);
  });
  voltar(q.canvas);
}

void buildGv1L6(plat::Scene& s, int livro = 47, int licao = 6, int figurinha = 6) {
  Quadro q = quadroLicao(s, livro, licao, ComSom::Sim);
  auto* jogo = q.controle->add<gv1_l6>(livro, figurinha);
  jogo->audioAcerto = plat::AudioClip::load("Sons/acerto1");
  jogo->audioErro = plat::AudioClip::load("Sons/nao");
  for (const engine::ItemConteudo& p : palavrasDaCena(s, livro, licao)) {
    jogo->listaImgs.push_back(p.figura);
    jogo->Audios.push_back(plat::AudioClip::load(p.clip));
  }
  const int n = static_cast<int>(jogo->listaImgs.size());
  jogo->quantPerg = n;
  for (int k = 1; k <= n; ++k) {
    // Its number and a loudspeaker drawn on it: a tap says the word it takes.
    plat::Button* caixa = ui::button(q.canvas, num("caixa", k), {coluna(k - 1, n), 220, 250, 250}, "", num("Imagens/GV1/l6/caixa", k));
    caixa->transition = plat::Transition::None;  // a filled box, its button off, is drawn as it is
    plat::Image* dentro = ui::image(&caixa->go(), "Dentro", {0, 70, 170, 170}, "");  // where its picture will stand
    dentro->raycastTarget = false;
    dentro->go().setActive(false);
    caixa->go().setTag("colisor");
    gatilho(&caixa->go());
    caixa->onClick.add([h = jogo->handle<gv1_l6>(), k] {
      if (h) h->BtnSom(h->Audios[static_cast<size_t>(k - 1)]);
    });
  }
  for (int k = 0; k < n; ++k) {
    GameObject* figura = ui::node(q.canvas, num("Figura", k), {coluna(k, n), -260, 200, 200});
    figura->add<plat::RawImage>();
    figura->add<plat::BoxCollider2D>();
    figura->add<DragAndDrop_l6>();
    jogo->Figuras.push_back(figura->handle());
  }
  GameObject* espera = &veu(q.canvas, "pnlEspera")->go();
  espera->setActive(false);
  jogo->pnlEspera = espera;
  const ComoJogar como{Gesto::Arrastar, {jogo->listaImgs.empty() ? "" : jogo->listaImgs.front()}, "Imagens/GV1/l6/caixa1"};
  abertura(q, "PnlInicio", "BtnStart", como, [h = jogo->handle<gv1_l6>()](GameObject* p) {
    if (h) h->BtnStart(p);
  });
  aoTocar(botaoVoltar(q.canvas), jogo, &gv1_l6::btnVoltar);
}

// ------------------------------------------------------------------ objects into chests

void buildLicao5(plat::Scene& s) {
  Quadro q = quadroLicao(s, 47, 5, ComSom::Sim);
  q.controle->add<engine::IKVYTween>();
  auto* jogo = q.controle->add<Licao5>();
  jogo->TempoAnimacao = 1;
  jogo->acCerto = plat::AudioClip::load("Sons/acerto1");
  jogo->acErrado = plat::AudioClip::load("Sons/nao");
  // Boy's, girl's, for the lesson's toys in the table's order: the ball and the car go to the boy,
  // the doll and the bow to the girl, the book (neither) to the boy, the teddy bear (both) to the girl.
  struct Dono {
    bool menino, menina;
  };
  const Dono donos[] = {{true, false}, {true, false}, {false, true}, {false, true}, {false, false},
                        {true, true},  {true, false}, {false, true}, {true, false}, {false, true}};
  const auto& coisas = palavrasLicao(47, 5);
  for (size_t i = 0; i < std::min(std::size(donos), coisas.size()); ++i) {
    jogo->objetos.push_back({coisas[i].figura, donos[i].menino, donos[i].menina});
    jogo->audios.push_back({coisas[i].figura, plat::AudioClip::load(coisas[i].clip)});
  }
  GameObject* painel = ui::node(q.canvas, "pnlLicao", {0, 0, 1920, 1080});
  jogo->pnlLicao = painel;
  jogo->BauMenino = &ui::image(painel, "BauMenino", {-650, -330, 360, 260}, "Imagens/GV1/l5/bau_menino")->go();
  jogo->BauMenina = &ui::image(painel, "BauMenina", {650, -330, 360, 260}, "Imagens/GV1/l5/bau_menina")->go();
  for (int i = 0; i < 10; ++i) {
    plat::Button* b = ui::button(painel, num("btn-objeto", i), {coluna(i % 5, 5), i < 5 ? 250.0f : 20.0f, 200, 200}, "",
                                 "Imagens/GV1/l5/vazio");
    b->onClick.add([h = jogo->handle<Licao5>(), i] {
      if (h) h->ConfirmaResposta(std::to_string(i));
    });
  }
  for (const bool certo : {true, false}) {
    plat::Image* m = ui::image(painel, certo ? "MarcaCerto" : "MarcaErrado", {0, 0, 260, 260}, certo ? "Imagens/Grendo/certo" : "Imagens/Grendo/errado");
    m->raycastTarget = false;
    m->go().setActive(false);
    (certo ? jogo->marcaCerto : jogo->marcaErrado) = m->go().handle();
  }
  plat::Button* som = ui::button(q.canvas, "btnAudio", {0, 440, 160, 110}, "", kSom);
  aoTocar(som, jogo, &Licao5::EventoBtnAudio);
  jogo->btnAudio = &som->go();
  // The opening panel: a thing is heard and touched; its start button stands on it.
  std::vector<std::string> duas;
  for (size_t i = 0; i < std::min<size_t>(2, coisas.size()); ++i) duas.push_back(coisas[i].figura);
  GameObject* fundoInicio = &painelInicio(q, "btnStartfundo", {Gesto::Tocar, duas, ""})->go();
  jogo->btnStartfundo = fundoInicio;
  plat::Button* comeca = botaoInicio(fundoInicio, "btnStart", "Start");
  aoTocar(comeca, jogo, &Licao5::ComecarJogo);
  jogo->btnStart = &comeca->go();
  aoTocar(botaoVoltar(q.canvas), jogo, &Licao5::volta);
}

}  // namespace

void caixasLicao(plat::Scene& s, int livro, int licao, int figurinha) { buildGv1L6(s, livro, licao, figurinha); }

void arrastaOuveLicao(plat::Scene& s, int livro, int licao, int figurinha) {
  const auto& palavras = palavrasDaCena(s, livro, licao);
  const int pecas = std::max(1, static_cast<int>(palavras.size()));  // no words: never won
  auto* jogo = buildPares<ArrastaOuveLicao, drag_cha8>(s, livro, licao, false, livro, figurinha, pecas);
  for (const engine::ItemConteudo& p : palavras) jogo->clipsPalavras.push_back(p.clip);
}

void cenaGv1L2(plat::Scene& s) { buildGv1L2(s); }
void cenaLicao5(plat::Scene& s) { buildLicao5(s); }
void cenaLesson3(plat::Scene& s) {
  buildQuebraCabeca<scriptPrincipalLesson3, DragAndDrop_ferramentas, clickLesson3>(s, 47, 3, 9);
}

void cenaCha48Game2(plat::Scene& s) { buildPares<ScriptPrincipal_cha_48_Game2, DragAndDropCha48G2>(s, 48, 2, true); }
void cenaCha8(plat::Scene& s) { buildPares<cha8, drag_cha8>(s, 49, 8, false); }
void cenaCha10(plat::Scene& s) { buildCha10(s); }
void cenaCha12(plat::Scene& s) { buildCha12(s); }
void cenaLesson11(plat::Scene& s) {
  buildQuebraCabeca<scriptPrincipalLesson11, DragAndDrop_ferramentas_game11, clickLesson11>(s, 48, 11, 12);
}

}  // namespace grendo
