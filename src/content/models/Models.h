#pragma once
// Every 3D model the game shows, made by code from MeshBuilder primitives.
//
// Models are built on the first request for their name and cached, so start-up builds nothing.
// An unknown name gives a bright magenta "missing model" block (logged once per name), so a
// typo shows on screen instead of leaving a hole or crashing.
//
// Scale (metres; left-handed: +x right, +y up, +z forward, the way the boat sails):
//
// | what                   | size                                     | origin                 |
// |------------------------|------------------------------------------|------------------------|
// | lanes                  | x = -6, 0, +6; an obstacle fits 4-5 wide | -                      |
// | river between banks    | x = -10 ... +10                          | -                      |
// | track piece (patch)    | kPatchLength = 60 along z                | start of the piece     |
// | bank dressings         | 12-18 beyond the water on each side      | start of the piece     |
// | boats                  | hulls 1.4-3.5 wide (oars to 4.5), 5-7.3 long | waterline, mid-ship |
// | Noah                   | 1.8 tall (his staff 2.0), faces +z       | between his feet       |
// | rocks, logs, barrels   | 1.5-5 across                             | waterline, centre      |
// | bridges                | span the river, 22-26 wide               | waterline, centre      |
// | sharks, crocodiles     | 2-3.2 wide (fins), 5.5 long              | waterline, centre      |
// | whale                  | 6.4 wide with flippers, 12 long          | waterline, centre      |
// | coin                   | 1.2 across, face towards -z (the boat)   | centre                 |
// | pickups                | 1.2-1.5 across                           | centre                 |
// | projectiles            | arrow 1.2, bolt 2 long; ball 0.5 across   | centre, pointing +z    |
// | waves                  | Wave 5 wide curls to -z; ChasingWave 24  | waterline, centre      |
// |                        | wide curls to +z (it comes from behind)  |                        |
// | lightning bolt         | 30 tall                                  | where it hits water    |
// | tornado                | 10 across, 24 tall                       | its foot on the water  |
// | island                 | about 26 across                          | sea level, centre      |
// | pets                   | 0.5 (chicken) to 2.3 (cow) long          | between their feet     |
//
// Self-lit surfaces (lava, lamps, lightning, fireballs) carry glow 1 in Vertex.uv.x; see
// MeshBuilder.h for that and for the winding.
//
// Names (stable strings; the tags some of them carry are the game's business):
//
// | family     | names                                                                      |
// |------------|----------------------------------------------------------------------------|
// | boats      | Boat0 ark houseboat, Boat1 rowboat, Boat2 sailboat, Boat3 raft,              |
// |            | Boat4 canoe, Boat5 catamaran, Boat6 paddle steamer, Boat7 longboat,          |
// |            | Boat8 junk, Boat9 fishing trawler                                            |
// | characters | Noah                                                                         |
// | dressings  | base, Alpha_tree, Rocks, Lava, Cave, Water                                   |
// | obstacles  | Rock, Rock2, Rock3, WoodenLog, Barrel1 (explosive), Barrel (wooden), Tree,   |
// |            | Branch, MountainWall, WoodenBridge, BrokenBridge, TreeBridge, Iceberg,        |
// |            | IceFloe, SeaMine, Lighthouse, Island, Fireball                               |
// | creatures  | Shark, Whale, WhaleFin, Octopus, Crocodile, Dolphin, Dove                    |
// | weather    | Whirlpool, Wave, ChasingWave, Lightning, RainDrop, Tornado                  |
// | pickups    | Coin, Magnet, Shield, Multiplier, MedicalKit, Ammo                           |
// | weapons    | Arrow, BallistaBolt, CannonBall, Ballista, Cannon                            |
// | pets       | Pet_cat, Pet_chicken, Pet_dog, Pet_cow, Pet_duck, Pet_goat, Pet_pig,          |
// |            | Pet_pony, Pet_puppy, Pet_sheep                                               |
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Mesh.h"

namespace tw::models {

inline constexpr float kPatchLength = 60.0f;
inline constexpr float kLaneSpacing = 6.0f;
inline constexpr float kRiverHalfWidth = 10.0f;
inline constexpr int kBoatCount = 10;

// The cached model, built on first use; never null (unknown names give the fallback mesh).
MeshPtr get(std::string_view name);
// Every model name, in the order of the table above.
std::vector<std::string> names();
bool exists(std::string_view name);
// A freshly built, uncached copy, or null for an unknown name (for tools and checks).
MeshPtr build(std::string_view name);
// "Boat0" ... "Boat9"; out-of-range indexes give "Boat0".
std::string boatName(int index);
// Where Noah stands on a boat, in the boat's model space.
glm::vec3 heroStand(int boatIndex);

}  // namespace tw::models
