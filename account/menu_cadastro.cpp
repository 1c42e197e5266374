// The sign-up (four panels of the login screen), the password recovery and the registration-code
// e-mail: the handlers and sequences of AcoesMenu that these panels bind.
//
// The sign-up stages what each panel accepted (account/registro_login.h: the staging keys, the
// password only in plat::secrets() under "senhaCadastro") and saves at the end: cadastra, a login
// of the new account to learn its student code, then cadastra_avatar. Once cadastra has accepted
// the account, a retry (after an avatar name was taken, or a request that got no answer) sends only
// what is still missing. The staged password leaves the credential store when the sign-up ends or
// is left.
#include <algorithm>

#include "account/cliente_servidor.h"
#include "account/menu_login.h"
#include "account/registro_login.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/store/secrets.h"
#include "platform/text/regex.h"
#include "platform/text/text.h"

namespace account {

using plat::Ease;
using plat::Obj;
using plat::Vec3;

namespace {

// Longer addresses are no e-mail address (RFC 5321) and are not checked or sent.
constexpr size_t kEmailMax = 254;

// Panels and markers may be left unbound on a screen; the helpers here then do nothing.
void ativa(const Obj& o, bool on) {
  if (o) o->setActive(on);
}

void interativo(const plat::Comp<plat::Button>& b, bool on) {
  if (b) b->interactable = on;
}

void cor(plat::GameObject* o, plat::Color c) {
  if (!o) return;
  // Colours the object's Graphic; an object without one is left as it is.
  if (auto* g = o->get<plat::Graphic>()) g->color = c;
}

// An unbound field reads as empty, so the checks below treat it like one the user left blank.
std::string textoDe(const plat::Comp<plat::InputField>& f) { return f ? f->text() : std::string(); }

std::string escolhe(int idioma, const char* pt, const char* en, const char* es) {
  // 0 is Portuguese and 1 English; any other index, even one out of range, gives Spanish.
  return idioma == 0 ? pt : idioma == 1 ? en : es;
}


}  // namespace

// ---------------------------------------------------------------- texts

std::string AcoesMenu::msgCadastro(MsgCadastro c, int i) {
  using M = MsgCadastro;
  switch (c) {
    case M::UsuarioVazio: return escolhe(i, "Insira um nome de usuário.", "Enter a username.", "Ingrese un nombre de usuario.");
    case M::UsuarioCurto: return escolhe(i, "Nome muito curto.", "Very short name.", "Nombre muy corto.");
    case M::UsuarioExiste:
      return escolhe(i, "Este nome de usuário já existe.", "This username already exists.", "Este nombre de usuário já existe.");
    case M::DataVazia: return escolhe(i, "Insira a data de aniversário", "Enter birthday", "Introduce cumpleaños");
    case M::DataInvalida: return escolhe(i, "Insira uma data válida.", "Enter a valid date.", "Ingrese una fecha válida.");
    case M::SenhasVazias:
      return escolhe(i, "Preencha os dois campos com sua senha.", "Fill in both fields with your password.",
                     "Rellene ambos campos con su contraseña.");
    case M::SenhaVazia: return escolhe(i, "Insira uma senha.", "Rewrite your password.", "Ingrese una contraseña.");
    case M::ConfirmaVazia: return escolhe(i, "Reescreva sua senha.", "Rewrite your password.", "Reescribe tu contraseña.");
    case M::SenhasDiferentes:
      return escolhe(i, "O campo Confirmar Senha está diferente do campo Senha.",
                     "The Confirm Password field is different from the Password field.",
                     "El campo Confirmar contraseña es diferente del campo Contraseña.");
    case M::EmailVazio: return escolhe(i, "Insira seu E-mail.", "Enter your E-mail.", "Ingrese su correo electrónico.");
    case M::EmailInvalido:
      return escolhe(i, "Insira um E-mail válido.", "Please enter a valid email.",
                     "Por favor ingrese un correo electrónico válido.");
    case M::CodigoVazio: return escolhe(i, "Insira o código.", "Enter the code.", "Ingrese el código.");
    case M::CodigoUsado: return escolhe(i, "Código já usado.", "Code already used.", "Código ya usado.");
    case M::CodigoNaoAchado: return escolhe(i, "Código não encontrado.", "Code not found.", "Código no encontrado");
    case M::TituloAvatar: return escolhe(i, "ESCOLHA SEU AVATAR", "CHOOSE YOUR AVATAR", "ELIGE TU AVATAR");
    case M::EscolhaAvatar: return escolhe(i, "Escolha um avatar.", "Choose an avatar.", "Elige un avatar.");
    case M::AvatarVazio:
      return escolhe(i, "Insira um nome para o avatar.", "Enter a name for the avatar.", "Ingrese un nombre para el avatar.");
    case M::AvatarCurto:
      return escolhe(i, "O nome do avatar está muito curto", "Avatar name is too short",
                     "El nombre del avatar es demasiado corto");
    case M::AvatarExiste:
      return escolhe(i, "Este nome de avatar já existe.", "This avatar name already exists.", "Este nombre de avatar ya existe.");
    case M::TituloFalha: return escolhe(i, "FALHA NO CADASTRO", "REGISTRATION FAILURE", "FALLA DE REGISTRO");
    case M::FalhaCodigoUsado:
      return escolhe(i, "Seu código já foi utilizado para o cadastro, tente recuperar a senha.",
                     "Your code has already been used for registration, try to recover the password.",
                     "Su código ya se ha utilizado para el registro, intente recuperar la contraseña.");
    case M::FalhaLoginRecusado:
      return escolhe(i, "Possivelmente seu código está incorreto, verifique na sua escola.",
                     "Possibly your code is incorrect, check with your school.",
                     "Posiblemente su código sea incorrecto, consulte con su escuela.");
    case M::FalhaAvatarExiste:
      return escolhe(i, "Este nome de avatar já esta sendo usado.", "This avatar name is already in use.",
                     "Este nombre de avatar ya está en uso.");
    case M::TituloSucesso: return escolhe(i, "PARABÉNS!", "CONGRATULATIONS!", "FELICIDADES!");
    case M::Sucesso: return escolhe(i, "Dados gravados com sucesso.", "Data successfully recorded.", "Datos grabados con éxito.");
  }
  // Reached only by a value that none of the cases names; the caller then shows an empty text.
  return "";
}

std::string AcoesMenu::msgRecupera(MsgRecupera c, int i) {
  using M = MsgRecupera;
  switch (c) {
    case M::NaoCadastrado: return escolhe(i, "E-mail não cadastrado.", "Email not registered.", "Correo electrónico no registrado");
    case M::Atualizar:
      return escolhe(i, "Solicite na secretaria da sua escola a atualização do seu e-mail.",
                     "Request an update of your email at your school office.",
                     "Solicite una actualización de su correo electrónico en la oficina de su escuela.");
    // Taken from the client, so the recovery panel and the sign-up word a lost connection alike.
    case M::SemInternet: return ClienteServidor::semInternet(i);
    case M::TituloAviso: return escolhe(i, "Confira seu email.", "Check your email", "Revisa tu correo electrónico.");
    case M::TextoAviso: return escolhe(i, "Senha enviada com sucesso!", "Password sent successfully!", "Contraseña enviada con éxito!");
    case M::CodigoNaoEnviado:
      return escolhe(i, "Não foi possível enviar o e-mail. Entre em contato com sua escola",
                     "It was not possible to send the email. Contact your school.",
                     "No fue posible enviar el correo electrónico. Contacta a tu escuela.");
    case M::CodigoEnviado: return "E-mail enviado com sucesso!";
  }
  return "";
}

// ---------------------------------------------------------------- field rules

bool AcoesMenu::dataValida(const std::string& data) {
  std::vector<std::string> partes = plat::text::split(data, '/');
  // Needs exactly three parts and a year of length 4: "01/01/2001" gives 1, 1 and 2001 and passes,
  // "1/1/01" stops here.
  if (partes.size() != 3 || plat::text::length(partes[2]) != 4) return false;
  // Handed to toInt as its fallback, so a part that is no number can be told from a real 0. It
  // lies outside the accepted years.
  constexpr int kNaoNumero = -99999;
  const int dia = plat::text::toInt(partes[0], kNaoNumero);
  const int mes = plat::text::toInt(partes[1], kNaoNumero);
  const int ano = plat::text::toInt(partes[2], kNaoNumero);
  if (dia == kNaoNumero || mes == kNaoNumero || ano == kNaoNumero) return false;
  return dia < 32 && mes <= 12 && ano >= 1900 && ano <= 2030;
}

bool AcoesMenu::emailValido(const std::string& email) {
  // Static, so the pattern is built once. Before the '@' it takes dotted pieces, a single letter,
  // or two or more word characters or hyphens. After it comes a numeric IPv4 address, or dotted
  // names that end in 2 to 4 letters. Each name before that ending starts with a letter and has at
  // least two characters.
  static const plat::Regex padrao(
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");
  // size() counts bytes. The test comes before the match, so an overlong text never reaches the
  // pattern.
  if (email.size() > kEmailMax) {
    plat::log("==> e-mail com mais de 254 bytes recusado");
    return false;
  }
  // The whole text has to match; blanks before or after the address make it invalid.
  return padrao.fullMatch(email);
}

bool AcoesMenu::nomeAvatarSimples(const std::string& nome) {
  // Letters, the digits 0 to 9 and blanks pass, while quotes and punctuation do not. An empty name
  // passes too, so validaNomeAvatar tests the length first.
  for (char32_t c : plat::text::toU32(nome))
    if (!(plat::text::isLetter(c) || (c >= U'0' && c <= U'9') || c == U' ')) return false;
  return true;
}

std::string AcoesMenu::consultaNomeAvatar(const std::string& nome) {
  // Blanks stay blanks here: the client's encoder writes them as %20 on the wire.
  return "SELECT COUNT(*) AS conta FROM avatar WHERE nome = '" + nome + "'";
}

// ---------------------------------------------------------------- panels

void AcoesMenu::painelCriar(int n, bool ativo) {
  if (!animacaoMenu) return;
  // Pointers to the menu's own handles, collected at each call, so a panel bound later is still
  // found.
  const Obj* p[] = {&animacaoMenu->pnlCriarConta1, &animacaoMenu->pnlCriarConta2, &animacaoMenu->pnlCriarConta3,
                    &animacaoMenu->pnlCriarConta4};
  // Panels are numbered from 1, so panel 3 is p[2]. Other numbers are ignored.
  if (n >= 1 && n <= 4) ativa(*p[n - 1], ativo);
}

void AcoesMenu::AbrirOuFecharPnlCriarConta(bool ehParaAbrir) {
  if (ehParaAbrir)
    start(abrePainel1());
  else
    start(fechaPainel1());
}

plat::Seq AcoesMenu::abrePainel1() {
  if (!animacaoMenu) co_return;
  ativa(animacaoMenu->PnlLogin, false);
  nivelSelecionado = 0;
  podeCompartilhar = true;
  // These two decide where gravaDadosCadastro picks up. Cleared here, a new sign-up begins with
  // cadastra instead of continuing an earlier account.
  contaCriada_ = false;
  idAluno.clear();
  numIdioma = idioma();
  // The first level button is lit to match nivelSelecionado, which was set to 0 above.
  for (size_t i = 0; i < botoesNivel.size(); ++i)
    if (botoesNivel[i]) cor(&botoesNivel[i]->go(), i == 0 ? corCadastroValido : corAvatarDesativado);
  Obj p1 = animacaoMenu->pnlCriarConta1;
  if (p1) {
    p1->setActive(true);
    p1->setLocalScale(Vec3::one());
    // Put at x 1500 before the tween brings it to 0, so the panel slides in from the side.
    p1->setLocalPosition({1500, 0, 0});
    if (auto* tw = IKVYTween.get()) tw->IniciarTweenPosition(p1.get(), 0.2f, 0.05f, {0, 0, 0}, Ease::Linear);
  }
  co_await plat::wait(0.6);
  // The menu object may be gone after the wait, so it is tested again. Switching the login panel
  // off a second time undoes anything that showed it meanwhile.
  if (animacaoMenu) ativa(animacaoMenu->PnlLogin, false);
}

plat::Seq AcoesMenu::fechaPainel1() {
  if (!animacaoMenu) co_return;
  // Runs before the slide and the wait, so the staged password is gone as soon as the user leaves.
  terminaCadastro();
  Obj p1 = animacaoMenu->pnlCriarConta1;
  if (auto* tw = IKVYTween.get()) tw->IniciarTweenPosition(p1.get(), 0.2f, 0, {1500, 0, 0}, Ease::Linear);
  // The panel is switched off only after the wait; doing it at once would cut off its slide to x
  // 1500.
  co_await plat::wait(0.6);
  if (!animacaoMenu) co_return;
  ativa(animacaoMenu->PnlLogin, true);
  ativa(p1, false);
}

void AcoesMenu::AbrirOuFecharPnlCriarConta2(bool ehParaAbrir) {
  numIdioma = idioma();
  if (tituloEscolhaAvatar) tituloEscolhaAvatar->text = msgCadastro(MsgCadastro::TituloAvatar, numIdioma);
  // With the screen behind scriptTelaPais open, the call closes that screen first, whichever value
  // was passed, and TempoPraVoltar returns to panel 1 after its wait.
  if (scriptTelaPais && scriptTelaPais->taAberta) {
    scriptTelaPais->finaliza();
    scriptTelaPais->podeFechar = true;
    start(TempoPraVoltar());
    return;
  }
  // Panels 1 and 2 swap: opening one hides the other.
  painelCriar(1, !ehParaAbrir);
  painelCriar(2, ehParaAbrir);
  // Fields are emptied only on the way in. Coming back from panel 3 does not pass here, so what
  // was typed in panel 2 stays.
  if (ehParaAbrir) resetaTelaCadastrar();
}

plat::Seq AcoesMenu::TempoPraVoltar() {
  // Keeps the panels as they are for 0.7 seconds after finaliza() before panel 1 returns.
  co_await plat::wait(0.7);
  painelCriar(1, true);
  painelCriar(2, false);
}

void AcoesMenu::fechaModalCodigoPais() {
  if (scriptTelaPais) {
    // Drops the drawn numbers and the count of right ones, so the next opening starts empty.
    // Unlike TempoPraVoltar, the panels switch at once.
    scriptTelaPais->numSorteados.clear();
    scriptTelaPais->numCertos = {};
    scriptTelaPais->finaliza2();
  }
  painelCriar(1, true);
  painelCriar(2, false);
}

void AcoesMenu::marca(const plat::Comp<plat::InputField>& campo, bool valido) {
  // Changes only the colour. Whether a field counts as accepted is held in cadastrarCamposOK and
  // has to be set separately.
  if (campo) cor(&campo->go(), valido ? corCadastroValido : corCadastroInvalido);
}

void AcoesMenu::alerta(size_t i, const std::string& texto) {
  // The index is the one used in cadastrarCamposOK: 0 user name, 1 birth date, 2 passwords, 3
  // e-mail, 4 code. A screen with fewer labels simply shows less.
  if (i < alertasCadastro.size() && alertasCadastro[i]) alertasCadastro[i]->text = texto;
}

void AcoesMenu::resetaEscolhaAvatar() {
  // Class 0 and an empty gender mean nothing chosen, and ValidaAvatar refuses either. The avatar
  // name field is not touched here.
  classeAvatarSelecionada = 0;
  avatarValidado = false;
  generoAvatar.clear();
  // After a refused avatar name this is what makes the save button usable again, since that path
  // leaves it off.
  interativo(btSalvarCadastro, true);
  for (auto* lista : {&avataresM, &avataresF})
    for (size_t i = 0; i < 4 && i < lista->size(); ++i)
      if (const Obj& a = (*lista)[i]) {
        a->setActive(false);
        cor(a.get(), corCadastroValido);
      }
}

void AcoesMenu::resetaTelaCadastrar() {
  for (const auto* f : {&codigoCadastro, &dataNasciCadastro, &senhaCadastro, &senhaConfirmCadastro, &nomeCadastro,
                        &eMailCadastro}) {
    if (*f) (*f)->setText("");
    // The valid colour is also the neutral one, so an emptied field does not look refused.
    marca(*f, true);
  }
  for (size_t i = 0; i < alertasCadastro.size(); ++i) alerta(i, "");
  if (nomeAvatarCadastro) nomeAvatarCadastro->setText("");
  resetaEscolhaAvatar();
}

// Checks the code as soon as its field is left, which can fill in the e-mail early. validaCadastro
// asks again before the panel is passed.
void AcoesMenu::saiuInpuCodigo() { start(verficaCodigoExiste()); }

void AcoesMenu::cadastrar() { start(validaCadastro()); }

// ---------------------------------------------------------------- panel 2 checks

void AcoesMenu::ValidaSenha() {
  numIdioma = idioma();
  const std::string a = textoDe(senhaCadastro), b = textoDe(senhaConfirmCadastro);
  // The empty cases show their message but leave flag 2 alone. validaCadastro clears the flags
  // before calling, so there they count as not passed.
  if (a.empty() && b.empty()) {
    marca(senhaCadastro, false);
    marca(senhaConfirmCadastro, false);
    alerta(2, msgCadastro(MsgCadastro::SenhasVazias, numIdioma));
  } else if (a.empty()) {
    marca(senhaCadastro, false);
    alerta(2, msgCadastro(MsgCadastro::SenhaVazia, numIdioma));
  } else if (b.empty()) {
    marca(senhaConfirmCadastro, false);
    alerta(2, msgCadastro(MsgCadastro::ConfirmaVazia, numIdioma));
  } else if (a == b) {
    cadastrarCamposOK[2] = true;
    marca(senhaCadastro, true);
    marca(senhaConfirmCadastro, true);
    alerta(2, "");
  } else {
    // Only the confirmation is marked: with "abc1" and "abc2" the first field keeps its colour.
    cadastrarCamposOK[2] = false;
    marca(senhaConfirmCadastro, false);
    alerta(2, msgCadastro(MsgCadastro::SenhasDiferentes, numIdioma));
  }
}

void AcoesMenu::ValidaEmail() {
  numIdioma = idioma();
  const std::string e = textoDe(eMailCadastro);
  // Like an empty password, an empty e-mail leaves its flag as it was and relies on validaCadastro
  // having cleared it.
  if (e.empty()) {
    marca(eMailCadastro, false);
    alerta(3, msgCadastro(MsgCadastro::EmailVazio, numIdioma));
  } else if (emailValido(e)) {
    cadastrarCamposOK[3] = true;
    marca(eMailCadastro, true);
    alerta(3, "");
  } else {
    cadastrarCamposOK[3] = false;
    marca(eMailCadastro, false);
    alerta(3, msgCadastro(MsgCadastro::EmailInvalido, numIdioma));
  }
}

void AcoesMenu::ValidaDataNascimento() {
  numIdioma = idioma();
  // Every account is made with this birth date; the form does not ask for it.
  if (dataNasciCadastro) dataNasciCadastro->setText("01/01/2001");
  const std::string d = textoDe(dataNasciCadastro);
  // The field has just been filled, so this is reached when no date field is bound.
  if (d.empty()) {
    cadastrarCamposOK[1] = false;
    marca(dataNasciCadastro, false);
    alerta(1, msgCadastro(MsgCadastro::DataVazia, numIdioma));
    return;
  }
  dataNasci = plat::text::split(d, '/');
  const bool ok = dataValida(d);
  cadastrarCamposOK[1] = ok;
  marca(dataNasciCadastro, ok);
  alerta(1, ok ? "" : msgCadastro(MsgCadastro::DataInvalida, numIdioma));
}

plat::Seq AcoesMenu::BuscaUsuarioExistente() {
  numIdioma = idioma();
  const std::string nome = textoDe(nomeCadastro);
  const size_t n = plat::text::length(nome);
  // Short names are refused without a request: length 0 gets the empty-name message, 1 to 4 the
  // too-short one.
  if (n < 5) {
    marca(nomeCadastro, false);
    cadastrarCamposOK[0] = false;
    alerta(0, msgCadastro(n == 0 ? MsgCadastro::UsuarioVazio : MsgCadastro::UsuarioCurto, numIdioma));
    co_return;
  }
  plat::HttpRequestPtr req = ClienteServidor::comando("existe", {{"usuario", nome}});
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhou(r)) {
    // Without an answer the name does not pass, but its colour and message stay, because nothing
    // is known about it.
    cadastrarCamposOK[0] = false;
    plat::log("==> existe sem resposta: " + r.error);
    co_return;
  }
  const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
  // A payload that starts with '0' means the name is free. An empty payload counts as taken, so an
  // unreadable reply cannot let a name through.
  const bool livre = !p.empty() && p[0] == '0';
  cadastrarCamposOK[0] = livre;
  marca(nomeCadastro, livre);
  // The language is read afresh, as it may have changed while the request was out.
  alerta(0, livre ? "" : msgCadastro(MsgCadastro::UsuarioExiste, idioma()));
}

plat::Seq AcoesMenu::verficaCodigoExiste() {
  numIdioma = idioma();
  const std::string codigo = textoDe(codigoCadastro);
  if (codigo.empty()) {
    alerta(4, msgCadastro(MsgCadastro::CodigoVazio, numIdioma));
    marca(codigoCadastro, false);
    cadastrarCamposOK[4] = false;
    co_return;
  }
  plat::HttpRequestPtr req = ClienteServidor::comando("veja_codigo", {{"codigo", codigo}});
  plat::HttpResult r = co_await req;
  // Split before the error test; campos[0] is read right after, so this relies on split giving at
  // least one piece for an empty payload.
  std::vector<std::string> campos = plat::text::split(ClienteServidor::pegaRespostaServidor(r.body), '*');
  if (ClienteServidor::falhou(r) || campos[0].empty()) {
    // No word from the service: the code stays unchecked, and so does not pass.
    cadastrarCamposOK[4] = false;
    plat::log("==> veja_codigo sem resposta: " + r.error);
    co_return;
  }
  numIdioma = idioma();
  // A known code answers with the e-mail first and, if present, a second field for guardaSeProf.
  // "0" alone means not found, while "0*" with anything behind it means already used.
  if (campos[0] != "0") {
    marca(codigoCadastro, true);
    alerta(4, "");
    // validaCadastro reads the field after this check, so the e-mail from the service is the one
    // that gets staged.
    if (eMailCadastro) eMailCadastro->setText(campos[0]);
    cadastrarCamposOK[4] = true;
    // ValidaAvatar later compares this with "S" to decide whether sharing is offered.
    guardaSeProf = campos.size() > 1 ? campos[1] : "";
    co_return;
  }
  if (campos.size() > 1) {
    alerta(4, msgCadastro(MsgCadastro::CodigoUsado, numIdioma));
    marca(codigoCadastro, false);
  } else {
    alerta(4, msgCadastro(MsgCadastro::CodigoNaoAchado, numIdioma));
  }
  cadastrarCamposOK[4] = false;
  // Clears an e-mail that an earlier accepted code may have filled in.
  if (eMailCadastro) eMailCadastro->setText("");
}

plat::Seq AcoesMenu::validaCadastro() {
  // Starts from all false, because some checks set their flag only when they reach a verdict.
  cadastrarCamposOK = {};
  ValidaSenha();
  ValidaEmail();
  ValidaDataNascimento();
  // The two requests run one after the other and both run even if an earlier check failed, so the
  // user sees the messages of all fields at once.
  co_await BuscaUsuarioExistente();
  co_await verficaCodigoExiste();
  // The code must have passed too: an empty, unknown or used code keeps the user on this panel.
  if (cadastrarCamposOK[0] && cadastrarCamposOK[1] && cadastrarCamposOK[2] && cadastrarCamposOK[3] &&
      cadastrarCamposOK[4]) {
    // Stages the values before panel 3 opens; gravaDadosCadastro later works from the staged
    // copies.
    SalvarCadastro(textoDe(codigoCadastro), textoDe(nomeCadastro), textoDe(dataNasciCadastro), textoDe(senhaCadastro),
                   textoDe(eMailCadastro));
    painelCriar(2, false);
    painelCriar(3, true);
  }
}

void AcoesMenu::SalvarCadastro(std::string codigo, std::string nome, std::string data, std::string senha,
                               std::string email) {
  plat::Prefs& p = plat::prefs();
  // gravaDadosCadastro reads these keys and not the fields, so a retry sends the same values as
  // the first attempt.
  p.setString(chave::codigoCadastro, codigo);
  p.setString(chave::nomeCadastro, nome);
  p.setString(chave::dataAniCadastro, data);
  plat::secrets().put(segredo::senhaCadastro, senha);
  p.setString(chave::emailCadastro, email);
}

// ---------------------------------------------------------------- panel 3

void AcoesMenu::AbrirOuFecharPnlCriarConta3(bool ehParaAbrir) {
  // The choice is dropped in both directions, so returning to panel 3 from panel 2 means picking
  // an avatar again.
  resetaEscolhaAvatar();
  painelCriar(2, !ehParaAbrir);
  painelCriar(3, ehParaAbrir);
}

void AcoesMenu::clickMeninoOuMenina(std::string genero) {
  // A class picked under the other gender no longer counts; the user has to choose again.
  classeAvatarSelecionada = 0;
  const bool menino = genero == "1";
  // Only "1" selects the avataresM list. Any other value is stored as "2" and shows avataresF.
  generoAvatar = menino ? "1" : "2";
  std::vector<Obj>& mostra = menino ? avataresM : avataresF;
  std::vector<Obj>& esconde = menino ? avataresF : avataresM;
  if (!mostra.empty() && mostra[0]) {
    mostra[0]->setActive(true);
    // The hiding branch below also shrinks its avatar to 0, so switching it on is not enough and
    // the scale has to be restored.
    mostra[0]->setLocalScale(Vec3::one());
    cor(mostra[0].get(), corCadastroValido);
  }
  if (!esconde.empty() && esconde[0]) {
    esconde[0]->setActive(false);
    esconde[0]->setLocalScale({0, 0, 0});
  }
}

// Stores the number unchecked; ValidaAvatar accepts it only when it is above 0 and a gender is
// set.
void AcoesMenu::defineAvatar(int classe) { classeAvatarSelecionada = classe; }

void AcoesMenu::ValidaAvatar() {
  if (classeAvatarSelecionada > 0 && !generoAvatar.empty()) {
    avatarValidado = true;
    // Stages the avatar even when its name was refused just before. That does no harm to the
    // order, because panel 4 opens only when both checks pass, and a later pass overwrites the
    // values.
    SalvarCadastro2(textoDe(nomeAvatarCadastro), classeAvatarSelecionada, generoAvatar);
    if (alertaEscolhaAvatar) alertaEscolhaAvatar->text.clear();
    // For a guardaSeProf of "S" sharing is switched off and its controls are hidden, so the save
    // sends "2" for it.
    const bool professor = guardaSeProf == "S";
    if (professor) podeCompartilhar = false;
    if (btCompartilhar) btCompartilhar->go().setActive(!professor);
    if (titulocompartilhar) titulocompartilhar->go().setActive(!professor);
  } else {
    avatarValidado = false;
    if (alertaEscolhaAvatar) alertaEscolhaAvatar->text = msgCadastro(MsgCadastro::EscolhaAvatar, idioma());
  }
}

plat::Seq AcoesMenu::validaNomeAvatar() {
  numIdioma = idioma();
  const std::string nome = textoDe(nomeAvatarCadastro);
  const size_t n = plat::text::length(nome);
  // One place for the refusals, so colour, flag and message change together.
  auto recusa = [this](MsgCadastro caso) {
    marca(nomeAvatarCadastro, false);
    nomeAvatarValidado = false;
    if (alertaNomeAvatar) alertaNomeAvatar->text = msgCadastro(caso, numIdioma);
  };
  // The same limits as the user name: nothing typed and 1 to 4 long have different messages, and
  // neither sends a request.
  if (n < 5) {
    recusa(n == 0 ? MsgCadastro::AvatarVazio : MsgCadastro::AvatarCurto);
    co_return;
  }
  // A name with other characters is answered as if taken and never becomes part of a query.
  if (!nomeAvatarSimples(nome)) {
    recusa(MsgCadastro::AvatarExiste);
    co_return;
  }
  // The campo value names the column wanted from the answer and must match the alias that
  // consultaNomeAvatar gives the count.
  plat::HttpRequestPtr req =
      ClienteServidor::comando("select", {{"select", consultaNomeAvatar(nome)}, {"campo", "conta"}});
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhou(r)) {
    plat::log("==> select do nome do avatar sem resposta: " + r.error);
    co_return;
  }
  const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
  // The first character is enough: a count of 0 starts with '0', while 1 or 12 does not. An empty
  // payload is refused as well.
  if (!p.empty() && p[0] == '0') {
    nomeAvatarValidado = true;
    if (alertaNomeAvatar) alertaNomeAvatar->text.clear();
    marca(nomeAvatarCadastro, true);
  } else {
    recusa(MsgCadastro::AvatarExiste);
  }
}

