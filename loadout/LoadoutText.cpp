// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadout/LoadoutText.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <limits>
#include <optional>

#include "loadout/Catalogue.h"
#include "loadout/WeaponLookup.h"

namespace loadout {
namespace {

using Kind = LoadoutMistake::Kind;

// Carriage return counts as a blank, so a line ended with CR LF leaves no stray byte on its last
// word.
constexpr std::string_view Blanks = " \t\r";

// The number right-aligned in `width` columns, as printf's %*u writes it; cheaper than printf,
// which a dump would run for every slot.
void AppendPadded(std::string& text, unsigned number, std::size_t width) {
  // E.g. 7 with width 3 gives "  7"; a number wider than width is written in full.
  const std::string digits = std::to_string(number);
  if (digits.size() < width) text.append(width - digits.size(), ' ');
  text += digits;
}

// Writes "group 1  pylons 2 8", then one line per non-empty slot such as "  slot  0  racks   3
// <label>"; the reader splits on blanks, so the padding does not matter for reading back.
void AppendGroup(std::string& text, const GroupLoadout& group) {
  text += "group " + std::to_string(group.Group) + "  pylons " + PylonsAsText(group.Group) + "\n";
  for (int slot = 0; slot < SlotCount; ++slot) {
    if (SlotEmpty(group.Block, slot)) continue;
    const auto k = static_cast<std::size_t>(slot);
    text += "  slot ";
    AppendPadded(text, static_cast<unsigned>(slot), 2);
    text += "  racks ";
    AppendPadded(text, group.Block.Racks[k], 3);
    text += "  " + WeaponLabel(group.Block.WeaponId[k]) + "\n";
  }
}

// Columns count bytes from 1, and End lets errors be placed just past the last word of a line.
struct Word {
  std::string_view Text;
  int Column;  // of its first character, from 1
  int End;     // the column just past it
};

std::vector<Word> WordsOf(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  // E.g. "  slot 3" gives "slot" with Column 3 and End 7, then "3" with Column 8 and End 9.
  while ((at = line.find_first_not_of(Blanks, at)) != std::string_view::npos) {
    // The last word has no blank after it; find_first_of then gives npos, which min clamps to the
    // line's length.
    const std::size_t end = std::min(line.find_first_of(Blanks, at), line.size());
    words.push_back(
        {line.substr(at, end - at), static_cast<int>(at) + 1, static_cast<int>(end) + 1});
    at = end;
  }
  return words;
}

// from_chars takes digits with an optional minus and no plus or blanks, and the whole word must be
// used: "03" is 3, while "+3", "3x" and a value too large for int give none.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Reads one line at a time, keeping the groups named so far; stops at the first error.
class TextReader {
 public:
  // Splits the text at line ends and drops everything from "#" on as a comment before reading each
  // line; reading stops at the first error.
  LoadoutParse Read(std::string_view text);

 private:
  void ReadLine(std::string_view line);
  void ReadHeader(const std::vector<Word>& words);
  void ReadSlot(std::string_view line, const std::vector<Word>& words);
  std::optional<int> ReadWeapon(std::string_view line, const std::vector<Word>& words);
  bool CheckName(int id, std::string_view line, const std::vector<Word>& words, std::size_t from);
  std::optional<int> Expect(const std::vector<Word>& words, std::size_t i, int low, int high,
                            NumberRole what);
  void Fail(int column, LoadoutMistake mistake);

