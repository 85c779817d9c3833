// 回单管理 on the screens clerks use: no button of the query bar or of the list's caption row
// lies over another, and the date kind chosen in its drop-down is read whole, left of the arrow.

#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace receipt_layout_walk
{

struct ScreenCase {
    int width;
    int height;
};

HWND OpenReceipts(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

bool IsButton(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return std::string(name) == "Button" || std::string(name) == "BUTTON";
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The screen size is the process's: one size per test.
class ReceiptLayoutAt : public ::testing::TestWithParam<ScreenCase>
{
};

// Shows: 回单管理 at 1366 and 1600 px: no button of its query bar or caption row covers another
TEST_P(ReceiptLayoutAt, NoButtonOfTheQueryBarOrTheCaptionRowCoversAnother)
{
    const ScreenCase screen = GetParam();
    {
        Walkthrough walk(screen.width, screen.height);
        walk.Run([&](Walkthrough& w) {
            HWND grid = OpenReceipts(w);
            if (grid == nullptr)
                return;
            for (const char* caption : {"导出EXCEL", "清除", "查询", "回单来源", "回单上传", "打印"})
                w.Expect(caption);
            RECT gridBox{};
            GetWindowRect(grid, &gridBox);
            // The buttons over the grid, each once, as the user sees them.
            std::vector<Spot> buttons;
            for (const Spot& s : w.Texts()) {
                if (w.Root(s.window) != w.Root(grid) || s.box.bottom > gridBox.top || !IsButton(s.window))
                    continue;
                if (std::none_of(buttons.begin(), buttons.end(),
                                 [&](const Spot& b) { return b.window == s.window; }))
                    buttons.push_back(s);
            }
            EXPECT_GE(buttons.size(), 12u);
            w.SavePng(w.Root(grid), "receipts-" + std::to_string(screen.width));
            for (size_t i = 0; i < buttons.size(); ++i) {
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    EXPECT_FALSE(Overlap(buttons[i].box, buttons[j].box))
                        << platform::GbkToUtf8String(buttons[i].text) << " covers "
                        << platform::GbkToUtf8String(buttons[j].text);
            }
        });
    }
}

INSTANTIATE_TEST_SUITE_P(ReceiptLayoutWalk, ReceiptLayoutAt,
                         ::testing::Values(ScreenCase{1366, 768}, ScreenCase{1600, 900}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return "Width" + std::to_string(info.param.width);
                         });

int Distance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

// The right end of the text drawn in a band of a picture: the last column holding pixels that
// stand out from the band's face (its commonest colour); -1 when none.
int InkRightEnd(const platform::test::Snapshot& shot, const RECT& band)
{
    std::map<COLORREF, int> counts;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            ++counts[shot.Pixel(x, y)];
    COLORREF face = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            face = colour;
            most = count;
        }
    }
    int right = -1;
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (Distance(shot.Pixel(x, y), face) > 200)
                right = std::max(right, x);
    return right;
}

// Shows: 回单管理's chosen date kind ends left of its drop arrow
TEST(ReceiptLayoutWalk, TheChosenDateKindEndsLeftOfItsArrow)
{
    Walkthrough walk(1366, 768);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenReceipts(w);
        if (grid == nullptr)
            return;
        const Spot kind = w.Expect("受理日期从:");
        // The box itself: an editable one shows its text in its edit.
        HWND box = kind.window;
        char name[32] = {};
        GetClassName(box, name, sizeof name);
        if (std::string(name) == "Edit" || std::string(name) == "EDIT")
            box = GetParent(box);
        // The arrow takes the box's last 17 pixels; the text must end before them.
        const platform::test::Snapshot shot = w.Render(box);
        ASSERT_GT(shot.width, 20);
        const int arrowLeft = shot.width - 17;
        const RECT textBand{2, 3, arrowLeft, shot.height - 3};
        const int inkEnd = InkRightEnd(shot, textBand);
        EXPECT_GT(inkEnd, 10) << "no text in the box " << shot.width << "x" << shot.height;
        // A text running on would be cut at the arrow and leave ink in its last column.
        EXPECT_LT(inkEnd, arrowLeft - 2) << "the text runs under the arrow";
        w.SavePng(w.Root(grid), "receipts-date-kind");
    });
}

} // namespace receipt_layout_walk