void AcoesMenu::cadastrar2() { start(validaCadastro2()); }

plat::Seq AcoesMenu::validaCadastro2() {
  co_await validaNomeAvatar();
  // Runs whatever the name check said, so a missing avatar and a bad name are reported in the same
  // pass.
  ValidaAvatar();
  if (avatarValidado && nomeAvatarValidado) AbrirOuFecharPnlCriarConta4(true);
}

void AcoesMenu::SalvarCadastro2(std::string nome, int classe, std::string genero) {
  plat::Prefs& p = plat::prefs();
  p.setString(chave::nomeAvatar, nome);
  p.setInt(chave::classeAvatar, classe);
  p.setString(chave::generoAvatar, genero);
}

// ---------------------------------------------------------------- panel 4 and the save

void AcoesMenu::AbrirOuFecharPnlCriarConta4(bool ehParaAbrir) {
  // Coming to or leaving panel 4 makes saving possible again after an attempt that left the button
  // off.
  interativo(btSalvarCadastro, true);
  painelCriar(3, !ehParaAbrir);
  painelCriar(4, ehParaAbrir);
}

void AcoesMenu::clickCompartilhar(bool ehCompartilhar) {
  // Exactly one of the two markers is lit, and podeCompartilhar follows it.
  ativa(BtnSimOn, ehCompartilhar);
  ativa(BtnNaoOn, !ehCompartilhar);
  podeCompartilhar = ehCompartilhar;
}

