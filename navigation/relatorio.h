#pragma once
// The report upload: delivers the pending report records of the current book and student to the
// school's web service. Each record goes out as two command requests, one after the other:
//
//   gravaDados      vlr=cha_<student>_<book>_<lesson range> | dic_<student>_<book>_<n>,
//                   texto_gravar=S (score above 69) or N, pontosRankCha | pontosRankDic=<score>
//   trabalho_aluno  id_aluno, trabalho="Zelto Challenge" | "Zelto Dictation", livro=<book title>,
//                   score="<score>%", hini, hfim, nivel="Lessons <range>" | "Lesson <n>"
//
// Values are passed decoded; the web-service client encodes each once.
//
// Delivery is safe against failures and overlapping completions:
//  - a request succeeded when its error text is empty (an error status is a failure);
//  - before each of its two requests goes out, the record is marked in its key as perhaps stored
//    (a seventh field "?1" before gravaDados, "?" before trabalho_aluno), so a kill of the app, a
//    lost answer or an error page after the write all leave a record that is looked up before it
//    is sent again: its flag with pegaDados, its work record in the student's work history around
//    its date (trabalhos_aluno, two days either side of the record's date and of today, as the
//    service files it by its own clock; when that misses and the service's answer dates it days
//    away from the device's clock, the same days by the service's clock). Found there, the
//    request is not sent again; when the
//    service cannot be read, the record waits for the next run. Nothing is ever resent blindly, and
//    every write goes out on a connection of its own (a transport resends on a reused one);
//  - when gravaDados fails its trabalho_aluno is not sent;
//  - a record leaves its pending key (the key is rewritten) as soon as its trabalho_aluno succeeded;
//  - one run at a time: a completion asking for a run while one goes on is sent by that run, which
//    goes round once more before it ends.
// Records that did not go out stay in the preference store for the run of the next completion.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/seq.h"

namespace navigation::relatorio {

// How a run begins: the activity menu first probes the network (offline: nothing is sent); the
// adventure map waits 0.2 s.
enum class Comeco { Sonda, Espera };

// What is known of a record's earlier sends.
enum class Etapa {
  Nova,             // nothing sent
  DadosIncertos,    // its gravaDados went out with an unknown outcome
  TrabalhoIncerto,  // its gravaDados was stored, its trabalho_aluno went out with an unknown outcome
};

// One pending record as stored: book id, activity number, score, date, start and end time, and
// what is known of its earlier sends.
struct Registro {
  std::string livro, atividade, nota, data, hini, hfim;
  Etapa etapa = Etapa::Nova;
};

// The record in one piece of a pending key (the text after a '*'), or nothing when the piece is
// not a record: fewer than six fields, or a book, activity or score that is not a decimal number.
// A seventh field "?1" or "?" marks the record as perhaps stored already (Etapa).
std::optional<Registro> leRegistro(std::string_view peca);

// The lesson range of a challenge number: "1" "1-3", "2" "4-6" … "6" "16-18"; anything else as it is.
std::string faixaLicoes(const std::string& n);

// An upload run, to be awaited inside a sequence of the screen that owns it (it ends with that
// screen). Returns at once when another run is going on: that run sends the new records too.
plat::Seq envia(Comeco comeco);

// A run is going on.
bool emAndamento();

}  // namespace navigation::relatorio
