// Designer's sheet: the intro story. A page of the story is its square picture with the caption
// on a band beneath it, the pages stacked on a dark backdrop that hides the menu; Skip sits in
// the top corner and Next under the caption, where a thumb finds it. The page is laid out from
// the centre, so it stands whole on a phone held upright and on a window lying down.
#include <string>

#include "content/intro/IntroArt.h"
#include "content/ui/UiKit.h"
#include "content/ui/UiTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/tutorial/AnimationVideo.h"

namespace tw::content {
namespace {

using namespace ui;

constexpr glm::vec4 kBackdrop{0.03f, 0.09f, 0.16f, 1};
constexpr glm::vec2 kPictureAt{0, 210};
constexpr float kPicture = 940;
constexpr glm::vec2 kCaptionSize{kPicture, 250};
constexpr float kCaptionGap = 30;
constexpr glm::vec4 kCaptionBand{0.055f, 0.165f, 0.278f, 1};
constexpr glm::vec2 kNextAt{250, -700};
constexpr glm::vec2 kNextSize{400, 140};
constexpr glm::vec2 kSkipAt{-170, -110};
constexpr glm::vec2 kSkipSize{280, 120};

Image& page(World& world, Transform& parent, int index) {
  Image& picture = UiFactory::image(world, "Slide" + std::to_string(index), parent);
  const TexturePtr art = intro::slide(index);
  picture.sprite =
      Sprite{art, {0, 0, static_cast<float>(art->width), static_cast<float>(art->height)}};
  picture.raycastTarget = false;
  place(picture.gameObject(), anchors::centre, kPictureAt, {kPicture, kPicture});
  Image& band = UiFactory::image(world, "CaptionBand", picture.transform(), kCaptionBand);
  band.sprite = iconSprite("Panel");
  band.type = Image::Type::Sliced;
  band.border = glm::vec4(40);
  band.raycastTarget = false;
  place(band.gameObject(), anchors::bottom, {0, -kCaptionGap}, kCaptionSize, {0.5f, 1});
  Text& caption = label(world, "Caption", band.transform(), std::string(intro::captionKey(index)),
                        sizes::body, colors::sail);
  caption.wrap = true;
  caption.alignment = TextAnchor::MiddleCenter;
  caption.getComponent<RectTransform>()->stretch(40, 20, 40, 20);
  return picture;
}

GameObject& buildIntro(World& world) {
  GameObject& root = screenRoot(world, "Anim");
  auto& story = root.addComponent<AnimationVideo>();
  const Ref<AnimationVideo> self(&story);
  blocker(world, root.transform(), kBackdrop);
  for (int i = 0; i < intro::kSlideCount; ++i)
    story.images.emplace_back(&page(world, root.transform(), i));
  Button& next = button(world, "IntroNext", root.transform(), "intro.next");
  place(next.gameObject(), anchors::centre, kNextAt, kNextSize);
  onClick(next, self, &AnimationVideo::OnButtonPressed);
  story.next = next.getComponent<Image>();
  Button& skip = button(world, "IntroSkip", root.transform(), "intro.skip", colors::secondary);
  place(skip.gameObject(), anchors::topRight, kSkipAt, kSkipSize);
  onClick(skip, self, &AnimationVideo::OnButtonPressed);
  story.skip = skip.getComponent<Image>();
  return root;
}

}  // namespace

void registerIntroTemplates(Catalog& catalog) {
  catalog.addTemplate(std::string(AnimationVideo::kTemplate), buildIntro);
}

}  // namespace tw::content