void AcoesMenu::clickNivel(int nivel) {
  // The level is the button's position in botoesNivel, so the order of that list decides what is
  // stored and sent.
  nivelSelecionado = nivel;
  for (size_t i = 0; i < botoesNivel.size(); ++i)
    if (botoesNivel[i])
      cor(&botoesNivel[i]->go(), static_cast<int>(i) == nivel ? corCadastroValido : corAvatarDesativado);
}

void AcoesMenu::SalvarCadastro3(std::string compartilhar, int nivel) {
  // Both values are stored as text because they are sent as parameters. finalizaCadastro passes
  // "1" for sharing and "2" for not sharing.
  plat::prefs().setString(chave::podeCompartilhar, compartilhar);
  plat::prefs().setString(chave::nivel, std::to_string(nivel));
}

void AcoesMenu::finalizaCadastro() {
  // A save already running owns the staged data and the step state; a second one could send the
  // same command twice.
  if (salvando_) return;
  interativo(btSalvarCadastro, false);
  // Staged before the sequence starts, since gravaDadosCadastro reads both values back from the
  // preferences.
  SalvarCadastro3(podeCompartilhar ? "1" : "2", nivelSelecionado);
  start(gravaDadosCadastro());
}

void AcoesMenu::caixaCadastro(const std::string& titulo, const std::string& texto) {
  if (tituloMensCadastroTXT) tituloMensCadastroTXT->text = titulo;
  if (mensagCadastroTXT) mensagCadastroTXT->text = texto;
  ativa(mensagemCadastro, true);
}

