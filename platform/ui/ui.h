#pragma once
// The UI toolkit: canvases, graphics (image, raw image, text, line), selectables (button, toggle,
// input field, dropdown), scroll view, layout groups, canvas groups and masks.
//
// Nothing is drawn. A graphic keeps what a renderer would need (colour, render alpha, material, a
// mesh built on demand) so that tests and the runner can read it; text sizes are estimates. Rects
// are in screen pixels (origin lower left); a root canvas covers the screen. Hit testing and pointer
// dispatch live in platform/ui/events.h.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

// A list of handlers bound by a scene: `button->onClick.add([c] { c->Abrir(2); });`.
template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;
  void add(Handler h) { handlers_.push_back(std::move(h)); }
  void removeAll() { handlers_.clear(); }
  size_t count() const { return handlers_.size(); }
  // Calls the handlers in the order added. Handlers added or removed meanwhile take effect at the
  // next invoke.
  void invoke(Args... args) const {
    auto copy = handlers_;
    for (auto& h : copy)
      if (h) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight,
};
// x: 0 left, 0.5 centre, 1 right; y: 0 upper, 0.5 middle, 1 lower.
Vec2 anchorFraction(TextAnchor a);

enum class CompareFunction { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
struct Material {
  std::string name;
  CompareFunction stencilComp = CompareFunction::Always;
  int stencilRef = 0;
  bool operator==(const Material&) const = default;
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  static Color32 from(Color c);
  bool operator==(const Color32&) const = default;
};

struct UIVertex {
  Vec3 position;
  Color32 color;
  Vec2 uv0;
};

// The geometry a graphic builds: vertices and triangles in the rect's local space (origin at the
// pivot).
class VertexHelper {
 public:
  void clear();
  int currentVertCount() const { return static_cast<int>(verts_.size()); }
  void addTriangle(int a, int b, int c);
  // Corners in order; triangles 0-1-2 and 2-3-0.
  void addUIVertexQuad(const std::array<UIVertex, 4>& quad);
  const std::vector<UIVertex>& vertices() const { return verts_; }
  const std::vector<int>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> verts_;
  std::vector<int> indices_;
};

// ------------------------------------------------------------------ canvas and groups

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // Canvases draw by sortingOrder (higher on top), then in scene load order, then in hierarchy order.
  int sortingOrder = 0;
  // A nested canvas sorts on its own (with its sortingOrder) only when this is set.
  bool overrideSorting = false;

