/*
 * Runs the canvas UI: screen fitting, graphics and their meshes, pointer-driven widgets, scrolling
 * and layout. Pointer handlers lead into setters that store the new state, refresh the linked
 * graphics and then invoke the change callback. What a graphic shows is a product of its own
 * colour, the tint a Selectable writes in LateUpdate, its fading render alpha and the alpha of the
 * groups above it. Layout runs on request: fitters size objects, then layout groups place their
 * children, both measuring through preferredSizeOf. World y grows upward, while layout offsets are
 * counted down from the top left corner.
 */
#include "platform/ui/ui.h"

#include <numeric>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/events.h"
#include "platform/ui/input.h"
#include "platform/core/log.h"
#include "platform/text/text.h"

#if __has_include("platform/store/assets.h")
#include "platform/store/assets.h"
// Defined only when the assets header can be included, so this code also builds without the
// picture store; sizes then come from the pictureSizeSource hook alone.
#define ZELTO_UI_HAVE_ASSETS 1
#endif

namespace plat {

namespace {

// Skips disabled components, so a disabled one does not hide an enabled one further on. Whether
// the object itself is active is not checked here.
template <class T>
T* enabledOn(const GameObject& o) {
  for (T* c : o.getAll<T>())
    if (c->enabled()) return c;
  return nullptr;
}

// Without an engine the clock stands at 0. Fade durations must be in the same microseconds, which
// is why crossFadeAlpha multiplies seconds by 1e6.
int64_t nowMicros() { return Engine::exists() ? engine().now() : 0; }

}  // namespace

Vec2 anchorFraction(TextAnchor a) {
  // Relies on the enumerators running in rows of three, left to right and top to bottom. Index 5
  // gives x = 2 * 0.5 = 1 and y = 1 * 0.5 = 0.5, the right end of the middle row; y = 0 is the
  // top.
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

Color32 Color32::from(Color c) {
  // The clamp comes before the rounding, so a component outside 0 to 1 cannot wrap in the 8-bit
  // result. 0.5 becomes 127.5 and rounds to 128.
  auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

void VertexHelper::clear() {
  verts_.clear();
  indices_.clear();
}

void VertexHelper::addTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

// Appends to what is already there: indices are offset by the present vertex count. The corners
// must follow the outline, since the two triangles share the diagonal from corner 0 to corner 2;
// after one quad the next uses 4, 5, 6 and 6, 7, 4.
void VertexHelper::addUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  int start = currentVertCount();
  for (auto& v : quad) verts_.push_back(v);
  addTriangle(start, start + 1, start + 2);
  addTriangle(start + 2, start + 3, start);
}

// ------------------------------------------------------------------ canvas and groups

bool Canvas::isRootCanvas() const {
  // Only enabled canvases above this one count, so disabling an outer canvas makes the inner one a
  // root.
  for (GameObject* p = go().parent(); p; p = p->parent())
    if (enabledOn<Canvas>(*p)) return false;
  return true;
}

void Canvas::fitToScreen() {
  Transform& t = go().tf();
  t.isRect = true;
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  Vec2 size{static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
  // Nothing is written when size, pivot and position already fit. Scale, rotation and anchors are
  // not compared, so a change to those alone stays until one of the other three differs.
  if (t.sizeDelta == size && t.pivot == Vec2{0.5f, 0.5f} && go().position() == Vec3(size / 2)) return;
  t.anchorMin = t.anchorMax = {0.5f, 0.5f};
  t.pivot = {0.5f, 0.5f};
  t.localScale = Vec3::one();
  t.localEuler = {};
  t.sizeDelta = size;
  // With the pivot in the middle, a 1920 x 1080 screen puts the centre at (960, 540). The lower
  // left corner is then the world origin and one canvas unit is one pixel.
  go().setPosition(Vec3(size / 2));
}

namespace {
// The groups on `o` and, unless one of them ignores its parents, those above it.
float groupsFrom(const GameObject& o, GroupAlphas* memo) {
  // The memo holds the finished product for an object, ancestors included, so siblings share one
  // climb. It holds good only while no group, alpha or parent changes.
  if (memo)
    if (auto it = memo->find(&o); it != memo->end()) return it->second;
  float a = 1;
  bool stop = false;
  for (auto& c : o.components()) {
    auto* g = detail::castTo<CanvasGroup>(c.get());
    if (!g || g->destroyed() || !g->enabled()) continue;
    a *= g->alpha;
    // The loop goes on after this, so further groups on the same object still multiply in. With
    // 0.5 here and 0.5 on the parent the result is 0.25, or 0.5 when this group ignores its
    // parents.
    if (g->ignoreParentGroups) stop = true;
  }
  if (!stop && o.parent()) a *= groupsFrom(*o.parent(), memo);
  if (memo) (*memo)[&o] = a;
  return a;
}
}  // namespace

float groupAlpha(const GameObject& o) { return groupsFrom(o, nullptr); }
float groupAlpha(const GameObject& o, GroupAlphas& memo) { return groupsFrom(o, &memo); }

// Climbs from the object towards the root and fails at the first enabled group that is not
// interactable. The stop is tested only after all components of an object, so the order of groups
// on one object makes no difference.
bool groupsAllowInteraction(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    bool stop = false;
    for (auto& c : p->components()) {
      auto* g = detail::castTo<CanvasGroup>(c.get());
      if (!g || g->destroyed() || !g->enabled()) continue;
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) stop = true;
    }
    if (stop) break;
  }
  return true;
}

// ------------------------------------------------------------------ graphics

float Graphic::renderAlpha() const {
  // A fade has no update of its own: each read works out the value for the present time and stores
  // it. Reading 100000 microseconds into a 400000 microsecond fade from 0 to 1 gives 0.25.
  if (fade_.active) {
    // Held at 0 or more, so a clock that reads earlier than the start, such as the 0 given without
    // an engine, yields the start value and does not extrapolate backwards.
    int64_t elapsed = std::max<int64_t>(0, nowMicros() - fade_.start);
    if (elapsed >= fade_.duration) {
      fade_.active = false;
      // The end value is assigned, not interpolated, so a finished fade lands on it exactly.
      renderAlpha_ = fade_.to;
    } else {
      double t = static_cast<double>(elapsed) / static_cast<double>(fade_.duration);
      renderAlpha_ = fade_.from + (fade_.to - fade_.from) * static_cast<float>(t);
    }
  }
  return renderAlpha_;
}

void Graphic::setRenderAlpha(float a) {
  // A fade left active would overwrite the new value at the next read.
  fade_.active = false;
  renderAlpha_ = a;
}

void Graphic::crossFadeAlpha(float target, double seconds, bool /*ignoreTimeScale*/) {
  // Read before fade_ is replaced, so a fade that interrupts another starts from the alpha reached
  // so far and does not jump.
  float from = renderAlpha();
  int64_t duration = std::llround(seconds * 1e6);
  // A duration that rounds to zero or less, or a graphic that is switched off, takes the target
  // value at once.
  if (duration <= 0 || !isActiveAndEnabled()) {
    setRenderAlpha(target);
    return;
  }
  fade_ = {true, from, target, nowMicros(), duration};
}

bool Graphic::fading() const {
  // Called for its side effect: it closes a fade whose time has run out, which would otherwise
  // still count as active.
  renderAlpha();
  return fade_.active;
}

float Graphic::visibleAlpha() const { return color.a * tint.a * renderAlpha() * groupAlpha(go()); }
float Graphic::visibleAlpha(GroupAlphas& memo) const { return color.a * tint.a * renderAlpha() * groupAlpha(go(), memo); }

Canvas* Graphic::canvas() const {
  // The search starts at the object itself, so an enabled canvas on the same object wins over one
  // further up. The result is null when there is none.
  for (const GameObject* p = &go(); p; p = p->parent())
    if (Canvas* c = enabledOn<Canvas>(*p)) return c;
  return nullptr;
}

void Graphic::OnEnable() { setAllDirty(); }

void Graphic::OnDisable() {
  // The fade stops where it is.
  renderAlpha();
  // Dropped only after the read above has stored the alpha for this moment; otherwise renderAlpha_
  // would keep whatever the last read left in it.
  fade_.active = false;
}

// The rectangle is relative to the pivot. A size of 100 x 40 with pivot (0.5, 0) gives x from -50
// to 50 and y from 0 to 40.
Rect Graphic::localRect() const {
  Vec2 s = go().rectSize();
  Vec2 p = go().tf().pivot;
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

void Graphic::onPopulateMesh(VertexHelper& vh) {
  vh.clear();
  Rect r = localRect();
  // Only the graphic's own colour goes into the vertices. Tint, render alpha and group alpha are
  // left to visibleAlpha and the tint field, so a fade does not alter the mesh.
  Color32 c = Color32::from(color);
  vh.addUIVertexQuad({UIVertex{{r.x, r.y, 0}, c, {0, 0}}, UIVertex{{r.x, r.y + r.h, 0}, c, {0, 1}},
                      UIVertex{{r.x + r.w, r.y + r.h, 0}, c, {1, 1}}, UIVertex{{r.x + r.w, r.y, 0}, c, {1, 0}}});
}

const VertexHelper& Graphic::mesh() {
  if (dirty_ && isActiveAndEnabled()) {
    // Cleared before populating, so a change that marks the graphic dirty during onPopulateMesh is
    // kept for the next call. While the graphic is off, the flag stays set and the old mesh is
    // returned.
    dirty_ = false;
    mesh_.clear();
    onPopulateMesh(mesh_);
    ++rebuilds_;
  }
  return mesh_;
}

int Graphic::rebuildCount() {
  // Brings the mesh up to date first, so a pending rebuild is part of the count.
  mesh();
  return rebuilds_;
}

// Returns a reference to one process-wide hook; assigning to it installs a size lookup.
Image::SizeLookup& Image::pictureSizeSource() {
  static SizeLookup lookup;
  return lookup;
}

namespace {
std::optional<std::pair<int, int>> pictureSize(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // An installed hook has the last word: the picture store is not asked, even when the hook knows
  // no size.
  if (auto& src = Image::pictureSizeSource()) return src(name);
#ifdef ZELTO_UI_HAVE_ASSETS
  return assets().pictureSize(name);
#else
  return std::nullopt;
#endif
}

bool applyNativeSize(GameObject& o, const std::string& name) {
  auto size = pictureSize(name);
  if (!size) {
    log("setNativeSize: no size known for picture '" + name + "' on " + o.name());
    return false;
  }
  // Bringing both anchors to one point makes sizeDelta the full size. With stretched anchors it
  // would be added to the span taken from the parent. When the picture's size is unknown, neither
  // field is touched.
  o.tf().anchorMax = o.tf().anchorMin;
  o.tf().sizeDelta = {static_cast<float>(size->first), static_cast<float>(size->second)};
  return true;
}
}  // namespace

bool Image::setNativeSize() {
  if (!applyNativeSize(go(), sprite)) return false;
  setAllDirty();
  return true;
}

bool RawImage::setNativeSize() {
  if (!applyNativeSize(go(), texture)) return false;
  // Scales the native size to the part of the texture that is shown: a 200 wide picture with
  // uvRect.w of 0.5 becomes 100 wide.
  go().tf().sizeDelta = {go().tf().sizeDelta.x * uvRect.w, go().tf().sizeDelta.y * uvRect.h};
  setAllDirty();
  return true;
}

// Removes only the listed tags; a '<' with no '>' after it, or around an unlisted name, stays as
// text. "<color=red>5</color> < 6" becomes "5 < 6". Names are compared with case.
std::string Text::plainText() const {
  if (!supportRichText) return text;
  static const char* tags[] = {"b", "i", "size", "color", "material", "quad"};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string::npos) {
        std::string inner = text.substr(i + 1, close - i - 1);
        if (!inner.empty() && inner[0] == '/') inner.erase(0, 1);
        // The name ends at the first '=' or space, so "size=20" is looked up as "size"; the slash
        // of a closing tag was taken off just above.
        std::string name = inner.substr(0, inner.find_first_of("= "));
        bool known = std::any_of(std::begin(tags), std::end(tags), [&](const char* t) { return name == t; });
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

namespace {
std::vector<size_t> lineLengths(const std::string& s) {
  std::vector<size_t> out;
  for (const std::string& line : text::split(s, '\n')) out.push_back(text::length(line));
  return out;
}
}  // namespace

float Text::preferredWidth() const {
  size_t longest = 0;
  for (size_t n : lineLengths(plainText())) longest = std::max(longest, n);
  // An estimate that takes each character as half the font size wide: a longest line of 10 at size
  // 20 gives 100. Real glyph widths are not consulted.
  return static_cast<float>(longest) * fontSize * 0.5f;
}

float Text::preferredHeight() const {
  auto lens = lineLengths(plainText());
  float width = go().rectSize().x;
  size_t lines = 0;
  if (horizontalOverflow == HorizontalWrapMode::Wrap && width > 0 && fontSize > 0) {
    // At least one character per line, which keeps the division below from dividing by zero in a
    // very narrow box. Width 100 at size 20 holds 10 per line, so 25 characters take (25 + 9) / 10
    // = 3 lines. Word boundaries are not considered.
    size_t perLine = std::max<size_t>(1, static_cast<size_t>(width / (fontSize * 0.5f)));
    for (size_t n : lens) lines += std::max<size_t>(1, (n + perLine - 1) / perLine);
  } else {
    lines = lens.size();
  }
  // Empty text still reserves the height of one line.
  if (text.empty()) lines = 1;
  return static_cast<float>(lines) * fontSize * 1.15f * lineSpacing;
}

void LineGraphic::onPopulateMesh(VertexHelper& vh) {
  vh.clear();
  Color32 c = Color32::from(color);
  float h = thickness / 2;
  bool havePrev = false;
  UIVertex prevTop{}, prevBottom{};
  // Starting at 1 makes a list of no points or one point draw nothing, without subtracting from an
  // unsigned size.
  for (size_t i = 1; i < points.size(); ++i) {
    Vec2 a = points[i - 1], b = points[i];
    Vec2 d = b - a;
    float len = d.length();
    // The normal is the direction turned a quarter left and scaled to half the thickness: d = (10,
    // 0) with h = 2 gives (0, 2). Two equal points have no direction, so a fixed upward normal
    // avoids dividing by zero.
    Vec2 n = len > 1e-6f ? Vec2{-d.y / len * h, d.x / len * h} : Vec2{0, h};
    UIVertex k1{Vec3(a - n), c, {0, 0}}, k2{Vec3(a + n), c, {0, 1}};
    UIVertex k3{Vec3(b + n), c, {1, 1}}, k4{Vec3(b - n), c, {1, 0}};
    // Joins the end edge of the previous segment to the start edge of this one; the first segment
    // has no predecessor and skips it.
    if (havePrev) vh.addUIVertexQuad({prevBottom, prevTop, k2, k1});  // fills the bend
    vh.addUIVertexQuad({k1, k2, k3, k4});
    prevTop = k3;
    prevBottom = k4;
    havePrev = true;
  }
}

// ------------------------------------------------------------------ selectables

bool Selectable::isInteractable() const { return interactable && groupsAllowInteraction(go()); }

Color Selectable::stateTint() const {
  if (transition != Transition::ColorTint) return Color::white();
  // The order is the priority: disabled beats pressed, and pressed beats hovered.
  Color c = !isInteractable() ? colors.disabledColor
            : pressed_        ? colors.pressedColor
            : hovered_        ? colors.highlightedColor
                              : colors.normalColor;
  const float m = colors.colorMultiplier;
  // The multiplier can brighten, but each channel stops at 1: with a multiplier of 2, 0.4 becomes
  // 0.8 and 0.7 becomes 1.
  return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::LateUpdate() {
  // Recomputed at every LateUpdate, so a change in the colours or in a CanvasGroup above shows
  // without any notification.
  if (Graphic* g = ownGraphic()) g->tint = stateTint();
}

void Selectable::OnDisable() {
  // LateUpdate no longer refreshes the tint once the component is off, so it goes back to white,
  // which leaves the graphic's colour as it is.
  if (Graphic* g = ownGraphic()) g->tint = Color::white();
}

Graphic* Selectable::ownGraphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return go().get<Graphic>();
}

void Selectable::select() { eventSystem().setSelected(gameObject()); }

void Selectable::OnPointerDown(PointerEvent& e) {
  if (e.button != 0) return;
  if (isInteractable()) select();
  // Recorded even when the control is not interactable; stateTint tests the disabled state first,
  // so the press does not show then.
  pressed_ = true;
}
void Selectable::OnPointerUp(PointerEvent& e) {
  if (e.button == 0) pressed_ = false;
}
void Selectable::OnPointerEnter(PointerEvent&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEvent&) { hovered_ = false; }

// Clicks come through here too, so a press made from code obeys the same active and interactable
// checks.
void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick.invoke();
}

void Button::OnPointerClick(PointerEvent& e) {
  if (e.button == 0) press();
}

// --- toggle

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  // No change means no callback. This also ends the recursion when a group switches off members
  // that are already off.
  if (isOn_ == on) return;
  // Stored before the group is told. Members switched off by the group enter set() themselves and
  // ask anyTogglesOn, which must already see this toggle on, or they would switch themselves back
  // on.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // Switching off the last lit toggle of a group without allowSwitchOff puts it back on, and
    // onValueChanged then reports true.
    if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;
      g->notifyToggleOn(this, notify);
    }
  }
  showCheck();
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showCheck() {
  if (Graphic* g = graphic.get()) g->setRenderAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::setGroup(ToggleGroup* g) {
  // Leaves the old group before joining the new one. An inactive toggle only stores the handle and
  // is registered by OnEnable.
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(this);
  group_ = Comp<ToggleGroup>(g);
  if (g && isActiveAndEnabled()) {
    g->registerToggle(this);
    // A toggle that joins while on takes over: the other members are switched off.
    if (isOn_) g->notifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEvent& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->registerToggle(this);
  showCheck();
}

void Toggle::OnDisable() {
  // This override replaces the base one, so the tint reset has to be called explicitly. Leaving
  // the group below means a disabled toggle neither counts as on nor gets switched off by the
  // others.
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(this);
}

void ToggleGroup::registerToggle(Toggle* t) {
  // Both setGroup and OnEnable can register the same toggle; the second time is ignored.
  for (auto& h : toggles_)
    if (h.get() == t) return;
  toggles_.push_back(Comp<Toggle>(t));
}

void ToggleGroup::unregisterToggle(Toggle* t) {
  // Handles to toggles that no longer exist are swept out along the way.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [t](const Comp<Toggle>& h) { return !h || h.get() == t; }),
                 toggles_.end());
}

void ToggleGroup::notifyToggleOn(Toggle* t, bool notify) {
  // Works on a copy, because callbacks of the toggles switched off may register or unregister
  // members and upset the loop. Handles are resolved one by one, so a toggle destroyed by an
  // earlier callback is skipped.
  auto copy = toggles_;
  for (auto& h : copy) {
    Toggle* o = h.get();
    if (!o || o == t) continue;
    if (notify)
      o->setIsOn(false);
    else
      o->setIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Comp<Toggle>& h) { return h && h->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (auto& h : toggles_)
    if (h && h->isOn()) out.push_back(h.get());
  return out;
}

void ToggleGroup::ensureValidState() {
  if (allowSwitchOff) return;
  // Dead handles go first, since front() is dereferenced below. With none on, the first registered
  // toggle is switched on; with several on, the first of them stays.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [](const Comp<Toggle>& h) { return !h; }), toggles_.end());
  if (toggles_.empty()) return;
  auto on = activeToggles();
  if (on.empty()) {
    toggles_.front()->setIsOn(true);
  } else if (on.size() > 1) {
    notifyToggleOn(on.front());
  }
}

// --- input field

bool InputField::accepts(std::string_view ch, std::string_view sofar) const {
  if (ch.empty()) return false;
  unsigned char c = static_cast<unsigned char>(ch[0]);
  // ch is one whole character, possibly of several bytes, so a single byte means ASCII and the
  // digit and isalnum tests apply only then.
  bool ascii = ch.size() == 1;
  bool digit = ascii && c >= '0' && c <= '9';
  switch (contentType) {
    case ContentType::IntegerNumber:
      // A minus is taken only as the first character kept.
      return digit || (ch == "-" && sofar.empty());
    case ContentType::DecimalNumber:
      // One point at most: "1.2.3" is filtered to "1.23".
      return digit || (ch == "-" && sofar.empty()) || (ch == "." && sofar.find('.') == std::string_view::npos);
    case ContentType::Pin:
      return digit;
    case ContentType::Alphanumeric:
      return ascii && std::isalnum(c);
    case ContentType::Name:
      return ch == " " || ch == "'" || text::isLetter(ch);
    case ContentType::EmailAddress:
      return ascii && (std::isalnum(c) || std::string_view("!#$%&'*+-/=?^_`{|}~.@").find(static_cast<char>(c)) !=
                                              std::string_view::npos);
    default:
      // Other content types take everything, except line breaks in a single-line field.
      return lineType != LineType::SingleLine || (ch != "\n" && ch != "\r");
  }
}

std::string InputField::filtered(std::string_view s) const {
  std::string out;
  size_t count = 0;
  for (const std::string& ch : text::chars(s)) {
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    // Judged against what has been kept, not against the raw input: for an integer field " -5"
    // loses its space and the minus still counts as first, giving "-5". The limit likewise counts
    // kept characters, and a limit of 0 or less means none.
    if (!accepts(ch, out)) continue;
    out += ch;
    ++count;
  }
  return out;
}

void InputField::setText(std::string s) {
  std::string v = filtered(s);
  // Compared after filtering, so input that differs only in rejected characters causes no
  // callback.
  if (v == text_) return;
  text_ = std::move(v);
  updateLabel();
  onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string s) {
  text_ = filtered(s);
  updateLabel();
}

void InputField::typeText(std::string_view s) {
  if (readOnly) return;
  for (const std::string& ch : text::chars(s)) {
    // Checked again for each character, as the callback below may have changed the text. Each
    // accepted character updates the label and fires onValueChanged separately.
    if (characterLimit > 0 && text::length(text_) >= static_cast<size_t>(characterLimit)) break;
    if (!accepts(ch, text_)) continue;
    text_ += ch;
    updateLabel();
    onValueChanged.invoke(text_);
  }
}

void InputField::deleteLast() {
  if (readOnly || text_.empty()) return;
  size_t n = text::length(text_);
  text_ = text::left(text_, n - 1);
  updateLabel();
  onValueChanged.invoke(text_);
}

std::string InputField::displayText() const {
  // Only the displayed text is masked; text_ and the callbacks carry the real password.
  if (contentType == ContentType::Password) return std::string(text::length(text_), '*');
  return text_;
}

void InputField::updateLabel() {
  if (Text* t = textComponent.get()) t->text = displayText();
  if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty());
}

void InputField::activate() {
  if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
  // Set before the selection changes, so a call that comes back here through the event system
  // stops at the check above.
  focused_ = true;
  EventSystem& es = eventSystem();
  if (es.selected() != gameObject()) es.setSelected(gameObject());
}

void InputField::deactivate() {
  if (!focused_) return;
  // Cleared before the callback, so a listener that calls deactivate again does not fire onEndEdit
  // twice.
  focused_ = false;
  onEndEdit.invoke(text_);
}

bool InputField::deviceKeyboardVisible() {
  if (!Engine::exists() || Device::platform() != RuntimePlatform::Android) return false;
  // True only on Android, and only while a focused field exists whose keyboardType is not -1.
  for (InputField* f : engine().findObjectsOfType<InputField>())
    if (f->isFocused() && f->keyboardType != -1) return true;
  return false;
}

void InputField::OnPointerClick(PointerEvent& e) {
  if (e.button != 0) return;
  activate();
}

// --- dropdown

void Dropdown::setValue(int v) {
  if (options.empty()) return;
  // With three options, 7 becomes 2 and -1 becomes 0. The equality test follows the clamp, so an
  // out-of-range request for the option already chosen stays silent.
  v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) return;
  value_ = v;
  refreshShownValue();
  onValueChanged.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int v) {
  value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, ""});
  refreshShownValue();
}

