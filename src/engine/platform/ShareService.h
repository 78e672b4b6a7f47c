#pragma once
// The system share sheet: a subject and a text handed to whatever the player picks.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct ShareRecord {
  std::string subject;
  std::string text;
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  // True when the text reached the sheet (or, here, the clipboard).
  virtual bool share(std::string_view subject, std::string_view text) = 0;
  // Every share of this launch, oldest first.
  virtual const std::vector<ShareRecord>& shared() const = 0;
};

}  // namespace tw
