/*
 * Passes the text, without the subject, to the writer if one is set, and records both.
 */
#include "engine/platform/ClipboardShare.h"

#include "engine/core/Log.h"

namespace tw {

bool ClipboardShare::share(std::string_view subject, std::string_view text) {
  if (writer_) writer_(text);
  shared_.push_back({std::string(subject), std::string(text)});
  log::info("share: '{}' copied to the clipboard", subject);
  return true;
}

}  // namespace tw
