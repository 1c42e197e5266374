#pragma once
// Small builders for scenes and templates made in code: a canvas, panels, texts, buttons, fields.
// Rects are {x, y, w, h}: x, y the centre relative to the parent's pivot (the canvas's is the screen's
// centre), w, h the size in pixels.
//
//   auto* canvas = plat::ui::canvas(scene);
//   auto* entrar = plat::ui::button(canvas, "BtnEntrar", {0, -200, 300, 80}, "Entrar");
//   entrar->onClick.add([login] { login->Entrar(); });
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/ui.h"

namespace plat::ui {

GameObject* canvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0);
// A rect-transform object with no graphic.
GameObject* node(GameObject* parent, const std::string& name, Rect r);
// An image; `stretch` makes it cover its parent whatever the rect says.
Image* image(GameObject* parent, const std::string& name, Rect r, const std::string& sprite = "",
             Color color = Color::white());
Image* panel(GameObject* parent, const std::string& name, Color color = {0, 0, 0, 0.6f});
Text* text(GameObject* parent, const std::string& name, Rect r, const std::string& content, int fontSize = 28);
// An image with a Button and a child Text "Text" holding the label.
Button* button(GameObject* parent, const std::string& name, Rect r, const std::string& label = "",
               const std::string& sprite = "");
// An image with an InputField, a child Text "Text" and a child "Placeholder" text.
InputField* inputField(GameObject* parent, const std::string& name, Rect r, const std::string& placeholder = "",
                       ContentType type = ContentType::Standard);
// An image with a Toggle and a child "Checkmark" image.
Toggle* toggle(GameObject* parent, const std::string& name, Rect r, const std::string& label = "", bool on = false);
// An image with a Dropdown and a child "Label" caption.
Dropdown* dropdown(GameObject* parent, const std::string& name, Rect r, const std::vector<std::string>& options);

}  // namespace plat::ui
