#pragma once
// What the player sees when a song cannot be played (its audio is missing,
// cannot be decoded or falls far short of its chart; its chart is missing,
// broken or has no tiles): the general message window over the stage, above
// the speaker dialog, saying so in a word, with one button back to the screen
// the song was started from. The song never starts, so it is never scored or
// cleared.
#include <string>

#include "core/popups/CommonPopupWindow.h"
#include "core/popups/PopupWindowManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

enum class SongLoadProblem { Audio, Chart };

class SongLoadError : public engine::Component {
public:
    static inline const std::string kTitle = "Không phát được bài này";
    static inline const std::string kAudioMessage = "Tệp âm thanh của bài bị thiếu hoặc bị hỏng.";
    static inline const std::string kChartMessage = "Dữ liệu nốt nhạc của bài bị thiếu hoặc bị hỏng.";
    static inline const std::string kBackLabel = "Quay lại";

    // The play scene's popup windows (authored).
    engine::Ref<PopupWindowManager> popups;

    void Show(SongLoadProblem problem);
    // The window on show, or none.
    CommonPopupWindow* window() const;

    static void describe(engine::Schema<SongLoadError>& s) { s.field("popups", &SongLoadError::popups); }

private:
    engine::Ref<CommonPopupWindow> shown_;
};

}  // namespace tunefall
