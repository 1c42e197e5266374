/*
 * Builds the widget trees of the opening, the main menu, the module choice and the activity menu,
 * and registers the builders under their scene names. A builder makes the camera and canvas, then
 * the widgets, and hands pointers to the scene's controller component, which does the work from
 * then on. Creation order on a canvas is also drawing order, so panels that must cover others are
 * made later. Button handlers capture handles instead of raw pointers and test them at the tap,
 * because a widget or controller may be gone by then.
 */
#include "navigation/scenes.h"

#include <string>
#include <vector>

#include "account/sincroniza_banco.h"
#include "engine/bloquear_click.h"
#include "engine/dlgs.h"
#include "engine/kvy_tween.h"
#include "engine/figuras.h"
#include "navigation/abertura.h"
#include "navigation/adventure_scenes.h"
#include "navigation/click_seleciona_didatico.h"
#include "navigation/livros_lab.h"
#include "navigation/controle_menu.h"
#include "navigation/loading.h"
#include "navigation/mapa_grendo_cena.h"
#include "navigation/modulos.h"
#include "navigation/scenes_midia.h"
#include "navigation/tela_livros.h"
#include "platform/media/audio.h"
#include "platform/store/prefs.h"
#include "platform/ui/animation.h"
#include "platform/ui/camera.h"
#include "platform/ui/ui_build.h"

