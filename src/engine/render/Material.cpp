/*
 * Stores a material's parameters and looks them up by name. Writing an unknown name adds a slot,
 * while reading one returns a default and adds nothing. Texture, offset and scale calls share one
 * slot per name, with main_ searched before the list. Colour and float calls go through setVector
 * and getVector, where two names are diverted to the public members color and emission, so both
 * routes see the same value.
 */
#include "engine/render/Material.h"

namespace tw {

Material::TextureSlot* Material::findTexture(std::string_view name) {
  if (name == main_.name) return &main_;
  for (TextureSlot& s : textures_)
    if (s.name == name) return &s;
  return nullptr;
}

const Material::TextureSlot* Material::findTexture(std::string_view name) const {
  // The non-const pointer selects the other overload; without the cast this would call itself
  // endlessly. That overload only reads, so nothing is modified.
  return const_cast<Material*>(this)->findTexture(name);
}

Material::TextureSlot& Material::textureSlot(std::string_view name) {
  if (TextureSlot* s = findTexture(name)) return *s;
  // Adding a slot may move the whole list, so a returned reference must not be kept across a call
  // that adds another name.
  return textures_.emplace_back(TextureSlot{std::string(name), nullptr, {0, 0}, {1, 1}});
}

Material::VectorSlot* Material::findVector(std::string_view name) {
  for (VectorSlot& s : vectors_)
    if (s.name == name) return &s;
  return nullptr;
}

const Material::VectorSlot* Material::findVector(std::string_view name) const {
  return const_cast<Material*>(this)->findVector(name);
}

void Material::setTexture(std::string_view name, TexturePtr texture) {
  textureSlot(name).texture = std::move(texture);
}

TexturePtr Material::getTexture(std::string_view name) const {
  const TextureSlot* s = findTexture(name);
  return s ? s->texture : nullptr;
}

void Material::setTextureOffset(std::string_view name, glm::vec2 offset) {
  textureSlot(name).offset = offset;
}

glm::vec2 Material::getTextureOffset(std::string_view name) const {
  const TextureSlot* s = findTexture(name);
  return s ? s->offset : glm::vec2(0);
}

void Material::setTextureScale(std::string_view name, glm::vec2 scale) {
  textureSlot(name).scale = scale;
}

glm::vec2 Material::getTextureScale(std::string_view name) const {
  const TextureSlot* s = findTexture(name);
  return s ? s->scale : glm::vec2(1);
}

void Material::setVector(std::string_view name, glm::vec4 value) {
  if (name == "_Color") {
    color = value;
    return;
  }
  if (name == "_Emission") {
    emission = value.x;
    return;
  }
  // Unlike the two names above, this one falls through and is stored in vectors_ too, so getVector
  // returns all four components while bend_ holds only x and y.
  if (name == "_QOffset") {
    hasBend_ = true;
    bend_ = glm::vec2(value);
  }
  if (VectorSlot* s = findVector(name))
    s->value = value;
  else
    vectors_.push_back(VectorSlot{std::string(name), value});
}

glm::vec4 Material::getVector(std::string_view name) const {
  if (name == "_Color") return color;
  if (name == "_Emission") return glm::vec4(emission, 0, 0, 0);
  const VectorSlot* s = findVector(name);
  return s ? s->value : glm::vec4(0);
}

void Material::setColor(std::string_view name, glm::vec4 value) {
  setVector(name, value);
}
glm::vec4 Material::getColor(std::string_view name) const {
  return getVector(name);
}
void Material::setFloat(std::string_view name, float value) {
  setVector(name, glm::vec4(value, 0, 0, 0));
}
float Material::getFloat(std::string_view name) const {
  return getVector(name).x;
}

bool Material::hasProperty(std::string_view name) const {
  // True for main_'s name even while its texture is null, since findTexture returns the slot
  // itself.
  return name == "_Color" || name == "_Emission" || findTexture(name) || findVector(name);
}

}  // namespace tw
