/*
 * Looks an icon up by name in one list joined from the game and control drawers, then runs its
 * drawer on a fresh square canvas to get a texture. Each call to draw paints anew, while get goes
 * through a shared cache, handing it draw and makeFallback. The name queries read the same list
 * without drawing.
 */
#include "content/icons/Icons.h"

#include "content/icons/IconCanvas.h"
#include "content/icons/IconFamilies.h"
#include "content/models/NamedCache.h"
#include "content/models/Palette.h"

namespace tw::icons {

namespace {

const std::vector<IconEntry>& catalogue() {
  // Built on the first call and not changed afterwards, so a pointer from find stays valid.
  static const std::vector<IconEntry> all = [] {
    std::vector<IconEntry> list = gameIcons();
    const std::vector<IconEntry> controls = controlIcons();
    list.insert(list.end(), controls.begin(), controls.end());
    return list;
  }();
  return all;
}

const IconEntry* find(std::string_view name) {
  return findByName(catalogue(), name);
}

TexturePtr makeFallback() {
  IconCanvas c(kIconSize);
  c.fill(sdf::roundedBox({64, 64}, {52, 52}, 12), palette::fallback);
  c.fill(sdf::arc({64, 50}, 16, 3.3f, 7.9f, 6), palette::paintBlack);
  c.fill(sdf::segment({64, 66}, {64, 76}, 6), palette::paintBlack);
  c.fill(sdf::circle({64, 92}, 7), palette::paintBlack);
  return c.toTexture("Fallback");
}

NamedCache<TexturePtr>& cache() {
  static NamedCache<TexturePtr> instance;
  return instance;
}

}  // namespace

TexturePtr draw(std::string_view name) {
  const IconEntry* entry = find(name);
  if (!entry) return nullptr;
  IconCanvas c(kIconSize);
  entry->draw(c);
  return c.toTexture(std::string(name));
}

TexturePtr get(std::string_view name) {
  return cache().get(name, draw, makeFallback, "icon");
}

std::vector<std::string> names() {
  return namesOf(catalogue());
}

bool exists(std::string_view name) {
  return find(name) != nullptr;
}

}  // namespace tw::icons
