#pragma once
// The login screen, scene "menu": the app's door.
//
// Two components sit on the object "ScriptsMenu" of the scene:
//  - AnimacaoMenu plays the opening, the moving background and the panel animations through the tween
//    starter of the object "controle" (engine::IKVYTween), and decides at start whether a saved login
//    lets the user in without typing;
//  - AcoesMenu performs the login typed on the login panel (and, on the same object, the sign-up
//    and the password recovery that other screens of the account add).
//
// A login that the service accepts stores the login record and its copies (account/registro_login.h),
// saves the credentials (the password only in plat::secrets()), fetches the avatar name and, 1 s after
// the entry animation begins, loads "menuLogado" alone.
//
// The saved login checks the saved pair with the service for students and staff alike. An offline
// device (no answer, an error other than 400, or a page that is not the service's) enters with the
// record stored at the last full login. An explicit refusal (status 400, or a reply page whose payload
// is not a login record, "0" included) ends the saved login: "loginSalvo" becomes "nao", the saved
// password leaves the credential store and the login panel is shown.
#include <array>
#include <string>
#include <vector>

#include "engine/kvy_tween.h"
#include "platform/core/object.h"
#include "platform/core/math.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"
#include "account/url_codigo.h"

namespace account {

class AcoesMenu;

class AnimacaoMenu : public plat::Component {
 public:
  plat::Comp<AcoesMenu> scriptAcoesMenu;
  plat::Obj PnlAbertura;
  plat::Obj PnlLogin;
  plat::Obj PnlRecuperarSenha;
  plat::Obj PnlAviso;
  plat::Obj fundoNuvem;
  std::vector<plat::Obj> NuvensDireita;
  std::vector<plat::Obj> NuvensEsquerda;
  std::vector<plat::Obj> NuvensAnimadas;  // filled when the component starts
  plat::Obj chao1, chao2;
  plat::Obj PnlBalaoPrincipal, PnlBalao, PnlBalao2, PnlBalao3;
  plat::Obj TxtZelto, TxtQesk, TxtMikos;
  plat::Obj PnlLoadBarra;  // not used here
  plat::Obj LoadBarra, LoadBorda;
  plat::Obj TelaLoad;
  plat::Obj txtTituloLogin, TxtEmail, TxtSenha, BtnEsqueceuSenha, BtnCriarConta, BtnEntrar;
  plat::Obj txtTituloRecuperarSenha, telaRecuperaCodigo;  // not used here
  plat::Obj pnlAvisoFundo;
  plat::Obj pnlCriarConta1, pnlCriarConta2, pnlCriarConta3, pnlCriarConta4;
  bool IniciarAnimacao = false;
  // The tween starter of "controle"; when the scene leaves it empty, Start takes the one there.
  plat::Comp<engine::IKVYTween> IKVYTween;
  bool podeAnimarChao = true;
  plat::Obj posiNuvem;
  plat::Comp<plat::Text> alerta;  // not used here

  void Start() override;
  void Update() override;

  plat::Seq Abertura();
  // Saved login or the login panel.
  void TelaLogin();
  // The login panel back at its place, its fields and buttons at scale zero, ready for TelaLogin.
  void ResetarTelaLogin();
  // Field 1 of the stored record is not "N".
  bool SeForProfessor() const;
  // The saved login: checks the saved pair with the service, then enters or shows the panel.
  plat::Seq Logar();
  // The entry into "menuLogado".
  plat::Seq AnimacaoEntrar();
  void gravaTipoUsuario();
  // The right ("direita") or left opening clouds, inward or, with sumirDaTela, off the screen.
  void moverNuvemInicial(std::string posicaoPainelNuvem, bool sumirDaTela);
  // One step of the cloud drift (called every frame once the opening has ended).
  void AnimarNuvensFundo();
  // One cycle of the ground strips (2 s).
  plat::Seq AnimarChao();

