// SPDX-License-Identifier: GPL-3.0-or-later
// The table of words in English, where quorix-loadout's own output cannot pin it: the mistakes
// the tool words otherwise or never meets, and how values go into a sentence.
#include <gtest/gtest.h>

#include "words/LoadoutMistakes.h"
#include "words/Phrase.h"

namespace {

using Kind = loadout::LoadoutMistake::Kind;

struct EnglishCase {
  std::string Name;
  loadout::LoadoutMistake Mistake;
  std::string English;
};

class WindowOnlyMistake : public testing::TestWithParam<EnglishCase> {};

// The tool prints the JSON parser's words for a syntax error, and reads every text that does
// not begin with "{" in the text form, so only the window shows these.
TEST_P(WindowOnlyMistake, ReadsAsTheWindowShowsItInEnglish) {
  EXPECT_EQ(words::English(words::MistakeWords(GetParam().Mistake)), GetParam().English);
}

INSTANTIATE_TEST_SUITE_P(
    Words, WindowOnlyMistake,
    testing::Values(
        EnglishCase{"ends_early", {.What = Kind::JsonEndsEarly}, "the JSON text ends early"},
        EnglishCase{"syntax",
                    {.What = Kind::JsonSyntax, .Found = "}"},
                    "unexpected \"}\" in the JSON text"},
        EnglishCase{"syntax_at_the_end", {.What = Kind::JsonSyntax}, "the JSON text ends early"},
        EnglishCase{"no_object",
                    {.What = Kind::NotAnObject},
                    "expected an object with \"format\", \"version\" and \"groups\""},
        EnglishCase{"control_byte_in_a_word",
                    {.What = Kind::UnknownKey, .Found = "a\x1b[2Jb"},
                    "unknown key \"a\\x1b[2Jb\""}),
    [](const testing::TestParamInfo<EnglishCase>& info) { return info.param.Name; });

// Values go in once, in one pass: a value that holds a placeholder keeps it as text.
TEST(WordsTable, FillsInEachValueOnce) {
  EXPECT_EQ(words::FillIn("%2 and %1, %n of them", {"%2", "b"}, "3"), "b and %2, 3 of them");
  EXPECT_EQ(words::FillIn("100% of %1; %3 stays", {"x"}, "0"), "100% of x; %3 stays");
}

TEST(WordsTable, NestedPhrasesAreWordedWithTheirSentence) {
  const words::Phrase inner =
      words::Say(QWL_WORDS("Test", "pylons %1 and %2"), {words::Number(3), words::Number(7)});
  const words::Phrase outer =
      words::SayCounted(QWL_COUNTED_WORDS("Test", "%1 hold %n weapons, such as %2"), 12,
                        {words::Words(inner), words::Text("MK-82")});
  EXPECT_EQ(words::English(outer), "pylons 3 and 7 hold 12 weapons, such as MK-82");
}

}  // namespace
