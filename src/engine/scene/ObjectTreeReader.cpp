/*
 * Builds object trees from parsed scene and template JSON. Each public entry point makes a
 * ReadContext for the file and a reader on it, then readObject descends through the children,
 * starting a node from a new object or a template's clone and applying the keys on top. Mistakes
 * are recorded in the context and reading goes on where it can, so one run can report several.
 * References are resolved after the whole tree is read, and a tree with errors is dropped.
 */
#include "engine/scene/ObjectTreeReader.h"

#include <set>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// Must list each key that readObject and its helpers read: one missing here would be reported as
// unknown even though it is used.
const std::set<std::string, std::less<>> kObjectKeys = {"name",  "id",       "active",   "tag",      "layer",
                                                        "position", "rotation", "scale", "rect",   "components",
                                                        "children", "template"};
// Keys that readComponent handles itself; the others are looked up as fields of the component
// type.
const std::set<std::string, std::less<>> kComponentKeys = {"type", "id", "enabled"};

}  // namespace

Error ObjectTreeReader::failure(const ReadContext& context) {
    std::string text;
    for (const auto& line : context.errors()) text += (text.empty() ? "" : "\n") + line;
    return Error{text};
}

Result<std::vector<std::unique_ptr<SceneObject>>> ObjectTreeReader::readScene(const Json& document,
                                                                             const std::string& file) {
    ReadContext context(file);
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        context.error("a scene needs an \"objects\" array");
        return failure(context);
    }
    ObjectTreeReader reader(context);
    reader.forEachItem(document, "objects", [&](const Json& item) {
        // A null object has already left an error in the context, so skipping it here still fails
        // the scene below.
        if (auto object = reader.readObject(item)) roots.push_back(std::move(object));
    });
    // Has to follow the whole read, because a reference may name an id declared further down, and
    // has to precede the check, so that errors found while resolving count too.
    context.resolveDeferred();
    if (context.failed()) return failure(context);
    return roots;
}

Result<std::unique_ptr<SceneObject>> ObjectTreeReader::readTemplate(const Json& document, const std::string& file) {
    ReadContext context(file);
    if (!document.is_object() || !document.contains("root")) {
        context.error("a template needs a \"root\" object");
        return failure(context);
    }
    ObjectTreeReader reader(context);
    std::unique_ptr<SceneObject> root;
    {
        auto scope = context.at("root");
        root = reader.readObject(document["root"]);
    }
    context.resolveDeferred();
    if (context.failed() || !root) return failure(context);
    return root;
}

std::unique_ptr<SceneObject> ObjectTreeReader::startObject(const Json& node) {
    if (node.contains("template")) {
        auto scope = context_.at("template");
        const Json& name = node["template"];
        if (!name.is_string()) {
            context_.error("expected a template name, got " + jsonTypeName(name));
            return nullptr;
        }
        auto source = Template::load(name.get<std::string>());
        if (!source) {
            context_.error("missing or broken template '" + name.get<std::string>() + "'");
            return nullptr;
        }
        // The clone takes the overrides that follow, while the template's prototype stays as
        // loaded. Ids from the template's own file are not declared in this context.
        return Cloner::clone(source->prototype());
    }
    std::string name = "Object";
    readOptional(node, "name", name);
    // The mere presence of a rect key chooses the kind of transform here; readRect later relies on
    // it.
    return SceneObjectFactory::make(name, node.contains("rect"));
}

