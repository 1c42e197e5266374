#pragma once
// The messages screen, component `Mensagem` of the screen template "Mensagens": the received and
// sent boxes, the conversation of a message with its read mark, the unread count, the reply to a
// received message and, for teachers and coordinators, new messages to the recipients of their
// lists. The main menu creates the template over itself; `clickFechar` refreshes the menu's badge and
// destroys the instance.
//
// The wire form of a message text, in the order applied when it is sent:
//  1. ill-formed UTF-8 becomes U+FFFD;
//  2. '*', '|' (the service's record separators) and '<' (which ends the payload of its reply pages)
//     become '＊', '｜' and '＜': the stored form, shown to the reader as the characters typed;
//  3. the escape table of `AjustaCaracteres`;
//  4. for a coordinator, the HTML encoding of `codificaHtmlMensagem` (the service stores the text
//     decoded again);
//  5. the RFC 3986 encoding of a data value, as the address's last parameter.
// Reading undoes 3 on the whole box and 2 on each record's texts; nothing else is replaced, so a
// typed "%20" or "&amp;" reads as typed. The table is the wire format every client of the message
// store shares; a text that has the shape of its sequences ("-3-", "-30-", "10-11-2014") is kept as
// typed by a word joiner (U+2060, invisible to every reader) after each '-' that comes before a
// digit, and a typed full-width '＊', '｜' or '＜' by one after it (ajuda::semSeparadores). What no
// text can carry as typed: the conversation separator line (it splits the conversation).
//
// The service takes request lines of at most kMaiorLinhaPedido bytes: the write and reply fields
// stop taking characters where the request of what they hold would pass it.
//
// A conversation part is a header, ':' and its text: it is cut at the first ':' only, so a text
// holding ':' shows and is quoted whole.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "account/cliente_servidor.h"
#include "platform/core/localtime.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/media/audio.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"

namespace services {

// One message of a loaded box.
struct MensagemT {
  std::string idMensagem;
  std::string dataEnvio;
  std::string idQuemMandou, nomeQuemMandou;
  std::string nomeParaQuem;
  std::string idParaQuem;
  std::vector<std::string> mensagemEnviada;  // the parts of the conversation
  std::string foiLida;                       // "S" read, "N" unread
};

// The look of the message buttons by box: 0 received, 1 sent, 2 a read message shown by the toggle.
struct AparenciaBotao {
  std::vector<std::string> icone;
  std::vector<plat::Color> corBtn;
  std::vector<plat::Color> corClickBtn;
  std::vector<plat::Color> corFundoChat;
};

// One group of a teacher.
struct GruposProfs {
  std::string id, nome, nomeProf, idProf, idUnidade;
};
// One student of a group.
struct Alunos_Professores {
  std::string id, nome, email, usuario, codigo, ativo, qualGrupo;
};
// One teacher of a coordinator's school unit.
struct ProfessoresCoord {
  std::string idProfessor, nomeProf, email, usuario, codProfZelto, ativo;
};

// The separator line between the parts of a conversation.
inline const std::string kSeparadorConversa(50, '-');

class Mensagem : public plat::Component {
 public:
  // --- identity, read when the screen starts ---
  std::string codigoAluno, nomeP, userLogado, idUnidade, tipoUsuario;
  int idomaSelecionado = 0;

  // --- boxes ---
  std::vector<std::string> comandos{"comando=pega_mensagens_recebidas&codigo=", "comando=pega_mensagens_enviadas&codigo="};
  std::vector<std::string> msg;
  std::vector<std::string> caixaEntrada;
  std::vector<MensagemT> listaMensagens;
  std::vector<plat::Obj> ObjEntrada;
  int quantMsg = 0;
  bool mostraLidas = false;
  int idAjuda = 0;

  // --- conversation ---
  std::vector<plat::Obj> ObjChat;
  std::vector<std::string> id;
  std::string conversaTudo;

  // --- date of the screen's start ---
  plat::DateTime data;
  std::string guardaDia, guardaMes, guardaAno, dataSaida;

  // --- set in the template ---
  AparenciaBotao estiloBtn;
  plat::Comp<plat::Text> TituloMsg;
  plat::Comp<plat::Button> btnEntrada, btnEnviado, btnEscrever, btnEncaminharMsg, btnCancelaMsg, btnFecharMensagem;
  plat::Comp<plat::Toggle> TG_MensagemLidas, TG_MensagemProf;
  plat::Comp<plat::Text> txtMsgAviso;
  plat::Obj IcoFundoQuant;
  plat::Obj botaoCaixaMSG, localBtn;
  plat::Obj painelVeMensagem, painelResponder;
  plat::Comp<plat::InputField> txtResposta;
  plat::Obj botaoTrechoChat, localBtnChat;
  plat::Comp<plat::ScrollRect> barra;
  plat::Obj scrollChat;
  plat::Obj canvasLoading, canvasAlert;
  plat::Comp<plat::Text> txtAlertMSG;
  plat::Obj imagemFudoMenu;
  plat::Obj painelLoading, fundoLoad, BackLoad;
  plat::Comp<plat::Image> BarraLoad;
  plat::Vec3 inicio{0.2f, 0.2f, 1};
  plat::Comp<plat::AudioSource> audioSfx;
  plat::AudioClip somClickBotao, somClickCancelar, somClickEnviar, somMsgEnviada;

