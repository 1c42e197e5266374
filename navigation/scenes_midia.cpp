/*
 * Builds two screens object by object: an audio player with a download panel and a video lesson
 * list with its own player. Both builders start from the same helper for camera, canvas and
 * backdrop, then add the controller, create the widgets and connect their taps to it. A controller
 * has no widgets until the builder assigns them, most of them in the block at the end, so a new
 * widget needs both a creation step and an assignment. List entries exist here as switched-off
 * templates, while the panels that come and go are built once and toggled.
 */
#include "navigation/scenes_midia.h"

#include "navigation/abertura.h"
#include "navigation/player.h"
#include "navigation/video.h"
#include "engine/conteudo_tela.h"
#include "engine/figuras.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/ui/camera.h"
#include "platform/ui/events.h"
#include "platform/ui/ui_build.h"

namespace navigation {

namespace figura = engine::figura;

namespace ui = plat::ui;
using plat::GameObject;
using plat::Obj;

namespace {

// A screen stacked on the chooser: its own camera (gone while it is stacked), a canvas above the
// chooser's and a backdrop. Returns the canvas.
GameObject* telaEmPilha(plat::Scene& s, const std::string& fundo, const std::string& figuraFundo) {
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->add<plat::Camera>();
  cam->add<RemoveCameraSeNecessario>();
  GameObject* canvas = ui::canvas(s, "Canvas", 20);
  ui::panel(canvas, fundo, plat::Color::white())->sprite = figuraFundo;
  return canvas;
}

// Connects a tap to a call on a component. The closure keeps a handle instead of the pointer and
// tests it at each tap, so a tap that arrives after the component is gone does nothing.
template <class C, class F>
void aoTocar(plat::Button* b, C* c, F f) {
  // The template keyword is required because the type of c depends on the template parameter;
  // without it the compiler reads the angle bracket as a comparison.
  b->onClick.add([h = c->template handle<C>(), f] {
    if (h) f(*h);
  });
}

// Labels made here do not receive touches, so one lying over a button leaves the tap to that
// button.
plat::Text* texto(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& t, int tam = 30) {
  plat::Text* x = ui::text(pai, nome, r, t, tam);
  x->raycastTarget = false;
  return x;
}

// Press and release of a button-like object as two handlers (held buttons, the seek bar).
void aoPressionar(GameObject* o, std::function<void()> desce, std::function<void()> sobe) {
  auto* tr = o->add<plat::EventTrigger>();
  // The event's data is dropped: the two callbacks learn that a press began or ended, not where.
  tr->add(plat::EventTriggerType::PointerDown, [desce](plat::PointerEvent&) { desce(); });
  tr->add(plat::EventTriggerType::PointerUp, [sobe](plat::PointerEvent&) { sobe(); });
}

}  // namespace

// Creates two sibling panels, PainelDow for the download and PainelPlayer for the lists and the
// playing audio, and leaves both switched off; showing one is up to the player component.
void buildPlayer(plat::Scene& s) {
  GameObject* canvas = telaEmPilha(s, "FundoPlayer", figura::kCeuNuvens);
  GameObject* controle = s.create("ControlePlayer");
  auto* p = controle->add<player>();
  // Without this the source could start sounding as soon as the scene loads.
  controle->add<plat::AudioSource>()->playOnAwake = false;

  // Download panel.
  plat::Image* palco = ui::panel(canvas, "PainelDow", plat::Color::white());
  palco->sprite = figura::kPalco;
  GameObject* dow = &palco->go();
  texto(dow, "TxtBaixando", {0, 200, 1200, 80}, "Baixando os áudios do livro...", 40)->color = plat::Color::white();
  GameObject* borda = &ui::image(dow, "BordaDownload", {0, 60, 1000, 50}, "Imagens/Loading/borda")->go();
  GameObject* barra = &ui::image(borda, "BarraDownload", {-500, 0, 1000, 50}, "Imagens/Loading/barra")->go();
  // The pivot on the left edge makes the bar grow rightwards when its x scale changes. The bar is
  // 1000 wide and sits at -500, so a scale of 0.25 covers -500 to -250 of the border and a scale
  // of 1 fills it; it starts at 0, empty.
  barra->tf().pivot = {0, 0.5f};
  barra->setLocalScale({0, 1, 0});
  p->TxtErro = texto(dow, "TxtErro", {0, -40, 1400, 80}, "", 30);
  p->TxtErro->color = plat::Color::white();
  plat::Button* botao = figura::botao(dow, "BotaoDownload", {0, -180, 300, 90}, "OK");
  aoTocar(botao, p, [](player& c) { c.clicouOK(); });
  botao->go().setActive(false);

  // Lists and now playing.
  GameObject* pp = &ui::panel(canvas, "PainelPlayer", {0, 0, 0, 0})->go();
  GameObject* pastas = &ui::panel(pp, "PainelPastas", {1, 1, 1, 0.1f})->go();
  GameObject* vista = ui::node(pastas, "Lista", {0, -40, 1200, 800});
  auto* scroll = vista->add<plat::ScrollRect>();
  scroll->horizontal = false;
  vista->add<plat::RectMask2D>();  // entries scrolled out of the view are not drawn
  // The entries' column spans the view's width (the list grows only in height), entries centred.
  GameObject* lista = ui::node(vista, "ListaScroll", {0, 400, 0, 0});
  // Pivot and anchors lie on the top edge, and y 400 is half of the view's height of 800. The
  // column therefore begins at the top of the view and new entries extend it downwards.
  lista->tf().pivot = {0.5f, 1};
  lista->tf().anchorMin = {0, 1};
  lista->tf().anchorMax = {1, 1};
  auto* layout = lista->add<plat::VerticalLayoutGroup>();
  layout->childAlignment = plat::TextAnchor::UpperCenter;
  layout->spacing = 10;
  layout->childForceExpandHeight = false;
  scroll->content = lista;
  // A book without module audio on the service: its list stays empty, and this says why.
  plat::Text* semAudio = engine::rotulo(texto(pastas, "TxtSemAudio", {0, 0, 1400, 120}, "", 48), "no_audio");
  semAudio->go().setActive(false);
  plat::Button* modelo = figura::botao(pp, "ItemLista", {0, 0, 1100, 150}, " ", figura::kBotaoItem);
  modelo->go().add<ItemLista>();
  // The label is looked up by the child name "Text" and used without a test, so the button helper
  // must go on creating a child of that name. The handler passes the label along with the tap,
  // since the entry is identified by the text it shows.
  modelo->onClick.add([it = modelo->go().get<ItemLista>()->handle<ItemLista>(),
                       t = modelo->go().findChild("Text")->get<plat::Text>()->handle<plat::Text>()] {
    if (it) it->clicou(t.get());
  });
  modelo->go().setActive(false);

  GameObject* toca = &ui::panel(pp, "PainelToca", {1, 1, 1, 0.1f})->go();
  p->TextoLivro = texto(toca, "TextoLivro", {0, 380, 1200, 70}, "", 44);
  p->TextoAudio = texto(toca, "TextoAudio", {0, 280, 1200, 60}, "", 36);
  p->Animador = &ui::image(toca, "Animador", {0, 120, 200, 200}, "animadorAudio")->go();
  p->Animador->get<plat::Graphic>()->raycastTarget = false;
  GameObject* slider = &ui::image(toca, "SliderTempo", {0, -40, 1000, 40}, "Imagens/Loading/borda")->go();
  auto* st = slider->add<SliderAudio>();
  // The two codes tell the player which end of a drag it is: 1 when the slider is pressed, 2 when
  // it is released.
  st->onPress.add([h = p->handle<player>()] {
    if (h) h->mexeuBolinha(1);
  });
  st->onRelease.add([h = p->handle<player>()] {
    if (h) h->mexeuBolinha(2);
  });
  // The order matters: index 0 is the elapsed time, index 1 the total.
  p->textoTempo[0] = texto(toca, "TempoAtual", {-450, -100, 200, 50}, "00:00");
  p->textoTempo[1] = texto(toca, "TempoTotal", {450, -100, 200, 50}, "00:00");
  // One method serves both directions: false goes back, true goes forward.
  aoTocar(figura::botao(toca, "btAnterior", {-250, -250, 160, 120}, "<<"), p, [](player& c) { c.Proxima(false); });
  aoTocar(figura::botao(toca, "btPlay", {0, -250, 160, 120}, "", "pause"), p, [](player& c) { c.Pausa(); });
  aoTocar(figura::botao(toca, "btProxima", {250, -250, 160, 120}, ">>"), p, [](player& c) { c.Proxima(true); });
  aoTocar(figura::botao(toca, "btRep", {480, -250, 140, 120}, "", "repetirOff"), p, [](player& c) { c.Repete(); });
  toca->setActive(false);
  // Hangs from PainelPlayer and not from the list or the now-playing panel, so it stays available
  // while those two are switched.
  aoTocar(figura::botaoRotulado(pp, "btVoltarPlayer", {-800, 440, 220, 100}, "back"), p, [](player& c) { c.Volta(); });
  pp->setActive(false);
  dow->setActive(false);

  // These assignments complete the controller; the text fields and Animador were already set where
  // they were created.
  p->barra = barra;
  p->Botao = botao;
  p->PainelDow = dow;
  p->PainelPlayer = pp;
  p->PainelPastas = pastas;
  p->ItemListaPlayer = &modelo->go();
  p->PainelToca = toca;
  p->ListaScroll = lista;
  p->TxtSemAudio = &semAudio->go();
  p->SliderTempo = st;
}

// Creates the lesson list, the templates its rows are made from, the player and the loading and
// error panels, then passes them to ControleMenuVideo. Playback controls talk to the barra
// component, while closing the video and leaving the screen go to the controller.
void buildVideoPlayer(plat::Scene& s) {
  GameObject* canvas = telaEmPilha(s, "FundoVideo", figura::kCeuNuvens);
  GameObject* controle = s.create("Controle");
  auto* c = controle->add<ControleMenuVideo>();
  c->Titulo = texto(canvas, "Titulo", {0, 470, 1000, 90}, "Vídeos", 56);

  GameObject* vista = ui::node(canvas, "Lista", {0, -60, 1400, 860});
  auto* scroll = vista->add<plat::ScrollRect>();
  scroll->horizontal = false;
  GameObject* content = ui::node(vista, "Content", {0, 430, 1400, 0});
  content->tf().pivot = {0.5f, 1};
  auto* layout = content->add<plat::VerticalLayoutGroup>();
  layout->spacing = 8;
  layout->childForceExpandHeight = false;
  // The column's height follows its rows, so the scroll range grows when lessons or a thumbnail
  // panel are added. Without it the height would stay at the 0 given above.
  auto* fitter = content->add<plat::ContentSizeFitter>();
  fitter->verticalFit = plat::ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = content;

  // Templates, switched off: a lesson row, the panel of thumbnails and one thumbnail.
  plat::Button* linha = figura::botao(canvas, "GOLesson", {0, 0, 1300, 120}, " ", figura::kBotaoItem);
  auto* itLinha = linha->go().add<item>();
  linha->onClick.add([h = itLinha->handle<item>()] {
    if (h) h->Clicou();
  });
  // Each thumbnail's label stands under its picture, inside the panel.
  GameObject* painel = &ui::image(canvas, "GOPainel", {0, 0, 1300, 300}, "", {1, 1, 1, 0.2f})->go();
  painel->add<plat::HorizontalLayoutGroup>()->spacing = 20;
  GameObject* mini = ui::node(canvas, "GOThumbs", {0, 0, 300, 240});
  auto* raw = mini->add<plat::RawImage>();
  raw->texture = "miniaturaPadrao";
  auto* botaoMini = mini->add<plat::Button>();
  // The picture is 240 high and ends at -120; a label 44 high centred on -142 spans -164 to -120
  // and so begins exactly where the picture stops.
  texto(mini, "Text", {0, -142, 300, 44}, "", 26);
  // Rows and thumbnails share the item component; what differs is the method their button calls,
  // Clicou for a row and ClicouPlay for a thumbnail.
  auto* itMini = mini->add<item>();
  botaoMini->onClick.add([h = itMini->handle<item>()] {
    if (h) h->ClicouPlay();
  });
  for (GameObject* t : {&linha->go(), painel, mini}) t->setActive(false);

  // The player.
  GameObject* tela = &ui::panel(canvas, "VideoP", {0, 0, 0, 1})->go();
  auto* vp = tela->add<plat::VideoPlayer>();
  plat::Button* pausa = figura::botao(tela, "btPausaPlay", {0, -440, 200, 100}, "Play");
  GameObject* barraFundo = &ui::image(tela, "FundoBarra", {0, -340, 1066, 20}, "Imagens/Loading/borda")->go();
  // The variable is not called barra because that would hide the component type of the same name,
  // which is added below. Position -533 is half the track's width, so with its left pivot the bar
  // fills from the track's left end.
  GameObject* barraObj = &ui::image(barraFundo, "Barra", {-533, 0, 1066, 20}, "Imagens/Menu/barraEXP", {1, 0.2f, 0.2f, 1})->go();
  barraObj->tf().pivot = {0, 0.5f};
  barraObj->setLocalScale({0, 1, 1});
  auto* b = barraObj->add<barra>();
  b->videoPlayer = vp;
  b->PlayPausaTxt = pausa->go().findChild("Text")->get<plat::Text>();
  pausa->onClick.add([h = b->handle<barra>()] {
    if (h) h->PausaPlay();
  });
  // Presses are taken on the track, not on the bar, whose x scale starts at 0 and leaves nothing
  // to touch.
  aoPressionar(barraFundo, [h = b->handle<barra>()] { if (h) h->InicioToqueBarra(); },
               [h = b->handle<barra>()] { if (h) h->FimToqueBarra(); });
  const std::pair<const char*, int> passos[] = {{"btVolta", -5}, {"btAvanca", 5}};
  // The sign of the step also picks the side and the label: -5 gives x -250 and "<<", 5 gives x
  // 250 and ">>". Pressing sends the step and releasing sends 0, which ends the movement.
  for (auto [nome, passo] : passos) {
    plat::Button* bt = figura::botao(tela, nome, {passo < 0 ? -250.0f : 250.0f, -440, 200, 100}, passo < 0 ? "<<" : ">>");
    aoPressionar(&bt->go(), [h = b->handle<barra>(), passo] { if (h) h->Avanca(passo); },
                 [h = b->handle<barra>()] { if (h) h->Avanca(0); });
  }
  aoTocar(figura::botao(tela, "btFecharVideo", {850, 460, 120, 100}, "X"), c, [](ControleMenuVideo& m) { m.FechaVideo(); });

  GameObject* load = &ui::panel(canvas, "Load", {0, 0, 0, 0.5f})->go();
  texto(load, "TxtLoad", {0, 0, 600, 80}, "Carregando...", 40)->color = plat::Color::white();
  load->setActive(false);
  plat::Image* palcoErro = ui::panel(canvas, "TelaErro", plat::Color::white());
  palcoErro->sprite = figura::kPalco;
  GameObject* erro = &palcoErro->go();
  texto(erro, "TxtErro", {0, 60, 1400, 100}, "Não foi possível carregar o vídeo.", 40)->color = plat::Color::white();
  plat::Button* okErro = figura::botao(erro, "btOkErro", {0, -120, 300, 90}, "OK");
  // Dismissing the error just hides its panel; the controller is not told.
  okErro->onClick.add([e = Obj(erro)] {
    if (e) e->setActive(false);
  });
  erro->setActive(false);
  // A child of the canvas and not of VideoP, so hiding the player does not take it away.
  aoTocar(figura::botaoRotulado(canvas, "btVoltarVideo", {-800, 470, 220, 100}, "back"), c, [](ControleMenuVideo& m) { m.Volta(); });

  c->GOLesson = &linha->go();
  c->GOThumbs = mini;
  c->GOPainel = painel;
  c->VideoP = vp;
  c->Load = load;
  c->TelaErro = erro;
}

}  // namespace navigation
