#pragma once
// A GPU buffer refilled every frame (instances, particles, trails, UI). It keeps its storage
// and only grows, so a steady scene allocates nothing; each refill orphans the old contents
// so the driver never stalls on a buffer the GPU is still reading.
#include <cstddef>

#include <epoxy/gl.h>

namespace tw {

class GlStreamBuffer {
 public:
  explicit GlStreamBuffer(GLenum target = GL_ARRAY_BUFFER) : target_(target) {}
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  // Binds the buffer and fills it with `bytes` bytes.
  void upload(const void* data, size_t bytes);
  void bind() const;
  GLuint id() const { return buffer_; }

 private:
  GLenum target_;
  GLuint buffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace tw
