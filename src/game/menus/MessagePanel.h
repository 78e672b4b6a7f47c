#pragma once
// The short banner that reports coins earned. It removes itself 3 s after it first shows; a
// second report within that time changes the text without extending it.
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class MessagePanel : public ScreenUI<MessagePanel> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/MessagePanel";
  static constexpr std::string_view kName = "MessagePanel";
  static constexpr float kShowSeconds = 3;

  Ref<Text> coinsText;  // template

  static MessagePanel* ShowUI(World& world, int coinTemp);

  void start() override;
};

}  // namespace tw