namespace navigation {

namespace figura = engine::figura;

using plat::GameObject;

namespace {

// The flag is true for the module and activity menus, which are stacked on the main menu and so
// meet its camera; the main menu and the opening pass false and keep theirs.
GameObject* camera(plat::Scene& s, bool removeQuandoEmPilha) {
  GameObject* cam = s.create("Main Camera");
  cam->setTag("MainCamera");
  cam->setLocalPosition({0, 0, -10});
  cam->add<plat::Camera>();
  if (removeQuandoEmPilha) cam->add<RemoveCameraSeNecessario>();
  return cam;
}

// A text that follows the interface language (Portuguese, English, Spanish).
void traduz(plat::Text* t, std::vector<std::string> textos) {
  // Only the list for later language changes is stored here. The text on show is the one the label
  // was created with, which is why callers also pass the Portuguese entry at creation.
  t->go().add<engine::Dialogo>()->Textos = std::move(textos);
}

// The list must hold at least one entry, since front() of an empty vector is undefined. It is read
// for the label before the vector is moved into the Dialogo on the child named "Text".
plat::Button* botao(GameObject* pai, const std::string& nome, plat::Rect r, std::vector<std::string> textos) {
  plat::Button* b = figura::botao(pai, nome, r, textos.front());
  traduz(b->go().findChild("Text")->get<plat::Text>(), std::move(textos));
  return b;
}

// An activity button of the activity menu: its label (child 0) and its tick "check…" (child 1), an
// image switched off until the activity is passed.
plat::Button* botaoAtividade(GameObject* pai, const std::string& nome, const std::string& tick, plat::Rect r,
                             const std::string& rotulo, const std::string& face) {
  plat::Button* b = figura::botao(pai, nome, r, rotulo, face);
  // The tick sits in the upper right corner: on a 160 by 130 button its centre is (80 - 24, 65 -
  // 24) = (56, 41), and with a side of 44 it reaches to 78 and 63, just inside the edges.
  plat::Image* marca = plat::ui::image(&b->go(), tick, {r.w / 2 - 24, r.h / 2 - 24, 44, 44}, "Imagens/Menu/check");
  marca->raycastTarget = false;
  // Switches off the image component alone, not its object, so the tick stays in the tree as child
  // 1 and can be found while it is not drawn.
  marca->setEnabled(false);
  return b;
}

// A decoration: drawn, never takes a tap.
plat::Image* enfeite(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& sprite,
                     plat::Color cor = plat::Color::white()) {
  plat::Image* img = plat::ui::image(pai, nome, r, sprite, cor);
  img->raycastTarget = false;
  return img;
}

// Text laid over a button or a plate must not catch the tap meant for what is under it, so the
// raycast target is switched off. The size is 32 unless the caller gives another.
plat::Text* rotulo(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& texto, int tamanho = 32) {
  plat::Text* t = plat::ui::text(pai, nome, r, texto, tamanho);
  t->raycastTarget = false;
  return t;
}

// Returns its argument so that it can wrap a creation expression and the caller still gets the
// pointer.
GameObject* oculto(GameObject* o) {
  o->setActive(false);
  return o;
}

// A full-screen panel, switched off: a light one is a sheet of paper, a dark one a see-through blocker.
GameObject* painel(GameObject* pai, const std::string& nome, plat::Color cor) {
  plat::Image* img = plat::ui::panel(pai, nome, cor);
  // Only the red part is looked at: {1, 1, 1, 0.95} gets the paper face, {0, 0, 0, 0.6} stays a
  // plain dark sheet. A new panel colour has to be chosen with that in mind.
  if (cor.r > 0.5f) figura::veste(img, figura::kPapel);
  return oculto(&img->go());
}

// A full-screen backdrop showing a drawn picture.
plat::Image* fundoDesenhado(GameObject* pai, const std::string& nome, const std::string& figuraFundo) {
  // White leaves the picture's own colours untinted. Unlike a panel from painel, the backdrop
  // stays switched on.
  plat::Image* img = plat::ui::panel(pai, nome, plat::Color::white());
  img->sprite = figuraFundo;
  return img;
}

// The handler of a button, bound to a component through its handle.
template <class C, class F>
void liga(plat::Button* b, C* c, F f) {
  // The click keeps a handle and a copy of f, not the pointer c, so a tap that comes after the
  // component was destroyed does nothing. Whatever else f captures has to be guarded by f itself.
  b->onClick.add([h = c->template handle<C>(), f] {
    if (h) f(*h);
  });
}

// A book button template: the button, its cover "capaLicao" and a short wobble it plays once.
GameObject* modeloLivro(GameObject* pai, const std::string& nome, float largura) {
  // The template is left inactive and at scale zero, so a book made from it needs both undone
  // before it can be seen. The cover is 40 narrower and lower than the frame: 260 by 380 in a
  // button of 300 by 420.
  plat::Button* b = figura::botao(pai, nome, {0, 0, largura, 420}, "", "Imagens/TelaLivros/moldura");
  if (GameObject* t = b->go().findChild("Text")) t->setActive(false);
  GameObject* capa = plat::ui::node(&b->go(), "capaLicao", {0, 0, largura - 40, 380});
  capa->add<plat::RawImage>()->raycastTarget = false;
  auto* anim = b->go().add<plat::Animation>();
  // Without this the wobble could start by itself as soon as the object is switched on; the clip
  // has to be started by code, under the name given below.
  anim->playAutomatically = false;
  plat::AnimationClip balanca;
  balanca.name = "balancaLivro";
  balanca.length = 0.6f;
  anim->addClip(balanca);
  b->go().setLocalScale({0, 0, 0});
  return oculto(&b->go());
}

}  // namespace

// Builds the widgets from back to front, then fills the fields of the two controllers, then binds
// the buttons. ControleMenu and AnimacaoTelaLivros share several of the same objects, so a widget
// that is replaced or moved must be changed in both groups of assignments.
void buildMenuLogado(plat::Scene& s) {
  using plat::Color;
  namespace ui = plat::ui;
  GameObject* cam = camera(s, false);

  GameObject* base = s.create("controleBase");
  auto* menu = base->add<ControleMenu>();
  base->add<engine::IKVYTween>();
  base->add<engine::BloquearClick>();
  GameObject* livrosObj = s.create("controleLivros");
  auto* livros = livrosObj->add<AnimacaoTelaLivros>();

  GameObject* efeitos = s.create("Efeitos_Audio");
  efeitos->add<plat::AudioSource>()->playOnAwake = false;
  auto* musica = s.create("MusicaMenu")->add<plat::AudioSource>();
  musica->loop = true;

  GameObject* canvas = ui::canvas(s, "MainGUI");

  // Sky, clouds and the ground that slides in and bobs.
  GameObject* ceu = &enfeite(canvas, "pnlCeu", {0, 0, 0, 0}, figura::kCeu)->go();
  // Anchors at opposite corners with a size delta of zero stretch the sky over the whole canvas at
  // any aspect ratio; the zero rectangle passed at creation is therefore not its final size.
  ceu->tf().anchorMin = {0, 0};
  ceu->tf().anchorMax = {1, 1};
  ceu->tf().sizeDelta = {0, 0};
  const float nuvemX[] = {1400, -1500, 40, 1350};
  const float nuvemY[] = {300, 380, 420, 220};
  // These handles are copied into three lists further down: the clouds that AnimacaoTelaLivros
  // gets, those hidden when a module opens and those hidden on the walking map. A cloud added to
  // the loop reaches all three.
  std::vector<plat::Obj> nuvens;
  // Only the third cloud starts in view. The others are centred at 1350 or more from the middle,
  // and with a half width of 160 their nearest edge is still beyond 960, the half width of a 1920
  // layout. The two sprites alternate by i % 2.
  for (int i = 0; i < 4; ++i)
    nuvens.push_back(&enfeite(canvas, "Nuvem" + std::to_string(i), {nuvemX[i], nuvemY[i], 320, 150},
                              "Imagens/TelaLivros/nuvem" + std::to_string(i % 2))->go());
  // The ground starts out of sight: the top of chaoAzul is at -700 - 221.5 + 210 = -711.5, below
  // the lower edge of a 1080 layout at -540. Moving this parent brings both hills and their base
  // in together.
  GameObject* chao = ui::node(canvas, "pnlChaoPrincipal", {0, -700, 1920, 1080});
  GameObject* chaoAzul = &enfeite(chao, "chaoAzul", {-0.25f, -221.5f, 2000, 420}, "Imagens/TelaLivros/chaoAzul")->go();
  GameObject* chaoVerde = &enfeite(chao, "chaoVerde", {-0.25f, -226, 2000, 380}, "Imagens/TelaLivros/chaoVerde")->go();
  // The ground goes on below the bobbing hills, down past the screen's edge.
  enfeite(chao, "chaoBase", {0, -690, 2000, 700}, "Imagens/TelaLivros/chaoBase");

  // The book list.
  GameObject* areaLivros = ui::node(canvas, "Livros", {0, -20, 1920, 760});
  // The title is a plate with the text on it (the entrance fades the plate in).
  GameObject* titulo = &enfeite(areaLivros, "txtLivros", {0, 330, 1000, 100}, "Imagens/TelaLivros/titulo")->go();
  plat::Text* tituloLivros = rotulo(titulo, "TxtTitulo", {0, 0, 1000, 90}, "Escolha o seu livro", 52);
  // Dark ink on its light plate, outlined in white: it reads while the sky and the plate fade in.
  tituloLivros->color = {0.17f, 0.18f, 0.26f, 1};
  auto* contorno = titulo->findChild("TxtTitulo")->add<plat::Outline>();
  contorno->effectColor = plat::Color::white();
  contorno->effectDistance = {2, -2};
  traduz(tituloLivros, {"Escolha o seu livro", "Choose your book", "Elige tu libro"});
  // Fully transparent, yet made with ui::image and not enfeite, so its raycast target is not
  // switched off: a drag that begins in a gap between two books still has something to hit.
  plat::Image* rolagem = ui::image(areaLivros, "scvLivros", {0, -40, 1760, 520}, "", {1, 1, 1, 0});
  auto* scroll = rolagem->go().add<plat::ScrollRect>();
  GameObject* viewport = ui::node(&rolagem->go(), "Viewport", {0, 0, 1760, 520});
  // Clips the books that reach past the 1760 wide window while the row is dragged.
  viewport->add<plat::RectMask2D>();
  GameObject* content = ui::node(viewport, "Content", {0, 0, 1760, 520});
  // With forced expansion off, the row does not spread the books out to fill its width: they stand
  // 40 apart, centred. Five books of 300 take 5 * 300 + 4 * 40 = 1660 of the 1760.
  auto* fila = content->add<plat::HorizontalLayoutGroup>();
  fila->spacing = 40;
  fila->childForceExpandWidth = false;
  fila->childForceExpandHeight = false;
  fila->childAlignment = plat::TextAnchor::MiddleCenter;
  scroll->content = content;
  scroll->viewport = viewport;
  scroll->vertical = false;
  GameObject* ref0 = modeloLivro(areaLivros, "LivroModelo", 300);
  GameObject* ref1 = modeloLivro(areaLivros, "LivroModeloLumora", 380);

  // The head-up display.
  GameObject* hud = ui::node(canvas, "pnlHUD", {0, 470, 1920, 140});
  plat::Button* btnMenu = figura::botaoRotulado(hud, "BtnMenu", {-880, 0, 120, 110}, "menu");
  GameObject* baseHUD = &enfeite(hud, "baseHUD", {-470, 0, 620, 130}, "Imagens/Menu/baseHUD")->go();
  GameObject* imagem = ui::node(baseHUD, "Imagem", {-240, 0, 110, 110});
  auto* imagemAvatar = imagem->add<plat::RawImage>();
  imagemAvatar->raycastTarget = false;
  GameObject* baseNome = &enfeite(baseHUD, "baseNome", {60, 28, 420, 56}, "Imagens/Menu/baseNome")->go();
  plat::Text* nome = rotulo(baseNome, "Nome", {0, 0, 400, 50}, "", 32);
  GameObject* baseEXP = &enfeite(baseHUD, "baseEXP", {60, -32, 420, 44}, "Imagens/Menu/baseEXP")->go();
  GameObject* barra = &enfeite(baseEXP, "Barra", {-200, 0, 400, 30}, "Imagens/Menu/barraEXP", {1, 0.8f, 0.1f, 1})->go();
  // The pivot on the left edge makes the bar grow to the right from x -200 when its x scale rises:
  // 0 shows nothing, 0.5 fills up to x 0 and 1 fills all 400.
  barra->tf().pivot = {0, 0.5f};
  barra->setLocalScale({0, 1, 1});
  plat::Text* valorXP = rotulo(baseEXP, "ValorXP", {0, 0, 400, 40}, "", 26);
  // These start at scale zero and are handed to AnimacaoTelaLivros below. baseNome and baseEXP are
  // children of baseHUD, so they show only when both their own scale and their parent's have been
  // raised.
  for (GameObject* o : {&btnMenu->go(), baseHUD, baseNome, baseEXP}) o->setLocalScale({0, 0, 0});

  plat::Button* btnMensagens = botao(hud, "BtnMensagens", {300, 0, 200, 100}, {"Mensagens", "Messages", "Mensajes"});
  // The count is a child of the badge, so switching the badge on or off takes the number with it.
  GameObject* badge = oculto(&enfeite(&btnMensagens->go(), "notificaMensagemNova", {90, 40, 48, 48}, "Imagens/Menu/notifica")->go());
  plat::Text* quantas = rotulo(badge, "textoQuantNovaMensagem", {0, 0, 48, 48}, "", 28);
  quantas->color = Color::white();
  plat::Button* btnRelatorio = botao(hud, "BtnRelatorio", {520, 0, 200, 100}, {"Relatório", "Report", "Informe"});
  plat::Button* btnRank = botao(hud, "BtnRank", {740, 0, 200, 100}, {"Ranking", "Ranking", "Ranking"});
  plat::Button* btnSom = figura::botaoRotulado(hud, "BtnSom", {880, -140, 100, 100}, "sound");
  GameObject* banSom = oculto(&enfeite(&btnSom->go(), "BtnBanSom", {0, 0, 100, 100}, "Imagens/Menu/semSom")->go());
  plat::Button* btnAvatar = botao(hud, "BtnAvatar", {80, 0, 200, 100}, {"Avatar", "Avatar", "Avatar"});

  // The side menu.
  plat::Image* fundo = ui::panel(canvas, "PnlFundo", {0, 0, 0, 0.5f});
  fundo->go().setActive(false);
  GameObject* baseMenu = &ui::image(canvas, "PnlBaseMenu", {-760, 0, 400, 1080}, "Imagens/Menu/PnlBaseMenu")->go();
  // Folded flat in x only, so the column can unfold sideways at its full height; its buttons are
  // children and fold with it.
  baseMenu->setLocalScale({0, 1, 1});
  plat::Button* btnAudio = botao(baseMenu, "btnAudioPlayer", {0, 200, 320, 100}, {"Áudios", "Audio", "Audios"});
  plat::Button* btnConfig = botao(baseMenu, "BtnConfiguracoes", {0, 60, 320, 100},
                                  {"Configurações", "Settings", "Configuración"});
  plat::Button* btnFecharMenu = figura::botao(canvas, "BtnFecharMenu", {-520, 470, 90, 90}, "X");
  btnFecharMenu->go().setLocalScale({0, 0, 0});
  GameObject* didaticos = painel(canvas, "DidaticosTela", {0, 0, 0, 0.6f});

  // Panels: ranking, avatar, settings with the PIN in front of them.
  GameObject* rankMenu = painel(canvas, "PainelRankig", {1, 1, 1, 0.95f});
  plat::Button* voltaRank = botao(rankMenu, "BtnVoltaRank", {0, -400, 300, 90}, {"Voltar", "Back", "Volver"});

  GameObject* aguarde = painel(canvas, "pnlAguarde", {0, 0, 0, 0.3f});
  GameObject* avatar = painel(canvas, "pnlAvatar", {1, 1, 1, 0.95f});
  auto* imagemGrande = ui::node(avatar, "ImagemGrande", {-450, 0, 500, 700})->add<plat::RawImage>();
  imagemGrande->raycastTarget = false;
  plat::Text* classe = rotulo(avatar, "txtAvatarClasse", {-450, 400, 500, 70}, "", 44);
  GameObject* infoXP = ui::node(avatar, "infoXP", {350, 0, 800, 600});
  // Each value beside its caption.
  struct LinhaXP {
    const char* nome;
    float y;
    std::vector<std::string> legenda;
  };
  const LinhaXP linhasXP[] = {{"Desafio", 180, {"Desafios", "Challenges", "Desafíos"}},
                              {"Dictation", 80, {"Ditados", "Dictations", "Dictados"}},
                              {"TotalXP", -20, {"Total", "Total", "Total"}},
                              {"TxtLevel", -120, {"Nível", "Level", "Nivel"}}};
  // Filled in the order of the rows above and unpacked by index after the loop, so reordering or
  // inserting a row there means changing those indexes too.
  std::vector<plat::Text*> valoresXP;
  for (const LinhaXP& l : linhasXP) {
    // The "Legenda" prefix leaves the bare name to the value's own object. The right-aligned
    // caption ends at -170 + 180 = 10 and the left-aligned value starts at 200 - 180 = 20, so the
    // pair meets with a gap of 10.
    plat::Text* legenda = rotulo(infoXP, std::string("Legenda") + l.nome, {-170, l.y, 360, 70}, l.legenda.front(), 40);
    legenda->alignment = plat::TextAnchor::MiddleRight;
    traduz(legenda, l.legenda);
    plat::Text* valor = rotulo(infoXP, l.nome, {200, l.y, 360, 70}, "", 40);
    valor->alignment = plat::TextAnchor::MiddleLeft;
    valor->fontStyle = plat::FontStyle::Bold;
    valoresXP.push_back(valor);
  }
  plat::Text *desafio = valoresXP[0], *dictation = valoresXP[1], *totalXP = valoresXP[2], *level = valoresXP[3];
  plat::Button* fecharAvatar = botao(avatar, "BtnFecharAvatar", {800, 440, 200, 90}, {"Fechar", "Close", "Cerrar"});

  GameObject* config = painel(canvas, "PainelConfig", {1, 1, 1, 0.97f});
  plat::Button* logout = botao(config, "BtnLogout", {0, 100, 360, 100}, {"Sair", "Log out", "Salir"});
  plat::Button* fecharConfig = botao(config, "BtnFecharConfig", {0, -60, 360, 100}, {"Fechar", "Close", "Cerrar"});
  // The PIN panel is the last child of the settings panel and therefore covers the log-out and
  // close buttons. It is itself switched on; it stays unseen at first only because its parent is
  // off.
  GameObject* pnlSenha = &fundoDesenhado(config, "PainelSenha", figura::kPapelAzul)->go();
  plat::Text* campoSenha = rotulo(pnlSenha, "campoSenha", {0, 330, 800, 90}, "Digite a Senha", 48);
  std::vector<plat::Button*> digitos;
  for (int n = 0; n < 10; ++n) {
    // Digits 1 to 9 fill three rows of three and 0 goes alone under the middle column. Digit 7
    // gives row 6 / 3 = 2 and column 0, so x -160 and y -90; digit 0 gets row 3 and column 1, so x
    // 0 and y -220.
    const int linha = n == 0 ? 3 : (n - 1) / 3, coluna = n == 0 ? 1 : (n - 1) % 3;
    digitos.push_back(figura::botao(pnlSenha, "BtnSenha" + std::to_string(n),
                                 {-160.0f + 160 * coluna, 170.0f - 130 * linha, 130, 110}, std::to_string(n)));
  }
  plat::Button* recuperar = botao(pnlSenha, "btRecuperar", {0, -380, 420, 80},
                                  {"Esqueci a senha", "Forgot the PIN", "Olvidé la contraseña"});
  // Off at the start; ControleMenu receives this object as btRecuperar and can switch it on.
  recuperar->go().setActive(false);
  plat::Button* fecharSenha = botao(pnlSenha, "BtnFecharSenha", {760, 440, 200, 90}, {"Fechar", "Close", "Cerrar"});
  // A child of the canvas and not of the settings panel, so it can be shown whether or not the
  // settings are open, and it is drawn above them.
  GameObject* pnlRecuperar = painel(canvas, "PainelRecuperar", {1, 1, 1, 0.97f});
  traduz(rotulo(pnlRecuperar, "TxtRecuperar", {0, 150, 1400, 200},
                "Para criar uma nova senha, entre de novo com o seu usuário.", 40),
         {"Para criar uma nova senha, entre de novo com o seu usuário.",
          "To choose a new PIN, sign in again with your account.",
          "Para crear una nueva contraseña, vuelve a entrar con tu usuario."});
  plat::Button* recuperar2 = botao(pnlRecuperar, "BtnRecuperar2", {-220, -100, 380, 100},
                                   {"Entrar de novo", "Sign in again", "Entrar de nuevo"});
  plat::Button* cancelar = botao(pnlRecuperar, "BtnCancelarRecuperar", {220, -100, 380, 100},
                                 {"Cancelar", "Cancel", "Cancelar"});

  // Busy indicator and the no-connection screen, above everything but the loading panel.
  GameObject* load = painel(canvas, "loadInternet", {0, 0, 0, 0.4f});
  plat::Text* carregandoInternet = rotulo(load, "TxtCarregando", {0, 0, 600, 80}, "Carregando...", 40);
  carregandoInternet->color = plat::Color::white();  // light on the dark veil
  traduz(carregandoInternet, {"Carregando...", "Loading...", "Cargando..."});
  GameObject* semInternet = painel(canvas, "TelaSemInternet", {1, 1, 1, 0.97f});
  plat::Text* msgInternet = rotulo(semInternet, "mensagemInternet", {0, 80, 1400, 200}, "", 40);
  plat::Button* fecharSemInternet = botao(semInternet, "BtnFecharSemInternet", {0, -200, 300, 90},
                                          {"Fechar", "Close", "Cerrar"});

  // Made last of the widgets on this canvas, so it covers them all. The object returned has to
  // carry a Loading component, as the next lines use it without a test.
  GameObject* pnlLoading = buildLoadingPanel(canvas);
  auto* loading = pnlLoading->get<Loading>();
  loading->cameraMenuLogado = cam;
  // What goes when a module opens: the book list, the HUD (a stage shows it again) and the menu's
  // sky, clouds and ground, so that over a stage the HUD shows alone.
  loading->desabilitaEmGame = {areaLivros, hud, ceu, chao};
  for (const plat::Obj& n : nuvens) loading->desabilitaEmGame.push_back(n);

  menu->Imagem = imagemAvatar;
  menu->ImagemGrande = imagemGrande;
  menu->Nome = nome;
  menu->ValorXP = valorXP;
  menu->txtAvatarClasse = classe;
  menu->Desafio = desafio;
  menu->Dictation = dictation;
  menu->TotalXP = totalXP;
  menu->TxtLevel = level;
  menu->Barra = barra;
  menu->PainelRankig = rankMenu;
  menu->campoSenha = campoSenha;
  menu->PainelSenha = pnlSenha;
  menu->btRecuperar = &recuperar->go();
  menu->PainelRecuperar = pnlRecuperar;
  // Menu is the dim sheet here, not the column; AnimacaoTelaLivros below receives both, as
  // PnlFundo and PnlBaseMenu.
  menu->Menu = &fundo->go();
  menu->DidaticosTela = didaticos;
  menu->loadInternet = load;
  menu->infoXP = infoXP;
  menu->TelaSemInternet = semInternet;
  menu->mensagemInternet = msgInternet;
  menu->AudiosParaParar = {musica};
  menu->notificaMensagemNova = badge;
  menu->textoQuantNovaMensagem = quantas;

  livros->txtLivros = titulo;
  livros->pnlChaoPrincipal = chao;
  livros->pnlCeu = ceu;
  livros->pnlAguarde = aguarde;
  livros->PnlLoading = pnlLoading;
  livros->pnlHUD = hud;
  // The no-connection screen, its message label and the busy indicator are the same objects
  // ControleMenu got above, so a change by either controller is seen by both.
  livros->TelaSemInternet = semInternet;
  livros->loadInternet = load;
  livros->mensagemInternet = msgInternet;
  livros->chaoAzul = chaoAzul;
  livros->chaoVerde = chaoVerde;
  livros->ListaNuvens = nuvens;
  livros->BtnMenu = &btnMenu->go();
  livros->baseHUD = baseHUD;
  livros->baseNome = baseNome;
  livros->baseEXP = baseEXP;
  livros->scvLivros = &rolagem->go();
  // The position in this list identifies the template: 0 is the 300 wide one, 1 the 380 wide one.
  livros->btnLivrosRef = {ref0, ref1};
  livros->ListaIdLivros = {69, 51, 52, 4, 5, 47, 48, 49};
  // The lab ids follow the eight fixed ones, in their own order. A book needs its id in this list
  // whether or not tituloLivro has a name for it; that function names only 51, 52, 4 and 5.
  livros->ListaIdLivros.insert(livros->ListaIdLivros.end(), kLivrosLab.begin(), kLivrosLab.end());
  livros->PnlFundo = &fundo->go();
  livros->PnlBaseMenu = baseMenu;
  livros->BtnFecharMenu = &btnFecharMenu->go();
  livros->BtnBanSom = banSom;

  liga(btnMenu, livros, [](AnimacaoTelaLivros& l) { l.AbrirMenu(); });
  liga(btnFecharMenu, livros, [](AnimacaoTelaLivros& l) { l.FecharMenu(); });
  fundo->go().add<plat::Button>();
  liga(fundo->go().get<plat::Button>(), livros, [](AnimacaoTelaLivros& l) { l.FecharMenu(); });
  // The panel is held as a handle and turned into a pointer at the tap, not when the scene is
  // built.
  liga(btnAvatar, livros, [a = plat::Obj(avatar)](AnimacaoTelaLivros& l) { l.AbrirPainel(a.get()); });
  liga(fecharAvatar, livros, [a = plat::Obj(avatar)](AnimacaoTelaLivros& l) { l.FecharPainel(a.get()); });
  liga(btnMensagens, menu, [](ControleMenu& m) { m.AbreMensagens(); });
  liga(btnRelatorio, menu, [](ControleMenu& m) { m.AbreRelatorio(); });
  liga(btnRank, menu, [](ControleMenu& m) { m.VaiDoRank(); });
  // The sound switch, and its mark shown while the sound is off.
  liga(btnSom, menu, [l = livros->handle<AnimacaoTelaLivros>()](ControleMenu& m) {
    // The switch is called before comSom is read, so the mark follows the state after the tap. The
    // book screen needs its own test, because liga checks only the menu's handle.
    m.paraSom();
    if (l) l->BloquearDesbloquearSom(!m.comSom);
  });
  liga(btnAudio, menu, [](ControleMenu& m) { m.ChamaPlayer(); });
  liga(voltaRank, menu, [](ControleMenu& m) { m.VoltaDoRank(); });
  liga(logout, menu, [](ControleMenu& m) { m.Logout(); });
  // n is captured by value, since the loop variable is gone when a key is tapped. It matches the
  // digit because digitos was filled from 0 upwards.
  for (int n = 0; n < 10; ++n) liga(digitos[n], menu, [n](ControleMenu& m) { m.ClicouSenha(n); });
  // Both recovery buttons call the same method; the argument, 1 here and 2 on the next line, tells
  // it which of them was tapped.
  liga(recuperar, menu, [](ControleMenu& m) { m.RecuperaSenha(1); });
  liga(recuperar2, menu, [](ControleMenu& m) { m.RecuperaSenha(2); });
  // The settings area opens behind the PIN; accepted or created, the PIN panel closes and shows it.
  btnConfig->onClick.add([c = plat::Obj(config), p = plat::Obj(pnlSenha)] {
    if (c) c->setActive(true);
    // The PIN panel keeps its own active state when its parent is closed, so it is switched on
    // again at each opening. Without this, the settings would open without the PIN once it had
    // been accepted.
    if (p) p->setActive(true);
  });
  // The PIN panel's close button shuts the whole settings area, not just itself; closing only the
  // PIN panel would uncover the settings behind it.
  for (plat::Button* b : {fecharConfig, fecharSenha})
    b->onClick.add([c = plat::Obj(config)] {
      if (c) c->setActive(false);
    });
  cancelar->onClick.add([p = plat::Obj(pnlRecuperar)] {
    if (p) p->setActive(false);
  });
  fecharSemInternet->onClick.add([t = plat::Obj(semInternet)] {
    if (t) t->setActive(false);
  });

  // The walking map of the Grendo books, shown once such a book has been synchronised.
  auto* abreMapa = s.create("controleAdventure")->add<AbreMapaGrendo>();
  // The map is built with the DidaticosTela panel that ControleMenu also holds, so both work on
  // one object.
  abreMapa->Adventure = buildMapaGrendo(s, didaticos);
  // Shorter than the list given to Loading: the book list and the HUD are not in it, so this
  // component is not told to hide them.
  abreMapa->escondeNoMapa = {ceu, chao};
  for (const plat::Obj& n : nuvens) abreMapa->escondeNoMapa.push_back(n);
}

// Has no buttons and binds no handlers; everything that happens after the picture and the logo are
// up is left to ScriptAbertura.
void buildAbertura(plat::Scene& s) {
  camera(s, false);
  GameObject* canvas = plat::ui::canvas(s);
  fundoDesenhado(canvas, "Fundo", figura::kCeuNuvens);
  plat::ui::image(canvas, "Logo", {0, 0, 640, 320}, "Imagens/Loading/logoZelto");
  s.create("Abertura")->add<ScriptAbertura>();
}

// Two layers on one canvas: the three module cards, and the question about the adventure map,
// which starts switched off. The modulos component gets both layers and receives every tap as a
// number.
void buildModulos(plat::Scene& s) {
  camera(s, true);
  // Above the main menu's canvases, on which this scene is stacked.
  GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);

