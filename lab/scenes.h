#pragma once
// The Lab's scenes.
//
//   "Lab"          the Lab screen: under the parent "LAB", the screen object "TelaLab" (Lab) with the
//                  book and lesson titles "nomeLivro_text" and "nomeLicao_text", the page area
//                  "PaginaLab" where the lesson list puts a lesson page, the progress bar
//                  "BarrasAudio" / "barraAudioTempo", the buttons "Stop_btn", "Pause_btn" and
//                  "Fechar_btn" (closes the lesson), and the loading overlay "TelaLoading".
//   "GravadorVoz"  the stand-alone voice recorder: presets "BtnTempo5S" ... "BtnTempo8H", "BtnGravar",
//                  "BtnTocar", "BtnPausar", "BtnParar", "BtnSalvar"; the label "RecTimeSelect".
namespace lab {

inline constexpr const char* kCenaLab = "Lab";
inline constexpr const char* kCenaGravador = "GravadorVoz";

void registerScenes();

}  // namespace lab
