/*
 * Builds a RIFF file in one forward pass. The sample count is known from the start, so each size
 * field is computed before it is written and nothing has to be patched later. Header integers go
 * through two helpers that fix the byte order themselves, while the samples are copied straight
 * from memory.
 */
#include "engine/audio/WavFile.h"

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

namespace tw {
namespace {

// Splits the value by shifting, so the low byte comes first on any host: 0x1234 goes out as 34 12.
void put16(std::FILE* f, uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}

void put32(std::FILE* f, uint32_t v) {
  put16(f, static_cast<uint16_t>(v));
  put16(f, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool writeWav(const PcmData& pcm, const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!f) {
    log::error("cannot write '{}'", path);
    return false;
  }
  const uint16_t bytesPerSample = pcm.isFloat() ? 4 : 2;
  const auto dataBytes = static_cast<uint32_t>(pcm.sampleCount() * bytesPerSample);
  const auto channels = static_cast<uint16_t>(pcm.channels);
  const auto rate = static_cast<uint32_t>(pcm.sampleRate);
  std::fwrite("RIFF", 1, 4, f.get());
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 make 36, so 1000 bytes
  // of samples give 1036.
  put32(f.get(), 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f.get());
  put32(f.get(), 16);
  put16(f.get(), pcm.isFloat() ? 3 : 1);
  put16(f.get(), channels);
  put32(f.get(), rate);
  // Bytes per second: 44100 Hz, 2 channels and 2 bytes make 176400.
  put32(f.get(), rate * channels * bytesPerSample);
  put16(f.get(), static_cast<uint16_t>(channels * bytesPerSample));
  put16(f.get(), static_cast<uint16_t>(bytesPerSample * 8));
  std::fwrite("data", 1, 4, f.get());
  put32(f.get(), dataBytes);
  // Samples go out little-endian, which is every target we build for.
  std::visit([&](const auto& v) { std::fwrite(v.data(), bytesPerSample, v.size(), f.get()); },
             pcm.samples);
  if (std::ferror(f.get())) {
    log::error("writing '{}' failed", path);
    return false;
  }
  return true;
}

}  // namespace tw
