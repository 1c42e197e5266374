/*
 * Runs the logged-in menu: it copies the login record from the preferences into statics, then
 * fills the widgets from server replies in sequences that suspend at each request. The avatar
 * sequence asks for the avatar, then for the rank under that avatar's id, then for the threshold
 * of its level, and last awaits the message badge. A failed avatar reply ends it early, while a
 * failed rank or threshold only skips what depends on it. The screens that need the server go
 * through AbreComSonda, which runs its callback only when the probe succeeds. The small helpers
 * tolerate unset widgets, so a layout may leave some unbound.
 */
#include "navigation/controle_menu.h"

#include <optional>

#include "account/cliente_servidor.h"
#include "account/registro_login.h"
#include "navigation/estatico.h"
#include "navigation/tela_livros.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/text.h"

namespace navigation {

using account::ClienteServidor;
using plat::Obj;

namespace {

// The name of the settings PIN in the credential store.
constexpr const char* kSegredoPin = "senha";
constexpr size_t kDigitosPin = 4;

// The statics outlive the scene, so this registered reset is what returns them to a fresh state.
// The values repeat the initialisers in the class and must change together with them.
const bool registered = plat::Statics::add([] {
  ControleMenu::instance = {};
  ControleMenu::inMenu = false;
  ControleMenu::clicado = false;
  ControleMenu::TelaMensagens = {};
  ControleMenu::TelaRelatorio = {};
  ControleMenu::TelaRank = {};
  ControleMenu::Aluno::id = 0;
  ControleMenu::Aluno::Nome.clear();
  ControleMenu::Aluno::Email.clear();
  ControleMenu::Aluno::Sexo = 1;
  ControleMenu::Aluno::Xp = 1;
  ControleMenu::Aluno::Prof.clear();
  ControleMenu::Aluno::Unidade = 0;
  ControleMenu::Avatar::id = 0;
  ControleMenu::Avatar::Nome.clear();
  ControleMenu::Avatar::Classe = 1;
  ControleMenu::Avatar::Evolucao = 1;
  ControleMenu::Avatar::Foto.clear();
});

void ativa(const Obj& o, bool on) {
  if (o) o->setActive(on);
}

void escreve(const plat::Comp<plat::Text>& t, const std::string& s) {
  if (t) t->text = s;
}

void mostra(const plat::Comp<plat::RawImage>& img, const std::string& picture) {
  if (img) img->texture = picture;
}

// A record that is too short gives empty text instead of an out-of-range read.
std::string campo(const std::vector<std::string>& campos, size_t k) { return k < campos.size() ? campos[k] : ""; }

// The fields of a reply payload split at '|'; empty (with one log line) when it has fewer than `n`.
std::optional<std::vector<std::string>> campos(const std::string& comando, const std::string& payload, size_t n) {
  // Only a minimum is enforced: with n = 3, "10|20" is refused, while "10|20|30|x" passes and
  // keeps its extra field.
  std::vector<std::string> c = plat::text::split(payload, '|');
  if (c.size() < n) {
    plat::log("ControleMenu: " + comando + " reply \"" + payload + "\" has fewer than " + std::to_string(n) +
              " fields");
    return std::nullopt;
  }
  return c;
}

// The part of a request address after its last '/'.
std::string pagina(const std::string& url) {
  size_t p = url.rfind('/');
  return p == std::string::npos ? url : url.substr(p + 1);
}

std::string mascara(size_t n) { return std::string(n, '*'); }

}  // namespace

std::string textoSemInternet(int idioma) {
  if (idioma == 0) return "Para visualizar as informações o dispositivo deve estar conectado à internet.";
  if (idioma == 1) return "To view the information the device must be connected to the internet.";
  return "Para ver la información, el dispositivo debe estar conectado a Internet.";
}

plat::Seq AbreComSonda(Obj loadInternet, Obj TelaSemInternet, plat::Comp<plat::Text> mensagemInternet,
                       std::function<void()> seOnline) {
  // The parameters are taken by value because the sequence suspends below: the widgets and the
  // callback must still exist when the answer arrives, long after the caller has returned.
  ativa(loadInternet, true);
  plat::HttpRequestPtr req = ClienteServidor::sonda();
  plat::HttpResult r = co_await req;
  // Hidden before the result is examined, so the sign comes down on both outcomes.
  ativa(loadInternet, false);
  if (ClienteServidor::online(r)) {
    if (seOnline) seOnline();
    co_return;
  }
  plat::log("menu: reachability probe failed: " + r.error);
  ativa(TelaSemInternet, true);
  escreve(mensagemInternet, textoSemInternet(plat::prefs().getInt(account::chave::idiomaSel)));
}

// ------------------------------------------------------------------ start

void ControleMenu::Awake() { instance = this; }

// leRegistro must come before PegaAvatar, whose first request carries Aluno::id. AvaliaMenu may
// start before idLivro is read because it waits a second before its first look at it.
void ControleMenu::Start() {
  urlZelto = ClienteServidor::URL_Executa() + "comando=";
  plat::prefs().setString(account::prefixoAlunoLivro() + "viuAnimacao", "nao");
  VerificaSom();
  leRegistro();
  start(AvaliaMenu());
  idLivro = plat::prefs().getInt("livroEscolhido");
  start(PegaAvatar());
  // These pictures need only the stored preferences, so they appear even when the avatar request
  // fails.
  const std::string sexo = plat::prefs().getString(account::chave::sexo);
  mostra(Imagem, "Imagens/capacetePersonagem" + sexo);
  mostra(ImagemGrande, "Imagens/Menu/pose_personagem_" + sexo);
}

// Fields are found by their position in the '*'-separated record, but the name comes from its own
// preference, not from the record.
void ControleMenu::leRegistro() {
  String_Aluno = plat::prefs().getString(account::chave::AlunoLogado);
  ListaDados = plat::text::split(String_Aluno, '*');
  // A field that is no number leaves its value as it was, with one log line.
  auto inteiro = [this](size_t k, const char* nome) -> std::optional<int> {
    std::optional<int> v = plat::text::parseInt(campo(ListaDados, k));
    if (!v) plat::log(std::string("ControleMenu: login record field ") + nome + " is not a number");
    return v;
  };
  if (auto v = inteiro(account::CampoCodigo, "0")) Aluno::id = *v;
  Aluno::Nome = plat::prefs().getString(account::chave::NomeAvatar);
  Aluno::Email = campo(ListaDados, account::CampoEmail);
  if (auto v = inteiro(account::CampoSexo, "7")) Aluno::Sexo = *v;
  if (auto v = inteiro(account::CampoUnidade, "3")) Aluno::Unidade = *v;
  if (auto v = inteiro(account::CampoPais, "5")) plat::prefs().setInt(account::chave::idPais, *v);
}

plat::Seq ControleMenu::AvaliaMenu() {
  for (;;) {
    // The flag is polled, so inMenu can lag up to about a second behind a panel that opens or
    // closes.
    co_await plat::wait(1);
    const bool grendo = idLivro == 47 || idLivro == 48 || idLivro == 49;
    // The number of loaded scenes that still counts as uncovered. With two scenes loaded, book 47
    // gives 2 > 1 and inMenu is true, while book 51 gives 2 > 2 and the panels alone decide.
    const int cenasDoMenu = grendo ? 1 : 2;
    inMenu = (Menu && Menu->activeInHierarchy()) || (DidaticosTela && DidaticosTela->activeInHierarchy()) ||
             plat::engine().sceneCount() > cenasDoMenu;
  }
}

// ------------------------------------------------------------------ avatar

plat::Seq ControleMenu::PegaAvatar() {
  // The sign stays up across the whole chain of requests, so every way out of this sequence has to
  // hide it.
  ativa(loadInternet, true);
  plat::HttpRequestPtr reqAvatar = ClienteServidor::comando("pega_avatar", {{"id_aluno", std::to_string(Aluno::id)}});
  plat::HttpResult ra = co_await reqAvatar;
  std::optional<std::vector<std::string>> av;
  // Four fields are required because the last one read is at index 3; the one at index 2 is not
  // used.
  if (!ClienteServidor::falhou(ra)) av = campos("pega_avatar", ClienteServidor::pegaRespostaServidor(ra.body), 4);
  std::optional<int> idAvatar, evolucao;
  if (av) {
    idAvatar = plat::text::parseInt((*av)[0]);
    evolucao = plat::text::parseInt((*av)[3]);
    if (!idAvatar || !evolucao) plat::log("ControleMenu: pega_avatar reply with a field that is no number");
  }
  // One test covers a failed request, a short reply and a field that is no number, since each
  // leaves an optional empty. The stored name then stands in, infoXP is hidden, and jaColetouInfo
  // keeps its value.
  if (!idAvatar || !evolucao) {
    if (ClienteServidor::falhou(ra)) plat::log("ControleMenu: pega_avatar: " + ra.error);
    escreve(Nome, plat::prefs().getString(account::chave::NomeAvatar));
    ativa(infoXP, false);
    ativa(loadInternet, false);
    co_return;
  }

  const std::string sexo = plat::prefs().getString(account::chave::sexo);
  Avatar::id = *idAvatar;
  Avatar::Nome = (*av)[1];
  // The shown level is one above the value in the reply: 0 becomes level 1.
  Avatar::Evolucao = *evolucao + 1;
  Avatar::Foto = "Imagens/capacetePersonagem" + sexo;
  mostra(Imagem, Avatar::Foto);
  escreve(Nome, Avatar::Nome);

  // This request can only be made now, because its key is the avatar id from the first reply.
  plat::HttpRequestPtr reqRank = ClienteServidor::comando("pega_rank", {{"id_avatar", std::to_string(Avatar::id)}});
  plat::HttpResult rr = co_await reqRank;
  std::optional<std::vector<std::string>> rank;
  if (ClienteServidor::falhou(rr))
    plat::log("ControleMenu: pega_rank: " + rr.error);
  else
    rank = campos("pega_rank", ClienteServidor::pegaRespostaServidor(rr.body), 3);
  // Stays empty when the request fails, the reply is short or the total is no number. The points
  // are then skipped, but the message check below still runs.
  std::optional<int> total;
  if (rank) {
    total = plat::text::parseInt((*rank)[2]);
    if (!total) plat::log("ControleMenu: pega_rank total \"" + (*rank)[2] + "\" is not a number");
  }

  if (total) {
    const int nivel = Avatar::Evolucao;
    // The bare total is written first and stays if the threshold can't be read; otherwise a
    // "total/threshold" text replaces it.
    escreve(ValorXP, (*rank)[2]);
    escreve(Desafio, (*rank)[0] + " XP");
    escreve(Dictation, (*rank)[1] + " XP");
    escreve(TotalXP, (*rank)[2] + " XP");
    escreve(TxtLevel, std::to_string(nivel));
    // Avatar::Foto moves from the helmet to the full pose only here, so after a failed rank reply
    // it still names the helmet picture.
    Avatar::Foto = "Imagens/Menu/pose_personagem_" + sexo;
    mostra(ImagemGrande, Avatar::Foto);
    escreve(txtAvatarClasse, Avatar::Nome);

    // Above level 5 no threshold is requested: the total is shown against itself, such as
    // "900/900", and the bar's scale is left alone.
    if (nivel > 5) {
      escreve(ValorXP, (*rank)[2] + "/" + (*rank)[2]);
    } else {
      plat::HttpRequestPtr reqLimite = ClienteServidor::comando(
          "select", {{"select", "SELECT * FROM configuracoes"}, {"campo", "PTS_EVOLUIR_BASE_" + std::to_string(nivel)}});
      plat::HttpResult rl = co_await reqLimite;
      std::optional<int> limite;
      if (ClienteServidor::falhou(rl)) {
        plat::log("ControleMenu: select: " + rl.error);
      } else {
        std::string p = ClienteServidor::pegaRespostaServidor(rl.body);
        limite = plat::text::parseInt(p);
        if (!limite) plat::log("ControleMenu: level threshold \"" + p + "\" is not a number");
      }
      if (limite) {
        // The bar fills its frame and no more: points past the threshold show as a full bar.
        const float escala =
            *limite <= 0 ? 0.0f : plat::clamp01(static_cast<float>(*total) / static_cast<float>(*limite));
        // A total of 150 against a threshold of 200 scales the bar to 0.75, and 250 is held at 1.
        // A threshold of zero or less gives an empty bar and avoids the division.
        if (Barra) Barra->setLocalScale({escala, 1, 1});
        // The text keeps the real total, so it can read "250/200" beside a full bar.
        escreve(ValorXP, std::to_string(*total) + "/" + std::to_string(*limite));
      }
    }
  }

  // Reached even when the rank or the threshold failed; only a failed avatar reply returns before
  // it.
  jaColetouInfo = true;
  if (instance) co_await instance->VerificaMensagemNova();
  // VerificaMensagemNova returns without hiding the sign when its request fails, so it is hidden
  // here as well.
  ativa(loadInternet, false);
}

// ------------------------------------------------------------------ messages

plat::Seq ControleMenu::VerificaMensagemNova() {
  plat::HttpRequestPtr req = ClienteServidor::comando(
      "pega_mensagens_recebidas", {{"codigo", plat::prefs().getString(account::chave::CodAluno)}});
  const std::string pag = pagina(req->url);
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhouRede(r)) {
    plat::log(pag + ": Error: " + r.error);
    co_return;
  }
  plat::log(pag + ":\nReceived: " + r.body);
  // A reply without the label says nothing about the messages, so it must not be counted as zero
  // unread.
  if (r.body.find("\"Label1\">") == std::string::npos) {
    plat::log("ControleMenu: pega_mensagens_recebidas answered without a payload: badge unchanged");
  } else if (std::string payload = ClienteServidor::pegaRespostaServidor(r.body); payload != "0") {
    int novas = 0;
    // Records are separated by '*' and the last '|' field marks an unread one with "N". For
    // "1|x|N*2|y|S*" the empty tail is skipped and one of the two records counts, so the badge
    // shows 1.
    for (const std::string& registro : plat::text::split(payload, '*')) {
      if (registro.empty()) continue;
      if (plat::text::split(registro, '|').back() == "N") ++novas;
    }
    ativa(notificaMensagemNova, novas > 0);
    if (novas > 0) escreve(textoQuantNovaMensagem, std::to_string(novas));
  }
  ativa(loadInternet, false);
}

