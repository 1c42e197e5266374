#pragma once
// The Lab's scenes.
//
//   "Lab"          the lesson list "TelaLessons" (telaLessons: buttons "btLesson1"..., back button
//                  "btVoltar" to "menuLogado") under the Lab screen, hidden until a lesson is chosen:
//                  under the parent "LAB", the screen object "TelaLab" (Lab) with the
//                  book and lesson titles "nomeLivro_text" and "nomeLicao_text", the page area
//                  "PaginaLab" where the lesson list puts a lesson page, the progress bar
//                  "BarrasAudio" / "barraAudioTempo", the buttons "Stop_btn", "Pause_btn" and
//                  "Fechar_btn" (closes the lesson), and the loading overlay "TelaLoading".
//   "KR1-Lesson1"  template: the first lesson page of Kestrio 1, five "Child Item" pages under
//                  "Content" switched by "BtnProximo" / "BtnAnterior" (title "tituloAtividade"): a group
//                  of three items, an item with a picture, play all / record all, a dropdown worksheet
//                  ("BtnVerificar", "BtnLimpar") and a true/false worksheet.
//   "GravadorVoz"  the stand-alone voice recorder: presets "BtnTempo5S" ... "BtnTempo8H", "BtnGravar",
//                  "BtnTocar", "BtnPausar", "BtnParar", "BtnSalvar"; the label "RecTimeSelect".
namespace lab {

inline constexpr const char* kCenaLab = "Lab";
inline constexpr const char* kCenaGravador = "GravadorVoz";

void registerScenes();

}  // namespace lab