  GameObject* telaModulos = &fundoDesenhado(canvas, "telaModulos", figura::kCeuNuvens)->go();
  traduz(plat::ui::text(telaModulos, "TxtModulos", {0, 300, 1200, 120}, "Escolha o módulo", 56),
         {"Escolha o módulo", "Choose a module", "Elige el módulo"});
  plat::Button* atividades = botao(telaModulos, "BtnAtividades", {-500, 0, 400, 300},
                                   {"Atividades", "Activities", "Actividades"});
  plat::Button* audios = botao(telaModulos, "BtnAudios", {0, 0, 400, 300}, {"Áudios", "Audio", "Audios"});
  plat::Button* videos = botao(telaModulos, "BtnVideos", {500, 0, 400, 300}, {"Vídeos", "Videos", "Videos"});
  // Each module's card shows its picture at the top and its name under it.
  const std::pair<plat::Button*, const char*> cartoes[] = {
      {atividades, "Imagens/Botoes/atividades"}, {audios, "Imagens/Botoes/audios"}, {videos, "Imagens/Botoes/videos"}};
  for (auto [b, face] : cartoes) {
    figura::vesteBotao(b, face);
    // Moves the label that botao created at the centre down into the lower part of the card, which
    // reaches from -150 to 150, so that the picture has the space above it.
    b->go().findChild("Text")->setLocalPosition({0, -95, 0});
  }
  plat::Button* voltar = botao(telaModulos, "BtnVoltar", {-800, 420, 220, 100}, {"Voltar", "Back", "Volver"});