  void Awake() override { fitToScreen(); }
  void OnEnable() override { fitToScreen(); }
  // No enabled Canvas above this one.
  bool isRootCanvas() const;
  // A root screen-space canvas covers the screen: size = screen, pivot at the screen's centre.
  void fitToScreen();
};

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Product of the alphas of the enabled canvas groups on `o` and above (up to and including one
// that ignores its parents).
float groupAlpha(const GameObject& o);
// The same, kept in `memo` for `o` and each object above it: a reader that asks for every graphic
// of a screen works each object out once (siblings share their parents').
using GroupAlphas = std::unordered_map<const GameObject*, float>;
float groupAlpha(const GameObject& o, GroupAlphas& memo);
// False when an enabled canvas group on `o` or above is not interactable.
bool groupsAllowInteraction(const GameObject& o);

// Children of a mask take pointer hits only inside the mask's rect.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};
class RectMask2D : public Component {};

// ------------------------------------------------------------------ graphics

class Canvas;

class Graphic : public Component {
 public:
  Color color = Color::white();
  // The state colour of the control this graphic shows (a Selectable's colour tint: pressed,
  // switched off), multiplied into the colour as it is drawn; white when it shows none.
  Color tint = Color::white();
  bool raycastTarget = true;
  Material material;
  // Hit filter: asked with the screen point after the rect test; false lets the tap through. It
  // also filters hits on this object's descendants.
  std::function<bool(Vec2 screen)> raycastFilter;

  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  // The renderer's own multiplier on top of the colour (what a cross-fade moves); 1 at start.
  float renderAlpha() const;
  void setRenderAlpha(float a);
  // Moves the render alpha from its present value to `target` over `seconds` of game time. On an
  // inactive graphic, or with seconds <= 0, it jumps at once. Switching the graphic off freezes it.
  void crossFadeAlpha(float target, double seconds, bool ignoreTimeScale = false);
  bool fading() const;
  // colour alpha × render alpha × the canvas groups' alphas.
  float visibleAlpha() const;
  float visibleAlpha(GroupAlphas& memo) const;  // the groups' alphas kept in `memo` (see groupAlpha)
  // The nearest canvas on this object or above; null when the graphic is not under a canvas.
  Canvas* canvas() const;

  virtual std::string mainTexture() const { return ""; }
  virtual Material materialForRendering() const { return material; }

  // Geometry: marked dirty when enabled and when asked; rebuilt on the next read.
  void setVerticesDirty() { dirty_ = true; }
  void setMaterialDirty() { ++materialChanges_; }
  void setAllDirty() {
    setVerticesDirty();
    setMaterialDirty();
  }
  const VertexHelper& mesh();
  // How many times the mesh has been built (a pending rebuild happens first).
  int rebuildCount();
  int materialChanges() const { return materialChanges_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Fills the mesh; the default is one quad over the rect in the graphic's colour.
  virtual void onPopulateMesh(VertexHelper& vh);
  // The rect in local space (origin at the pivot).
  Rect localRect() const;

 private:
  struct Fade {
    bool active = false;
    float from = 1, to = 1;
    int64_t start = 0, duration = 0;  // microseconds of game time
  };
  mutable Fade fade_;
  mutable float renderAlpha_ = 1;
  bool dirty_ = true;
  int rebuilds_ = 0;
  int materialChanges_ = 0;
  VertexHelper mesh_;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  std::string sprite;  // picture name in the asset manifest
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool fillCenter = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;

  // Size of the rect = the picture's size in pixels (anchors collapsed); false when unknown.
  bool setNativeSize();
  std::string mainTexture() const override { return sprite; }

  // Where picture sizes come from. Set by the asset manifest; when empty and platform/store/assets.h is
  // present, plat::assets().pictureSize is asked.
  using SizeLookup = std::function<std::optional<std::pair<int, int>>(const std::string&)>;
  static SizeLookup& pictureSizeSource();
};

class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};
  bool setNativeSize();
  std::string mainTexture() const override { return texture; }
};

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
 public:
  Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }
  std::string text;
  std::string font = "Arial";
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

  // The text without rich-text tags (when supportRichText).
  std::string plainText() const;
  // Estimates: half the font size per character, 1.15 × font size × lineSpacing per line. The width
  // is that of the longest line unwrapped; the height wraps at the rect's width when wrapping.
  float preferredWidth() const;
  float preferredHeight() const;
};

// Effects on a graphic's mesh; kept as data.
class Shadow : public Component {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};
class Outline : public Shadow {};

// A polyline through `points` in the rect's local space (origin at the pivot). Like every graphic
// it builds its mesh again after being enabled; changing `points` alone does not redraw it.
class LineGraphic : public Graphic {
 public:
  std::vector<Vec2> points;
  float thickness = 2;
  int redrawCount() { return rebuildCount(); }

 protected:
  void onPopulateMesh(VertexHelper& vh) override;
};

// ------------------------------------------------------------------ selectables

enum class Transition { None, ColorTint, SpriteSwap, Animation };
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};
struct SpriteState {
  std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
};

class Selectable : public Component {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Comp<Graphic> targetGraphic;  // empty: the object's own graphic

