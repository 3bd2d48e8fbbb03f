#pragma once
// A tween of one value from a start to an end, read and written through a
// getter and a setter. The start is read when the tween first plays (or at
// once for a "from" tween), so a tween queued behind another starts from
// where the first one left the value. At progress 1 the setter receives the
// end value itself, not start + change, so completing lands exactly.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue),
          start_(endValue), end_(endValue) {}

private:
    void startup() override {
        if (getter_) current_ = getter_();
        resolveEnds();
    }

    // `given_` is the end (or, relative, the offset from the current value);
    // a from tween swaps the roles of the given and the current value.
    void resolveEnds() override {
        using namespace tweenvalue;
        const T given = settings.relative ? add(current_, given_) : given_;
        start_ = settings.from ? given : current_;
        end_ = settings.from ? current_ : given;
    }

    void applyProgress(float eased, int increments) override {
        using namespace tweenvalue;
        if (!setter_) return;
        const T change = subtract(end_, start_);
        if (increments == 0) {
            if (eased == 1) return setter_(end_);
            if (eased == 0) return setter_(start_);
        }
        const T loopStart = add(start_, scale(change, static_cast<float>(increments)));
        setter_(add(loopStart, scale(change, eased)));
    }

    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T given_;
    T current_{};
    T start_;
    T end_;
};

}  // namespace engine
