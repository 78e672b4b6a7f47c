#pragma once
// GPU copies of textures, keyed by identity: uploaded on first use and again whenever the
// texture's version changes; copies of textures that are gone are freed by sweep(). A null
// or malformed texture draws as plain white.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace tw {

struct RenderStats;

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  GLuint get(const TexturePtr& texture, RenderStats& stats);
  GLuint white() const { return white_; }
  void sweep();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    GLuint id = 0;
    uint64_t version = 0;
    bool valid = false;
    std::weak_ptr<Texture> owner;
  };
  void upload(Entry& e, const Texture& t);

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace tw
