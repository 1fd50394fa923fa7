// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Phrase.h"

#include <cstring>
#include <utility>

#include "loadout/FileLayer.h"
#include "loadout/Quoted.h"

namespace words {

namespace {

// Each value names only the fields its kind uses; the others keep their defaults.
Value Of(Value::Kind what, std::string text, std::int64_t number) {
  // Only the fields that the kind uses are set here; Words stays empty unless Words() fills it.
  Value value;
  value.What = what;
  value.Text = std::move(text);
  value.Number = number;
  return value;
}

}  // namespace

Value Text(std::string text) { return Of(Value::Kind::Text, std::move(text), 0); }
Value Path(std::string path) { return Of(Value::Kind::Path, std::move(path), 0); }
Value Number(std::int64_t number) { return Of(Value::Kind::Number, {}, number); }
// Phrase is only declared when Value is defined, so the nested phrase is kept as the one element
// of a vector.
Value Words(Phrase phrase) {
  Value value = Of(Value::Kind::Words, {}, 0);
  value.Words.push_back(std::move(phrase));
  return value;
}
Value System(int number) { return Of(Value::Kind::System, {}, number); }
// The unsigned 32-bit error fits in the signed 64-bit Number without loss, and EnglishOf casts it
// back.
Value Native(std::uint32_t error) { return Of(Value::Kind::Native, {}, error); }
Value Bytes(std::string bytes) { return Of(Value::Kind::Bytes, std::move(bytes), 0); }

// The null context means no catalogue translates it; "%1" shows the value with no words around it.
Phrase Just(Value value) { return {Sentence{nullptr, "%1", false}, {std::move(value)}, 0}; }

// Only a counted sentence with a count of exactly one and its own EnglishOne takes that form. For
// example, WrongPylons with count 1 gives "group %1 is pylon %2, not %3", and with count 2 gives
// the plural English.
const char* EnglishFor(const Sentence& sentence, std::int64_t count) {
  return sentence.Counted && count == 1 && sentence.EnglishOne != nullptr ? sentence.EnglishOne
                                                                          : sentence.English;
}

Phrase Say(Sentence sentence, std::vector<Value> values) {
  return {sentence, std::move(values), 0};
}

Phrase SayCounted(Sentence sentence, std::int64_t count, std::vector<Value> values) {
  return {sentence, std::move(values), count};
}

// For example, "group %1 is pylons %2" with {"1", "2 8"} becomes "group 1 is pylons 2 8". Inserted
// values are never scanned again, because i walks only the pattern.
std::string FillIn(const std::string& pattern, const std::vector<std::string>& values,
                   const std::string& count) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // At the pattern's end next is '\0', so a trailing '%' is copied as it is.
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next == 'n') {
      filled += count;
      ++i;
    } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
               static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

namespace {

// The program has one thread, so strerror's buffer is its own; English, since the program
// never leaves the C locale, whatever the user's language.
std::string EnglishOf(const Value& value) {
  switch (value.What) {
    case Value::Kind::Text:
    case Value::Kind::Path:
    case Value::Kind::Bytes: return loadout::Escaped(value.Text);
    case Value::Kind::Number: return std::to_string(value.Number);
    // A nested phrase is worded in English too, by recursion; an empty Words gives an empty
    // string.
    case Value::Kind::Words: return value.Words.empty() ? std::string() : English(value.Words[0]);
    case Value::Kind::System: return std::strerror(static_cast<int>(value.Number));
    case Value::Kind::Native:
      return loadout::SystemErrorMessage(static_cast<std::uint32_t>(value.Number));
  }
  return {};
}

}  // namespace

std::string English(const Phrase& phrase) {
  std::vector<std::string> values;
  values.reserve(phrase.Values.size());
  for (const Value& value : phrase.Values) values.push_back(EnglishOf(value));
  return FillIn(EnglishFor(phrase.Of, phrase.Count), values, std::to_string(phrase.Count));
}

}  // namespace words
