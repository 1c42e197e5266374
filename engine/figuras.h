#pragma once
// The drawn faces the screens around the activities share: backgrounds, sheets and button faces
// (the pictures are in the content pack, drawn by scripts/drawings/ui.py).
//
//   engine::figura::fundo(canvasPanel, engine::figura::kCeu);   a full-screen panel shows the sky
//   engine::figura::vesteBotao(botao);                           a face that suits the button's shape
//   auto* b = engine::figura::botaoRotulado(canvas, "BtnVoltar", {-800, 470, 220, 100}, "back");
#include <string>

#include "platform/ui/ui.h"
#include "platform/ui/ui_build.h"

namespace engine::figura {

inline constexpr const char* kCeu = "Imagens/Fundos/ceu";               // sky with a sun
inline constexpr const char* kCeuNuvens = "Imagens/Fundos/ceuNuvens";   // sky, clouds and hills
inline constexpr const char* kPapel = "Imagens/Fundos/papel";           // a sheet over a screen
inline constexpr const char* kPapelAzul = "Imagens/Fundos/papelAzul";
inline constexpr const char* kPalco = "Imagens/Fundos/palco";           // dark: light texts on it
inline constexpr const char* kQuadro = "Imagens/Lab/quadro";            // the Lab's board
inline constexpr const char* kBotaoVerde = "Imagens/Botoes/verde";
inline constexpr const char* kBotaoItem = "Imagens/Botoes/item";       // a row of a list
inline constexpr const char* kCampo = "Imagens/Menu/campo";             // a text field

// The button face for a rect of that size: wide, middle or square.
std::string faceBotao(float largura, float altura);

// Gives an image the picture: its colour turns white, so that the picture shows its own colours,
// and keeps its alpha, so that a see-through sheet stays see-through.
void veste(plat::Image* img, const std::string& figura);
// The image of a button gets the face that suits its rect (or `figura` when given).
void vesteBotao(plat::Button* b, const std::string& figura = "");
// plat::ui::button with its face: `figura` when given, else the one that suits its rect.
plat::Button* botao(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& rotulo = "",
                    const std::string& figura = "");

// figura::botao with our own label: the content table's label under `chave` ("back", "restart", ...)
// in the app's language, following a change of it.
//
//   engine::figura::botaoRotulado(canvas, "BtnReiniciar", {-860, 300, 140, 120}, "restart");
plat::Button* botaoRotulado(plat::GameObject* pai, const std::string& nome, plat::Rect r, const std::string& chave,
                            const std::string& figura = "");

}  // namespace engine::figura
