// Text is rasterised for the scale it is shown at. The score line drawn
// offscreen through a canvas of any scale must be, pixel for pixel, the line
// drawn at scale 1 with the size it has on screen; and the shapes that
// glyphs drawn at one size and scaled lose (the dot of an "i", which side a
// grave or an acute leans to) must stay whole at every scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace tunefall::test;

namespace {

constexpr int kScreenWidth = 1200;
constexpr int kScreenHeight = 200;
// The play scene's score line: bold, 22 units, on the 640-unit canvas.
constexpr int kScoreLineSize = 22;
const std::string kScoreLine = "Minh Tiên | Đầu tiên\n Score:1.545 | Misses:1 | Accuracy:85.71%";

// Canvas scales of the phone shapes: 960x540 landscape, a 450x800 start,
// 1080 wide, 1170x2532, a 1536x2048 tablet.
const float kScales[] = {540 / 1137.7778f, 450 / 640.0f, 1080 / 640.0f, 1170 / 640.0f, 2048 / 1137.7778f};

// The inked pixels of a capture, cropped to their bounding box (white text
// on black: the red channel is the coverage).
struct Ink {
    int width = 0, height = 0;
    std::vector<int> coverage;  // 0..255, rows from the top

    int at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Ink&) const = default;
};

Ink inkOf(const Texture2D& image) {
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    const auto value = [&](int x, int y) { return static_cast<int>(image.getPixel(x, y).r * 255 + 0.5f); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (value(x, y) == 0) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    Ink ink;
    if (x1 < x0) return ink;
    ink.width = x1 - x0 + 1;
    ink.height = y1 - y0 + 1;
    // getPixel counts rows from the bottom: read them top first.
    for (int y = y1; y >= y0; --y) {
        for (int x = x0; x <= x1; ++x) ink.coverage.push_back(value(x, y));
    }
    return ink;
}

std::string difference(const Ink& a, const Ink& b) {
    if (a.width != b.width || a.height != b.height) {
        return std::to_string(a.width) + "x" + std::to_string(a.height) + " against " + std::to_string(b.width) + "x" +
               std::to_string(b.height) + " pixels of ink";
    }
    int differing = 0;
    for (std::size_t i = 0; i < a.coverage.size(); ++i) differing += a.coverage[i] != b.coverage[i];
    return std::to_string(differing) + " pixels differ";
}

std::string picture(const Ink& ink) {
    std::string rows;
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) rows += ink.at(x, y) > 127 ? '#' : ink.at(x, y) > 0 ? '+' : '.';
        rows += '\n';
    }
    return rows;
}

// One line of text on an offscreen screen, through an overlay canvas of a
// constant scale factor.
class ShownText {
public:
    ShownText() : test_(options()) {
        SceneObject* root = SceneObject::createUI("Canvas");
        root->addComponent<Canvas>();
        scaler_ = root->addComponent<CanvasScaler>();
        SceneObject* label = SceneObject::createUI("Label", root);
        RectTransform& rect = *label->rectTransform();
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setPivot({0, 0});
        text_ = label->addComponent<Text>();
        text_->setFont("fonts/DejaVuSans");
        text_->setAlignment(TextAnchor::MiddleLeft);
        text_->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    }

    // The ink of `content` at `fontSize` units through a canvas of `scale`,
    // in a box of `width` x `height` screen pixels.
    Ink draw(const std::string& content, int fontSize, float scale, bool bold = true) {
        scaler_->setScaleFactor(scale);
        text_->setText(content);
        text_->setFontSize(fontSize);
        text_->setFontStyle(bold ? FontStyle::Bold : FontStyle::Normal);
        RectTransform& rect = *text_->rectTransform();
        rect.setAnchoredPosition({10 / scale, 10 / scale});
        rect.setSizeDelta({1100 / scale, 180 / scale});
        test_.step();
        auto shot = test_.engine().renderer().capture({0, 0, float(kScreenWidth), float(kScreenHeight)});
        EXPECT_TRUE(shot.ok()) << shot.error();
        return shot.ok() ? inkOf(*shot.value()) : Ink{};
    }

private:
    static TestEngineOptions options() {
        TestEngineOptions made = withGameAssets();
        made.offscreen = true;
        made.screenWidth = kScreenWidth;
        made.screenHeight = kScreenHeight;
        return made;
    }

