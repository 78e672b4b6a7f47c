#pragma once
// The screen templates ("Prefabs/<Name>") and the interface every run scene carries.

#include <glm/vec2.hpp>

namespace tw {
class Catalog;
class ReviveUI;
class Transform;
class World;
}  // namespace tw

namespace tw::content {

inline constexpr int kFaderSortOrder = 1000;

void registerMenuTemplates(Catalog& catalog);   // Fader, PopUp, MessagePanel, MainMenu, ...
void registerStoreTemplates(Catalog& catalog);  // Store (from registerMenuTemplates)
// BibleTrivial and the revive's Question panel (from registerMenuTemplates).
void registerTriviaTemplates(Catalog& catalog);
void registerRunTemplates(Catalog& catalog);  // HUD, Pause
void registerEndTemplates(Catalog& catalog);  // Revive, GameOver
// Tutorial, TutorialAfterOneTime and what the tutorial places (from registerRunTemplates).
void registerTutorialTemplates(Catalog& catalog);
// Anim, the intro story's slides (from registerMenuTemplates).
void registerIntroTemplates(Catalog& catalog);
// SponsorCard, ShareToast, Leaderboard, DailyPanel (from registerMenuTemplates)
void registerServiceTemplates(Catalog& catalog);
// The reward wheel on the revive screen's card, centred at `at`.
void addRewardWheel(World& world, Transform& panel, ReviveUI& revive, glm::vec2 at);

// A canvas for a scene's screens; the first active one is where shown screens go.
Transform& addSceneCanvas(World& world);
// The run's interface on the scene's canvas: the level title, the start panel with its swipe
// hint, and the HUD with its pause panel.
void addRunInterface(World& world);

}  // namespace tw::content
