// The ten farm pets of the arena. Four-legged ones share one body plan with their own
// proportions and markings; the two birds share another. All face +z, feet on y = 0.
#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "content/models/ModelFamilies.h"
#include "content/models/Palette.h"
#include "content/models/Parts.h"
#include "content/models/PetParts.h"
#include "content/models/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace tw::models {

namespace {
namespace pal = tw::palette;
using parts::rod;

// Selects the branch in quadruped() that shapes and tilts the ears; a new value needs a case there
// or the pet gets no ears.
enum class Ears { Pointed, Floppy, Round, Side };

// While a rig is being built the legs go here, each as its own mesh hung from its hip, instead
// of into the body. Thread-local: meshes may be built off the main thread.
thread_local PetRig* legSink = nullptr;

// A leg drawn by `draw` in the leg's own space (hip at the origin), either into the body at
// `hip` or, while a rig is built, as a mesh of its own.
template <class Draw>
void leg(MeshBuilder& b, const glm::vec3& hip, Draw draw) {
  // With no sink set the leg becomes part of the body mesh, moved to its hip by a transform that
  // is popped again, so whatever is drawn next is unaffected.
  if (!legSink) {
    b.pushTransform(place(hip));
    draw(b);
    b.popTransform();
    return;
  }
  // A fresh builder carries none of the caller's transforms, so the vertices stay relative to the
  // hip, which is what lets the leg turn about its origin. The hip is stored as given, without the
  // transforms of `b`, so it is in model space only while the caller has pushed none.
  MeshBuilder own;
  draw(own);
  legSink->legs.push_back({own.buildShared("PetLeg"), hip});
}

// Filled with designated initialisers, which must follow the order of declaration, so moving a
// field here breaks the pets below. Lengths are full extents and not radii, in model units unless
// marked as a share.
struct Quadruped {
  float length;  // body, nose excluded
  float width;
  float height;  // of the body itself
  float legLength;
  // The muzzle, eyes, ears and neck thickness all scale with this.
  float headSize;
  // Zero also leaves out the neck rod, so the head sits directly against the body.
  float neck = 0;      // how far the head is raised above the back
  float snout = 0.4f;  // share of the head size
  Ears ears = Ears::Pointed;
  float tail = 0.5f;    // share of the body length
  float tailLift = 40;  // degrees up from straight back
  // `coat` also colours the neck and tail, and `nose` the whole muzzle box, not just its tip.
  glm::vec4 coat, legs, face, ear, nose;
};

// Body, legs, neck, head, ears and tail; returns the centre of the head for extras.
glm::vec3 quadruped(MeshBuilder& b, const Quadruped& q) {
  // Puts the lowest point of the body at legLength. For the dog that is 0.3 + 0.18 = 0.48 for the
  // centre, with the back at 0.66.
  const float bodyY = q.legLength + q.height * 0.5f;
  b.icoSphere(place({0, bodyY, 0}, {q.width, q.height, q.length}), 1, q.coat);
  const float lx = q.width * 0.3f, lz = q.length * 0.32f, lw = q.width * 0.26f;
  // The oval body curves upward away from its lowest point, so legs that ended at legLength would
  // stop short of it where they stand. The extra fifth of the body height reaches up to it: 0.3 +
  // 0.072 = 0.372 for the dog.
  const float legLength = q.legLength + q.height * 0.2f;
  // Front legs first, then the hind ones, left before right: the order rigs rely on.
  for (float sz : {1.0f, -1.0f})
    for (float sx : {-1.0f, 1.0f})
      leg(b, {sx * lx, legLength, sz * lz}, [&](MeshBuilder& m) {
        // The hip is the origin, so the post is centred half a length down and its foot lies at
        // -legLength, which becomes y = 0 once hung at hip height. The captures by reference hold
        // because leg() calls this before it returns.
        m.frustum(place({0, -legLength * 0.5f, 0}, {lw, legLength, lw}), 5, 0.8f, q.legs);
      });
  // Derived from the body, so the head follows any change of proportions. For the dog, y is 0.48 +
  // 0.108 + 0.1 = 0.688 and z is 0.425 + 0.096 = 0.521.
  const glm::vec3 head(0, bodyY + q.height * 0.3f + q.neck, q.length * 0.5f + q.headSize * 0.3f);
  if (q.neck > 0)
    rod(b, {0, bodyY + q.height * 0.2f, q.length * 0.38f}, head, q.headSize * 0.7f, 6, q.coat);
  b.icoSphere(place(head, glm::vec3(q.headSize)), 1, q.face);
  const float s = q.headSize;
  // The muzzle's centre moves forward by 0.3 of its length while half its length is 0.5, so a
  // longer snout grows both ways and its back stays inside the head. In head sizes it runs from
  // 0.35 - 0.2 * snout to 0.35 + 0.8 * snout: for the pony, 0.2 to 0.95.
  b.box(place(head + glm::vec3(0, -s * 0.15f, s * (0.35f + q.snout * 0.3f)),
              {s * 0.55f, s * 0.45f, s * q.snout}),
        q.nose);
  // These offsets lie about half a head size from the centre, which is the head's surface, so the
  // eyes stand half out of it.
  parts::eyes(b, head + glm::vec3(0, s * 0.12f, s * 0.42f), s * 0.5f, s * 0.14f);
  for (float sx : {-1.0f, 1.0f}) {
    // Common anchor near the top of the head that the cases shift from. Here and in the tilts `sx`
    // mirrors one side to the other, so a sign dropped in one place makes the ears lopsided.
    const glm::vec3 at = head + glm::vec3(sx * s * 0.32f, s * 0.42f, -s * 0.05f);
    switch (q.ears) {
      case Ears::Pointed:
        // The minus sign leans the tips outward on both sides.
        b.cone(place(at, {s * 0.3f, s * 0.4f, s * 0.2f}, {0, 0, -sx * 12}), 4, q.ear);
        break;
      case Ears::Floppy:
        // Opposite sign to the pointed ear, because the free end here is the bottom one: it is the
        // lower edge that swings away from the head.
        b.box(place(at + glm::vec3(sx * s * 0.15f, -s * 0.35f, 0), {s * 0.14f, s * 0.55f, s * 0.3f},
                    {0, 0, sx * 15}),
              q.ear);
        break;
      case Ears::Round:
        // Turned a quarter about x so the flat face of the disc looks forward.
        b.cylinder(place(at, {s * 0.3f, s * 0.08f, s * 0.3f}, {90, 0, 0}), 6, q.ear);
        break;
      case Ears::Side:
        // Lies along x and drops at its outer end by 20 degrees.
        b.box(place(at + glm::vec3(sx * s * 0.2f, -s * 0.2f, 0), {s * 0.4f, s * 0.12f, s * 0.2f},
                    {0, 0, -sx * 20}),
              q.ear);
        break;
    }
  }
  if (q.tail > 0) {
    // Starts at 0.46 of the length, just inside the body's rear end at 0.5, so the joint is
    // hidden.
    const glm::vec3 root(0, bodyY + q.height * 0.2f, -q.length * 0.46f);
    // Zero lift points straight back, 90 straight up, and a negative angle hangs. The cow's -60
    // with a length of 0.45 * 1.5 = 0.675 ends about 0.58 below the root and 0.34 behind it.
    const float a = glm::radians(q.tailLift), len = q.tail * q.length;
    // The floor keeps tails of narrow pets visible: the cat's 0.28 * 0.12 would be only 0.034 and
    // becomes 0.06.
    rod(b, root, root + glm::vec3(0, std::sin(a) * len, -std::cos(a) * len),
        std::max(0.06f, q.width * 0.12f), 4, q.coat);
  }
  return head;
}

void cat(MeshBuilder& b) {
  const glm::vec4 orange = pal::hex(0xe8913a);
  quadruped(b, {.length = 0.55f,
                .width = 0.28f,
                .height = 0.26f,
                .legLength = 0.16f,
                .headSize = 0.24f,
                .neck = 0.04f,
                .snout = 0.25f,
                .tail = 0.75f,
                .tailLift = 65,
                .coat = orange,
                .legs = orange,
                .face = orange,
                .ear = orange,
                .nose = pal::paintWhite});
  // Tabby stripes: darker bands pressed into the back.
  for (int i = 0; i < 3; ++i)
    b.icoSphere(place({0, 0.39f, -0.14f + 0.13f * static_cast<float>(i)}, {0.2f, 0.08f, 0.06f}), 0,
                pal::hex(0xb5621f));
}

void dog(MeshBuilder& b) {
  const glm::vec4 brown = pal::hex(0xa8703f);
  const glm::vec3 head = quadruped(b, {.length = 0.85f,
                                       .width = 0.36f,
                                       .height = 0.36f,
                                       .legLength = 0.3f,
                                       .headSize = 0.32f,
                                       .neck = 0.1f,
                                       .snout = 0.5f,
                                       .ears = Ears::Floppy,
                                       .tail = 0.4f,
                                       .tailLift = 50,
                                       .coat = brown,
                                       .legs = brown,
                                       .face = brown,
                                       .ear = pal::woodDark,
                                       .nose = pal::woodLight});
  b.icoSphere(place(head + glm::vec3(0, -0.01f, 0.3f), glm::vec3(0.07f)), 0, pal::eye);
  b.torus(place({0, 0.72f, 0.5f}, glm::vec3(1), {-40, 0, 0}), 0.11f, 0.025f, 8, 3, pal::paintRed);
}

void puppy(MeshBuilder& b) {
  const glm::vec4 cream = pal::hex(0xf1dcb5);
  const glm::vec3 head = quadruped(b, {.length = 0.45f,
                                       .width = 0.26f,
                                       .height = 0.25f,
                                       .legLength = 0.14f,
                                       .headSize = 0.3f,
                                       .neck = 0.04f,
                                       .snout = 0.35f,
                                       .ears = Ears::Floppy,
                                       .tail = 0.35f,
                                       .tailLift = 60,
                                       .coat = cream,
                                       .legs = cream,
                                       .face = cream,
                                       .ear = pal::hex(0x8a5a33),
                                       .nose = cream});
  b.icoSphere(place(head + glm::vec3(0, -0.03f, 0.22f), glm::vec3(0.06f)), 0, pal::eye);
  // An off-centre patch that breaks through the coat on the +x side of the back only. Its position
  // is fixed, so it does not follow changes to the body's size.
  b.icoSphere(place({0.06f, 0.32f, -0.05f}, {0.2f, 0.16f, 0.2f}), 0, pal::hex(0x8a5a33));
}

void cow(MeshBuilder& b) {
  const glm::vec3 head = quadruped(b, {.length = 1.5f,
                                       .width = 0.8f,
                                       .height = 0.8f,
                                       .legLength = 0.55f,
                                       .headSize = 0.5f,
                                       .neck = 0.05f,
                                       .snout = 0.45f,
                                       .ears = Ears::Side,
                                       .tail = 0.45f,
                                       .tailLift = -60,
                                       .coat = pal::paintWhite,
                                       .legs = pal::paintWhite,
                                       .face = pal::paintWhite,
                                       .ear = pal::paintWhite,
                                       .nose = pal::pink});
  // Black patches lying on the hide: thin across the surface they sit on.
  b.icoSphere(place({0.36f, 1.0f, 0.2f}, {0.12f, 0.34f, 0.42f}), 0, pal::paintBlack);
  b.icoSphere(place({-0.36f, 0.95f, -0.3f}, {0.12f, 0.3f, 0.4f}), 0, pal::paintBlack);
  // The back is at 0.55 + 0.8 = 1.35 and this patch spans 1.28 to 1.38, so just a thin layer shows
  // above the hide.
  b.icoSphere(place({0.05f, 1.33f, -0.35f}, {0.36f, 0.1f, 0.4f}), 0, pal::paintBlack);
  // Placed from the returned head centre, so the horns follow a change of neck or body size, which
  // the patches with their fixed coordinates do not. The tilt takes its sign from the side so both
  // lean outward.
  for (float s : {-1.0f, 1.0f})
    b.cone(place(head + glm::vec3(s * 0.2f, 0.3f, -0.05f), {0.08f, 0.22f, 0.08f}, {0, 0, -s * 30}),
           4, pal::canvas);
  // Mostly inside the body: at this z the belly's underside is near 0.58 and the lump reaches down
  // to 0.54.
  b.icoSphere(place({0, 0.62f, -0.3f}, {0.3f, 0.16f, 0.3f}), 0, pal::pink);
}

void goat(MeshBuilder& b) {
  const glm::vec4 coat = pal::hex(0xe6e0d4);
  const glm::vec3 head = quadruped(b, {.length = 0.95f,
                                       .width = 0.42f,
                                       .height = 0.42f,
                                       .legLength = 0.42f,
                                       .headSize = 0.3f,
                                       .neck = 0.2f,
                                       .snout = 0.5f,
                                       .ears = Ears::Side,
                                       .tail = 0.15f,
                                       .tailLift = 70,
                                       .coat = coat,
                                       .legs = pal::hex(0x8d7f70),
                                       .face = coat,
                                       .ear = coat,
                                       .nose = coat});
  // Each horn rises 0.2 and runs back 0.2, so it sweeps at 45 degrees while spreading 0.06
  // outward.
  for (float s : {-1.0f, 1.0f})
    rod(b, head + glm::vec3(s * 0.08f, 0.12f, 0), head + glm::vec3(s * 0.14f, 0.32f, -0.2f), 0.05f,
        4, pal::stoneBrown);
  // Half a turn about x puts the cone's tip at the bottom.
  b.cone(place(head + glm::vec3(0, -0.22f, 0.18f), {0.08f, 0.18f, 0.08f}, {180, 0, 0}), 4,
         pal::hex(0xbfb5a5));
}

void pig(MeshBuilder& b) {
  const glm::vec3 head = quadruped(b, {.length = 0.95f,
                                       .width = 0.58f,
                                       .height = 0.52f,
                                       .legLength = 0.16f,
                                       .headSize = 0.38f,
                                       .neck = 0,
                                       .snout = 0.2f,
                                       .ears = Ears::Pointed,
                                       .tail = 0,
                                       .coat = pal::pink,
                                       .legs = pal::pink,
                                       .face = pal::pink,
                                       .ear = pal::hex(0xe58a93),
                                       .nose = pal::pink});
  // The quarter turn makes the disc face forward, with its 0.08 thickness along z. It spans 0.17
  // to 0.25 ahead of the head centre while the muzzle box ends near 0.19, so its back is sunk into
  // the box.
  b.cylinder(place(head + glm::vec3(0, -0.05f, 0.21f), {0.18f, 0.08f, 0.16f}, {90, 0, 0}), 8,
             pal::hex(0xe58a93));
  // Takes the place of the straight tail, which quadruped() leaves out because `tail` is 0.
  b.torus(place({0, 0.5f, -0.52f}, glm::vec3(1), {0, 90, 0}), 0.05f, 0.018f, 6, 3, pal::pink);
}

void pony(MeshBuilder& b) {
  const glm::vec4 coat = pal::hex(0x9a5b34);
  const glm::vec4 mane = pal::hex(0x3d2618);
  // Kept in a variable because the mane and tail below are worked out from the same proportions.
  const Quadruped q{.length = 1.5f,
                    .width = 0.55f,
                    .height = 0.62f,
                    .legLength = 0.72f,
                    .headSize = 0.46f,
                    .neck = 0.36f,
                    .snout = 0.75f,
                    .ears = Ears::Pointed,
                    .tail = 0,
                    .coat = coat,
                    .legs = coat,
                    .face = coat,
                    .ear = coat,
                    .nose = pal::hex(0x7a4426)};
  const glm::vec3 head = quadruped(b, q);
  const float back = q.legLength + q.height;
  // Runs from just under the top of the back to the rear of the head's crown, so it follows both
  // ends if the neck changes. The slope is below span()'s steep limit, and the 0.1 width lies
  // across the pony.
  b.box(parts::span({0, back - 0.05f, q.length * 0.3f},
                    head + glm::vec3(0, q.headSize * 0.45f, -q.headSize * 0.25f), 0.1f, 0.16f),
        mane);
  // Replaces the tail that `.tail = 0` switches off, since this one needs the mane's colour and
  // quadruped() draws tails in the coat's. It falls from 1.19 to 0.54, three quarters of the leg
  // length.
  rod(b, {0, back - 0.15f, -q.length * 0.47f}, {0, q.legLength * 0.75f, -q.length * 0.62f}, 0.16f,
      5, mane);
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-1.0f, 1.0f})
      b.box(place({sx * 0.165f, 0.05f, sz * 0.48f}, {0.16f, 0.1f, 0.16f}), pal::paintBlack);
}

