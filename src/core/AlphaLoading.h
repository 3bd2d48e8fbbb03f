#pragma once
// The fading overlay every subsystem shows around a wait (scene loads,
// advertisements, downloads): a dark background faded in and out and a
// percentage that creeps towards 99 while it is up. At most one lives at a
// time (a second one removes its own object when it is created); it survives
// scene loads and destroys itself after each use, ending by itself after
// maxTimeDestroy seconds so a wait nobody ends never leaves the game covered.
#include <array>
#include <string>

#include "core/sceneflow/LoadingPercent.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class AlphaLoading : public Component {
public:
    static inline RunLocal<Ref<AlphaLoading>> instance;
    // The live overlay, made from the packaged template "AlphaLoadingCanvas"
    // when there is none (or it was destroyed). Never null: without the
    // template a bare overlay without graphics stands in.
    static AlphaLoading* Instance();

    // Seconds the overlay may stay up before it ends itself.
    int maxTimeDestroy = 999999;
    Ref<Text> loadingText;
    Ref<Image> bg;

    int percent = 0;
    std::string percentSuffix = "%";
    // Added to the percentage each frame, one entry drawn at random.
    static constexpr const std::array<int, 18>& percentSteps = LoadingPercent::steps;
    // Seconds since the display was last reset.
    float elapsed = 0;

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDestroyDelaySeconds = 0.5f;

    void StartLoading();
    void EndLoading();
    void ResetDisplay();
    void FadeOutAndDestroy();

    // True between FadeOutAndDestroy and the destroy (a StartLoading cancels it).
    bool isEnding() const { return destroyLater_.isRunning(); }

    static void describe(Schema<AlphaLoading>& s) {
        s.field("maxTimeDestroy", &AlphaLoading::maxTimeDestroy)
            .field("loadingText", &AlphaLoading::loadingText)
            .field("bg", &AlphaLoading::bg);
    }

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void TickPercent();
    void RefreshText();
    void FadeBackgroundTo(float alpha);
    Routine DestroyLater();

    RoutineHandle destroyLater_;
};

}  // namespace tunefall
