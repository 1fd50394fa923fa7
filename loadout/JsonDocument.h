// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "GroupLoadout.h"

namespace loadout {

/**
 * A JSON text read into a tree that remembers where each value and each key begins, so a
 * check of the tree can say where a value is wrong. Places are JSON pointers
 * ("/groups/0/slots/2"); only the first few levels are remembered, deeper values are
 * placed at the deepest remembered one. A key given twice in one object is an error.
 */
class JsonDocument {
 public:
  /** `text` must outlive the document */
  static JsonDocument Read(std::string_view text);

  const std::optional<LoadoutError>& SyntaxError() const { return syntaxError_; }
  const nlohmann::json& Root() const { return root_; }

  /** an error at the value `pointer` names */
  LoadoutError ValueError(const std::string& pointer, LoadoutMistake mistake) const;
  /** an error at the key that introduces the value `pointer` names */
  LoadoutError KeyError(const std::string& pointer, LoadoutMistake mistake) const;

  /** the pointer of `key` inside the object at `pointer` */
  static std::string Child(const std::string& pointer, std::string_view key);
  static std::string Child(const std::string& pointer, std::size_t index);

 private:
  friend class JsonPlaceRecorder;
  explicit JsonDocument(std::string_view text) : text_(text) {}
  LoadoutError ErrorAt(const std::map<std::string, std::size_t>& places, const std::string& pointer,
                       LoadoutMistake mistake) const;
  LoadoutError ErrorAtOffset(std::size_t offset, LoadoutMistake mistake) const;

  std::string_view text_;
  nlohmann::json root_;
  std::optional<LoadoutError> syntaxError_;
  std::map<std::string, std::size_t> valueStarts_;
  std::map<std::string, std::size_t> keyStarts_;
};

}  // namespace loadout
