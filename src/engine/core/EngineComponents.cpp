// The engine's own component types that authored files may name.
#include "engine/animation/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/object/ComponentType.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Set during static initialisation, for the sake of the calls and not the value. The && chain runs
// left to right and stops at the first registration that returns false, so a type added here
// depends on those before it.
const bool registered = ComponentType::registerType<Text>() && ComponentType::registerType<Image>() &&
                        ComponentType::registerType<RawImage>() && ComponentType::registerType<LayoutElement>() &&
                        ComponentType::registerType<SpriteRenderer>() && ComponentType::registerType<ParticleSystem>() &&
                        ComponentType::registerType<Animator>();

}  // namespace
}  // namespace engine
