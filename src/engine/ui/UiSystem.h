#pragma once
// Runs the UI each frame: takes the primary pointer and turns it into presses, clicks and drags
// of the controls, answers "what is under this point", and turns the trees into the renderer's
// batched draw list. It also serves the headless driver: which buttons can be clicked, a click
// by name through the very path a finger takes, and every text on screen.
//
// Pointer rules: the press goes to the top-most raycast target under the pointer, and from there
// to the nearest control above it in the hierarchy (a non-interactable control still catches
// it, so a disabled button never lets a tap fall through to what lies beneath). A click is a
// release over the control that took the press. A drag goes to the nearest slider or scroll view
// above the target; a scroll view takes it only past dragThreshold, and then the press of a
// button inside it is cancelled, so swiping a carousel of buttons never clicks one.
//
// Keyboard and pad: a key source (UiInputBridge) gives the keys of each frame and whether they
// navigate. A key that is some reachable control's shortcut clicks it. Navigating, the arrows
// move a focus between the controls of the top-most focus scope (see FocusScope.h) — only
// visible, interactable controls that a finger could reach at their centre — and Enter or
// Space press it; on a slider left and right move the value. The first key after pointer use
// only brings the ring back, where the focus was. When the focused control goes (its screen
// closed, it was hidden or disabled) the focus returns to the last control focused before it
// that is still there, else to the scope's first.
//
// The pointer comes from a source set once (see UiInputBridge.h for the platform's input) or
// from the pointer* calls directly, which is how tests and tools drive it. Positions are screen
// pixels with the origin at the bottom-left, like the input's.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

namespace tw {

class UiDragHandler;
struct UiNode;

struct UiPointerSample {
  bool down = false;  // pressed this frame
  bool held = false;
  bool up = false;  // released this frame
  glm::vec2 position{0};
  glm::vec2 screenSize{0};  // 0: unchanged
};

struct UiKeySample {
  std::vector<Key> pressed;  // went down this frame
  bool navigate = false;     // the keys move the focus rather than play the game
};

class UiSystem : public EngineSystem {
 public:
  SystemSlot slot() const override { return SystemSlot::Ui; }
  static UiSystem* find(const World& world) { return world.system<UiSystem>(); }

  // Canvas units the pointer must move before a scroll view takes the drag.
  float dragThreshold = 20;

  using PointerSource = std::function<UiPointerSample()>;
  void setPointerSource(PointerSource source) { source_ = std::move(source); }
  using KeySource = std::function<UiKeySample()>;
  void setKeySource(KeySource source) { keys_ = std::move(source); }
  glm::vec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::vec2 size) { screenSize_ = size; }

  void beginFrame(World& world) override;
  void sceneChanged(World& world) override;

  void pointerPressed(World& world, glm::vec2 screenPoint);
  void pointerMoved(World& world, glm::vec2 screenPoint);
  void pointerReleased(World& world, glm::vec2 screenPoint);

  // The object of the top-most raycast target under the point, or null.
  GameObject* raycast(const World& world, glm::vec2 screenPoint) const;
  // An interactable control (button, slider, toggle, scroll view) is under the point.
  bool isOverControl(const World& world, glm::vec2 screenPoint) const;
  // The pointer went down on an interactable control and is still held.
  bool controlSelected() const { return down_ && downOnControl_; }

  void buildDrawList(World& world, glm::vec2 windowSize, UiDrawList& out);

  // Keyboard and pad focus. The keys of one frame (the key source's, or a test's).
  void handleKeys(World& world, const UiKeySample& keys);
  struct FocusEntry {
    Selectable* control = nullptr;
    UiRect bounds;  // window pixels
  };
  // The controls the focus can go to now, in the scope's order.
  std::vector<FocusEntry> focusCandidates(const World& world) const;
  // The focused control (kept valid while navigating), or null.
  Selectable* focused() const { return focus_.get(); }
  // The ring shows: keys navigate, and the last input was a key rather than the pointer.
  bool focusVisible() const { return navigating_ && focusShown_ && focus_.get(); }
  bool navigating() const { return navigating_; }
  // Thickness of the focus ring in window pixels at this window size.
  static float focusRingWidth(glm::vec2 windowSize);

  // Automation. Buttons that are visible, interactable and not covered at their centre, by
  // object name in drawing order (a name may repeat).
  std::vector<std::string> clickableButtons(const World& world) const;
  // Presses and releases the top-most such button of that name at its centre. False, with a
  // log line, when there is none.
  bool clickButton(World& world, std::string_view name);
  // The centre of the top-most such button (where a finger would press it), in the screen
  // pixels the pointer calls take (origin at the bottom-left).
  std::optional<glm::vec2> buttonPoint(const World& world, std::string_view name) const;
  struct TextEntry {
    std::string name;
    std::string text;
  };
  // Every text on screen (drawn, not transparent, not empty), in drawing order.
  std::vector<TextEntry> visibleTexts(const World& world) const;

 private:
  struct ClickPoint {
    const Selectable* button = nullptr;
    glm::vec2 screenPoint{0};
  };
  std::vector<ClickPoint> clickPoints(const World& world) const;
  glm::vec2 toCanvas(const Component& c, glm::vec2 screenPoint) const;
  static Selectable* pressTarget(GameObject* hit);
  static Component* dragTarget(GameObject* hit);
  static UiDragHandler* asDrag(Component* c);
  void reset();
  struct Reachable {
    Selectable* control = nullptr;
    UiRect bounds;
  };
  // Visible, interactable controls a finger could press at their centre, in drawing order.
  std::vector<Reachable> reachable(const World& world) const;
  void validateFocus(const World& world);
  void setFocus(Selectable* control);
  void moveFocus(World& world, Key direction);
  bool clickShortcut(World& world, Key key);

  PointerSource source_;
  KeySource keys_;
  UiBatchJoiner joiner_;
  Ref<Selectable> focus_;
  std::vector<Ref<Selectable>> focusHistory_;  // earlier focus, newest last
  bool navigating_ = false;
  bool focusShown_ = false;
  glm::vec2 screenSize_{1080, 1920};
  bool down_ = false;
  bool downOnControl_ = false;
  bool dragging_ = false;
  glm::vec2 downPoint_{0};
  Ref<Selectable> pressed_;
  Ref<Component> drag_;
};

}  // namespace tw