// ------------------------------------------------------------------ sound

void ControleMenu::VerificaSom() {
  // The stored value reads opposite to its key: "0" means sound off, "1" or nothing stored means
  // on. Any other value leaves comSom as it was.
  const std::string s = plat::prefs().getString("pararSom");
  if (s == "0")
    comSom = false;
  else if (s == "1" || s.empty())
    comSom = true;
  if (plat::GameObject* livros = plat::engine().find("controleLivros"))
    if (auto* tela = livros->get<AnimacaoTelaLivros>()) ativa(tela->BtnBanSom, !comSom);
  for (const auto& a : AudiosParaParar)
    if (a) a->setEnabled(comSom);
}

void ControleMenu::paraSom() {
  // The new state is stored before pararSomAdvOrvik runs, because that call reads the preference
  // and not comSom. With sound on, "0" is stored and the sources go off.
  plat::prefs().setString("pararSom", comSom ? "0" : "1");
  comSom = !comSom;
  controleGeralAdvOrvik::pararSomAdvOrvik();
}

// ------------------------------------------------------------------ PIN

void ControleMenu::ClicouSenha(int Numero) {
  if (!campoSenha) return;
  std::string& mostrado = campoSenha->text;
  // A display of four or more characters is a finished entry, either the full mask or one of the
  // messages, so the next digit starts a new one.
  if (plat::text::length(mostrado) >= kDigitosPin) {
    mostrado.clear();
    digitos_.clear();
    ativa(btRecuperar, false);
  }
  // The display holds at most the mask of the digits typed since it was cleared.
  if (mostrado.size() != digitos_.size()) {
    mostrado.clear();
    digitos_.clear();
  }
  // Numero is expected to be a single digit, 0 to 9, because each character appended here counts
  // toward the four.
  digitos_ += std::to_string(Numero);
  // One '*' per digit keeps both lengths equal, which the check above relies on: after 1 and 2 the
  // digits are "12" and the display is "**".
  mostrado = mascara(digitos_.size());
  if (digitos_.size() < kDigitosPin) return;

  std::string pin = plat::secrets().get(kSegredoPin).value_or("");
  // An absent PIN and an empty one are treated alike: the first four digits typed become the PIN.
  if (pin.empty()) {
    plat::secrets().put(kSegredoPin, digitos_);
    mostrado = "Senha Criada";
    start(MensagemSenha("", true));
  } else if (pin == digitos_) {
    ativa(PainelSenha, false);
  } else {
    mostrado = "Senha Incorreta";
    ativa(btRecuperar, true);
    // The panel stays open here. The prompt that follows is longer than four characters too, so
    // the next digit clears it.
    start(MensagemSenha("Digite a Senha", false));
  }
  // Each outcome discards the typed digits, so nothing carries over into the next entry.
  digitos_.clear();
  pin.clear();
}

