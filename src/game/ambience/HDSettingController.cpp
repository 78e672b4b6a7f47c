/*
 * Keeps one stored flag and two views of it. A button handler writes the flag, then has the camera
 * controls read it back; the settings screen polls it in update(), so its colours need no
 * notification.
 */
#include "game/ambience/HDSettingController.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "game/session/Global.h"
#include "game/session/StoredKeys.h"

namespace tw {

namespace {
void store(int value) {
  PrefStore* s = Global::store();
  // With no store the new choice is dropped without an error.
  if (!s) return;
  s->setInt(keys::hd, value);
  s->save();
}
}  // namespace

bool HDSettingController::isOn() {
  return Global::storedInt(keys::hd) != 0;
}

void HDSettingController::TurnOnHD() {
  // Stored first, because apply() takes no value and reads the setting back.
  store(1);
  HDCameraControl::applyAll(world());
}

void HDSettingController::TurnOffHD() {
  store(0);
  HDCameraControl::applyAll(world());
}

void HDSettingController::update() {
  const bool on = isOn();
  if (Text* t = OnText.get()) t->color = on ? kChosen : kOther;
  if (Text* t = OffText.get()) t->color = on ? kOther : kChosen;
}

void HDCameraControl::applyAll(World& world) {
  for (HDCameraControl* c : world.findObjectsOfType<HDCameraControl>(true)) c->apply();
}

void HDCameraControl::apply() {
  if (Component* v = PPvolumn.get()) v->setEnabled(HDSettingController::isOn());
}

void HDCameraControl::start() {
  apply();
}

}  // namespace tw
