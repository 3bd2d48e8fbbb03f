#pragma once
// A one-line text entry. A click (or submit while selected) focuses it;
// while focused it takes the typed UTF-8 text, Backspace removes one code
// point, and Return or losing the selection ends editing (onEndEdit). The
// text never holds more than characterLimit code points (0: no limit), and
// an integer field keeps only digits and a leading minus. The text component
// shows the text; the placeholder shows while it is empty. With a window,
// the platform's text input (the phone's keyboard) is on while focused.
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    InputField() : onValueChanged_(&onValueChangedCalls_), onEndEdit_(&onEndEditCalls_) {}

    const std::string& text() const { return text_; }
    // Filtered and cut to the limit like typing; raises onValueChanged on a change.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type);
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);
    bool isFocused() const { return focused_; }
    void activateInputField();
    void deactivateInputField();

    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    bool wantsTextInput() const override { return focused_; }
    void onTextInput(TextInputEventData& data) override;

    static void describe(Schema<InputField>& s);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void replaceText(std::string text, bool notify);
    std::string filtered(std::string_view text) const;
    void showText() const;

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    std::vector<PersistentCall> onValueChangedCalls_;
    std::vector<PersistentCall> onEndEditCalls_;
    UIEvent<std::string> onValueChanged_;
    UIEvent<std::string> onEndEdit_;
    bool focused_ = false;
};

template <>
struct EnumNames<InputField::ContentType> {
    static constexpr std::array<std::pair<std::string_view, InputField::ContentType>, 2> values{
        {{"standard", InputField::ContentType::Standard}, {"integerNumber", InputField::ContentType::IntegerNumber}}};
};

}  // namespace engine
