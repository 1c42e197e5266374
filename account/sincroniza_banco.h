#pragma once
// The completion values of a book between the preference store and the school's web service.
//
// A student's best result per challenge and dictation slot lives under the per-student-and-book keys
//   <book id><student code>CHALLENGE_Comp<i>   and   <book id><student code>DICTATION_Comp<i>
// (integers, i from 0) and is mirrored on the service in one value list per kind, named by the key
// without the slot number: decimal integers in slot order, each followed by ',' ("100,95,0,").
//
// The scene "Sincronia" carries a SincronizaBanco set to download (`Inicio` on): 3 s after it starts
// it fetches the challenge list, then the dictation list, and routes on: the adventure intro object
// `video` is switched on when "ComAdventure" is "S", else "Sincronia" unloads and "EscolheDidaticos"
// loads on top. A SincronizaBanco set to upload (`Inicio` off) sends the 33 values of its `TIPO`
// when it starts.
//
// A download never lowers a slot: each slot keeps the higher of the device's value and the service's,
// so a best score whose upload has not yet reached the service survives the next download. A list
// that holds anything but decimal integers, or more than 33 of them, is a broken reply: nothing of it
// is stored.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/seq.h"
#include "platform/ui/ui.h"

namespace account {

class SincronizaBanco : public plat::Component {
 public:
  // Slots per list.
  static constexpr int kSlots = 33;

  // The command address: URL_Executa followed by "comando=" (the report upload builds on it too).
  static std::string URL();

  // Which list an upload sends: "Challenge" the challenge values, any other text the dictations.
  std::string TIPO = "Challenge";
  // On: download when the object starts; off: upload.
  bool Inicio = false;
  // Kept for the scene; not used here.
  std::vector<plat::Obj> Cenas;
  // The waiting animation, switched off at the end of a download.
  plat::Obj animacaoSincronia;
  // The adventure intro, switched on at the end of a download in the adventure mode.
  plat::Obj video;
  // The waiting message, emptied at the end of a download.
  plat::Comp<plat::Text> textoWait;

  void Start() override;

  // The 33 values of the challenges (processaCha) or dictations (processaDic), then Grave.
  void processaCha();
  void processaDic();
  // Uploads the value list `aGravar` under the list name `Propriedade`.
  plat::Seq Grave(std::string Propriedade, std::string aGravar);
  // The download and the routing after it.
  plat::Seq PegaBanco();
  // Starts the download again.
  void Sincroniza();

  // ---- the keys and lists, shared with the screens that read and write them ----

  // The student-book prefix: "livroEscolhido" in decimal followed by "CodAluno".
  static std::string prefixo();
  // "<prefix>CHALLENGE_Comp" or "<prefix>DICTATION_Comp".
  static std::string nomeLista(bool desafio);
  // The preference key of slot i: the list name followed by i.
  static std::string chave(bool desafio, int slot);
  // The value list of the 33 slots of a kind, from the preference store (a key never written is 0).
  static std::string montaLista(bool desafio);
  // Reads a downloaded value list into the slots of a kind, each slot keeping the higher of its own
  // value and the list's; slots the list does not reach are left alone. The piece after the last ','
  // is never stored. False (nothing stored, one log line) when the list is broken.
  static bool gravaLista(bool desafio, const std::string& lista);
  // True when the last download of this kind's list was answered and merged; false before any
  // download and after a failed or broken one. The activity menu sends a list back only then.
  static bool baixou(bool desafio);

 private:
  plat::Seq baixa(bool desafio);
  void encaminha();
};

}  // namespace account
