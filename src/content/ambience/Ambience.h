#pragma once
// The run's mood and living scenery: its hours (day, twilight, night, moonlight), the cave rock
// and the flowing lava, splashes, floating debris, beacons, the torch's flare and the arrow that
// points at the torch; and the menu boat turning before its shine.
#include <glm/vec4.hpp>

namespace tw {
class GameObject;
class World;
namespace content::ambience {

// The two ends of a place's hours: its fog by day and by night. Twilight and moonlight are
// drawn between them.
struct PlaceFog {
  glm::vec4 day;
  float dayDensity;
  glm::vec4 night;
  float nightDensity;
};

// The open run's own hours and scenery; the run scene calls it once its boat, camera and track
// stand.
void addRunAmbience(World& world, GameObject& boat);
// A level's fog through its hours; a night level opens at night.
void setLevelHours(World& world, const PlaceFog& fog, bool startAtNight);
// The menu's boat at anchor turns slowly before a turning shine.
void dressMenuBoat(World& world, GameObject& boat);
// The camera's high-detail pass, on or off as the stored setting says.
void addHighDetail(GameObject& camera);

}  // namespace content::ambience
}  // namespace tw
