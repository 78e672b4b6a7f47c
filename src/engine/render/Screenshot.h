#pragma once
// Reading frames back and saving them: the --screenshot option, render tests and bug reports.
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace tw {

// The default framebuffer's pixels as RGBA rows top to bottom, alpha forced opaque.
Texture readFramebuffer(glm::ivec2 size);
// A PNG of the image. False (and a log line) when it is empty or the file cannot be written.
bool writePng(const Texture& image, const std::string& path);
// The image in a PNG file, as RGBA; an empty texture (and a log line) when it cannot be read.
// Render checks compare frames against saved ones with it.
Texture readPng(const std::string& path);

}  // namespace tw
