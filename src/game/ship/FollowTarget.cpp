/*
 * Moves the object along with its target in each lateUpdate, axis by axis, and leaves it where it
 * is while there is no target.
 */
#include "game/ship/FollowTarget.h"

#include "engine/core/GameObject.h"

namespace tw {

void FollowTarget::lateUpdate() {
  const GameObject* t = target.get();
  if (!t) return;
  const glm::vec3 tp = t->transform().position();
  const glm::vec3 here = transform().position();
  // A target at x 6 with follow.x 0.5 and offset.x 1 gives x 4.
  const glm::vec3 wanted = tp * follow + offset;
  // Axes not followed keep where they are.
  const glm::vec3 p{follow.x > 0 ? wanted.x : here.x, follow.y > 0 ? wanted.y : here.y,
                    follow.z > 0 ? wanted.z : here.z};
  transform().setPosition(p);
  if (lookAtTarget) transform().lookAt(tp * follow + lookOffset);
}

}  // namespace tw
