// Long play of every run scene under the built-in player: it must not crash, must keep live
// objects and heap flat after the warm-up and must come out the same for the same seed.
// One test per scene, so ctest runs them side by side in separate processes.
//
// Short form (CI): 10 minutes of game time per scene, 2 under the sanitizers.
// Long form: TW_SOAK_MINUTES=120 (scripts/soak.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "robustness/RobustnessConfig.h"
#include "support/TempDir.h"
#include "testkit/Soak.h"

namespace tw {
namespace {

double soakMinutes() {
  return test::envNumber("TW_SOAK_MINUTES", test::kSanitized ? 2 : 10);
}

class RobustSoak : public ::testing::TestWithParam<std::string> {};

TEST_P(RobustSoak, PlaysFlatAndRepeatably) {
  test::TempDir dir;
  SoakOptions o;
  o.scene = GetParam();
  o.seconds = soakMinutes() * 60;
  o.warmupSeconds = std::min(120.0, o.seconds / 5);
  o.sampleSeconds = std::min(30.0, o.seconds / 12);
  o.dataDir = dir.path() / "first";
  const SoakReport first = runSoak(o);
  if (first.failure.rfind("no scene named", 0) == 0) GTEST_SKIP() << first.failure;
  std::printf("%s\n", first.summary().c_str());
  if (test::envNumber("TW_SOAK_SAMPLES", 0) > 0)
    for (const SoakSample& x : first.samples)
      std::printf("  %6.0f s  objects %4zu  heap %6.1f MB  RSS %6.1f MB\n", x.seconds, x.objects,
                  static_cast<double>(x.memory.heapBytes) / 1048576.0,
                  static_cast<double>(x.memory.residentBytes) / 1048576.0);
  for (const std::string& p : first.problems(o.warmupSeconds)) ADD_FAILURE() << p;
  ASSERT_TRUE(first.failure.empty());

  // The same seed from the same empty store again (under the sanitizers only the first
  // stretch, which is where memory errors show): every sample taken must match.
  SoakOptions again = o;
  if (test::kSanitized) again.seconds = std::min(o.seconds, std::max(30.0, o.seconds / 10));
  again.dataDir = dir.path() / "again";
  const SoakReport second = runSoak(again);
  ASSERT_TRUE(second.failure.empty()) << second.failure;
  const size_t common = std::min(first.samples.size(), second.samples.size() - 1);
  ASSERT_GT(common, 0u);
  for (size_t i = 0; i < common; ++i) {
    ASSERT_EQ(first.samples[i].seconds, second.samples[i].seconds);
    EXPECT_EQ(first.samples[i].hash, second.samples[i].hash)
        << "same seed, different state after " << first.samples[i].seconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(, RobustSoak, ::testing::ValuesIn(soakScenes()),
                         [](const auto& info) { return test::testNameOf(info.param); });

}  // namespace
}  // namespace tw
