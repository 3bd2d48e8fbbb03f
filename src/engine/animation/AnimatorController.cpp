#include "engine/animation/AnimatorController.h"

#include "engine/log/Log.h"
#include "engine/resources/DataAsset.h"

namespace engine {

void AnimatorParameter::describe(Schema<AnimatorParameter>& s) {
    s.field("name", &AnimatorParameter::name)
        .field("type", &AnimatorParameter::type)
        .field("default", &AnimatorParameter::defaultValue);
}

void AnimatorController::describe(Schema<AnimatorController>& s) {
    s.field("parameters", &AnimatorController::parameters);
}

std::span<const std::string_view> AssetTraits<AnimatorController>::extensions() {
    static constexpr std::array<std::string_view, 1> kExtensions{".controller.json"};
    return kExtensions;
}

std::shared_ptr<const AnimatorController> AssetTraits<AnimatorController>::load(const std::filesystem::path& file,
                                                                                std::string_view /*name*/) {
    return readRecordFile<AnimatorController>(file);
}

}  // namespace engine
