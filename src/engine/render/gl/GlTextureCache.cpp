/*
 * Keeps one GL texture for each Texture object it has been asked about and hands out the id to
 * bind. get() is the way in: it compares the entry with the live texture, lets upload() refill it
 * when it is new or stale, and falls back to the white pixel made in the constructor. Entries
 * leave the map through sweep() alone, so it has to be called from time to time. The constructor
 * and destructor make GL calls too, so the context must be current for them.
 */
#include "engine/render/gl/GlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/RenderStats.h"

namespace tw {

GlTextureCache::GlTextureCache() {
  const uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
  for (auto& [_, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
}

GLuint GlTextureCache::get(const TexturePtr& texture, RenderStats& stats) {
  if (!texture) return white_;
  Entry& e = entries_[texture.get()];
  // A new texture can be allocated at a freed one's address and find the old entry; the expired
  // owner gives that away even when both versions are equal.
  if (e.id == 0 || e.owner.expired() || e.version != texture->version) {
    upload(e, *texture);
    e.owner = texture;
    e.version = texture->version;
    ++stats.textureUploads;
  }
  return e.valid ? e.id : white_;
}

void GlTextureCache::upload(Entry& e, const Texture& t) {
  const bool coverage = t.channels == 1;
  const size_t expected = static_cast<size_t>(t.width) * static_cast<size_t>(t.height) *
                          static_cast<size_t>(t.channels);
  e.valid =
      t.width > 0 && t.height > 0 && (coverage || t.channels == 4) && t.rgba.size() == expected;
  if (!e.valid) {
    log::error("texture '{}' is {}x{} with {} channels but holds {} bytes; drawn white", t.name,
               t.width, t.height, t.channels, t.rgba.size());
    return;
  }
  if (!e.id) glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  // GL's default alignment of 4 expects padded rows: a one-channel row 5 pixels wide takes 5 bytes
  // here, but GL would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows arrive top to bottom; the UV convention (v = 0 at the top row) matches GL's
  // first-row-at-v-0, so no flip is needed.
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, t.width, t.height, 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  // Tiling textures shimmer in the distance without mipmaps; UI images never tile.
  const bool mips = t.repeat && t.linearFilter;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  const GLint mag = t.linearFilter ? GL_LINEAR : GL_NEAREST;
  // A mipmap filter on a texture without its mipmaps leaves it incomplete, so this follows the
  // same flag as the generation above.
  const GLint min = mips ? GL_LINEAR_MIPMAP_LINEAR : mag;
  const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tw
