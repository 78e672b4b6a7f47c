#pragma once
// What the boat fights with: the weapons on its deck and their projectiles, the thunder power,
// the dolphin, the dove with its coin collector, and the destruction effects.
namespace tw {
class GameObject;
class World;
namespace content {

// Call after the boat is built (it carries Attack already, ahead of its pickups).
void addCombat(World& world, GameObject& boat);
// Hands the HUD's hint to the boat and to the arrows, once the HUD is on screen.
void linkWeaponHint(World& world, GameObject& hint);

}  // namespace content
}  // namespace tw
