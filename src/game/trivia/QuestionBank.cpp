/*
 * Reads a language's trivia questions from JSON and hands out a bank that is either wholly usable
 * or empty. A request goes through of(), which has loadFile() read the default path; the text then
 * passes through parse() and problems(). One fault rejects the whole bank, so a caller needs to
 * test only whether it holds questions.
 */
#include "game/trivia/QuestionBank.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/AssetsDir.h"
#include "engine/core/Log.h"

namespace tw {

std::vector<std::string> QuestionBanks::problems(const std::vector<QuestionUnit>& questions,
                                                 int optionRows) {
  std::vector<std::string> out;
  std::set<std::string, std::less<>> seen;
  for (size_t i = 0; i < questions.size(); ++i) {
    const QuestionUnit& q = questions[i];
    const std::string at = "question " + std::to_string(i);
    if (q.question.empty()) out.push_back(at + " has no text");
    // The comparison is exact, and a second question with no text counts as a repeat too.
    if (!seen.insert(q.question).second) out.push_back(at + " repeats an earlier question");
    if (static_cast<int>(q.options.size()) < optionRows)
      out.push_back(at + " has " + std::to_string(q.options.size()) + " options, fewer than " +
                    std::to_string(optionRows) + " rows");
    // The answer must be an existing option that also has a row. With 4 rows and 5 options, an
    // answer of 4 is a valid index but is refused, since no row shows it.
    if (q.answer < 0 || q.answer >= static_cast<int>(q.options.size()) || q.answer >= optionRows)
      out.push_back(at + " marks option " + std::to_string(q.answer) + " as the answer");
    for (const std::string& o : q.options)
      if (o.empty()) out.push_back(at + " has an empty option");
    if (q.RefTitle.empty() || q.RefSentence.empty()) out.push_back(at + " has no reference");
  }
  return out;
}

QuestionBank QuestionBanks::parse(std::string_view text, std::string_view origin) {
  QuestionBank bank;
  try {
    const nlohmann::json doc = nlohmann::json::parse(text);
    // value() allows the key to be absent, while at() throws for a missing one. A value of the
    // wrong type throws in both cases and lands in the catch below.
    bank.noahQuestions = doc.value("noahQuestions", 0);
    bank.translation = doc.value("translation", "");
    for (const auto& e : doc.at("questions")) {
      QuestionUnit q;
      q.question = e.at("question").get<std::string>();
      q.options = e.at("options").get<std::vector<std::string>>();
      q.answer = e.at("answer").get<int>();
      q.RefTitle = e.at("RefTitle").get<std::string>();
      q.RefSentence = e.at("RefSentence").get<std::string>();
      q.ChapterName = e.value("ChapterName", "");
      bank.questions.push_back(std::move(q));
    }
  } catch (const nlohmann::json::exception& e) {
    log::error("question bank {} cannot be read ({}); the trivia does without it", origin,
               e.what());
    return {};
  }
  const std::vector<std::string> faults = problems(bank.questions);
  if (!faults.empty()) {
    for (const std::string& f : faults) log::error("question bank {}: {}", origin, f);
    log::error("question bank {} has {} faults; the trivia does without it", origin, faults.size());
    return {};
  }
  return bank;
}

QuestionBank QuestionBanks::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("question bank {} is missing; the trivia does without it", path);
    return {};
  }
  std::ostringstream text;
  // An empty file leaves the text empty, which is not valid JSON, so parse() reports it.
  text << in.rdbuf();
  return parse(text.str(), path);
}

std::string QuestionBanks::defaultPath(Language language) {
  const char* file =
      language == Language::Spanish ? "questions_spanish.json" : "questions_english.json";
  return (assetsDir() / "trivia" / file).string();
}

const QuestionBank& QuestionBanks::of(Language language) {
  // The first call reads both files, whichever language it asks for, and later changes on disk go
  // unnoticed.
  static const QuestionBank english = loadFile(defaultPath(Language::English));
  static const QuestionBank spanish = loadFile(defaultPath(Language::Spanish));
  return language == Language::Spanish ? spanish : english;
}

}  // namespace tw
