// A row of check boxes laid by the room each is drawn in: every box as wide as its window draws
// it, a gap apart; where the row's room is short the gaps narrow, and where even that does not
// do, the boxes that do not fit start a next line, so that none lies over another or past the
// row's right edge.

#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace
{

constexpr int kLeft = 30;
constexpr int kTop = 40;
constexpr int kHeight = 30;
constexpr int kGap = 10;

class CheckBoxRowTest : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        // Larger than the dialog's own font, so that a row measured in any other font shows.
        labelFont =
            ::CreateFont(-20, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "SimSun");
        services.labelFont = labelFont;
        form.owner = FakeOwner();
        form.name = "rate";
        form.type = "table";
        for (const auto& [name, caption] : {std::pair{"o_o", "只算出库"},
                                            {"by_gross", "按毛重计费"},
                                            {"not_include_out_day", "出库当日不计存储费"}}) {
            boxes.push_back(form.AddItem(name, caption, "0", "bool", "checkbox", 0));
        }
        // How wide each box is drawn, from windows made and taken away again: a page lays its
        // boxes before it makes their windows.
        Show();
        for (const CControlItem* box : boxes)
            drawn.push_back(Drawn(box));
        item_windows::DestroyControls(form);
    }
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(labelFont));
        FrameworkWindowTest::TearDown();
    }

    void Show()
    {
        for (CControlItem* box : boxes) {
            item_windows::CreateControls(*box, &host, 0);
            ASSERT_NE(dynamic_cast<CMyCheckBox*>(box->window), nullptr);
        }
    }
    static int Drawn(const CControlItem* box)
    {
        return static_cast<CMyCheckBox*>(box->window)->GetIdealWidth();
    }

    CFakeItemWindowServices services;
    HFONT labelFont = nullptr;
    CMyDialog dialog{0, nullptr};
    CControlItem form;
    std::vector<CControlItem*> boxes;
    std::vector<int> drawn;
};

} // namespace

TEST_F(CheckBoxRowTest, EachBoxTakesTheRoomItIsDrawnInAndNoneRunsIntoTheNextOrPastTheRoom)
{
    const int widths = std::accumulate(drawn.begin(), drawn.end(), 0);
    const int widest = *std::max_element(drawn.begin(), drawn.end());
    const int narrowest = *std::min_element(drawn.begin(), drawn.end());
    const int wideColumn = widest + 20;
    const struct {
        const char* what;
        int right;
        int column; // the page's
        int rowGap; // the page's
        int lines;
        int gap;      // between the boxes of a line
        int columnAt; // the column they stand in; 0: none
    } cases[] = {
        {"room to spare", kLeft + widths + 2 * kGap + 50, 0, kGap, 1, kGap, 0},
        {"room for narrower gaps", kLeft + widths + 2 * 4, 0, kGap, 1, 4, 0},
        {"room short of the narrowest gaps", kLeft + widths + 2, 0, kGap, 2, 2, 0},
        {"room for the widest box alone", kLeft + widest, 0, kGap, 3, 2, 0},
        {"no gap asked and room short", kLeft + widths - 1, 0, 0, 2, 0, 0},
        {"columns with room", kLeft + 2 * wideColumn + drawn[2], wideColumn, kGap, 1, kGap, wideColumn},
        {"a caption wider than its column", 1000, narrowest + kGap + 5, kGap, 1, kGap, narrowest + kGap + 5},
        {"columns past the room", kLeft + 2 * wideColumn + drawn[2] - 1, wideColumn, kGap, 1, kGap, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckBoxRow row{.left = kLeft,
                              .top = kTop,
                              .right = c.right,
                              .height = kHeight,
                              .gap = c.rowGap,
                              .column = c.column};
        const int bottom = LayCheckBoxRow(dialog, boxes, row);
        EXPECT_EQ(bottom, kTop + c.lines * kHeight);
        Show();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const CRect& at = boxes[i]->name_rc;
            EXPECT_EQ(at.Width(), Drawn(boxes[i])) << i;
            EXPECT_EQ(at.Height(), kHeight) << i;
            EXPECT_EQ(boxes[i]->value_rc, at) << i;
            EXPECT_LE(at.right, c.right) << i;
            if (i == 0) {
                EXPECT_EQ(at.TopLeft(), CPoint(kLeft, kTop));
                continue;
            }
            const CRect& before = boxes[i - 1]->name_rc;
            if (at.top == before.top)
                EXPECT_EQ(at.left - before.left, std::max(c.columnAt, before.Width() + c.gap)) << i;
            else
                EXPECT_EQ(at.TopLeft(), CPoint(kLeft, before.top + kHeight)) << i;
        }
        // Laid again once shown, the boxes stay where they are.
        const std::vector<CRect> shown = {boxes[0]->name_rc, boxes[1]->name_rc, boxes[2]->name_rc};
        (void)LayCheckBoxRow(dialog, boxes, row);
        EXPECT_EQ(shown, std::vector<CRect>({boxes[0]->name_rc, boxes[1]->name_rc, boxes[2]->name_rc}));
        item_windows::DestroyControls(form);
    }
}

TEST_F(CheckBoxRowTest, ABoxAPageDoesNotShowLeavesNoHoleInTheRow)
{
    CControlItem* const row[] = {boxes[0], nullptr, boxes[1], nullptr, boxes[2]};
    (void)LayCheckBoxRow(dialog, row, {.left = kLeft, .top = kTop, .right = 1000, .height = kHeight});
    EXPECT_EQ(boxes[0]->name_rc.left, kLeft);
    EXPECT_EQ(boxes[1]->name_rc.left, boxes[0]->name_rc.right + kGap);
    EXPECT_EQ(boxes[2]->name_rc.left, boxes[1]->name_rc.right + kGap);
}
