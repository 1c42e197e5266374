#pragma once
// The plain activity menu "EscolheDidaticos": one button per dictation and per challenge of the
// book, a tick on every activity passed (local flags and the work history on the web service), the
// activity opened on top of the menu, and the menu's completion entry with its report upload.
//
//   button parameter   "d_<n>" a dictation, any other letter a challenge: "c_3" challenge 3
//   activity scene     "DICTATION_" | "CHALLENGE_" + book id + "_" + n, loaded on top 2 s after the
//                      tap; its name is stored under "CenaChamada" just before the load, so that
//                      its back buttons close it
//   local flags        "dicsCompletosSemAdv" / "chasCompletosSemAdv" + learner key suffix
//   ticks              the objects "checkDic1".."checkDic18", "checkCha1".."checkCha6" (child 1 of
//                      each button); shown by switching their image on
//
// Challenge n of the menu keeps its flag in slot 3, 5, 9, 11, 13 or 15 of its string.
//
// An entry whose scene the app does not have (not registered) is shown switched off: the button is
// not interactable and dimmed, and one log line names the missing scene. The adventure stones and
// the Grendo map markers do the same through `cenaDisponivel`.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"

namespace plat {
class Button;
}

namespace navigation {

// Whether the app has the scene `cena` an activity entry opens; when it has not, one log line
// "<entrada>: no scene <cena>; the entry is off".
bool cenaDisponivel(const std::string& cena, const std::string& entrada);
// How much of its colour a switched-off entry keeps (its alpha).
inline constexpr float kAlfaDesligada = 0.35f;

class ClickSelecionaDidatico : public plat::Component {
 public:
  plat::Obj TelaLoading;
  std::vector<plat::Obj> botoesDic;  // index 0 = dictation 1
  std::vector<plat::Obj> botoesCha;  // index 0 = challenge 1
  std::vector<std::string> checkDIC;  // "S" once the history shows the dictation passed
  std::vector<std::string> checkCHA;
  std::string nomeLivro;
  // Upload objects (switched off in the scene, each with an upload SincronizaBanco) that send back
  // the challenge and the dictation list the completion-value sync merged; each is switched on at
  // start only when this sync's download of its list succeeded, so that a failed download never
  // lets an upload lower the values on the service.
  plat::Obj envioCha;
  plat::Obj envioDic;

  // The menu component now started; empty when the menu is not loaded.
  static plat::Comp<ClickSelecionaDidatico> instance;

  // Challenge slot of the menu's flag string for the 0-based challenge number (-1 past 5).
  static int slotDesafio(int m);

  void Awake() override;
  void Start() override;

  // The scene of dictation (or challenge) `n` of the chosen book: "DICTATION_52_3".
  static std::string cenaDe(bool ditado, int n);
  // Switches the button of an entry off when the app has not its scene (see above).
  static void desligaSemCena(plat::Button* b, const std::string& cena);

  void seleciona(std::string tipo);
  plat::Seq CarregaCenaAsyncScene(std::string nome);
  plat::Seq BuscaInfoRelatorio();
  void atualizaCheck();
  void cliqueVoltar();
  plat::Seq voltaParaModulos();

  static std::string gravaHora();
  static std::string CodParaLivro(int livro);

  // The menu's completion entry: `tipo` "D" a dictation, "C" a challenge; the activity is
  // "atvJogadaAdv" + suffix (0-based) and the score "totalJogo".
  static void completouAtvSemAdv(std::string tipo);
  // The menu's report upload: a reachability probe, then the pending records.
  plat::Seq GravaRelatorioSemAdv();

 private:
  static void mostraTick(const std::string& objeto);
  void mostraTickDe(const std::vector<plat::Obj>& botoes, int i);
};

}  // namespace navigation
