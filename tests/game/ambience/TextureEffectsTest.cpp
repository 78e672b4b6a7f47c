// Materials in motion: the one-shot picture sequence, the scrolling texture and the flicker.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "game/ambience/ChangeMaterial.h"
#include "game/ambience/ChangeTexture.h"
#include "game/ambience/OffsetAnimation.h"
#include "support/ComponentFixture.h"

namespace tw {
namespace {

// Makes a separate texture for each call, so the tests can tell pictures apart by pointer; the
// name only carries the number.
TexturePtr picture(int i) {
  auto t = std::make_shared<Texture>();
  t->name = std::to_string(i);
  return t;
}

class ChangeTextureTest : public ComponentFixture<ChangeTexture> {
 protected:
  void configure(ChangeTexture& c) override {
    object->addComponent<MeshRenderer>();
    for (int i = 0; i < 10; ++i) c.tex.push_back(picture(i));
    // The speed is the length of the whole sequence in seconds, so ten pictures get 0.1 s each.
    c.speed = 1;
  }
  // Reads the texture from the renderer's material, so the test sees what would be drawn and not
  // just the component's own index.
  const Texture* shown() const {
    return object->getComponent<MeshRenderer>()->renderMaterial().mainTexture().get();
  }
};

TEST_F(ChangeTextureTest, TenPicturesInASecondEachForATenthThenTheObjectHides) {
  // Frames of 0.02 s: picture i stands from 0.1 i to 0.1 (i + 1).
  for (int step = 1; step < 50; ++step) {
    frames(1);
    // At step 12, 0.24 s have passed: 24 / 10 gives 2, the third picture. Whole numbers keep
    // rounding out of the expected value.
    const int expected = (step * 2) / 10;  // hundredths over ten
    ASSERT_TRUE(object->activeSelf()) << step;
    if (step % 5 == 0) continue;  // on a boundary the float sum may fall either side
    ASSERT_EQ(shown(), subject->tex[static_cast<size_t>(expected)].get()) << "step " << step;
  }
  frames(2);  // by 1.02 s
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(shown(), subject->tex[0].get()) << "left on the first picture for next time";

  object->setActive(true);  // shown again: the sequence plays again
  // Twelve frames are 0.24 s, so index 2 shows that the sequence began again from zero when the
  // object was shown.
  frames(12);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(subject->shownIndex(), 2);
}

TEST_F(ChangeTextureTest, ASequenceWithNoLengthEndsAtOnceAndAnEmptyOneDoesNothing) {
  subject->speed = 0;
  frames(1);
  EXPECT_FALSE(object->activeSelf());
  object->setActive(true);
  // The speed is still 0 here, so the object staying visible shows that an empty list is left
  // alone before the length matters.
  subject->tex.clear();
  frames(5);
  EXPECT_TRUE(object->activeSelf());
}

class OffsetAnimationTest : public ComponentFixture<OffsetAnimation> {
 protected:
  void configure(OffsetAnimation& o) override {
    // The fixture keeps the same material it gives to the renderer, so the scroll can be read from
    // the shared material itself.
    material = std::make_shared<Material>();
    object->addComponent<MeshRenderer>(nullptr, material);
    o.offset = {0.5f, -0.75f};
  }
  MaterialPtr material;
};

TEST_F(OffsetAnimationTest, TheSharedTextureScrollsAndStaysWithinOneTile) {
  frames(50);  // 1 s
  const glm::vec2 o = material->getTextureOffset("_MainTex");
  EXPECT_NEAR(o.x, 0.5f, 1e-4f);
  EXPECT_NEAR(o.y, 0.25f, 1e-4f) << "-0.75 brought back into 0..1";
  // Ten more seconds would take the unwrapped offset to 5.5 across and -8.25 down, so both axes
  // cross the edge of the tile several times, one upward and one downward.
  for (int i = 0; i < 500; ++i) {
    frames(1);
    const glm::vec2 p = material->getTextureOffset("_MainTex");
    ASSERT_GE(p.x, 0);
    ASSERT_LT(p.x, 1);
    ASSERT_GE(p.y, 0);
    ASSERT_LT(p.y, 1);
  }
}

class ChangeMaterialTest : public ComponentFixture<ChangeMaterial> {
 protected:
  void configure(ChangeMaterial& c) override {
    object->addComponent<MeshRenderer>(nullptr, std::make_shared<Material>());
    for (int i = 0; i < 3; ++i) c.materials.push_back(std::make_shared<Material>());
  }
  // Returns the renderer's shared material, which the test compares by pointer with the
  // component's list.
  const MaterialPtr& shown() const {
    return object->getComponent<MeshRenderer>()->sharedMaterial();
  }
};

TEST_F(ChangeMaterialTest, TheFlickerCyclesItsMaterialsForAboutHalfASecondOnceOnly) {
  frames(1);
  EXPECT_EQ(shown(), subject->materials[0]);
  frames(8);  // 0.18 s: the second material (one per 0.15 s of game time)
  EXPECT_EQ(shown(), subject->materials[1]);
  // That makes 31 frames in all, or 0.62 s, by which time the object has hidden itself.
  frames(22);  // past 0.6 s
  EXPECT_FALSE(object->activeSelf());
  EXPECT_TRUE(subject->change);
  object->setActive(true);
  // These 0.8 s are longer than the whole flicker, so a second playing would have hidden the
  // object again by now; change, already true, marks it as played.
  frames(40);
  EXPECT_TRUE(object->activeSelf()) << "the flicker has played: the object stays as it is";
}

}  // namespace
}  // namespace tw
