/*
 * Loads the chord list once at start, then deals it out chord by chord through chordIndex.
 * playNextNote pulls raw JSON from getNextNotes, which advances the index, and converts it into
 * typed notes. A failed load leaves melody unset, and the later calls then return empty lists
 * instead of failing.
 */
#include "core/BGMusic.h"

#include "engine/log/Log.h"
#include "engine/object/ComponentType.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/JsonFile.h"

namespace tunefall {
namespace {

const bool registered = engine::ComponentType::registerType<BGMusic>();

// A number member, or 0 when it is missing or not a number (never throws).
template <class T>
T numberOf(const nlohmann::json& note, const char* member) {
    const auto found = note.find(member);
    return found != note.end() && found->is_number() ? found->get<T>() : T{};
}

}  // namespace

void BGMusic::onStart() {
    chordIndex = 0;
    LoadMelody();
}

void BGMusic::LoadMelody() {
    // Cleared first, so a failed reload leaves no melody rather than the previous one.
    melody.reset();
    auto resource = engine::Resources::load<engine::TextAsset>(kMelodyResource);
    if (!resource) {
        engine::Log::error(std::string("The melody '") + kMelodyResource + "' cannot be read");
        return;
    }
    engine::Result<nlohmann::json> document = engine::parseJson(resource->text, kMelodyResource);
    // A parse failure becomes a null value, which the object check below rejects along with a
    // wrong shape.
    nlohmann::json parsed = document ? std::move(document.value()) : nlohmann::json();
    if (!parsed.is_object() || !parsed.contains("notes") || !parsed["notes"].is_array()) {
        engine::Log::error(std::string("The melody '") + kMelodyResource + "' has no list of chords");
        return;
    }
    melody = std::move(parsed["notes"]);
}

nlohmann::json BGMusic::getNextNotes() {
    if (!melody || melody->empty()) return nlohmann::json::array();
    // With 3 chords the index runs 0, 1, 2 and rests at 3; the next call brings it back to 0.
    if (chordIndex < 0 || chordIndex >= static_cast<int>(melody->size())) chordIndex = 0;
    return (*melody)[static_cast<std::size_t>(chordIndex++)];
}

std::vector<MelodyNote> BGMusic::playNextNote() {
    std::vector<MelodyNote> notes;
    const nlohmann::json chord = getNextNotes();
    if (!chord.is_array()) return notes;
    for (const nlohmann::json& note : chord) {
        // Entries that are not objects are dropped, while an object lacking a member still yields
        // a note with 0 there.
        if (!note.is_object()) continue;
        notes.push_back({numberOf<int>(note, "note_id"), numberOf<float>(note, "length")});
    }
    return notes;
}

}  // namespace tunefall