  LoadoutParse result_;
  std::bitset<GroupCount> named_;
  std::bitset<SlotCount> listed_;
  int line_ = 0;
};

LoadoutParse TextReader::Read(std::string_view text) {
  std::size_t start = 0;
  // Because start may equal the text's length, a text ending in a line end reads one last empty
  // line, which has no words and is skipped.
  while (result_.Ok() && start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++line_;
    std::string_view line = text.substr(start, end - start);
    ReadLine(line.substr(0, std::min(line.find('#'), line.size())));
    start = end + 1;
  }
  if (result_.Ok() && result_.Groups.empty()) {
    line_ = 1;
    Fail(1, {.What = Kind::NoGroup});
  }
  if (!result_.Ok()) {
    // On error the groups and slots already read are dropped, so the caller sees only Error.
    result_.Groups.clear();
    result_.Slots.clear();
  }
  return std::move(result_);
}

void TextReader::Fail(int column, LoadoutMistake mistake) {
  // Only the first error is kept; a later call leaves it unchanged, so a caller may fail and go on
  // without overwriting it.
  if (result_.Ok()) result_.Error = LoadoutError{line_, column, std::move(mistake)};
}

// Tab and carriage return are blanks; any other control byte has no place in a load-out, and
// would otherwise end a word unseen.
bool IsControl(char c) {
  // Bytes from 0x80 up pass, so UTF-8 names are kept; DEL and bytes below 0x20 other than tab and
  // CR are refused.
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\r') || byte == 0x7F;
}

void TextReader::ReadLine(std::string_view line) {
  // The line arrives with its comment cut off, so control bytes after "#" are never looked at. The
  // column is the byte's offset from 1.
  if (const auto at = std::find_if(line.begin(), line.end(), IsControl); at != line.end()) {
    Fail(static_cast<int>(at - line.begin()) + 1,
         {.What = Kind::ControlByte, .Found = std::string(1, *at)});
    return;
  }
  const std::vector<Word> words = WordsOf(line);
  if (words.empty()) return;
  // The keywords are matched exactly, so "Group" is an UnknownLine.
  if (words[0].Text == "group")
    ReadHeader(words);
  else if (words[0].Text == "slot")
    ReadSlot(line, words);
  else
    Fail(words[0].Column, {.What = Kind::UnknownLine, .Found = std::string(words[0].Text)});
}

// The number at words[i] within low..high; `what` tells the mistake which number it is.
std::optional<int> TextReader::Expect(const std::vector<Word>& words, std::size_t i, int low,
                                      int high, NumberRole what) {
  // Past the last word the number is reported as missing, placed just after that word. ReadLine
  // returns early on an empty line, so words is never empty here and back() is valid.
  if (i >= words.size()) {
    Fail(words.back().End, {.What = Kind::NumberMissing,
                            .Found = std::string(words.back().Text),
                            .Number = what,
                            .Low = low,
                            .High = high});
    return std::nullopt;
  }
  const std::optional<int> value = NumberIn(words[i].Text, low, high);
  if (!value)
    Fail(words[i].Column, {.What = Kind::NumberOutOfRange,
                           .Found = std::string(words[i].Text),
                           .Number = what,
                           .Low = low,
                           .High = high});
  return value;
}

void TextReader::ReadHeader(const std::vector<Word>& words) {
  const std::optional<int> g = Expect(words, 1, 0, GroupCount - 1, NumberRole::Group);
  if (!g) return;
  if (named_[static_cast<std::size_t>(*g)]) {
    Fail(words[1].Column, {.What = Kind::GroupTwice, .Group = *g});
    return;
  }
  // The pylons may follow the number; when they do, they must be the group's.
  if (words.size() > 2 && words[2].Text == "pylons") {
    std::string given;
    for (std::size_t i = 3; i < words.size(); ++i) {
      if (!given.empty()) given += ' ';
      given += words[i].Text;
    }
    if (given != PylonsAsText(*g)) {
      Fail(words[2].Column, {.What = Kind::WrongPylons, .Found = given, .Group = *g});
      return;
    }
  } else if (words.size() > 2) {
    Fail(words[2].Column, {.What = Kind::AfterGroupNumber, .Found = std::string(words[2].Text)});
    return;
  }
  // Only a good header marks its group and starts a fresh slot list; listed_ always belongs to the
  // last group added.
  named_.set(static_cast<std::size_t>(*g));
  listed_.reset();
  result_.Groups.push_back({*g, {}, line_});
}

void TextReader::ReadSlot(std::string_view line, const std::vector<Word>& words) {
  // A slot belongs to the last group line read, so one must come first.
  if (result_.Groups.empty()) {
    Fail(words[0].Column, {.What = Kind::SlotBeforeGroup});
    return;
  }
  const std::optional<int> slot = Expect(words, 1, 0, SlotCount - 1, NumberRole::Slot);
  if (!slot) return;
  const auto k = static_cast<std::size_t>(*slot);
  GroupLoadout& group = result_.Groups.back();
  if (listed_[k]) {
    Fail(words[1].Column, {.What = Kind::SlotTwice, .Group = group.Group, .Slot = *slot});
    return;
  }
  if (words.size() < 3 || words[2].Text != "racks") {
    // When the line ends after the slot number, the mistake goes just past that number; otherwise
    // it goes on the word that should have been "racks".
    const Word& at = words.size() < 3 ? words[1] : words[2];
    Fail(words.size() < 3 ? at.End : at.Column, {.What = Kind::NoRacksWord});
    return;
  }
  const std::optional<int> racks =
      Expect(words, 3, 0, std::numeric_limits<std::uint8_t>::max(), NumberRole::Racks);
  if (!racks) return;
  const std::optional<int> id = ReadWeapon(line, words);
  if (!id) return;
  // The slot is marked only once its weapon is read; result_.Slots keeps slots in the order read,
  // not in slot order.
  listed_.set(k);
  result_.Slots.push_back({group.Group, *slot, line_});
  group.Block.WeaponId[k] = static_cast<std::int16_t>(*id);
  group.Block.Racks[k] = static_cast<std::uint8_t>(*racks);
}

// The weapon after the rack count: "id" and a number, a code, or a name; a name may follow
// the first two.
std::optional<int> TextReader::ReadWeapon(std::string_view line, const std::vector<Word>& words) {
  // Words 0..3 are "slot", its number, "racks" and its count, so the weapon starts at word 4.
  constexpr std::size_t First = 4;
  if (words.size() <= First) {
    Fail(words.back().End, {.What = Kind::NoWeapon});
    return std::nullopt;
  }
  const Word& word = words[First];
  std::optional<int> id;
  std::size_t nameFrom = First + 1;
  // After "id" and its number a name may follow, so the name starts at word 6.
  if (word.Text == "id") {
    id = Expect(words, First + 1, std::numeric_limits<std::int16_t>::min(),
                std::numeric_limits<std::int16_t>::max(), NumberRole::Id);
    ++nameFrom;
  } else if (LooksLikeCode(word.Text)) {
    const WeaponMatch match = IdOfCode(word.Text);
    if (!match.Id) Fail(word.Column, match.Problem);
    id = match.Id;
  } else {
    // The name runs from this word to the end of the last one, with its inner blanks kept as
    // written, so names of several words are looked up whole; nothing may follow a name to be
    // checked.
    const std::string_view name =
        line.substr(static_cast<std::size_t>(word.Column - 1),
                    static_cast<std::size_t>(words.back().End - word.Column));
    const WeaponMatch match = IdOfName(name);
    if (!match.Id) Fail(word.Column, match.Problem);
    return match.Id;
  }
  // An id is missing when Expect or IdOfCode has already recorded the error.
  if (!id || !CheckName(*id, line, words, nameFrom)) return std::nullopt;
  return id;
}

// A name after a code or an id is there for the reader; it must still be that weapon's.
bool TextReader::CheckName(int id, std::string_view line, const std::vector<Word>& words,
                           std::size_t from) {
  // A line ending at the id or code needs no name.
  if (from >= words.size()) return true;
  const Word& first = words[from];
  const std::string_view name =
      line.substr(static_cast<std::size_t>(first.Column - 1),
                  static_cast<std::size_t>(words.back().End - first.Column));
  std::optional<LoadoutMistake> problem = NameProblem(id, name);
  if (!problem) return true;
  Fail(first.Column, std::move(*problem));
  return false;
}

}  // namespace

// E.g. "2 8", or "5" when the right pylon is 0; ReadHeader compares given pylons with this exact
// text.
std::string PylonsAsText(int g) {
  const PylonGroup& group = PylonGroups[static_cast<std::size_t>(g)];
  std::string list = std::to_string(group.LeftPylon);
  if (group.RightPylon != 0) {
    list += ' ';
    list += std::to_string(group.RightPylon);
  }
  return list;
}

// Groups are written in the order given; an empty list gives empty text, which ReadLoadoutText
// refuses with NoGroup.
std::string LoadoutText(const std::vector<GroupLoadout>& groups) {
  std::string text;
  for (const GroupLoadout& group : groups) AppendGroup(text, group);
  return text;
}

// A fresh reader each call, since its groups, marks and line count build up as it reads.
LoadoutParse ReadLoadoutText(std::string_view text) { return TextReader().Read(text); }

}  // namespace loadout
