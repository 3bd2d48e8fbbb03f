/*
 * Pairs each of the four ratings with a decoration object and a label colour, both filled in
 * through describe. The public method picks the pair for a rating, the private one plays it, and
 * the sequence member carries over from one call to the next.
 */
#pragma once
// The judgement text of a stage: one decoration per rating and a label that
// pops in, holds and fades. A new effect replaces one still running.
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "rhythm/BonusState.h"

namespace tunefall {

using namespace engine;

class TextScoreBonusEffect : public Component {
public:
    // The label grows from this scale to 1 during the pop.
    static constexpr float kStartScale = 0.5f;
    // The three phases run one after another: 0.1 + 0.5 + 0.4 makes 1 second, after which the
    // decoration is hidden.
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;

    // Each may stay unset; the label then plays without a decoration.
    Ref<SceneObject> gTextPerfect;
    Ref<SceneObject> gTextGood;
    Ref<SceneObject> gTextCool;
    Ref<SceneObject> gTextBad;
    Color colorEffectPerfect = Color::white();
    Color colorEffectGood = Color::white();
    Color colorEffectCool = Color::white();
    Color colorEffectBad = Color::white();
    // Shared by all ratings. Without it no sequence is started.
    Ref<Text> mainText;

    void PlayEffectByState(BonusState state, const std::string& text);

    static void describe(Schema<TextScoreBonusEffect>& s) {
        s.field("gTextPerfect", &TextScoreBonusEffect::gTextPerfect)
            .field("gTextGood", &TextScoreBonusEffect::gTextGood)
            .field("gTextCool", &TextScoreBonusEffect::gTextCool)
            .field("gTextBad", &TextScoreBonusEffect::gTextBad)
            .field("colorEffectPerfect", &TextScoreBonusEffect::colorEffectPerfect)
            .field("colorEffectGood", &TextScoreBonusEffect::colorEffectGood)
            .field("colorEffectCool", &TextScoreBonusEffect::colorEffectCool)
            .field("colorEffectBad", &TextScoreBonusEffect::colorEffectBad)
            .field("mainText", &TextScoreBonusEffect::mainText);
    }

private:
    void PlayTextEffect(SceneObject* decoration, Color color, const std::string& text);
    void hideDecorations();

    // The sequence started last, finished or not.
    Sequence running_;
};

}  // namespace tunefall