plat::Seq AcoesMenu::gravaDadosCadastro() {
  salvando_ = true;
  // Stays "nao" on the failures before the avatar step, so closing the message box leaves panel 4
  // open. Only the avatar reply changes it.
  cadastroComSucesso = "nao";
  plat::Prefs& pr = plat::prefs();
  const std::string codigo = pr.getString(chave::codigoCadastro), usuario = pr.getString(chave::nomeCadastro),
                    data = pr.getString(chave::dataAniCadastro), email = pr.getString(chave::emailCadastro),
                    nome = pr.getString(chave::nomeAvatar), genero = pr.getString(chave::generoAvatar),
                    compartilhar = pr.getString(chave::podeCompartilhar), nivel = pr.getString(chave::nivel);
  const int classe = pr.getInt(chave::classeAvatar);
  // A failure that a retry may mend: its box, and the save button usable again.
  auto falha = [this](const std::string& texto) {
    numIdioma = idioma();
    caixaCadastro(msgCadastro(MsgCadastro::TituloFalha, numIdioma), texto);
    interativo(btSalvarCadastro, true);
    salvando_ = false;
  };

  // Skipped on a retry once the account exists, since cadastra is a write and a second one would
  // meet a used code.
  if (!contaCriada_) {
    idAluno.clear();
    // The cpf parameter carries the staged birth date, and sexo the gender chosen for the avatar.
    plat::HttpRequestPtr req = ClienteServidor::comando(
        "cadastra", {{"cpf", data}, {"codigo", codigo}, {"usuario", usuario},
                     {"senha", plat::secrets().get(segredo::senhaCadastro).value_or("")}, {"email", email},
                     {"compartilhar", compartilhar}, {"nivel", nivel}, {"sexo", genero}});
    plat::HttpResult r = co_await req;
    if (ClienteServidor::falhou(r)) {
      plat::log("==> cadastra sem resposta: " + plat::maskSecrets(r.error));
      falha(ClienteServidor::semInternet(idioma()));
      co_return;
    }
    const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
    // The whole payload has to be "0". Sending again would get the same answer, so the save button
    // stays off and the box points to password recovery.
    if (p == "0") {
      numIdioma = idioma();
      caixaCadastro(msgCadastro(MsgCadastro::TituloFalha, numIdioma), msgCadastro(MsgCadastro::FalhaCodigoUsado, numIdioma));
      salvando_ = false;
      co_return;
    }
    // "1" and "-1" both go on to the login step. Anything else, an empty payload included, is
    // shown as a failure that may be retried.
    if (p != "1" && p != "-1") {
      plat::log("==> cadastra respondeu " + p);
      falha(msgCadastro(MsgCadastro::FalhaLoginRecusado, idioma()));
      co_return;
    }
    // Set only after the service accepted the account, so a failure in a later step resumes behind
    // this block.
    contaCriada_ = true;
  }

  // The student code is kept across retries, so the login runs once it is missing and not again
  // after it was learned.
  if (idAluno.empty()) {
    plat::HttpRequestPtr req = ClienteServidor::comando(
        "login", {{"usuario", usuario}, {"senha", plat::secrets().get(segredo::senhaCadastro).value_or("")}});
    plat::HttpResult r = co_await req;
    const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
    // A "400 Bad Request" is an answer and is handled below as a refusal; other errors count as no
    // connection and may be retried.
    if (ClienteServidor::falhou(r) && !ClienteServidor::credenciaisErradas(r.error)) {
      plat::log("==> login do cadastro sem resposta: " + plat::maskSecrets(r.error));
      falha(ClienteServidor::semInternet(idioma()));
      co_return;
    }
    const std::string campo0 = plat::text::split(p, '*')[0];
    // An error that gets this far is the refused one. An accepted login must also hold a full
    // record, because its first field becomes the student code: "57*Ana" alone would give "57" but
    // still has to pass ehRegistro.
    if (ClienteServidor::falhou(r) || campo0 == "0" || !ehRegistro(p)) {
      numIdioma = idioma();
      caixaCadastro(msgCadastro(MsgCadastro::TituloFalha, numIdioma),
                    msgCadastro(MsgCadastro::FalhaLoginRecusado, numIdioma));
      salvando_ = false;
      co_return;
    }
    idAluno = campo0;
  }

  // By now the account exists and idAluno is filled, whether in this run or in an earlier one.
  plat::HttpRequestPtr req = ClienteServidor::comando(
      "cadastra_avatar", {{"id_aluno", idAluno}, {"nome", nome}, {"classe", std::to_string(classe)}, {"evolucao", "0"}});
  plat::HttpResult r = co_await req;
  if (ClienteServidor::falhou(r)) {
    plat::log("==> cadastra_avatar sem resposta: " + r.error);
    falha(ClienteServidor::semInternet(idioma()));
    co_return;
  }
  const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
  numIdioma = idioma();
  // Everything but a payload starting with '1' is treated as a taken name. contaCriada_ and
  // idAluno are kept, so after a new name only this command is sent again.
  if (p.empty() || p[0] != '1') {
    cadastroComSucesso = "avatarJaExiste";
    caixaCadastro(msgCadastro(MsgCadastro::TituloFalha, numIdioma), msgCadastro(MsgCadastro::FalhaAvatarExiste, numIdioma));
  } else {
    caixaCadastro(msgCadastro(MsgCadastro::TituloSucesso, numIdioma), msgCadastro(MsgCadastro::Sucesso, numIdioma));
    cadastroComSucesso = "sim";
    // Called only on success; after a taken name the account state and the staged password are
    // still needed.
    terminaCadastro();
  }
  salvando_ = false;
}

