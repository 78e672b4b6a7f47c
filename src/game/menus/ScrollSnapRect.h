#pragma once
// The boat carousel: one page per boat on an engine scroll view that does the paging (snap,
// fast swipe, nearest page). This adds what the menu needs on top: the page it opens on, the
// page markers, the arrow buttons, and a refresh of the menu whenever the page changes.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace tw {

class Button;
class Image;
class MainMenuUI;
class ScrollRect;

class ScrollSnapRect : public Behaviour<ScrollSnapRect> {
 public:
  Ref<ScrollRect> scroll;              // template: the paging view
  Ref<Button> prevButton;              // template, optional
  Ref<Button> nextButton;              // template, optional
  Ref<GameObject> pageSelectionIcons;  // template, optional: one marker image per page
  glm::vec4 unselectedPage{1, 1, 1, 0.4f};
  glm::vec4 selectedPage{1, 1, 1, 1};
  Ref<MainMenuUI> mainMenuUI;  // template

  int _currentPage() const;
  int pageCount() const;
  void NextScreen();
  void PreviousScreen();
  void LerpToPage(int aPageIndex);
  void SetPage(int aPageIndex);

  void awake() override;
  void start() override;
  void update() override;

 private:
  void showMarkers();
  void pageChanged();
  std::vector<Ref<Image>> markers_;
  int previousMarker_ = -1;
  bool showMarkers_ = false;
};

}  // namespace tw
