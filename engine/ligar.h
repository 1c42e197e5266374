#pragma once
// A stand-alone join-the-pairs activity for scenes not driven by the configurable engine.
//
// The scene shows a column of left points and a column of right points (scene objects, each with an
// ItemLigar); a press within espacoClicavel of a free point starts a line from it, and a release
// within 1 unit of a free point of the other side joins the two. Once every pair's points are joined
// BtnOK becomes usable; TestaAcerto then turns the right joins green and keeps them, and undoes the
// wrong ones; Limpa undoes every join. No score is kept; what follows a good check is the scene's.
//
//   auto* ligar = raiz->add<engine::Ligar>();
//   ligar->ItensLigar = {{"cat", gatoEsq, gatoDir}, {"dog", caoEsq, caoDir}};
//   ligar->BtnOK = botaoOk;
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/renderers.h"
#include "platform/ui/ui.h"

namespace engine {

struct JogoLigar {
  enum class Lado : int32_t { ESQUEDO = 0, DIREIO = 1 };
  // The line being drawn (one for every Ligar of the loaded scenes), or none.
  static inline plat::Comp<plat::LineRenderer> Ativo;
};

class ItemLigar : public plat::Component {
 public:
  plat::Obj Irmao;   // the other point of its pair
  plat::Vec3 NovaPos;
  bool Grudou = false;
  plat::Obj Grudado;  // the point joined to this one
  JogoLigar::Lado lado = JogoLigar::Lado::ESQUEDO;
  bool OK = false;    // a check found its pair right
};

class Ligar : public plat::Component {
 public:
  struct LadoLigar {
    std::string Label;  // not used
    plat::Obj Esquerda;
    plat::Obj Direita;
  };

  int32_t espacoClicavel = 1;
  plat::Comp<plat::Button> BtnOK;
  plat::Obj fundoEspera;
  std::vector<LadoLigar> ItensLigar;

  // The partner of the point where the current line began.
  plat::GameObject* Certo() const { return certo_.get(); }
  int32_t juncoes() const { return contaGrude; }

  void Start() override;
  void Update() override;
  void TestaAcerto();
  void Limpa();
  void clicouDown(plat::GameObject* este);
  void clicouUp(plat::GameObject* este);
  void Testa(plat::GameObject* este);
  void testaClick();
  virtual plat::LineRenderer* CreateDefaultLineRenderer(plat::GameObject* onde);
  plat::Seq Inicia();
  plat::Seq bloqueia();
  void ClicouOnde();
  void SoltouOnde();

 private:
  void Coloca();
  void desfaz(plat::GameObject* L, bool contar);
  static plat::Vec3 ponteiroNaCena();
  plat::Obj certo_;
  std::vector<int32_t> Pos1, Pos2;
  int32_t contaGrude = 0;
};

}  // namespace engine
