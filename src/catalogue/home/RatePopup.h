#pragma once
// The rate-the-app prompt: a two-step question on a Popup panel. "Có chứ <3"
// leads to the second step, whose yes opens the store page and records
// "Rated" = 1 (saved at once), after which RandomShow never shows the
// prompt again. Every "no" only hides it: the game never quits from here.
#include <functional>
#include <string>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tunefall {

class RatePopup : public Popup {
public:
    static constexpr const char* enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static constexpr const char* like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static constexpr const char* dont_like = "Méo thích thì thôi :))";
    static constexpr const char* kRatedKey = "Rated";

    Ref<Text> status;
    Ref<Button> btnYes;
    Ref<Button> btnNo;

    static bool isRated();
    // One time in three, while the player has not rated, the first step shows.
    void RandomShow();
    // The first step, shown at once (a control of the hub opens it so).
    void Open();
    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void RateNow();
    void NotRate();
    void RemindLater();

    static void describe(Schema<RatePopup>& s) {
        s.base<Popup>()
            .field("status", &RatePopup::status)
            .field("btnYes", &RatePopup::btnYes)
            .field("btnNo", &RatePopup::btnNo)
            .method("RandomShow", &RatePopup::RandomShow)
            .method("Open", &RatePopup::Open)
            .method("showUnlike", &RatePopup::showUnlike);
    }

protected:
    void onStart() override;

private:
    // Both buttons lose every listener, then get this step's labels and actions.
    void setStep(const char* yesLabel, void (RatePopup::*onYes)(), const char* noLabel, void (RatePopup::*onNo)(),
                 const char* question);
};

}  // namespace tunefall
