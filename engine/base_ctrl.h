#pragma once
// The answer-checking controller of the configurable activities.
//
// BaseCtrl sits on the scene object "controle" beside its VarPadraoObj (settings and bank) and plays
// the activity from them: it selects each turn's entries and places them on the slots Pergunta<i>
// and Resposta<i>, plays the question and feedback sounds on the settings' Tocador behind the
// waiting panel PnlEspera, counts hits and errors, ends turns and the game, and hands the result to
// the score step of Uteis (best score, "CenaChamada", the score scene).
//
// The listen-and-click kind (SOMCLICAR) is played here alone, with immediate feedback or, with
// ExisteBtnChecar, one pick per question confirmed by the check button. The fill-in and
// line-matching kinds bring a companion on "controle" derived from ControleDoTipo, which compares
// the answers; BaseCtrl gives them the check button, the turns, the sounds and the end.
//
// A slot carries PosicaoPergResp, a click relay (a plat::EventTrigger whose click calls its
// BaseCtrlTrigger; BaseCtrlTrigger::Instalar wires both), a text among its children, a raw image of
// its own, a marker picture whose name holds "Img" and, for answers, an Outline.
//
//   auto* ctrl = controle->add<engine::BaseCtrl>();
//   ctrl->PnlEspera = painel;  ctrl->NumeroCha = 3;
//   engine::BaseCtrlTrigger::Instalar(resposta0);
//
// While an answer or a check is being played out (sounds, the answer animation, the next question's
// audio) every further answer tap and check is ignored, and so is every tap once the game has ended.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/grava_didaticos.h"
#include "engine/perguntas_padrao.h"
#include "engine/var_padrao.h"
#include "platform/media/audio.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace engine {

class BaseCtrl;

// What a kind-specific controller (fill-in InputCtrl, line-matching LigarCtrl) gives BaseCtrl. It
// sits on "controle"; BaseCtrl takes the first one there when the game starts.
class ControleDoTipo : public plat::Component {
 public:
  // Kind set-up at the start of the game and of every turn, once the entries are placed (fill-in:
  // the numbered answer buttons for the current entry's blanks).
  virtual void PrepararTurno(BaseCtrl&) {}
  // The right test of a check; it counts on BaseCtrl itself. Fill-in: one answer counted, right or
  // not. Line matching: every pair counted; right when Acertos has reached QuantDePerguntas.
  virtual bool ConferirChecagem(BaseCtrl&) = 0;
  // The last steps of a failed check, after the turn's counters are reset and the question audio
  // has played (line matching: posiAtualLinha = 0, then the wrong pairs are undone).
  virtual void DepoisDaChecagemErrada(BaseCtrl&) {}
};

class BaseCtrl : public plat::Component {
 public:
  using Entrada = IPerguntasPadrao::DeParaPerguntas;
  // Kept for the scenes' sake; nothing uses it.
  struct PergRespSelecionadas {
    int32_t posicao = 0;
    plat::Obj objPerg;
    plat::Obj objResp;
  };
  static constexpr const char* kNomeBtnSom = "BtnSom";
  static constexpr const char* kChaveGG = "GG";
  static constexpr const char* kChavePontosGuardados = "PontosGuardados";

  plat::Obj PnlEspera;                  // shown while a sound plays and from the score step on
  std::vector<Entrada> ListaPergEmJogo;  // this turn's entries (copies), in asking order
  int32_t Acertos = 0;
  int32_t Erros = 0;
  int32_t NumQuestao = 0;               // index of the current entry in ListaPergEmJogo
  int32_t NumQuestaoRespondida = 0;     // answers that count towards the end of the turn
  plat::AudioClip som;                  // the clip chosen last
  int32_t NumeroCha = 0;                // stored under "GG" when the game starts
  plat::Comp<gravaDidaticos> gd;        // may be empty
  // When set, the end of the game hands the controller to it in place of the score step (an
  // activity that closes with a closing step of its own).
  std::function<void(BaseCtrl&)> fimProprio;

  // When the game starts: "GG", the first turn's entries, the kind's set-up, the first question audio.
  void Start() override;
  void OnEnable() override { ocupado_ = false; }

  // The check button: the kind's check sequence (nothing for DRAGANDDROP).
  void BtnChecarResp();
  // What an answer relay calls: plays out the tap of `objClicado` as a sequence of this controller.
  void ResponderSomClicar(plat::GameObject* objClicado);
  // The sequences; start them on this controller (they use it across their waits).
  plat::Seq ConferirRespostaSomClicar(plat::Obj objClicado);
  plat::Seq ChecarRespSomClicar();
  plat::Seq ChecarRespInput();
  plat::Seq ChecarRespLigar();
  // The sound button ("BtnSom") or a question object: SomBtn, or a question audio.
  void BtnTocarSom(plat::GameObject* objClicado);
  // The end test: true once the game is over (and then the end sequence has been started, once).
  bool confereSeAcabou();
  // The score step: Uteis::CalcularPontosLicao with the game's counters.
  void CalcularPontuacao();
  // The relay of the question object paired with the answer object named `nomeObjResp`.
  void BloquearLiberarSomPergunta(const std::string& nomeObjResp, bool liberar);
  // True when `posicao` is the current entry's Posicao or `resposta` its Resposta.
  bool ValidarRespostas(int32_t posicao, const std::string& resposta) const;
  // The restart button: the best-score key becomes 0 and the activity's scene opens anew on top of
  // the same scenes.
  void ReiniciarJogo();
  // The back button: gd's Pontos becomes 0; the scene named under "CenaChamada" is unloaded.
  void VoltarCena();

