#pragma once
// A tween that moves a value along an offset path (punches and shakes): the
// value is the start value plus the path's offset, so it ends exactly on the
// start value.
#include <functional>

#include "engine/tween/OffsetPath.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class PathTweener final : public TweenCore {
public:
    PathTweener(std::function<Vec3()> getter, std::function<void(Vec3)> setter, OffsetPath path, double duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {
        settings.ease.ease = Ease::Linear;
    }

private:
    void startup() override { base_ = getter_(); }
    void applyProgress(float eased, int /*increments*/) override { setter_(base_ + path_.at(eased)); }

    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    OffsetPath path_;
    Vec3 base_;
};

}  // namespace engine
