#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextMeasure.h"
#include "platform/render/TextWrap.h"

namespace {
std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}
}  // namespace

// Each language's way of breaking a line: at spaces, between ideographs, never before closing punctuation,
// the author's own breaks kept and a word wider than the box left whole.
TEST(TextWrap, LinesFitTheWidthAndKeepEveryWord) {
    struct Case {
        const char* text;
        float width;
        const char* sep;  // what stood where a line broke
        size_t lines;     // at least this many; 1: exactly one
    } cases[] = {
        {"Drink it from the bag during a level: it gives back fifty points of health.", 220, " ", 3},
        {"在关卡中从背包里饮用：恢复五十点生命。", 120, "", 2},
        {"Wiederbelebungskuchen", 60, "", 1},
        {"<b>Zauber</b> und Fenster für alle Helden", 110, " ", 2},
        {"هل تغادر المرحلة إلى إعدادات التحكم؟", 150, " ", 2},
    };
    for (const auto& c : cases) {
        auto lines = Lines(WrapText(c.text, 20, c.width));
        if (c.lines == 1)
            EXPECT_EQ(lines.size(), 1u) << c.text;
        else
            EXPECT_GE(lines.size(), c.lines) << c.text;
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (c.lines > 1) {
                EXPECT_LE(MeasureText(lines[i], 20).x, c.width) << c.text << " line " << i;
            }
            EXPECT_NE(lines[i].rfind("。", 0), 0u) << "a line starts with closing punctuation: " << c.text;
            joined += (i ? c.sep : "") + lines[i];
        }
        EXPECT_EQ(joined, c.text);
    }
    EXPECT_EQ(WrapText("Yes", 20, 400), "Yes") << "what fits is left alone";
    EXPECT_EQ(WrapText("A / D: run\nJ: strike", 20, 400), "A / D: run\nJ: strike") << "authored breaks stay";
}

// A label whose text is wider than its rect draws it wrapped inside the rect, smaller where two lines do not
// fit its height; a label that fits draws its text as written.
TEST(TextWrap, ALabelKeepsItsTextInsideItsRect) {
    struct Case {
        const char* text;
        float w, h;
        bool wraps, shrinks;
    } cases[] = {
        {"Level complete", 300, 40, false, false},
        {"Enjoying the game? Rate it and get a revive cake!", 260, 120, true, false},
        {"Enjoying the game? Rate it and get a revive cake!", 260, 25, true, true},
        {"Moving\\n\\nJump\\n\\nRun left\\n\\nRun right", 260, 80, true, true},  // a block too tall
        {"Wiederbelebungskuchen kaufen", 150, 16, false, true},  // a one-line rect keeps one line, smaller
    };
    for (const auto& c : cases) {
        TestGame game;
        game.LoadSceneText(R"({"objects": [
          {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
            {"id": 2, "name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [)" +
                           std::to_string(c.w) + ", " + std::to_string(c.h) +
                           R"(]}, {"type": "Text", "text": ")" + c.text +
                           R"(", "fontSize": 20, "alignment": "MiddleCenter"}]}]}]})");
        game.Step();
        ASSERT_EQ(DrawList::UI().items().size(), 1u) << c.text;
        const DrawItem& item = DrawList::UI().items()[0];
        EXPECT_EQ(item.text.find('\n') != std::string::npos, c.wraps) << c.text;
        EXPECT_EQ(item.fontSize < 20, c.shrinks) << c.text;
        const float scale = item.w / c.w;  // the canvas's scale: the rect in screen pixels
        Vector2 box = MeasureText(item.text, item.fontSize);
        EXPECT_LE(box.x, item.w + 0.5f) << c.text;
        EXPECT_LE(box.y, c.h * scale + 0.5f) << c.text;
    }
}
