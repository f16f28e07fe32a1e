#pragma once
// Parsing JSON text that comes from outside the program (content files, the
// save, the settings): the value must be the whole text and its nesting is
// bounded, so that walking, copying or printing it can never exhaust the
// stack; a file is refused by its size before a byte of it is parsed.

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace quobble {

class JsonText {
 public:
  // The value of `text`, or nothing with `error` saying why: the text is not
  // JSON, holds anything but white space after the value (a NUL byte too), or
  // nests arrays and objects deeper than `maxDepth` (a flat object is depth 1).
  static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth,
                                             std::string& error);
  // The value of the file at `path`, read as Files::Read reads (a link, a
  // FIFO, a device or a file over `maxBytes` refused unread) and parsed as
  // Parse does; nothing with `error` saying why.
  static std::optional<nlohmann::json> ReadFile(const std::filesystem::path& path,
                                                std::size_t maxBytes, int maxDepth,
                                                std::string& error,
                                                Files::Links links = Files::Links::Refuse);
  // The deepest nesting of arrays and objects in `text`, counted up to
  // `limit + 1` (strings are skipped, the text need not be valid).
  static int Depth(std::string_view text, int limit);
};

}  // namespace quobble