void Dropdown::addOptions(const std::vector<OptionData>& opts) {
  options.insert(options.end(), opts.begin(), opts.end());
  refreshShownValue();
}

void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  // The options list can be changed directly, so value_ may point past its end; the caption is
  // then blanked and the caption image switched off.
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = o ? o->text : "";
  if (Image* i = captionImage.get()) {
    i->sprite = o ? o->image : "";
    i->setEnabled(!i->sprite.empty());
  }
}

namespace {
// An option of the open list reads as the field shows its choice: the caption's typeface, size,
// colour and alignment, in the place the caption takes inside the field.
void itemComoLegenda(const Dropdown& d, Text& t, float escalaItem) {
  const Text* c = d.captionText.get();
  if (!c) return;
  // Converts the caption's local units into the item's: a caption at scale 2 and an item at scale
  // 1 turn font size 20 into 40. An item scale of zero or less falls back to 1.
  const float escala = escalaItem > 0 ? c->go().lossyScale().x / escalaItem : 1;
  t.font = c->font;
  t.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(c->fontSize) * escala)));
  t.fontStyle = c->fontStyle;
  t.alignment = c->alignment;
  t.color = c->color;
  // Anchors and offsets mean something only relative to the parent. They are copied just when the
  // caption sits directly in the field, whose place the item takes for the label.
  if (c->go().parent() != &d.go()) return;
  const Transform& f = c->go().tf();
  Transform& l = t.go().tf();
  l.anchorMin = f.anchorMin;
  l.anchorMax = f.anchorMax;
  l.pivot = f.pivot;
  // Sizes and offsets are lengths and need the scale; the anchors and pivot above are fractions
  // and are copied as they are.
  l.sizeDelta = {f.sizeDelta.x * escala, f.sizeDelta.y * escala};
  const Vec2 p = c->go().anchoredPosition();
  t.go().setAnchoredPosition({p.x * escala, p.y * escala});
}
}  // namespace