std::unique_ptr<SceneObject> ObjectTreeReader::readObject(const Json& node) {
    if (!node.is_object()) {
        context_.error("expected an object, got " + jsonTypeName(node));
        return nullptr;
    }
    // A misspelt key such as postion becomes an error instead of being ignored, and the known keys
    // are still read.
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!kObjectKeys.count(it.key())) {
            auto scope = context_.at(it.key());
            context_.error("unknown key '" + it.key() + "'");
        }
    }
    std::unique_ptr<SceneObject> object = startObject(node);
    if (!object) return nullptr;
    std::string text;
    // startObject has already used the name of a plain object; with a template it replaces the one
    // that came with the clone.
    if (node.contains("template") && readOptional(node, "name", text)) object->setName(text);
    if (readOptional(node, "id", text)) context_.declare(text, object.get());
    // This default is not applied when the key is absent, so an inactive template stays inactive.
    bool active = true;
    if (readOptional(node, "active", active)) SceneObjectFactory::setActiveFlag(*object, active);
    if (readOptional(node, "tag", text)) object->setTag(text);
    int layer = 0;
    if (readOptional(node, "layer", layer)) object->setLayer(layer);
    readTransform(node, *object);
    forEachItem(node, "components", [&](const Json& item) { readComponent(item, *object); });
    // nesting_ is 0 while a root is read, so an object at level 64 sees 63 and may not have a
    // children key, not even an empty one. The partial object is returned so that reading goes on;
    // the recorded error discards the tree later.
    if (node.contains("children") && nesting_ + 1 >= kMaxObjectNesting) {
        auto scope = context_.at("children");
        context_.error("objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
        return object;
    }
    ++nesting_;
    forEachItem(node, "children", [&](const Json& item) {
        if (auto child = readObject(item)) SceneObjectFactory::adopt(*object, std::move(child));
    });
    --nesting_;
    return object;
}

// Setters run only for keys that are present, so a template's pose stays where the node says
// nothing.
void ObjectTreeReader::readTransform(const Json& node, SceneObject& object) {
    Transform& transform = object.transform();
    Vec3 position = transform.localPosition();
    if (readOptional(node, "position", position)) transform.setLocalPosition(position);
    float degrees = transform.localRotation();
    if (readOptional(node, "rotation", degrees)) transform.setLocalRotation(degrees);
    Vec3 scale = transform.localScale();
    if (readOptional(node, "scale", scale)) transform.setLocalScale(scale);
    if (node.contains("rect")) {
        auto scope = context_.at("rect");
        readRect(node["rect"], object);
    }
}

void ObjectTreeReader::readRect(const Json& rect, SceneObject& object) {
    RectTransform* transform = object.rectTransform();
    if (!transform) {
        context_.error("this object has no rectangle transform (its template made a plain one)");
        return;
    }
    if (!rect.is_object()) {
        context_.error("expected an object, got " + jsonTypeName(rect));
        return;
    }
    for (auto it = rect.begin(); it != rect.end(); ++it) {
        auto scope = context_.at(it.key());
        Vec2 value;
        // Read before the key is checked, so an unknown key with a wrong value can report both
        // errors.
        fields::read(it.value(), value, context_);
        const std::string& key = it.key();
        if (key == "anchorMin") {
            transform->setAnchorMin(value);
        } else if (key == "anchorMax") {
            transform->setAnchorMax(value);
        } else if (key == "pivot") {
            transform->setPivot(value);
        } else if (key == "sizeDelta") {
            transform->setSizeDelta(value);
        } else if (key == "anchoredPosition") {
            transform->setAnchoredPosition(value);
        } else {
            context_.error("unknown key '" + key + "'");
        }
    }
}

void ObjectTreeReader::readComponent(const Json& node, SceneObject& object) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        context_.error("a component needs a \"type\" name");
        return;
    }
    const std::string typeName = node["type"].get<std::string>();
    const ComponentType* type = ComponentType::byName(typeName);
    if (!type) {
        auto scope = context_.at("type");
        context_.error("unknown component type '" + typeName + "'");
        return;
    }
    // Adds a component for each entry, also under a template node: there is no lookup of one that
    // the template already brought.
    Component* component = object.addComponent(*type);
    if (!component) {
        context_.error("component type '" + typeName + "' cannot be made from a file");
        return;
    }
    std::string id;
    if (readOptional(node, "id", id)) context_.declare(id, component);
    bool enabled = true;
    if (readOptional(node, "enabled", enabled)) SceneObjectFactory::setEnabledFlag(*component, enabled);
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (kComponentKeys.count(it.key())) continue;
        auto scope = context_.at(it.key());
        const ComponentType::Field* field = type->field(it.key());
        if (!field) {
            context_.error("unknown field '" + it.key() + "' of " + typeName);
            continue;
        }
        field->read(*component, it.value(), context_);
    }
}

}  // namespace engine
