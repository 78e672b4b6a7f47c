/*
 * Shared steps for a chain of track pieces: a special piece goes at the last exit, its own exit
 * becomes the new end and joins the back of the queue, and CreateNewExit() takes from the front.
 */
#include "game/track/PatchChain.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/track/EnvironmentPatch.h"

namespace tw {

void PatchChain::CreateNewExit() {
  if (exitPatches.empty()) return;
  currentPatchExit = exitPatches.front();
  exitPatches.pop_front();
}

void PatchChain::placeSpecial(EnvironmentPatch& special) {
  if (!lastPatchExit) return;
  GameObject& piece = special.gameObject();
  piece.setActive(true);
  piece.transform().setPosition(lastPatchExit->transform().position() + offset);
  const glm::vec3 p = piece.transform().position();
  log::info("StartPatch ({}, {}, {})", p.x, p.y, p.z);
  // A piece without an exit is laid but leaves the chain's end and queue unchanged.
  if (!special.exit) return;
  lastPatchExit = special.exit;
  // Read only after the move, so an exit that rides on the piece gives its new position.
  environmentExit = lastPatchExit->transform().position();
  exitPatches.push_back(lastPatchExit);
  moveTo(environmentExit.z);
}

void PatchChain::moveTo(float z) {
  glm::vec3 p = transform().position();
  p.z = z;
  transform().setPosition(p);
}

float PatchChain::targetZ() const {
  return target ? target->transform().position().z : 0.0f;
}

}  // namespace tw