 private:
  void mostraPainelLogin();
  void tweensAbertura(engine::IKVYTween& tw);
};

class AcoesMenu : public plat::Component {
 public:
  plat::Comp<AnimacaoMenu> animacaoMenu;
  // The tween starter of "controle", through which the sign-up and recovery panels animate; when
  // the scene leaves it empty, Start takes the one there.
  plat::Comp<engine::IKVYTween> IKVYTween;
  plat::Obj TelaLoad;
  plat::Comp<plat::InputField> txtLogUser;
  plat::Comp<plat::InputField> txtLogPassword;
  plat::Comp<plat::Button> btLogin;  // not used here
  plat::Obj Alerta;
  int numIdioma = 0;

  void Start() override;
  void OnEnable() override { logando_ = false; }

  // The Enter button: starts Logar unless a login is already under way.
  void clickBotaoEntrar();
  plat::Seq Logar();
  // Builds and stores the book lists of `resposta`; true when it holds an Orvik book.
  bool seLivroCadastrado(std::string resposta);
  void SalvarLogin(std::string resposta, std::string usuario, std::string senha);
  // A login started and not yet ended (refused, failed, or left for the main menu).

  // The login messages in the language index given (0 Portuguese, 1 English, other Spanish).
  static std::string msgRecusado(int idioma);
  static std::string msgSemLivro(int idioma);
  // A reply that is not the service's page (no payload marker: a captive portal, an empty body), a
  // page cut before its payload ended, and a reply past the size limit.
  static std::string msgSemResposta(int idioma);
  static std::string msgCortada(int idioma);
  static std::string msgGrandeDemais(int idioma);

  // ---- sign-up (account/menu_cadastro.cpp) ----
  plat::Comp<plat::InputField> codigoCadastro, dataNasciCadastro, senhaCadastro, senhaConfirmCadastro,
      nomeCadastro, eMailCadastro;
  std::array<bool, 5> cadastrarCamposOK{};  // 0 user name, 1 birth date, 2 password, 3 e-mail, 4 code
  std::array<plat::Comp<plat::Text>, 5> alertasCadastro{};
  std::vector<std::string> dataNasci;
  plat::Color corCadastroInvalido{1, 0.6f, 0.6f, 1};
  plat::Color corCadastroValido = plat::Color::white();
  plat::Comp<plat::InputField> nomeAvatarCadastro;
  plat::Comp<plat::Text> alertaNomeAvatar, alertaEscolhaAvatar;
  std::vector<plat::Obj> avataresM, avataresF;
  std::string generoAvatar;
  plat::Color corAvatarDesativado{0.6f, 0.6f, 0.6f, 1};
  int classeAvatarSelecionada = 0;
  bool avatarValidado = false;
  bool nomeAvatarValidado = false;
  bool podeCompartilhar = true;
  int nivelSelecionado = 0;
  plat::Comp<plat::Button> btCompartilhar;
  std::array<plat::Comp<plat::Button>, 4> botoesNivel{};
  std::string guardaSeProf;
  plat::Comp<plat::Text> titulocompartilhar;
  plat::Comp<plat::Button> btSalvarCadastro;
  plat::Obj mensagemCadastro;
  plat::Comp<plat::Text> mensagCadastroTXT, tituloMensCadastroTXT;
  plat::Comp<plat::Text> tituloEscolhaAvatar;
  plat::Obj BtnSimOff, BtnSimOn, BtnNaoOff, BtnNaoOn;
  std::string cadastroComSucesso = "nao";
  std::string idAluno;
  plat::Comp<URLCodigo> scriptTelaPais;