void Dropdown::show() {
  if (isExpanded() || !isActiveAndEnabled() || !isInteractable()) return;
  GameObject* rootObj = nullptr;
  // Runs on to the top without stopping at the first match, so the list is attached to the
  // outermost enabled canvas and not to a nested one.
  for (GameObject* p = gameObject(); p; p = p->parent())
    if (enabledOn<Canvas>(*p)) rootObj = p;
  if (!rootObj) {
    log("dropdown " + go().name() + " is not under a canvas");
    return;
  }
  Scene* scene = go().scene();
  Rect me = go().worldRect();
  float sw = static_cast<float>(Input::screenWidth()), sh = static_cast<float>(Input::screenHeight());

  GameObject* blocker = scene->createUI("Blocker", rootObj, Rect{0, 0, 0, 0});
  blocker->tf().anchorMin = {0, 0};
  blocker->tf().anchorMax = {1, 1};
  blocker->setPosition(Vec3(Vec2{sw / 2, sh / 2}));
  auto* bc = blocker->add<Canvas>();
  bc->overrideSorting = true;
  // One below the list's 30000: the blocker covers the rest of the UI, but the items stay above
  // it. Its clear Image and Button turn a click outside the list into hide().
  bc->sortingOrder = 29999;
  blocker->add<Image>()->color = Color::clear();
  // The callback holds a handle, not this, so a click after the dropdown is gone does nothing.
  Comp<Dropdown> self = handle<Dropdown>();
  blocker->add<Button>()->onClick.add([self] {
    if (self) self->hide();
  });

  float ih = me.h > 0 ? me.h : 30, iw = me.w > 0 ? me.w : 160;
  float lh = ih * static_cast<float>(options.size());
  float top = me.y;  // below the dropdown
  // me.y is the field's lower edge. With y = 100, height 30 and five options the list needs 150:
  // below it would reach -50, so on a 600 high screen top becomes 100 + 30 + 150 = 280 and the
  // list covers 130 to 280. If neither side has room it stays below.
  if (top - lh < 0 && me.y + me.h + lh <= sh) top = me.y + me.h + lh;  // above when it fits better
  GameObject* list = scene->createUI("Dropdown List", rootObj, Rect{0, 0, iw, lh});
  list->setPosition(Vec3(Vec2{me.x + iw / 2, top - lh / 2}));
  auto* lc = list->add<Canvas>();
  lc->overrideSorting = true;
  lc->sortingOrder = 30000;
  list->add<Image>();
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* it = scene->createUI("Item " + std::to_string(i) + ": " + options[i].text, list, Rect{0, 0, iw, ih});
    // The first option is at the top. With top = 100 and a height of 30 the centres are at 85, 55
    // and 25.
    it->setPosition(Vec3(Vec2{me.x + iw / 2, top - ih * (static_cast<float>(i) + 0.5f)}));
    it->add<Image>();
    auto* di = it->add<DropdownItem>();
    di->owner = self;
    di->index = static_cast<int>(i);
    GameObject* label = scene->createUI("Item Label", it, Rect{0, 0, 0, 0});
    label->tf().anchorMin = {0, 0};
    label->tf().anchorMax = {1, 1};
    Text* t = label->add<Text>();
    t->text = options[i].text;
    itemComoLegenda(*this, *t, it->lossyScale().x);
  }
  list_ = list;
  blocker_ = blocker;
}