  // --- writing and sending ---
  std::vector<std::string> comandosEscrever{"comando=pegagrupos_prof&id_prof=", "comando=grava_mensagem&"};
  std::vector<std::string> grupoProf, GrupoDosProfessores;
  std::vector<GruposProfs> listaGrupos;
  std::vector<std::string> alunos, AlunosDoProf;
  std::vector<Alunos_Professores> listaAlunosProfessores;
  std::vector<std::string> professores, ListaProfs;
  std::vector<ProfessoresCoord> listaDeProfessoreDoCoord;
  plat::Obj painelEscreverMsg;
  plat::Comp<plat::InputField> txtMensagemDigitada;
  plat::Comp<plat::Dropdown> Drop_Grupo, Drop_AlunoProfessor;
  int quantidadeMsgEnviada = 0;
  // The confirmation animation.
  plat::Vec3 destino = plat::Vec3::one();
  float tempo = 0.3f;
  float espera = 0.2f;
  plat::Ease tipo = plat::Ease::OutBack;

  // The lower anchor of the conversation area in the received box.
  static constexpr float kAncoraCaixaEntrada = 0.2557427f;
  // The longest request line the web service takes, "GET ", the address's path and query,
  // " HTTP/1.1" and CRLF (a longer one gets "414 URI Too Long").
  static constexpr size_t kMaiorLinhaPedido = 8192;
  static size_t linhaPedido(const std::string& endereco);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // --- handlers bound in the template ---
  void BtnCaixaMensagem(int OndeEstou);
  void BtnEscreverMensagem(int OndeEstou);
  void MostraMsgLidas();
  void FechaPainelMensaAlert();
  void clickFechar();
  void DropdownValueChanged(plat::Dropdown* change);
  void DropdownValueChaged2(plat::Dropdown* change);

  // --- operations ---
  void PegaPosicao(int OndeEstou);
  plat::Seq VerMensagem(int OndeEstou);
  void AbreMensagemCompleta(int OndeEstou, int index);
  plat::Seq MarcaComoLida(int id);
  void FechaPainelVeMensagem(int OndeEstou);
  void FormataData(int idType);
  void AbrePainelMensaAlert(const std::string& text);
  void TocaSomFX(const plat::AudioClip& clip, float volume);
  void LoadingTransicao(bool carregando);
  void LoadTemp();
  // The escape table of message texts: `vai` true encodes, false decodes.
  static std::string AjustaCaracteres(const std::string& text, bool vai);

  plat::Seq PegaGruposProf();
  plat::Seq PegaProfessoresEscola();
  void AdcionaOpcoesCombo();
  plat::Seq PegaAlunos(int id);
  void BtnEncaminharMSG(int id, int OndeEstou, std::string conversa);
  plat::Seq GravaMensagem(int index, int OndeEstou, std::string conversa);
  // The grava_mensagem address of a text for these parameters (every parameter but the text).
  std::string enderecoEnvio(const account::Parametros& params, const std::string& texto) const;
  // Cuts the write field (false) or the reply field (true) to what fits in the address and lets it
  // take no more than that; run on every change of the field, of the recipient and of the message.
  void LimitaTexto(bool resposta);
  plat::Seq AnimaBarraLoading();
  void AnimaBarra();
  void LimpaTextoMensagem();

  // The header label of an input field (its second text element): "Cabecalho".
  static plat::Text* cabecalho(const plat::Comp<plat::InputField>& campo);

 private:
  // A command's payload into `*payload`; left empty, with the debug line, when no page came.
  static plat::Seq pede(std::string comando, account::Parametros params,
                        std::shared_ptr<std::optional<std::string>> payload);
  plat::Seq fecha();
  plat::Seq esconde(plat::Obj alvo, double segundos);
  std::string textoCabecalho() const;
  // The parameters of grava_mensagem before the text, for recipient `index` of a new message (`nova`)
  // or for a reply to message `index`; empty when there is no such recipient. Logs nothing.
  std::optional<account::Parametros> parametrosEnvio(int index, bool nova);
  // The text as it goes into the address (steps 1 to 5 above).
  std::string valorEnvio(const std::string& texto) const;
  // Bytes a text takes in the address: the sum of its characters' (kept per character in custos_)
  // and of the marks their neighbours add.
  size_t custoEnvio(const std::string& texto) const;
  struct CustoEnvio {
    size_t bytes;
    bool terminaHifen;  // its escaped form ends with '-'
  };
  // The recipient and the text before what is typed, of the field's message as the screen stands.
  int indiceEnvio(bool resposta) const;
  std::string prefixoEnvio(bool resposta) const;
  void alertaFalhaEnvio();
  mutable std::unordered_map<char32_t, CustoEnvio> custos_;
  int mensagemAberta_ = -1;  // the received message the reply answers
  // Takes the parts of the conversation shown off the view.
  void limpaConversa();
  void montaLista(int OndeEstou);
  void estiliza(size_t i, int estilo);
  void escondeLidas();
  void limpaCaixa();
  int caixaCarregada_ = -1;
  plat::Obj teclado_;
};

// The HTML encoding of a coordinator's message text: '&', '"', '<', '>', their full-width forms and
// every character from U+00A0 to U+00FF as character references.
std::string codificaHtmlMensagem(const std::string& texto);

}  // namespace services
