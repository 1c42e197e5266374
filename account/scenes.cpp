#include "account/scenes.h"

#include <string>
#include <vector>

#include "account/idioma_login_splash.h"
#include "account/menu_login.h"
#include "account/scenes_cadastro.h"
#include "account/sincroniza_banco.h"
#include "engine/conteudo_tela.h"
#include "engine/dlgs.h"
#include "engine/figuras.h"
#include "engine/kvy_tween.h"
#include "engine/teclado.h"
#include "platform/ui/ui_build.h"

namespace account {

namespace ui = plat::ui;
namespace figura = engine::figura;
using plat::Color;
using plat::GameObject;
using plat::Obj;
using plat::Vec3;

namespace {

const Color kCeu{0.55f, 0.8f, 0.97f, 1};

// A decoration: drawn, never takes a tap.
plat::Image* enfeite(GameObject* pai, const std::string& nome, plat::Rect r, const std::string& sprite,
                     Color cor = Color::white()) {
  plat::Image* img = ui::image(pai, nome, r, sprite, cor);
  img->raycastTarget = false;
  return img;
}

// Texts that follow the current language.
void dialogo(GameObject* o, std::vector<std::string> textos) {
  if (o) o->add<engine::Dialogo>()->Textos = std::move(textos);
}

// A full-screen panel, switched off: a sheet of paper unless it is a see-through blocker.
GameObject* painelOculto(GameObject* pai, const std::string& nome, Color cor = {1, 1, 1, 0.92f}) {
  plat::Image* img = ui::panel(pai, nome, cor);
  if (cor.r > 0.5f) figura::veste(img, figura::kPapel);
  GameObject* p = &img->go();
  p->setActive(false);
  return p;
}

}  // namespace

void buildMenu(plat::Scene& s) {
  auto* tween = s.create("controle")->add<engine::IKVYTween>();
  GameObject* scripts = s.create("ScriptsMenu");
  auto* anim = scripts->add<AnimacaoMenu>();
  auto* acoes = scripts->add<AcoesMenu>();

  GameObject* canvas = ui::canvas(s);
  plat::Image* fundo = ui::panel(canvas, "Fundo", kCeu);
  fundo->raycastTarget = false;
  figura::veste(fundo, figura::kCeu);

  // Clouds that drift across the sky once the opening has ended (their names hold "nuvem"), in
  // the band above the login panel: behind its see-through paper they would show through.
  const float nuvemX[] = {-800, -250, 350, 900};
  const float nuvemY[] = {400, 465, 390, 450};
  for (int i = 0; i < 4; ++i)
    enfeite(canvas, "nuvem" + std::to_string(i + 1), {nuvemX[i], nuvemY[i], 260, 120}, "nuvem");
  GameObject* chao2 = &enfeite(canvas, "chao2", {-0.25f, -891.5f, 2000, 1000}, "chao2")->go();
  GameObject* chao1 = &enfeite(canvas, "chao1", {-0.25f, -956, 2000, 1000}, "chao1")->go();

  // The login panel: its fields and buttons start at scale zero and scale in when it is shown.
  GameObject* pnlLogin = &ui::image(canvas, "PnlLogin", {0, -20, 720, 660}, "painelLogin", {1, 1, 1, 0.92f})->go();
  GameObject* titulo = &ui::text(pnlLogin, "txtTituloLogin", {0, 260, 620, 70}, "Entrar na conta", 40)->go();
  dialogo(titulo, {"Entrar na conta", "Sign in", "Iniciar sesión"});
  titulo->get<plat::Text>()->raycastTarget = false;
  auto* email = ui::inputField(pnlLogin, "TxtEmail", {0, 150, 560, 70}, "Usuário");
  figura::veste(email->go().get<plat::Image>(), figura::kCampo);
  dialogo(email->go().findChild("Placeholder"), {"Usuário", "Username", "Usuario"});
  auto* senha = ui::inputField(pnlLogin, "TxtSenha", {0, 50, 560, 70}, "Senha", plat::ContentType::Password);
  figura::veste(senha->go().get<plat::Image>(), figura::kCampo);
  dialogo(senha->go().findChild("Placeholder"), {"Senha", "Password", "Contraseña"});
  // From the keyboard: Tab goes from one field to the other, Enter in the user name goes on to the
  // password, and Enter in the password signs in as "Entrar" does.
  // The user names and passwords hold ".", "-" and the like: the keyboard offers those keys here.
  for (plat::InputField* f : {email, senha}) f->go().add<engine::TeclasDeConta>();
  email->tabTo = &senha->go();
  senha->tabTo = &email->go();
  email->onSubmit.add([s = senha->handle<plat::InputField>()](const std::string&) {
    if (s) s->activate();
  });
  auto* esqueceu = figura::botao(pnlLogin, "BtnEsqueceuSenha", {0, -35, 420, 50}, "Esqueceu a senha?");
  figura::vesteBotao(esqueceu, "Imagens/Botoes/link");
  dialogo(esqueceu->go().findChild("Text"), {"Esqueceu a senha?", "Forgot your password?", "¿Olvidó su contraseña?"});
  auto* entrar = figura::botaoRotulado(pnlLogin, "BtnEntrar", {0, -125, 300, 80}, "sign_in", figura::kBotaoVerde);
  senha->onSubmit.add([b = entrar->handle<plat::Button>()](const std::string&) {
    if (b) b->press();
  });
  auto* criar = figura::botao(pnlLogin, "BtnCriarConta", {0, -215, 300, 60}, "Criar conta");
  dialogo(criar->go().findChild("Text"), {"Criar conta", "Create account", "Crear cuenta"});
  for (GameObject* o : {&email->go(), &senha->go(), &esqueceu->go(), &entrar->go(), &criar->go()})
    o->setLocalScale({0, 0, 0});
  // Dark red, in the panel above its rim: it stands out from the paper wherever it falls.
  auto* alerta = ui::text(pnlLogin, "Alerta", {0, -272, 680, 44}, "", 26);
  alerta->color = {0.62f, 0.04f, 0.04f, 1};
  alerta->raycastTarget = false;
  alerta->go().setActive(false);
  pnlLogin->setActive(false);

  // Panels of the sign-up, the recovery and the notices (filled by those screens).
  GameObject* recuperar = painelOculto(canvas, "PnlRecuperarSenha");
  GameObject* avisoFundo = painelOculto(canvas, "pnlAvisoFundo", {0, 0, 0, 0.5f});
  GameObject* aviso = painelOculto(canvas, "PnlAviso");
  GameObject* criar1 = painelOculto(canvas, "pnlCriarConta1");
  GameObject* criar2 = painelOculto(canvas, "pnlCriarConta2");
  GameObject* criar3 = painelOculto(canvas, "pnlCriarConta3");
  GameObject* criar4 = painelOculto(canvas, "pnlCriarConta4");

  // The language flags.
  GameObject* bandeiras = ui::node(canvas, "Bandeiras", {760, 470, 360, 80});
  auto* idiomas = bandeiras->add<loginMudaIdioma>();
  const char* nomes[] = {"BandeiraPortugues", "BandeiraIngles", "BandeiraEspanhol"};
  const char* sprites[] = {"bandeira_br", "bandeira_us", "bandeira_es"};
  for (int i = 0; i < 3; ++i) {
    auto* b = figura::botao(bandeiras, nomes[i], {-120.0f + 120.0f * i, 0, 100, 64}, "", sprites[i]);
    b->onClick.add([c = idiomas->handle<loginMudaIdioma>(), i] {
      if (c) c->clicaBandeiras(i);
    });
  }

  // The opening: covers the screen for its 5 s, then hides.
  plat::Image* ceuAbertura = ui::panel(canvas, "PnlAbertura", kCeu);
  figura::veste(ceuAbertura, figura::kCeu);
  GameObject* abertura = &ceuAbertura->go();
  GameObject* fundoNuvem = &enfeite(abertura, "fundoNuvem", {-0.25f, 300, 2200, 1400}, "fundoNuvem")->go();
  std::vector<Obj> direita, esquerda;
  for (int i = 0; i < 2; ++i) {
    direita.push_back(&enfeite(abertura, "NuvemDireita" + std::to_string(i + 1),
                               {500.0f + 250 * i, 200.0f - 250 * i, 420, 200}, "nuvemGrande")->go());
    esquerda.push_back(&enfeite(abertura, "NuvemEsquerda" + std::to_string(i + 1),
                                {-500.0f - 250 * i, 200.0f - 250 * i, 420, 200}, "nuvemGrande")->go());
  }
  GameObject* balaoPrincipal = &enfeite(abertura, "PnlBalaoPrincipal", {0, -300, 900, 420}, "balaoPrincipal")->go();
  balaoPrincipal->setLocalScale({0.3f, 0.3f, 1});
  auto* txtZelto = ui::text(balaoPrincipal, "TxtZelto", {0, 120, 700, 100}, "Zelto", 72);
  // The middle word fades in, and the tween starter fades pictures: it is drawn as a picture.
  GameObject* txtQesk = &enfeite(balaoPrincipal, "TxtQesk", {0, 10, 700, 90}, "tituloQesk")->go();
  auto* txtMikos = ui::text(balaoPrincipal, "TxtMikos", {0, -110, 700, 110}, "Mikos", 80);
  for (plat::Text* t : {txtZelto, txtMikos}) t->raycastTarget = false;
  txtMikos->go().setLocalScale({0, 0, 0});
  GameObject* balao = &enfeite(abertura, "PnlBalao", {-620, 280, 300, 200}, "balao")->go();
  GameObject* balao2 = &enfeite(abertura, "PnlBalao2", {-380, 340, 160, 110}, "balao")->go();
  GameObject* balao3 = &enfeite(abertura, "PnlBalao3", {-250, 400, 90, 60}, "balao")->go();
  for (GameObject* b : {balao, balao2, balao3}) b->setLocalScale({0, 0, 0});
  GameObject* pnlLoad = ui::node(abertura, "PnlLoadBarra", {0, -430, 800, 40});
  GameObject* loadBorda = &enfeite(pnlLoad, "LoadBorda", {0, 0, 800, 40}, "loadBorda")->go();
  GameObject* loadBarra = &enfeite(pnlLoad, "LoadBarra", {-390, 0, 780, 30}, "loadBarra", {1, 0.8f, 0.1f, 1})->go();
  loadBarra->tf().pivot = {0, 0.5f};
  loadBarra->setLocalScale({0, 1, 1});

  // The loading overlay, above everything.
  GameObject* telaLoad = &ui::panel(canvas, "TelaLoad", {0, 0, 0, 0.6f})->go();
  auto* carregando = ui::text(telaLoad, "TxtCarregando", {0, 0, 600, 80}, "Carregando...", 40);
  carregando->raycastTarget = false;
  carregando->color = Color::white();
  dialogo(&carregando->go(), {"Carregando...", "Loading...", "Cargando..."});
  telaLoad->setActive(false);

  anim->scriptAcoesMenu = acoes;
  anim->PnlAbertura = abertura;
  anim->PnlLogin = pnlLogin;
  anim->PnlRecuperarSenha = recuperar;
  anim->PnlAviso = aviso;
  anim->fundoNuvem = fundoNuvem;
  anim->NuvensDireita = direita;
  anim->NuvensEsquerda = esquerda;
  anim->chao1 = chao1;
  anim->chao2 = chao2;
  anim->PnlBalaoPrincipal = balaoPrincipal;
  anim->PnlBalao = balao;
  anim->PnlBalao2 = balao2;
  anim->PnlBalao3 = balao3;
  anim->TxtZelto = &txtZelto->go();
  anim->TxtQesk = txtQesk;
  anim->TxtMikos = &txtMikos->go();
  anim->PnlLoadBarra = pnlLoad;
  anim->LoadBarra = loadBarra;
  anim->LoadBorda = loadBorda;
  anim->TelaLoad = telaLoad;
  anim->txtTituloLogin = titulo;
  anim->TxtEmail = &email->go();
  anim->TxtSenha = &senha->go();
  anim->BtnEsqueceuSenha = &esqueceu->go();
  anim->BtnCriarConta = &criar->go();
  anim->BtnEntrar = &entrar->go();
  anim->pnlAvisoFundo = avisoFundo;
  anim->pnlCriarConta1 = criar1;
  anim->pnlCriarConta2 = criar2;
  anim->pnlCriarConta3 = criar3;
  anim->pnlCriarConta4 = criar4;
  anim->IKVYTween = tween;
  anim->alerta = alerta;

  acoes->animacaoMenu = anim;
  acoes->TelaLoad = telaLoad;
  acoes->txtLogUser = email;
  acoes->txtLogPassword = senha;
  acoes->btLogin = entrar;
  acoes->Alerta = &alerta->go();
  buildPaineisCadastro(canvas, anim, acoes);
  engine::poeTeclado(s);
}

void buildLoginAntigo(plat::Scene& s) {
  GameObject* canvas = ui::canvas(s);
  plat::Image* fundo = ui::panel(canvas, "Fundo", kCeu);
  fundo->raycastTarget = false;
  figura::veste(fundo, figura::kCeuNuvens);
  auto* usuario = ui::inputField(canvas, "txtLogUser", {0, 120, 560, 70}, "Usuário");
  auto* senha = ui::inputField(canvas, "txtLogPassword", {0, 20, 560, 70}, "Senha", plat::ContentType::Password);
  for (plat::InputField* f : {usuario, senha}) {
    figura::veste(f->go().get<plat::Image>(), figura::kCampo);
    f->go().add<engine::TeclasDeConta>();
  }
  auto* botao = figura::botaoRotulado(canvas, "btLogin", {0, -90, 300, 80}, "sign_in", figura::kBotaoVerde);
  auto* alerta = ui::text(canvas, "Alerta", {0, -190, 680, 50}, "", 26);
  alerta->color = {0.62f, 0.04f, 0.04f, 1};
  alerta->raycastTarget = false;
  alerta->go().setActive(false);

  auto* l = s.create("login")->add<login>();
  l->txtLogUser = usuario;
  l->txtLogPassword = senha;
  l->btLogin = botao;
  l->Alerta = &alerta->go();
  engine::poeTeclado(s);
}

void buildInicio(plat::Scene& s) {
  GameObject* canvas = ui::canvas(s);
  plat::Image* fundo = ui::panel(canvas, "Fundo", kCeu);
  fundo->raycastTarget = false;
  figura::veste(fundo, figura::kCeuNuvens);
  enfeite(canvas, "LogoZelto", {0, 0, 600, 300}, "logoZelto");
  s.create("inicio")->add<inicio>();
}

void buildSincronia(plat::Scene& s) {
  // Above the main menu and the module chooser, on which it is stacked.
  GameObject* canvas = ui::canvas(s, "CanvasSincronia", 20);
  plat::Image* ceu = ui::panel(canvas, "animacaoSincronia", {0.55f, 0.8f, 1, 1});
  figura::veste(ceu, figura::kCeu);
  GameObject* espera = &ceu->go();
  enfeite(espera, "Carregando", {0, 60, 200, 200}, "Imagens/Loading/carregando");
  // Written once, in the app's language: the download empties it when it ends, and nothing writes
  // it again.
  auto* texto = ui::text(canvas, "textoWait", {0, -120, 1200, 80},
                         engine::conteudo().rotulo("synchronizing", engine::linguaDoApp()), 40);
  texto->raycastTarget = false;

  // The adventure intro: switched on when the download ends in the adventure mode.
  GameObject* video = s.create("video");
  video->setActive(false);

  auto* sinc = s.create("SincronizaBanco")->add<SincronizaBanco>();
  sinc->Inicio = true;
  sinc->animacaoSincronia = espera;
  sinc->video = video;
  sinc->textoWait = texto;
}

[[gnu::section(".text.startup")]] void registerScenes() {
  plat::Registry::addScene("menu", &buildMenu);
  plat::Registry::addScene("Sincronia", &buildSincronia);
  plat::Registry::addScene("login", &buildLoginAntigo);
  plat::Registry::addScene("inicio", &buildInicio);
}

}  // namespace account
