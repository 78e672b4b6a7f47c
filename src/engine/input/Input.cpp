/*
 * Turns queued raw events into one picture of the pointer, back key and keys for each frame.
 * beginFrame resets the one-frame flags, then feeds the queue to take() until an event must wait,
 * and last starts a waiting key swipe if the pointer is free. The public getters only read the
 * state this leaves in Impl. The real pointer is tracked apart in realHeld and realPosition, so a
 * swipe can own the visible pointer for a while and hand it back.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <deque>

#include "engine/input/KeySwipePlayer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace tw {
namespace {

// Pause must stay the last enumerator: a key added after it would fail validKey and have no bit in
// keysHeld.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Pause) + 1;

bool validKey(Key key) {
  return static_cast<size_t>(key) < kKeyCount;
}

}  // namespace

struct Input::Impl {
  std::deque<InputEvent> queue;
  glm::vec2 screen{540, 960};
  UiHitTest hitTest;
  KeysSteer keysSteerSource;
  bool steering = true;
  std::vector<Key> pressed;
  uint32_t tapMask = kAllLayers & ~(1u << kIgnoreRaycastLayer);

  // What the game sees this frame.
  bool down = false, held = false, up = false, back = false, focusLost = false;
  bool uiSelected = false;
  glm::vec2 position{0};

  // The real pointer, apart from any key swipe being played.
  bool realHeld = false;
  glm::vec2 realPosition{0};
  std::bitset<kKeyCount> keysHeld;
  KeySwipePlayer swipes;

  // This frame has had its pointer press or release (or a key swipe frame), or its back key.
  bool pointerChanged = false, backSeen = false;

  // Flips y with the screen height known when the event is taken: at height 960, window y 100
  // becomes 860.
  glm::vec2 fromWindow(glm::vec2 p) const { return {p.x, screen.y - p.y}; }
  bool pointerBlocked() const { return pointerChanged || swipes.playing(); }

  void startFrame();
  void showSwipeFrame();
  bool take(const InputEvent& e, World& world);
  void press(glm::vec2 p, World& world);
  void release(glm::vec2 p);
  void keyDown(Key key);
  bool keyUp(Key key);
  void tap(glm::vec2 p, World& world) const;
};

void Input::Impl::startFrame() {
  down = up = back = focusLost = false;
  pressed.clear();
  steering = !keysSteerSource || keysSteerSource();
  pointerChanged = backSeen = false;
  // held still has last frame's value here, so this must run before held is set again below.
  if (!held) uiSelected = false;  // it lasts through the frame of the release
  if (swipes.playing()) {
    showSwipeFrame();
    return;
  }
  held = realHeld;
  position = realPosition;
}

void Input::Impl::showSwipeFrame() {
  const KeySwipePlayer::Frame f = swipes.advance(screen * 0.5f, kKeySwipeDistance, kKeySwipeFrames);
  down = f.down;
  held = f.held;
  up = f.up;
  position = f.position;
  if (f.down) uiSelected = false;
  // On the swipe's last frame playing() is already false, so this flag is what keeps real pointer
  // events out of it.
  pointerChanged = true;
}

// False when the event must wait for the next frame (it stays queued, and so does all after).
bool Input::Impl::take(const InputEvent& e, World& world) {
  switch (e.type) {
    case InputEvent::Type::PointerDown:
      if (pointerBlocked()) return false;
      press(fromWindow(e.position), world);
      return true;
    case InputEvent::Type::PointerMove:
      if (pointerBlocked()) return false;
      realPosition = position = fromWindow(e.position);
      return true;
    case InputEvent::Type::PointerUp:
      if (pointerBlocked()) return false;
      release(fromWindow(e.position));
      return true;
    case InputEvent::Type::FocusLost:
      // Only a held pointer needs a release. If its press was taken this frame, the loss waits so
      // that down and up fall in different frames.
      if (realHeld && pointerBlocked()) return false;
      focusLost = true;
      // A bit left set would make the key's next press look like an auto-repeat and be dropped.
      keysHeld.reset();
      release(realPosition);
      return true;
    case InputEvent::Type::Resize:
      if (e.position.x > 0 && e.position.y > 0) screen = e.position;
      return true;
    case InputEvent::Type::KeyDown:
      keyDown(e.key);
      return true;
    case InputEvent::Type::KeyUp:
      return keyUp(e.key);
    case InputEvent::Type::Back:
      if (backSeen) return false;
      back = backSeen = true;
      return true;
  }
  return true;
}

void Input::Impl::press(glm::vec2 p, World& world) {
  realPosition = position = p;
  if (realHeld) return;  // a second press without a release in between
  // Set before tap() runs, so an onTapped handler that reads this Input sees the press.
  realHeld = held = down = true;
  pointerChanged = true;
  uiSelected = hitTest && hitTest(p);
  if (!uiSelected) tap(p, world);
}

void Input::Impl::release(glm::vec2 p) {
  realPosition = position = p;
  // Without a press before it, a release moves the pointer but does not raise up.
  if (!realHeld) return;
  realHeld = held = false;
  up = true;
  pointerChanged = true;
}

void Input::Impl::keyDown(Key key) {
  if (!validKey(key)) return;
  const auto k = static_cast<size_t>(key);
  if (keysHeld[k]) return;  // auto-repeat
  keysHeld.set(k);
  pressed.push_back(key);
  if (!steering) return;
  const glm::vec2 d = key == Key::Enter ? glm::vec2(0, 1) : KeySwipePlayer::direction(key);
  if (d != glm::vec2(0)) swipes.queue(d);
}

bool Input::Impl::keyUp(Key key) {
  if (!validKey(key)) return true;
  if (key == Key::Escape) {
    // The held bit is not cleared yet, as this same event is taken again next frame.
    if (backSeen) return false;
    back = backSeen = true;
  }
  keysHeld.reset(static_cast<size_t>(key));
  return true;
}

void Input::Impl::tap(glm::vec2 p, World& world) const {
  const Camera* camera = Camera::main(world);
  const PhysicsWorld* physics = PhysicsWorld::find(world);
  if (!camera || !physics) return;
  const Ray ray = camera->screenPointToRay(p, screen);
  RaycastHit hit;
  if (!physics->raycast(ray.origin, ray.direction, hit, camera->farClipPlane, tapMask, true))
    return;
  hit.collider->forEachReceiver([](Component& c) { c.onTapped(); });
}

// Input ---------------------------------------------------------------------------------------

Input::Input() : impl_(std::make_shared<Impl>()) {}

void Input::push(const InputEvent& event) {
  impl_->queue.push_back(event);
}

bool Input::pointerDown() const {
  return impl_->down;
}
bool Input::pointerHeld() const {
  return impl_->held;
}
bool Input::pointerUp() const {
  return impl_->up;
}
glm::vec2 Input::pointerPosition() const {
  return impl_->position;
}
bool Input::backPressed() const {
  return impl_->back;
}
bool Input::focusLost() const {
  return impl_->focusLost;
}
bool Input::uiSelected() const {
  return impl_->uiSelected;
}
void Input::setUiHitTest(UiHitTest test) {
  impl_->hitTest = std::move(test);
}
void Input::setKeysSteer(KeysSteer steer) {
  impl_->keysSteerSource = std::move(steer);
}
// Answered once in startFrame and kept, so a change of mode inside the frame shows from the next
// one.
bool Input::keysSteer() const {
  return impl_->steering;
}
const std::vector<Key>& Input::keysPressed() const {
  return impl_->pressed;
}
void Input::setTapLayerMask(uint32_t mask) {
  impl_->tapMask = mask;
}
glm::vec2 Input::screenSize() const {
  return impl_->screen;
}

void Input::setScreenSize(glm::vec2 size) {
  if (size.x > 0 && size.y > 0) impl_->screen = size;
}

void Input::beginFrame(World& world) {
  Impl& m = *impl_;
  m.startFrame();
  while (!m.queue.empty()) {
    const InputEvent e = m.queue.front();  // a tap handler may push more
    if (!m.take(e, world)) break;
    // Removed only once taken; events pushed by a handler join the back, so the front is still
    // this one.
    m.queue.pop_front();
  }
  // A swipe already playing was advanced in startFrame. This starts a new one, in the same frame
  // as its key press if nothing blocks it.
  if (!m.pointerBlocked() && !m.realHeld && m.swipes.waiting()) m.showSwipeFrame();
}

}  // namespace tw
