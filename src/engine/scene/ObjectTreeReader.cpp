#include "engine/scene/ObjectTreeReader.h"

#include <set>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/object/SceneObjectFactory.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

const std::set<std::string, std::less<>> kObjectKeys = {"name",  "id",       "active",   "tag",      "layer",
                                                        "position", "rotation", "scale", "rect",   "components",
                                                        "children", "template"};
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
    auto objectsScope = context.at("objects");
    const Json& objects = document["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto scope = context.at(i);
        if (auto object = reader.readObject(objects[i])) roots.push_back(std::move(object));
    }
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
        return Cloner::clone(source->prototype());
    }
    std::string name = "Object";
    if (node.contains("name")) {
        auto scope = context_.at("name");
        fields::read(node["name"], name, context_);
    }
    return SceneObjectFactory::make(name, node.contains("rect"));
}

std::unique_ptr<SceneObject> ObjectTreeReader::readObject(const Json& node) {
    if (!node.is_object()) {
        context_.error("expected an object, got " + jsonTypeName(node));
        return nullptr;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!kObjectKeys.count(it.key())) {
            auto scope = context_.at(it.key());
            context_.error("unknown key '" + it.key() + "'");
        }
    }
    std::unique_ptr<SceneObject> object = startObject(node);
    if (!object) return nullptr;
    if (node.contains("template") && node.contains("name")) {
        auto scope = context_.at("name");
        std::string name;
        fields::read(node["name"], name, context_);
        object->setName(name);
    }
    if (node.contains("id")) {
        auto scope = context_.at("id");
        std::string id;
        fields::read(node["id"], id, context_);
        context_.declare(id, object.get());
    }
    if (node.contains("active")) {
        auto scope = context_.at("active");
        bool active = true;
        fields::read(node["active"], active, context_);
        SceneObjectFactory::setActiveFlag(*object, active);
    }
    if (node.contains("tag")) {
        auto scope = context_.at("tag");
        std::string tag;
        fields::read(node["tag"], tag, context_);
        object->setTag(tag);
    }
    if (node.contains("layer")) {
        auto scope = context_.at("layer");
        int layer = 0;
        fields::read(node["layer"], layer, context_);
        object->setLayer(layer);
    }
    readTransform(node, *object);
    if (node.contains("components")) {
        auto scope = context_.at("components");
        const Json& components = node["components"];
        if (!components.is_array()) {
            context_.error("expected an array, got " + jsonTypeName(components));
        } else {
            for (std::size_t i = 0; i < components.size(); ++i) {
                auto itemScope = context_.at(i);
                readComponent(components[i], *object);
            }
        }
    }
    if (node.contains("children")) {
        auto scope = context_.at("children");
        const Json& children = node["children"];
        if (!children.is_array()) {
            context_.error("expected an array, got " + jsonTypeName(children));
        } else {
            for (std::size_t i = 0; i < children.size(); ++i) {
                auto itemScope = context_.at(i);
                if (auto child = readObject(children[i])) SceneObjectFactory::adopt(*object, std::move(child));
            }
        }
    }
    return object;
}

void ObjectTreeReader::readTransform(const Json& node, SceneObject& object) {
    Transform& transform = object.transform();
    if (node.contains("position")) {
        auto scope = context_.at("position");
        Vec3 position = transform.localPosition();
        fields::read(node["position"], position, context_);
        transform.setLocalPosition(position);
    }
    if (node.contains("rotation")) {
        auto scope = context_.at("rotation");
        float degrees = transform.localRotation();
        fields::read(node["rotation"], degrees, context_);
        transform.setLocalRotation(degrees);
    }
    if (node.contains("scale")) {
        auto scope = context_.at("scale");
        Vec3 scale = transform.localScale();
        fields::read(node["scale"], scale, context_);
        transform.setLocalScale(scale);
    }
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
    Component* component = object.addComponent(*type);
    if (!component) {
        context_.error("component type '" + typeName + "' cannot be made from a file");
        return;
    }
    if (node.contains("id")) {
        auto scope = context_.at("id");
        std::string id;
        fields::read(node["id"], id, context_);
        context_.declare(id, component);
    }
    if (node.contains("enabled")) {
        auto scope = context_.at("enabled");
        bool enabled = true;
        fields::read(node["enabled"], enabled, context_);
        SceneObjectFactory::setEnabledFlag(*component, enabled);
    }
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
