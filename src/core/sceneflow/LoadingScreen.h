#pragma once
// The boot scene's loader: loads the hub "Main" in the background behind a
// progress bar. When the load stalls past half-way for more than 5 s, the
// percentage gives way to the offline hint, counting down to 0 at 15 s. A
// load that fails shows an error text instead (and the retry button when
// the scene has one); the countdown never runs on for a load that is over.
//
// The hub activates as soon as it is read, but not before the boot screen
// has been up minShowSeconds, nor while HoldActivation holds it back, nor
// before its pictures and templates are warm: the boot loads the ones listed
// in warmUpSprites and warmUpTemplates into the resource cache, one a frame,
// so the frame that brings the hub up does not decode them all at once.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class LoadingScreen : public Component {
public:
    static constexpr const char* kSceneToLoad = "Main";
    static constexpr const char* kOfflineHint = "Bật mạng để tải bài hát mới...";
    static constexpr const char* kFailureText = "Không mở được trò chơi. Hãy thử lại hoặc cài lại trò chơi.";
    static constexpr float kHintAfterSeconds = 5;
    static constexpr float kHintAfterProgress = 0.5f;

    Ref<Image> fill;
    Ref<Text> percentText;
    float minWidth = 76.86f;
    float maxWidth = 634.32f;
    float minShowSeconds = 0;
    // Shown when the load fails; its button calls Retry.
    Ref<SceneObject> retryButton;
    std::vector<std::string> warmUpSprites;
    std::vector<std::string> warmUpTemplates;
    float elapsed = 0;
    SceneLoad loadOperation;

    void HoldActivation(bool hold) { activationHeld_ = hold; }
    void Retry();
    bool loadFailed() const { return failed_; }
    bool warm() const { return warmed_ >= warmUpSprites.size() + warmUpTemplates.size(); }
    // The offline hint with the seconds left after `elapsedSeconds`.
    static std::string OfflineHint(float elapsedSeconds);

    static void describe(Schema<LoadingScreen>& s) {
        s.field("fill", &LoadingScreen::fill)
            .field("percentText", &LoadingScreen::percentText)
            .field("minWidth", &LoadingScreen::minWidth)
            .field("maxWidth", &LoadingScreen::maxWidth)
            .field("minShowSeconds", &LoadingScreen::minShowSeconds)
            .field("retryButton", &LoadingScreen::retryButton)
            .field("warmUpSprites", &LoadingScreen::warmUpSprites)
            .field("warmUpTemplates", &LoadingScreen::warmUpTemplates)
            .method("Retry", &LoadingScreen::Retry);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void BeginLoad();
    void ShowProgress(float progress);
    void ShowFailure();
    void SetText(const std::string& text);
    void WarmUpNext();

    bool activationHeld_ = false;
    bool failed_ = false;
    std::size_t warmed_ = 0;
};

}  // namespace tunefall
