#pragma once
// The controller of an adventure stage (on the object "Scripts" of each stage scene) and the
// adventure map's completion entry.
//
// Here: the learner key suffix, the map's completion entry `completouAtv`, its report upload
// `GravaRelatorio` and the statics the entry reaches the stage through. The stage itself (start,
// portal, stones, character placing) extends this class.
//
//   // an activity opened from a stage, at its end ("totalJogo" already stored):
//   navigation::principalAdventure::completouAtv("C");
#include <string>

#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace navigation {

class principalAdventure : public plat::Component {
 public:
  // The stage component now awake; empty when no stage is loaded.
  static plat::Comp<principalAdventure> instance;
  // The stage's loading canvas object ("Canvas - Loading").
  static plat::Obj Loading;

  void Awake() override;

  // The learner key suffix: "usuarioMikos" + "livroEscolhido" + "CodAluno".
  static std::string nomeJogador();
  // The local time as "HH:mm:ss".
  static std::string gravaHora();

  // The adventure map's completion entry. `tipo` "D" is a dictation, any other a challenge. Marks
  // slot "atvJogadaOrvi" − 1 of "dicsCompletos"/"chasCompletos" + suffix when "totalJogo" is 70 or
  // more, raises the best score and appends the report record of activity "NumeroJogoAtv", then
  // starts GravaRelatorio on the stage.
  static void completouAtv(std::string tipo);

  // The report upload of the map: waits 0.2 s, then sends the pending records.
  plat::Seq GravaRelatorio();
  // The book title sent with the work history ("New Orvik 1", …; "" for other books).
  static std::string CodParaLivro(int livro);
  // One list upload: gravaDados with vlr=Propriedade and texto_gravar=aGravar; logs the outcome.
  plat::Seq GraveAtividadesCompletadasBanco(std::string Propriedade, std::string aGravar);
};

}  // namespace navigation
