#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Reads one JSON value from text into nlohmann's document, strictly as RFC 8259 writes
// it: no comments, no trailing commas, strings of valid UTF-8, and an optional UTF-8
// byte order mark first. It reads what nlohmann's own parser reads, into the same
// document (the last of two equal keys wins, integers keep their sign and width, other
// numbers are doubles), in one pass without a token stream, and refuses to nest arrays
// and objects more than `maxNesting` deep while it reads. On failure it gives nothing,
// with the reason and where it lies in `whyNot`.
std::optional<nlohmann::json> ReadJsonText(std::string_view text, int maxNesting,
                                           std::string& whyNot);

} // namespace Engine