plat::Seq ControleMenu::MensagemSenha(std::string depois, bool fechaPainel) {
  co_await plat::wait(3);
  if (fechaPainel) ativa(PainelSenha, false);
  // An empty text leaves the display alone, as when a new PIN has just been stored and the panel
  // closes.
  if (!depois.empty()) escreve(campoSenha, depois);
}

void ControleMenu::RecuperaSenha(int qual) {
  ativa(PainelRecuperar, true);
  // Only 2 logs out and clears the PIN; other values just show the recovery panel.
  if (qual == 2) saiDoMenu(true);
}

void ControleMenu::Logout() { saiDoMenu(false); }

// The shared way out for Logout and RecuperaSenha, which differ only in limpaPin. The secrets are
// erased before the scene is requested, so "menu" starts without them.
void ControleMenu::saiDoMenu(bool limpaPin) {
  account::encerraLoginSalvo();
  plat::secrets().erase(account::segredo::senhaMikos);
  if (limpaPin) plat::secrets().erase(kSegredoPin);
  plat::engine().loadScene("menu", plat::LoadMode::Single);
}

// ------------------------------------------------------------------ school-service screens

namespace {
// Creates a school-service screen from its template at (0, 0, 0), unrotated, without a parent.
std::function<void()> criaTela(std::string modelo, Obj* destino) {
  // The lambda keeps the raw pointer until the probe answers, so destino must outlive that wait;
  // the callers here pass addresses of statics. A missing template leaves *destino unchanged.
  return [modelo, destino] {
    plat::GameObject* tela = plat::engine().instantiate(modelo);
    if (!tela) {
      plat::log("ControleMenu: no screen template \"" + modelo + "\"");
      return;
    }
    tela->setPosition({0, 0, 0});
    tela->setLocalEuler({0, 0, 0});
    *destino = tela;
  };
}
}  // namespace

