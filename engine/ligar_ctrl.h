#pragma once
// The line-matching companion of BaseCtrl (kind LIGAR).
//
// Every question and answer object has a connection point named "b" + the object's name (so object
// names hold no "b"), carrying a LigarTrigger whose tap calls Clicou. The learner taps one point, a
// line of ListaLinhas follows the pointer, and a tap on another object's point pins the line between
// the two; once QuantDePerguntas pairs are made BaseCtrl's check button becomes usable. A check
// colours the points of every pair green (both objects show the same entry) or red; after a failed
// check the wrong pairs are undone (their points stay red), their lines are free again and the check
// button waits until enough pairs are made again.
//
//   auto* ligar = controle->add<engine::LigarCtrl>();
//   ligar->ListaLinhas = {linha0, linha1, linha2, linha3};  // plat::LineGraphic, one per pair
//   ligar->CenaBase = canvas;
//   ligar->CorDosPontos = {1, 0.8f, 0, 1};
//   engine::LigarTrigger::Instalar(pontoDaPergunta0);
#include <cstdint>
#include <vector>

#include "engine/base_ctrl.h"
#include "platform/ui/ui.h"

namespace engine {

class LigarCtrl : public ControleDoTipo {
 public:
  struct PergRespSelecionadas {
    int32_t posicao = 0;  // the pair's line
    plat::Obj objPerg;    // the first object tapped
    plat::Obj objResp;    // the second
    plat::Obj pontoPerg1;
    plat::Obj pontoResp2;
  };

  // Filled by the authoring tools; not read during play.
  std::vector<plat::Obj> ListaLinhasRectPer;
  std::vector<plat::Obj> ListaLinhasRectResp;
  std::vector<plat::Obj> ListaObjPerguntas;
  std::vector<plat::Obj> ListaObjRespostas;
  // Set in the scene.
  std::vector<plat::Comp<plat::LineGraphic>> ListaLinhas;
  plat::Comp<plat::Canvas> CenaBase;
  plat::Color CorDosPontos{1, 1, 0, 1};
  int32_t posiAtualLinha = 0;  // the line of the pair being drawn

  void Start() override;
  // The line being drawn follows the pointer.
  void Update() override;
  // The tap of a connection point.
  void Clicou(plat::GameObject* pini);
  // Counts and colours every made pair on BaseCtrl; returns the wrong ones.
  std::vector<PergRespSelecionadas> ContarAcertosErros();
  // Undoes `respErradas` and adds one error on BaseCtrl; the check button waits for enough pairs.
  void ErrouAlguns(const std::vector<PergRespSelecionadas>& respErradas);

  bool ConferirChecagem(BaseCtrl& base) override;
  void DepoisDaChecagemErrada(BaseCtrl& base) override;

  const std::vector<PergRespSelecionadas>& paresFeitos() const { return listaObjJaSelecionados; }
  int32_t paresContados() const { return quantPerg; }
  plat::GameObject* primeiroPonto() const { return ponto1.get(); }
  bool completando() const { return completando_; }

 private:
  plat::Seq completarPar();
  bool linhaEmUso(int32_t i) const;
  plat::LineGraphic* linha(int32_t i) const;
  plat::Vec2 noEspacoDaLinha(plat::LineGraphic& l, const plat::GameObject& ponto) const;
  void poePontos(int32_t i, plat::Vec2 a, plat::Vec2 b);
  void habilitaChecar();

  bool encontrouLinha = false;
  plat::Obj ponto1, ponto2;
  std::vector<PergRespSelecionadas> listaObjJaSelecionados;
  std::vector<PergRespSelecionadas> erradas_;
  plat::Obj objSelecionado1, objSelecionado2;
  std::vector<plat::Obj> objDesabilita;
  plat::Comp<BaseCtrl> baseCtrl;
  plat::Comp<VarPadraoObj> config_;
  int32_t quantPerg = 0;
  bool completando_ = false;
  bool semLinhaAvisado_ = false;
  bool foraAvisado_ = false;
};

// On every connection point: relays its tap to the LigarCtrl of "controle".
class LigarTrigger : public plat::Component {
 public:
  void DispararTrigger(plat::GameObject* pini);
  // Adds the relay and an EventTrigger whose click calls DispararTrigger with the point itself.
  static LigarTrigger* Instalar(plat::GameObject* ponto);
};

}  // namespace engine
