/*
 * Picks the regular and bold faces from an ordered list of paths. The first call to regular or
 * bold builds one shared Faces, which tries each candidate until one loads. The result, even of a
 * failed search, then stays for the process, so later changes to the environment or the disk have
 * no effect.
 */
#include "engine/ui/Fonts.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/AssetsDir.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace tw {
namespace {

const char* const kDirs[] = {
    "/usr/share/fonts/truetype/dejavu",  // Debian, Ubuntu
    "/usr/share/fonts/dejavu",           // Fedora
    "/usr/share/fonts/TTF",              // Arch
    "/usr/share/fonts/truetype",
    "/usr/local/share/fonts",
    "/usr/share/fonts",
};

// Keeps the folder and extension: /a/Foo.ttf becomes /a/Foo-Bold.ttf.
std::string boldSibling(const std::string& path) {
  const std::filesystem::path p(path);
  return (p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string())).string();
}

std::unique_ptr<Font> loadFirst(bool bold) {
  for (const std::string& path : Fonts::candidates(bold)) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    // A file that exists but does not load is passed over, and the search goes on.
    if (auto font = Font::load(path)) return font;
  }
  return nullptr;
}

struct Faces {
  std::unique_ptr<Font> regular;
  std::unique_ptr<Font> bold;
  // regular is declared first and so is initialised first; the bold search relies on that and is
  // skipped when no regular face was found.
  Faces() : regular(loadFirst(false)), bold(regular ? loadFirst(true) : nullptr) {
    std::error_code ec;
    if (const char* env = std::getenv("TW_FONT");
        env && *env && !std::filesystem::is_regular_file(env, ec))
      log::warn("TW_FONT names '{}', which is not a file; looking in the usual places", env);
    if (!regular)
      log::warn(
          "no font found (set TW_FONT to a .ttf file, or install fonts-dejavu-core): "
          "texts are not drawn");
  }
};

Faces& faces() {
  static Faces f;
  return f;
}

}  // namespace

std::vector<std::string> Fonts::candidates(bool bold) {
  std::vector<std::string> out;
  const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  // An empty variable counts as unset. A path given here goes first but does not replace the rest
  // of the list.
  if (const char* env = std::getenv("TW_FONT"); env && *env) {
    if (!bold)
      out.emplace_back(env);
    else if (const char* b = std::getenv("TW_FONT_BOLD"); b && *b)
      out.emplace_back(b);
    else
      out.push_back(boldSibling(env));
  }
  out.push_back((assetsDir() / "fonts" / file).string());
  for (const char* dir : kDirs) out.push_back(std::string(dir) + "/" + file);
  if (const char* home = std::getenv("HOME"); home && *home) {
    out.push_back(std::string(home) + "/.local/share/fonts/" + file);
    out.push_back(std::string(home) + "/.fonts/" + file);
  }
  return out;
}

Font* Fonts::regular() {
  return faces().regular.get();
}

Font* Fonts::bold() {
  Faces& f = faces();
  return f.bold ? f.bold.get() : f.regular.get();
}

}  // namespace tw
