#pragma once
// A horizontal page view that snaps, and its page indicator.
//
// The pages are the active children of a scroll view's content, side by side (a horizontal layout
// group lays them out). A drag moves the strip as the scroll view does; when it ends, the strip
// glides to one page: the one nearest the view, or the next one in the drag's direction when the
// drag went at least `swipeThreshold` pixels without passing halfway. "Page p is shown" means the
// page's left edge is on the view's left edge.
//
// The indicator's markers are the active children of its object, in page order (page buttons,
// dots): the current page's marker takes `currentColor`, the others `otherColor`, and a tap on a
// marker goes to its page. Either piece switched off does nothing (no snap, no marks, no jumps).
//
//   auto* snap = vista->add<plat::ScrollSnap>();      // beside the ScrollRect
//   auto* ind = botoes->add<plat::PageIndicator>();
//   ind->snap = plat::Comp<plat::ScrollSnap>(snap);
//   snap->goToPage(0, false);
#include <vector>

#include "platform/core/object.h"
#include "platform/ui/ui.h"

namespace plat {

class ScrollSnap : public Component {
 public:
  Comp<ScrollRect> scroll;  // empty: the scroll view on this object
  float swipeThreshold = 50;
  float transitionSeconds = 0.25f;
  UIEvent<int> onPageChanged;  // with the new page, when a drag, a button or a call changes it

  // The pages in order (active children of the scroll view's content).
  std::vector<GameObject*> pages() const;
  int pageCount() const { return static_cast<int>(pages().size()); }
  // The page shown, or being glided to; 0 without pages.
  int currentPage() const;
  // Shows the page (clamped to the pages), gliding over `transitionSeconds` or at once. The layout
  // under the content is brought up to date first, so pages made this frame count.
  void goToPage(int page, bool animate = true);
  void nextPage() { goToPage(currentPage() + 1); }
  void previousPage() { goToPage(currentPage() - 1); }
  bool gliding() const { return gliding_; }

  void OnEnable() override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void Update() override;

 private:
  ScrollRect* scrollView() const;
  // The page whose left edge is nearest the view's left edge.
  int nearestPage() const;
  void setPage(int page);
  int page_ = 0;
  int dragStartPage_ = 0;
  bool gliding_ = false;
  float fromX_ = 0, toX_ = 0;
  double elapsed_ = 0;
};

class PageIndicator : public Component {
 public:
  Comp<ScrollSnap> snap;
  Color currentColor{0.95f, 0.75f, 0.2f, 1};
  Color otherColor = Color::white();

  std::vector<GameObject*> markers() const;
  // Colours the markers for the snap's current page (also run every frame, late).
  void refresh();
  void LateUpdate() override { refresh(); }
  void OnEnable() override { refresh(); }
};

// Put on each marker by the indicator: a tap on it goes to the marker's page.
class PageMarker : public Component {
 public:
  void OnPointerClick(PointerEvent& e) override;
};

}  // namespace plat
