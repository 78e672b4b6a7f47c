#pragma once
// Every icon of the HUD and the menus, drawn by code into its own 128 x 128 texture
// (straight alpha, transparent around the shape) in the palette the models use.
//
// Icons are drawn on the first request for their name and cached; an unknown name gives a
// magenta square (logged once per name) so a typo shows on screen.
//
// | group     | names                                                                        |
// |-----------|------------------------------------------------------------------------------|
// | pickups   | Coin, Heart, Shield, Magnet, Multiplier, FirstAid, Ammo                       |
// | weapons   | Arrow, Ballista, Cannon                                                      |
// | powers    | Thunder, Dolphin, Torch                                                      |
// | controls  | Pause, Play, Home, Settings, Info, Leaderboard, Share, Video, Trivia, Lock,   |
// |           | Check, Close, TurnLeft, TurnRight, SwipeHand, Star                           |
// | gauge     | Speedometer (the dial), Needle (points up; turn it about the texture centre) |
// | backdrops | Panel, Button (both 9-slice: keep kNineSliceBorder px at each edge), and      |
// |           | RoundButton                                                                  |
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace tw::icons {

inline constexpr int kIconSize = 128;
// Panel and Button stretch their middle only: the rounded corners and edges live within
// this many pixels of each side.
inline constexpr int kNineSliceBorder = 40;

// The cached icon, drawn on first use; never null (unknown names give the fallback).
TexturePtr get(std::string_view name);
std::vector<std::string> names();
bool exists(std::string_view name);
// A freshly drawn, uncached copy, or null for an unknown name.
TexturePtr draw(std::string_view name);

}  // namespace tw::icons
