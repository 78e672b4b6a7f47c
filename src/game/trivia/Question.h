#pragma once
// The three-question panel of the revive: three consecutive questions about Noah shown at
// once, three answers each. All three right pays 150 coins and brings the boat back half a
// second of real time later; a wrong answer marks the chosen button red, and the panel then
// offers only the way on (the boat goes down).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "game/menus/ScreenUI.h"

namespace tw {

class Button;
class Text;

class Question : public ScreenUI<Question> {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Question";
  static constexpr std::string_view kName = "Question";
  static constexpr int kBankSize = 31;
  static constexpr int kReward = 150;
  static constexpr float kReviveWait = 0.5f;  // real time

  std::vector<std::string> question, option1, option2, option3, answer;
  Ref<Text> q1, q2, q3;
  Ref<Text> q1o1, q1o2, q1o3, q2o1, q2o2, q2o3, q3o1, q3o2, q3o3;
  Ref<Button> Bq1o1, Bq1o2, Bq1o3, Bq2o1, Bq2o2, Bq2o3, Bq3o1, Bq3o2, Bq3o3;
  Ref<Text> message;
  int i = 0;
  bool isCorrect1 = false, isCorrect2 = false, isCorrect3 = false;
  int wcount = 0;
  Ref<Button> wayOn;  // template: lets the boat go, the one way on after a wrong answer
  glm::vec4 rightColor{0.29f, 0.659f, 0.365f, 1};  // template
  glm::vec4 wrongColor{0.91f, 0.408f, 0.29f, 1};   // template
  // template: the face an answered button takes, so the colours show whatever the button's
  // own picture is tinted from; none keeps the button's.
  Sprite answeredFace;

  void initializeData();
  void selectQuestions();
  void selectAnswer(int x);
  Task Revive(float wait);
  // The way on: the boat goes down, as letting go on the revive screen does.
  void OnBackPressed();

  const HandlerTable* handlers() const override;
  void start() override;
  void onDestroy() override;

  bool paid() const { return paid_; }

 private:
  Ref<Text> Question::*optionText(int n, int k) const;
  Ref<Button> Question::*optionButton(int n, int k) const;
  bool& isCorrect(int n);
  bool paid_ = false;
};

}  // namespace tw
