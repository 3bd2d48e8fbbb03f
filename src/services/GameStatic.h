#pragma once
// The data hub of the play and menu scenes: other parts reach the scene's main
// components through GameStatic::ins, and every per-song value kept in the
// preferences goes through its accessors. Key names and the rules that read
// them are part of the saved data: earlier saves must keep reading the same.
// Every writer saves the store at once.
#include <memory>
#include <string>
#include <string_view>

#include "catalogue/SongData.h"
#include "engine/core/RunLocal.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"

namespace tunefall {

class GameController;

class GameStatic : public engine::Component {
public:
    // The latest instance; a later one replaces it and nothing clears it.
    static inline engine::RunLocal<engine::Ref<GameStatic>> ins;

    // Set by the play scene's controller when it is created.
    engine::Ref<GameController> gameController;
    std::shared_ptr<const SongData> songData;

    // "high_score_" + key: any key, not only song ids ("mode-story", "week-2").
    static int getHighScore(std::string_view key);
    // Stores score only when it beats the stored one; true when it did.
    static bool saveHighScore(std::string_view key, int score);

    static void describe(engine::Schema<GameStatic>& s) { s.field("songData", &GameStatic::songData); }

protected:
    void onCreate() override;
};

}  // namespace tunefall
