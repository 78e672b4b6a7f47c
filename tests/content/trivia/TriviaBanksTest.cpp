// The shipped question banks: both languages ask the same questions in the same order, and
// every quoted verse is the translation's own text at its reference, read again through
// diatheke (scripts/setup.sh installs it and both modules; the game never needs them).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "game/trivia/QuestionBank.h"

namespace tw::test {
namespace {

// Parses the file itself, because the tests need fields such as verseKey and module straight from
// the JSON. A missing file or broken JSON makes parse throw, and gtest reports that as a failed
// test.
nlohmann::json readBank(Language language) {
  std::ifstream in(QuestionBanks::defaultPath(language));
  return nlohmann::json::parse(in);
}

// Letters and punctuation only: the modules' line breaks and spacing around markup do not
// count, every other character does.
std::string withoutSpace(const std::string& s) {
  std::string out;
  for (char c : s)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Returns true only if the command could be started and exited with status 0. On failure out may
// already hold part of the output.
bool run(const std::string& command, std::string& out) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return false;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  return pclose(p) == 0;
}

// The text at `key` as the module holds it: the verses' words with notes, headings and markup
// taken out.
std::string moduleText(const std::string& module, const std::string& key) {
  std::string out;
  // The key goes into a shell command between single quotes, so it must hold none itself; the
  // verse test matches it against safeKey before calling. A failed command gives empty text.
  if (!run("diatheke -b " + module + " -f OSIS -k '" + key + "' 2>/dev/null", out)) return {};
  out = std::regex_replace(out, std::regex("\\(" + module + "\\)\\s*$"), "");
  // Notes and titles go together with their words, so this must come before the last replace,
  // which strips bare tags and would leave those words in the verse. [^] also matches line breaks,
  // and the lazy *? stops at the first closing tag, keeping the words between two notes.
  out = std::regex_replace(out, std::regex("<note[^>]*>[^]*?</note>"), " ");
  out = std::regex_replace(out, std::regex("<title[^>]*>[^]*?</title>"), " ");
  std::string text;
  // Matches the reference that opens a verse, such as "Genesis 6:14: ". A verse's text runs from
  // the end of its marker to the start of the next one or the end of the output, so a range of
  // verses is joined without its references.
  const std::regex marker("(^|\\n)\\s*[^\\n:]*?\\b\\d+:\\d+: ");
  auto it = std::sregex_iterator(out.begin(), out.end(), marker);
  for (; it != std::sregex_iterator(); ++it) {
    const size_t from = static_cast<size_t>(it->position() + it->length());
    auto next = std::next(it);
    const size_t to =
        next == std::sregex_iterator() ? out.size() : static_cast<size_t>(next->position());
    text += out.substr(from, to - from);
  }
  return std::regex_replace(text, std::regex("<[^>]*>"), "");
}

TEST(TriviaBanks, BothLanguagesAskTheSameQuestionsInTheSameOrder) {
  const QuestionBank& en = QuestionBanks::of(Language::English);
  const QuestionBank& es = QuestionBanks::of(Language::Spanish);
  ASSERT_GE(en.questions.size(), 120u) << "the English bank failed its checks (see the log)";
  ASSERT_EQ(es.questions.size(), en.questions.size());
  EXPECT_GT(en.noahQuestions, 30) << "a good share about Noah, first";
  EXPECT_EQ(es.noahQuestions, en.noahQuestions);
  const nlohmann::json enDoc = readBank(Language::English), esDoc = readBank(Language::Spanish);
  // Takes "6:14-16" from the end of "Genesis 6:14-16": book names differ between the languages,
  // the numbers may not.
  const std::regex place("\\d+:\\d+(-\\d+)?$");
  for (size_t i = 0; i < en.questions.size(); ++i) {
    SCOPED_TRACE(en.questions[i].question);
    EXPECT_EQ(es.questions[i].answer, en.questions[i].answer);
    EXPECT_EQ(esDoc["questions"][i]["verseKey"], enDoc["questions"][i]["verseKey"]);
    std::smatch a, b;
    ASSERT_TRUE(std::regex_search(en.questions[i].RefTitle, a, place));
    ASSERT_TRUE(std::regex_search(es.questions[i].RefTitle, b, place));
    EXPECT_EQ(a.str(), b.str()) << "the same chapter and verse";
    EXPECT_NE(es.questions[i].question, en.questions[i].question) << "translated";
    // Checked in both directions: each question before the count has the Noah chapter, and none
    // after it does.
    EXPECT_EQ(i < static_cast<size_t>(en.noahQuestions),
              en.questions[i].ChapterName == "Noah and the Flood");
  }
}

TEST(TriviaBanks, EveryQuotedVerseIsTheTranslationsOwnText) {
  std::string version;
  // Listing the modules also shows whether diatheke runs at all. Without it the test is skipped,
  // but an installed diatheke lacking a module is a failure.
  if (!run("diatheke -b system -k modulelist 2>/dev/null", version))
    GTEST_SKIP() << "diatheke is not installed; bash scripts/setup.sh installs it and the "
                    "sword-text-web and sword-text-sparv modules";
  for (const char* module : {"engWEB2015eb", "spaRV1909eb"})
    ASSERT_NE(version.find(module), std::string::npos)
        << "diatheke lacks the module " << module << ": bash scripts/setup.sh installs it";
  const std::regex safeKey("^[1-3]? ?[A-Za-z ]+ \\d+:\\d+(-\\d+)?$");
  const struct {
    Language language;
    const char* module;
  } banks[] = {{Language::English, "engWEB2015eb"}, {Language::Spanish, "spaRV1909eb"}};
  for (const auto& b : banks) {
    const nlohmann::json doc = readBank(b.language);
    EXPECT_EQ(doc["module"], b.module);
    ASSERT_GE(doc["questions"].size(), 120u);
    for (const auto& q : doc["questions"]) {
      const std::string key = q["verseKey"];
      SCOPED_TRACE(std::string(b.module) + " " + key);
      ASSERT_TRUE(std::regex_match(key, safeKey));
      const std::string quoted = q["RefSentence"];
      const std::string text = moduleText(b.module, key);
      // Without this check an empty quote would match the empty text that a failed lookup returns.
      ASSERT_FALSE(withoutSpace(text).empty()) << "the module has no text there";
      EXPECT_EQ(withoutSpace(quoted), withoutSpace(text));
    }
  }
}

}  // namespace
}  // namespace tw::test
