/*
 * Picks the mixer in a fixed order: mute is tested first, so a muted run never tries a device, and
 * a failed open falls back to silence instead of reaching the caller as an error.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"
#include "engine/core/Log.h"

namespace tw {

std::unique_ptr<AudioBackend> AudioBackend::open(const AudioOptions& options) {
  if (options.mute) {
    log::info("audio: muted, sounds stay silent");
    return std::make_unique<SilentBackend>();
  }
  std::string why;
  if (auto al = OpenAlBackend::open(options.device, why)) {
    log::debug("audio: playing on '{}'", al->deviceName());
    return al;
  }
  log::warn("audio: {}; the game goes on without sound", why);
  return std::make_unique<SilentBackend>();
}

}  // namespace tw
