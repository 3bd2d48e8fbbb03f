#pragma once
// The share button: makes sure the game may write to storage, captures the
// screen and hands it with GameConstants::SHARE_TEXT to the share sheet.
// Presses while a share is under way are ignored, so two quick taps share
// once. A refused permission tells the player so with a toast.
#include "engine/object/Component.h"
#include "engine/object/Schema.h"
#include "engine/routine/Routine.h"

namespace tunefall {

class ShareScript : public engine::Component {
public:
    static constexpr float kPermissionWaitSeconds = 0.5f;
    static constexpr const char* kPermissionDeniedLog = "Error permision write extenal";
    static constexpr const char* kNoPermissionToast = "Chưa được cấp quyền lưu ảnh nên chưa chia sẻ được.";

    void Share();
    bool isSharing() const { return share_.isRunning(); }

    static void describe(engine::Schema<ShareScript>& s) { s.method("Share", &ShareScript::Share); }

private:
    engine::Routine ShareScreenRoutine();

    engine::RoutineHandle share_;
};

}  // namespace tunefall
