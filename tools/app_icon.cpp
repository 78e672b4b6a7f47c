// Draws the game's launcher icon at each hicolor size into OUTDIR/<n>x<n>/apps/<ID>.png, so the
// installed icon comes from the same icon code as the HUD's and needs no image in the tree.
// Usage: tidewright_app_icon OUTDIR ID SIZE...
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "content/icons/IconCanvas.h"
#include "content/models/Palette.h"
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"

namespace {

using namespace tw::icons;
using namespace tw::icons::sdf;
using glm::vec2;
namespace pal = tw::palette;

Sdf intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](vec2 p) { return std::max(a(p), b(p)); };
}

// The drawing is laid out on a 128-unit square and scaled to the canvas, so every size is
// drawn afresh at its own resolution rather than shrunk from one large image.
class Scaled {
 public:
  explicit Scaled(int size) : k_(static_cast<float>(size) / 128.0f) {}
  Sdf operator()(Sdf a) const {
    return [a = std::move(a), k = k_](vec2 p) { return a(p / k) * k; };
  }
  float operator()(float units) const { return units * k_; }

 private:
  float k_;
};

// Waves along y with crests every `period` units, as a shape filling everything below them.
Sdf sea(float y, float amplitude, float period, float phase) {
  return [=](vec2 p) {
    const float crest = y + amplitude * std::sin((p.x + phase) * 6.2831853f / period);
    return (crest - p.y) * 0.8f;
  };
}

// The ark on a blue tile: a tarred hull with a wooden house and a red roof, riding the waves
// under the sun, in the palette the models use.
void drawAppIcon(IconCanvas& c) {
  const Scaled s(c.size());
  const Sdf tile = roundedBox({64, 64}, {58, 58}, 24);
  c.shadow(s(tile), {0, s(2)}, s(4), pal::uiShadow);
  c.fillGradient(s(tile), pal::hex(0x8fd8f5), pal::seaBlue, s(6), s(122));
  c.fill(s(circle({94, 34}, 13)), pal::gold);
  c.fill(s(circle({94, 34}, 9)), pal::lavaHot);

  c.fill(s(intersect(tile, sea(92, 3, 32, 0))), pal::seaDeep);

  const Sdf hull = polygon({{18, 68}, {110, 68}, {96, 94}, {32, 94}});
  const Sdf house = roundedBox({62, 58}, {24, 11}, 2);
  const Sdf roof = polygon({{32, 50}, {62, 30}, {92, 50}});
  c.styled(s(roof), pal::sailRed, s(3));
  c.styled(s(house), pal::woodLight, s(3));
  c.styled(s(hull), pal::wood, s(3));
  c.fill(s(segment({26, 80}, {102, 80}, 2)), pal::woodDark);
  for (float x : {48.0f, 62.0f, 76.0f}) c.fill(s(circle({x, 58}, 4)), pal::woodTar);

  c.fill(s(intersect(tile, sea(100, 3.5f, 28, 9))), pal::seaBlue);
  c.fill(s(intersect(tile, grow(subtract(sea(100, 3.5f, 28, 9), sea(103, 3.5f, 28, 9)), 0.5f))),
         pal::foam);
}

bool parseSize(std::string_view text, int& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 16 && out <= 1024;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTDIR ID SIZE...\n", argv[0]);
    return 2;
  }
  // A build step speaks only when something is wrong.
  tw::log::setConsoleLevel(tw::log::Level::Warn);
  const std::filesystem::path out = argv[1];
  const std::string id = argv[2];
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    if (!parseSize(argv[i], size)) {
      std::fprintf(stderr, "%s: not an icon size (16 to 1024): %s\n", argv[0], argv[i]);
      return 2;
    }
    const std::filesystem::path dir =
        out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    IconCanvas canvas(size);
    drawAppIcon(canvas);
    if (!tw::writePng(*canvas.toTexture(id), (dir / (id + ".png")).string())) return 1;
  }
  return 0;
}
