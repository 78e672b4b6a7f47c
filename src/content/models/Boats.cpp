// The ten boats of the carousel. Each has its own silhouette (house, mast, wheel, funnel,
// twin hulls, dragon prow...) so they tell apart at thumbnail size, and each fits a lane.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/models/ModelFamilies.h"
#include "content/models/Models.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {

namespace pal = tw::palette;
using parts::beam;
using parts::rod;
using parts::sideShape;

// Measures of one hull, centred on z = 0 with the waterline at y = 0, the stern towards -z and the
// bow towards +z. The boats' initialisers name only what differs from these defaults, and they
// have to keep the order of the fields.
struct Hull {
  float length = 6;
  float beam = 2.4f;
  float draft = 0.5f;      // keel depth below the waterline amidships
  float freeboard = 0.7f;  // gunwale height above the waterline amidships
  float sheer = 0.35f;     // how much the gunwale rises towards the ends
  float well = 0.35f;      // depth of the deck below the gunwale
  float transom = 0.7f;    // stern width as a share of the beam; 0 is a pointed stern
  float x = 0;             // for twin hulls
  glm::vec4 top = pal::wood;
  glm::vec4 bottom = pal::woodTar;
  glm::vec4 deck = pal::woodLight;
  glm::vec4 stripe{0};  // a painted band under the gunwale; alpha 0 for none
};

// One cross-section of a hull. The top and deck are heights above the waterline, while draft is a
// depth below it kept as a positive number, so users negate it.
struct Station {
  float z, halfWidth, top, deck, draft;
};

// Works out the cross-section at t, which runs from -0.5 at the stern to 0.5 at the bow. The hull,
// its stripe, the deck heights and the longboat's shields all take their shape from here, so a
// change to these curves moves them together.
Station station(const Hull& h, float t) {
  const float a = std::abs(t) * 2;  // 0 amidships, 1 at the ends
  float width = 1 - std::pow(a, 2.2f);
  // The bow closes to nothing, but the stern closes only as far as the transom: at t = -0.5 the
  // power term is 1 and the width left is exactly h.transom.
  if (t < 0) width = h.transom + (1 - h.transom) * (1 - std::pow(a, 2.5f));
  // The floor keeps a sliver of width where the curve reaches 0, so a ring never collapses to a
  // line. At the ark's bow it leaves 0.03 * 2.6 / 2 = 0.039 on each side.
  const float halfWidth = std::max(0.03f, width) * h.beam * 0.5f;
  // The gunwale climbs with the square of the distance from amidships, and 1.3 times as much
  // towards the bow. The longboat rises from 0.55 to 1.25 at the stern and 1.46 at the bow.
  const float top = h.freeboard + h.sheer * a * a * (t > 0 ? 1.3f : 1.0f);
  // The deck stays at least 0.05 above the water and 0.05 below the gunwale. The top must be 0.1
  // or more, because std::clamp needs its lower bound not to exceed its upper one.
  const float deck = std::clamp(top - h.well, 0.05f, top - 0.05f);
  return {t * h.length, halfWidth, top, deck, h.draft * (1 - 0.6f * a * a * a)};
}

// A band of paint following the hull's side just under the gunwale, on both sides.
void hullStripe(MeshBuilder& b, const Hull& h) {
  for (float side : {-1.0f, 1.0f}) {
    std::vector<std::vector<glm::vec3>> band;
    // The same stations as the hull's, less the last one, so the paint follows the same straight
    // runs between rings and stops just short of the stem.
    for (float t : {-0.5f, -0.42f, -0.25f, 0.0f, 0.2f, 0.36f, 0.46f}) {
      const Station s = station(h, t);
      const float w = s.halfWidth, y0 = s.top - 0.06f, y1 = s.top - 0.2f;
      // The hull's side leans in from w at the gunwale to 0.92 w at the waterline, so 0.2 further
      // down it has lost 0.2 / top of that 8%. For the rowboat amidships, 0.95 becomes about 0.92.
      const float w1 = w * (1 - 0.08f * 0.2f / s.top);
      auto at = [&](float x, float y) { return glm::vec3(h.x + side * x, y, s.z); };
      // Each ring is a thin slab reaching 0.02 outside the planking and 0.01 into it, so the paint
      // neither floats off the hull nor shares a surface with it.
      band.push_back(
          {at(w + 0.02f, y0), at(w - 0.01f, y0), at(w1 - 0.01f, y1), at(w1 + 0.02f, y1)});
    }
    b.loft(glm::mat4(1), band, true, true, h.stripe);
  }
}

