// Noah: a robed, white-bearded old sailor with a shepherd's staff, facing +z.
#include "content/models/ModelFamilies.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::rod;

void noahRobe(MeshBuilder& b) {
  b.lathe(glm::mat4(1),
          {{0, 0.02f},
           {0.34f, 0.02f},
           {0.3f, 0.5f},
           {0.24f, 1.05f},
           {0.26f, 1.32f},
           {0.12f, 1.45f},
           {0, 1.46f}},
          8, pal::robe);
  // An over-cloak of lighter wool hanging from the shoulders at the back.
  b.frustum(place({0, 0.9f, -0.08f}, {0.62f, 1.0f, 0.5f}), 8, 0.75f, pal::robeLight);
  b.torus(place({0, 0.92f, 0}, {1, 1, 0.95f}), 0.255f, 0.035f, 10, 4, pal::rope);
  for (float s : {-1.0f, 1.0f})
    b.box(place({s * 0.1f, 0.03f, 0.16f}, {0.14f, 0.06f, 0.26f}), pal::woodDark);
}

void noahArms(MeshBuilder& b) {
  // Left arm hangs, right arm reaches forward to the staff.
  rod(b, {-0.3f, 1.3f, 0}, {-0.36f, 0.9f, 0.08f}, 0.16f, 6, pal::robe);
  b.icoSphere(place({-0.37f, 0.84f, 0.1f}, glm::vec3(0.12f)), 0, pal::skin);
  rod(b, {0.3f, 1.3f, 0}, {0.38f, 1.05f, 0.28f}, 0.16f, 6, pal::robe);
  b.icoSphere(place({0.4f, 1.02f, 0.33f}, glm::vec3(0.12f)), 0, pal::skin);
  rod(b, {0.42f, 0.02f, 0.36f}, {0.4f, 1.85f, 0.32f}, 0.06f, 5, pal::woodDark);
  b.torus(place({0.3f, 1.87f, 0.32f}, glm::vec3(1), {90, 0, 0}), 0.1f, 0.03f, 8, 4, pal::woodDark);
}

void noahHead(MeshBuilder& b) {
  b.icoSphere(place({0, 1.6f, 0}, {0.3f, 0.32f, 0.3f}), 1, pal::skin);
  // Long white hair and a beard down to the chest.
  b.icoSphere(place({0, 1.63f, -0.04f}, {0.33f, 0.3f, 0.32f}), 1, pal::beard);
  b.frustum(place({0, 1.38f, 0.1f}, {0.26f, 0.36f, 0.2f}, {180, 0, 0}), 6, 0.15f, pal::beard);
  b.box(place({0, 1.54f, 0.15f}, {0.16f, 0.04f, 0.04f}), pal::beard);
  b.icoSphere(place({0, 1.58f, 0.16f}, {0.07f, 0.07f, 0.07f}), 0, pal::hex(0xe6a37f));
  parts::eyes(b, {0, 1.65f, 0.135f}, 0.12f, 0.045f);
  b.box(place({0, 1.7f, 0.13f}, {0.22f, 0.03f, 0.03f}), pal::beard);
  // A headband holding the hair.
  b.torus(place({0, 1.71f, -0.01f}, {1, 1, 1}), 0.158f, 0.025f, 10, 4, pal::robe);
}

}  // namespace

void addNoah(MeshBuilder& b) {
  noahRobe(b);
  noahArms(b);
  noahHead(b);
}

std::vector<ModelEntry> characterModels() {
  return {{"Noah", addNoah}};
}

}  // namespace tw::models
