#include "game/services/ShareToastUI.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace tw {

void ShareToastUI::setMessage(const std::string& text) {
  if (Text* t = messageText.get()) t->setText(text);
}

void ShareToastUI::start() {
  // Real time: the pause screen shares with the game stopped.
  startCoroutine([](Ref<ShareToastUI> self) -> Task {
    co_await waitRealtime(kShowSeconds);
    if (ShareToastUI* s = self.get()) s->world().destroy(s->gameObject());
  }(Ref<ShareToastUI>(this)));
}

}  // namespace tw
