#pragma once
// How a surface looks: a colour with alpha, an optional texture with offset and scale, and
// named parameters the way shader properties are addressed by name in materials:
//   "_Color"    the colour (also `color`)
//   "_MainTex"  the main texture, with its offset and scale (also `mainTexture()`)
//   "_QOffset"  the world bend of this material (a vector; x sideways, y up)
//   "_Emission" how much the colour glows by itself (0 lit only, 1 fully self-lit, more blooms)
// Other names are kept and can be read back, for game code that stores its own values.
//
// Materials are shared through MaterialPtr: changing a shared material changes every renderer
// that uses it (the cave rock texture, the bend). MeshRenderer::material() gives a renderer its
// own copy the first time it is asked, so one object can fade or flash alone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace tw {

class Material {
 public:
  Material() = default;
  explicit Material(glm::vec4 color, std::string name = "Material")
      : name(std::move(name)), color(color) {}

  std::string name = "Material";
  glm::vec4 color{1};
  // Blended over what is behind it, drawn after opaque surfaces, far to near.
  bool transparent = false;
  float emission = 0;

  const TexturePtr& mainTexture() const { return main_.texture; }
  void setMainTexture(TexturePtr texture) { setTexture("_MainTex", std::move(texture)); }
  glm::vec2 mainTextureOffset() const { return main_.offset; }
  void setMainTextureOffset(glm::vec2 offset) { main_.offset = offset; }
  glm::vec2 mainTextureScale() const { return main_.scale; }
  void setMainTextureScale(glm::vec2 scale) { main_.scale = scale; }

  void setTexture(std::string_view name, TexturePtr texture);
  TexturePtr getTexture(std::string_view name) const;
  void setTextureOffset(std::string_view name, glm::vec2 offset);
  glm::vec2 getTextureOffset(std::string_view name) const;
  void setTextureScale(std::string_view name, glm::vec2 scale);
  glm::vec2 getTextureScale(std::string_view name) const;

  void setVector(std::string_view name, glm::vec4 value);
  glm::vec4 getVector(std::string_view name) const;  // zero when unset
  void setColor(std::string_view name, glm::vec4 value);
  glm::vec4 getColor(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;  // zero when unset
  bool hasProperty(std::string_view name) const;

  // The bend this material asks for through "_QOffset", if it has one.
  bool hasBend() const { return hasBend_; }
  glm::vec2 bend() const { return bend_; }

 private:
  struct TextureSlot {
    std::string name;
    TexturePtr texture;
    glm::vec2 offset{0};
    glm::vec2 scale{1};
  };
  struct VectorSlot {
    std::string name;
    glm::vec4 value{0};
  };
  TextureSlot* findTexture(std::string_view name);
  const TextureSlot* findTexture(std::string_view name) const;
  TextureSlot& textureSlot(std::string_view name);
  VectorSlot* findVector(std::string_view name);
  const VectorSlot* findVector(std::string_view name) const;

  TextureSlot main_{"_MainTex", nullptr, {0, 0}, {1, 1}};
  std::vector<TextureSlot> textures_;
  std::vector<VectorSlot> vectors_;
  glm::vec2 bend_{0};
  bool hasBend_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tw