// A planked hull: the part above the waterline in one colour with a sunk deck, the part below
// in another, and a deck of lighter planks.
void hull(MeshBuilder& b, const Hull& h) {
  // The stations crowd towards the ends, where width and sheer change fastest. Each of the three
  // parts gets one ring per station, with its points in the same order every time, so that
  // matching corners join up along the hull.
  static constexpr std::array kStations{-0.5f, -0.42f, -0.25f, 0.0f, 0.2f, 0.36f, 0.46f, 0.5f};
  std::vector<std::vector<glm::vec3>> upper, lower, deck;
  for (float t : kStations) {
    const Station s = station(h, t);
    // The rim is 0.1 thick until the hull gets narrower than about 0.29 on a side. From there it
    // takes 35% of the half-width, so the two rims never meet in the middle near the bow.
    const float w = s.halfWidth, wl = w * 0.92f, rim = std::min(0.1f, 0.35f * w);
    // The planks stop 0.005 short of the rim's inner walls so the surfaces don't coincide. The
    // floor keeps the width positive on a hull too narrow for that gap.
    const float inner = std::max(0.001f, w - rim - 0.005f);
    auto at = [&](float x, float y) { return glm::vec3(h.x + x, y, s.z); };
    // The ring runs over one rim, down into the well, across under the deck planks, up over the
    // other rim and back along the outside to the waterline.
    upper.push_back({at(-w, s.top), at(-w + rim, s.top), at(-w + rim, s.deck), at(w - rim, s.deck),
                     at(w - rim, s.top), at(w, s.top), at(wl, 0), at(-wl, 0)});
    // It starts from the same two waterline points that end the upper ring, so the two colours
    // meet at y = 0 without a gap.
    lower.push_back({at(-wl, 0), at(wl, 0), at(w * 0.8f, -s.draft * 0.55f), at(w * 0.25f, -s.draft),
                     at(-w * 0.25f, -s.draft), at(-w * 0.8f, -s.draft * 0.55f)});
    deck.push_back({at(-inner, s.deck), at(inner, s.deck), at(inner, s.deck + 0.04f),
                    at(-inner, s.deck + 0.04f)});
  }
  b.loft(glm::mat4(1), upper, true, true, h.top);
  b.loft(glm::mat4(1), lower, true, true, h.bottom);
  b.loft(glm::mat4(1), deck, true, true, h.deck);
  if (h.stripe.w > 0) hullStripe(b, h);
}

// Height of the walking surface at z: the sunk deck plus the 0.04 thickness of the planks that
// hull() lays on it. For the ark at z = 1.8, t is 0.28, the gunwale 0.92 and the deck 0.57, which
// gives about 0.61. z should stay within half the length either way.
float deckAt(const Hull& h, float z) {
  return station(h, z / h.length).deck + 0.04f;
}

// Top of the raft's plank platform. raft() centres the 0.08 thick box 0.04 below this, so the
// platform follows the constant.
constexpr float kRaftTop = 0.42f;
// Top of the bridge deck in catamaran(): a 0.14 thick box centred at 0.6. The two have to be
// changed together.
constexpr float kCatamaranDeck = 0.67f;
// Matches the roof slab in junk(), which is centred 0.95 above the deck and is 0.1 thick.
constexpr float kJunkCastle = 1.0f;  // its roof, above the deck

// These hulls stand outside the builders because boats() also reads them, to find the height of
// the hero's feet. Editing one moves both the drawn deck and the place to stand.
const Hull kArkHull{.length = 6.4f, .beam = 2.6f, .draft = 0.6f, .freeboard = 0.8f, .sheer = 0.3f};
const Hull kRowboatHull{.length = 5.0f,
                        .beam = 1.9f,
                        .draft = 0.35f,
                        .freeboard = 0.55f,
                        .sheer = 0.3f,
                        .well = 0.4f,
                        .transom = 0.55f,
                        .top = pal::paintWhite,
                        .bottom = pal::paintRed,
                        .deck = pal::woodLight,
                        .stripe = pal::paintBlue};
