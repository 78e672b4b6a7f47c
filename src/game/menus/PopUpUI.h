#pragma once
// The message box: a question with Yes and No, or a notice with OK. Callers show it and hand
// it its data in the same step; the data are read once, at set-up.
#include <functional>
#include <string>
#include <string_view>

#include "game/menus/ScreenUI.h"

namespace tw {

class Text;

class PopUpUI : public ScreenUI<PopUpUI> {
 public:
  using Action = std::function<void()>;
  static constexpr std::string_view kTemplate = "Prefabs/PopUp";
  static constexpr std::string_view kName = "PopUpUI";

  Ref<Text> message;  // template
  Action yesAction;
  std::string msg;            // empty: the template's own text stays
  Ref<GameObject> yesButton;  // template
  Ref<GameObject> noButton;   // template
  Ref<GameObject> okButton;   // template

  void SetData(std::string message, Action yes);
  void OnYesPressed();
  // Closes without running the action; the No and OK buttons lead here too.
  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void start() override;
  void onDestroy() override;

 private:
  void showData();
  void close();

  bool setUp_ = false;  // the data on show are final
};

}  // namespace tw
