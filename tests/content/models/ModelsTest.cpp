/*
 * Checks the catalogue of models as plain geometry: names, shading, facing, size, place beside the
 * lanes and room for Noah on the boats. Tests take a mesh by name and measure its bounds, its
 * vertices or the points where vertical rays meet it. Two ways of getting a mesh matter here:
 * build makes one anew, while get keeps it and answers an unknown name with a shared fallback
 * block. The last test draws each model, and can save the pictures.
 */
#include "content/models/Models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "content/models/PreviewImage.h"
#include "engine/core/Log.h"
#include "support/MeshChecks.h"

namespace tw {
namespace {

// Everything the game asks for by name; a missing one would show the fallback block.
const char* const kRequired[] = {
    "Boat0",        "Boat1",        "Boat2",        "Boat3",      "Boat4",      "Boat5",
    "Boat6",        "Boat7",        "Boat8",        "Boat9",      "Noah",       "base",
    "Alpha_tree",   "Rocks",        "Lava",         "Cave",       "Water",      "Rock",
    "Rock2",        "WoodenLog",    "Barrel1",      "Barrel",     "Tree",       "Branch",
    "MountainWall", "WoodenBridge", "BrokenBridge", "TreeBridge", "Shark",      "Whale",
    "Octopus",      "Crocodile",    "Iceberg",      "IceFloe",    "SeaMine",    "Lighthouse",
    "Whirlpool",    "Wave",         "ChasingWave",  "Lightning",  "RainDrop",   "Tornado",
    "Island",       "Coin",         "Magnet",       "Shield",     "Multiplier", "MedicalKit",
    "Ammo",         "Arrow",        "BallistaBolt", "CannonBall", "Dolphin",    "Dove",
    "Pet_cat",      "Pet_chicken",  "Pet_dog",      "Pet_cow",    "Pet_duck",   "Pet_goat",
    "Pet_pig",      "Pet_pony",     "Pet_puppy",    "Pet_sheep"};

TEST(Models, CatalogueHasEveryModelOnce) {
  const std::vector<std::string> names = models::names();
  const std::set<std::string> unique(names.begin(), names.end());
  // A name listed twice would make the set smaller than the list. The catalogue may hold more than
  // the required names, as it does with Rock3.
  EXPECT_EQ(unique.size(), names.size());
  for (const char* name : kRequired) EXPECT_TRUE(unique.count(name)) << name;
}

TEST(Models, EveryModelIsFlatShadedAndDeterministic) {
  for (const std::string& name : models::names()) {
    SCOPED_TRACE(name);
    const MeshPtr mesh = models::build(name);
    ASSERT_TRUE(mesh);
    // Twelve indices are four triangles, the fewest that can close a solid.
    ASSERT_GE(mesh->indices.size(), 12u);
    EXPECT_EQ(mesh->name, name);
    // The check returns a description of the first thing wrong, so an empty string is a pass.
    EXPECT_EQ(meshcheck::flatShadingFault(*mesh), "");
    for (const Vertex& v : mesh->vertices) {
      ASSERT_GE(v.color.w, 0.99f);
      ASSERT_TRUE(glm::all(glm::lessThanEqual(v.color, glm::vec4(1))));
      ASSERT_TRUE(glm::all(glm::greaterThanEqual(v.position, mesh->boundsMin)));
      ASSERT_TRUE(glm::all(glm::lessThanEqual(v.position, mesh->boundsMax)));
    }
    // The second mesh has to come from build, since get would hand back a cached one and compare
    // it with itself.
    const MeshPtr again = models::build(name);
    // The counts must agree first, because the comparison below reads the first mesh's length from
    // both. It compares bytes, so a difference in the last bit of a float also counts.
    ASSERT_EQ(again->vertices.size(), mesh->vertices.size());
    EXPECT_EQ(0, std::memcmp(again->vertices.data(), mesh->vertices.data(),
                             mesh->vertices.size() * sizeof(Vertex)));
  }
}

// Most of a solid model's surface must face outward: inverted parts would vanish on screen.
TEST(Models, SolidModelsFaceOutward) {
  // These are open sheets or shells rather than closed solids, so the sign of their volume says
  // nothing about which way they face.
  const std::set<std::string> surfaces{"base", "Alpha_tree", "Rocks",    "Lava",
                                       "Cave", "Water",      "Whirlpool"};
  for (const std::string& name : models::names()) {
    if (surfaces.count(name)) continue;
    EXPECT_GT(meshcheck::signedVolume(*models::get(name)), 0) << name;
  }
}

// One range shared by a group of models. Each axis is judged separately and the limits themselves
// are allowed.
struct SizeRule {
  std::vector<const char*> names;
  glm::vec3 minSize, maxSize;  // extent of the bounds
};

// The bounds are trusted here because another test holds every vertex against them.
glm::vec3 extent(const std::string& name) {
  const MeshPtr m = models::get(name);
  return m->boundsMax - m->boundsMin;
}

TEST(Models, SizesFitTheirPlaceInTheWorld) {
  const std::vector<SizeRule> rules{
      {{"Boat0", "Boat1", "Boat2", "Boat3", "Boat4", "Boat5", "Boat6", "Boat7", "Boat8", "Boat9"},
       {1.2f, 0.5f, 4.5f},
       {4.6f, 8.0f, 7.8f}},
      {{"Noah"}, {0.5f, 1.7f, 0.3f}, {1.0f, 2.05f, 1.0f}},
      {{"Rock", "Rock2", "Rock3", "WoodenLog", "Barrel1", "Barrel", "MountainWall", "Iceberg",
        "IceFloe", "SeaMine", "Shark", "Crocodile", "Octopus", "Wave", "Whirlpool"},
       {1.2f, 0.4f, 0.8f},
       {5.3f, 9.0f, 6.5f}},
      {{"WoodenBridge", "BrokenBridge", "TreeBridge", "ChasingWave"},
       {20.0f, 1.0f, 1.0f},
       {30.0f, 8.0f, 12.0f}},
      {{"Coin"}, {1.1f, 1.1f, 0.1f}, {1.3f, 1.3f, 0.3f}},
      {{"Magnet", "Shield", "Multiplier", "MedicalKit", "Ammo"},
       {0.8f, 0.8f, 0.2f},
       {1.6f, 1.6f, 1.6f}},
      {{"Arrow", "BallistaBolt"}, {0.1f, 0.1f, 1.0f}, {0.8f, 0.8f, 2.2f}},
      {{"CannonBall"}, {0.4f, 0.4f, 0.4f}, {0.6f, 0.6f, 0.6f}},
      {{"Lightning"}, {1.0f, 25.0f, 0.2f}, {5.0f, 35.0f, 5.0f}},
      {{"Tornado"}, {6.0f, 20.0f, 6.0f}, {14.0f, 28.0f, 14.0f}},
      {{"Island"}, {20.0f, 4.0f, 20.0f}, {32.0f, 16.0f, 32.0f}},
      {{"Pet_cat", "Pet_chicken", "Pet_dog", "Pet_cow", "Pet_duck", "Pet_goat", "Pet_pig",
        "Pet_pony", "Pet_puppy", "Pet_sheep"},
       {0.2f, 0.4f, 0.4f},
       {1.2f, 2.2f, 2.4f}},
  };
  for (const SizeRule& rule : rules) {
    for (const char* name : rule.names) {
      const glm::vec3 e = extent(name);
      // All three axes must fit. A coin of 1.2 x 1.2 x 0.2 passes, while one 0.4 thick fails on
      // depth alone.
      EXPECT_TRUE(glm::all(glm::greaterThanEqual(e, rule.minSize)) &&
                  glm::all(glm::lessThanEqual(e, rule.maxSize)))
          << name << " is " << e.x << " x " << e.y << " x " << e.z;
    }
  }
}

TEST(Models, PetsAndNoahStandOnTheirFeet) {
  for (const std::string& name : models::names()) {
    // Searching backwards from position 0 can match only at the start, so this keeps names that
    // begin with Pet_, and Noah.
    if (name.rfind("Pet_", 0) != 0 && name != "Noah") continue;
    // The origin is at the feet, so a figure placed at deck or ground height neither floats nor
    // sinks.
    EXPECT_NEAR(models::get(name)->boundsMin.y, 0, 0.03f) << name;
  }
}

// Dressings cover one track piece beyond the water on both sides, and no dressing but the
// cave's vault and the river bed reaches into the lanes.
TEST(Models, DressingsCoverOnePieceBesideTheLanes) {
  for (const char* name : {"base", "Alpha_tree", "Rocks", "Lava", "Cave", "Water"}) {
    SCOPED_TRACE(name);
    const MeshPtr m = models::get(name);
    // A dressing starts near 0 and ends near the patch length, so that the next piece can take
    // over from it. It may run up to 8 units past the end and overlap its neighbour, but further
    // would be too much.
    EXPECT_LE(m->boundsMin.z, 2.0f);
    EXPECT_GE(m->boundsMax.z, models::kPatchLength - 2.0f);
    EXPECT_LE(m->boundsMax.z, models::kPatchLength + 8.0f);
    EXPECT_LE(m->boundsMin.x, -(models::kRiverHalfWidth + 12));
    EXPECT_GE(m->boundsMax.x, models::kRiverHalfWidth + 12);
  }
  for (const char* name : {"Alpha_tree", "Lava"}) {
    const MeshPtr m = models::get(name);
    // The distance is taken from the middle of the river, so both banks are held to the same
    // limit. Every vertex is tested because the bounds span the river and cannot show what lies
    // between.
    for (const Vertex& v : m->vertices)
      ASSERT_GT(std::abs(v.position.x), models::kLaneSpacing + 2) << name;
  }
}

// Casts a vertical ray through the mesh and returns the heights of its hits.
std::vector<float> hitsAlongVertical(const Mesh& mesh, float x, float z) {
  // Heights are gathered in the order of the triangles, not sorted, so callers must search them. A
  // ray that meets nothing gives an empty list.
  std::vector<float> hits;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                    b = mesh.vertices[mesh.indices[i + 1]].position,
                    c = mesh.vertices[mesh.indices[i + 2]].position;
    // Seen from above, the sign tells on which side of the edge from p to q the ray passes, and
    // zero means it is on the edge.
    auto side = [&](glm::vec3 p, glm::vec3 q) {
      return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
    };
    const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
    // The ray is inside when all three signs agree. Either sign will do, so undersides count as
    // well as tops. Edges count too, so a ray along a shared edge can report the same height
    // twice.
    if (!((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))) continue;
    const glm::vec3 n = glm::cross(b - a, c - a);
    // A vertical face has no single height at a point, and its normal would make the division
    // below divide by zero.
    if (std::abs(n.y) < 1e-6f) continue;
    // Solves the triangle's plane for y. With corners (0,0,0), (0,0,2) and (2,2,0) the normal is
    // (-4,4,0), and the ray at x 0.5, z 0.5 hits at 0 - (-2) / 4 = 0.5.
    hits.push_back(a.y - (n.x * (x - a.x) + n.z * (z - a.z)) / n.y);
  }
  return hits;
}

// Noah's spot on each boat is on a deck, with nothing of the boat where his body stands.
TEST(Models, NoahStandsOnEveryDeckWithRoomAboveHim) {
  for (int i = 0; i < models::kBoatCount; ++i) {
    SCOPED_TRACE(models::boatName(i));
    const MeshPtr boat = models::get(models::boatName(i));
    const glm::vec3 stand = models::heroStand(i);
    // This start value lies far below any deck, so a spot with nothing under it fails the
    // comparison that follows.
    float floor = -100;
    // The highest surface at or under the feet is the deck. The margin of 0.05 lets in one that
    // lies a hair above the stated height.
    for (float y : hitsAlongVertical(*boat, stand.x, stand.z))
      if (y <= stand.y + 0.05f) floor = std::max(floor, y);
    EXPECT_NEAR(floor, stand.y, 0.06f);
    // Nine rays cover a patch 0.5 wide and 0.4 deep. With the feet at height 1, a hit between 1.1
    // and 2.8 is in the way, while the deck below and a sail higher up are not.
    for (float dx : {-0.25f, 0.0f, 0.25f})
      for (float dz : {-0.2f, 0.0f, 0.2f})
        for (float y : hitsAlongVertical(*boat, stand.x + dx, stand.z + dz))
          EXPECT_FALSE(y > stand.y + 0.1f && y < stand.y + 1.8f)
              << "something at height " << y - stand.y << " in Noah's place";
  }
  // An index outside the range falls back to the first boat, both for the name and for the place
  // to stand.
  EXPECT_EQ(models::boatName(42), "Boat0");
  EXPECT_EQ(models::heroStand(-1), models::heroStand(0));
}

TEST(Models, CachesAndFallsBackForUnknownNames) {
  EXPECT_EQ(models::get("Coin"), models::get("Coin"));
  EXPECT_FALSE(models::exists("NoSuchModel"));
  EXPECT_FALSE(models::build("NoSuchModel"));
  // Clearing comes after exists and build, so whatever they or earlier tests logged is left out of
  // the count.
  log::clearCaptured();
  const MeshPtr fallback = models::get("NoSuchModel");
  ASSERT_TRUE(fallback);
  EXPECT_FALSE(fallback->indices.empty());
  EXPECT_EQ(models::get("NoSuchModel"), fallback);
  // All unknown names share one block, yet each name must be reported on its own.
  EXPECT_EQ(models::get("AnotherMissingModel"), fallback);
  const std::vector<std::string> lines = log::takeCaptured();
  const auto mentions = [&](const char* what) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  // NoSuchModel was asked for twice but may be logged only once, so a model missing in play does
  // not fill the log on every request.
  EXPECT_EQ(mentions("\"NoSuchModel\""), 1);
  EXPECT_EQ(mentions("\"AnotherMissingModel\""), 1);
}

// Renders every model from a three-quarter view: each must fill a fair part of its cell (a
// model that is mostly back faces or sits outside its bounds would not). With TW_PREVIEW_DIR
// set, the sheet is kept as models.png for a person to look at.
TEST(Models, PreviewSheetShowsEveryModel) {
  // The same colour is the background of the drawing and the one coverage compares with. If they
  // differed, empty cells would seem full.
  const glm::vec4 sky(0.85f, 0.92f, 0.97f, 1);
  std::vector<preview::Image> cells;
  const std::vector<std::string> names = models::names();
  for (const std::string& name : names) {
    cells.push_back(preview::renderMesh(*models::get(name), 160, 215, 22, sky));
    EXPECT_GT(preview::coverage(cells.back(), sky), 0.02f) << name;
  }
  const std::string dir = preview::previewDir();
  // The coverage checks above have already run by now, so only the writing of pictures depends on
  // the folder.
  if (dir.empty()) return;
  EXPECT_TRUE(preview::writePng(dir + "/models.png", preview::sheet(cells, names, 8, sky)));
  // Close-ups from two sides, for judging one model at a time.
  for (const std::string& name : names) {
    const MeshPtr m = models::get(name);
    // The two angles, 215 and 35, are half a turn apart, so together they show the front and the
    // back.
    const std::vector<preview::Image> views{preview::renderMesh(*m, 360, 215, 22, sky),
                                            preview::renderMesh(*m, 360, 35, 22, sky)};
    preview::writePng(dir + "/model_" + name + ".png", preview::sheet(views, {name, name}, 2, sky));
  }
}

}  // namespace
}  // namespace tw
