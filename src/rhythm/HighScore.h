#pragma once
// "Highscore: 12.345" for a song or a score key; hidden while nothing has
// been scored under that key.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

using namespace engine;

class HighScore : public Component {
public:
    static inline const std::string kLabelPrefix = "Highscore: ";

    std::string id;

    void RefreshInfo(const std::string& id);

    static void describe(Schema<HighScore>& s) {
        s.field("id", &HighScore::id).method("RefreshInfo", &HighScore::RefreshInfo);
    }

protected:
    void onStart() override;
};

}  // namespace tunefall