void AcoesMenu::terminaCadastro() {
  // The password and the two progress values go together. Keeping either value would make the next
  // sign-up skip a step.
  plat::secrets().erase(segredo::senhaCadastro);
  contaCriada_ = false;
  idAluno.clear();
}

void AcoesMenu::fechaMensagemCadastro() {
  ativa(mensagemCadastro, false);
  // The outcome picks the next screen: "sim" returns to the login, a taken name goes back to panel
  // 3, and "nao" leaves panel 4 as it is.
  if (cadastroComSucesso == "sim") {
    painelCriar(4, false);
    if (animacaoMenu) {
      animacaoMenu->ResetarTelaLogin();
      animacaoMenu->TelaLogin();
    }
  } else if (cadastroComSucesso == "avatarJaExiste") {
    // Clears the avatar choice and turns the save button on again, but leaves the name in its
    // field for the user to change.
    resetaEscolhaAvatar();
    painelCriar(3, true);
    painelCriar(4, false);
  }
}

// Covers a screen destroyed in the middle of a sign-up, when neither success nor fechaPainel1
// removed the staged password.
void AcoesMenu::OnDestroy() { plat::secrets().erase(segredo::senhaCadastro); }

// ---------------------------------------------------------------- password recovery

void AcoesMenu::AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir) {
  if (ehParaAbrir)
    start(AbrirPnlRecuperarSenha());
  else
    start(FecharPnlRecuperarSenha());
}