  // The question on a sheet of its own over the dimmed cards, its answers on the sheet.
  GameObject* telaTipo = &plat::ui::panel(canvas, "telaTipoDeJogo", {0, 0, 0, 0.7f})->go();
  plat::Image* folha = plat::ui::image(telaTipo, "FolhaPergunta", {0, -20, 1560, 600}, "");
  figura::veste(folha, "Imagens/Menu/painelAviso");
  // Sliced drawing stretches the middle of the plate and keeps its corners in shape at 1560 by
  // 600.
  folha->type = plat::Image::Type::Sliced;
  plat::Text* pergunta = plat::ui::text(&folha->go(), "TxtPergunta", {0, 140, 1400, 180},
                                        "Deseja jogar as atividades pelo mapa de aventura?", 48);
  pergunta->color = {0.17f, 0.18f, 0.26f, 1};
  traduz(pergunta, {"Deseja jogar as atividades pelo mapa de aventura?",
                    "Do you want to play the activities on the adventure map?",
                    "¿Quieres jugar las actividades en el mapa de aventura?"});
  plat::Button* sim = botao(&folha->go(), "BtnComAdventure", {-250, -180, 360, 140}, {"Sim", "Yes", "Sí"});
  plat::Button* nao = botao(&folha->go(), "BtnSemAdventure", {250, -180, 360, 140}, {"Não", "No", "No"});
  telaTipo->setActive(false);

