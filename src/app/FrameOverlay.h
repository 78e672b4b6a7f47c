#pragma once
// The F3 readout in the top-left corner: what the last frames cost (busy time per frame,
// draw calls, triangles). Off until F3 is pressed; it draws over the UI and is no part of it,
// so the game, its dump and its screenshots never see it.
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderStats.h"

namespace tw {

struct UiDrawList;

class FrameOverlay {
 public:
  bool visible = false;

  // One frame's busy time (the work, not the wait for the frame cap) and what it drew.
  void record(double busySeconds, const RenderStats& stats);
  // "4.1 ms  50 draws  58.6k triangles", the time averaged over the last half second or so.
  std::string text() const;
  // A dark backing and the text, appended to the frame's UI list.
  void append(UiDrawList& list, glm::vec2 windowSize) const;

 private:
  double busyMs_ = 0;
  bool seeded_ = false;
  RenderStats last_;
};

}  // namespace tw