namespace {
void botaoEnviarSenha(bool on) {
  // The button is looked up by name at each call and is skipped when the scene has none.
  if (plat::GameObject* o = plat::engine().find("btnEnviarSenha"))
    if (auto* b = o->get<plat::Button>()) b->interactable = on;
}
plat::Text* textoDoAlerta(const Obj& o) {
  if (!o) return nullptr;
  // A Text on the object itself comes before one among its children.
  if (auto* t = o->get<plat::Text>()) return t;
  return o->getInChildren<plat::Text>(true);
}
}  // namespace

plat::Seq AcoesMenu::AbrirPnlRecuperarSenha() {
  if (!animacaoMenu) co_return;
  if (inputEmailRecuperaSenha) inputEmailRecuperaSenha->setText("");
  if (auto* t = textoDoAlerta(AlertaRecuperaSenha)) t->text.clear();
  Obj painel = animacaoMenu->PnlRecuperarSenha;
  ativa(painel, true);
  // A successful send leaves the button off, so it is switched on at each opening.
  botaoEnviarSenha(true);
  if (painel) {
    // A successful send also shrinks this panel to scale 0; without the reset it would open
    // invisible.
    painel->setLocalScale(Vec3::one());
    painel->setLocalPosition({1500, 0, 0});
  }
  ativa(animacaoMenu->PnlLogin, false);
  if (auto* tw = IKVYTween.get()) tw->IniciarTweenPosition(painel.get(), 0.2f, 0.05f, {0, 0, 0}, Ease::Linear);
}