  void AbrirOuFecharPnlCriarConta(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta2(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta3(bool ehParaAbrir);
  void AbrirOuFecharPnlCriarConta4(bool ehParaAbrir);
  void fechaModalCodigoPais();
  void saiuInpuCodigo();
  void cadastrar();
  void clickMeninoOuMenina(std::string genero);
  void defineAvatar(int classe);
  void cadastrar2();
  void clickCompartilhar(bool ehCompartilhar);
  void clickNivel(int nivel);
  void finalizaCadastro();
  void fechaMensagemCadastro();

  void resetaTelaCadastrar();
  void ValidaSenha();
  void ValidaEmail();
  void ValidaDataNascimento();
  plat::Seq BuscaUsuarioExistente();
  plat::Seq verficaCodigoExiste();
  void ValidaAvatar();
  plat::Seq validaNomeAvatar();
  void SalvarCadastro(std::string codigo, std::string nome, std::string data, std::string senha, std::string email);
  void SalvarCadastro2(std::string nome, int classe, std::string genero);
  void SalvarCadastro3(std::string compartilhar, int nivel);
  plat::Seq validaCadastro();
  plat::Seq validaCadastro2();
  plat::Seq gravaDadosCadastro();
  plat::Seq TempoPraVoltar();

  // The rules of the sign-up fields, on a text.
  static bool dataValida(const std::string& data);
  static bool emailValido(const std::string& email);
  // Letters of any script, decimal digits and blanks only.
  static bool nomeAvatarSimples(const std::string& nome);
  // The "select" query that counts the avatars named `nome` (a name nomeAvatarSimples accepts).
  static std::string consultaNomeAvatar(const std::string& nome);
  // The sign-up messages, by case, in the language index given (0 Portuguese, 1 English, other Spanish).
  enum class MsgCadastro {
    UsuarioVazio, UsuarioCurto, UsuarioExiste, DataVazia, DataInvalida, SenhasVazias, SenhaVazia,
    ConfirmaVazia, SenhasDiferentes, EmailVazio, EmailInvalido, CodigoVazio, CodigoUsado, CodigoNaoAchado,
    TituloAvatar, EscolhaAvatar, AvatarVazio, AvatarCurto, AvatarExiste, TituloFalha, FalhaCodigoUsado,
    FalhaLoginRecusado, FalhaAvatarExiste, TituloSucesso, Sucesso,
  };
  static std::string msgCadastro(MsgCadastro caso, int idioma);

  // ---- password recovery and the registration-code e-mail (account/menu_cadastro.cpp) ----
  plat::Comp<plat::Text> emailRecuperaCodigo;
  plat::Obj telaRecuperaCodigo;
  plat::Comp<plat::Text> AlertaEnviaCodigo;
  plat::Comp<plat::InputField> inputEmailRecuperaSenha;
  plat::Obj AlertaRecuperaSenha;
  plat::Comp<plat::Text> tituloConfiraEmail, mensagemConfiraEmail;
  plat::Comp<plat::Text> btOkTextConfiraEmail;  // not used here

  void AbrirOuFecharPnlRecuperarSenha(bool ehParaAbrir);
  void EnviarSenha();
  void BtnEnviarSenhaOK();
  void clickEnviaCodigo(std::string email);
  plat::Seq AbrirPnlRecuperarSenha();
  plat::Seq FecharPnlRecuperarSenha();
  plat::Seq enviaEmailRecuperacao();
  plat::Seq EnviaCodigoPorEmail();
  enum class MsgRecupera { NaoCadastrado, Atualizar, SemInternet, TituloAviso, TextoAviso, CodigoNaoEnviado, CodigoEnviado };
  static std::string msgRecupera(MsgRecupera caso, int idioma);

  void OnDestroy() override;

 private:
  void mostraAlerta(const std::string& texto);
  bool logando_ = false;
  // Sign-up helpers.
  void marca(const plat::Comp<plat::InputField>& campo, bool valido);
  void alerta(size_t i, const std::string& texto);
  void resetaEscolhaAvatar();
  void caixaCadastro(const std::string& titulo, const std::string& texto);
  void terminaCadastro();
  void painelCriar(int n, bool ativo);
  plat::Seq abrePainel1();
  plat::Seq fechaPainel1();
  bool contaCriada_ = false;  // cadastra accepted this sign-up: a retry sends no second cadastra
  bool salvando_ = false;
};

}  // namespace account