  // ---- state for companions, relays and tests ----
  IVarPadrao* configPadrao() const;
  IPerguntasPadrao* configPerguntas() const;
  // The current entry, or null when NumQuestao is past the entries in play.
  const Entrada* entradaAtual() const;
  int32_t turno() const { return turno_; }
  bool fimIniciado() const { return fimIniciado_; }
  // An answer or a check is being played out.
  bool ocupado() const { return ocupado_; }

 protected:
  // Set by the stand-alone listen-and-click controller: always SOMCLICAR, no "GG" nor
  // "PontosGuardados", entries chosen by the two shuffle flags, no SumirObjResp, no companion.
  bool soOuvirClicar_ = false;
  IVarPadrao::TipoJogos tipoJogo() const {
    return soOuvirClicar_ ? IVarPadrao::TipoJogos::SOMCLICAR : configPadrao()->TiposJogos;
  }

 private:
  struct Ocupado;
  plat::GameObject* controle() const;
  int32_t quantNoTurno() const { return static_cast<int32_t>(ListaPergEmJogo.size()); }
  int32_t slotsDeResposta() const;
  void selecionarEColocar();
  void prepararTipo();
  void novoTurno();
  void verificacoesFinais();
  void liberarTodos();
  void mostraMarcador(plat::GameObject* o, bool acerto);
  void contorno(plat::GameObject* o, bool acerto);
  void tiraContorno(plat::GameObject* o);
  void habilitaChecar(bool sim);
  double tocarClip(const plat::AudioClip& clip);
  double audioPergunta();
  double audioResposta();
  plat::Seq animacaoResposta();
  plat::Seq acertoImediato(plat::Obj objClicado);
  plat::Seq erroImediato(plat::Obj objClicado);
  plat::Seq escolhaComChecar(plat::Obj objClicado, bool certo);
  // At the check of listen-and-click picks: every pick of the turn outlined green or red, and a
  // wrong one's marker turned to the wrong picture; then taken away.
  void mostraEscolhas();
  void tiraEscolhas();
  plat::Seq checagemDoCompanheiro(bool ligar);
  plat::Seq checagemCerta(bool comAudioResposta);
  plat::Seq fimDeJogo();
  void guardaFiguras();
  // Puts back what answer slots 0 .. ate-1 showed of their own when the game started.
  void restauraFiguras(int32_t ate = INT32_MAX);

  // What each answer slot showed of its own when the game started; a new turn puts it back, so a
  // picture hidden (SumirObjResp) or replaced (ImagemRespondida) in one turn does not carry over.
  struct FiguraDoSlot {
    plat::Obj slot;
    int32_t indice = 0;  // "Resposta<indice>"
    plat::Color cor;
    Imagem figura;
  };
  std::vector<FiguraDoSlot> figurasIniciais_;
  // The picks of this turn waiting for the check button, each with whether it was right.
  std::vector<std::pair<plat::Obj, bool>> escolhas_;
  plat::Comp<VarPadraoObj> vp_;
  plat::Comp<ControleDoTipo> tipo_;
  int32_t turno_ = 1;
  int32_t turnosTerminados_ = 0;
  int32_t baseRespondidas_ = 0;  // NumQuestaoRespondida when the turn began
  int32_t baseAcertos_ = 0;      // Acertos when the turn began
  bool semPerguntas_ = false;    // a turn found nothing left to ask
  bool fimIniciado_ = false;
  bool ocupado_ = false;
};

// The click relay's target on a question or answer object.
class BaseCtrlTrigger : public plat::Component {
 public:
  // Question object: remembers the question audio of the entry it shows and, when that audio is
  // set and TocarSomNoObjPerg is on, asks BaseCtrl to play it.
  void DispararTrigger();
  // Answer object of a listen-and-click activity: hands the tap to BaseCtrl.
  void DispararTriggerResp();

  // Adds the relay (an EventTrigger) and this component to a slot; its click calls DispararTrigger
  // on a "Pergunta" object and DispararTriggerResp on a "Resposta" object.
  static BaseCtrlTrigger* Instalar(plat::GameObject* slot);

 private:
  plat::AudioClip audio;
};

}  // namespace engine
