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
//   "KR1-Lesson1" ... "KR1-Lesson12", "KR2-Lesson1" ... "KR2-Lesson12"
//                  templates: the lesson pages, one builder set from the lesson's unit of the content
//                  table (assets/content/lab.json). Five "Child Item" pages under "Content" switched by
//                  "BtnProximo" / "BtnAnterior" (title "tituloAtividade"): a group of items to listen to,
//                  repeat and record, a picture item, play all / record all, a dropdown worksheet
//                  ("BtnVerificar", "BtnLimpar", pictures "FiguraCampo1"...) and a true/false worksheet.
//   "GravadorVoz"  the stand-alone voice recorder: presets "BtnTempo5S" ... "BtnTempo8H", "BtnGravar",
//                  "BtnTocar", "BtnPausar", "BtnParar", "BtnSalvar"; the label "RecTimeSelect".
namespace lab {

inline constexpr const char* kCenaLab = "Lab";
inline constexpr const char* kCenaGravador = "GravadorVoz";

void registerScenes();

}  // namespace lab
