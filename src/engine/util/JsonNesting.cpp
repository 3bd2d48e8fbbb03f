/*
 * Scans the text once, tracking bracket depth and whether the position is inside a string, and
 * returns an error at the first bracket that passes the limit.
 */
#include "engine/util/JsonNesting.h"

#include <string>

namespace engine {

Status checkJsonNesting(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character cannot end the string
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                // With maxDepth 2, the text [[[ fails at byte 2.
                if (++depth > maxDepth) {
                    return Error{"JSON nests deeper than " + std::to_string(maxDepth) + " levels (at byte " +
                                 std::to_string(i) + ")"};
                }
                break;
            case ']':
            case '}':
                // A closing bracket with no opener leaves the depth at 0, so it cannot make room
                // for deeper nesting later.
                if (depth > 0) --depth;
                break;
            default: break;
        }
    }
    return Status::success();
}

}  // namespace engine
