// Engine systems run in the frame's order (SystemSlot), not in the order a game happened to
// add them: input before the UI that reads it, animation before the audio that follows it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace tw {
namespace {

std::vector<std::string> calls;

class Probe : public EngineSystem {
 public:
  Probe(SystemSlot slot, std::string name) : slot_(slot), name_(std::move(name)) {}
  SystemSlot slot() const override { return slot_; }
  void beginFrame(World&) override { calls.push_back(name_ + ".begin"); }
  void afterFixedStep(World&, float) override { calls.push_back(name_ + ".fixed"); }
  void afterLateUpdate(World&) override { calls.push_back(name_ + ".late"); }

 private:
  SystemSlot slot_;
  std::string name_;
};

TEST(SystemOrderTest, HooksRunInSlotOrderWhateverTheOrderOfAdding) {
  calls.clear();
  Catalog catalog;
  World world(catalog);
  world.time().fixedDeltaTime = 0.02f;
  world.addSystem(std::make_unique<Probe>(SystemSlot::Render, "render"));
  world.addSystem(std::make_unique<Probe>(SystemSlot::Audio, "audio"));
  world.addSystem(std::make_unique<Probe>(SystemSlot::Physics, "physics"));
  world.addSystem(std::make_unique<Probe>(SystemSlot::Input, "input"));
  world.addSystem(std::make_unique<Probe>(SystemSlot::Audio, "audio2"));
  world.addSystem(std::make_unique<Probe>(SystemSlot::Ui, "ui"));
  world.frame(0.02f, 0.02f);

  // Within one slot, the system added first runs first.
  const std::vector<std::string> expected = {
      "input.begin", "ui.begin", "physics.begin", "audio.begin", "audio2.begin", "render.begin",
      "input.fixed", "ui.fixed", "physics.fixed", "audio.fixed", "audio2.fixed", "render.fixed",
      "input.late",  "ui.late",  "physics.late",  "audio.late",  "audio2.late",  "render.late"};
  EXPECT_EQ(calls, expected);
}

}  // namespace
}  // namespace tw
