#pragma once
// Static utilities shared by the activity screens.
//
//   Uteis  the configurable activities' helpers: list shuffles, the start time and game number of
//          the current activity, and the game-end and scene utilities.
//   Util   a component with static list shuffles and a stand-alone end of game.
//   uteis  static list shuffles and the effects sound.
//
// Shuffles that return a new list move the items out of the argument, which is left empty; a
// caller that still needs the items uses the returned list. Which generator each one draws from:
// RandomizaArrayInt the app's shared one; RandomizeInt and every Embaralharlista a generator made
// for that call alone (plat::makePerCallRng).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/var_padrao.h"
#include "platform/media/audio.h"
#include "platform/core/localtime.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace engine {

class Uteis {
 public:
  Uteis() = delete;

  // ---- shuffles (uteis_shuffles.cpp) ----
  // 0 .. quantidade-1 in a uniform random order; empty for quantidade <= 0.
  static std::vector<int32_t> RandomizaArrayInt(int32_t quantidade);
  // The items of `list` in a uniform random order.
  static std::vector<int32_t> RandomizeInt(std::vector<int32_t>& list);
  // The items of `lista` in random order, its last item always last.
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  // The items of `lista` in a uniform random order (every order possible, the last item included).
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);
  // Changes nothing.
  static void EmbaralharObjetos(const std::vector<plat::Obj>& lista);

  // ---- the current activity (written when an activity's scene opens, see gravaDidaticos) ----
  // Start time as pegaHora gives it.
  inline static std::string hini;
  // Game number in decimal.
  inline static std::string Licao;
  // The current hour, minute and second in decimal without leading zeros: "9:5:7" at 09:05:07.
  static std::string pegaHora() { return plat::format(plat::now(), "H:m:s"); }

  // ---- game-end and scene utilities (uteis.cpp) ----
  // Question and answer slots are the objects "Pergunta<i>" and "Resposta<i>" (i from 0) of the
  // loaded scenes; a slot that is missing is skipped. Placing an entry on a slot sets the slot's
  // first text (on it or below it) to the entry's Pergunta or Resposta, its own raw image (or image)
  // to ImagemPerg or ImagemResp when the entry has one (a picture the manifest lacks is placed all
  // the same and logged once by the manifest), and its PosicaoPergResp to the entry's Posicao.
  using Entrada = IPerguntasPadrao::DeParaPerguntas;
  static constexpr const char* kCenaChamada = "CenaChamada";

  // The slot object of that name in the loaded scenes, active or not (an active one first): a slot
  // that a scene reveals later is placed all the same. Null when no scene has it.
  static plat::GameObject* AcharSlot(const std::string& nome);

  // QuantDePerguntas distinct entries of the bank at random, in the drawn order (every entry, in
  // random order, when the bank is smaller). Each chosen bank entry gets Posicao = its index in the
  // bank, and the returned copies carry it too.
  static std::vector<Entrada> SelecionarPerguntas(IPerguntasPadrao& configPerguntas);
  // The same from `listaPerguntas` with `quantDePerguntas` entries.
  static std::vector<Entrada> SelecionarPerguntasFixas(std::vector<Entrada>& listaPerguntas,
                                                       int32_t quantDePerguntas);
  // Slot i of the side ("Pergunta" or "Resposta") shows entry shuffled[i] of the list...
  static void AlterarPosicoesPergResp(const std::string& PergOuResp, const std::vector<Entrada>& listaPergEmJogo);
  // ...or entry i.
  static void ManterPosicoesPergResp(const std::string& PergOuResp, const std::vector<Entrada>& listaPergEmJogo);
  // Deals a fresh set of answers: the entry asked now (listaPergEmJogo[numQuestao]) and further
  // distinct entries drawn from the whole bank, shuffled over the "Resposta" slots. `quantidade`
  // answers in all (QuantDePerguntas when negative), never more than the bank holds.
  static void EmbaralharPosicoesResp(int32_t numQuestao, const std::vector<Entrada>& listaPergEmJogo,
                                     const IPerguntasPadrao& configPerguntas, int32_t quantidade = -1);

  // The score rules. Standard: acertos x 10 / quantDePerguntas, truncated (0 questions give 0), and
  // a 7 with exactly 4 errors counts 6. Win or lose: 10 when every question of every turn was hit.
  static int32_t PontosCalculoPadrao(int32_t acertos, int32_t erros, int32_t quantDePerguntas);
  static int32_t PontosGanharPerder(int32_t acertos, int32_t quantDePerguntas, int32_t quantTurno);
  // Scores by CalculoEscolhido, keeps it under PlayerPrefPontuacao when higher than what is stored
  // there, and hands over to the score scene: unloads the scene named under "CenaChamada", stores
  // NomeCenaScore there and loads NomeCenaScore additively. An unknown rule does nothing.
  static void CalcularPontosLicao(const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas,
                                  int32_t acertos, int32_t erros);
  static void GravarScoreCalculo(int32_t acertos, int32_t erros, const IVarPadrao& configPadrao,
                                 const IPerguntasPadrao& configPerguntas);
  static void GravarVitOuDerr(int32_t acertos, const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas);
  // Sets the key `pontuacao` to 0 and opens the activity's scene anew: `cena` is unloaded and loaded
  // again additively, so the scenes underneath stay and "CenaChamada" still names it. Without
  // `cena`, the scene named under "CenaChamada" when it is loaded, else the active scene.
  static void ReiniciarJogo(const std::string& pontuacao, const std::string& cena = "");
  // Sets the key `pontuacao` to 0; no scene changes.
  static void VoltarCena(const std::string& pontuacao, const std::string& nomeCena);
  // Shows pnlEspera, plays `som` once on `tocador`, waits the clip's length and hides pnlEspera.
  static plat::Seq TocarSom(plat::Comp<plat::AudioSource> tocador, plat::AudioClip som, plat::Obj pnlEspera);
  static void AtivarObj(plat::Obj Obj);
  static void InativarObj(plat::Obj Obj);
  // True when the screen point lies in the UI element's screen rectangle, both read with y turned
  // over (screen height - y): x <= px < x + w and y <= py < y + h.
  static bool Colidiu(const plat::GameObject& objeto1, plat::Vec2 objeto2);

 private:
  // x = world x - half the unscaled rect width, y = screen height - world y, size = rect size x
  // world scale.
  static plat::Rect RectTransformToScreenSpace(const plat::GameObject& transform);
};

