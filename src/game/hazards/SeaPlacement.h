#pragma once
// The timed two-lane sea layout: rows of sea objects every second behind the placer (which
// faces back down the track, so its rows fall ahead of the boat), a creature shown in turn
// ahead of the boat, ice floes, and the holder that keeps the boat level on this layout.
#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace tw {

class GamePrefab : public Behaviour<GamePrefab> {
 public:
  static constexpr float kBehind = 30;
  std::array<float, 2> chooseX{-1.5f, 1.5f};
  std::vector<Ref<GameObject>> myPrefabs;  // template
  float j = 0;
  int placed = 0;

  void start() override;
  void CreatePrefab();
  int RandomNumber();
  // Lifts or turns a fresh copy by its tag, as the layout wants each kind to sit.
  static void adjust(GameObject& copy, float x, float z);
  const HandlerTable* handlers() const override;

 private:
  GameObject* place(float x, float z);
};

class Dump : public Behaviour<Dump> {
 public:
  static constexpr float kShownFor = 6;
  Ref<GameObject> Whale, Octopus, IceBerg, Ship;  // template
  std::array<float, 2> chooseX{-1.5f, 1.5f};
  // How far ahead of the boat a creature comes up: far enough to read at the top speed.
  float ahead = 90;

  void start() override;
  void ShowObs();
  const HandlerTable* handlers() const override;

 private:
  Task DisplayTime();
};

class BackGround : public Behaviour<BackGround> {
 public:
  Ref<GameObject> Ice;  // template
  float z = 0;

  void start() override;
  void Create();
  const HandlerTable* handlers() const override;
};

class GameController : public Behaviour<GameController> {
 public:
  static constexpr float kBoatY = 0.283f;
  Ref<GameObject> Cam, ship;  // template

  void awake() override;
  void update() override;
  void fixedUpdate() override;
};

}  // namespace tw
