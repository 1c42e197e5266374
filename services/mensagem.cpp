/*
 * Runs the message window: it lists received or sent messages as buttons, shows a chosen one as a
 * conversation, and marks received ones as read. Start reads the stored user and language, sets
 * the controls for the type of user and leaves the window in view 4. From there a box button leads
 * through VerMensagem, which requests the records, decodes them and has montaLista build the
 * parallel lists that the other methods index. PegaPosicao sets the controls for each view, and
 * caixaCarregada_ tells which box the lists hold, so that replies and clean-up act on the inbox
 * alone.
 */
#include "services/mensagem.h"

#include "services/ajudantes.h"
#include "services/pedido.h"
#include <utility>

#include "account/cliente_servidor.h"
#include "account/registro_login.h"
#include "navigation/controle_menu.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"

namespace services {

using account::ClienteServidor;
using plat::Obj;
using ajuda::ativa;
using ajuda::porIdioma;
using ajuda::comSeparadores;

namespace {

// ------------------------------------------------------------------ escape table

struct Escape {
  const char* caractere;
  const char* sequencia;
};

// The wire format of stored message texts, in encoding order.
constexpr Escape kTabela[] = {
    {"ç", "-1-"},    {"Ç", "-2-"},    {"á", "-3-"},    {"Á", "-3_-"},   {"à", "-4-"},    {"À", "-4_-"},
    {"â", "-5-"},    {"Â", "-5_-"},   {"ã", "-6-"},    {"Ã", "-6_-"},   {"ó", "-7-"},    {"Ó", "-7_-"},
    {"ò", "-8-"},    {"Ò", "-8_-"},   {"ô", "-9-"},    {"Ô", "-9_-"},   {"õ", "-10-"},   {"Õ", "-10_-"},
    {"é", "-11-"},   {"É", "-11_-"},  {"è", "-12-"},   {"È", "-12_-"},  {"ê", "-13-"},   {"Ê", "-13_-"},
    {"í", "-14-"},   {"Í", "-14_-"},  {"ì", "-15-"},   {"Ì", "-15_-"},  {"î", "-16-"},   {"Î", "-16_-"},
    {"ú", "-17-"},   {"Ú", "-17_-"},  {"ù", "-18-"},   {"Ù", "-18_-"},  {"û", "-19-"},   {"Û", "-19_-"},
    {"ñ", "-20-"},   {"Ñ", "-20_-"},  {"ä", "-21-"},   {"Ä", "-21_-"},  {"ë", "-22-"},   {"Ë", "-22_-"},
    {"ï", "-23-"},   {"Ï", "-23_-"},  {"ö", "-24-"},   {"Ö", "-24_-"},  {"ü", "-25-"},   {"Ü", "-25_-"},
    {"¿", "-26-"},   {"¡", "-27-"},   {"ý", "-28-"},   {"Ý", "-28_-"},  {"ÿ", "-29-"},   {"Ÿ", "-29_-"},
    {"'", "-30-"},
};
// 55 rows. The decoding order below names rows by index, so a row added to or moved in the table
// needs the same change there.
constexpr size_t kLinhas = sizeof(kTabela) / sizeof(kTabela[0]);

// Decoding order: rows 55, 53, 54, 51, 52, 50, 49, then for 25 down to 3 the lower case and its
// capital, then row 1 and last row 2. Where two sequences overlap, the earlier one wins.
const std::vector<size_t>& ordemDecodificacao() {
  // Built once, at the first call. Neighbouring sequences can share a dash: in "-1-3-" both "-1-"
  // and "-3-" fit, and as "-3-" is tried first the result is "-1á".
  static const std::vector<size_t> ordem = [] {
    std::vector<size_t> o = {54, 52, 53, 50, 51, 49, 48};
    // Counts down in twos and ends at 3, so the unsigned counter stops at 1 and never wraps. The
    // 23 pairs, the 7 rows above and the 2 below add up to each of the 55 rows once.
    for (size_t linha = 47; linha >= 3; linha -= 2) {  // rows 47/48 (-25-) down to 3/4 (-3-)
      o.push_back(linha - 1);
      o.push_back(linha);
    }
    o.push_back(0);
    o.push_back(1);
    return o;
  }();
  return ordem;
}

// ------------------------------------------------------------------ small helpers

void escreve(const plat::Comp<plat::Text>& t, const std::string& s) {
  if (t) t->text = s;
}
void interativo(const plat::Comp<plat::Button>& b, bool on) {
  if (b) b->interactable = on;
}
// The label of a button (its first text).
void rotulo(const plat::Comp<plat::Button>& b, const std::string& s) {
  // Looks for a child named "Text"; a button without one keeps its label as it is.
  plat::GameObject* o = b ? b->gameObject()->findChild("Text") : nullptr;
  if (plat::Text* t = o ? o->get<plat::Text>() : nullptr) t->text = s;
}
// The text of `dono`'s child `nome`.
void escreveFilho(plat::GameObject* dono, const char* nome, const std::string& s) {
  plat::GameObject* o = dono ? dono->findChild(nome) : nullptr;
  if (plat::Text* t = o ? o->get<plat::Text>() : nullptr) t->text = s;
}
void limpaCampo(const plat::Comp<plat::InputField>& f) {
  if (f) f->setText("");
}
// A field that the record lacks reads as an empty string, so short records need no test at the
// call.
std::string campo(const std::vector<std::string>& c, size_t k) { return k < c.size() ? c[k] : ""; }


// The text's pieces between occurrences of `sep`, empty pieces included.
std::vector<std::string> corta(const std::string& s, const std::string& sep) {
  // A text without `sep` comes back as one piece, and an empty text as one empty piece, so the
  // result is never empty. `sep` itself must not be empty, or the search would find the same place
  // for ever.
  std::vector<std::string> out;
  size_t at = 0;
  for (size_t p; (p = s.find(sep, at)) != std::string::npos; at = p + sep.size()) out.push_back(s.substr(at, p - at));
  out.push_back(s.substr(at));
  return out;
}

std::string semBrancoInicial(const std::string& s) {
  // The added "x" shields the blanks at the end from trim and is then cut off, so " hi " becomes
  // "hi ". A text of blanks alone becomes empty.
  std::string t = plat::text::trim(s + "x");
  return t.substr(0, t.size() - 1);
}

// The first text child of a copied object.
plat::Text* textoDe(plat::GameObject* o) {
  if (!o) return nullptr;
  // The object's own text wins over a child's, and only direct children are searched, so a text
  // nested deeper is not found.
  if (auto* t = o->get<plat::Text>()) return t;
  for (plat::GameObject* c : o->children())
    if (auto* t = c->get<plat::Text>()) return t;
  return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ escaping

std::string Mensagem::AjustaCaracteres(const std::string& text, bool vai) {
  namespace t = plat::text;
  // `vai` true turns typed text into the stored form and false turns it back. The joiner must be
  // the same in both directions, since decoding finds the protected dashes by it.
  const std::string juntor = ajuda::kJuntor;
  auto digito = [](char c) { return c >= '0' && c <= '9'; };
  if (vai) {
    // Character by character, so that a '-' of the text (typed, or the last of a sequence) that
    // comes before a digit or a word joiner gets a word joiner between them: no sequence begins
    // there, nor does one reach across it, and a text that has the shape of a sequence ("-3-",
    // "10-11-2014") comes back as typed. Every other reader of the store shows the joiner as
    // nothing.
    std::string out;
    for (char32_t c : t::toU32(text)) {
      std::string peca = t::fromU32(std::u32string(1, c));
      // No break is needed after a match: peca is then a sequence of several characters, which
      // equals no single character of the table.
      for (size_t i = 0; i < kLinhas; ++i)
        if (peca == kTabela[i].caractere) peca = kTabela[i].sequencia;
      // A typed "-3-" is stored as dash, joiner, "3-", and "ç3" as "-1-", joiner, "3". A joiner
      // typed after a dash gets a second one in front, so that decoding removes one and leaves the
      // other.
      if (!out.empty() && out.back() == '-' && (digito(peca[0]) || peca == juntor)) out += juntor;
      out += peca;
    }
    return out;
  }
  // The word joiner after a '-' is taken out and parts the text: each part is decoded alone.
  std::string out;
  size_t de = 0;
  for (size_t at; (at = text.find("-" + juntor, de)) != std::string::npos; de = at + 1 + juntor.size()) {
    // The part keeps its dash and loses the joiner after it. Dash, joiner, "3-" is thus decoded as
    // "-" and "3-", neither of which is a sequence, and the pieces join up again as "-3-".
    std::string parte = text.substr(de, at + 1 - de);
    for (size_t i : ordemDecodificacao()) parte = t::replaceAll(parte, kTabela[i].sequencia, kTabela[i].caractere);
    out += parte;
  }
  // What follows the last joiner, or the whole text when it has none, as in messages without a
  // protected dash.
  std::string resto = text.substr(de);
  for (size_t i : ordemDecodificacao()) resto = t::replaceAll(resto, kTabela[i].sequencia, kTabela[i].caractere);
  return out + resto;
}

std::string codificaHtmlMensagem(const std::string& texto) {
  std::string out;
  // Works on one character at a time, so the '&' of an entity just written is not escaped again.
  for (char32_t c : plat::text::toU32(texto)) {
    switch (c) {
      case U'&': out += "&amp;"; break;
      case U'"': out += "&quot;"; break;
      case U'<': out += "&lt;"; break;
      case U'>': out += "&gt;"; break;
      case U'\uFF1C': out += "&#65308;"; break;
      case U'\uFF1E': out += "&#65310;"; break;
      default:
        // The upper half of Latin-1 becomes numeric entities, so 'é' gives "&#233;". Beyond the
        // two full-width signs above, characters past U+00FF go out as they are.
        if (c >= 0xA0 && c <= 0xFF)
          out += "&#" + std::to_string(static_cast<unsigned>(c)) + ";";
        else
          out += plat::text::fromU32(std::u32string(1, c));
    }
  }
  return out;
}

// ------------------------------------------------------------------ start, keyboard, close

void Mensagem::OnEnable() {
  // The object is looked up while teclado_ is empty and then kept, so OnDisable switches on the
  // same one that was switched off here.
  if (!teclado_) teclado_ = plat::engine().find("ControleTeclado");
  ativa(teclado_, false);
}

void Mensagem::OnDisable() { ativa(teclado_, true); }

void Mensagem::Start() {
  LoadingTransicao(true);

  idomaSelecionado = plat::prefs().getInt(account::chave::idiomaSel);
  // A stored language outside 0 to 2 leaves the labels as the scene has them.
  if (idomaSelecionado >= 0 && idomaSelecionado <= 2) {
    const int i = idomaSelecionado;
    escreve(TituloMsg, porIdioma(i, "MENSAGENS", "MESSAGES", "MENSAJES"));
    rotulo(btnEntrada, porIdioma(i, "Entrada", "Inbox", "Entradas"));
    rotulo(btnEnviado, porIdioma(i, "Enviados", "Sent", "Enviados"));
    rotulo(btnEscrever, porIdioma(i, "Escrever", "Write", "Escribir"));
    rotulo(btnEncaminharMsg, porIdioma(i, "Enviar", "Send", "Enviar"));
    rotulo(btnCancelaMsg, porIdioma(i, "Cancelar", "Cancel", "Cancelar"));
    // Ours: the show-read toggle's label and the send confirmation's line.
    escreveFilho(TG_MensagemLidas ? TG_MensagemLidas->gameObject() : nullptr, "Rotulo",
                 porIdioma(i, "Mostrar lidas", "Show read", "Mostrar leídas"));
    escreveFilho(fundoLoad.get(), "TxtEnviando", porIdioma(i, "Mensagem enviada!", "Message sent!", "¡Mensaje enviado!"));
  }

  FechaPainelMensaAlert();
  ativa(fundoLoad, false);
  ativa(painelLoading, false);
  if (fundoLoad) fundoLoad->setLocalScale(inicio);
  ativa(BackLoad, false);
  ativa(BarraLoad, false);
  ativa(IcoFundoQuant, false);

  codigoAluno = plat::prefs().getString(account::chave::CodAluno);
  nomeP = plat::prefs().getString(account::chave::Nome);
  userLogado = plat::prefs().getString(account::chave::AlunoLogado);
  idUnidade = plat::prefs().getString(account::chave::IdUnidade);

  // View 4 is the neutral start: no box is open and all three view buttons can be pressed. Which
  // of them are shown depends on the type of user and is settled just below.
  PegaPosicao(4);

  // The type is one field of the '*'-separated login record. A record too short gives an empty
  // type, which matches no branch below, so the buttons and dropdowns are left as they stand.
  tipoUsuario = campo(plat::text::split(userLogado, '*'), account::CampoTipo);
  const bool conhecido = tipoUsuario == "N" || tipoUsuario == "S" || tipoUsuario == "O" || tipoUsuario == "C";
  if (conhecido) {
    ativa(btnEntrada, true);
    ativa(btnEnviado, true);
    // Types "S" and "O" get the write button, while "N" and "C" have the two boxes only.
    ativa(btnEscrever, tipoUsuario == "S" || tipoUsuario == "O");
  }
  if (tipoUsuario == "N") {
    ativa(Drop_Grupo, false);
    ativa(Drop_AlunoProfessor, false);
  } else if (tipoUsuario == "S") {
    ativa(Drop_Grupo, true);
    ativa(Drop_AlunoProfessor, true);
    // Empties both dropdowns of the options they came with before PegaGruposProf is started below.
    if (Drop_Grupo) Drop_Grupo->clearOptions();
    if (Drop_AlunoProfessor) Drop_AlunoProfessor->clearOptions();
  } else if (tipoUsuario == "O") {
    ativa(Drop_Grupo, true);
    ativa(Drop_AlunoProfessor, false);
  }

  if (tipoUsuario == "S") start(PegaGruposProf());
  if (tipoUsuario == "O") start(PegaProfessoresEscola());

  // The date is taken once, here. textoCabecalho and FormataData use these parts for as long as
  // the window lives, so a window left open past midnight still writes the day on which it
  // started.
  data = plat::now();
  guardaDia = plat::format(data, "dd");
  guardaMes = plat::format(data, "MM");
  guardaAno = plat::format(data, "yyyy");

  escreve(txtMsgAviso, "");
  ativa(txtMsgAviso, false);
  if (Drop_AlunoProfessor) Drop_AlunoProfessor->interactable = false;
  ativa(TG_MensagemLidas, false);
  ativa(TG_MensagemProf, false);

  if (btnFecharMensagem)
    btnFecharMensagem->onClick.add([h = handle<Mensagem>()] {
      if (h) h->clickFechar();
    });
  // One loop serves both text fields. Each listener keeps its own copy of `resposta`, which tells
  // LimitaTexto whether the reply field or the new message field changed.
  for (bool resposta : {false, true})
    if (const plat::Comp<plat::InputField>& campo = resposta ? txtResposta : txtMensagemDigitada)
      campo->onValueChanged.add([h = handle<Mensagem>(), resposta](const std::string&) {
        if (h) h->LimitaTexto(resposta);
      });
  audioSfx = gameObject()->get<plat::AudioSource>();

  LoadingTransicao(false);
}

plat::Seq Mensagem::pede(std::string comando, account::Parametros params,
                  std::shared_ptr<std::optional<std::string>> payload) {
  // Hands the coroutine of ajuda::pede straight to the caller. Callers share the payload with it
  // and look at it after the wait: no value means that the request failed.
  return ajuda::pede(std::move(comando), std::move(params), std::move(payload));
}

void Mensagem::clickFechar() { start(fecha()); }

plat::Seq Mensagem::fecha() {
  ativa(painelLoading, true);
  plat::GameObject* base = plat::engine().find("controleBase");
  plat::Comp<navigation::ControleMenu> menu(base ? base->get<navigation::ControleMenu>() : nullptr);
  // The menu checks for new messages before the window goes. The destruction comes last because it
  // takes the parent, and this component with it.
  if (menu) co_await menu->VerificaMensagemNova();
  if (plat::GameObject* raiz = gameObject()->parent()) plat::engine().destroy(raiz);
}

// ------------------------------------------------------------------ covers, alert, sound, date

plat::Seq Mensagem::esconde(Obj alvo, double segundos) {
  co_await plat::wait(segundos);
  ativa(alvo, false);
}

void Mensagem::LoadingTransicao(bool carregando) {
  // The cover appears at once but goes 1.5 seconds after the call that ends the loading.
  if (carregando)
    ativa(canvasLoading, true);
  else
    start(esconde(canvasLoading, 1.5));
}

// Used by AbreMensagemCompleta, which switches the cover on itself and needs it for one second.
void Mensagem::LoadTemp() { start(esconde(canvasLoading, 1.0)); }

void Mensagem::AbrePainelMensaAlert(const std::string& text) {
  ativa(canvasAlert, true);
  escreve(txtAlertMSG, text);
}

void Mensagem::FechaPainelMensaAlert() {
  ativa(canvasAlert, false);
  escreve(txtAlertMSG, "");
}

void Mensagem::TocaSomFX(const plat::AudioClip& clip, float volume) {
  if (audioSfx) audioSfx->playOneShot(clip, volume);
}

void Mensagem::FormataData(int idType) {
  // Type 1 puts the day first and type 0 the month; any other type leaves dataSaida as it was.
  if (idType == 1) dataSaida = guardaDia + "/" + guardaMes + "/" + guardaAno;
  if (idType == 0) dataSaida = guardaMes + "/" + guardaDia + "/" + guardaAno;
}

std::string Mensagem::textoCabecalho() const {
  const std::string sufixo = porIdioma(idomaSelecionado, " escreveu: ", " wrote: ", " escribió: ");
  // An unknown language has no suffix, and then the whole header is left out instead of ending
  // after the name.
  if (sufixo.empty()) return "";
  return guardaDia + "/" + guardaMes + "/" + guardaAno + " - " + nomeP + sufixo;
}

plat::Text* Mensagem::cabecalho(const plat::Comp<plat::InputField>& campo) {
  if (!campo) return nullptr;
  // The header is a text of its own under the field, so it is no part of what the user types and
  // must be cleared separately.
  plat::GameObject* o = campo->gameObject()->findChild("Cabecalho");
  return o ? o->get<plat::Text>() : nullptr;
}

// ------------------------------------------------------------------ view states

void Mensagem::PegaPosicao(int OndeEstou) {
  if (btnCancelaMsg) {
    ativa(btnCancelaMsg, true);
    // Older listeners go first, so that one press closes the view now set and not also those set
    // before it.
    btnCancelaMsg->onClick.removeAll();
    btnCancelaMsg->onClick.add([h = handle<Mensagem>(), OndeEstou] {
      if (h) h->FechaPainelVeMensagem(OndeEstou);
    });
  }
  ativa(painelLoading, false);
  ativa(painelResponder, false);
  mostraLidas = false;
  // The toggle is reset without its change event, so the reset of mostraLidas above is not undone
  // by a listener.
  if (TG_MensagemLidas) TG_MensagemLidas->setIsOnWithoutNotify(false);
  FechaPainelMensaAlert();

  // Views 0, 1, 2 and 4 are the inbox, the sent box, writing and the neutral start. Any other
  // number takes the fallback: both toggles show and idAjuda keeps its last value.
  const bool conhecido = OndeEstou == 0 || OndeEstou == 1 || OndeEstou == 2 || OndeEstou == 4;
  // The button of the view on show is turned off and the other two stay on.
  interativo(btnEntrada, OndeEstou != 0);
  interativo(btnEnviado, OndeEstou != 1);
  interativo(btnEscrever, OndeEstou != 2);
  ativa(TG_MensagemLidas, OndeEstou == 0 || !conhecido);
  ativa(TG_MensagemProf, !conhecido);
  ativa(btnEncaminharMsg, OndeEstou != 1);
  ativa(painelEscreverMsg, OndeEstou == 2);
  ativa(painelVeMensagem, OndeEstou == 2);
  if (OndeEstou == 1 || OndeEstou == 2) ativa(imagemFudoMenu, false);
  if (OndeEstou == 4 || !conhecido) ativa(imagemFudoMenu, true);
  // The unread count survives a return to the inbox and is dropped in every other view.
  if (OndeEstou == 0) {
    ativa(IcoFundoQuant, quantMsg != 0);
  } else {
    ativa(IcoFundoQuant, false);
    quantMsg = 0;
  }
  // The inbox raises the lower edge of the conversation area by kAncoraCaixaEntrada; the sent box,
  // where no reply field is shown, uses the full height.
  if (scrollChat && (OndeEstou == 0 || OndeEstou == 1))
    scrollChat->tf().anchorMin = {0, OndeEstou == 0 ? kAncoraCaixaEntrada : 0.0f};
  if (conhecido) idAjuda = OndeEstou;
  if (OndeEstou == 2) AdcionaOpcoesCombo();
}

// ------------------------------------------------------------------ boxes

void Mensagem::BtnCaixaMensagem(int OndeEstou) {
  TocaSomFX(somClickBotao, 0.25f);
  ativa(imagemFudoMenu, false);
  start(VerMensagem(OndeEstou));
}

void Mensagem::limpaCaixa() {
  // These three lists share one index, so they must be emptied together. The -1 says that no box
  // is loaded until a reply with records arrives.
  caixaEntrada.clear();
  ObjEntrada.clear();
  listaMensagens.clear();
  caixaCarregada_ = -1;
  if (localBtn)
    for (plat::GameObject* c : localBtn->children()) plat::engine().destroy(c);
}

plat::Seq Mensagem::VerMensagem(int OndeEstou) {
  LoadingTransicao(true);
  PegaPosicao(OndeEstou);
  limpaCaixa();

  auto payload = std::make_shared<std::optional<std::string>>();
  const account::Parametros parametros{{"codigo", codigoAluno}};
  const std::string comando = OndeEstou == 0 ? "pega_mensagens_recebidas" : "pega_mensagens_enviadas";
  co_await pede(comando, parametros, payload);
  // After a failure the list stays empty.
  if (*payload && **payload == "0") {
    // A reply of "0" means an empty box, which gets a notice; a failed request shows none.
    ativa(txtMsgAviso, true);
    escreve(txtMsgAviso, OndeEstou == 0 ? porIdioma(idomaSelecionado, "Não há novas mensagens na sua caixa de correio.",
                                                    "There are no new messages in your mailbox.",
                                                    "No hay mensajes nuevos en su buzón.")
                                        : porIdioma(idomaSelecionado, "Nenhuma mensagem foi enviada.",
                                                    "No messages were sent.", "No se enviaron mensajes."));
  } else if (*payload) {
    escreve(txtMsgAviso, "");
    ativa(txtMsgAviso, false);
    // Decoding the whole reply before the split is possible because no sequence or decoded
    // character of the table contains '*' or '|', so the bounds of records and fields stay where
    // they are.
    msg = plat::text::split(AjustaCaracteres(**payload, false), '*');
    // Drops the piece after the last '*'. Records must therefore be closed by a '*', not merely
    // parted by one.
    msg.pop_back();
    // Set before the list is built and left at -1 after a failure or an empty box, so escondeLidas
    // and MarcaComoLida then do nothing to the list.
    caixaCarregada_ = OndeEstou;
    montaLista(OndeEstou);
  }

  // The count is the loaded box's unread messages: a box loaded again over the received box (after a
  // send) counts them afresh instead of adding them to the count it kept.
  quantMsg = 0;
  if (OndeEstou != 1) {
    for (const MensagemT& m : listaMensagens)
      if (m.foiLida == "N") ++quantMsg;
    if (IcoFundoQuant) {
      escreve(plat::Comp<plat::Text>(textoDe(IcoFundoQuant.get())), std::to_string(quantMsg));
      ativa(IcoFundoQuant, quantMsg != 0);
    }
  }
  LoadingTransicao(false);
}

void Mensagem::montaLista(int OndeEstou) {
  // A sent record needs an eighth field, the receiver's name read from f[7]; in the inbox the
  // receiver is the user, so seven are enough.
  const size_t minimo = OndeEstou == 0 ? 7 : 8;
  for (const std::string& registro : msg) {
    // The texts stay as stored: a "%20" or "%0A" in them was typed so.
    std::vector<std::string> f = plat::text::split(registro, '|');
    if (f.size() < minimo) {
      plat::log("Mensagem: a record with " + std::to_string(f.size()) + " fields is skipped: \"" + registro + "\"");
      continue;
    }
    MensagemT m;
    m.idMensagem = f[0];
    // Keeps the date and drops the time after the first blank. Without a blank, find gives npos
    // and the whole field is taken.
    m.dataEnvio = f[1].substr(0, f[1].find(' '));
    m.idQuemMandou = f[2];
    m.nomeQuemMandou = comSeparadores(f[3]);
    m.idParaQuem = f[4];
    m.mensagemEnviada = corta(comSeparadores(f[5]), kSeparadorConversa);
    m.foiLida = f[6];
    m.nomeParaQuem = OndeEstou == 0 ? nomeP : comSeparadores(f[7]);

    // The index comes from listaMensagens and not from the loop over msg, because skipped records
    // take no place there. With the second of three records skipped, the third gets index 1.
    const size_t i = listaMensagens.size();
    plat::GameObject* botao = botaoCaixaMSG ? plat::engine().instantiate(botaoCaixaMSG.get(), localBtn.get()) : nullptr;
    if (!botao) {
      plat::log("Mensagem: no message button template");
      return;
    }
    botao->setName("Mensagem_" + std::to_string(i));
    botao->setActive(true);
    if (plat::Text* t = textoDe(botao)) t->text = m.dataEnvio + "\n\n" + m.nomeQuemMandou;
    if (auto* b = botao->get<plat::Button>()) {
      b->onClick.removeAll();
      b->onClick.add([h = handle<Mensagem>(), OndeEstou, i] {
        if (h) h->AbreMensagemCompleta(OndeEstou, static_cast<int>(i));
      });
    }
    caixaEntrada.push_back(registro);
    listaMensagens.push_back(std::move(m));
    ObjEntrada.push_back(botao);
    // Must follow the push into ObjEntrada, since estiliza returns at once for an index the list
    // does not hold yet.
    estiliza(i, OndeEstou);
    // Read messages get a button too, but a hidden one, so MostraMsgLidas can show them without a
    // new request.
    if (OndeEstou == 0 && listaMensagens[i].foiLida == "S") botao->setActive(false);
  }
}

void Mensagem::estiliza(size_t i, int estilo) {
  if (i >= ObjEntrada.size() || !ObjEntrada[i]) return;
  plat::GameObject* botao = ObjEntrada[i].get();
  // The style number indexes three lists that are tested one by one: a list too short leaves that
  // part of the button unchanged. A negative number turns into a huge one here and fails all three
  // tests.
  const size_t e = static_cast<size_t>(estilo);
  if (auto* img = botao->get<plat::Image>(); img && e < estiloBtn.corBtn.size()) img->color = estiloBtn.corBtn[e];
  if (plat::GameObject* icone = botao->findChild("Icone"))
    if (auto* img = icone->get<plat::Image>(); img && e < estiloBtn.icone.size()) img->sprite = estiloBtn.icone[e];
  if (auto* b = botao->get<plat::Button>(); b && e < estiloBtn.corClickBtn.size())
    b->colors.highlightedColor = estiloBtn.corClickBtn[e];
}

void Mensagem::escondeLidas() {
  // FechaPainelVeMensagem calls this whichever box was open; the test keeps read messages visible
  // in the sent box.
  if (caixaCarregada_ != 0) return;
  for (size_t i = 0; i < listaMensagens.size() && i < ObjEntrada.size(); ++i)
    if (listaMensagens[i].foiLida == "S") ativa(ObjEntrada[i], false);
}

void Mensagem::MostraMsgLidas() {
  // Each call flips the state, so it must be called once per change of the toggle.
  mostraLidas = !mostraLidas;
  if (!mostraLidas) {
    escondeLidas();
    return;
  }
  for (size_t i = 0; i < listaMensagens.size() && i < ObjEntrada.size(); ++i) {
    const std::string& lida = listaMensagens[i].foiLida;
    if (lida == "S" || lida == "N") ativa(ObjEntrada[i], true);
    // Style 2 sets the read messages apart from the unread ones, which keep the style they got in
    // montaLista.
    if (lida == "S") estiliza(i, 2);
  }
}

// ------------------------------------------------------------------ conversation

void Mensagem::AbreMensagemCompleta(int OndeEstou, int index) {
  // The index comes from a button's listener, so it is tested against the list as it is now.
  if (index < 0 || static_cast<size_t>(index) >= listaMensagens.size()) return;
  ativa(canvasLoading, true);
  TocaSomFX(somClickCancelar, 0.8f);
  ativa(painelVeMensagem, true);
  ativa(painelResponder, true);
  ativa(txtResposta, false);

  // Only this message's conversation shows: the parts of the one opened before (or sent from) go.
  limpaConversa();
  const MensagemT& m = listaMensagens[static_cast<size_t>(index)];
  std::vector<std::string> partes;  // header and text of each part that has them
  for (size_t j = 0; j < m.mensagemEnviada.size(); ++j) {
    const std::string& parte = m.mensagemEnviada[j];
    // The first ':' ends the header and later ones belong to the text, so a time such as 10:30 in
    // the message stays whole.
    const size_t dois = parte.find(':');
    if (dois == std::string::npos) {
      plat::log("Mensagem: a conversation part without ':' is skipped: \"" + parte + "\"");
      continue;
    }
    id = {parte.substr(0, dois), parte.substr(dois + 1)};
    // The untrimmed header and text are kept for sending, while the copy on screen loses its
    // leading blanks. The push comes before the template test, so a part that cannot be shown is
    // still sent along.
    partes.push_back(id[0] + ":\n" + id[1] + "\n" + kSeparadorConversa + "\n");
    plat::GameObject* trecho =
        botaoTrechoChat ? plat::engine().instantiate(botaoTrechoChat.get(), localBtnChat.get()) : nullptr;
    if (!trecho) continue;
    trecho->setName("TrechoConversa_" + std::to_string(j));
    trecho->setActive(true);
    if (plat::Text* t = textoDe(trecho)) t->text = semBrancoInicial(id[0]) + ":\n" + semBrancoInicial(id[1]) + "\n";
    limpaCampo(txtResposta);
    ObjChat.push_back(trecho);
  }
  if (barra) barra->setVerticalNormalizedPosition(0.0000001f);

  if (OndeEstou == 0) {
    ativa(txtResposta, true);
    if (plat::Text* c = cabecalho(txtResposta)) c->text = textoCabecalho();
    conversaTudo.clear();
    for (const std::string& p : partes) conversaTudo += p;
    mensagemAberta_ = index;
    LimitaTexto(true);
    if (btnEncaminharMsg) {
      btnEncaminharMsg->onClick.removeAll();
      // The listener holds its own copy of the conversation, so limpaConversa can empty
      // conversaTudo without changing what a press sends.
      btnEncaminharMsg->onClick.add([h = handle<Mensagem>(), index, conversa = conversaTudo] {
        if (h) h->BtnEncaminharMSG(index, 0, conversa);
      });
    }
    if (m.foiLida != "S") {
      // The counter drops at once, while the message's own flag changes when MarcaComoLida gets
      // its reply.
      start(MarcaComoLida(index));
      --quantMsg;
      if (IcoFundoQuant) escreve(plat::Comp<plat::Text>(textoDe(IcoFundoQuant.get())), std::to_string(quantMsg));
    }
  }
  LoadTemp();
}

plat::Seq Mensagem::MarcaComoLida(int id) {
  // `id` is here an index into listaMensagens and hides the member of the same name.
  if (id < 0 || static_cast<size_t>(id) >= listaMensagens.size()) co_return;
  // The mark belongs to this message, whatever the list holds when the reply comes.
  const std::string idMensagem = listaMensagens[static_cast<size_t>(id)].idMensagem;
  auto payload = std::make_shared<std::optional<std::string>>();
  const account::Parametros parametros{{"codigo", idMensagem}};
  co_await pede(std::string("mensagem_lida"), parametros, payload);
  if (!*payload) co_return;
  if (**payload == "0") {
    plat::log("ERRO");
    co_return;
  }
  // While the reply was on its way the user may have opened another box, whose records must not be
  // touched.
  if (caixaCarregada_ != 0) co_return;
  for (size_t i = 0; i < listaMensagens.size(); ++i) {
    // Searched by the message's identifier, as a reload may have moved it to another index or
    // removed it.
    if (listaMensagens[i].idMensagem != idMensagem) continue;
    if (listaMensagens[i].foiLida == "N") listaMensagens[i].foiLida = "S";
    if (listaMensagens[i].foiLida == "S" && i < ObjEntrada.size()) ativa(ObjEntrada[i], false);
    break;
  }
}

void Mensagem::FechaPainelVeMensagem(int OndeEstou) {
  TocaSomFX(somClickCancelar, 0.25f);
  LoadingTransicao(true);
  // Closing from the inbox stays in the inbox; closing from the sent box or from writing goes back
  // to the neutral start.
  if (OndeEstou == 0) {
    PegaPosicao(0);
    mostraLidas = false;
  } else if (OndeEstou == 1 || OndeEstou == 2) {
    PegaPosicao(4);
  }
  // Comes after the view is reset: the toggle is then off, and hiding the read messages makes the
  // list agree with it.
  escondeLidas();
  ativa(painelVeMensagem, false);
  limpaCampo(txtMensagemDigitada);
  if (plat::Text* c = cabecalho(txtMensagemDigitada)) c->text.clear();
  limpaCampo(txtResposta);
  limpaConversa();
  LoadingTransicao(false);
}

void Mensagem::limpaConversa() {
  for (const Obj& o : ObjChat)
    if (o) plat::engine().destroy(o.get());
  ObjChat.clear();
  conversaTudo.clear();
}

}  // namespace services
