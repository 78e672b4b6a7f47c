#pragma once
// The trivia's question banks: one question per record, loaded from assets/trivia/ (one file
// per language, the same questions in the same order) and checked before any quiz uses them.
// A bank that fails its checks is logged and left empty, so the quiz falls back to the other
// language or stays closed; it never shows a question it cannot mark.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Texts.h"

namespace tw {

struct QuestionUnit {
  std::string question;
  std::vector<std::string> options;  // in the order of the option rows
  int answer = 0;                    // index into options
  std::string RefTitle;              // book chapter:verse
  std::string RefSentence;           // the quoted verse
  std::string ChapterName;           // heading above the question
};

struct QuestionBank {
  std::vector<QuestionUnit> questions;
  int noahQuestions = 0;    // the Noah section at the start
  std::string translation;  // where the verses are quoted from
};

class QuestionBanks {
 public:
  // Option rows on the quiz: every question needs at least this many options.
  static constexpr int kOptionRows = 4;
  // Three consecutive questions make a quiz.
  static constexpr int kQuizLength = 3;

  // What is wrong with a bank, one line per fault; empty for a bank a quiz can use.
  static std::vector<std::string> problems(const std::vector<QuestionUnit>& questions,
                                           int optionRows = kOptionRows);
  // Parses a bank file's text. A malformed file or a bank with problems gives an empty bank
  // and logs why, naming `origin`.
  static QuestionBank parse(std::string_view json, std::string_view origin);
  static QuestionBank loadFile(const std::string& path);
  static std::string defaultPath(Language language);
  // The bank of the language, read once per process from its default file.
  static const QuestionBank& of(Language language);
};

}  // namespace tw
