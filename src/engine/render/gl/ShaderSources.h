#pragma once
// GLSL ES 3.00 sources of every program. The 3D stages start with the shared Frame block and
// the helpers for the world bend, fog and lighting, so every surface bends and fogs alike.
#include <string>

namespace tw::shaders {

std::string meshVertex();
// Without a texture the pixel reads none: vertex colours only.
std::string meshFragment(bool textured = true);
std::string skyVertex();
// night: with the moon and the stars; backdrop: with the water's colour below the horizon
std::string skyFragment(bool night, bool backdrop);
std::string waterVertex();
std::string waterFragment();
std::string particleVertex();
std::string particleFragment();
std::string trailVertex();
std::string trailFragment();
std::string uiVertex();
std::string uiFragment();
std::string fullscreenVertex();
std::string bloomFragment();
std::string compositeFragment();

}  // namespace tw::shaders
