// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/Phrase.h"

#include <cstring>
#include <utility>

#include "loadout/Quoted.h"

namespace words {

Value Text(std::string text) { return {.What = Value::Kind::Text, .Text = std::move(text)}; }
Value Path(std::string path) { return {.What = Value::Kind::Path, .Text = std::move(path)}; }
Value Number(std::int64_t number) { return {.What = Value::Kind::Number, .Number = number}; }
Value Words(Phrase phrase) { return {.What = Value::Kind::Words, .Words = {std::move(phrase)}}; }
Value System(int number) { return {.What = Value::Kind::System, .Number = number}; }

Phrase Just(Value value) { return {Sentence{nullptr, "%1", false}, {std::move(value)}, 0}; }

Phrase Say(Sentence sentence, std::vector<Value> values) {
  return {sentence, std::move(values), 0};
}

Phrase SayCounted(Sentence sentence, std::int64_t count, std::vector<Value> values) {
  return {sentence, std::move(values), count};
}

std::string FillIn(const std::string& pattern, const std::vector<std::string>& values,
                   const std::string& count) {
  std::string filled;
  filled.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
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
    case Value::Kind::Path: return loadout::Escaped(value.Text);
    case Value::Kind::Number: return std::to_string(value.Number);
    case Value::Kind::Words: return value.Words.empty() ? std::string() : English(value.Words[0]);
    case Value::Kind::System: return std::strerror(static_cast<int>(value.Number));
  }
  return {};
}

}  // namespace

std::string English(const Phrase& phrase) {
  std::vector<std::string> values;
  values.reserve(phrase.Values.size());
  for (const Value& value : phrase.Values) values.push_back(EnglishOf(value));
  return FillIn(phrase.Of.English, values, std::to_string(phrase.Count));
}

}  // namespace words
