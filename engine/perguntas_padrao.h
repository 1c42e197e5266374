#pragma once
// The question bank of a configurable activity.
//
// `IPerguntasPadrao` is the bank as a scene keeps it (on the `VarPadraoObj` of the object "controle",
// see var_padrao.h) and as the answer-checking controller reads and changes it during play.
// `PerguntasPadrao` is the same bank as a stored asset, used at design time only; the converters
// copy between the two.
//
// Entries are values: a list of entries in play holds copies, and an entry is tied to its bank
// record by `Posicao`, its index in the bank's current `ListaPerguntas`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/audio.h"
#include "platform/core/object.h"

namespace engine {

// A picture is named by its asset name; the empty name is "no picture".
using Imagem = std::string;

class PerguntasPadrao;

// The scene's question bank.
struct IPerguntasPadrao {
  // One question/answer entry.
  struct DeParaPerguntas {
    std::string Descricao;  // the author's note
    // In a fill-in activity: a sentence whose words are separated by single blanks; every word
    // holding "_" is a blank to be filled.
    std::string Pergunta;
    // In a fill-in activity: the expected word of each blank, in order, separated by "|".
    std::string Resposta;
    plat::AudioClip AudioPergunta;
    plat::AudioClip AudioResposta;
    Imagem ImagemPerg;
    Imagem ImagemResp;
    Imagem ImagemRespondida;  // replaces the answer object's picture once answered right
    // Index of the entry in the bank's current ListaPerguntas; written when a turn is selected.
    int32_t Posicao = 0;

    bool operator==(const DeParaPerguntas&) const = default;
  };

  int32_t QuantDePerguntas = 0;      // questions in play per turn
  int32_t QuantErrosPermitidos = 0;  // the game ends when the error count equals this
  int32_t QuantTurno = 0;            // number of turns
  bool ExibirImgAcerto = false;
  Imagem ImgAcerto;
  bool ExibirImgErro = false;
  Imagem ImgErro;
  bool EhContarErroInteracao = false;
  bool EhEmbaralharRespNoJogo = false;
  bool UsarPergRespAleatorio = false;
  bool EhEmbaralharPerg = false;
  bool EhEmbaralharResp = false;
  bool EhContornarObjResp = false;
  bool AtivarAnimacaoResposta = false;
  float TempoAnimacaoResposta = 0;  // seconds
  plat::Obj AnimacaoFinalResp;      // kept inactive until shown
  bool TocarSomAntes = false;
  bool TocarSomDepois = false;
  bool TocarSomNoObjPerg = false;
  bool SumirObjResp = false;
  std::vector<DeParaPerguntas> ListaPerguntas;

  bool operator==(const IPerguntasPadrao&) const = default;

  // --- design-time converters ---
  // A new asset with every setting and every entry copied (entries without Posicao).
  static PerguntasPadrao varPerguntasPadrao(const IPerguntasPadrao& varPergPadraoDB);
  // The asset copied from the bank of the open scene's "controle"; none without "controle" or
  // without its VarPadraoObj.
  static std::optional<PerguntasPadrao> ICarregaVariaveisPergPadrao();
  // A new scene bank with every setting and entry copied (Posicao 0), completed from the open
  // scene by `CompletarDaCena`.
  static IPerguntasPadrao varPergPadraoObj(const PerguntasPadrao& varPergPadrao);
  // Replaces the bank of "controle" with varPergPadraoObj(varPergPadrao); nothing without
  // "controle" or its VarPadraoObj.
  static void IAlteraVariaveisPergPadrao(const PerguntasPadrao& varPergPadrao);

  // The authoring tools fill this in: it completes a bank made from an asset with the objects of the
  // open scene (the answer animation). Empty: the bank stays as copied.
  static inline std::function<void(IPerguntasPadrao&)> CompletarDaCena;

  // --- what play needs ---
  // Entries that a game uses up: QuantDePerguntas x QuantTurno (0 when either is not positive).
  int64_t EntradasNecessarias() const;
  // True when the bank holds enough entries for every turn.
  bool BancoSuficiente() const;

  // The authoring help text of a bank field ("QuantDePerguntas" ... "ListaPerguntas"); empty for
  // a field without one.
  static std::string_view TextoAjuda(std::string_view campo);
};

// The same bank as a stored asset. Its fields bear the names of the scene bank's fields; its entries
// have no position.
class PerguntasPadrao {
 public:
  struct DeParaPerguntas {
    std::string Descricao;
    std::string Pergunta;
    std::string Resposta;
    plat::AudioClip AudioPergunta;
    plat::AudioClip AudioResposta;
    Imagem ImagemPerg;
    Imagem ImagemResp;
    Imagem ImagemRespondida;

    bool operator==(const DeParaPerguntas&) const = default;
  };

  int32_t QuantDePerguntas = 0;
  int32_t QuantErrosPermitidos = 0;
  int32_t QuantTurno = 0;
  bool EhContarErroInteracao = false;
  bool EhEmbaralharRespNoJogo = false;
  bool ExibirImgAcerto = false;
  bool ExibirImgErro = false;
  Imagem ImgAcerto;
  Imagem ImgErro;
  bool UsarPergRespAleatorio = false;
  bool EhEmbaralharPerg = false;
  bool EhEmbaralharResp = false;
  bool EhContornarObjResp = false;
  plat::Obj AnimacaoFinalResp;
  bool AtivarAnimacaoResposta = false;
  float TempoAnimacaoResposta = 0;
  bool TocarSomAntes = false;
  bool TocarSomDepois = false;
  bool TocarSomNoObjPerg = false;
  bool SumirObjResp = false;
  std::vector<DeParaPerguntas> ListaPerguntas;

  bool operator==(const PerguntasPadrao&) const = default;
};

// On every question object (Pergunta<i>) and answer object (Resposta<i>): the Posicao of the entry
// that the object shows.
class PosicaoPergResp : public plat::Component {
 public:
  static constexpr const char* kCabecalho = "Armazena a posição das perguntas e respostas";
  int32_t posicaoPergResp = 0;
};

// Fill-in form of an entry. Words of a sentence are cut at every single blank (so two blanks in a
// row give an empty word); answers are cut at every "|" (an empty text is one empty word).
int ContarLacunas(const std::string& pergunta);
std::vector<std::string> PalavrasResposta(const std::string& resposta);

}  // namespace engine
