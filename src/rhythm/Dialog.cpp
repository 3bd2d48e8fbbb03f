/*
 * Plays a text asset as typed speech, one line at a time. Load finds the text, splits it and calls
 * Skip, which steps to the next line long enough to show and hands it to showLine, or closes the
 * box. showLine sets the picture, the typing tween and the looping voice going together; the end
 * of the typing silences the voice and the pictures. lineIndex carries the state between calls,
 * with -1 for a box that shows nothing.
 */
#include "rhythm/Dialog.h"

#include "core/AudioManager2.h"
#include "core/ImageAnimate.h"
#include "core/StringUtils.h"
#include "core/TypedText.h"
#include "core/Utf8.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/math/ClampedNumber.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<Dialog>();

void playAnimation(SceneObject* picture) {
    if (!picture) return;
    if (ImageAnimate* animation = picture->getComponentInChildren<ImageAnimate>(true)) animation->Play();
}

void stopAnimation(SceneObject* picture) {
    if (!picture) return;
    if (ImageAnimate* animation = picture->getComponentInChildren<ImageAnimate>(true)) animation->Stop();
}

}  // namespace

void Dialog::Load() { Load(dialogTextId, nullptr); }

void Dialog::Load(std::function<void()> close) { Load(dialogTextId, std::move(close)); }

void Dialog::Load(const std::string& path, std::function<void()> close) {
    // A dialogTextId wins over the caller's path: "intro" loads "maps/intro", and path then
    // appears only in the error message.
    const std::string name = dialogTextId.empty() ? path : "maps/" + dialogTextId;
    std::shared_ptr<const TextAsset> asset = Resources::exists<TextAsset>(name) ? Resources::load<TextAsset>(name) : nullptr;
    if (!asset) asset = dialogTextAsset;
    // Stored before the asset check, so a load that finds no text still runs the callback through
    // Close.
    onClose = std::move(close);
    if (!asset) {
        Log::error("Error load text assets " + path);
        Close();
        return;
    }
    lines = splitLines(asset->text);
    // The list shrinks to the picked line, so the next Skip after it closes the box. If the pick
    // is too short to show, the box closes without having spoken.
    if (isRandomText && !lines.empty()) {
        lines = {lines[static_cast<std::size_t>(Random::range(0, static_cast<int>(lines.size())))]};
    }
    lineIndex = -1;
    Skip();
    // Skip closes a text without a single line to show; only a live dialog is shown.
    if (lineIndex >= 0) sceneObject().setActive(true);
}

// Yields at least one line: empty text gives one empty line, and "a\nb\n" gives "a", "b" and "".
// Skip passes over such empty lines because they are too short.
std::vector<std::string> Dialog::splitLines(const std::string& text) {
    std::vector<std::string> split;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();  // texts saved with Windows line ends
        split.push_back(std::move(line));
        if (end == std::string::npos) return split;
        start = end + 1;
    }
}

void Dialog::Skip() {
    while (true) {
        // The cast keeps the arithmetic signed: with no lines, size() - 1 would wrap to a huge
        // number, while here -1 >= -1 closes the box.
        if (lineIndex >= static_cast<int>(lines.size()) - 1) {
            Close();
            return;
        }
        if (typing_.isActive()) {
            typing_.complete();
            return;
        }
        ++lineIndex;
        const std::string& line = lines[static_cast<std::size_t>(lineIndex)];
        // Going round again repeats the end check, so a text that ends in short lines closes
        // instead of running past the list.
        if (TypedText::letterCount(line) < kShortestLine) continue;
        showLine(parseLine(line));
        return;
    }
}

// Drops the lead-in letter; the tag runs to the first colon. A line without
// a colon has no tag: all of it is text, spoken from the opponent's side.
Dialog::Line Dialog::parseLine(const std::string& line) {
    // The lead-in is measured in UTF-8 bytes, so an accented first letter is dropped whole.
    // "xanna:12:30" becomes "anna:12:30", then tag "anna" and text "12:30", since only the first
    // colon splits.
    const std::string body = line.substr(utf8::decodeFirst(line).length);
    const std::size_t colon = body.find(':');
    Line parsed;
    if (colon == std::string::npos) {
        parsed.text = body;
    } else {
        parsed.tag = body.substr(0, colon);
        parsed.text = body.substr(colon + 1);
    }
    // An exact comparison: "Zuvo" counts as the opponent's side, although showSpeaker ignores case
    // when it matches custom pictures.
    parsed.isPlayerSide = parsed.tag == kPlayerTag;
    return parsed;
}

