#pragma once
// A guard to run on JSON text from files, downloads or stored values before it
// is parsed. The parser itself keeps its own stack, but everything that walks a
// parsed document afterwards (copies, comparisons, dumps, our readers) recurses
// once per nesting level, so a small text of deeply nested brackets would
// overflow the stack long after parsing succeeded. This scan counts brackets
// outside strings in one pass and refuses such texts first.
#include <string_view>

#include "engine/util/Result.h"

namespace engine {

// Deep enough for every document the game reads (scenes nest objects two
// levels per child, charts eight levels); far below what a stack can hold.
inline constexpr int kMaxJsonNesting = 256;

// Fails when arrays and objects in `text` nest deeper than `maxDepth`. Says
// nothing about whether the text is otherwise valid JSON.
Status checkJsonNesting(std::string_view text, int maxDepth = kMaxJsonNesting);

}  // namespace engine
