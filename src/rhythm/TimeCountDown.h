#pragma once
// A label that counts whole seconds down in real time (so it runs on while
// the game is paused) and calls back once per second and when it is over.
//
// The count finishes in the first frame after the time fell below zero: a
// count from 3 shows 3, 2, 1, 0, then -1 for one frame, and finishes about
// four seconds after it started. Each run replaces the callbacks of the last.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Schema.h"
#include "engine/ui/Text.h"

namespace tunefall {

using namespace engine;

class TimeCountDown : public Component {
public:
    Ref<Text> text;  // its own label when not set
    bool isTimeFormat = false;
    std::string prefixTxt;
    std::string endTxt;
    float time = 0;
    float updateInterval = 1;
    bool running = false;
    bool updateText = true;
    int lastWholeSecond = 0;
    double lastUpdate = 0;
    std::function<void(bool)> onFinish;
    std::function<void(int)> onSecond;

    void StartRun(int seconds, std::function<void(bool)> onFinish, std::function<void(int)> onSecond);
    void Stop();
    void setText(const std::string& value);
    void setUpdateTextFlag(bool update);

    static void describe(Schema<TimeCountDown>& s) {
        s.field("text", &TimeCountDown::text)
            .field("isTimeFormat", &TimeCountDown::isTimeFormat)
            .field("prefixTxt", &TimeCountDown::prefixTxt)
            .field("endTxt", &TimeCountDown::endTxt)
            .field("time", &TimeCountDown::time)
            .field("updateInterval", &TimeCountDown::updateInterval)
            .method("Stop", &TimeCountDown::Stop);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void Finish();
    void RefreshText();
    Text* label();
};

}  // namespace tunefall
