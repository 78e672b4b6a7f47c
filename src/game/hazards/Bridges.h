#pragma once
// Bridges that give way: a broken bridge falls when the boat or a cannon ball meets it (or when
// it is struck), a fallen tree is pushed off the river by the boat or an arrow.
#include "engine/core/Component.h"
#include "game/hazards/HazardCommon.h"

namespace tw {

// What both kinds share: the boat, the first-meeting hint and its timer.
struct BridgeHint {
  Ref<GameObject> player;
  HintTimer hint;  // `show`, `counter` and `tutorial`, read by the hint screen
  void begin(Component& self, int& tutField, std::string_view storedKey);
};

class BridgePos : public Behaviour<BridgePos>, public BridgeHint {
 public:
  bool fallen = false;  // for tests: Dead() has run

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void Dead();
  const HandlerTable* handlers() const override;

 private:
  int bridgeTut = 0;
};

class TreeBridgePos : public Behaviour<TreeBridgePos>, public BridgeHint {
 public:
  bool pushed = false;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  // Struck by the thunder power or sunk by weapons: pushed away as an arrow would.
  void Dead();
  const HandlerTable* handlers() const override;

 private:
  int treebridgeTut = 0;
};

}  // namespace tw