plat::Seq AcoesMenu::FecharPnlRecuperarSenha() {
  if (!animacaoMenu) co_return;
  Obj painel = animacaoMenu->PnlRecuperarSenha;
  if (auto* tw = IKVYTween.get()) tw->IniciarTweenPosition(painel.get(), 0.2f, 0, {1500, 0, 0}, Ease::Linear);
  // As in fechaPainel1, the panel stays active until its slide is over, and the menu object is
  // tested again after the wait.
  co_await plat::wait(0.6);
  if (!animacaoMenu) co_return;
  ativa(animacaoMenu->PnlLogin, true);
  ativa(painel, false);
}

void AcoesMenu::EnviarSenha() { start(enviaEmailRecuperacao()); }

plat::Seq AcoesMenu::enviaEmailRecuperacao() {
  // Off while the request is out, so one press sends one e-mail. The failure paths turn it on
  // again at the end.
  botaoEnviarSenha(false);
  const std::string email = textoDe(inputEmailRecuperaSenha);
  std::string mensagem;
  // An overlong address is answered like an unknown one, without a request.
  if (email.size() > kEmailMax) {
    plat::log("==> e-mail de recuperação com mais de 254 bytes: não enviado");
    mensagem = msgRecupera(MsgRecupera::NaoCadastrado, idioma());
  } else {
    plat::HttpRequestPtr req = ClienteServidor::comando("envia_email", {{"eAluno", "S"}, {"email", email}});
    plat::HttpResult r = co_await req;
    numIdioma = idioma();
    const std::string p = ClienteServidor::pegaRespostaServidor(r.body);
    if (ClienteServidor::falhou(r)) {
      // A "400 Bad Request" means the service refused the address, so it reads as not registered;
      // other errors read as no connection.
      mensagem = msgRecupera(
          ClienteServidor::credenciaisErradas(r.error) ? MsgRecupera::NaoCadastrado : MsgRecupera::SemInternet, numIdioma);
    } else if (!p.empty() && p[0] == '1') {
      Obj recuperar = animacaoMenu ? animacaoMenu->PnlRecuperarSenha : Obj();
      Obj fundo = animacaoMenu ? animacaoMenu->pnlAvisoFundo : Obj();
      if (auto* tw = IKVYTween.get()) {
        tw->IniciarTweenEscala(fundo.get(), 0.5f, 0, {0, 0, 0}, Ease::InOutBack);
        tw->IniciarTweenEscala(recuperar.get(), 0.5f, 0, {0, 0, 0}, Ease::InOutBack);
      }
      // Lets both panels shrink for half a second before they are switched. The menu object may be
      // gone afterwards, so it is tested again.
      co_await plat::wait(0.5);
      if (!animacaoMenu) co_return;
      ativa(recuperar, false);
      // The notice is hidden while its texts are set and shown once they are in place. Its
      // background, shrunk to 0 above, then grows back.
      ativa(animacaoMenu->PnlAviso, false);
      numIdioma = idioma();
      if (tituloConfiraEmail) tituloConfiraEmail->text = msgRecupera(MsgRecupera::TituloAviso, numIdioma);
      if (mensagemConfiraEmail) mensagemConfiraEmail->text = msgRecupera(MsgRecupera::TextoAviso, numIdioma);
      ativa(animacaoMenu->PnlAviso, true);
      if (auto* tw = IKVYTween.get()) tw->IniciarTweenEscala(fundo.get(), 0.3f, 0, Vec3::one(), Ease::InOutBack);
      // Leaves before the shared ending below, which would show the alert and turn the send button
      // on.
      co_return;
    } else if (p == "-1") {
      // "-1" has a message of its own that sends the user to the school office. Other replies, an
      // empty one included, read as not registered.
      mensagem = msgRecupera(MsgRecupera::Atualizar, numIdioma);
    } else {
      mensagem = msgRecupera(MsgRecupera::NaoCadastrado, numIdioma);
    }
  }
  // Shared ending of the refusals and failures: the alert is shown with its text and the button
  // works again.
  ativa(AlertaRecuperaSenha, true);
  if (auto* t = textoDoAlerta(AlertaRecuperaSenha)) t->text = mensagem;
  botaoEnviarSenha(true);
}

