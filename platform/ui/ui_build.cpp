/*
 * Builds UI objects in code, each call adding to the scene at once and returning a pointer to the
 * new object or component for further setup. A canvas is the root; everything else goes through
 * node(), which creates the object in its parent's scene. The composite controls share one shape:
 * a single object carries both the background Image and the control component, its child objects
 * carry texts or marks, and the control is then pointed at these parts.
 */
#include "platform/ui/ui_build.h"

namespace plat::ui {

GameObject* canvas(Scene& s, const std::string& name, int sortingOrder) {
  GameObject* o = s.create(name);
  // Set by hand because this root comes from create(), not from createUI() as in node().
  o->tf().isRect = true;
  o->add<Canvas>()->sortingOrder = sortingOrder;
  return o;
}

GameObject* node(GameObject* parent, const std::string& name, Rect r) {
  return parent->scene()->createUI(name, parent, r);
}

Image* image(GameObject* parent, const std::string& name, Rect r, const std::string& sprite, Color color) {
  auto* img = node(parent, name, r)->add<Image>();
  img->sprite = sprite;
  img->color = color;
  return img;
}

Image* panel(GameObject* parent, const std::string& name, Color color) {
  auto* img = image(parent, name, {0, 0, 0, 0}, "", color);
  Transform& t = img->go().tf();
  // Anchors at opposite corners with a zero sizeDelta make the panel span its parent, so the zero
  // rect passed above does not leave it empty.
  t.anchorMin = {0, 0};
  t.anchorMax = {1, 1};
  t.sizeDelta = {0, 0};
  return img;
}

Text* text(GameObject* parent, const std::string& name, Rect r, const std::string& content, int fontSize) {
  auto* t = node(parent, name, r)->add<Text>();
  t->text = content;
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  return t;
}

namespace {
Text* fill(GameObject* parent, const std::string& name, const std::string& content, int fontSize) {
  Text* t = text(parent, name, {0, 0, 0, 0}, content, fontSize);
  Transform& tf = t->go().tf();
  tf.anchorMin = {0, 0};
  tf.anchorMax = {1, 1};
  tf.sizeDelta = {0, 0};
  // Keeps the text from taking the pointer hit meant for the control it covers.
  t->raycastTarget = false;
  return t;
}
}  // namespace

Button* button(GameObject* parent, const std::string& name, Rect r, const std::string& label,
               const std::string& sprite) {
  Image* img = image(parent, name, r, sprite);
  auto* b = img->go().add<Button>();
  b->targetGraphic = Comp<Graphic>(img);
  // An empty label creates no child, so a lookup of "Text" must allow for none.
  if (!label.empty()) fill(&img->go(), "Text", label, 28);
  return b;
}

InputField* inputField(GameObject* parent, const std::string& name, Rect r, const std::string& placeholder,
                       ContentType type) {
  Image* img = image(parent, name, r);
  auto* f = img->go().add<InputField>();
  f->contentType = type;
  Text* ph = fill(&img->go(), "Placeholder", placeholder, 24);
  ph->color = {0.35f, 0.35f, 0.35f, 1};  // lighter than the text, still 4.5:1 on white and on the light grey fields
  Text* t = fill(&img->go(), "Text", "", 24);
  f->textComponent = Comp<Text>(t);
  f->placeholder = Comp<Graphic>(ph);
  f->targetGraphic = Comp<Graphic>(img);
  return f;
}

Toggle* toggle(GameObject* parent, const std::string& name, Rect r, const std::string& label, bool on) {
  Image* img = image(parent, name, r);
  auto* t = img->go().add<Toggle>();
  // The side comes from the height alone: a 200 by 50 toggle gets a 40 by 40 mark at its centre.
  Image* check = image(&img->go(), "Checkmark", {0, 0, r.h * 0.8f, r.h * 0.8f}, "", Color::black());
  check->raycastTarget = false;
  t->graphic = Comp<Graphic>(check);
  t->targetGraphic = Comp<Graphic>(img);
  if (!label.empty()) fill(&img->go(), "Label", label, 24);
  // Applies the starting state without notifying listeners, once the checkmark is assigned.
  t->setIsOnWithoutNotify(on);
  return t;
}

Dropdown* dropdown(GameObject* parent, const std::string& name, Rect r, const std::vector<std::string>& options) {
  Image* img = image(parent, name, r);
  auto* d = img->go().add<Dropdown>();
  // The caption child exists even with no options, and is linked before they are added.
  d->captionText = Comp<Text>(fill(&img->go(), "Label", "", 24));
  d->targetGraphic = Comp<Graphic>(img);
  d->addOptions(options);
  return d;
}

}  // namespace plat::ui
