#pragma once
// A short card after a share: "Copied", and the message the player can now paste.
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class ShareToastUI : public ScreenUI<ShareToastUI> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/ShareToast";
  static constexpr std::string_view kName = "ShareToastUI";
  static constexpr float kShowSeconds = 2.5f;

  Ref<Text> messageText;  // template

  void setMessage(const std::string& text);
  void start() override;
};

}  // namespace tw