  // Its own flag and every canvas group above allow it.
  bool isInteractable() const;
  Graphic* ownGraphic() const;
  // Makes this object the event system's selected object.
  void select();
  // Called by the event system when selection moves to / away from this object.
  virtual void onSelect() {}
  virtual void onDeselect() {}

  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerEnter(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;
  // The colour tint of its graphic follows its state: switched off, pressed, under the pointer.
  void LateUpdate() override;
  void OnDisable() override;
  // The tint its state gives (white unless the transition is a colour tint).
  Color stateTint() const;

 protected:
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  // What a tap does: invokes onClick when active and interactable.
  void press();
  void OnPointerClick(PointerEvent& e) override;
};

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Comp<Graphic> graphic;  // the check mark: render alpha 1 when on, 0 when off
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes. In a group that does not allow switching off, the
  // last toggle on stays on (and the event still reports it).
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  void setGroup(ToggleGroup* g);

  void OnPointerClick(PointerEvent& e) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void set(bool on, bool notify);
  void showCheck();
  bool isOn_ = false;
  Comp<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff(o.allowSwitchOff) {}
  bool allowSwitchOff = false;

  void registerToggle(Toggle* t);
  void unregisterToggle(Toggle* t);
  // Switches every other toggle of the group off.
  void notifyToggleOn(Toggle* t, bool notify = true);
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;
  // With switching off not allowed: exactly one toggle on (the first one, when none or several are).
  void ensureValidState();
  void Start() override { ensureValidState(); }

 private:
  std::vector<Comp<Toggle>> toggles_;
};

enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

class InputField : public Selectable {
 public:
  // 0: no limit. Counted in Unicode characters.
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  LineType lineType = LineType::SingleLine;
  bool readOnly = false;
  // Which device keyboard a phone would show; -1 keeps the device keyboard away.
  int keyboardType = 0;
  bool hideMobileInput = false;
  Comp<Text> textComponent;   // shows the text (masked for passwords)
  Comp<Graphic> placeholder;  // shown while the text is empty
  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  // Enter or keypad Enter on the focused single-line field, with its text; the edit then ends.
  UIEvent<std::string> onSubmit;
  // Tab on the focused field moves the focus to this one (a form's next field); unset, Tab is left
  // to the screen.
  Obj tabTo;

  const std::string& text() const { return text_; }
  // Cut to the limit and filtered by the content type; raises onValueChanged when it changes.
  void setText(std::string s);
  void setTextWithoutNotify(std::string s);
  // Typing: appends character by character while under the limit (characters the content type
  // refuses are skipped), raising onValueChanged once per character added. Focus is not needed.
  void typeText(std::string_view s);
  // Backspace: drops the last character (raises onValueChanged when there was one).
  void deleteLast();
  std::string displayText() const;

  bool isFocused() const { return focused_; }
  // Focus: needs the field active and interactable; it also becomes the selected object.
  void activate();
  // Ends the edit: raises onEndEdit when the field had the focus.
  void deactivate();
  // The device keyboard would be up: a focused field on a phone that did not turn it away.
  static bool deviceKeyboardVisible();

  void onSelect() override { activate(); }
  void onDeselect() override { deactivate(); }
  void OnPointerClick(PointerEvent& e) override;
  void OnEnable() override {
    focused_ = false;  // a copy of a focused field starts without the focus
    updateLabel();
  }
  void OnDisable() override {
    Selectable::OnDisable();
    deactivate();
  }

 private:
  std::string filtered(std::string_view s) const;
  bool accepts(std::string_view ch, std::string_view sofar) const;
  void updateLabel();
  std::string text_;
  bool focused_ = false;
};

struct OptionData {
  std::string text;
  std::string image;
};

class Dropdown : public Selectable {
 public:
  std::vector<OptionData> options;
  Comp<Text> captionText;
  Comp<Image> captionImage;
  UIEvent<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged when it changes (nothing with no options).
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void addOptions(const std::vector<std::string>& texts);
  void addOptions(const std::vector<OptionData>& opts);
  // Empties the list; the value becomes 0.
  void clearOptions();
  // The caption shows the chosen option.
  void refreshShownValue();

  // The open list: objects "Dropdown List" (items "Item <i>: <text>", each tap chooses) and a
  // screen-wide "Blocker" under the root canvas; a tap on the blocker closes the list.
  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  GameObject* item(int i) const;