    TestEngine test_;
    CanvasScaler* scaler_ = nullptr;
    Text* text_ = nullptr;
};

// Rows (from the top) whose pixels in the ink are all clear.
bool hasClearRowBetweenInk(const Ink& ink) {
    bool inkAbove = false, gap = false;
    for (int y = 0; y < ink.height; ++y) {
        bool clear = true;
        for (int x = 0; x < ink.width; ++x) clear = clear && ink.at(x, y) == 0;
        if (!clear && gap && inkAbove) return true;
        if (clear && inkAbove) gap = true;
        if (!clear) inkAbove = true;
    }
    return false;
}

// Which way the mark above a letter leans: the coverage-weighted x of its
// top row minus that of its bottom row (a grave falls to the right, so its
// top is further left; an acute rises to the right).
float markLean(const Ink& ink, int markRows) {
    const auto centreOfRow = [&](int y) {
        float sum = 0, weight = 0;
        for (int x = 0; x < ink.width; ++x) {
            sum += float(x * ink.at(x, y));
            weight += float(ink.at(x, y));
        }
        return weight > 0 ? sum / weight : 0.0f;
    };
    return centreOfRow(0) - centreOfRow(markRows - 1);
}

// The mark's rows: the ink above the first clear row from the top.
int markRowsOf(const Ink& ink) {
    for (int y = 0; y < ink.height; ++y) {
        bool clear = true;
        for (int x = 0; x < ink.width; ++x) clear = clear && ink.at(x, y) == 0;
        if (clear) return y;
    }
    return 0;
}

class TextScale : public ::testing::TestWithParam<float> {
protected:
    ShownText shown;
};

TEST_P(TextScale, TheScoreLineIsDrawnAsTheSizeItHasOnScreen) {
    const float scale = GetParam();
    const int onScreen = pixelSizeFor(kScoreLineSize, scale);
    const Ink scaled = shown.draw(kScoreLine, kScoreLineSize, scale);
    const Ink native = shown.draw(kScoreLine, onScreen, 1);
    ASSERT_GT(native.width, 0);
    EXPECT_EQ(scaled, native) << "at scale " << scale << " (" << onScreen << " px): " << difference(scaled, native);
}

TEST_P(TextScale, SmallLettersAndMarksKeepTheirShapes) {
    const float scale = GetParam();
    const Ink i = shown.draw("i", kScoreLineSize, scale);
    const Ink capitalI = shown.draw("I", kScoreLineSize, scale);
    const Ink l = shown.draw("l", kScoreLineSize, scale);
    EXPECT_TRUE(hasClearRowBetweenInk(i)) << "the dot of the i:\n" << picture(i);
    EXPECT_FALSE(hasClearRowBetweenInk(capitalI)) << picture(capitalI);
    EXPECT_NE(i, capitalI);
    EXPECT_NE(i, l);
    EXPECT_NE(capitalI, l);

    const Ink grave = shown.draw("à", kScoreLineSize, scale);
    const Ink acute = shown.draw("á", kScoreLineSize, scale);
    const int graveRows = markRowsOf(grave), acuteRows = markRowsOf(acute);
    ASSERT_GT(graveRows, 1) << "the grave stands apart from its letter:\n" << picture(grave);
    ASSERT_GT(acuteRows, 1) << "the acute stands apart from its letter:\n" << picture(acute);
    EXPECT_LT(markLean(grave, graveRows), 0) << "a grave leans down to the right:\n" << picture(grave);
    EXPECT_GT(markLean(acute, acuteRows), 0) << "an acute leans up to the right:\n" << picture(acute);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TextScale, ::testing::ValuesIn(kScales));

}  // namespace
