// The intro story on the game's own template, over the menu: its captions typed one character
// a frame from a second after each slide opens, and its end by Next or Skip, which starts the
// run it was opened for and is remembered.
#include <gtest/gtest.h>

#include "../menus/ScreenWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texts.h"
#include "engine/ui/Utf8.h"
#include "game/menus/Fader.h"
#include "game/menus/MainMenuUI.h"
#include "game/tutorial/AnimationVideo.h"

namespace tw::test {
namespace {

class AnimationVideoTest : public ScreenWorld {
 protected:
  AnimationVideoTest() {
    // Registers the scene that a run loads, so that leaving the menu has somewhere to go.
    catalog.addScene("Main GamePlaySeaWhale - Copy", [](World& w) { content::addSceneCanvas(w); });
    world.instantiate(MainMenuUI::kTemplate, &world.find("Canvas")->transform());
    frames();
  }
  AnimationVideo& story() {
    AnimationVideo* a = AnimationVideo::live();
    EXPECT_NE(a, nullptr);
    return *a;
  }
  // The run leaves the menu under the fader.
  std::string sceneAfterTheFade() {
    // The limit of 600 frames turns a fade that never ends into a failed comparison instead of a
    // hang.
    for (int i = 0; i < 600 && world.activeScene() == "Menu"; ++i) frames();
    return world.activeScene();
  }
};

TEST(TypedPrefix, CountsCharactersNotBytes) {
  // Five characters but seven bytes in UTF-8, as ¿ and é take two each. Cutting by bytes could
  // split one of them; a count past the end gives the whole text.
  const std::u32string full = Utf8::decode("¿Noé?");
  EXPECT_EQ(typedPrefix(full, 0), "");
  EXPECT_EQ(typedPrefix(full, 1), "¿");
  EXPECT_EQ(typedPrefix(full, 4), "¿Noé");
  EXPECT_EQ(typedPrefix(full, 99), "¿Noé?");
}

TEST_F(AnimationVideoTest, ANewPlayersFirstPlayTellsTheStoryFirst) {
  ASSERT_TRUE(press("NovicePlay"));
  EXPECT_EQ(story().play, "NovicePlay");
  EXPECT_EQ(Fader::live(), nullptr) << "the run waits for the story";
  // Set by hand, because destroying the panel below skips the story's own ending, which would have
  // stored it.
  store->setInt("introShown", 1);
  world.destroy(AnimationVideo::live()->gameObject());
  frames();
  ASSERT_TRUE(press("ExpertPlay"));
  EXPECT_EQ(AnimationVideo::live(), nullptr) << "told once";
  EXPECT_NE(Fader::live(), nullptr);
}

TEST_F(AnimationVideoTest, EachCaptionIsTypedOneCharacterAFrameFromASecondAfterItsSlideOpens) {
  for (const char* language : {"english", "spanish"}) {
    SCOPED_TRACE(language);
    Texts::setLanguage(language);
    AnimationVideo::Open(world, "NovicePlay");
    frames();
    AnimationVideo& a = story();
    EXPECT_EQ(a.index, 0);
    const std::string full = Texts::get("intro.flood");
    const size_t chars = Utf8::decode(full).size();
    EXPECT_EQ(a.caption(), "");
    // Stops two frames short of the delay, so a caption that starts early is caught.
    seconds(AnimationVideo::kTypingDelay - 2 * kDt);
    EXPECT_EQ(a.caption(), "") << "nothing for the first second";
    seconds(2 * kDt);
    size_t shown = Utf8::decode(a.caption()).size();
    // One or two are accepted, because rounding of the summed frame times may let typing start a
    // frame sooner. From here on the count must grow by exactly one each frame.
    EXPECT_GE(shown, 1u);
    EXPECT_LE(shown, 2u);
    for (int f = 0; f < 5; ++f) {
      frames();
      const size_t now = Utf8::decode(a.caption()).size();
      EXPECT_EQ(now, shown + 1) << "one character a frame";
      shown = now;
    }
    // As many frames as the caption has characters is more than enough, since several are typed
    // already.
    frames(static_cast<int>(chars));
    EXPECT_EQ(a.caption(), full);
    EXPECT_FALSE(a.typing());
    // The next slide types its own caption, and leaves the one beneath it whole.
    ASSERT_TRUE(press("IntroNext"));
    EXPECT_EQ(a.index, 1);
    // Typing has run for only about 0.2 s by now, so the second caption must have begun but not
    // finished.
    seconds(1.2);
    EXPECT_FALSE(a.caption().empty());
    EXPECT_LT(a.caption().size(), Texts::get("intro.ark").size());
    world.destroy(a.gameObject());
    frames();
  }
  // The language is set through a static call and not on this test's world, so it is put back.
  Texts::setLanguage("english");
}

TEST_F(AnimationVideoTest, NextPastTheLastSlideEndsTheStoryAsSkipDoes) {
  for (const char* ending : {"IntroNext", "IntroSkip"}) {
    SCOPED_TRACE(ending);
    // The first round stores 1, which would make the second press of NovicePlay skip the story.
    store->setInt("introShown", 0);
    ASSERT_TRUE(press("NovicePlay"));
    AnimationVideo& a = story();
    if (std::string(ending) == "IntroNext") {
      // Size minus one presses reach the last slide, where the story must still be open; the press
      // after the loop ends it. Skip is pressed on the first slide instead.
      for (size_t i = 1; i < a.images.size(); ++i) ASSERT_TRUE(press("IntroNext"));
    }
    EXPECT_FALSE(a.ending());
    ASSERT_TRUE(press(ending));
    EXPECT_TRUE(a.ending());
    EXPECT_EQ(store->getInt("introShown", 0), 1) << "remembered";
    EXPECT_NE(Fader::live(), nullptr) << "the run it was opened for starts";
    EXPECT_FALSE(ui->clickButton(world, "IntroNext")) << "nothing more to press";
    seconds(AnimationVideo::kFadeSeconds * 0.9);
    // Nine tenths into the fade an even fall would leave about 0.1 of the opacity, so 0.15 allows
    // some slack.
    for (const Ref<Image>& slide : a.images) EXPECT_LT(slide->color.w, 0.15f) << "fading out";
    // Brings the wait to 1.1 times the fade, by which point the panel must be gone.
    seconds(AnimationVideo::kFadeSeconds * 0.2);
    EXPECT_EQ(AnimationVideo::live(), nullptr) << "gone a second after the end";
    EXPECT_EQ(sceneAfterTheFade(), "Main GamePlaySeaWhale - Copy");
    // Back to a menu for the other ending.
    while (Fader::live()) frames();
    world.loadSceneNow("Menu");
    world.instantiate(MainMenuUI::kTemplate, &world.find("Canvas")->transform());
    store->setInt("levelNo", 0);
    frames();
  }
}

TEST_F(AnimationVideoTest, TheInfoScreenTellsTheStoryAgain) {
  // Marked as told, so the story can only open here because the info screen does not ask. It still
  // carries a run to start, and skipping it brings up the fader.
  store->setInt("introShown", 1);
  ASSERT_TRUE(press("Info"));
  ASSERT_TRUE(press("InfoStory"));
  EXPECT_EQ(story().play, "NovicePlay");
  ASSERT_TRUE(press("IntroSkip"));
  EXPECT_NE(Fader::live(), nullptr);
}

}  // namespace
}  // namespace tw::test
