/*
 * Streams changing data through one GL buffer, created on first upload and left bound for the
 * caller.
 */
#include "engine/render/gl/GlStreamBuffer.h"

#include <algorithm>

namespace tw {

GlStreamBuffer::~GlStreamBuffer() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
}

void GlStreamBuffer::bind() const {
  glBindBuffer(target_, buffer_);
}

void GlStreamBuffer::upload(const void* data, size_t bytes) {
  if (!buffer_) glGenBuffers(1, &buffer_);
  glBindBuffer(target_, buffer_);
  // Growth at least doubles: 120 bytes into a capacity of 100 gives 200.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  // Fresh storage spares waiting for draws still reading the old contents.
  glBufferData(target_, static_cast<GLsizeiptr>(std::max<size_t>(capacity_, 16)), nullptr,
               GL_STREAM_DRAW);
  if (bytes) glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace tw
