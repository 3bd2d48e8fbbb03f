#pragma once
// One note of a chart's tile entry. The chart owns its notes; tiles share the
// same records, so the flags set during play (handed out, collected) are seen
// by the sequencer and cleared by its rewind.
namespace tunefall {

struct LevelNote {
    int noteId = 0;
    float startTime = 0;
    float vol = 0;
    float length = 0;
    int offsetTime = 0;
    float subSizeY = 0;
    bool isGenerated = false;
    bool isPlayed = false;

    LevelNote() = default;
    LevelNote(int noteId, float vol, float startTime, float length, int offsetTime, float subSizeY)
        : noteId(noteId), startTime(startTime), vol(vol), length(length), offsetTime(offsetTime), subSizeY(subSizeY) {}

    bool operator==(const LevelNote&) const = default;
};

}  // namespace tunefall