void sheep(MeshBuilder& b) {
  quadruped(b, {.length = 0.85f,
                .width = 0.55f,
                .height = 0.5f,
                .legLength = 0.3f,
                .headSize = 0.3f,
                .neck = 0.05f,
                .snout = 0.35f,
                .ears = Ears::Side,
                .tail = 0.12f,
                .tailLift = 30,
                .coat = pal::paintWhite,
                .legs = pal::paintBlack,
                .face = pal::paintBlack,
                .ear = pal::paintBlack,
                .nose = pal::paintBlack});
  // Fleece: puffs all over the back.
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 0.9 radians make 6.3, almost exactly one full turn, so the puffs form a
    // closed ring. With another count this step has to change as well.
    const float a = 0.9f * static_cast<float>(i);
    // sin(2a) lifts and lowers the ring twice per turn so the puffs don't sit level, and a seed of
    // its own gives each puff a different shape.
    parts::rock(b, {0.18f * std::cos(a), 0.68f + 0.06f * std::sin(2 * a), 0.26f * std::sin(a)},
                glm::vec3(0.3f), pal::canvas, 131 + i);
  }
}

// The birds fill this by position, so swapping two colours or the two flags here would compile and
// quietly change both.
struct Bird {
  glm::vec4 body, wing, bill;
  bool comb;      // a chicken's red comb and wattle
  bool flatBill;  // a duck's wide bill
};

