#pragma once
// What the player sees when a song cannot be played (its audio is missing,
// cannot be decoded or falls far short of its chart; its chart is missing,
// broken or has no tiles): a panel over the stage, above the speaker dialog,
// that says so in a word and offers the way back to the screen the song was
// started from. The song never starts, so it is never scored or cleared.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

enum class SongLoadProblem { Audio, Chart };

class SongLoadError : public engine::Component {
public:
    static inline const std::string kAudioMessage = "Tệp âm thanh của bài bị thiếu hoặc bị hỏng.";
    static inline const std::string kChartMessage = "Dữ liệu nốt nhạc của bài bị thiếu hoặc bị hỏng.";

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> message;

    void Show(SongLoadProblem problem);
    bool isShown() const;
    // The panel's button: back to the home screen (story) or the song list.
    void OnBackButtonClick();

    static void describe(engine::Schema<SongLoadError>& s) {
        s.field("panel", &SongLoadError::panel)
            .field("message", &SongLoadError::message)
            .method("OnBackButtonClick", &SongLoadError::OnBackButtonClick);
    }
};

}  // namespace tunefall
