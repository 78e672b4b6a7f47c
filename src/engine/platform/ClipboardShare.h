#pragma once
// Sharing on a machine without a share sheet: the text goes to the clipboard, where the player
// pastes it wherever they like (the game says "Copied"). Headless the platform's clipboard is a
// string of its own, so nothing touches the machine's.
#include <functional>

#include "engine/platform/ShareService.h"

namespace tw {

class ClipboardShare final : public ShareService {
 public:
  using Writer = std::function<void(std::string_view)>;
  explicit ClipboardShare(Writer writer) : writer_(std::move(writer)) {}

  bool share(std::string_view subject, std::string_view text) override;
  const std::vector<ShareRecord>& shared() const override { return shared_; }

 private:
  Writer writer_;
  std::vector<ShareRecord> shared_;
};

}  // namespace tw
