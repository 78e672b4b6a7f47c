#pragma once
// The seventeen level scenes and the bonus run: each is the open run ("Main GamePlay") with the
// run's interface on top and its own look: time of day, fog, water and sky, and the
// environments its track runs through. Registered after the run scene, which it builds on.

namespace tw {
class Catalog;
}  // namespace tw

namespace tw::content {

void registerLevelScenes(Catalog& catalog);

}  // namespace tw::content