void Dropdown::hide() {
  if (!Engine::exists()) return;
  if (GameObject* l = list_.get()) engine().destroy(l);
  if (GameObject* b = blocker_.get()) engine().destroy(b);
  // Emptying both handles makes a second hide() do nothing.
  list_ = Obj();
  blocker_ = Obj();
}

GameObject* Dropdown::item(int i) const {
  GameObject* l = list_.get();
  // The list's children are its items, created in option order, so the child index is the option
  // index.
  if (!l || i < 0 || static_cast<size_t>(i) >= l->childCount()) return nullptr;
  return l->child(static_cast<size_t>(i));
}

void Dropdown::chooseItem(int i) {
  // Closed before the value changes, so listeners of onValueChanged run with the list already
  // gone. Choosing the present option only closes it.
  hide();
  setValue(i);
}

void Dropdown::OnPointerClick(PointerEvent& e) {
  if (e.button == 0) show();
}

void DropdownItem::OnPointerClick(PointerEvent& e) {
  if (e.button != 0) return;
  if (Dropdown* d = owner.get()) d->chooseItem(index);
}

// ------------------------------------------------------------------ scroll view

Rect ScrollRect::viewRect() const {
  GameObject* v = viewport.get();
  return v ? v->worldRect() : go().worldRect();
}