void bird(MeshBuilder& b, const Bird& k) {
  b.icoSphere(place({0, 0.28f, 0}, {0.3f, 0.28f, 0.38f}), 1, k.body);
  const glm::vec3 head(0, 0.5f, 0.14f);
  b.icoSphere(place(head, glm::vec3(0.2f)), 1, k.body);
  for (float s : {-1.0f, 1.0f}) {
    b.icoSphere(place({s * 0.15f, 0.3f, -0.02f}, {0.06f, 0.16f, 0.26f}), 0, k.wing);
    // Only the leg goes through leg(); the wing above is added to the body even while a rig is
    // built. The hip at 0.16 is just inside the underside of the body, whose lowest point is 0.14.
    leg(b, {s * 0.06f, 0.16f, 0}, [](MeshBuilder& m) {
      rod(m, {0, 0, 0}, {0, -0.16f, 0.02f}, 0.03f, 3, pal::beak);
      // Spans -0.16 to -0.14 in the leg's space, so the sole rests at y = 0 once the hip is at
      // 0.16. A change of hip height has to be matched here and in the rod.
      m.box(place({0, -0.15f, 0.06f}, {0.08f, 0.02f, 0.1f}), pal::beak);
    });
  }
  parts::eyes(b, head + glm::vec3(0, 0.03f, 0.08f), 0.12f, 0.035f);
  // The box is already long in z, while the cone points up by default and needs a quarter turn
  // about x to face forward.
  if (k.flatBill)
    b.box(place(head + glm::vec3(0, -0.03f, 0.13f), {0.11f, 0.04f, 0.12f}), k.bill);
  else
    b.cone(place(head + glm::vec3(0, -0.01f, 0.12f), {0.06f, 0.09f, 0.06f}, {90, 0, 0}), 4, k.bill);
  if (k.comb) {
    // Three beads in a row from back to front. Their centres are 0.11 above the head's, just
    // beyond its radius of 0.1, so each is partly sunk in and the row has no gap beneath.
    for (int i = 0; i < 3; ++i)
      b.icoSphere(place(head + glm::vec3(0, 0.11f, -0.04f + 0.04f * static_cast<float>(i)),
                        glm::vec3(0.06f)),
                  0, pal::paintRed);
    b.icoSphere(place(head + glm::vec3(0, -0.08f, 0.1f), {0.04f, 0.07f, 0.04f}), 0, pal::paintRed);
  }
  // The negative turn about x leans the tip backward, and the small z size makes it a flat fan
  // instead of a spike.
  b.cone(place({0, 0.4f, -0.2f}, {0.16f, 0.2f, 0.06f}, {-35, 0, 0}), 4, k.wing);
}

