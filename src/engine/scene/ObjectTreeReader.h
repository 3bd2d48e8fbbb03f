#pragma once
// Reads authored object trees (scenes and templates) from JSON. Format, in
// docs/ARCHITECTURE.md:
//   { "name": "Tile", "id": "tile", "active": true, "tag": "Player", "layer": 0,
//     "position": [x, y, z], "rotation": degrees, "scale": [x, y, z],
//     "rect": { "anchorMin": [..], "anchorMax": [..], "pivot": [..],
//               "sizeDelta": [..], "anchoredPosition": [..] },
//     "components": [ { "type": "BoxBase", "id": "box", "enabled": true, ...fields } ],
//     "children": [ ...objects ] }
// or { "template": "Toast", ...the same keys, which override or extend it }.
// Every error names the file and the JSON path; a tree with errors is discarded.
// Objects nest at most kMaxObjectNesting levels: reading, copying and
// destroying a tree recurse once per level, so a deeper file is an error
// instead of a stack overflow.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/ReadContext.h"
#include "engine/object/Schema.h"
#include "engine/util/Result.h"

namespace engine {

class SceneObject;

class ObjectTreeReader {
public:
    static constexpr int kMaxObjectNesting = 64;

    // A scene file: { "objects": [ ...root objects ] }.
    static Result<std::vector<std::unique_ptr<SceneObject>>> readScene(const Json& document, const std::string& file);
    // A template file: { "root": { ...object } }.
    static Result<std::unique_ptr<SceneObject>> readTemplate(const Json& document, const std::string& file);

private:
    explicit ObjectTreeReader(ReadContext& context) : context_(context) {}
    std::unique_ptr<SceneObject> readObject(const Json& node);
    std::unique_ptr<SceneObject> startObject(const Json& node);
    void readTransform(const Json& node, SceneObject& object);
    void readRect(const Json& rect, SceneObject& object);
    void readComponent(const Json& node, SceneObject& object);
    static Error failure(const ReadContext& context);
    // Calls `visit` for each element of the array node[key], when there is one.
    template <class F>
    void forEachItem(const Json& node, const char* key, F&& visit) {
        if (!node.contains(key)) return;
        auto scope = context_.at(key);
        const Json& items = node[key];
        if (!items.is_array()) {
            context_.error("expected an array, got " + jsonTypeName(items));
            return;
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            auto itemScope = context_.at(i);
            visit(items[i]);
        }
    }
    // Reads node[key] into `out` when the key is there; true when it was.
    template <class T>
    bool readOptional(const Json& node, const char* key, T& out) {
        if (!node.contains(key)) return false;
        auto scope = context_.at(key);
        fields::read(node[key], out, context_);
        return true;
    }

    ReadContext& context_;
    int nesting_ = 0;  // objects being read, this one included
};

}  // namespace engine