Vec2 ScrollRect::normalizedPosition() const {
  GameObject* c = content.get();
  if (!c) return {0, 0};
  Rect view = viewRect(), cr = c->worldRect();
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    // Content that fits has no scroll range, and dividing by it could mean dividing by zero.
    // Otherwise 0 aligns the lower or left edges and 1 the upper or right: a view of 100 at 0 over
    // content of 300 at -50 gives 50 / 200 = 0.25.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
  };
  return {axis(view.x, view.w, cr.x, cr.w), axis(view.y, view.h, cr.y, cr.h)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  GameObject* c = content.get();
  if (!c) return;
  Rect view = viewRect(), cr = c->worldRect();
  Vec3 pos = c->position();
  // Moves by the distance between the wanted and the present left edge, so the content's pivot
  // does not matter. For a view of 100 at 0, content of 300 and p.x = 0.25 the wanted edge is -50.
  // An axis on which the content fits is left alone.
  if (cr.w > view.w) pos.x += (view.x - clamp01(p.x) * (cr.w - view.w)) - cr.x;
  if (cr.h > view.h) pos.y += (view.y - clamp01(p.y) * (cr.h - view.h)) - cr.y;
  c->setPosition(pos);
  onValueChanged.invoke(normalizedPosition());
}

// The other axis is read and written back, which also brings it into 0 to 1 if the content had
// been dragged beyond its range.
void ScrollRect::setHorizontalNormalizedPosition(float v) { setNormalizedPosition({v, normalizedPosition().y}); }
void ScrollRect::setVerticalNormalizedPosition(float v) { setNormalizedPosition({normalizedPosition().x, v}); }

