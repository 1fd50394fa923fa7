// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/JsonDocument.h"

#include <sstream>
#include <vector>

namespace loadout {

using nlohmann::json;

namespace {

using Kind = LoadoutMistake::Kind;

// Deep enough for every value a load-out has; deeper ones are wrong anyway.
constexpr std::size_t RememberedDepth = 6;

constexpr std::string_view Separators = " \t\n\r,:";
constexpr std::string_view NumberCharacters = "0123456789+-.eE";

// RFC 6901: "~" and "/" in a key are written "~0" and "~1".
std::string Escaped(std::string_view key) {
  std::string escaped;
  for (const char c : key) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

// nlohmann's message begins with its own kind and place; the place is given apart.
std::string WithoutPlace(const std::string& what) {
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string::npos ? column : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The character that begins at `offset`, all its bytes when it is UTF-8's; empty at the end.
std::string CharacterAt(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return {};
  std::size_t end = offset + 1;
  if (static_cast<unsigned char>(text[offset]) >= 0xC0)
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return std::string(text.substr(offset, end - offset));
}

}  // namespace

// Builds the tree from the parser's events and notes where each began. The parser reads the
// stream one character at a time, so the stream's position tells how far it has come: a
// token begins at the first character after the previous one that is no blank, comma or
// colon, and ends where the stream stands, except a number, which the parser can only end by
// reading one character past it.
class JsonPlaceRecorder {
 public:
  JsonPlaceRecorder(JsonDocument& document, std::istringstream& stream)
      : document_(document), stream_(stream) {
    if (document_.text_.starts_with("\xEF\xBB\xBF")) lastEnd_ = 3;  // the parser skips a BOM
  }

  bool null() { return Value(nullptr, false); }
  bool boolean(bool value) { return Value(value, false); }
  bool number_integer(json::number_integer_t value) { return Value(value, true); }
  bool number_unsigned(json::number_unsigned_t value) { return Value(value, true); }
  bool number_float(json::number_float_t value, const json::string_t&) {
    return Value(value, true);
  }
  bool string(json::string_t& value) { return Value(std::move(value), false); }
  bool binary(json::binary_t& value) { return Value(json::binary(value), false); }

  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(json::string_t& key) {
    const std::size_t start = TokenStart();
    lastEnd_ = Consumed();
    json& object = *open_.back();
    const std::string pointer = ChildPointer(key);
    if (object.contains(key)) {
      document_.syntaxError_ =
          document_.ErrorAtOffset(start, {.What = Kind::KeyTwice, .Found = key});
      return false;
    }
    if (!pointer.empty()) document_.keyStarts_.emplace(pointer, start);
    key_ = std::move(key);
    return true;
  }

  // The position counts the characters read, the offending one included; past the last one,
  // the text ended before the JSON did.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    const std::size_t offset = position > 0 ? position - 1 : 0;
    const bool early = offset >= document_.text_.size();
    document_.syntaxError_ =
        document_.ErrorAtOffset(offset, {.What = early ? Kind::JsonEndsEarly : Kind::JsonSyntax,
                                         .Found = CharacterAt(document_.text_, offset),
                                         .ParserWords = WithoutPlace(e.what())});
    return false;
  }

 private:
  std::size_t Consumed() const {
    const auto at = stream_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    return at < 0 ? document_.text_.size() : static_cast<std::size_t>(at);
  }

  std::size_t TokenStart() const {
    const std::size_t start = document_.text_.find_first_not_of(Separators, lastEnd_);
    return std::min(start, document_.text_.size());
  }

  std::size_t NumberEnd(std::size_t start) const {
    const std::size_t end = document_.text_.find_first_not_of(NumberCharacters, start);
    return std::min(end, document_.text_.size());
  }

  // The pointer of the next value in the innermost open container; empty once too deep.
  std::string ChildPointer(std::string_view key) const {
    if (open_.empty()) return {};
    if (open_.size() > RememberedDepth) return {};
    const std::string& parent = pointers_.back();
    if (open_.back()->is_array()) return JsonDocument::Child(parent, open_.back()->size());
    return parent + "/" + Escaped(key);
  }

  // Puts a value into the innermost open container, or makes it the root.
  json& Insert(json value) {
    if (open_.empty()) {
      document_.root_ = std::move(value);
      return document_.root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    json& slot = parent[key_];
    slot = std::move(value);
    return slot;
  }

  void NoteStart(const std::string& pointer, std::size_t start) {
    if (open_.empty() || !pointer.empty()) document_.valueStarts_.emplace(pointer, start);
  }

  bool Value(json value, bool number) {
    const std::size_t start = TokenStart();
    NoteStart(ChildPointer(key_), start);
    lastEnd_ = number ? NumberEnd(start) : Consumed();
    Insert(std::move(value));
    return true;
  }

  bool Open(json container) {
    const std::size_t start = TokenStart();
    const std::string pointer = ChildPointer(key_);
    NoteStart(pointer, start);
    lastEnd_ = Consumed();
    json& inserted = Insert(std::move(container));
    open_.push_back(&inserted);
    pointers_.push_back(pointer);
    return true;
  }

  bool Close() {
    lastEnd_ = Consumed();
    open_.pop_back();
    pointers_.pop_back();
    return true;
  }

  JsonDocument& document_;
  std::istringstream& stream_;
  std::vector<json*> open_;  // the containers being filled, outermost first
  std::vector<std::string> pointers_;
  std::string key_;
  std::size_t lastEnd_ = 0;
};

JsonDocument JsonDocument::Read(std::string_view text) {
  JsonDocument document(text);
  std::istringstream stream{std::string(text)};
  JsonPlaceRecorder recorder(document, stream);
  if (!json::sax_parse(stream, &recorder) && !document.syntaxError_)
    document.syntaxError_ = document.ErrorAtOffset(text.size(), {.What = Kind::JsonEndsEarly});
  return document;
}

std::string JsonDocument::Child(const std::string& pointer, std::string_view key) {
  return pointer + "/" + Escaped(key);
}

std::string JsonDocument::Child(const std::string& pointer, std::size_t index) {
  return pointer + "/" + std::to_string(index);
}

LoadoutError JsonDocument::ValueError(const std::string& pointer, LoadoutMistake mistake) const {
  return ErrorAt(valueStarts_, pointer, std::move(mistake));
}

LoadoutError JsonDocument::KeyError(const std::string& pointer, LoadoutMistake mistake) const {
  return ErrorAt(keyStarts_, pointer, std::move(mistake));
}

// A pointer deeper than remembered falls back to its nearest remembered ancestor.
LoadoutError JsonDocument::ErrorAt(const std::map<std::string, std::size_t>& places,
                                   const std::string& pointer, LoadoutMistake mistake) const {
  std::string at = pointer;
  for (;;) {
    if (const auto found = places.find(at); found != places.end())
      return ErrorAtOffset(found->second, std::move(mistake));
    if (at.empty()) return ErrorAtOffset(0, std::move(mistake));
    at.erase(at.rfind('/'));
  }
}

LoadoutError JsonDocument::ErrorAtOffset(std::size_t offset, LoadoutMistake mistake) const {
  offset = std::min(offset, text_.size());
  const std::string_view before = text_.substr(0, offset);
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  int line = 1;
  for (const char c : before) line += c == '\n' ? 1 : 0;
  return {line, static_cast<int>(offset - lineStart) + 1, std::move(mistake)};
}

}  // namespace loadout
