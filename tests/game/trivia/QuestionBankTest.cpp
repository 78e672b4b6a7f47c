/*
 * Feeds JSON text to the question bank parser and checks that one bad entry empties the whole bank
 * instead of being skipped. Two helpers build the text, so each case can vary a single entry. A
 * file that cannot be opened also gives an empty bank.
 */
#include <gtest/gtest.h>

#include "game/trivia/QuestionBank.h"

namespace tw::test {
namespace {

// Options go in as raw JSON, so a case can pass an array of the wrong length. The question is not
// escaped and must hold no quotes.
std::string entry(const std::string& question, const std::string& options, int answer) {
  return R"({"question": ")" + question + R"(", "options": )" + options + R"(, "answer": )" +
         std::to_string(answer) +
         R"(, "RefTitle": "Genesis 8:11", "RefSentence": "The dove came back.", "ChapterName": "Noah"})";
}

std::string bankOf(const std::vector<std::string>& entries) {
  std::string list;
  for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
  return R"({"noahQuestions": 2, "questions": [)" + list + "]}";
}

TEST(QuestionBank, AFileWithAnyFaultGivesAnEmptyBankNeverAQuestionItCannotMark) {
  const std::string four = R"(["a", "b", "c", "d"])";
  // Answers count from 0: with four options 3 is the last valid row and 4 is refused. Two entries
  // with the same question clash even though their answers differ.
  const struct {
    const char* why;
    std::string text;
    size_t questions;
  } cases[] = {
      {"good", bankOf({entry("Q1", four, 0), entry("Q2", four, 3), entry("Q3", four, 1)}), 3},
      {"not json", "{\"questions\": [", 0},
      {"no list", "{}", 0},
      {"a string for the answer", bankOf({R"({"question": "Q", "options": [], "answer": "1",
          "RefTitle": "x", "RefSentence": "y"})"}),
       0},
      {"answer past the options", bankOf({entry("Q1", four, 4)}), 0},
      {"negative answer", bankOf({entry("Q1", four, -1)}), 0},
      {"fewer options than rows", bankOf({entry("Q1", R"(["a", "b", "c"])", 0)}), 0},
      {"a repeated question", bankOf({entry("Q1", four, 0), entry("Q1", four, 1)}), 0},
      {"an empty question", bankOf({entry("", four, 0)}), 0},
  };
  for (const auto& c : cases) {
    const QuestionBank b = QuestionBanks::parse(c.text, c.why);
    EXPECT_EQ(b.questions.size(), c.questions) << c.why;
  }
  EXPECT_EQ(QuestionBanks::parse(cases[0].text, "good").noahQuestions, 2);
  EXPECT_TRUE(QuestionBanks::loadFile("/nonexistent/bank.json").questions.empty());
}

}  // namespace
}  // namespace tw::test
