// The arena's camera keeps the whole fence in view, clear of the interface's top band and of
// the shop button at the foot, in every window shape the game runs in.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/pets/ArenaModels.h"
#include "game/pets/PetWorld.h"

namespace tw::test {
namespace {

// The interface's reserved strips, in reference units (PetTemplates.cpp).
constexpr float kBand = 230;
constexpr float kFoot = 225;

class ArenaFramingTest : public PetWorld, public ::testing::WithParamInterface<glm::vec2> {};

TEST_P(ArenaFramingTest, TheWholeFenceShowsBetweenTheBandAndTheShopButton) {
  const glm::vec2 size = GetParam();
  input->setScreenSize(size);
  open();
  const Camera* cam = Camera::main(world);
  ASSERT_NE(cam, nullptr);
  const float scale = std::min(size.x / 1080, size.y / 1920);
  const float h = content::pets::kFenceHalf + 0.4f;
  for (float x : {-h, h})
    for (float z : {-h, h})
      for (float y : {0.0f, 1.3f}) {
        const glm::vec3 p = cam->worldToScreenPoint({x, y, z}, size);
        SCOPED_TRACE(testing::Message() << "corner " << x << ", " << y << ", " << z);
        EXPECT_GT(p.z, 0);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, size.x);
        EXPECT_GE(p.y, kFoot * scale) << "under the shop button";
        EXPECT_LE(p.y, size.y - kBand * scale) << "under the top band";
      }
}

INSTANTIATE_TEST_SUITE_P(, ArenaFramingTest,
                         ::testing::Values(glm::vec2(540, 960), glm::vec2(960, 540),
                                           glm::vec2(1080, 2400), glm::vec2(1920, 1080)),
                         [](const auto& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace tw::test
