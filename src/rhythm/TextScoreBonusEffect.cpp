/*
 * Shows one rating at a time: the state picks a decoration and a colour, and PlayTextEffect puts
 * both up and animates the shared label. The sequence is kept in running_, so that the next rating
 * can stop it before it starts its own.
 */
#include "rhythm/TextScoreBonusEffect.h"

#include "engine/tween/Tweens.h"

namespace tunefall {
namespace {
const bool registered = ComponentType::registerType<TextScoreBonusEffect>();
}

void TextScoreBonusEffect::PlayEffectByState(BonusState state, const std::string& text) {
    switch (state) {
        case BonusState::PERFECT: return PlayTextEffect(gTextPerfect.get(), colorEffectPerfect, text);
        case BonusState::GOOD: return PlayTextEffect(gTextGood.get(), colorEffectGood, text);
        case BonusState::COOL: return PlayTextEffect(gTextCool.get(), colorEffectCool, text);
        case BonusState::BAD: return PlayTextEffect(gTextBad.get(), colorEffectBad, text);
    }
}

// Clears all four because nothing records which one is up; unset ones are skipped.
void TextScoreBonusEffect::hideDecorations() {
    for (const Ref<SceneObject>& decoration : {gTextPerfect, gTextGood, gTextCool, gTextBad}) {
        if (decoration) decoration->setActive(false);
    }
}

void TextScoreBonusEffect::PlayTextEffect(SceneObject* decoration, Color color, const std::string& text) {
    hideDecorations();
    if (decoration) decoration->setActive(true);
    Text* label = mainText.get();
    if (!label) return;
    label->setText(text);
    // Also brings back the alpha that the previous fade took down to 0.
    label->setColor(color);
    // An old sequence left running would go on fading the new text and hide its decoration on
    // completion.
    running_.kill();
    Tweens::kill(&label->transform());
    label->transform().setLocalScale({kStartScale, kStartScale, 0});
    // The callback runs about a second later, so it holds a Ref and tests it again before use.
    Ref<SceneObject> shown = decoration;
    running_ = Tweens::sequence()
                   .append(Tweens::scale(label->transform(), Vec3{1, 1, 0}, kPopSeconds))
                   .appendInterval(kHoldSeconds)
                   .append(Tweens::fade(*label, 0, kFadeSeconds))
                   .onComplete([shown] {
                       if (shown) shown->setActive(false);
                   })
                   .link(label);
}

}  // namespace tunefall
