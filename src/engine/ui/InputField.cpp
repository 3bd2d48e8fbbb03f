/*
 * Keeps a filtered string and a focus flag, and reports changes to both. Typing, setText and a new
 * limit or content type run through replaceText, which filters, stores and shows the text before
 * raising onValueChanged; onEnable filters without an event. A click or submit sets the focus, and
 * deactivateInputField ends it and raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

const bool registered = ComponentType::registerType<InputField>();

// Length in bytes of the UTF-8 sequence starting with `lead`; 0 for a byte
// that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only encode ASCII in an overlong form, and leads above 0xF4 lie beyond
    // U+10FFFF, so both give 0. Continuation bytes (0x80 to 0xBF) match no case and end at the
    // final 0.
    if ((lead & 0xE0) == 0xC0) return lead >= 0xC2 ? 2 : 0;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return lead <= 0xF4 ? 4 : 0;
    return 0;
}

// The code points of `text` as separate strings; broken sequences are dropped.
std::vector<std::string_view> codePoints(std::string_view text) {
    // The views point into the caller's buffer, so they must not outlive it or a change to it.
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[i]));
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // Skipping one byte instead of the announced length keeps what follows a broken lead:
            // the bytes 'a', 0xE2, 'b' give "a" and "b".
            ++i;
            continue;
        }
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

void setPlatformTextInput(bool on) {
    Engine* engine = Engine::current();
    if (!engine || !engine->window()) return;
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

}  // namespace

void InputField::describe(Schema<InputField>& s) {
    s.base<Selectable>()
        .field("text", &InputField::text_)
        .field("characterLimit", &InputField::characterLimit_)
        .field("contentType", &InputField::contentType_)
        .field("textComponent", &InputField::textComponent_)
        .field("placeholder", &InputField::placeholder_)
        .field("onValueChanged", &InputField::onValueChangedCalls_)
        .field("onEndEdit", &InputField::onEndEditCalls_);
}

std::string InputField::filtered(std::string_view text) const {
    std::string result;
    int count = 0;
    for (std::string_view point : codePoints(text)) {
        // Counts accepted code points, not bytes or rejected input: an integer field with limit 2
        // turns "a1b2c3" into "12".
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (contentType_ == ContentType::IntegerNumber) {
            const char c = point.size() == 1 ? point[0] : '\0';
            const bool digit = c >= '0' && c <= '9';
            // A minus passes while nothing has been accepted yet, so "x-5-" becomes "-5". A lone
            // "-" also passes, so listeners can receive text that is not yet a number.
            const bool leadingMinus = c == '-' && result.empty();
            if (!digit && !leadingMinus) continue;
        }
        result += point;
        ++count;
    }
    return result;
}

void InputField::setText(std::string text) { replaceText(std::move(text), true); }
void InputField::setTextWithoutNotify(std::string text) { replaceText(std::move(text), false); }

void InputField::replaceText(std::string text, bool notify) {
    std::string next = filtered(text);
    // Compared after filtering, so typing past the limit or a rejected character raises no event.
    if (next == text_) return;
    text_ = std::move(next);
    showText();
    if (notify) onValueChanged_.invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Lowering the limit cuts the stored text for good; raising it again does not bring the end
    // back.
    replaceText(text_, true);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    replaceText(text_, true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    showText();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    showText();
}

void InputField::showText() const {
    if (Text* shown = textComponent_.get()) shown->setText(text_);
    if (Graphic* placeholder = placeholder_.get()) placeholder->setEnabled(text_.empty());
}

void InputField::onEnable() {
    Selectable::onEnable();
    // The schema exposes text_ directly, so a value can arrive without passing replaceText; this
    // restores the limit and content rules without notifying.
    text_ = filtered(text_);
    showText();
}

void InputField::onDisable() {
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::activateInputField() {
    if (focused_ || !isActiveAndEnabled() || !isInteractable()) return;
    // A field that loses the selection turns the platform input off in onDeselect, so selecting
    // comes before turning it on here.
    select();
    focused_ = true;
    setPlatformTextInput(true);
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends editing again returns at once and
    // onEndEdit is raised once per focus.
    focused_ = false;
    setPlatformTextInput(false);
    onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& data) {
    data.use();
    activateInputField();
}

void InputField::onSubmit(BaseEventData& data) {
    data.use();
    activateInputField();
}

void InputField::onDeselect(BaseEventData& data) {
    deactivateInputField();
    Selectable::onDeselect(data);
}

void InputField::onTextInput(TextInputEventData& data) {
    data.use();
    // Within one event Backspace applies first, then the typed text, then submit or cancel: "ab"
    // with Backspace, "c" and submit ends editing with "ac".
    if (data.backspace) {
        const auto points = codePoints(text_);
        if (!points.empty()) replaceText(text_.substr(0, text_.size() - points.back().size()), true);
    }
    if (!data.text.empty()) replaceText(text_ + data.text, true);
    // Cancel ends editing just like submit; the text typed so far stays.
    if (data.submit || data.cancel) deactivateInputField();
}

}  // namespace engine