class Util : public plat::Component {
 public:
  // ---- shuffles (uteis_shuffles.cpp) ----
  // The items of `lista` in random order, its last item always last (both forms).
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);

  // ---- stand-alone end of game (uteis.cpp) ----
  // Score (acertos - erros, at least 0) x 10 / numeroQuestao, truncated (0 questions give 0); then
  // passaScore.
  static void AcabouJogoGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao, const std::string& chave);
  // Plays somFinal once at `posicao`, waits its length, then as above.
  static plat::Seq AcabouJogoGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao, std::string chave,
                                      plat::AudioClip somFinal, plat::Vec3 posicao);
  static int32_t PontosGenerico(int32_t acertos, int32_t erros, int32_t numeroQuestao);
  static void AcabouJogoPersonalizado(int32_t pontos, const std::string& chave);
  // Plays somFinal once at `posicao`, waits its length, hides pnlEspera; then, only when
  // `finalizar`, passaScore.
  static plat::Seq AcabouJogoPersonalizado(int32_t pontos, std::string chave, plat::AudioClip somFinal,
                                           plat::Vec3 posicao, bool finalizar, plat::Obj pnlEspera);
  static plat::Seq pausa(float tempo);
  // Plays `som` once at `posicao` and waits its length.
  static plat::Seq TocarSom(plat::AudioClip som, plat::Vec3 posicao);

  static constexpr const char* kChaveJogador = "nomeJogador_in1Carregado";
  static constexpr const char* kChavePontoFinal = "pontoFinalJogoInmediato1";

 private:
  // Raises the best score under chave + the text under "nomeJogador_in1Carregado" to `pontos`,
  // stores `pontos` under "pontoFinalJogoInmediato1" and loads the scene "score" alone.
  static void passaScore(int32_t pontos, const std::string& chave);
};

class uteis {
 public:
  uteis() = delete;

  // ---- shuffles (uteis_shuffles.cpp) ----
  // 0 .. quantidade-1 in a uniform random order (shared generator); empty for quantidade <= 0.
  static std::vector<int32_t> RandomizaArrayInt(int32_t quantidade);
  // The items of `lista` in random order, its last item always last (both forms; a generator per call).
  static std::vector<int32_t> Embaralharlista(std::vector<int32_t>& lista);
  static std::vector<std::string> Embaralharlista(std::vector<std::string>& lista);

  // ---- sounds and screen helpers (uteis_tela.cpp) ----
  static constexpr const char* kNomeEfeitos = "Efeitos_Audio";
  // Plays `esteSom` from its start on the audio source of "Efeitos_Audio", in place of whatever it
  // was playing. Without that object or its source: one debug line, nothing plays.
  static void TocarSom(const plat::AudioClip& esteSom);
  // True when the screen point (y from the bottom), turned over to (x, screen height - y), lies in
  // RectTransformToScreenSpace(objeto1): x <= px < x + w and y <= py < y + h.
  static bool Colidiu(const plat::GameObject& objeto1, plat::Vec2 objeto2);
  // x = world x - half the rect width, y = screen height - world y - half the rect height, size =
  // rect size x world scale (the widths and heights unscaled in the offsets).
  static plat::Rect RectTransformToScreenSpace(const plat::GameObject& transform);
};

}  // namespace engine
