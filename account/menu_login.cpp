#include "account/menu_login.h"

#include <optional>

#include "account/cliente_servidor.h"
#include "account/registro_login.h"
#include "platform/core/engine.h"
#include "platform/net/http.h"
#include "platform/ui/input.h"
#include "platform/core/log.h"
#include "platform/media/content_cache.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/ui/tween.h"

namespace account {

using plat::Ease;
using plat::Obj;
using plat::Vec3;

namespace {

void ativa(const Obj& o, bool on) {
  if (o) o->setActive(on);
}

plat::Graphic* grafico(const Obj& o) { return o ? o->get<plat::Graphic>() : nullptr; }

plat::Text* textoDe(const Obj& o) {
  if (!o) return nullptr;
  if (auto* t = o->get<plat::Text>()) return t;
  return o->getInChildren<plat::Text>(true);
}

// How the service answered a saved login.
enum class RespostaSalva {
  Offline,   // no answer, an error other than 400, or a page that is not the service's
  Recusada,  // 400, or the service's page with a payload that is no login record ("0" included)
  Registro,  // a login record
};

RespostaSalva classifica(const plat::HttpResult& r, const std::string& payload) {
  if (ClienteServidor::falhou(r))
    return ClienteServidor::credenciaisErradas(r.error) ? RespostaSalva::Recusada : RespostaSalva::Offline;
  // A captive portal or a proxy answers with a page of its own: that is no word from the service.
  if (r.body.find("\"Label1\">") == std::string::npos) return RespostaSalva::Offline;
  return ehRegistro(payload) ? RespostaSalva::Registro : RespostaSalva::Recusada;
}

}  // namespace

// ---------------------------------------------------------------- AnimacaoMenu

void AnimacaoMenu::Start() {
  // Full screen. (Re-applying the resolution applies to iOS only, which this build does not serve.)
  plat::Input::setFullScreen(true);
  NuvensAnimadas.clear();
  plat::engine().visitAll([this](plat::GameObject& o) {
    if (o.activeInHierarchy() && o.name().find("nuvem") != std::string::npos) NuvensAnimadas.push_back(o.handle());
  });
  if (!IKVYTween)
    if (plat::GameObject* controle = plat::engine().find("controle")) IKVYTween = controle->get<engine::IKVYTween>();
  if (!IKVYTween) plat::log("AnimacaoMenu: no tween starter on \"controle\": the screen does not animate");
  start(Abertura());
}

void AnimacaoMenu::Update() {
  if (!IniciarAnimacao) return;
  AnimarNuvensFundo();
  if (podeAnimarChao) {
    podeAnimarChao = false;
    start(AnimarChao());
  }
}

plat::Seq AnimacaoMenu::Abertura() {
  if (IKVYTween) tweensAbertura(*IKVYTween);
  co_await plat::wait(5);
  IniciarAnimacao = true;
  ativa(PnlAbertura, false);
  // The opening's pictures (its cloud bank, balloons, title and loading bar) show no more: they go
  // once two frames have drawn without them, before the login panel's are decoded in their place.
  co_await plat::nextFrame();
  co_await plat::nextFrame();
  plat::ContentCache::shared().releaseUnused();
  TelaLogin();
}

// Every tween of the opening is asked for at once; their delays set the order on screen.
void AnimacaoMenu::tweensAbertura(engine::IKVYTween& tw) {
  std::vector<Obj> nuvens = NuvensDireita;
  nuvens.insert(nuvens.end(), NuvensEsquerda.begin(), NuvensEsquerda.end());
  std::vector<Vec3> posicoesIniciais;  // the clouds' world positions as the opening starts
  for (const Obj& n : nuvens) posicoesIniciais.push_back(n ? n->position() : Vec3{});

  tw.IniciarTweenPosition(fundoNuvem.get(), 2.1f, 0, {-0.25f, -250, 1}, Ease::Linear);
  moverNuvemInicial("direita", false);
  moverNuvemInicial("esquerda", false);
  tw.IniciarTweenEscala(PnlBalao.get(), 0.7f, 0.2f, Vec3::one(), Ease::Linear);
  tw.IniciarTweenEscala(PnlBalao2.get(), 0.2f, 0.7f, Vec3::one(), Ease::InBack);
  tw.IniciarTweenEscala(PnlBalao3.get(), 0.2f, 0.85f, Vec3::one(), Ease::InBack);
  tw.IniciarTweenAlpha(TxtQesk.get(), 0.2f, 1, 1, false, 0, false, false);
  tw.IniciarTweenEscala(TxtMikos.get(), 2, 1, Vec3::one(), Ease::OutElastic);
  tw.IniciarTweenEscala(PnlBalaoPrincipal.get(), 0.5f, 1.5f, Vec3::one(), Ease::Linear);
  tw.IniciarTweenPosition(PnlBalaoPrincipal.get(), 0.5f, 1.5f, {0, 0, 0}, Ease::Linear);
  tw.IniciarTweenAlpha(LoadBorda.get(), 0.15f, 2.1f, 1, false, 0, false, false);
  tw.IniciarTweenEscala(LoadBarra.get(), 2, 2.1f, Vec3::one(), Ease::Linear);
  tw.IniciarTweenAlpha(LoadBorda.get(), 0.2f, 4.1f, 0, true, 0, true, false);
  tw.IniciarTweenPosition(fundoNuvem.get(), 0.5f, 4.1f, {-0.25f, 580, 1}, Ease::Linear);
  for (size_t i = 0; i < nuvens.size(); ++i) {
    Vec3 p = posicoesIniciais[i];
    tw.IniciarTweenPosition(nuvens[i].get(), 0.2f, 4.1f, {100 * p.x, 100 * p.y, 1}, Ease::Linear);
  }
  tw.IniciarTweenEscala(PnlBalaoPrincipal.get(), 0.5f, 4.3f, {0, 0, 0}, Ease::InOutBack);
}

void AnimacaoMenu::moverNuvemInicial(std::string posicaoPainelNuvem, bool sumirDaTela) {
  if (!IKVYTween) return;
  const bool direita = posicaoPainelNuvem == "direita";
  for (const Obj& n : direita ? NuvensDireita : NuvensEsquerda) {
    if (!n) continue;
    Vec3 p = n->position();
    if (sumirDaTela)
      IKVYTween->IniciarTweenPosition(n.get(), 0.2f, 0, {100 * p.x, 100 * p.y, 1}, Ease::Linear);
    else if (direita)
      IKVYTween->IniciarTweenPosition(n.get(), 2, 0, {0.5f * p.x, 1.2f * p.y, 1}, Ease::Linear);
    else
      IKVYTween->IniciarTweenPosition(n.get(), 2, 0, {-0.08f * p.x, 1.2f * p.y, 1}, Ease::Linear);
  }
}

void AnimacaoMenu::AnimarNuvensFundo() {
  for (const Obj& n : NuvensAnimadas) {
    if (!n) continue;
    posiNuvem = n;
    Vec3 p = n->localPosition();
    if (p.x < -900) p.x = 1000;
    p.x -= 2;
    n->setLocalPosition(p);
  }
}

plat::Seq AnimacaoMenu::AnimarChao() {
  if (IKVYTween) {
    IKVYTween->IniciarTweenPosition(chao2.get(), 1, 0, {-0.25f, -951.5f, 0}, Ease::Linear);
    IKVYTween->IniciarTweenPosition(chao1.get(), 1, 0, {-0.25f, -940.5f, 0}, Ease::Linear);
  }
  co_await plat::wait(1);
  if (IKVYTween) {
    IKVYTween->IniciarTweenPosition(chao2.get(), 1, 0, {-0.25f, -891.5f, 0}, Ease::Linear);
    IKVYTween->IniciarTweenPosition(chao1.get(), 1, 0, {-0.25f, -956, 0}, Ease::Linear);
  }
  co_await plat::wait(1);
  podeAnimarChao = true;
}

void AnimacaoMenu::TelaLogin() {
  if (temLoginSalvo()) {
    start(Logar());
    return;
  }
  mostraPainelLogin();
}

void AnimacaoMenu::mostraPainelLogin() {
  ativa(PnlLogin, true);
  // The panel may come back several times (after a sign-up, a recovery, a refused saved login):
  // Enter is bound here, and only here, so that one press starts one login.
  if (BtnEntrar)
    if (auto* b = BtnEntrar->get<plat::Button>()) {
      b->onClick.removeAll();
      b->onClick.add([c = scriptAcoesMenu] {
        if (c) c->clickBotaoEntrar();
      });
    }
  if (!IKVYTween) return;
  IKVYTween->IniciarTweenEscala(TxtEmail.get(), 0.3f, 0, Vec3::one(), Ease::InOutBack);
  IKVYTween->IniciarTweenEscala(TxtSenha.get(), 0.3f, 0.2f, Vec3::one(), Ease::InOutBack);
  IKVYTween->IniciarTweenEscala(BtnEsqueceuSenha.get(), 0.3f, 0.3f, Vec3::one(), Ease::InOutBack);
  IKVYTween->IniciarTweenEscala(BtnEntrar.get(), 0.3f, 0.4f, Vec3::one(), Ease::InOutBack);
  IKVYTween->IniciarTweenEscala(BtnCriarConta.get(), 0.3f, 0.5f, Vec3::one(), Ease::InOutBack);
}

void AnimacaoMenu::ResetarTelaLogin() {
  if (PnlLogin) PnlLogin->setLocalPosition({0, 0, 0});
  for (const Obj& o : {TxtEmail, TxtSenha, BtnEsqueceuSenha, BtnEntrar, BtnCriarConta})
    if (o) o->setLocalScale({0, 0, 0});
}

bool AnimacaoMenu::SeForProfessor() const { return account::SeForProfessor(); }

void AnimacaoMenu::gravaTipoUsuario() { account::gravaTipoUsuario(); }

plat::Seq AnimacaoMenu::Logar() {
  std::optional<std::string> senha = plat::secrets().get(segredo::senhaMikos);
  if (!senha) {
    // Without the saved password the saved login cannot be checked: it ends here.
    plat::log("==> login salvo sem senha guardada: painel de login");
    encerraLoginSalvo();
    mostraPainelLogin();
    co_return;
  }
  const bool professor = SeForProfessor();
  ativa(TelaLoad, true);
  plat::HttpRequestPtr req = ClienteServidor::comando("login", {{"usuario", usuarioSalvo()}, {"senha", *senha}});
  senha.reset();
  plat::HttpResult r = co_await req;
  ativa(TelaLoad, false);
  std::string payload = ClienteServidor::pegaRespostaServidor(r.body);
  switch (classifica(r, payload)) {
    case RespostaSalva::Recusada:
      plat::log("==> login salvo recusado pelo servidor: painel de login");
      encerraLoginSalvo();
      plat::secrets().erase(segredo::senhaMikos);
      mostraPainelLogin();
      co_return;
    case RespostaSalva::Registro:
      if (!professor) atualizaLivrosLoginSalvo(payload);
      break;
    case RespostaSalva::Offline:
      plat::log("==> login salvo sem resposta do servidor: entra com o registro gravado");
      break;
  }
  co_await AnimacaoEntrar();
}

plat::Seq AnimacaoMenu::AnimacaoEntrar() {
  plat::prefs().setString(chave::loginSalvo, "sim");
  for (const Obj& o : {BtnEntrar, BtnCriarConta, BtnEsqueceuSenha})
    if (o)
      if (auto* b = o->get<plat::Button>()) b->interactable = false;
  for (const Obj& o : {TxtEmail, TxtSenha})
    if (o)
      if (auto* f = o->get<plat::InputField>()) f->interactable = false;
  for (const Obj& o : {TxtEmail, TxtSenha, BtnCriarConta, txtTituloLogin, BtnEsqueceuSenha, BtnEntrar})
    if (auto* g = grafico(o)) g->crossFadeAlpha(0, 1);
  gravaTipoUsuario();
  co_await plat::wait(1);
  plat::engine().loadScene("menuLogado");
}

// ---------------------------------------------------------------- AcoesMenu

std::string AcoesMenu::msgRecusado(int idioma) {
  if (idioma == 0) return "Senha ou usuário incorreto.";
  if (idioma == 1) return "Incorrect username or password.";
  return "Nombre de usuario o contraseña incorrectos.";
}

std::string AcoesMenu::msgSemLivro(int idioma) {
  if (idioma == 0) return "Livro não cadastrado.";
  if (idioma == 1) return "Book not registered.";
  return "Libro no registrado.";
}

std::string AcoesMenu::msgSemResposta(int idioma) {
  if (idioma == 0) return "A resposta não veio do serviço da escola. Verifique a conexão à internet e tente de novo.";
  if (idioma == 1) return "The answer did not come from the school's service. Check the internet connection and try again.";
  return "La respuesta no vino del servicio de la escuela. Verifique la conexión a internet e inténtelo de nuevo.";
}

std::string AcoesMenu::msgCortada(int idioma) {
  if (idioma == 0) return "A resposta do serviço da escola chegou incompleta. Tente de novo.";
  if (idioma == 1) return "The school's service's answer arrived incomplete. Try again.";
  return "La respuesta del servicio de la escuela llegó incompleta. Inténtelo de nuevo.";
}

std::string AcoesMenu::msgGrandeDemais(int idioma) {
  if (idioma == 0) return "A resposta do serviço da escola é grande demais para ser lida.";
  if (idioma == 1) return "The school's service's answer is too large to be read.";
  return "La respuesta del servicio de la escuela es demasiado grande para leerla.";
}

void AcoesMenu::Start() {
  if (!animacaoMenu) animacaoMenu = go().get<AnimacaoMenu>();
  if (!IKVYTween)
    if (plat::GameObject* controle = plat::engine().find("controle")) IKVYTween = controle->get<engine::IKVYTween>();
}

void AcoesMenu::clickBotaoEntrar() {
  if (logando_) return;  // a second press while the first login runs
  start(Logar());
}

void AcoesMenu::mostraAlerta(const std::string& texto) {
  ativa(Alerta, true);
  if (auto* t = textoDe(Alerta)) t->text = texto;
}

bool AcoesMenu::seLivroCadastrado(std::string resposta) { return account::seLivroCadastrado(resposta); }

void AcoesMenu::SalvarLogin(std::string resposta, std::string usuario, std::string senha) {
  account::SalvarLogin(resposta, usuario, senha);
}

plat::Seq AcoesMenu::Logar() {
  logando_ = true;
  auto termina = [this] {
    ativa(TelaLoad, false);
    logando_ = false;
  };
  ativa(TelaLoad, true);
  std::string usuario = txtLogUser ? txtLogUser->text() : std::string();
  std::string senha = txtLogPassword ? txtLogPassword->text() : std::string();
  plat::HttpRequestPtr req = ClienteServidor::comando("login", {{"usuario", usuario}, {"senha", senha}});
  plat::HttpResult r = co_await req;

  if (ClienteServidor::falhou(r)) {
    numIdioma = idioma();
    if (ClienteServidor::credenciaisErradas(r.error)) {
      mostraAlerta(msgRecusado(numIdioma));
    } else if (r.error == plat::kTooLarge) {
      plat::log("==> login: the reply is past the size limit");
      mostraAlerta(msgGrandeDemais(numIdioma));
    } else {
      plat::log("==> login sem conexão: " + plat::maskSecrets(r.error));
      mostraAlerta(ClienteServidor::semInternet(numIdioma));
    }
    termina();
    co_return;
  }
  // Not the service's reply page (a captive portal's page, an empty body), or a page cut before its
  // payload ended: said as such, not read as a refusal or a missing book.
  if (!ClienteServidor::temResposta(r.body) || !ClienteServidor::respostaInteira(r.body)) {
    numIdioma = idioma();
    const bool cortada = ClienteServidor::temResposta(r.body);
    plat::log(cortada ? "==> login: the reply page is cut" : "==> login: the reply is not the service's page");
    mostraAlerta(cortada ? msgCortada(numIdioma) : msgSemResposta(numIdioma));
    termina();
    co_return;
  }
  // The record, its copies, the book lists and the saved login, as far as the reply allows.
  const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
  const ResultadoLogin resultado = aceitaLogin(p, usuario, senha);
  senha.clear();
  if (resultado != ResultadoLogin::Aceito) {
    numIdioma = idioma();
    mostraAlerta(resultado == ResultadoLogin::Recusado ? msgRecusado(numIdioma) : msgSemLivro(numIdioma));
    termina();
    co_return;
  }

  if (auto* t = textoDe(Alerta)) {
    t->crossFadeAlpha(0, 1);
    t->text = "";
  }
  for (const auto& f : {txtLogUser, txtLogPassword})
    if (f && f->textComponent) f->textComponent->crossFadeAlpha(0, 1);

  plat::HttpRequestPtr av = ClienteServidor::comando("pega_avatar", {{"id_aluno", plat::prefs().getString(chave::CodAluno)}});
  plat::HttpResult ra = co_await av;
  // By now the login is stored and saved; without an avatar name the menu shows the one it has.
  if (ClienteServidor::falhou(ra) || !gravaNomeAvatar(ClienteServidor::pegaRespostaServidor(ra.body)))
    plat::log("==> pega_avatar sem nome de avatar");

  if (animacaoMenu) animacaoMenu->start(animacaoMenu->AnimacaoEntrar());
  ativa(TelaLoad, false);  // the login stays marked as under way: the screen is left
}

}  // namespace account
