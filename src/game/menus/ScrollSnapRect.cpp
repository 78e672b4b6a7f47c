/*
 * Ties a paging scroll view to the boat menu. awake() settles the scroll direction, takes the
 * opening page from the stored level (3 opens index 2, 0 or less opens index 0) and hooks up the
 * handlers; start() then decides whether markers can be shown. Page requests go to the scroll
 * view, followed by a menu refresh. The current page is always read back from the scroll view, so
 * no second copy of it can drift.
 */
#include "game/menus/ScrollSnapRect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/audio/SoundController.h"
#include "game/menus/MainMenuUI.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {

void ScrollSnapRect::awake() {
  ScrollRect* s = scroll.get();
  if (!s) return;
  // True when both directions are on and also when both are off; either way the view ends up
  // horizontal.
  if (s->horizontal == s->vertical) {
    log::info("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    s->horizontal = true;
    s->vertical = false;
  }
  // "Level" is never written by the game; a damaged value opens on the nearest real page.
  s->startingPage = std::max(Global::storedInt(keys::level), 1) - 1;
  // The handlers capture a Ref and test it at each call, so one that fires after the Ref stops
  // resolving does nothing.
  const Ref<ScrollSnapRect> self(this);
  s->onPageChanged.push_back([self](ScrollRect&) {
    if (ScrollSnapRect* me = self.get()) me->pageChanged();
  });
  if (Button* b = nextButton.get())
    b->addClickHandler([self](Button&) {
      if (ScrollSnapRect* me = self.get()) me->NextScreen();
    });
  if (Button* b = prevButton.get())
    b->addClickHandler([self](Button&) {
      if (ScrollSnapRect* me = self.get()) me->PreviousScreen();
    });
}

void ScrollSnapRect::start() {
  GameObject* icons = pageSelectionIcons.get();
  // Markers need exactly one icon per page; without an icon object they stay off and nothing is
  // logged.
  showMarkers_ = icons && static_cast<int>(icons->transform().childCount()) == pageCount();
  if (icons && !showMarkers_)
    log::info("Different count of pages and selection icons - will not show page selection");
  if (showMarkers_) {
    for (size_t i = 0; i < icons->transform().childCount(); ++i) {
      Image* img = icons->transform().child(i)->gameObject().getComponent<Image>();
      if (!img) log::info("Page selection icon at position {} is missing Image component", i);
      // A missing Image still takes its slot, which keeps marker i lined up with page i;
      // showMarkers() skips the empty one.
      markers_.emplace_back(img);
    }
  }
  showMarkers();
}

void ScrollSnapRect::update() {
  showMarkers();
}

int ScrollSnapRect::_currentPage() const {
  const ScrollRect* s = scroll.get();
  return s ? s->currentPage() : 0;
}

int ScrollSnapRect::pageCount() const {
  const ScrollRect* s = scroll.get();
  return s ? s->pageCount() : 0;
}

void ScrollSnapRect::NextScreen() {
  LerpToPage(_currentPage() + 1);
}

void ScrollSnapRect::PreviousScreen() {
  LerpToPage(_currentPage() - 1);
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
  if (ScrollRect* s = scroll.get()) s->lerpToPage(aPageIndex);
  if (MainMenuUI* m = mainMenuUI.get()) m->setUpPanelScreen();
}

void ScrollSnapRect::SetPage(int aPageIndex) {
  if (ScrollRect* s = scroll.get()) s->setPage(aPageIndex);
  if (MainMenuUI* m = mainMenuUI.get()) m->setUpPanelScreen();
}

void ScrollSnapRect::pageChanged() {
  // A swipe, the arrows or a snap to the nearest page: the button under the carousel follows.
  if (MainMenuUI* m = mainMenuUI.get()) m->setUpPanelScreen();
  showMarkers();
}

void ScrollSnapRect::showMarkers() {
  if (!showMarkers_) return;
  const int page = _currentPage();
  // Starting at -1 lets page 0 be painted on the first call; later calls from update() stop here
  // until the page differs.
  if (page == previousMarker_) return;
  previousMarker_ = page;
  for (size_t i = 0; i < markers_.size(); ++i)
    if (Image* img = markers_[i].get())
      img->color = static_cast<int>(i) == page ? selectedPage : unselectedPage;
}

}  // namespace tw
