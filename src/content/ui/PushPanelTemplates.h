#pragma once
// The push panel on the run's HUD (see PushPanelTemplates.cpp).
namespace tw {
class World;
namespace content {

// Builds the push panel on the live HUD; nothing without one.
void addPushPanel(World& world);

}  // namespace content
}  // namespace tw
