#pragma once
// Two seconds into a run the game slows to a crawl behind this full-screen panel and its swipe
// hint; a tap anywhere on it lets the run go at full speed.
#include "engine/core/Component.h"

namespace tw {

class InGameStartPanel : public Behaviour<InGameStartPanel> {
 public:
  static constexpr float kDelay = 2;
  static constexpr float kCrawl = 0.01f;

  Ref<GameObject> arrows;  // template: the swipe hint

  void onStartPanelClick();

  const HandlerTable* handlers() const override;
  void start() override;

 private:
  Task Crawl();
};

}  // namespace tw