  auto* m = s.create("controleModulos")->add<modulos>();
  m->telaTipoDeJogo = telaTipo;
  m->telaModulos = telaModulos;
  auto h = m->handle<modulos>();
  // The numbers are the contract with defineModulo: 1 activities, 2 audio, 3 videos.
  atividades->onClick.add([h] { if (h) h->defineModulo(1); });
  audios->onClick.add([h] { if (h) h->defineModulo(2); });
  videos->onClick.add([h] { if (h) h->defineModulo(3); });
  voltar->onClick.add([h] { if (h) h->voltar(); });
  // 1 means playing on the adventure map, 0 playing without it.
  sim->onClick.add([h] { if (h) h->defineTipoDeJogo(1); });
  nao->onClick.add([h] { if (h) h->defineTipoDeJogo(0); });
}

// The menu of the chosen book: an entry whose scene the app has not is switched off.
void buildEscolheDidaticos(plat::Scene& s) {
  camera(s, true);
  // Above the main menu on which this scene is stacked, below the activities opened on top of it.
  GameObject* canvas = plat::ui::canvas(s, "Canvas", 10);
  // The sky without its sun: the sun would stand where the challenges' heading and buttons are.
  fundoDesenhado(canvas, "Fundo", "Imagens/Fundos/ceuNuvensSemSol");
  traduz(plat::ui::text(canvas, "TxtTitulo", {0, 470, 1200, 90}, "Escolha a atividade", 52),
         {"Escolha a atividade", "Choose an activity", "Elige la actividad"});

  // Made before the buttons because the loops below capture its handle and append to its lists.
  auto* menu = s.create("controleDidaticos")->add<ClickSelecionaDidatico>();
  auto h = menu->handle<ClickSelecionaDidatico>();

  traduz(plat::ui::text(canvas, "TxtDitados", {-300, 370, 900, 60}, "Ditados", 40), {"Ditados", "Dictations", "Dictados"});
  for (int n = 1; n <= 18; ++n) {
    const int i = n - 1;
    // Six columns, 180 apart, and three rows, 150 apart. Dictation 8 has i = 7, so column 1 and
    // row 1: x -750 + 180 = -570, y 260 - 150 = 110.
    const float x = -750.0f + 180.0f * static_cast<float>(i % 6), y = 260.0f - 150.0f * static_cast<float>(i / 6);
    plat::Button* b = botaoAtividade(canvas, "BtnDic" + std::to_string(n), "checkDic" + std::to_string(n),
                                     {x, y, 160, 130}, std::to_string(n), "Imagens/Botoes/quadradoAzul");
    // The prefix carries the kind of activity and the rest its number: "d_8" is dictation 8, "c_2"
    // challenge 2.
    b->onClick.add([h, n] { if (h) h->seleciona("d_" + std::to_string(n)); });
    ClickSelecionaDidatico::desligaSemCena(b, ClickSelecionaDidatico::cenaDe(true, n));
    // Button and flag are appended in the same pass, so index n - 1 means the same activity in
    // both lists. The 18 dictations match the 18 slots of a stored flag string, and "N" stands
    // until a completion is known.
    menu->botoesDic.push_back(&b->go());
    menu->checkDIC.push_back("N");
  }
  traduz(plat::ui::text(canvas, "TxtDesafios", {620, 370, 500, 60}, "Desafios", 40),
         {"Desafios", "Challenges", "Desafíos"});
  for (int n = 1; n <= 6; ++n) {
    const int i = n - 1;
    // Two columns and three rows: challenge 5 has i = 4, so column 0 and row 2, which gives x 520
    // and y 260 - 300 = -40.
    const float x = 520.0f + 200.0f * static_cast<float>(i % 2), y = 260.0f - 150.0f * static_cast<float>(i / 2);
    plat::Button* b = botaoAtividade(canvas, "BtnCha" + std::to_string(n), "checkCha" + std::to_string(n),
                                     {x, y, 180, 130}, std::to_string(n), "Imagens/Botoes/quadradoVerde");
    b->onClick.add([h, n] { if (h) h->seleciona("c_" + std::to_string(n)); });
    ClickSelecionaDidatico::desligaSemCena(b, ClickSelecionaDidatico::cenaDe(false, n));
    menu->botoesCha.push_back(&b->go());
    menu->checkCHA.push_back("N");
  }
  // Book 51 also has its balloon and word chain, challenge 7 (no completion flag: no tick).
  if (plat::prefs().getInt("livroEscolhido") == 51) {
    // y -190 is 260 - 150 * 3, the place a fourth row would have. The button is not added to
    // botoesCha, so that list and checkCHA stay at six entries each.
    plat::Button* b = figura::botao(canvas, "BtnCha7", {520, -190, 180, 130}, "7", "Imagens/Botoes/quadradoVerde");
    b->onClick.add([h] { if (h) h->seleciona("c_7"); });
    ClickSelecionaDidatico::desligaSemCena(b, ClickSelecionaDidatico::cenaDe(false, 7));
  }
  plat::Button* voltar = botao(canvas, "BtnVoltarModulos", {-800, 470, 220, 100}, {"Voltar", "Back", "Volver"});
  voltar->onClick.add([h] { if (h) h->cliqueVoltar(); });

  // Send back the lists the completion-value sync merged (switched on by the menu's start).
  for (const char* tipo : {"Challenge", "Dictation"}) {
    // One object for each kind, named "SincronizaChallenge" and "SincronizaDictation". Its fields
    // are set before it is switched off, so it is ready when the menu switches it on.
    GameObject* envio = s.create(std::string("Sincroniza") + tipo);
    auto* sb = envio->add<account::SincronizaBanco>();
    sb->Inicio = false;
    sb->TIPO = tipo;
    // The conditional on the next line picks the member to assign to: 'C' stores the object in
    // envioCha, otherwise it goes to envioDic.
    envio->setActive(false);
    (tipo[0] == 'C' ? menu->envioCha : menu->envioDic) = envio;
  }

  // Covers the menu while the history is fetched and an activity loads.
  GameObject* loading = &plat::ui::panel(canvas, "TelaLoading", {0, 0, 0, 0.6f})->go();
  plat::Text* carregando = plat::ui::text(loading, "TxtCarregando", {0, 0, 800, 100}, "Carregando...", 48);
  carregando->color = plat::Color::white();  // light on the dark veil
  traduz(carregando, {"Carregando...", "Loading...", "Cargando..."});
  loading->setActive(false);
  menu->TelaLoading = loading;
}

// Stores names and builder addresses only; no scene is built here. The names are matched as
// strings, so the lower-case start of "menuLogado" and "player" counts. The attribute places the
// function in the section for start-up code, and the last call adds the adventure scenes, so one
// call registers them all.
[[gnu::section(".text.startup")]] void registerScenes() {
  plat::Registry::addScene("Abertura", &buildAbertura);
  plat::Registry::addScene("menuLogado", &buildMenuLogado);
  plat::Registry::addScene("Modulos", &buildModulos);
  plat::Registry::addScene("player", &buildPlayer);
  plat::Registry::addScene("VideoPlayer", &buildVideoPlayer);
  plat::Registry::addScene("EscolheDidaticos", &buildEscolheDidaticos);
  registerAdventureScenes();
}

}  // namespace navigation
