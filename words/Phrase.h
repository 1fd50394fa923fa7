// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Marks a sentence of the table for Qt Linguist: lupdate reads these two as it reads
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the build names them so), and they add nothing
// but the sentence itself, so the table stays free of Qt.
#define QWL_WORDS(context, english) (::words::Sentence{context, english, false})
#define QWL_COUNTED_WORDS(context, english) (::words::Sentence{context, english, true})

namespace words {

/**
 * One sentence of the table, in English: %1 to %9 stand for its values, and %n for the count
 * of a counted one, whose translations have a form for each count. The catalogues find it by
 * its context and its English; without a context it is no one's to translate.
 */
struct Sentence {
  const char* Context = nullptr;
  const char* English = "";
  bool Counted = false;
  const char* EnglishOne = nullptr;  // a counted one's English for a count of one, if its own
};

/**
 * `counted` with its own English for a count of one ("group 4 is pylon 5"): English has no
 * catalogue to give its forms, so they are written here
 */
constexpr Sentence WithEnglishOne(Sentence counted, const char* one) {
  counted.EnglishOne = one;
  return counted;
}

/** the English of `sentence` for `count`: its form for one where it has one */
const char* EnglishFor(const Sentence& sentence, std::int64_t count);

struct Phrase;

/** one value of a phrase, worded by the one who shows it */
struct Value {
  enum class Kind {
    Text,    // as the user or the file has it: a load-out's word, a weapon's name; escaped
    Path,    // a file's path, as the file system's bytes; escaped
    Number,  // a whole number, in digits
    Words,   // a phrase of its own, translated with the rest
    System,  // the system's error number, in the system's words
    Native,  // Windows' own error, in Windows' own text and the user's language
    Bytes,   // bytes that are no text, each written as \xNN
  };
  Kind What = Kind::Text;
  std::string Text = {};
  std::int64_t Number = 0;
  std::vector<Phrase> Words;  // one, for Kind Words
};

/** a sentence with its values, ready to be worded in English or translated */
struct Phrase {
  Sentence Of;
  std::vector<Value> Values = {};
  std::int64_t Count = 0;  // what %n stands for, in a counted sentence
};

Value Text(std::string text);
Value Path(std::string path);
Value Number(std::int64_t number);
Value Words(Phrase phrase);
Value System(int number);
Value Native(std::uint32_t error);
Value Bytes(std::string bytes);

/** the value alone, as a phrase of its own: the system's words for its error */
Phrase Just(Value value);

/** the phrase of `sentence` with `values` for %1, %2, … */
Phrase Say(Sentence sentence, std::vector<Value> values = {});
/** the same for a counted sentence: `count` for %n */
Phrase SayCounted(Sentence sentence, std::int64_t count, std::vector<Value> values = {});

/**
 * `pattern` with %1 … %9 replaced, in one pass, by `values` (a value holding %2 stays as it
 * is), and %n by `count`
 */
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values,
                   const std::string& count);

/**
 * the phrase in English, as quorix-loadout prints it: texts and paths escaped, system errors
 * in the C library's words, Windows' own errors in Windows' text
 */
std::string English(const Phrase& phrase);

}  // namespace words
