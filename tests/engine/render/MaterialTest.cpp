/*
 * Checks that values set on a material by name land in the fields used for drawing, and that
 * renderers share or own materials as they should. The second test is one sequence, from sharing
 * to an own copy, a clone and back to sharing, so its steps rely on the state left by earlier
 * ones. It writes through material(), which gives a renderer its own copy, and reads the result
 * through renderMaterial().
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace tw::test {

TEST(MaterialTest, NamedParametersReachTheFieldsTheRendererReads) {
  Material m;
  auto tex = std::make_shared<Texture>();
  m.setTexture("_MainTex", tex);
  m.setTextureOffset("_MainTex", {0.25f, 0.5f});
  m.setTextureScale("_MainTex", {2, 3});
  EXPECT_EQ(m.mainTexture(), tex);
  EXPECT_EQ(m.mainTextureOffset(), glm::vec2(0.25f, 0.5f));
  EXPECT_EQ(m.mainTextureScale(), glm::vec2(2, 3));

  // The bend is the x and y of this vector, so {39.9, 0, 0, 0} gives (39.9, 0).
  EXPECT_FALSE(m.hasBend());
  m.setVector("_QOffset", {39.9f, 0, 0, 0});
  EXPECT_TRUE(m.hasBend());
  EXPECT_EQ(m.bend(), glm::vec2(39.9f, 0));
  EXPECT_EQ(m.getVector("_QOffset"), glm::vec4(39.9f, 0, 0, 0));

  m.setColor("_Color", {1, 0, 0, 0});
  EXPECT_EQ(m.color, glm::vec4(1, 0, 0, 0));
  m.setFloat("_Emission", 2);
  EXPECT_EQ(m.emission, 2);

  // Names the renderer does not know are kept for the game to read back.
  m.setTexture("_DetailTex", nullptr);
  m.setFloat("_Speed", 4);
  EXPECT_TRUE(m.hasProperty("_Speed"));
  EXPECT_FLOAT_EQ(m.getFloat("_Speed"), 4);
  EXPECT_FALSE(m.hasProperty("_Missing"));
  EXPECT_EQ(m.getVector("_Missing"), glm::vec4(0));
  // A missing scale reads as 1 rather than 0, since a zero scale would squeeze the texture
  // coordinates into one point.
  EXPECT_EQ(m.getTextureScale("_Missing"), glm::vec2(1));
}

TEST(MaterialTest, SharedMaterialsChangeEveryUserAndOwnCopiesOnlyTheirOwner) {
  Catalog catalog;
  World world(catalog);
  auto rock = std::make_shared<Material>(glm::vec4(0.5f), "Rock");
  auto mesh = cubeMesh();
  GameObject& a = world.createObject("A");
  GameObject& b = world.createObject("B");
  MeshRenderer& ra = a.addComponent<MeshRenderer>(mesh, rock);
  MeshRenderer& rb = b.addComponent<MeshRenderer>(mesh, rock);

  rock->setMainTexture(std::make_shared<Texture>());  // the cave switches its rock texture
  EXPECT_EQ(ra.renderMaterial().mainTexture(), rock->mainTexture());
  EXPECT_EQ(rb.renderMaterial().mainTexture(), rock->mainTexture());

  ra.material().color = glm::vec4(1, 0, 0, 1);  // one rock flashes alone
  EXPECT_EQ(ra.renderMaterial().color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(rb.renderMaterial().color, glm::vec4(0.5f));
  EXPECT_EQ(rock->color, glm::vec4(0.5f));
  EXPECT_EQ(ra.material().name, "Rock (Instance)");
  EXPECT_EQ(&ra.material(), &ra.material()) << "the copy is made once";

  // A clone shares what the original draws with, until it asks for its own.
  GameObject& c = world.instantiate(a);
  MeshRenderer& rc = *c.getComponent<MeshRenderer>();
  EXPECT_EQ(rc.sharedMaterial(), ra.sharedMaterial());
  // The clone must copy again here, or its alpha of 0.25 would show on the original too.
  rc.material().color.w = 0.25f;
  EXPECT_EQ(ra.renderMaterial().color.w, 1);

  // Setting a shared material drops the renderer's own red copy, so the grey of 0.5 returns.
  ra.setSharedMaterial(rock);
  EXPECT_EQ(ra.renderMaterial().color, glm::vec4(0.5f));

  MeshRenderer& bare = world.createObject("Bare").addComponent<MeshRenderer>(mesh, nullptr);
  EXPECT_EQ(bare.renderMaterial().color, glm::vec4(1));
  bare.material().color = glm::vec4(0, 1, 0, 1);
  EXPECT_EQ(bare.renderMaterial().color, glm::vec4(0, 1, 0, 1));
}

}  // namespace tw::test
