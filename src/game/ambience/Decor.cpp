/*
 * Small behaviours that turn, tint or remove the object they sit on. The two ticking ones schedule
 * a repeating call by name in start(), and handlers() maps that name to the method, so the two
 * strings must agree.
 */
#include "game/ambience/Decor.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace tw {

namespace {
void turnUp(Component& c, float degreesPerSecond) {
  // The angle uses the frame time, not the tick length: at 360 degrees per second and a 0.02 s
  // frame, one tick turns 7.2 degrees.
  c.transform().rotate({0, degreesPerSecond * c.world().time().deltaTime, 0});
}
}  // namespace

void Rotate::start() {
  invokeRepeating("Turn", kTick, kTick);
}
void Rotate::Turn() {
  turnUp(*this, degreesPerSecond);
}
const HandlerTable* Rotate::handlers() const {
  static const HandlerTable table = HandlerTable::of<Rotate>({{"Turn", &Rotate::Turn}});
  return &table;
}

void RotateLight::start() {
  invokeRepeating("Turn", Rotate::kTick, Rotate::kTick);
}
void RotateLight::Turn() {
  turnUp(*this, degreesPerSecond);
}
const HandlerTable* RotateLight::handlers() const {
  static const HandlerTable table = HandlerTable::of<RotateLight>({{"Turn", &RotateLight::Turn}});
  return &table;
}

void SpriteChange::start() {
  if (Image* i = gameObject().getComponent<Image>()) i->color = {0, 0, 1, 1};
}

void MoveToPos::start() {
  temp = transform().position();
}

void MoveToPos::update() {
  if (same) world().destroy(gameObject());
}

}  // namespace tw
