#pragma once
// A label whose number runs from one value to another, by a whole step each
// frame, and lands exactly on the target. The step comes from the frame time
// at the start, so the run takes about the asked duration at a steady frame rate.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class NumberRunning : public Component {
public:
    Ref<Text> text;  // its own label when not set
    double numFrom = 0;
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    bool isDotFormat = false;
    int step = 1;
    bool running = false;
    std::function<void()> onDone;

    void startRun(double from, double to, float duration, std::function<void()> onDone);
    void setText(const std::string& value);
    void setPrefix(const std::string& value) { prefix = value; }
    void setSuffic(const std::string& value) { suffix = value; }

    static void describe(Schema<NumberRunning>& s) {
        s.field("text", &NumberRunning::text)
            .field("prefix", &NumberRunning::prefix)
            .field("suffix", &NumberRunning::suffix)
            .field("isDotFormat", &NumberRunning::isDotFormat);
    }

protected:
    void onUpdate() override;

private:
    static int stepFor(double from, double to, float duration, float frameSeconds);
    void refreshText();
    void finish();
};

}  // namespace tunefall
