#pragma once
// Small physics scenes for tests: bodies, zones and walls made in a line, a
// recorder of the contacts an object hears, and steps of the physics world
// on their own or through the engine's frames.
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestEngine.h"

namespace tunefall::test {

// Writes every contact its object hears as "<hook> <other object>".
struct ContactLog : engine::Component, engine::ContactHandler2D {
    std::vector<std::string> heard;
    std::vector<engine::Contact2D> contacts;

    void note(const std::string& hook, const engine::Contact2D& contact) {
        heard.push_back(hook + " " + (contact.otherObject ? contact.otherObject->name() : "(gone)"));
        contacts.push_back(contact);
    }
    void onTriggerEnter2D(const engine::Contact2D& c) override { note("trigger enter", c); }
    void onTriggerStay2D(const engine::Contact2D& c) override { note("trigger stay", c); }
    void onTriggerExit2D(const engine::Contact2D& c) override { note("trigger exit", c); }
    void onCollisionEnter2D(const engine::Contact2D& c) override { note("collision enter", c); }
    void onCollisionStay2D(const engine::Contact2D& c) override { note("collision stay", c); }
    void onCollisionExit2D(const engine::Contact2D& c) override { note("collision exit", c); }
    void clear() {
        heard.clear();
        contacts.clear();
    }
};

struct PhysicsScene {
    static constexpr float kStep = 0.02f;

    TestEngine test;

    engine::PhysicsWorld& world() { return test.engine().physics(); }
    void stepPhysics(int steps = 1) {
        for (int i = 0; i < steps; ++i) world().step(kStep);
    }

    // A body with a box of `size` (1 x 1 by default) at `position`.
    engine::SceneObject* body(const std::string& name, engine::Vec2 position,
                              engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic,
                              engine::Vec2 size = {1, 1}) {
        engine::SceneObject* object = engine::SceneObject::create(name);
        object->transform().setPosition(position);
        auto* rigidbody = object->addComponent<engine::Rigidbody2D>();
        rigidbody->setBodyType(type);
        rigidbody->setFixedRotation(true);
        object->addComponent<engine::BoxCollider2D>()->setSize(size);
        return object;
    }

    // A collider without a body: static, a trigger unless `solid`.
    engine::SceneObject* zone(const std::string& name, engine::Vec2 position, engine::Vec2 size = {1, 1},
                              bool solid = false) {
        engine::SceneObject* object = engine::SceneObject::create(name);
        object->transform().setPosition(position);
        auto* box = object->addComponent<engine::BoxCollider2D>();
        box->setSize(size);
        box->setTrigger(!solid);
        return object;
    }

    static ContactLog& listen(engine::SceneObject* object) { return *object->addComponent<ContactLog>(); }
    static engine::Rigidbody2D& rigidbodyOf(engine::SceneObject* object) {
        return *object->getComponent<engine::Rigidbody2D>();
    }
};

}  // namespace tunefall::test
