/*
 * Runs a fixed river and sea cycle over a ring of track pieces. update() advances the timers and
 * calls PatchEnd() when the boat passes currentPatchExit; placePiece() then reads the timers,
 * flips the isRapid, isMountains, isSea and isRiver flags and lays a piece to match. Those flags
 * describe the track being laid. enterEnvironment() copies them to their ...Current twins once the
 * boat is past environmentExit, and changes sound, islands and weapon background there.
 */
#include "game/track/EnvironmentGeneratorOld.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/hud/HudUI.h"
#include "game/ship/RunSounds.h"
#include "game/track/CurvedShaderScript.h"
#include "game/track/EnvironmentPatch.h"
#include "game/weather/Tornado.h"

namespace tw {

namespace {

float zOf(const Ref<GameObject>& o) {
  return o ? o->transform().position().z : 0.0f;
}

void showChild(GameObject& piece, std::string_view name, bool shown) {
  if (Transform* c = piece.transform().find(name)) c->gameObject().setActive(shown);
}

void setTornadoes(bool on) {
  if (Tornado* t = Tornado::instance.get()) on ? t->EnableTornado() : t->DisableTornado();
}

}  // namespace

void EnvironmentGeneratorOld::onEnable() {
  setCounter = 0;
  riverCounter = 0;
  rapidCounter = kRapidOff;
  mountainCounter = 0;
  seaCounter = 0;
  patchCounter = 0;
  isRapid = isMountains = isSea = false;
  // It lays river from the start: were this false it would never count towards the sea, and
  // every piece it laid would stay hidden.
  isRiver = true;
  firstTime = true;
  exitPatches.clear();
  currentPatchExit.reset();
  currentEnvironment = Environment::Forest;
  if (patches.empty()) {
    log::error("EnvironmentGeneratorOld '{}' has no track pieces; nothing to lay",
               gameObject().name());
    return;
  }
  moveTo(targetZ());
  lastPatchExit = Ref<GameObject>(&gameObject());
  const int n = std::clamp(visiblePatchCount, 1, static_cast<int>(patches.size()));
  for (int k = 0; k < n; ++k) placePiece();
  CreateNewExit();
  environmentExit = currentPatchExit ? currentPatchExit->transform().position() : glm::vec3(0);
  log::info("{}", gameObject().name());
}

void EnvironmentGeneratorOld::PatchEnd() {
  placePiece();
  CreateNewExit();
}

void EnvironmentGeneratorOld::update() {
  // Needed as well as the check in onEnable(): placeRingPiece() takes patchCounter modulo the
  // number of pieces, which must not be zero.
  if (patches.empty()) return;
  const float z = zOf(target);
  // Laying comes first: when a rapid or mountains begin or end, placePiece() changes the flag and
  // moves environmentExit ahead together, so the test below does not pass the new flag to the boat
  // too early.
  if (currentPatchExit && z > zOf(currentPatchExit)) PatchEnd();
  if (z > environmentExit.z) enterEnvironment();
  const float dt = world().time().deltaTime;
  if (isRiver) {
    riverCounter += dt;
    // setCounter is 0 on the first river, so no mountains appear there.
    if (setCounter != 0) mountainCounter += dt;
    rapidCounter -= dt;
  }
  if (isSea) seaCounter += dt;
}

void EnvironmentGeneratorOld::enterEnvironment() {
  isRapidCurrent = isRapid;
  isMountainsCurrent = isMountains;
  isSeaCurrent = isSea;
  isRiverCurrent = isRiver;
  // A rapid is for steering round its rocks, not shooting them.
  if (HudUI* hud = HudUI::instance.get())
    if (GameObject* bg = hud->weaponBg.get()) bg->setActive(!isRapidCurrent);
  // This runs on every frame the boat is beyond environmentExit; comparing with currentEnvironment
  // keeps the sound from being started again each time.
  if (isRiverCurrent && currentEnvironment != Environment::Forest) {
    currentEnvironment = Environment::Forest;
    RunSounds::PlaySound("River");
    if (GameObject* i = islands.get()) i->setActive(false);
  } else if (isSeaCurrent && currentEnvironment != Environment::Sea) {
    currentEnvironment = Environment::Sea;
    RunSounds::PlaySound("Sea");
    if (GameObject* i = islands.get()) i->setActive(true);
  }
}

void EnvironmentGeneratorOld::placePiece() {
  // Timers are checked only as a piece is laid, so each phase lasts its set time plus the wait for
  // the next exit. A river gets about 60 s calm, 20 s rapid, 60 s calm, 20 s rapid, then calm
  // until the sea.
  if (rapidCounter <= 0) {
    isRapid = !isRapid;
    rapidCounter = isRapid ? kRapidOn : kRapidOff;
    environmentExit = lastPatchExit ? lastPatchExit->transform().position() : environmentExit;
  }
  // Clears the rapid and mountain state too, so the next river starts plain with full timers.
  if (riverCounter > kRiverSeconds) {
    isRapid = isMountains = false;
    isSea = true;
    isRiver = false;
    riverCounter = 0;
    rapidCounter = kRapidOff;
    mountainCounter = 0;
    if (CurvedShaderScript* c = CurvedShaderScript::instance.get()) c->Check();
    if (EnvironmentPatch* e = riverEndPatch.get()) placeSpecial(*e);
    setTornadoes(true);
    return;
  }
  if (seaCounter > kSeaSeconds) {
    seaCounter = 0;
    isSea = false;
    isRiver = true;
    if (CurvedShaderScript* c = CurvedShaderScript::instance.get()) c->StartOffset();
    if (EnvironmentPatch* s = riverStartPatch.get()) placeSpecial(*s);
    setTornadoes(false);
    // The cave loop may have swapped 1 and 2 meanwhile, so a 1 goes on to 2 and a 2 back to 0, a
    // river without mountains.
    setCounter = (setCounter + 1) % 3;
    if (setCounter == 0) {
      // At 0 the cave loop ends at its next wake-up, within 20 s and long before another river
      // could start a new one, so two never run together.
      firstTime = true;
    } else if (firstTime) {
      firstTime = false;
      startCoroutine(caveAlternation(kCavePeriod));
    }
    return;
  }
  // On a river with mountains this gives about 30 s plain, 120 s of mountains and 30 s plain
  // again.
  if (mountainCounter > (isMountains ? kMountainsOn : kMountainsOff)) {
    mountainCounter = 0;
    isMountains = !isMountains;
    environmentExit = lastPatchExit ? lastPatchExit->transform().position() : environmentExit;
  }
  placeRingPiece();
}

void EnvironmentGeneratorOld::placeRingPiece() {
  EnvironmentPatch* patch = patches[static_cast<size_t>(patchCounter)].get();
  patchCounter = (patchCounter + 1) % static_cast<int>(patches.size());
  if (!patch || !patch->exit || !lastPatchExit) {
    log::error("track piece {} is missing or has no exit; skipped", patchCounter);
    return;
  }
  GameObject& piece = patch->gameObject();
  // At sea the piece stays hidden, yet its exit still extends the chain.
  piece.setActive(isRiver);
  piece.transform().setPosition(lastPatchExit->transform().position() + offset);
  lastPatchExit = patch->exit;
  exitPatches.push_back(patch->exit);
  showChild(piece, "base", !isMountains);
  showChild(piece, "Alpha_tree", !isMountains);
  showChild(piece, "Rocks", isMountains);
  // Decided as the piece is laid: a later change of setCounter shows only on pieces laid after it.
  showChild(piece, "Cave", isMountains && setCounter == 2);
  moveTo(zOf(lastPatchExit));
}

Task EnvironmentGeneratorOld::caveAlternation(float period) {
  while (setCounter != 0) {
    log::info("before toggle call.");
    log::info("toggle call.");
    // 3 - setCounter swaps 1 and 2, opening or closing the caves on each pass.
    if (setCounter == 1 || setCounter == 2) setCounter = 3 - setCounter;
    log::info("after toggle call.");
    co_await wait(period);
  }
}

}  // namespace tw
