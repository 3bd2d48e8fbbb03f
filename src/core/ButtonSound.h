#pragma once
// Gives the button on its object one of the interface click sounds of the
// sound service ("Audio/se_bt", "Audio/se_bt_ok" or "Audio/se_bt_cancel").
#include <array>
#include <string_view>
#include <utility>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Button.h"

namespace tunefall {

enum class ButtonSoundType { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

const char* buttonSoundName(ButtonSoundType type);

}  // namespace tunefall

template <>
struct engine::EnumNames<tunefall::ButtonSoundType> {
    static constexpr std::array<std::pair<std::string_view, tunefall::ButtonSoundType>, 3> values{
        {{"se_bt", tunefall::ButtonSoundType::se_bt},
         {"se_bt_ok", tunefall::ButtonSoundType::se_bt_ok},
         {"se_bt_cancel", tunefall::ButtonSoundType::se_bt_cancel}}};
};

namespace tunefall {

class ButtonSound : public engine::Component {
public:
    ButtonSoundType buttonType = ButtonSoundType::se_bt;
    engine::Ref<engine::Button> button;

    virtual void OnClick();

    static void describe(engine::Schema<ButtonSound>& s) { s.field("buttonType", &ButtonSound::buttonType); }

protected:
    void onStart() override;
};

}  // namespace tunefall
