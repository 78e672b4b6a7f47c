#include "game/hazards/create.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tw {

void create::awake() {
  pos = transform().position();
  log::info("{}", pos.z);
  if (const GameObject* s = Ship.get()) z = s->transform().position() - pos;
}

void create::update() {
  const GameObject* s = Ship.get();
  if (!s || s->transform().position().z >= pos.z || copies_ >= kMaxCopies) return;
  log::info("true");
  ++copies_;
  GameObject& copy = world().instantiate(gameObject(), z, glm::quat(1, 0, 0, 0));
  // A copy is not another copier: each one would multiply in turn.
  if (auto* c = copy.getComponent<create>()) world().destroy(*c);
}

}  // namespace tw
