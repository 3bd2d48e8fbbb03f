#pragma once
// The revival offer shown after a defeat: three seconds of countdown, then a
// rewarded interstitial; a rewarded viewing revives the player in the same
// song, anything else ends the game. A skip, or no advertisement ready when
// the offer opens, ends the game at once.
//
// Invariant: each showing of the offer ends in exactly one of Revival and
// gameOver: the panel is hidden before either runs, so neither its skip
// button nor its countdown can act a second time, and the advertisement
// service answers a request with exactly one outcome. The loading overlay
// the advertisement puts up is taken down with every outcome.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "rhythm/TimeCountDown.h"

namespace tunefall {

class ReplayGame : public engine::Component {
public:
    static constexpr int kOfferSeconds = 3;

    engine::Ref<TimeCountDown> txtCountDown;

    void OnCountdownEnd(bool finished);
    void ShowAdsRewardToRevival();
    void Skip();

    static void describe(engine::Schema<ReplayGame>& s) {
        s.field("txtCountDown", &ReplayGame::txtCountDown)
            .method("Skip", &ReplayGame::Skip)
            .method("ShowAdsRewardToRevival", &ReplayGame::ShowAdsRewardToRevival);
    }

protected:
    void onEnable() override;

private:
    void hide();
};

}  // namespace tunefall