const Hull kSailboatHull{.length = 6.0f,
                         .beam = 2.2f,
                         .draft = 0.45f,
                         .freeboard = 0.65f,
                         .sheer = 0.3f,
                         .well = 0.25f,
                         .transom = 0.6f,
                         .top = pal::paintWhite,
                         .bottom = pal::paintBlue,
                         .deck = pal::woodLight,
                         .stripe = pal::paintBlue};
const Hull kCanoeHull{.length = 6.4f,
                      .beam = 1.35f,
                      .draft = 0.3f,
                      .freeboard = 0.42f,
                      .sheer = 0.45f,
                      .well = 0.3f,
                      .transom = 0.0f,
                      .top = pal::paintGreen,
                      .bottom = pal::paintRed,
                      .deck = pal::woodLight};
const Hull kSteamerHull{.length = 6.2f,
                        .beam = 2.4f,
                        .draft = 0.45f,
                        .freeboard = 0.55f,
                        .sheer = 0.2f,
                        .well = 0.12f,
                        .transom = 0.75f,
                        .top = pal::paintWhite,
                        .bottom = pal::paintRed,
                        .deck = pal::woodLight,
                        .stripe = pal::paintRed};
const Hull kLongboatHull{.length = 6.4f,
                         .beam = 2.2f,
                         .draft = 0.35f,
                         .freeboard = 0.55f,
                         .sheer = 0.7f,
                         .well = 0.3f,
                         .transom = 0.0f,
                         .top = pal::woodDark,
                         .bottom = pal::woodTar,
                         .deck = pal::wood};
const Hull kJunkHull{.length = 6.2f,
                     .beam = 2.4f,
                     .draft = 0.5f,
                     .freeboard = 0.65f,
                     .sheer = 0.45f,
                     .well = 0.25f,
                     .transom = 0.8f,
                     .top = pal::hex(0x9c3b2a),
                     .bottom = pal::woodTar,
                     .deck = pal::wood,
                     .stripe = pal::paintYellow};
const Hull kTrawlerHull{.length = 6.4f,
                        .beam = 2.6f,
                        .draft = 0.6f,
                        .freeboard = 0.8f,
                        .sheer = 0.4f,
                        .well = 0.3f,
                        .transom = 0.85f,
                        .top = pal::paintBlue,
                        .bottom = pal::paintRed,
                        .deck = pal::metal,
                        .stripe = pal::paintWhite};

// The foot is the bottom of the mast; the frustum is placed by its middle, hence the half height
// added.
void mast(MeshBuilder& b, const glm::vec3& foot, float height, const glm::vec4& color) {
  b.frustum(place(foot + glm::vec3(0, height * 0.5f, 0), {0.14f, height, 0.14f}), 6, 0.6f, color);
}

