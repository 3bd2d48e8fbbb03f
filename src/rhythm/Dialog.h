#pragma once
// The speech box of two speakers: before some songs and when the player talks
// to characters of the overworld. Lines are typed out with a repeating voice
// while the speaker's picture animates; a tap on the box completes the line
// being typed or moves to the next one, and after the last line it closes.
//
// Text: one line per line feed. A line shorter than 4 letters is skipped;
// any other is a one-letter lead-in, the speaker tag, a colon and the text
// (":zuvo:Chào!"). The tag "zuvo" is the player's side, any other the
// opponent's (or, with custom characters, the name of the picture to show).
//
// Invariant: the dialog is visible exactly while it has a line on show
// (lineIndex >= 0), and each Load's onClose runs at most once, when the
// dialog closes or is destroyed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/resources/TextAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class Dialog : public Component, public IPointerClickHandler {
public:
    static constexpr float kSecondsPerLetter = 0.05f;
    static constexpr int kShortestLine = 4;
    static inline const std::string kPlayerTag = "zuvo";
    static inline const std::string kDefaultVoice = "Audio/pixelText";

    Ref<SceneObject> opPlayer;
    Ref<SceneObject> myPlayer;
    bool isUseCustomCharacter = false;
    std::vector<Ref<SceneObject>> listCustomPlayer;
    Ref<Text> dialogText;
    std::string dialogTextId;
    std::shared_ptr<const TextAsset> dialogTextAsset;
    bool isRandomText = false;
    // Sound clip names ("Audio/..."); empty: the packaged voice blip.
    std::string opPlayerSound;
    std::string myPlayerSound;

    std::vector<std::string> lines;
    int lineIndex = -1;
    std::function<void()> onClose;

    void Load();
    void Load(std::function<void()> onClose);
    void Load(const std::string& path, std::function<void()> onClose);
    void Skip();
    void Close();

    bool isTyping() const { return typing_.isActive(); }

    void onPointerClick(PointerEventData& data) override;

    static void describe(Schema<Dialog>& s) {
        s.field("opPlayer", &Dialog::opPlayer)
            .field("myPlayer", &Dialog::myPlayer)
            .field("isUseCustomCharacter", &Dialog::isUseCustomCharacter)
            .field("listCustomPlayer", &Dialog::listCustomPlayer)
            .field("dialogText", &Dialog::dialogText)
            .field("dialogTextId", &Dialog::dialogTextId)
            .field("dialogTextAsset", &Dialog::dialogTextAsset)
            .field("isRandomText", &Dialog::isRandomText)
            .field("opPlayerSound", &Dialog::opPlayerSound)
            .field("myPlayerSound", &Dialog::myPlayerSound)
            .method("Load", static_cast<void (Dialog::*)()>(&Dialog::Load))
            .method("Skip", &Dialog::Skip)
            .method("Close", &Dialog::Close);
    }

protected:
    void onDestroy() override;

private:
    struct Line {
        std::string tag;
        std::string text;
        bool isPlayerSide = false;
    };
    static Line parseLine(const std::string& line);
    static std::vector<std::string> splitLines(const std::string& text);

    void showLine(const Line& line);
    void showSpeaker(const Line& line);
    void startTyping(const std::string& text);
    void startVoice(bool playerSide);
    void onTypingDone();
    void stopSpeaking();
    void closeWithoutHiding();
    std::shared_ptr<AudioClip> voiceClip(const std::string& name);

    Tween typing_;
    Tween voice_;
    std::map<std::string, std::shared_ptr<AudioClip>> voices_;
};

}  // namespace tunefall
