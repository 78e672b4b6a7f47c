#include "app/Game.h"

#include <chrono>
#include <cstdlib>

#include "content/Content.h"
#include "content/sounds/SoundLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Signals.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/ui/UiSystem.h"
#include "game/access/AccessSettings.h"
#include "game/session/StoredKeys.h"

namespace tw {
namespace {

double seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The splash hands over to the menu within a fraction of a second; this only bounds a launch
// whose first scene never moves on.
constexpr int kLaunchFrameLimit = 600;

std::unique_ptr<Platform> makePlatform(const GameOptions& o) {
  if (!o.headless) {
    DesktopOptions d;
    d.size = o.screenSize;
    return Platform::createDesktop(d);
  }
  HeadlessOptions h;
  h.size = o.screenSize;
  h.fixedStep = o.fixedDt;
  h.offscreenGl = o.offscreenGl;
  h.clockStartTicks = o.clockStart.value_or(0);
  return Platform::createHeadless(h);
}

}  // namespace

Game::Game(const GameOptions& options) : options_(options) {
  // Statics belong to a session: a second game in one process starts from a clean slate.
  resetAllStatics();
  platform_ = makePlatform(options);
  if (!platform_) return;
  content::registerAll(catalog_);
  prefs_ = std::make_unique<PrefStore>(PrefStore::openInDataDir(options.dataDir));

  world_ = std::make_unique<World>(catalog_, options.seed);
  // Drawable objects register with the render scene as they are enabled: it must come first.
  RenderScene::ensure(*world_);
  world_->setService<Platform>(platform_.get());
  world_->setService<PrefStore>(prefs_.get());
  input_ = &world_->addSystem(std::make_unique<Input>());
  input_->setScreenSize(glm::vec2(platform_->windowSize()));
  // Input first: the UI reads the pointer Input has just taken in.
  world_->addSystem(std::make_unique<UiSystem>());
  UiInputBridge::connect(*world_);
  input_->setKeysSteer([w = world_.get()] { return AccessSettings::keysSteer(*w); });
  world_->addSystem(std::make_unique<PhysicsWorld>());
  AnimationSystem::ensure(*world_);
  AudioSystem::install(*world_, AudioOptions{options.mute, {}});
  // A player hears the music from the first screen; headless runs make clips when first played.
  if (!options.headless) sounds::SoundLibrary::shared().warmUp();
  if (platform_->hasGl()) renderer_ = Renderer::create(*platform_);
  // A measuring script's record of every frame: interval and busy time (ms), draws, triangles.
  if (const char* path = std::getenv("TW_FRAME_LOG"); path && *path) {
    frameLog_ = std::fopen(path, "w");
    if (!frameLog_) log::warn("cannot write the frame log '{}'", path);
  }
}

Game::~Game() {
  // The scene goes first (components may save on their way out), the GPU objects before the
  // context that holds them.
  world_.reset();
  renderer_.reset();
  if (frameLog_) std::fclose(frameLog_);
  if (prefs_) prefs_->save();
}

void Game::launch() {
  world_->loadSceneNow(content::kLaunchScene);
  // A page's frames come from the browser: the splash plays in them, as the first frames.
  if (platform_->framesDrivenByHost()) return;
  // The launch scene moves on by itself in its first frames; give it a bounded number.
  for (int i = 0; i < kLaunchFrameLimit && world_->activeScene() == content::kLaunchScene; ++i)
    frame();
}

int Game::frameRateCap() const {
  const int level = world_->time().targetFrameRate;
  const bool sixty =
      options_.frameRate60.value_or(StoredKeys::getInt(*prefs_, keys::frameRate60) != 0);
  return sixty ? 60 : level;
}

void Game::frame() {
  const double start = seconds();
  events_.clear();
  platform_->pollEvents(events_);
  for (const InputEvent& e : events_) {
    if (e.type == InputEvent::Type::KeyDown && e.key == Key::F3)
      overlay_.visible = !overlay_.visible;
    input_->push(e);
  }
  const float dt = platform_->frameDelta();
  AccessSettings::apply();
  world_->frame(dt, dt);
  platform_->setTargetFrameRate(frameRateCap());
  if (world_->quitRequested()) platform_->quit();
  draw();
  present();
  // Busy: the whole frame, presenting included (a software renderer draws its pixels then),
  // less the wait for the frame cap.
  const double busy = seconds() - start - platform_->lastCapWait();
  if (renderer_) overlay_.record(busy, renderer_->stats());
  if (frameLog_) {
    const RenderStats s = renderer_ ? renderer_->stats() : RenderStats{};
    const double interval = lastFrameStart_ > 0 ? start - lastFrameStart_ : 0;
    std::fprintf(frameLog_, "%.3f %.3f %d %lld\n", interval * 1e3, busy * 1e3, s.drawCalls,
                 static_cast<long long>(s.triangles));
  }
  lastFrameStart_ = start;
}

void Game::draw() {
  if (!renderer_) return;
  const glm::vec2 size(platform_->windowSize());
  uiList_.clear();
  if (UiSystem* ui = UiSystem::find(*world_)) ui->buildDrawList(*world_, size, uiList_);
  overlay_.append(uiList_, size);
  renderer_->render(*world_, &uiList_);
}

void Game::present() {
  platform_->swapBuffers();
}

bool Game::writeScreenshot(const std::string& path) {
  if (!renderer_) {
    log::error("no GL context: cannot write the screenshot '{}'", path);
    return false;
  }
  // Drawing reads the world and never changes it, so the frame can be drawn again for the shot.
  draw();
  return renderer_->writeScreenshot(path);
}

bool Game::running() const {
  // SIGTERM and SIGINT end the game as closing its window does; the destructor saves.
  return platform_ && !platform_->quitRequested() && signals::stopRequested() == 0;
}

}  // namespace tw