void ScrollRect::clampContent() {
  GameObject* c = content.get();
  if (!c || movementType == MovementType::Unrestricted) return;
  Rect view = viewRect(), cr = c->worldRect();
  Vec3 pos = c->position();
  auto fix = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    if (contentSize <= viewSize) return 0.0f;
    // The content must cover the view: for a view from 0 to 100 and content of 300 its lower edge
    // may lie between -200 and 0, so an edge at 30 is moved back by 30.
    float lo = viewMin + viewSize - contentSize, hi = viewMin;
    return std::clamp(contentMin, lo, hi) - contentMin;
  };
  pos.x += fix(view.x, view.w, cr.x, cr.w);
  pos.y += fix(view.y, view.h, cr.y, cr.h);
  c->setPosition(pos);
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  if (e.button == 0 && isActiveAndEnabled()) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
  GameObject* c = content.get();
  if (!dragging_ || !c) return;
  Vec2 before = normalizedPosition();
  Rect view = viewRect(), cr = c->worldRect();
  Vec3 pos = c->position();
  if (horizontal && (cr.w > view.w || movementType == MovementType::Unrestricted)) pos.x += e.delta.x;
  if (vertical && (cr.h > view.h || movementType == MovementType::Unrestricted)) pos.y += e.delta.y;
  c->setPosition(pos);
  // Clamped before the position is compared, so pulling against the edge moves nothing and fires
  // no callback.
  clampContent();
  Vec2 after = normalizedPosition();
  if (!(after == before)) onValueChanged.invoke(after);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

// ------------------------------------------------------------------ layout

float preferredSizeOf(const GameObject& o, int axis) {
  // The sources in order of precedence: an explicit LayoutElement value, the layout group's own
  // measure, the text's estimate, and last the present size. A negative LayoutElement value means
  // unset and falls through. Nested groups recurse through preferredSize.
  if (LayoutElement* le = enabledOn<LayoutElement>(o)) {
    float v = axis == 0 ? le->preferredWidth : le->preferredHeight;
    if (v >= 0) return v;
  }
  if (LayoutGroup* g = enabledOn<LayoutGroup>(o)) {
    Vec2 p = g->preferredSize();
    return axis == 0 ? p.x : p.y;
  }
  if (Text* t = enabledOn<Text>(o)) return axis == 0 ? t->preferredWidth() : t->preferredHeight();
  Vec2 s = o.rectSize();
  return axis == 0 ? s.x : s.y;
}

