#pragma once
// The short message line ("Not enough gold!", "Your item bag is full!"):
// shown for a fixed time after the last show, then hidden. A second message
// while one is up replaces it and starts the time again, so an earlier one
// can never hide the later one early.
#include <string>

namespace tunefall {

class TimedMessage {
public:
    static constexpr float kShownFor = 1.5f;

    void show(std::string text, float seconds = kShownFor);
    void advance(float seconds);
    void hide() { remaining_ = 0; }

    bool visible() const { return remaining_ > 0; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    float remaining_ = 0;
};

}  // namespace tunefall