void AcoesMenu::BtnEnviarSenhaOK() {
  if (!animacaoMenu) return;
  ativa(animacaoMenu->PnlAviso, false);
  // The login screen is reset before it is shown, as after a finished sign-up.
  animacaoMenu->ResetarTelaLogin();
  animacaoMenu->TelaLogin();
}

// The argument is ignored; the sequence takes the e-mail from the text emailRecuperaCodigo.
void AcoesMenu::clickEnviaCodigo(std::string /*email*/) { start(EnviaCodigoPorEmail()); }

plat::Seq AcoesMenu::EnviaCodigoPorEmail() {
  // Shown until the reply is in; success and failure both run on to the last line, which hides it.
  ativa(TelaLoad, true);
  const std::string email = emailRecuperaCodigo ? emailRecuperaCodigo->text : std::string();
  // Built here only to name the command in the log lines; comando() forms the address it sends by
  // itself.
  const std::string endereco = ClienteServidor::enderecoComando("cadastro_validaEmail", {{"email", email}});
  std::string peca = endereco.substr(endereco.rfind('/') + 1);
  plat::HttpRequestPtr req = ClienteServidor::comando("cadastro_validaEmail", {{"email", email}});
  plat::HttpResult r = co_await req;
  numIdioma = idioma();
  // An error status is no e-mail sent either.
  if (ClienteServidor::falhou(r)) {
    if (AlertaEnviaCodigo) AlertaEnviaCodigo->text = msgRecupera(MsgRecupera::CodigoNaoEnviado, numIdioma);
    plat::log(peca + ": Error: " + r.error);
  } else {
    if (AlertaEnviaCodigo) AlertaEnviaCodigo->text = msgRecupera(MsgRecupera::CodigoEnviado, numIdioma);
    plat::log(peca + ":\nReceived: " + r.body);
  }
  ativa(TelaLoad, false);
}

}  // namespace account
