#pragma once
// Scene order, the order every walk of the loaded scenes visits components:
// scenes in load order (the scene of objects that survive loads last), then
// depth first through each scene's roots, an object before its children,
// and an object's components in their order on it.
//
// Deciding it for two components climbs from both to their first common
// ancestor and compares the sibling positions below it, so it costs the
// objects' depth, not the scene's size. Both components must be on objects
// placed in a loaded scene.
namespace engine {

class Component;

bool precedesInSceneOrder(const Component& a, const Component& b);

}  // namespace engine
