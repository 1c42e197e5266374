// The messages screen's writing and sending: the recipient lists of teachers and coordinators, the
// write panel, the reply, the grava_mensagem request and the confirmation.
#include <utility>

#include "account/cliente_servidor.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/net.h"
#include "platform/text/text.h"
#include "services/mensagem.h"
#include "services/ajudantes.h"
#include "services/pedido.h"
#include "platform/text/encoding.h"

namespace services {

using account::ClienteServidor;
using plat::Obj;
using ajuda::ativa;
using ajuda::porIdioma;
using ajuda::semSeparadores;

namespace {

// Turns the label's object on as well as setting its text, so a notice shows even when the
// template starts with the label hidden. A label missing from the template drops the notice.
void aviso(const plat::Comp<plat::Text>& t, const std::string& s) {
  if (!t) return;
  t->gameObject()->setActive(true);
  t->text = s;
}

// The '|'-fields of a list piece; empty (with one debug line) when it has fewer than `n`.
std::vector<std::string> campos(const char* lista, const std::string& peca, size_t n) {
  std::vector<std::string> f = plat::text::split(peca, '|');
  // More than `n` fields is accepted and the extra ones are ignored by the callers, which read
  // fixed positions. With `n` = 4, "7|A|B" gives three fields and comes back empty. Callers test
  // for that before indexing, so one short piece is left out without losing the rest of the list.
  if (f.size() >= n) return f;
  plat::log(std::string("Mensagem: a piece of ") + lista + " with " + std::to_string(f.size()) +
            " fields is skipped: \"" + peca + "\"");
  return {};
}

}  // namespace

// ------------------------------------------------------------------ recipient lists

plat::Seq Mensagem::PegaGruposProf() {
  auto resposta = std::make_shared<std::optional<std::string>>();
  const account::Parametros parametros{{"id_prof", codigoAluno}};
  co_await pede(std::string("pegagrupos_prof"), parametros, resposta);
  // An empty optional means no page came. It is told apart from the payload "0", which is an
  // answer saying that there are no groups.
  if (!*resposta) co_return;
  const std::string payload = **resposta;
  if (payload == "0") {
    aviso(txtMsgAviso, porIdioma(idomaSelecionado, "Nenhum grupo.", "No groups.", "No grupos."));
    co_return;
  }
  grupoProf = plat::text::split(payload, '*');
  for (const std::string& peca : grupoProf) {
    GrupoDosProfessores.push_back(peca);
    std::vector<std::string> f = campos("pegagrupos_prof", peca, 4);
    // The fifth member does not come from the service: it is the user's own idUnidade, which
    // PegaAlunos sends back with the group's name. Entries are appended in payload order, and that
    // order fixes the rows of Drop_Grupo.
    if (!f.empty()) listaGrupos.push_back({f[0], f[1], f[2], f[3], idUnidade});
  }
}

// Fills the coordinator's list of teachers, asking for the school unit rather than for a group.
// The list's order matters afterwards: AdcionaOpcoesCombo shows it row by row and parametrosEnvio
// finds the recipient by position.
plat::Seq Mensagem::PegaProfessoresEscola() {
  auto resposta = std::make_shared<std::optional<std::string>>();
  const account::Parametros parametros{{"prof", "S"}, {"id_unidade", idUnidade}};
  co_await pede(std::string("pegaalunos"), parametros, resposta);
  if (!*resposta) co_return;
  professores = plat::text::split(**resposta, '*');
  ListaProfs = professores;
  // Drops whatever follows the last '*': "a*b*" splits into "a", "b" and an empty piece, and the
  // first two stay. A payload of "0" is a single piece, so it leaves no teachers.
  ListaProfs.pop_back();
  for (const std::string& peca : ListaProfs) {
    std::vector<std::string> f = campos("pegaalunos", peca, 6);
    if (!f.empty()) listaDeProfessoreDoCoord.push_back({f[0], f[1], f[2], f[3], f[4], f[5]});
  }
}

// `id` is the row chosen in Drop_Grupo, where row 0 is the prompt, so row 1 is listaGrupos[0]. Row
// 0 and rows past the list end the coroutine without a request.
plat::Seq Mensagem::PegaAlunos(int id) {
  if (id < 1 || static_cast<size_t>(id) > listaGrupos.size()) co_return;
  // Copied rather than referenced: the coroutine is suspended during the request, and the name is
  // needed again afterwards to fill the students' qualGrupo.
  const GruposProfs grupo = listaGrupos[static_cast<size_t>(id - 1)];
  auto resposta = std::make_shared<std::optional<std::string>>();
  const account::Parametros parametros{{"grupo", grupo.nome}, {"id_unidade", grupo.idUnidade}};
  co_await pede(std::string("alunos_grupo"), parametros, resposta);
  if (!*resposta) co_return;
  const std::string payload = **resposta;
  if (payload == "0") {
    aviso(txtMsgAviso, porIdioma(idomaSelecionado, "Nenhum aluno.", "No students.", "No estudiantes."));
    co_return;
  }
  alunos = plat::text::split(payload, '*');
  for (const std::string& peca : alunos) AlunosDoProf.push_back(peca);
  // The first piece is not taken as a student: "x*a*b" leaves "a" and "b". This counts on
  // AlunosDoProf being empty on entry, which DropdownValueChanged sees to before it starts this
  // coroutine; otherwise the piece erased would be an older one.
  AlunosDoProf.erase(AlunosDoProf.begin());
  for (const std::string& peca : AlunosDoProf) {
    std::vector<std::string> f = campos("alunos_grupo", peca, 7);
    // Seven fields are required because f[6] is read for `ativo`; f[5] is not kept.
    if (!f.empty()) listaAlunosProfessores.push_back({f[0], f[1], f[2], f[3], f[4], f[6], grupo.nome});
  }
  // The choice is read again after the request, since the user may have gone back to the prompt
  // while it was running. In that case the student list is disabled instead of filled.
  if (Drop_Grupo && Drop_Grupo->value() != 0) {
    if (Drop_AlunoProfessor) {
      Drop_AlunoProfessor->clearOptions();
      std::vector<std::string> opcoes{porIdioma(idomaSelecionado, "Escolha um aluno:", "Choose a student:", "Elige un alumno:")};
      // The names come from listaAlunosProfessores, not from the raw pieces, so a skipped piece
      // cannot shift the rows: row r is always student r - 1, the index the send handler passes
      // on.
      for (const Alunos_Professores& a : listaAlunosProfessores) opcoes.push_back(a.nome);
      Drop_AlunoProfessor->addOptions(opcoes);
      Drop_AlunoProfessor->refreshShownValue();
    }
  } else {
    plat::log("Nenhum grupo selecionado.");
    if (Drop_AlunoProfessor) Drop_AlunoProfessor->interactable = false;
  }
}

// ------------------------------------------------------------------ write panel

void Mensagem::BtnEscreverMensagem(int OndeEstou) {
  TocaSomFX(somClickBotao, 0.25f);
  ativa(imagemFudoMenu, false);
  LoadingTransicao(true);
  PegaPosicao(OndeEstou);
  ativa(painelEscreverMsg, true);
  ativa(painelLoading, false);
  // Send stays off until DropdownValueChanged sees a recipient choice and binds a handler for it.
  if (btnEncaminharMsg) btnEncaminharMsg->interactable = false;
  if (plat::Text* c = cabecalho(txtMensagemDigitada)) c->text = textoCabecalho();
  limpaConversa();
  limpaCaixa();
  // Runs after the header has been set, because prefixoEnvio counts the header's text among the
  // bytes already used.
  LimitaTexto(false);
  LoadingTransicao(false);
}

// Rebuilds the rows of Drop_Grupo from the loaded lists. Row numbers carry meaning elsewhere: for
// a teacher, row r is group r - 1; for a coordinator, row 1 is all teachers and row r from 2 up is
// teacher r - 2.
void Mensagem::AdcionaOpcoesCombo() {
  if (!Drop_Grupo) return;
  const int escolhido = Drop_Grupo->value();
  Drop_Grupo->clearOptions();
  std::vector<std::string> opcoes;
  const int i = idomaSelecionado;
  if (tipoUsuario == "S") {
    opcoes.push_back(porIdioma(i, "Escolha um grupo: ", "Choose a group: ", "Elige un grupo: "));
    for (const GruposProfs& g : listaGrupos) opcoes.push_back(g.nome);
  } else if (tipoUsuario == "O") {
    opcoes.push_back(porIdioma(i, "Escolha um professor: ", "Choose a teacher: ", "Elige un maestro: "));
    opcoes.push_back(porIdioma(i, "Todos os professores", "All teachers", "Todos los maestros"));
    for (const ProfessoresCoord& p : listaDeProfessoreDoCoord) opcoes.push_back(p.nomeProf);
  } else {
    opcoes.push_back("");
  }
  Drop_Grupo->addOptions(opcoes);
  // Puts back the row chosen before the rebuild without running the change handler, which would
  // play the click sound and request the students again.
  Drop_Grupo->setValueWithoutNotify(escolhido);
  Drop_Grupo->refreshShownValue();
}

// Prepares sending for the row chosen. A teacher's choice loads that group's students and leaves
// the recipient to the second dropdown; a coordinator's choice is itself the recipient.
void Mensagem::DropdownValueChanged(plat::Dropdown* change) {
  TocaSomFX(somClickBotao, 0.25f);
  PegaPosicao(2);
  LimitaTexto(false);
  const int indice = change ? change->value() : 0;
  if (tipoUsuario == "S") {
    if (Drop_AlunoProfessor) Drop_AlunoProfessor->clearOptions();
    // Both lists are emptied before PegaAlunos starts, because it only appends to them. It also
    // leaves parametrosEnvio without a recipient until the new students arrive.
    listaAlunosProfessores.clear();
    AlunosDoProf.clear();
    if (indice == 0) {
      if (Drop_AlunoProfessor) Drop_AlunoProfessor->interactable = false;
      return;
    }
    start(PegaAlunos(indice));
    if (Drop_AlunoProfessor) Drop_AlunoProfessor->interactable = true;
    if (btnEncaminharMsg) {
      // The handlers are replaced on each change; without this, one tap would run the handlers of
      // every earlier choice as well.
      btnEncaminharMsg->onClick.removeAll();
      // The student is read at the tap, not captured now, since the names arrive later and the
      // user picks one after that. idAjuda is also read then, and GravaMensagem treats the send as
      // a new message only when it is 2.
      btnEncaminharMsg->onClick.add([h = handle<Mensagem>()] {
        if (h) h->BtnEncaminharMSG(h->Drop_AlunoProfessor ? h->Drop_AlunoProfessor->value() - 1 : -1, h->idAjuda, "");
      });
      btnEncaminharMsg->interactable = true;
    }
  } else if (tipoUsuario == "O") {
    // Going back to the prompt leaves the previous handler bound, but parametrosEnvio refuses a
    // coordinator's new message while Drop_Grupo is at row 0.
    if (indice == 0) return;
    if (btnEncaminharMsg) {
      btnEncaminharMsg->onClick.removeAll();
      // The recipient index is fixed here: row 1 gives 0, meaning all teachers, and row 3 gives 2,
      // which parametrosEnvio reads as listaDeProfessoreDoCoord[1].
      btnEncaminharMsg->onClick.add([h = handle<Mensagem>(), destinatario = indice - 1] {
        if (h) h->BtnEncaminharMSG(destinatario, h->idAjuda, "");
      });
      btnEncaminharMsg->interactable = true;
    }
  }
}

void Mensagem::DropdownValueChaged2(plat::Dropdown*) {
  TocaSomFX(somClickBotao, 0.25f);
  LimitaTexto(false);
}

// ------------------------------------------------------------------ sending

void Mensagem::BtnEncaminharMSG(int id, int OndeEstou, std::string conversa) {
  TocaSomFX(somClickEnviar, 0.5f);
  start(GravaMensagem(id, OndeEstou, std::move(conversa)));
}

// The one place that decides whether a recipient is valid, used both by the send and by
// LimitaTexto, so that the bytes measured and the bytes sent come from the same parameters.
std::optional<account::Parametros> Mensagem::parametrosEnvio(int index, bool nova) {
  const bool coordenador = tipoUsuario == "O";
  std::string todos, paraquem;
  if (nova && tipoUsuario == "S") {
    if (!Drop_AlunoProfessor || Drop_AlunoProfessor->value() < 1 || index < 0 ||
        static_cast<size_t>(index) >= listaAlunosProfessores.size())
      return std::nullopt;
    todos = std::to_string(listaAlunosProfessores.size());
    paraquem = listaAlunosProfessores[static_cast<size_t>(index)].id;
  } else if (nova && coordenador) {
    if (!Drop_Grupo || Drop_Grupo->value() < 1 || index < 0) return std::nullopt;
    if (index == 0) {
      if (listaDeProfessoreDoCoord.empty()) return std::nullopt;
      std::vector<std::string> ids;
      for (const ProfessoresCoord& p : listaDeProfessoreDoCoord) ids.push_back(p.idProfessor);
      todos = plat::text::join(ids, "|");
      paraquem = "T";
    } else {
      if (static_cast<size_t>(index) > listaDeProfessoreDoCoord.size()) return std::nullopt;
      todos = std::to_string(listaDeProfessoreDoCoord.size());
      paraquem = listaDeProfessoreDoCoord[static_cast<size_t>(index - 1)].idProfessor;
    }
  } else if (nova) {
    return std::nullopt;
  } else {
    if (index < 0 || static_cast<size_t>(index) >= listaMensagens.size()) return std::nullopt;
    if (tipoUsuario != "S" && tipoUsuario != "N" && tipoUsuario != "C" && !coordenador) return std::nullopt;
    todos = std::to_string(coordenador ? listaDeProfessoreDoCoord.size() : listaAlunosProfessores.size());
    paraquem = listaMensagens[static_cast<size_t>(index)].idQuemMandou;
  }
  // Called before dataSaida is read into the parameters below.
  FormataData(0);
  return account::Parametros{
      {"data", dataSaida}, {"todos", todos}, {"dequem", codigoAluno}, {"dequemnome", nomeP}, {"paraquem", paraquem}};
}

std::string Mensagem::valorEnvio(const std::string& texto) const {
  namespace t = plat::text;
  const std::string escapado = AjustaCaracteres(semSeparadores(t::fromU32(t::toU32(texto))), true);
  // Percent encoding has to come last: the character references made for a coordinator contain
  // '&', which would otherwise end the `mensagem` parameter.
  return plat::percentEncodeData(tipoUsuario == "O" ? codificaHtmlMensagem(escapado) : escapado);
}

std::string Mensagem::enderecoEnvio(const account::Parametros& params, const std::string& texto) const {
  return ClienteServidor::enderecoComando("grava_mensagem", params) + "&mensagem=" + valorEnvio(texto);
}

// Counts from the first '/' after the host. For "//h/a?b=1" the path and query take 6 bytes, so
// the line is 4 + 6 + 11 = 21. An address without a path counts as the single "/" that is
// requested.
size_t Mensagem::linhaPedido(const std::string& endereco) {
  const size_t autoridade = endereco.find("//");
  const size_t caminho = endereco.find('/', autoridade == std::string::npos ? 0 : autoridade + 2);
  return std::string("GET ").size() + (caminho == std::string::npos ? 1 : endereco.size() - caminho) +
         std::string(" HTTP/1.1\r\n").size();
}

// Gives the size of valorEnvio's result without encoding the whole text, as LimitaTexto needs it
// on every change and several times while cutting. It must follow any change to the encoding
// steps, or the limit and the real request will disagree.
size_t Mensagem::custoEnvio(const std::string& texto) const {
  auto custo = [this](char32_t c) -> const CustoEnvio& {
    // The cached costs depend on tipoUsuario, because valorEnvio encodes further for a
    // coordinator; they hold as long as the user's type stays the same. References into the map
    // remain valid when later characters are added.
    auto it = custos_.find(c);
    if (it == custos_.end()) {
      const std::string um = plat::text::fromU32(std::u32string(1, c));
      const std::string escapado = AjustaCaracteres(semSeparadores(um), true);
      it = custos_.emplace(c, CustoEnvio{valorEnvio(um).size(), !escapado.empty() && escapado.back() == '-'}).first;
    }
    return it->second;
  };
  const std::u32string u = plat::text::toU32(texto);
  size_t total = 0;
  for (size_t i = 0; i < u.size(); ++i) {
    total += custo(u[i]).bytes;
    if (i == 0) continue;
    // The marks the neighbours add (see AjustaCaracteres and semSeparadores).
    const char32_t antes = u[i - 1], c = u[i];
    const bool marca = c == U'\u2060' || c == U'\u200C';
    // A character measured alone has no neighbour, so the joiner put between a '-' and a digit is
    // added here: "-3" costs '-', '3' and one U+2060. The test looks at the escaped form, so a
    // character whose escape ends in '-' counts too.
    if (custo(antes).terminaHifen && ((c >= U'0' && c <= U'9') || c == U'\u2060')) total += custo(U'\u2060').bytes;
    if ((antes == U'*' || antes == U'|' || antes == U'<') && marca) total += custo(U'\u200C').bytes;
  }
  return total;
}

// Gives the same index that the send handlers pass to GravaMensagem. A dropdown still at its
// prompt gives -1, which parametrosEnvio refuses.
int Mensagem::indiceEnvio(bool resposta) const {
  if (resposta) return mensagemAberta_;
  if (tipoUsuario == "S") return Drop_AlunoProfessor ? Drop_AlunoProfessor->value() - 1 : -1;
  return Drop_Grupo ? Drop_Grupo->value() - 1 : -1;
}

// Must match the beginning of the text GravaMensagem builds, including the line break after the
// header; otherwise the room left for typing would be miscounted.
std::string Mensagem::prefixoEnvio(bool resposta) const {
  const plat::Text* c = cabecalho(resposta ? txtResposta : txtMensagemDigitada);
  return (resposta ? conversaTudo : "") + (c ? c->text : "") + "\n";
}

void Mensagem::LimitaTexto(bool resposta) {
  const plat::Comp<plat::InputField>& campo = resposta ? txtResposta : txtMensagemDigitada;
  if (!campo) return;
  // Before a recipient is chosen the address is measured without one; the send checks it again.
  const account::Parametros semDestinatario{{"data", "00/00/0000"}, {"todos", ""}, {"dequem", codigoAluno},
                                            {"dequemnome", nomeP}, {"paraquem", ""}};
  const size_t base =
      linhaPedido(enderecoEnvio(parametrosEnvio(indiceEnvio(resposta), !resposta).value_or(semDestinatario), "")) +
      custoEnvio(prefixoEnvio(resposta));
  // Guards the unsigned subtraction: a long quoted conversation can use up the whole line by
  // itself, and then nothing may be typed.
  const size_t livre = base < kMaiorLinhaPedido ? kMaiorLinhaPedido - base : 0;
  std::u32string texto = plat::text::toU32(campo->text());
  size_t custo = custoEnvio(campo->text());
  bool cortado = false;
  if (custo > livre) {
    // The longest beginning of the text that fits: what was typed after a character that did not
    // fit is not taken, even where it would (the text stays a beginning of what was typed).
    size_t cabe = 0, nao = texto.size();
    // Binary search in characters, not bytes: `cabe` is a length that fits and `nao` one that does
    // not. It works because a longer beginning never costs less. With 10 characters of which 6
    // fit, it tries 5, 7 and 6 and stops at 6.
    while (nao - cabe > 1) {
      const size_t meio = cabe + (nao - cabe) / 2;
      (custoEnvio(plat::text::fromU32(texto.substr(0, meio))) <= livre ? cabe : nao) = meio;
    }
    texto.resize(cabe);
    custo = custoEnvio(plat::text::fromU32(texto));
    // Set without notifying, so that the cut does not run the change handler, and with it this
    // method, again.
    campo->setTextWithoutNotify(plat::text::fromU32(texto));
    cortado = true;
  }
  // Every character takes at least one byte: no more than the bytes left can follow. A field that
  // had to be cut is full.
  campo->characterLimit = static_cast<int>(texto.size() + (cortado ? 0 : livre - custo));
  // With 100 bytes free and 3 characters costing 9, the limit is 3 + 91 = 94, and it shrinks as
  // costlier characters are typed.
  campo->readOnly = campo->characterLimit == 0;  // a limit of 0 would mean none
}

void Mensagem::alertaFalhaEnvio() {
  plat::log("Mensagem não foi enviada.");
  const std::string alerta = porIdioma(idomaSelecionado, "Não foi possivel enviar está mensagem.",
                                       "This message could not be sent.", "Este mensaje no pudo ser enviado.");
  if (!alerta.empty()) AbrePainelMensaAlert(alerta);
  // Lets the next tap send again; otherwise the counter would stay above 0 and every later attempt
  // would be ignored.
  quantidadeMsgEnviada = 0;
}

// `conversa` is taken by value because the coroutine goes on after its caller has returned.
// OndeEstou 2 means a new message and 0 a reply; other values do nothing.
plat::Seq Mensagem::GravaMensagem(int index, int OndeEstou, std::string conversa) {
  const bool nova = OndeEstou == 2;
  if (!nova && OndeEstou != 0) co_return;
  // 1. A new message needs a chosen recipient; a reply, the message it answers.
  std::optional<account::Parametros> parametros = parametrosEnvio(index, nova);
  if (nova && !parametros) co_return;
  if (!nova && (index < 0 || static_cast<size_t>(index) >= listaMensagens.size())) {
    plat::log("Mensagem: the reply names no loaded message");
    co_return;
  }

  // 2. The counter that keeps two taps from sending twice.
  ++quantidadeMsgEnviada;

  // 3. The text: the header and what was typed, a reply after the quoted conversation.
  std::string texto;
  if (nova) {
    plat::Text* c = cabecalho(txtMensagemDigitada);
    texto = (c ? c->text : "") + "\n" + (txtMensagemDigitada ? txtMensagemDigitada->text() : "");
  } else {
    plat::Text* c = cabecalho(txtResposta);
    texto = conversa + (c ? c->text : "") + "\n" + plat::text::trim(txtResposta ? txtResposta->text() : "");
  }

  // 4. The address; a reply from a user of no known kind has none.
  if (!parametros) {
    plat::log("Problema com a URL da mensagem.");
    quantidadeMsgEnviada = 0;
    co_return;
  }
  const std::string endereco = enderecoEnvio(*parametros, texto);

  // 5. Only the first tap since the last send sends; an address the service would refuse is not sent.
  if (quantidadeMsgEnviada != 1) {
    // A second tap brings the counter to 2 and ends here without resetting it, since a reset would
    // let a third tap send while the first request is still pending.
    plat::log(nova ? "Não envia" : "Não foi 2");
    co_return;
  }
  // Checks the real address, because LimitaTexto may have measured with an empty recipient. A line
  // of exactly kMaiorLinhaPedido bytes is still sent.
  if (linhaPedido(endereco) > kMaiorLinhaPedido) {
    plat::log("Mensagem: a request line of " + std::to_string(linhaPedido(endereco)) + " bytes is too long to send");
    alertaFalhaEnvio();
    co_return;
  }
  auto resposta = std::make_shared<std::optional<std::string>>();
  co_await ajuda::pedeEndereco(endereco, resposta);

  // 6. The answer: any failure (no answer, an error status, "0") shows the alert and lets Send work
  // again; success shows the confirmation.
  if (!*resposta || **resposta == "0") {
    alertaFalhaEnvio();
    co_return;
  }
  // The counter stays at 1 through the animation, so Send remains blocked until LimpaTextoMensagem
  // resets it.
  start(AnimaBarraLoading());
}

// ------------------------------------------------------------------ confirmation

plat::Seq Mensagem::AnimaBarraLoading() {
  ativa(fundoLoad, true);
  ativa(painelLoading, true);
  ativa(BackLoad, false);
  ativa(BarraLoad, false);
  if (BarraLoad) BarraLoad->fillAmount = 0;
  co_await plat::wait(espera);
  if (fundoLoad) plat::tweenScale(fundoLoad.get(), destino, tempo).setEase(tipo);
  // Waits for one frame, not for the scale tween, so the bar appears while the panel is still
  // growing.
  co_await plat::endOfFrame();
  AnimaBarra();
}

void Mensagem::AnimaBarra() {
  ativa(BackLoad, true);
  ativa(BarraLoad, true);
  if (!BarraLoad) return;
  // The tween's functions hold their own copy of the component, and the completion uses a handle
  // to the screen, because either may be destroyed during the 2 second delay and 4 second fill.
  plat::Comp<plat::Image> barraLoad = BarraLoad;
  plat::tweenFloat(
      BarraLoad->gameObject(), [barraLoad] { return barraLoad ? barraLoad->fillAmount : 1.0f; },
      [barraLoad](float v) {
        if (barraLoad) barraLoad->fillAmount = v;
      },
      1.0f, 4.0f)
      .setDelay(2.0f)
      .setEase(plat::Ease::Linear)
      .onComplete([h = handle<Mensagem>()] {
        if (h) h->LimpaTextoMensagem();
      });
}

void Mensagem::LimpaTextoMensagem() {
  TocaSomFX(somMsgEnviada, 0.2f);
  if (txtMensagemDigitada) txtMensagemDigitada->setText("");
  if (txtResposta) txtResposta->setText("");
  if (plat::Text* c = cabecalho(txtMensagemDigitada)) c->text.clear();
  if (plat::Text* c = cabecalho(txtResposta)) c->text.clear();
  ativa(painelResponder, false);
  ativa(painelVeMensagem, false);
  ativa(painelEscreverMsg, false);
  limpaConversa();
  for (const plat::Comp<plat::Dropdown>& d : {Drop_Grupo, Drop_AlunoProfessor})
    if (d) {
      // Back to the prompt without running the change handlers, which would play the click sound
      // and act on the choice.
      d->setValueWithoutNotify(0);
      d->refreshShownValue();
    }
  ativa(BackLoad, false);
  ativa(BarraLoad, false);
  ativa(painelLoading, false);
  ativa(fundoLoad, false);
  escondeLidas();
  quantidadeMsgEnviada = 0;
  // The write panel emptied the list: the received box is loaded again, which sets view state 0.
  start(VerMensagem(0));
}

}  // namespace services
