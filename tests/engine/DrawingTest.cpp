/*
 * Draws small scenes and reads single pixels back from a screenshot, with y counted upwards as in
 * the scene. Each reading takes a new capture, so it shows changes made since the last one without
 * a frame being run. The text test reads the broken lines instead of pixels.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Text.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace {

using namespace vela2d;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct Drawing : support::GameTest {
    static Panel* addPatch(Node* parent, Rect area, Color color, int z = 0)
    {
        auto* panel = parent->addNew<Panel>();
        panel->setPosition(area.origin());
        panel->setContentSize(area.size());
        panel->setBackgroundColor(color);
        panel->setLocalZOrder(z);
        return panel;
    }

    static Color pixelAt(int x, int y)
    {
        const Bitmap frame = Director::getInstance()->capture();
        // Rows of the bitmap start at the top, so y is turned over: y = 0 reads the last row.
        return frame.pixels.at((frame.height - 1 - y) * frame.width + x);
    }

    Node* scene = runEmptyScene();
};

TEST_F(Drawing, ChildrenGoByZOrderThenArrivalAndAreClipped)
{
    Panel* parent = addPatch(scene, {10, 10, 100, 100}, kRed);
    parent->setClippingEnabled(true);
    addPatch(parent, {0, 0, 20, 20}, kGreen, -1);
    addPatch(parent, {50, 50, 200, 200}, kGreen, 1);
    addPatch(parent, {40, 40, 20, 20}, kBlue);
    addPatch(parent, {80, 80, 10, 10}, kBlue, 1);

    // The parent begins at (10, 10), so this is its inner point (5, 5). The green patch there has
    // z -1 and lies beneath the parent's own background.
    EXPECT_EQ(pixelAt(15, 15), kRed);
    // Inner point (55, 55) is in the green patch with z 1 and the blue one with z 0. Green wins
    // although blue was added later; at (95, 95) both have z 1 and the later one wins.
    EXPECT_EQ(pixelAt(65, 65), kGreen);
    EXPECT_EQ(pixelAt(95, 95), kBlue);
    // The green patch reaches this far, but the parent ends at x = 110 and clips it.
    EXPECT_EQ(pixelAt(115, 95), kBlack);
}

TEST_F(Drawing, TintReachesChildrenOnlyWhereItCascades)
{
    Node* parent = scene->addNew<Node>();
    parent->setColor(kRed);
    addPatch(parent, {0, 0, 10, 10}, kWhite);
    EXPECT_EQ(pixelAt(5, 5), kWhite);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(pixelAt(5, 5), kRed);
}

TEST_F(Drawing, ASpriteTurnsClockwiseAndMirrors)
{
    Bitmap flag{40, 40, std::vector(40 * 40, kBlue)}; // with a red top left quarter
    for (int y = 0; y < 20; ++y)
        std::fill_n(flag.pixels.begin() + y * 40, 20, kRed);
    auto* sprite = scene->addNew<Sprite>();
    sprite->setTexture(std::make_shared<Texture>(flag));
    sprite->setPosition({100, 100});

    const struct {
        Vec2 scale;
        float rotation;
        int redX, redY;
    } cases[] = {{{1, 1}, 0, 90, 110},
                 {{1, 1}, 90, 110, 110},
                 {{-1, 1}, 0, 110, 110},
                 {{1, -1}, 0, 90, 90},
                 {{-1, 1}, 90, 110, 90}};
    for (const auto& [scale, rotation, redX, redY] : cases) {
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        EXPECT_GT(pixelAt(redX, redY).r, 200) << scale.x << ' ' << scale.y << ' ' << rotation;
        EXPECT_GT(pixelAt(200 - redX, redY).b, 200);
    }
}

TEST_F(Drawing, ATextWrapsThenShrinksThenIsCutToStayInItsBox)
{
    auto* text = scene->addNew<Text>("", TextStyle{.fontSize = 20, .wrap = true, .box = {100, 50}});
    // Five characters of 20 fill the width of 100, but a comma may not begin a line, so 五 moves
    // down with it. Twelve characters would need three lines at that size, so the font shrinks
    // until six fit on each of two lines. A thirteenth does not shrink it further: the end is cut
    // and marked with an ellipsis.
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"一二三四五,六", {U"一二三四", U"五,六"}},
        {"hello brave", {U"hello ", U"brave"}},
        {"一二三四五六七八九十甲乙", {U"一二三四五六", U"七八九十甲乙"}},
        {"一二三四五六七八九十甲乙丙", {U"一二三四五六", U"七八九十甲…"}},
        {"a\xff\nb", {U"a\uFFFD", U"b"}},
    };
    for (const auto& [words, lines] : cases) {
        text->setString(words);
        EXPECT_EQ(text->getLines(), lines) << words;
        EXPECT_EQ(text->getContentSize(), (Size{100, 50}));
    }
}

} // namespace
