/*
 * Walks each root canvas in sort order, parents before children, and hands the visitor a node
 * holding an object's geometry, clip and group state. enter folds an object's own group and mask
 * into what it inherited, and visitTree passes the result down by copy. The UiNode methods answer
 * visibility and hit questions from that node during the visit.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace tw {
namespace {

// Applies what the object itself adds to what it inherited; false when a mask hides it all.
bool enter(UiNode& node) {
  const GameObject& o = *node.object;
  if (const CanvasGroup* g = o.getComponent<CanvasGroup>(); g && g->enabled()) {
    const float a = g->alpha > 0 ? std::min(g->alpha, 1.0f) : 0.0f;  // NaN reads as 0
    // With an inherited alpha of 0.5, a group at 0.5 gives 0.25, or 0.5 when it ignores its
    // parents.
    if (g->ignoreParentGroups) {
      node.alpha = a;
      node.interactable = g->interactable;
      node.blocksRaycasts = g->blocksRaycasts;
    } else {
      node.alpha *= a;
      node.interactable = node.interactable && g->interactable;
      node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
    }
  }
  if (const RectMask* m = o.getComponent<RectMask>(); m && m->enabled()) {
    // A rotated mask clips to its axis-aligned bounds.
    UiRect r = node.geometry.windowBounds();
    if (node.clip.z > 0) r = UiRect::intersect(r, UiRect::fromVec4(node.clip));
    // An empty clip must end the subtree here: a zero width stored in clip would read as no clip
    // at all.
    if (r.empty()) return false;
    node.clip = r.asVec4();
  }
  return true;
}

void visitTree(const UiNode& parent, Transform& t,
               const std::function<void(const UiNode&)>& visit) {
  GameObject& o = t.gameObject();
  if (!o.activeInHierarchy() || o.isDestroying()) return;
  // A copy per object, so one sibling's group or mask does not reach the next.
  UiNode node = parent;
  node.object = &o;
  RectTransform::layoutChild(o.getComponent<RectTransform>(), t, parent.geometry.rect,
                             parent.geometry.toCanvas, node.geometry.rect, node.geometry.toCanvas);
  if (!enter(node)) return;
  visit(node);
  for (Transform* child : t.children()) visitTree(node, *child, visit);
}

}  // namespace

UiRect UiNode::visibleBounds() const {
  const UiRect window{0, 0, canvas->windowSize().x, canvas->windowSize().y};
  UiRect r = UiRect::intersect(geometry.windowBounds(), window);
  if (clip.z > 0) r = UiRect::intersect(r, UiRect::fromVec4(clip));
  return r;
}

bool UiNode::clipContains(glm::vec2 p) const {
  return clip.z <= 0 || UiRect::fromVec4(clip).contains(p);
}

bool UiNode::takesRaycasts() const {
  if (!blocksRaycasts) return false;
  for (const Graphic* g : object->getComponents<Graphic>())
    if (g->enabled() && g->raycastTarget) return true;
  return false;
}

// The clip is tested in window pixels but the rectangle in its own space, so a rotated object is
// hit by its true shape. A zero-scaled one is not hit.
bool UiNode::covers(glm::vec2 screenPoint, glm::vec2 windowPoint) const {
  if (!clipContains(windowPoint)) return false;
  glm::vec2 local;
  return geometry.fromCanvasPoint(canvas->screenToCanvas(screenPoint), local) &&
         geometry.rect.contains(local);
}

// Alpha is not consulted, so a fully transparent raycast target still catches the press.
bool UiNode::hitBy(glm::vec2 screenPoint, glm::vec2 windowPoint) const {
  return covers(screenPoint, windowPoint) && takesRaycasts();
}

std::vector<Canvas*> UiTree::canvases(const World& world) {
  std::vector<Canvas*> out;
  // A nested canvas is left out, since its root's walk reaches it as an ordinary child.
  for (Canvas* c : world.findObjectsOfType<Canvas>())
    if (c->enabled() && !c->gameObject().isDestroying() && Canvas::rootOf(c->transform()) == c)
      out.push_back(c);
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiTree::walk(const World& world, glm::vec2 windowSize,
                  const std::function<void(const UiNode&)>& visit) {
  for (Canvas* c : canvases(world)) {
    // Set before rect and scaleFactor are read, so both can follow this window size.
    c->setWindowSize(windowSize);
    UiNode root;
    root.object = &c->gameObject();
    root.canvas = c;
    root.geometry.rect = c->rect();
    root.geometry.canvasScale = c->scaleFactor();
    root.geometry.windowHeight = windowSize.y;
    if (!enter(root)) continue;
    visit(root);
    for (Transform* child : c->transform().children()) visitTree(root, *child, visit);
  }
}

}  // namespace tw
