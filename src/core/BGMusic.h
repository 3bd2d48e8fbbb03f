#pragma once
// The melody that the song-list screen's buttons step through, one chord per
// click, read from the packaged text "bg_music_data" (an object whose "notes"
// is a list of chords, each a list of {"note_id", "length"}). The stepper
// wraps to the first chord after the last. It voices nothing: the notes are
// read and handed back for whoever wants to sound them.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object/Component.h"
#include "engine/object/Schema.h"

namespace tunefall {

struct MelodyNote {
    int note_id = 0;
    float length = 0;
    bool operator==(const MelodyNote&) const = default;
};

class BGMusic : public engine::Component {
public:
    static constexpr const char* kMelodyResource = "bg_music_data";

    // The chords; none when the resource is missing or unreadable.
    std::optional<nlohmann::json> melody;
    int chordIndex = 0;

    // Reads the melody resource (logged on failure; melody stays unset).
    void LoadMelody();
    // The chord at chordIndex (wrapping to 0), then steps past it; an empty
    // chord without a melody.
    nlohmann::json getNextNotes();
    // The next chord's notes.
    std::vector<MelodyNote> playNextNote();

    static void describe(engine::Schema<BGMusic>&) {}

protected:
    void onStart() override;
};

}  // namespace tunefall
