#pragma once
// The short message line of the town's screens and the reward screen
// ("Not enough gold!", "Your item bag is full!"): shown for 1.5 s after the
// last message, then hidden.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"
#include "rpg/shop/TimedMessage.h"

namespace tunefall {

class MessageLine : public engine::Component {
public:
    engine::Ref<engine::SceneObject> line;
    engine::Ref<engine::Text> promptText;

    void Show(const std::string& text);
    bool shown() const { return message_.visible(); }
    const std::string& text() const { return message_.text(); }

    static void describe(engine::Schema<MessageLine>& s) {
        s.field("line", &MessageLine::line).field("promptText", &MessageLine::promptText);
    }

protected:
    void onUpdate() override;

private:
    void apply();

    TimedMessage message_;
};

}  // namespace tunefall
