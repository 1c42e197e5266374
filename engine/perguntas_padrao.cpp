/*
 * Copies the question bank between its scene form and its asset form, reads or replaces the bank
 * of the open scene, and works out how many entries play needs and how fill-in texts divide into
 * words. The two forms are unrelated types with equal field names, so one pair of templates serves
 * both directions. Loading goes from the VarPadraoObj of the scene to a new asset; saving builds a
 * complete scene bank first and then assigns it over the old one. The text helpers at the end
 * depend on no scene.
 */
#include "engine/perguntas_padrao.h"

#include <array>
#include <utility>

#include "engine/var_padrao.h"

namespace engine {

namespace {

// Settings shared by both forms of the bank, copied field by field in either direction.
template <class To, class From>
void copiaConfiguracoes(To& d, const From& s) {
  // A setting added to both forms needs a line here as well. Without it the code still compiles,
  // and a conversion leaves that field at its default.
  d.QuantDePerguntas = s.QuantDePerguntas;
  d.QuantErrosPermitidos = s.QuantErrosPermitidos;
  d.QuantTurno = s.QuantTurno;
  d.ExibirImgAcerto = s.ExibirImgAcerto;
  d.ImgAcerto = s.ImgAcerto;
  d.ExibirImgErro = s.ExibirImgErro;
  d.ImgErro = s.ImgErro;
  d.EhContarErroInteracao = s.EhContarErroInteracao;
  d.EhEmbaralharRespNoJogo = s.EhEmbaralharRespNoJogo;
  d.UsarPergRespAleatorio = s.UsarPergRespAleatorio;
  d.EhEmbaralharPerg = s.EhEmbaralharPerg;
  d.EhEmbaralharResp = s.EhEmbaralharResp;
  d.EhContornarObjResp = s.EhContornarObjResp;
  d.AtivarAnimacaoResposta = s.AtivarAnimacaoResposta;
  d.TempoAnimacaoResposta = s.TempoAnimacaoResposta;
  d.AnimacaoFinalResp = s.AnimacaoFinalResp;
  d.TocarSomAntes = s.TocarSomAntes;
  d.TocarSomDepois = s.TocarSomDepois;
  d.TocarSomNoObjPerg = s.TocarSomNoObjPerg;
  d.SumirObjResp = s.SumirObjResp;
}

// Posicao is left out because asset entries have no such field; in a scene bank made from an asset
// it keeps its default 0.
template <class To, class From>
void copiaEntrada(To& d, const From& s) {
  d.Descricao = s.Descricao;
  d.Pergunta = s.Pergunta;
  d.Resposta = s.Resposta;
  d.AudioPergunta = s.AudioPergunta;
  d.AudioResposta = s.AudioResposta;
  d.ImagemPerg = s.ImagemPerg;
  d.ImagemResp = s.ImagemResp;
  d.ImagemRespondida = s.ImagemRespondida;
}

// The size is written out, so a row beyond it does not compile until the number is raised. The
// views point at string literals, which keeps the returned text valid for the whole run.
constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kAjuda{{
    {"QuantDePerguntas", "Digite a quantidade de perguntas que terá na lição."},
    {"QuantErrosPermitidos", "Quantidade de erros para finalizar a lição."},
    {"QuantTurno", "Quantidade de turnos que terá a lição."},
    {"ExibirImgAcerto", "Assinale para exibir uma imagem de acerto nas perguntas."},
    {"ExibirImgErro", "Assinale para exibir uma imagem de erro nas perguntas."},
    {"EhContarErroInteracao", "Assinale para contar erros a cada interação entre perguntas e respostas."},
    {"EhEmbaralharRespNoJogo",
     "Assinale para embaralhar a lista de resposta durante o jogo.\n OBS: Esta ação ocorre depois de uma "
     "resposta ser validada."},
    {"UsarPergRespAleatorio", "Assinale para formar uma lista aleatória de perguntas/respsota."},
    {"EhEmbaralharPerg", "Assinale para embaralhar a lista de pergunta."},
    {"EhEmbaralharResp", "Assinale para embaralhar a lista de resposta."},
    {"EhContornarObjResp", "Assinale para contornar o objeto resposta após a interação."},
    {"AtivarAnimacaoResposta", "Ativar animação do objeto resposta no momento em que responde."},
    {"TempoAnimacaoResposta", "Tempo de animação."},
    {"TocarSomAntes", "Assinale para tocar o som antes de responder."},
    {"TocarSomDepois", "Assinale para tocar o som após responder corretamente."},
    {"TocarSomNoObjPerg", "Assinale para tocar som ao clicar no objeto pergunta."},
    {"SumirObjResp", "Desativar objeto resposta ao acertar a pergunta."},
    {"ListaPerguntas", "Digite a quantidade de perguntas que poderá ter na lição, e preencha seus valores."},
}};

}  // namespace

PerguntasPadrao IPerguntasPadrao::varPerguntasPadrao(const IPerguntasPadrao& varPergPadraoDB) {
  PerguntasPadrao p;
  copiaConfiguracoes(p, varPergPadraoDB);
  p.ListaPerguntas.reserve(varPergPadraoDB.ListaPerguntas.size());
  // emplace_back returns the new default entry, which is then filled in place.
  for (const auto& e : varPergPadraoDB.ListaPerguntas) copiaEntrada(p.ListaPerguntas.emplace_back(), e);
  return p;
}

std::optional<PerguntasPadrao> IPerguntasPadrao::ICarregaVariaveisPergPadrao() {
  VarPadraoObj* vp = VarPadraoDaCena();
  // An empty optional means there was no bank to read, which differs from an asset with an empty
  // list.
  if (!vp) return std::nullopt;
  return varPerguntasPadrao(vp->PadraoPerguntas);
}

IPerguntasPadrao IPerguntasPadrao::varPergPadraoObj(const PerguntasPadrao& varPergPadrao) {
  IPerguntasPadrao p;
  copiaConfiguracoes(p, varPergPadrao);
  p.ListaPerguntas.reserve(varPergPadrao.ListaPerguntas.size());
  for (const auto& e : varPergPadrao.ListaPerguntas) copiaEntrada(p.ListaPerguntas.emplace_back(), e);
  // Runs after settings and entries are copied, so the hook sees the full bank and its changes are
  // kept. The test is needed because calling an empty std::function throws.
  if (CompletarDaCena) CompletarDaCena(p);
  return p;
}

void IPerguntasPadrao::IAlteraVariaveisPergPadrao(const PerguntasPadrao& varPergPadrao) {
  VarPadraoObj* vp = VarPadraoDaCena();
  if (!vp) return;
  vp->PadraoPerguntas = varPergPadraoObj(varPergPadrao);
}

int64_t IPerguntasPadrao::EntradasNecessarias() const {
  // Testing both factors also keeps two negative numbers from giving a positive product.
  if (QuantDePerguntas <= 0 || QuantTurno <= 0) return 0;
  // Widened before multiplying: 50000 x 50000 is 2500000000, more than an int32_t holds.
  return int64_t{QuantDePerguntas} * int64_t{QuantTurno};
}

bool IPerguntasPadrao::BancoSuficiente() const {
  // With 3 questions and 2 turns the bank needs 6 entries, so 6 pass and 5 do not. When nothing is
  // needed, even an empty bank is enough.
  return static_cast<int64_t>(ListaPerguntas.size()) >= EntradasNecessarias();
}

std::string_view IPerguntasPadrao::TextoAjuda(std::string_view campo) {
  // The name must match exactly, including upper and lower case.
  for (const auto& [nome, texto] : kAjuda)
    if (nome == campo) return texto;
  return {};
}

// "I _ a _ ." gives 2. A word counts once however many "_" it holds, so "__" is one blank.
int ContarLacunas(const std::string& pergunta) {
  int n = 0;
  size_t inicio = 0;
  while (true) {
    size_t fim = pergunta.find(' ', inicio);
    std::string_view palavra(pergunta.data() + inicio, (fim == std::string::npos ? pergunta.size() : fim) - inicio);
    if (palavra.find('_') != std::string_view::npos) ++n;
    // Tested after the word is counted, since the last word has no blank behind it.
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return n;
}

// "am|student" gives "am" and "student", and "am|" gives "am" and an empty word. The result has
// one word more than the text has "|".
std::vector<std::string> PalavrasResposta(const std::string& resposta) {
  std::vector<std::string> out;
  size_t inicio = 0;
  while (true) {
    size_t fim = resposta.find('|', inicio);
    if (fim == std::string::npos) {
      out.push_back(resposta.substr(inicio));
      break;
    }
    out.push_back(resposta.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return out;
}

}  // namespace engine
