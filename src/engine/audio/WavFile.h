#pragma once
// Writes a clip as a plain RIFF WAV (16-bit or 32-bit float PCM), so a sound can be checked
// with any audio tool.
#include <string>

#include "engine/audio/AudioClip.h"

namespace tw {

// False (with a log line) when the file cannot be written.
bool writeWav(const PcmData& pcm, const std::string& path);

}  // namespace tw
