#pragma once
// A guard to run on CBOR read from disk or the network before decoding it.
// Recursive decoders (nlohmann's from_cbor among them) use one stack frame per
// nesting level, so a small file of deeply nested arrays overflows the stack.
// This scanner walks the item with an explicit stack instead, so any input,
// however hostile, costs at most one pass and a bounded amount of memory.
#include <cstdint>
#include <span>

#include "engine/util/Result.h"

namespace engine {

// Fails when the first CBOR item in `bytes` nests arrays, maps, tags or
// chunked strings deeper than `maxDepth`, ends early, or uses a reserved
// encoding. Bytes after that item are not looked at.
Status checkCborNesting(std::span<const std::uint8_t> bytes, int maxDepth);

}  // namespace engine