// Small dark panes along a cabin side, facing outward on both sides.
void windows(MeshBuilder& b, float x, float y, float z0, float z1, int count) {
  // The panes sit in the middle of equal slots, leaving half a slot free at each end: the ark's
  // three between -2.0 and 0.6 land at about -1.57, -0.7 and 0.17. Callers pass x as the wall's
  // half-width plus 0.01, so the panes stand proud of it.
  for (int i = 0; i < count; ++i) {
    const float z = z0 + (z1 - z0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    for (float s : {-1.0f, 1.0f})
      b.box(place({s * x, y, z}, {0.06f, 0.32f, 0.36f}), pal::hex(0x2d4a66));
  }
}

void ark(MeshBuilder& b) {
  const Hull& h = kArkHull;
  hull(b, h);
  const float d = deckAt(h, 0);
  b.box(place({0, d + 0.65f, -0.6f}, {1.9f, 1.3f, 3.2f}), pal::woodLight);
  // A pitched roof, eaves overhanging the walls.
  const MeshBuilder::Outline gable{{-1.2f, 0}, {1.2f, 0}, {0, 0.85f}};
  // The gable starts at d + 1.3, exactly the top of the walls. Its apex is at d + 2.15, which the
  // ridge beam added next covers.
  parts::frontShape(b, {0, d + 1.3f, -0.6f}, gable, 3.6f, pal::sailRed);
  b.box(place({0, d + 2.1f, -0.6f}, {0.18f, 0.12f, 3.7f}), pal::woodDark);
  windows(b, 0.96f, d + 0.75f, -2.0f, 0.6f, 3);
  b.box(place({0, d + 0.55f, 1.0f}, {0.55f, 0.95f, 0.06f}), pal::woodDark);
  // The dove's perch and a little ramp at the bow.
  b.wedge(place({0, d + 0.12f, 2.5f}, {0.8f, 0.25f, 0.9f}, {0, 180, 0}), pal::wood);
  for (float s : {-1.0f, 1.0f})
    rod(b, {s * 1.1f, d, -2.6f}, {s * 1.1f, d + 0.5f, -2.6f}, 0.1f, 5, pal::woodDark);
}

void rowboat(MeshBuilder& b) {
  const Hull& h = kRowboatHull;
  hull(b, h);
  for (float z : {-1.2f, 0.3f})
    b.box(place({0, deckAt(h, z) + 0.2f, z}, {1.7f, 0.08f, 0.35f}), pal::wood);
  // Oars resting in their locks, blades in the water.
  for (float s : {-1.0f, 1.0f}) {
    // The lock sits at half the beam, just above the gunwale, and the blade ends 0.05 under water.
    // The handle continues the same line inboard by 35% of the outboard length, so the oar stays
    // straight when either point moves.
    const glm::vec3 lock(s * 0.95f, 0.62f, -0.3f), blade(s * 2.1f, -0.05f, -1.3f);
    rod(b, lock - (blade - lock) * 0.35f, blade, 0.08f, 5, pal::woodLight);
    b.box(parts::span(blade - (blade - lock) * 0.18f, blade + (blade - lock) * 0.05f, 0.3f, 0.05f),
          pal::woodLight);
  }
}

void sailboat(MeshBuilder& b) {
  const Hull& h = kSailboatHull;
  hull(b, h);
  // The whole rig is measured from the deck at the mast's foot, about 0.46. The hero's deck at z =
  // -2.2 is higher, about 0.60, so the boom at d + 2.05 leaves him roughly 1.9; lowering it cuts
  // into his headroom.
  const float d = deckAt(h, 0.6f);
  mast(b, {0, d, 0.6f}, 6.0f, pal::woodDark);
  // The boom rides high enough for Noah to stand under it at the helm.
  rod(b, {0, d + 2.05f, 0.6f}, {0, d + 2.05f, -2.4f}, 0.1f, 5, pal::woodDark);
  sideShape(b, {0, d + 2.15f, 0}, {{0.5f, 0}, {-2.3f, 0}, {0.5f, 3.8f}}, 0.04f, pal::canvas);
  sideShape(b, {0, d + 0.4f, 0}, {{0.75f, 5.2f}, {0.75f, 0.4f}, {2.7f, 0.2f}}, 0.04f, pal::sailRed);
  b.box(place({0, d + 0.25f, -1.3f}, {1.2f, 0.5f, 1.3f}), pal::paintWhite);
  b.box(place({0, d + 6.1f, 0.6f}, {0.04f, 0.3f, 0.45f}), pal::paintYellow);
}

void raft(MeshBuilder& b) {
  for (int i = 0; i < 6; ++i) {
    const float x = -1.25f + 0.5f * static_cast<float>(i);
    // Odd logs are 5.3 long and even ones 4.8, for a ragged edge. The pale cut end below is placed
    // from the same length, on the front only.
    const float len = 5.0f + (i % 2 ? 0.3f : -0.2f);
    b.cylinder(place({x, 0.1f, 0}, {0.48f, len, 0.48f}, {90, 0, 0}), 7,
               i % 2 ? pal::bark : pal::wood);
    b.box(place({x, 0.1f, len * 0.5f}, {0.36f, 0.36f, 0.04f}), pal::woodLight);
  }
  for (float z : {-1.8f, 0.0f, 1.8f}) b.box(place({0, 0.36f, z}, {2.9f, 0.1f, 0.22f}), pal::rope);
  mast(b, {0, 0.35f, -0.3f}, 3.6f, pal::woodDark);
  rod(b, {-1.1f, 3.5f, -0.3f}, {1.1f, 3.5f, -0.3f}, 0.08f, 5, pal::woodDark);
  b.box(place({0, 2.4f, -0.35f}, {2.1f, 2.1f, 0.04f}), pal::canvas);
  b.box(place({0.25f, kRaftTop - 0.04f, 0.9f}, {1.3f, 0.08f, 1.0f}), pal::woodLight);
  // The patch lies just behind the sail's back face at z = -0.37, clear of it so the two don't
  // share a surface.
  b.box(place({0.4f, 2.0f, -0.39f}, {0.6f, 0.5f, 0.03f}), pal::sandDark);
  b.box(place({-0.8f, 0.65f, -1.6f}, {0.7f, 0.6f, 0.7f}, {0, 15, 0}), pal::woodLight);
}

void canoe(MeshBuilder& b) {
  const Hull& h = kCanoeHull;
  hull(b, h);
  for (float z : {-1.8f, 1.6f}) b.box(place({0, 0.33f, z}, {1.2f, 0.06f, 0.25f}), pal::wood);
  rod(b, {0.9f, 0.9f, 0.8f}, {1.25f, -0.1f, -0.6f}, 0.07f, 5, pal::woodLight);
  b.box(parts::span({1.2f, 0.05f, -0.45f}, {1.3f, -0.3f, -0.85f}, 0.24f, 0.05f), pal::paintYellow);
}

void catamaran(MeshBuilder& b) {
  for (float x : {-1.15f, 1.15f})
    hull(b, Hull{.length = 6.2f,
                 .beam = 0.8f,
                 .draft = 0.35f,
                 .freeboard = 0.5f,
                 .sheer = 0.2f,
                 .well = 0.06f,
                 .transom = 0.35f,
                 .x = x,
                 .top = pal::paintWhite,
                 .bottom = pal::paintYellow,
                 .deck = pal::paintWhite});
  b.box(place({0, 0.6f, -0.4f}, {2.2f, 0.14f, 3.8f}), pal::woodLight);
  b.box(place({0, 0.62f, 1.8f}, {2.0f, 0.04f, 0.9f}), pal::hex(0x3a7ca5));
  b.box(place({0, 1.0f, -1.3f}, {1.3f, 0.7f, 1.4f}), pal::paintWhite);
  mast(b, {0, 0.65f, 0.4f}, 6.5f, pal::metal);
  const glm::vec4 stripes[] = {pal::paintBlue, pal::paintYellow, pal::sailRed};
  for (int i = 0; i < 3; ++i) {
    // Each band's upper width equals the next one's lower width, so the edge runs straight through
    // the three colours. The widths are 2.6, 1.83, 1.06 and 0.29 at heights 1.2, 2.8, 4.4 and 6.0.
    const float y0 = 1.2f + 1.6f * static_cast<float>(i), y1 = y0 + 1.6f;
    const float w0 = 2.6f * (1 - (y0 - 1.2f) / 5.4f), w1 = 2.6f * (1 - (y1 - 1.2f) / 5.4f);
    sideShape(b, {0, 0, 0.3f}, {{0, y0}, {-w0, y0}, {-w1, y1}, {0, y1}}, 0.04f, stripes[i]);
  }
}

void paddleWheel(MeshBuilder& b, float x) {
  b.torus(place({x, 0.55f, -0.4f}, glm::vec3(1), {0, 0, 90}), 0.8f, 0.07f, 12, 4, pal::paintRed);
  // Each board spans the full diameter and makes two paddles, so six boards at 30 degree steps
  // fill the circle with twelve. The wheel reaches 0.8 below its axle at 0.55 and so dips 0.25
  // into the water.
  for (int i = 0; i < 6; ++i) {
    b.box(place({x, 0.55f, -0.4f}, {0.5f, 1.6f, 0.12f}, {static_cast<float>(i) * 30.0f, 0, 0}),
          pal::wood);
  }
  b.box(place({x, 1.15f, -0.4f}, {0.6f, 0.5f, 1.9f}), pal::paintWhite);
}

void steamer(MeshBuilder& b) {
  const Hull& h = kSteamerHull;
  hull(b, h);
  for (float x : {-1.45f, 1.45f}) paddleWheel(b, x);
  const float d = deckAt(h, 0);
  // The superstructure is stacked by hand: each block's centre is set so that its foot meets or
  // slightly overlaps what lies beneath. Changing one height means shifting everything above it.
  b.box(place({0, d + 0.5f, -0.6f}, {2.0f, 1.0f, 3.4f}), pal::paintWhite);
  b.box(place({0, d + 1.02f, -0.6f}, {2.3f, 0.06f, 3.7f}), pal::paintRed);
  b.box(place({0, d + 1.45f, -0.9f}, {1.4f, 0.8f, 1.8f}), pal::paintWhite);
  b.box(place({0, d + 1.88f, -0.9f}, {1.6f, 0.06f, 2.0f}), pal::paintRed);
  windows(b, 1.01f, d + 0.55f, -2.2f, 1.0f, 4);
  windows(b, 0.71f, d + 1.5f, -1.7f, -0.1f, 2);
  b.cylinder(place({0, d + 2.8f, 0.1f}, {0.45f, 1.9f, 0.45f}), 8, pal::paintBlack);
  b.cylinder(place({0, d + 3.8f, 0.1f}, {0.52f, 0.18f, 0.52f}), 8, pal::paintRed);
}

void longboat(MeshBuilder& b) {
  const Hull& h = kLongboatHull;
  hull(b, h);
  // Dragon prow and curled stern post.
  sideShape(b, {0, 0, 0},
            {{3.0f, 1.0f},
             {3.35f, 1.9f},
             {3.45f, 2.5f},
             {3.85f, 2.45f},
             {3.6f, 2.8f},
             {3.2f, 2.75f},
             {3.05f, 2.0f},
             {2.8f, 1.1f}},
            0.2f, pal::woodDark);
  b.cone(place({0, 2.72f, 3.4f}, {0.22f, 0.3f, 0.22f}, {0, 0, 0}), 4, pal::paintYellow);
  sideShape(
      b, {0, 0, 0},
      {{-3.0f, 1.0f}, {-3.4f, 1.8f}, {-3.25f, 2.3f}, {-3.0f, 2.1f}, {-3.1f, 1.7f}, {-2.8f, 1.1f}},
      0.2f, pal::woodDark);
  // Round shields along both sides.
  for (int i = 0; i < 5; ++i) {
    const float z = -1.8f + 0.9f * static_cast<float>(i);
    // Width and gunwale are read from the hull at each shield, so the row follows its curve: the
    // centres lie 1.13 out amidships but only about 0.82 at z = 1.8.
    const Station s = station(h, z / h.length);
    for (float side : {-1.0f, 1.0f}) {
      // Colours alternate along the row, and adding the side makes opposite shields differ too.
      const glm::vec4 c = (i + (side > 0)) % 2 ? pal::paintRed : pal::paintYellow;
      b.cylinder(
          place({side * (s.halfWidth + 0.03f), s.top - 0.2f, z}, {0.62f, 0.06f, 0.62f}, {0, 0, 90}),
          8, c);
      b.icoSphere(place({side * (s.halfWidth + 0.07f), s.top - 0.2f, z}, glm::vec3(0.16f)), 0,
                  pal::metal);
    }
  }
  mast(b, {0, deckAt(h, 0), 0}, 5.2f, pal::woodDark);
  rod(b, {-1.7f, 4.6f, 0.05f}, {1.7f, 4.6f, 0.05f}, 0.1f, 5, pal::woodDark);
  for (int i = 0; i < 5; ++i) {
    b.box(place({-1.3f + 0.65f * static_cast<float>(i), 3.1f, 0.08f}, {0.65f, 2.9f, 0.04f}),
          i % 2 ? pal::paintWhite : pal::sailRed);
  }
}

void junkSail(MeshBuilder& b, float z, float foot, float height, float width) {
  const MeshBuilder::Outline fan{{0.3f, 0},
                                 {-width, 0},
                                 {-width * 1.15f, height * 0.6f},
                                 {-width * 0.7f, height},
                                 {0.3f, height}};
  sideShape(b, {0, foot, z}, fan, 0.04f, pal::hex(0xe0703a));
  for (int i = 1; i < 5; ++i) {
    const float y = foot + height * static_cast<float>(i) / 5.0f;
    // The battens end at the sail's widest reach, so above and below that height their tips stick
    // out past the cloth.
    b.box(place({0, y, z - width * 0.55f}, {0.08f, 0.06f, width * 1.2f}), pal::woodDark);
  }
}

void junk(MeshBuilder& b) {
  const Hull& h = kJunkHull;
  hull(b, h);
  // The high stern castle the junk is known by.
  b.box(place({0, deckAt(h, -2.4f) + 0.45f, -2.35f}, {2.0f, 0.9f, 1.4f}), pal::hex(0x9c3b2a));
  b.box(place({0, deckAt(h, -2.4f) + 0.95f, -2.35f}, {2.1f, 0.1f, 1.5f}), pal::paintYellow);
  const float d = deckAt(h, 0.5f);
  mast(b, {0, d, 0.5f}, 5.6f, pal::woodDark);
  mast(b, {0, deckAt(h, 2.0f), 2.0f}, 3.8f, pal::woodDark);
  junkSail(b, 0.5f, d + 0.7f, 4.6f, 2.2f);
  junkSail(b, 2.0f, d + 0.9f, 2.8f, 1.3f);
  b.cylinder(place({0, d + 0.2f, -0.8f}, {0.9f, 0.4f, 0.9f}), 8, pal::paintYellow);
}

void trawler(MeshBuilder& b) {
  const Hull& h = kTrawlerHull;
  hull(b, h);
  const float d = deckAt(h, 0.9f);
  b.box(place({0, d + 0.65f, 0.9f}, {1.7f, 1.3f, 1.6f}), pal::paintWhite);
  b.box(place({0, d + 1.34f, 0.9f}, {1.9f, 0.08f, 1.8f}), pal::paintBlue);
  b.box(place({0, d + 0.95f, 1.71f}, {1.3f, 0.35f, 0.04f}), pal::hex(0x2d4a66));
  windows(b, 0.86f, d + 0.95f, 0.3f, 1.5f, 2);
  mast(b, {0, d + 1.35f, 0.7f}, 1.6f, pal::metal);
  b.icoSphere(place({0, d + 3.0f, 0.7f}, glm::vec3(0.18f)), 0, pal::paintYellow);
  // The stern gantry with its net.
  const float ds = deckAt(h, -2.5f);
  for (float s : {-1.0f, 1.0f})
    beam(b, {s * 1.0f, ds, -2.5f}, {s * 0.7f, ds + 2.3f, -2.9f}, 0.14f, pal::paintYellow);
  beam(b, {-0.8f, ds + 2.3f, -2.9f}, {0.8f, ds + 2.3f, -2.9f}, 0.14f, pal::paintYellow);
  // The mark is taken just before the net and the jitter applied just after it, so only the net is
  // roughened. Parts added between the two calls would be distorted as well.
  const size_t net = b.mark();
  b.box(place({0, ds + 0.3f, -1.7f}, {1.6f, 0.5f, 1.2f}), pal::paintGreen);
  b.jitter(net, 0.08f, 17);
  for (float s : {-1.0f, 1.0f})
    b.icoSphere(place({s * 1.32f, 0.55f, -0.8f}, glm::vec3(0.3f)), 0, pal::hex(0xf28c28));
}

// A carousel boat: its model name, the function that draws it and the point, in the model's own
// space, where the hero's feet go.
struct BoatDef {
  std::string_view name;
  BuildFn build;
  glm::vec3 stand;
};

// The list is built on the first call and shared afterwards. A boat's position in it is its index
// for heroStand(), so the order has to match the numbers in the names.
const std::array<BoatDef, kBoatCount>& boats() {
  // Noah stands where the deck is clear from his feet to above his head.
  static const std::array<BoatDef, kBoatCount> list{
      {{"Boat0", ark, {0, deckAt(kArkHull, 1.8f), 1.8f}},
       {"Boat1", rowboat, {0, deckAt(kRowboatHull, -0.5f), -0.5f}},
       {"Boat2", sailboat, {0, deckAt(kSailboatHull, -2.2f), -2.2f}},
       {"Boat3", raft, {0.25f, kRaftTop, 0.9f}},
       {"Boat4", canoe, {0, deckAt(kCanoeHull, 0.2f), 0.2f}},
       {"Boat5", catamaran, {0, kCatamaranDeck, 1.0f}},
       {"Boat6", steamer, {0, deckAt(kSteamerHull, 2.0f), 2.0f}},
       {"Boat7", longboat, {0, deckAt(kLongboatHull, 1.4f), 1.4f}},
       {"Boat8", junk, {0, deckAt(kJunkHull, -2.4f) + kJunkCastle, -2.6f}},
       {"Boat9", trawler, {0, deckAt(kTrawlerHull, -0.6f), -0.6f}}}};
  return list;
}

}  // namespace

std::vector<ModelEntry> boatModels() {
  std::vector<ModelEntry> list;
  for (const BoatDef& d : boats()) list.push_back({d.name, d.build});
  return list;
}

// An index outside the list, such as -1, falls back to the first boat's place instead of reading
// past the array.
glm::vec3 heroStand(int boatIndex) {
  return boats()[boatIndex >= 0 && boatIndex < kBoatCount ? boatIndex : 0].stand;
}

}  // namespace tw::models
