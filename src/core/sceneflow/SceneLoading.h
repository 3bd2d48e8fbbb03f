#pragma once
// The overlay of a synchronous scene change: made once from the packaged
// template "SceneLoadingCanvas", it survives every scene load and is only
// shown and hidden. A scene change shows it with 0%; the percentage creeps
// towards 99 while it is up; the next scene's controller finishes it (100%)
// and it hides 0.2 s later.
#include <array>
#include <string>

#include "core/sceneflow/LoadingPercent.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class SceneLoading : public Component {
public:
    static constexpr const char* kTemplateName = "SceneLoadingCanvas";
    static constexpr float kHideDelaySeconds = 0.2f;

    static inline RunLocal<Ref<SceneLoading>> instance;
    // The live overlay, made (hidden) on first use. Never null: without the
    // template a bare overlay without graphics stands in.
    static SceneLoading* Instance();

    Ref<Text> loadingText;
    Ref<SceneObject> bg;
    Ref<SceneObject> content;
    int percent = 0;
    std::string percentSuffix = "%";
    static constexpr const std::array<int, 18>& percentSteps = LoadingPercent::steps;

    void StartLoading();
    void EndLoading() { FinishLoading(); }
    void FinishLoading();
    void ShowOverlay();
    void HideOverlay();
    void RefreshText();
    bool isShown() const;

    static void describe(Schema<SceneLoading>& s) {
        s.field("loadingText", &SceneLoading::loadingText)
            .field("bg", &SceneLoading::bg)
            .field("content", &SceneLoading::content);
    }

protected:
    void onCreate() override;
    void onStart() override { RefreshText(); }
    void onUpdate() override;

private:
    Routine HideLater();
    void setShown(bool shown);

    RoutineHandle hideLater_;
};

}  // namespace tunefall
