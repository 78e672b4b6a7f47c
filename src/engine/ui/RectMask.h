#pragma once
// Clips its own subtree to its rectangle (its axis-aligned bounds in window pixels): what lies
// outside is neither drawn nor hit. Nested masks intersect. A scroll view's viewport carries one.
#include "engine/core/Component.h"

namespace tw {

class RectMask : public Behaviour<RectMask> {};

}  // namespace tw
