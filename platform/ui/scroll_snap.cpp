/*
 * Ends each left-button drag of a scroll view on a whole page, and keeps a row of markers in step
 * with the page shown. Pages and markers are read afresh from the active children, so the snap
 * stores just an index. goToPage() fixes both ends of the move, Update() carries the content
 * between them, and a new drag cancels it. A tap on a marker comes back in through goToPage().
 */
#include "platform/ui/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/events.h"
#include "platform/ui/tween.h"

namespace plat {

namespace {
std::vector<GameObject*> activeChildren(const GameObject* o) {
  std::vector<GameObject*> v;
  if (!o) return v;
  for (GameObject* c : o->children())
    if (!c->destroyed() && c->activeSelf()) v.push_back(c);
  return v;
}
}  // namespace

// ------------------------------------------------------------------ snap

ScrollRect* ScrollSnap::scrollView() const { return scroll ? scroll.get() : go().get<ScrollRect>(); }

std::vector<GameObject*> ScrollSnap::pages() const {
  ScrollRect* s = scrollView();
  return activeChildren(s ? s->content.get() : nullptr);
}

// Pages can vanish after page_ was stored, so the index is clamped on reading: 4 with three pages
// left gives 2, and with none it gives 0.
int ScrollSnap::currentPage() const { return std::clamp(page_, 0, std::max(0, pageCount() - 1)); }

int ScrollSnap::nearestPage() const {
  ScrollRect* s = scrollView();
  if (!s) return 0;
  GameObject* v = s->viewport.get();
  const float left = (v ? v : s->gameObject())->worldRect().x;
  int best = 0;
  float bestDist = 0;
  const auto ps = pages();
  for (size_t i = 0; i < ps.size(); ++i) {
    const float d = std::fabs(ps[i]->worldRect().x - left);
    // The strict comparison leaves a tie with the earlier page.
    if (i == 0 || d < bestDist) {
      best = static_cast<int>(i);
      bestDist = d;
    }
  }
  return best;
}

void ScrollSnap::setPage(int page) {
  if (page == page_) return;
  // Stored before the event, so a listener that asks for currentPage() gets the new page.
  page_ = page;
  onPageChanged.invoke(page);
}

void ScrollSnap::goToPage(int page, bool animate) {
  ScrollRect* s = scrollView();
  GameObject* content = s ? s->content.get() : nullptr;
  if (!content) return;
  forceRebuildLayout(content);
  const auto ps = pages();
  if (ps.empty()) {
    gliding_ = false;
    setPage(0);
    return;
  }
  page = std::clamp(page, 0, static_cast<int>(ps.size()) - 1);
  GameObject* v = s->viewport.get();
  const float left = (v ? v : s->gameObject())->worldRect().x;
  fromX_ = content->position().x;
  // Moves the content by the gap between the page and the view: content at 300, view edge at 100
  // and page edge at 500 give -100, a shift of 400 to the left.
  toX_ = fromX_ + left - ps[static_cast<size_t>(page)]->worldRect().x;
  setPage(page);
  if (animate && transitionSeconds > 0 && fromX_ != toX_) {
    gliding_ = true;
    elapsed_ = 0;
    return;
  }
  gliding_ = false;
  Vec3 p = content->position();
  p.x = toX_;
  content->setPosition(p);
}

void ScrollSnap::OnEnable() {
  gliding_ = false;
  // Adopts the page already in view without raising onPageChanged.
  page_ = nearestPage();
}

void ScrollSnap::OnBeginDrag(PointerEvent& e) {
  if (e.button != 0) return;
  gliding_ = false;
  dragStartPage_ = currentPage();
}

void ScrollSnap::OnEndDrag(PointerEvent& e) {
  if (e.button != 0) return;
  int target = nearestPage();
  const float dx = e.position.x - e.pressPosition.x;
  // A short swipe still turns the page: from page 1, dx of -60 with a threshold of 50 makes 2.
  // Going past either end is left to the clamp in goToPage().
  if (target == dragStartPage_ && std::fabs(dx) >= swipeThreshold) target += dx < 0 ? 1 : -1;
  goToPage(target);
}

void ScrollSnap::Update() {
  if (!gliding_) return;
  ScrollRect* s = scrollView();
  GameObject* content = s ? s->content.get() : nullptr;
  // A running drag also moves the content, so the glide gives way to it.
  if (!content || (s && s->dragging())) {
    gliding_ = false;
    return;
  }
  elapsed_ += engine().deltaTime();
  const float t = transitionSeconds > 0 ? static_cast<float>(elapsed_ / transitionSeconds) : 1.0f;
  Vec3 p = content->position();
  p.x = fromX_ + (toX_ - fromX_) * easeValue(Ease::OutCubic, t);
  content->setPosition(p);
  if (t >= 1) gliding_ = false;
}

// ------------------------------------------------------------------ indicator

std::vector<GameObject*> PageIndicator::markers() const { return activeChildren(gameObject()); }

void PageIndicator::refresh() {
  ScrollSnap* s = snap.get();
  if (!s) return;
  const int atual = s->currentPage();
  const auto ms = markers();
  for (size_t i = 0; i < ms.size(); ++i) {
    GameObject* m = ms[i];
    // Added here so that markers created later also answer taps.
    if (!m->get<PageMarker>()) m->add<PageMarker>();
    Graphic* g = nullptr;
    if (Selectable* sel = m->get<Selectable>()) g = sel->ownGraphic();
    if (!g) g = m->get<Graphic>();
    if (g) g->color = static_cast<int>(i) == atual ? currentColor : otherColor;
  }
}

void PageMarker::OnPointerClick(PointerEvent& e) {
  if (e.button != 0) return;
  GameObject* pai = gameObject()->parent();
  PageIndicator* ind = pai ? pai->get<PageIndicator>() : nullptr;
  if (!ind || !ind->isActiveAndEnabled()) return;
  ScrollSnap* s = ind->snap.get();
  if (!s || !s->isActiveAndEnabled()) return;
  const auto ms = ind->markers();
  const auto it = std::find(ms.begin(), ms.end(), gameObject());
  if (it != ms.end()) s->goToPage(static_cast<int>(it - ms.begin()));
  ind->refresh();
}

}  // namespace plat