namespace {
float minSizeOf(const GameObject& o, int axis) {
  if (LayoutElement* le = enabledOn<LayoutElement>(o)) {
    float v = axis == 0 ? le->minWidth : le->minHeight;
    if (v >= 0) return v;
  }
  return 0;
}
float flexibleOf(const GameObject& o, int axis) {
  if (LayoutElement* le = enabledOn<LayoutElement>(o)) {
    float v = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
    if (v >= 0) return v;
  }
  return 0;
}
float comp(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void setComp(Vec2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }
}  // namespace

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
  std::vector<GameObject*> out;
  for (GameObject* c : go().children()) {
    // Switched-off children and those without a rectangle take no slot and leave no gap; neither
    // do those whose LayoutElement ignores the layout.
    if (c->destroyed() || !c->activeInHierarchy() || !c->tf().isRect) continue;
    if (LayoutElement* le = enabledOn<LayoutElement>(*c); le && le->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

void LayoutGroup::place(GameObject& child, Vec2 offset, Vec2 size) const {
  Transform& t = child.tf();
  t.anchorMin = t.anchorMax = {0, 1};
  t.sizeDelta = size;
  // Turns a top-left offset with y down into a pivot position with y up. Offset (10, 20), size
  // (100, 40) and a centred pivot give (60, -40). The anchors above must be at the parent's top
  // left for this to hold, so the child's own are overwritten.
  child.setAnchoredPosition({offset.x + size.x * t.pivot.x, -(offset.y + size.y * (1 - t.pivot.y))});
}

void HorizontalOrVerticalLayoutGroup::layoutAlong(bool vertical) {
  auto kids = layoutChildren();
  if (kids.empty()) return;
  int main = vertical ? 1 : 0, cross = 1 - main;
  Vec2 size = go().rectSize();
  Vec2 frac = anchorFraction(childAlignment);
  float padMainStart = vertical ? padding.top : padding.left;
  float padMain = vertical ? padding.top + padding.bottom : padding.left + padding.right;
  float padCrossStart = vertical ? padding.left : padding.top;
  float padCross = vertical ? padding.left + padding.right : padding.top + padding.bottom;
  bool controlMain = vertical ? childControlHeight : childControlWidth;
  bool controlCross = vertical ? childControlWidth : childControlHeight;
  bool expandMain = vertical ? childForceExpandHeight : childForceExpandWidth;
  bool expandCross = vertical ? childForceExpandWidth : childForceExpandHeight;

  std::vector<float> pref, flex;
  float total = 0, totalFlex = 0;
  for (GameObject* k : kids) {
    float p = controlMain ? std::max(minSizeOf(*k, main), preferredSizeOf(*k, main)) : comp(k->rectSize(), main);
    float f = controlMain ? flexibleOf(*k, main) : 0;
    // Forced expansion gives each child a weight of at least 1; larger flexible values keep their
    // greater share.
    if (expandMain) f = std::max(f, 1.0f);
    pref.push_back(p);
    flex.push_back(f);
    total += p;
    totalFlex += f;
  }
  float avail = comp(size, main) - padMain;
  float used = total + spacing * static_cast<float>(kids.size() - 1);
  // Never negative: when the children need more than there is, they keep their sizes and run past
  // the end.
  float extra = std::max(0.0f, avail - used);
  // Spare room either goes to flexible slots or shifts the whole row by the alignment. With 300
  // available, two children of 100 and spacing 20, the spare is 80: centred it gives a lead of 40,
  // with weights 1 and 3 it gives slots of 120 and 160.
  float lead = totalFlex > 0 ? 0 : extra * comp(frac, main);
  float availCross = comp(size, cross) - padCross;

  float pos = padMainStart + lead;
  for (size_t i = 0; i < kids.size(); ++i) {
    GameObject& k = *kids[i];
    float slot = pref[i] + (totalFlex > 0 ? extra * flex[i] / totalFlex : 0);
    Vec2 cur = k.rectSize();
    float childMain = controlMain ? slot : comp(cur, main);
    // A child that keeps its own size is aligned inside its slot, which may have grown larger than
    // the child.
    float mainOff = pos + (slot - childMain) * comp(frac, main);
    float childCross;
    if (controlCross) {
      float p = std::max(minSizeOf(k, cross), preferredSizeOf(k, cross));
      // Across the row a child fills the space when expanded or flexible; otherwise it gets its
      // preferred size, capped at the space there is.
      childCross = expandCross || flexibleOf(k, cross) > 0 ? availCross : std::min(p, availCross);
    } else {
      childCross = comp(cur, cross);
    }
    float crossOff = padCrossStart + (availCross - childCross) * comp(frac, cross);
    Vec2 off, sz;
    setComp(off, main, mainOff);
    setComp(off, cross, crossOff);
    setComp(sz, main, childMain);
    setComp(sz, cross, childCross);
    place(k, off, sz);
    // Advances by the slot and not by the child's size, so the spare room stays with its owner.
    pos += slot + spacing;
  }
}

Vec2 HorizontalOrVerticalLayoutGroup::preferredAlong(bool vertical) const {
  auto kids = layoutChildren();
  int main = vertical ? 1 : 0, cross = 1 - main;
  bool controlMain = vertical ? childControlHeight : childControlWidth;
  bool controlCross = vertical ? childControlWidth : childControlHeight;
  float sum = 0, widest = 0;
  for (GameObject* k : kids) {
    sum += controlMain ? preferredSizeOf(*k, main) : comp(k->rectSize(), main);
    widest = std::max(widest, controlCross ? preferredSizeOf(*k, cross) : comp(k->rectSize(), cross));
  }
  // The check matters: size() is unsigned, and subtracting 1 from zero would give a huge spacing.
  // An empty group measures just its padding.
  if (!kids.empty()) sum += spacing * static_cast<float>(kids.size() - 1);
  Vec2 out;
  setComp(out, main, sum + (vertical ? padding.top + padding.bottom : padding.left + padding.right));
  setComp(out, cross, widest + (vertical ? padding.left + padding.right : padding.top + padding.bottom));
  return out;
}

std::pair<int, int> GridLayoutGroup::gridSize(int n) const {
  int cols = 1, rows = 1;
  int count = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    cols = count;
    // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
    rows = (n + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    cols = (n + rows - 1) / rows;
  } else {
    Vec2 size = go().rectSize();
    float w = size.x - padding.left - padding.right;
    // A row has one gap fewer than cells, so one spacing is added before dividing: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing
    // an exactly fitting column.
    cols = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    rows = (n + cols - 1) / cols;
  }
  return {std::max(1, cols), std::max(1, rows)};
}

void GridLayoutGroup::layoutNow() {
  auto kids = layoutChildren();
  if (kids.empty()) return;
  int n = static_cast<int>(kids.size());
  auto [cols, rows] = gridSize(n);
  // Counts the columns really occupied, so two cells in a four-column grid are aligned as a block
  // of two.
  int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : (n + rows - 1) / rows;
  int usedRows = startAxis == Axis::Horizontal ? (n + cols - 1) / cols : std::min(rows, n);
  if (startAxis == Axis::Vertical) usedCols = std::min(usedCols, cols);
  Vec2 size = go().rectSize();
  Vec2 need{usedCols * cellSize.x + (usedCols - 1) * spacing.x, usedRows * cellSize.y + (usedRows - 1) * spacing.y};
  Vec2 avail{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  Vec2 frac = anchorFraction(childAlignment);
  // Unlike the row layout this is not held at zero: a centred block of 140 in a space of 100
  // starts 20 before the padding edge.
  Vec2 start{padding.left + (avail.x - need.x) * frac.x, padding.top + (avail.y - need.y) * frac.y};
  bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int col, row;
    if (startAxis == Axis::Horizontal) {
      col = i % cols;
      row = i / cols;
    } else {
      row = i % rows;
      col = i / rows;
    }
    // Mirrors within the occupied columns, so with three in use column 0 becomes 2; rows are
    // mirrored the same way below.
    if (right) col = usedCols - 1 - col;
    if (lower) row = usedRows - 1 - row;
    place(*kids[i], {start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize);
  }
}

Vec2 GridLayoutGroup::preferredSize() const {
  int n = static_cast<int>(layoutChildren().size());
  auto [cols, rows] = gridSize(std::max(1, n));
  // gridSize reports at least one row and column, so an empty grid is set to zero here and
  // measures only its padding.
  if (n == 0) cols = rows = 0;
  return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void ContentSizeFitter::fitNow() {
  Transform& t = go().tf();
  Vec2 s = go().rectSize();
  auto fit = [&](FitMode m, int axis) {
    if (m == FitMode::Unconstrained) return;
    float v = m == FitMode::MinSize ? minSizeOf(go(), axis) : preferredSizeOf(go(), axis);
    // With a stretched parent span of 200 and a sizeDelta of -20 the rectangle is 180 and the
    // stretch 200; a wanted size of 150 is then stored as -50.
    float stretch = comp(s, axis) - comp(t.sizeDelta, axis);  // what the anchors give
    setComp(t.sizeDelta, axis, v - stretch);
  };
  fit(horizontalFit, 0);
  fit(verticalFit, 1);
}

void forceRebuildLayout(GameObject* root) {
  if (!root || root->destroyed()) return;
  std::vector<GameObject*> order;
  root->visit([&](GameObject& o) { order.push_back(&o); }, false);
  // Relies on visit listing a parent before its children. Fitters run in reverse, so inner objects
  // have their size before outer ones measure them; groups then run forwards, so a group has its
  // final size from its parent before it places its own children.
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    for (ContentSizeFitter* f : (*it)->getAll<ContentSizeFitter>())
      if (f->enabled()) f->fitNow();
  for (GameObject* o : order)
    for (LayoutGroup* g : o->getAll<LayoutGroup>())
      if (g->enabled()) g->layoutNow();
}

// ------------------------------------------------------------------ helpers

Vec2 screenToLocalInRect(const GameObject& rect, Vec2 screen) { return rect.worldToLocal(screen); }

std::string uiKind(const GameObject& o) {
  // Widgets are tested before what they are drawn with: an object with both a Button and an Image
  // is a Button. Graphic comes last as the general case.
  if (o.get<Button>()) return "Button";
  if (o.get<Toggle>()) return "Toggle";
  if (o.get<InputField>()) return "InputField";
  if (o.get<Dropdown>()) return "Dropdown";
  if (o.get<ScrollRect>()) return "ScrollRect";
  if (o.get<Text>()) return "Text";
  if (o.get<Image>()) return "Image";
  if (o.get<RawImage>()) return "RawImage";
  if (o.get<LineGraphic>()) return "LineGraphic";
  if (o.get<Graphic>()) return "Graphic";
  return "";
}

std::string uiText(const GameObject& o) {
  // Uses the displayed form, so a password field yields asterisks. A selectable without text of
  // its own falls back to the first Text found among its children.
  if (InputField* f = o.get<InputField>()) return f->displayText();
  if (Dropdown* d = o.get<Dropdown>())
    return d->value() < static_cast<int>(d->options.size()) ? d->options[static_cast<size_t>(d->value())].text : "";
  if (Text* t = o.get<Text>()) return t->text;
  if (o.get<Selectable>())
    if (Text* t = o.getInChildren<Text>()) return t->text;
  return "";
}

Aspect screenAspect() {
  int w = Input::screenWidth(), h = Input::screenHeight();
  // Leaves before the division, as the gcd of two zeros is zero. A 1920 x 1080 screen has a gcd of
  // 120 and gives 16 by 9.
  if (w <= 0 || h <= 0) return {};
  const int g = std::gcd(w, h);
  return {w / g, h / g};
}

float LayoutScaler::scaleFactor() const {
  const float sw = static_cast<float>(Input::screenWidth()) / std::max(1.0f, referenceResolution.x);
  const float sh = static_cast<float>(Input::screenHeight()) / std::max(1.0f, referenceResolution.y);
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blends the width and height ratios as logarithms, then divides by the height ratio. With
  // ratios 1 and 4 and a match of 0.5 the blend is 2 and the result 0.5; a match of 1 gives 1 at
  // any screen size.
  return std::pow(2.0f, std::log2(sw) * (1 - m) + std::log2(sh) * m) / sh;
}

void LayoutScaler::Update() {
  const float f = scaleFactor();
  // Written at every Update, so it follows a change of screen size and overrides any other scale
  // set on this object.
  gameObject()->tf().localScale = {f, f, 1};
}

}  // namespace plat