void ControleMenu::AbreMensagens() {
  start(AbreComSonda(loadInternet, TelaSemInternet, mensagemInternet, criaTela("Mensagens", &TelaMensagens)));
}
void ControleMenu::AbreRelatorio() {
  start(AbreComSonda(loadInternet, TelaSemInternet, mensagemInternet, criaTela("Relatorio", &TelaRelatorio)));
}
void ControleMenu::VaiDoRank() {
  start(AbreComSonda(loadInternet, TelaSemInternet, mensagemInternet, criaTela("Rank", &TelaRank)));
}

void ControleMenu::VoltaDoRank() { ativa(PainelRankig, false); }

void ControleMenu::RemoveMensagens() {
  if (TelaMensagens) plat::engine().destroy(TelaMensagens.get());
  // Clearing the reference makes a second call do nothing.
  TelaMensagens = {};
}

void ControleMenu::ChamaPlayer() { plat::engine().loadScene("player", plat::LoadMode::Additive); }

// Titles are percent-encoded for use in an address: "Orvik%201" is "Orvik", a space and "1". An
// unknown id returns empty text and leaves idLivros at its last value.
std::string ControleMenu::CodParaLivro(int livro) {
  std::string titulo;
  switch (livro) {
    case 51: titulo = "Orvik%201"; break;
    case 52: titulo = "Orvik%202"; break;
    case 4: titulo = "Orvik%203"; break;
    case 5: titulo = "Orvik%204"; break;
    case 47: titulo = "Grendo%201"; break;
    case 48: titulo = "Grendo%202"; break;
    case 49: titulo = "Grendo%203"; break;
    case 69: titulo = "Lumora%20Yellow%20Book"; break;
    default: return "";
  }
  idLivros = livro;
  return titulo;
}

}  // namespace navigation