  void OnPointerClick(PointerEvent& e) override;
  void Start() override { refreshShownValue(); }
  void OnEnable() override {
    list_ = Obj();  // a copy of an open dropdown starts closed
    blocker_ = Obj();
  }
  void OnDisable() override {
    Selectable::OnDisable();
    hide();
  }
  void chooseItem(int i);

 private:
  int value_ = 0;
  Obj list_, blocker_;
};

// A chooser in an open dropdown list.
class DropdownItem : public Component {
 public:
  Comp<Dropdown> owner;
  int index = 0;
  void OnPointerClick(PointerEvent& e) override;
};

// ------------------------------------------------------------------ scroll view

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component {
 public:
  Obj content;
  Obj viewport;  // empty: this object
  bool horizontal = true;
  bool vertical = true;
  // Elastic behaves as Clamped (no spring back is simulated).
  MovementType movementType = MovementType::Elastic;
  UIEvent<Vec2> onValueChanged;

  // 0..1 per axis: 0 shows the content's left / bottom edge, 1 its right / top edge.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void setHorizontalNormalizedPosition(float v);
  void setVerticalNormalizedPosition(float v);
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;

 private:
  Rect viewRect() const;
  void clampContent();
  bool dragging_ = false;
};

// ------------------------------------------------------------------ layout

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Per-child layout wishes; -1 leaves a value unset.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

// Preferred size of a layout child along an axis (0 x, 1 y): a LayoutElement's preferred value, a
// layout group's or text's preferred size, else the rect's current size.
float preferredSizeOf(const GameObject& o, int axis);

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Positions (and, where controlled, sizes) the active children now.
  virtual void layoutNow() = 0;
  virtual Vec2 preferredSize() const = 0;
  void LateUpdate() override { layoutNow(); }
  // Active rect children without an ignoring LayoutElement, in sibling order.
  std::vector<GameObject*> layoutChildren() const;

 protected:
  // Puts a child at an offset from this rect's top-left corner (x right, y down) with a size.
  void place(GameObject& child, Vec2 offset, Vec2 size) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;

 protected:
  void layoutAlong(bool vertical);
  Vec2 preferredAlong(bool vertical) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void layoutNow() override { layoutAlong(false); }
  Vec2 preferredSize() const override { return preferredAlong(false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void layoutNow() override { layoutAlong(true); }
  Vec2 preferredSize() const override { return preferredAlong(true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void layoutNow() override;
  Vec2 preferredSize() const override;
  // Columns and rows used for `n` children.
  std::pair<int, int> gridSize(int n) const;
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void fitNow();
  void LateUpdate() override { fitNow(); }
};

// Lays out the subtree now: size fitters deepest first, then layout groups from the top down.
void forceRebuildLayout(GameObject* root);

// ------------------------------------------------------------------ helpers

// A screen point in the rect's local space (origin at the pivot).
Vec2 screenToLocalInRect(const GameObject& rect, Vec2 screen);
// The most specific UI kind on the object: "Button", "Toggle", "InputField", "Dropdown",
// "ScrollRect", "Text", "Image", "RawImage", "LineGraphic", "Graphic" or "".
std::string uiKind(const GameObject& o);
// What the object shows as text: an input field's text, a dropdown's caption, a text's text, or the
// first text among a selectable's children.
std::string uiText(const GameObject& o);

// The screen's aspect as the smallest pair of whole numbers (1920 x 1080 gives 16:9).
struct Aspect {
  int w = 16, h = 9;
  bool operator==(const Aspect&) const = default;
};
Aspect screenAspect();

// Scales its object with the screen against a reference resolution: by the width's ratio
// (matchWidthOrHeight 0), the height's (1), or geometrically in between; the factor is relative to
// the canvas, which follows the height, so 1 keeps the canvas's own scale.
class LayoutScaler : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;
  float scaleFactor() const;
  void Update() override;
};

}  // namespace plat
