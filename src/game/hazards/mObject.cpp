/*
 * Stores the transform's position and rotation on awake and logs both, the quaternion with w
 * first.
 */
#include "game/hazards/mObject.h"

#include "engine/core/Log.h"

namespace tw {

void mObject::awake() {
  temp = transform().position();
  log::info("pos is:({}, {}, {})", temp.x, temp.y, temp.z);
  Temp1 = transform().rotation();
  log::info("rot is:({}, {}, {}, {})", Temp1.w, Temp1.x, Temp1.y, Temp1.z);
}

}  // namespace tw