void Dialog::showLine(const Line& line) {
    // Must come before the animation starts: with custom characters it may point myPlayer at
    // another picture, and that is the one to animate.
    showSpeaker(line);
    startTyping(line.text);
    startVoice(line.isPlayerSide);
    playAnimation(line.isPlayerSide || isUseCustomCharacter ? myPlayer.get() : opPlayer.get());
}

void Dialog::showSpeaker(const Line& line) {
    if (!isUseCustomCharacter) {
        if (myPlayer) myPlayer->setActive(line.isPlayerSide);
        if (opPlayer) opPlayer->setActive(!line.isPlayerSide);
        return;
    }
    const std::string tag = StringUtils::ToLower(line.tag);
    for (const Ref<SceneObject>& picture : listCustomPlayer) {
        if (!picture) continue;
        const bool speaking = StringUtils::ToLower(picture->name()) == tag;
        picture->setActive(speaking);
        // The speaker takes over myPlayer, so showLine and stopSpeaking reach its animation. If no
        // picture matches the tag, all are hidden and myPlayer keeps its former value.
        if (speaking) myPlayer = picture;
    }
}

void Dialog::startTyping(const std::string& text) {
    Text* label = dialogText.get();
    typing_.kill();
    if (!label) return;
    label->setText("");
    const int letters = TypedText::letterCount(text);
    Ref<Text> weak = label;
    // The end value is the letter count and the easing is linear, so letters appear at an even
    // pace: 20 letters take 20 * 0.05 = 1 second. The text is captured by copy because the parsed
    // line is a temporary that is gone once Skip returns.
    typing_ = Tweens::to([] { return 0.0f; },
                         [weak, text](float shown) {
                             if (weak) weak->setText(TypedText::firstLetters(text, clampedInt(shown, "Dialog letters shown")));
                         },
                         static_cast<float>(letters), letters * kSecondsPerLetter)
                  .ease(Ease::Linear)
                  .target(label)
                  .link(label)
                  .onComplete([this] { onTypingDone(); });
}

void Dialog::startVoice(bool playerSide) {
    voice_.kill();
    const std::string& chosen = playerSide ? myPlayerSound : opPlayerSound;
    const std::shared_ptr<AudioClip> clip = voiceClip(chosen.empty() ? kDefaultVoice : chosen);
    // A clip without length would make an endless loop of zero-length rounds.
    if (!clip || clip->length() <= 0) return;
    // The wait precedes the sound, so a 0.2 second clip is first heard after 0.2 seconds and then
    // repeats at that interval. The loop has no end of its own; stopSpeaking ends it.
    voice_ = Tweens::sequence()
                 .appendInterval(static_cast<float>(clip->length()))
                 .appendCallback([clip] {
                     if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
                 })
                 .loops(-1)
                 .link(this);
}

std::shared_ptr<AudioClip> Dialog::voiceClip(const std::string& name) {
    auto found = voices_.find(name);
    if (found != voices_.end()) return found->second;
    std::shared_ptr<AudioClip> clip = AudioClip::load(name);
    if (!clip) Log::warning("Dialog: no voice clip " + name + "; the lines are typed silently");
    // A failed load is stored as null too, so a missing clip is looked up and logged once per
    // dialog, not once per line.
    voices_[name] = clip;
    return clip;
}

void Dialog::onTypingDone() { stopSpeaking(); }

void Dialog::stopSpeaking() {
    voice_.kill();
    stopAnimation(myPlayer.get());
    stopAnimation(opPlayer.get());
}

void Dialog::onPointerClick(PointerEventData&) {
    Skip();
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "");
}

void Dialog::Close() {
    // Hidden before the callback runs: a callback that loads the dialog again shows it, and hiding
    // afterwards would undo that.
    sceneObject().setActive(false);
    closeWithoutHiding();
}

// The typing stops where it is; the voice and the speaking stop with it.
void Dialog::closeWithoutHiding() {
    typing_.kill();
    stopSpeaking();
    lineIndex = -1;
    // Forgotten before it runs, so a callback that loads the dialog again keeps its own.
    const std::function<void()> close = std::exchange(onClose, nullptr);
    if (close) close();
}

// Runs a callback still waiting when the dialog is destroyed; after an ordinary Close it has
// already been taken and is not run twice.
void Dialog::onDestroy() { closeWithoutHiding(); }

}  // namespace tunefall