void chicken(MeshBuilder& b) {
  bird(b, {pal::paintWhite, pal::canvas, pal::beak, true, false});
}
void duck(MeshBuilder& b) {
  bird(b, {pal::paintYellow, pal::hex(0xe9b930), pal::hex(0xf08a24), false, true});
}

}  // namespace

// Runs the same builder function as the whole model, with only the legs diverted, so the two can't
// drift apart in shape. The name must match the table in full: "Pet_cat" finds a pet, while "cat"
// gives a null body and no legs.
PetRig petRig(std::string_view name) {
  PetRig rig;
  for (const ModelEntry& e : petModels()) {
    if (e.name != name) continue;
    MeshBuilder b;
    // The sink points at a local, so it is set just for this one build and cleared straight after.
    // Left set, a later build on this thread would send its legs to a rig that no longer exists.
    legSink = &rig;
    e.build(b);
    legSink = nullptr;
    rig.body = b.buildShared(std::string(name) + "_body");
  }
  return rig;
}

// Ties each name to its builder, and petRig() searches this same list, so a pet added here can be
// built as a rig with no further change. The list is made anew on each call.
std::vector<ModelEntry> petModels() {
  return {{"Pet_cat", cat},     {"Pet_chicken", chicken}, {"Pet_dog", dog}, {"Pet_cow", cow},
          {"Pet_duck", duck},   {"Pet_goat", goat},       {"Pet_pig", pig}, {"Pet_pony", pony},
          {"Pet_puppy", puppy}, {"Pet_sheep", sheep}};
}

}  // namespace tw::models
