#pragma once
// The small nickname dialog: suggests "Player" + the start of the player's
// id, and checks that a chosen name has 5 to 20 characters. Characters are
// Unicode code points of the name's composed (NFC) form, so a Vietnamese
// name counts the same however the keyboard typed its accents. The name is
// not stored anywhere yet.
#include <string>
#include <string_view>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Schema.h"
#include "engine/ui/InputField.h"

namespace tunefall {

using namespace engine;

class UserUpdateController : public Component {
public:
    static constexpr std::size_t kShortestName = 5;
    static constexpr std::size_t kLongestName = 20;
    static constexpr std::size_t kIdCharactersSuggested = 10;
    static constexpr const char* kLengthToast = "Nick name phải từ 5 đến 20 ký tự, vui lòng chọn nick name khác!";

    Ref<SceneObject> container;
    Ref<InputField> inputText;

    void Show(const std::string& id);
    void Show();
    void Hide();
    void UpdateUserName();

    static std::size_t NameLength(std::string_view name);
    static bool IsNameLengthAllowed(std::string_view name);

    static void describe(Schema<UserUpdateController>& s) {
        s.field("container", &UserUpdateController::container)
            .field("inputText", &UserUpdateController::inputText)
            .method("Show", static_cast<void (UserUpdateController::*)()>(&UserUpdateController::Show))
            .method("Hide", &UserUpdateController::Hide)
            .method("UpdateUserName", &UserUpdateController::UpdateUserName);
    }
};

}  // namespace tunefall
