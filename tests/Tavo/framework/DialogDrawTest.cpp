// The dialog base's painting of items and document stamps, its record actions over the checked
// rows of the main list, and the paged search of notification code 73.

#include "DialogHarness.h"
#include "Tavo/controls/QueryDlg.h"
#include "platform/GdiBitmap.h"
#include "platform/GdiDC.h"
#include "platform/GdiImageList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// A canvas in memory filled white, to paint on and read back.
struct Canvas {
    Canvas(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Canvas() { dc.SelectObject(old); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

// Pixels of the rectangle that are not white.
int RenderCount(CDC& dc, const CRect& rect)
{
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x)
            count += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
    }
    return count;
}

class CPlainDlg : public CMyDialog
{
  public:
    CPlainDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

CControlItem* MakeItem(const char* kind, const char* itemName, const CRect& caption, const CRect& value)
{
    auto* item = new CControlItem;
    item->type = kind;
    item->name = itemName;
    item->name_rect = caption;
    item->value_rect = value;
    return item;
}

class DialogDrawTest : public DialogTestBase
{
};

TEST_F(DialogDrawTest, NotesLieUnderTheListAndFramesUseTheirColours)
{
    CPlainDlg dialog;
    // The list comes first in the chain but must be painted over the note.
    CControlItem* list = MakeItem("list", "orders", CRect(), CRect(20, 20, 120, 80));
    list->fmt = 0x1000;
    dialog.AddItem(list);
    CControlItem* note = MakeItem("note", "page", CRect(), CRect(10, 10, 200, 100));
    note->bk_color = RGB(240, 200, 200);
    dialog.AddItem(note);
    CControlItem* spliter = MakeItem("spliter", "split", CRect(), CRect(10, 120, 60, 130));
    dialog.AddItem(spliter);

    Canvas canvas(240, 160);
    dialog.DrawItems(dialog.GetItems(), &canvas.dc, 0);
    EXPECT_EQ(canvas.dc.GetPixel(15, 15), RGB(240, 200, 200));
    EXPECT_EQ(canvas.dc.GetPixel(20, 50), RGB(108, 177, 205)); // list frame over the note
    EXPECT_EQ(canvas.dc.GetPixel(119, 50), RGB(108, 177, 205));
    EXPECT_EQ(canvas.dc.GetPixel(120, 50), RGB(240, 200, 200)); // right edge exclusive
    EXPECT_EQ(canvas.dc.GetPixel(50, 50), RGB(240, 200, 200));  // the grid paints its inside
    // The splitter runs 20 pixels past its right edge in the item frame colour.
    EXPECT_EQ(canvas.dc.GetPixel(75, 120), dialog.m_itemFrameColor);
    EXPECT_EQ(canvas.dc.GetPixel(85, 120), RGB(255, 255, 255));
}

TEST_F(DialogDrawTest, GroupFrameLeavesAGapForItsCaptionAndFollowsTheBand)
{
    CPlainDlg dialog;
    dialog.m_scrollOffset = CPoint(0, 30); // below a caption band
    CControlItem* group = MakeItem("group", "base", CRect(), CRect(10, 20, 210, 120));
    group->displayname = "基本信息";
    CControlItem* field = group->AddItem("remark", "备注", nullptr, "string", "edit", 0);
    field->name_rect = CRect(20, 40, 80, 64);
    field->namealign = 0x10000000;
    field->name_bk_color = RGB(230, 240, 250);
    dialog.AddItem(group);

    Canvas canvas(240, 200);
    dialog.DrawItems(dialog.GetItems(), &canvas.dc, 0);
    const COLORREF frame = dialog.m_itemFrameColor;
    const int top = 50;
    EXPECT_EQ(canvas.dc.GetPixel(15, top), frame);
    EXPECT_EQ(canvas.dc.GetPixel(10, 100), frame); // left edge
    EXPECT_EQ(canvas.dc.GetPixel(100, 150), frame); // bottom edge
    EXPECT_EQ(canvas.dc.GetPixel(31, top), RGB(255, 255, 255)); // the gap before the caption
    EXPECT_EQ(canvas.dc.GetPixel(205, top), frame);
    // The caption of the group and of its child are painted, the child's 4 pixels in.
    EXPECT_GT(RenderCount(canvas.dc, CRect(34, top - 8, 120, top + 8)), 10);
    const COLORREF shade = RGB(230, 240, 250);
    int notShade = 0;
    for (int y = 70; y < 94; ++y) {
        for (int x = 20; x < 80; ++x) {
            if (canvas.dc.GetPixel(x, y) != shade)
                notShade += x < 24 ? 1000 : 1;
        }
    }
    EXPECT_GT(notShade, 10);   // the caption's text ...
    EXPECT_LT(notShade, 1000); // ... begins 4 pixels in, on the caption background
}

// Gives a stamp list synthetic cells: cell i is filled with StampColour(i).
COLORREF StampColour(int index)
{
    return RGB(10 + index * 12, 40, 90);
}

void FillStampList(CImageList* list, int cellWidth, int cells)
{
    while (list->GetImageCount() > 0)
        list->Remove(0);
    if (!list->GetSafeHandle())
        list->Create(cellWidth, 56, ILC_COLOR24 | ILC_MASK, 2, 1);
    Canvas strip(cellWidth * cells, 56);
    for (int i = 0; i < cells; ++i)
        strip.dc.FillSolidRect(i * cellWidth, 0, cellWidth, 56, StampColour(i));
    strip.dc.SelectObject(strip.old);
    list->Add(&strip.bitmap, RGB(255, 255, 255));
    strip.old = strip.dc.SelectObject(&strip.bitmap);
}

class CStampDlg : public CMyDialog
{
  public:
    CStampDlg() : CMyDialog(kTestTemplate, nullptr) { m_stateField = "state"; }
};

TEST_F(DialogDrawTest, StateStampIsChosenByTableOrderTypeAndState)
{
    struct Case {
        const char* table;
        const char* orderType;
        const char* state;
        int image; // -1: no stamp
        bool stateStrip;
    };
    const Case cases[] = {
        {"WMS_ORDER", "in", "waiting", 2, true},        {"WMS_ORDER", "out", "waiting", 1, true},
        {"WMS_ORDER", "", "waiting", 2, false},         {"WMS_PURCHASE_ORDER", "", "waiting", -1, true},
        {"WMS_SALES_ORDER", "", "waiting", -1, true},   {"WMS_SALES_ORDER", "", "done", 10, true},
        {"WMS_IN_ORDER", "", "done", 6, true},          {"WMS_OUT_ORDER", "", "verified", 14, true},
        {"POLICY_BILL", "", "done", -1, false},         {"RZ_SHIPPING_ORDER", "", "done", 10, true},
        {"POLICY_BILL", "", "waiting", 10, false},      {"RZ_SHIPPING_ORDER", "", "arrived", 4, false},
        {"RZ_SHIPPING_ORDER", "", "doing", -1, false},  {"RZ_SHIPPING_ORDER", "", "Waiting", -1, true},
        {"RZ_SHIPPING_ORDER", "", "confirmed", 14, true},
    };
    for (const Case& c : cases) {
        CStampDlg dialog;
        dialog.m_tableName = c.table;
        dialog.m_record.SetValue("order_type", c.orderType);
        dialog.m_record.SetValue("state", c.state);
        bool stateStrip = true;
        const int image = dialog.FindStateStamp(stateStrip);
        EXPECT_EQ(image, c.image) << c.table << " " << c.orderType << " " << c.state;
        if (c.image >= 0)
            EXPECT_EQ(stateStrip, c.stateStrip) << c.table << " " << c.state;
    }
}

TEST_F(DialogDrawTest, StampsArePaintedFromTheirStripsAtTheirPlaces)
{
    CStampDlg dialog;
    FillStampList(GetStateStampImages(), 118, 15);
    FillStampList(GetReceiptStampImages(), 80, 13);
    dialog.m_tableName = "RZ_SHIPPING_ORDER";
    dialog.m_record.SetValue("state", "working"); // 在途: receipt strip 3
    dialog.m_record.SetValue("receipt_state", "recved");
    const int places[] = {200, 10, 10, 80, 100, 80, 190, 80};
    std::copy(std::begin(places), std::end(places), dialog.m_stampPositions);

    Canvas canvas(320, 160);
    dialog.DrawStateStamp(&canvas.dc);
    dialog.DrawReceiptStateStamp(&canvas.dc);
    dialog.DrawReceiptStamp(&canvas.dc);
    dialog.DrawReturnedStamp(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(205, 15), StampColour(3));
    EXPECT_EQ(canvas.dc.GetPixel(279, 65), StampColour(3)); // 80 wide
    EXPECT_EQ(canvas.dc.GetPixel(281, 65), RGB(255, 255, 255));
    EXPECT_EQ(canvas.dc.GetPixel(15, 85), StampColour(5));  // 签收
    EXPECT_EQ(canvas.dc.GetPixel(105, 85), StampColour(6)); // 收回
    EXPECT_EQ(canvas.dc.GetPixel(175, 85), StampColour(6));
    EXPECT_EQ(canvas.dc.GetPixel(185, 85), RGB(255, 255, 255)); // 收回 is 80 wide
    EXPECT_EQ(canvas.dc.GetPixel(195, 85), RGB(255, 255, 255)); // not returned: no 返厂
    dialog.m_record.SetValue("receipt_state", "returned");
    dialog.DrawReturnedStamp(&canvas.dc);
    EXPECT_EQ(canvas.dc.GetPixel(195, 85), StampColour(7));

    // A warehouse inbound order in "working" takes 上架中 from the state strip.
    dialog.m_tableName = "WMS_IN_ORDER";
    Canvas second(320, 160);
    dialog.DrawStateStamp(&second.dc);
    EXPECT_EQ(second.dc.GetPixel(300, 60), StampColour(7)); // 118 wide
    // An unknown state paints nothing.
    dialog.m_record.SetValue("state", "lost");
    Canvas third(320, 160);
    dialog.DrawStateStamp(&third.dc);
    EXPECT_EQ(RenderCount(third.dc, CRect(0, 0, 320, 160)), 0);
}

TEST_F(DialogDrawTest, PaintingTheWindowAddsTheStateStampOnlyWhenSwitchedOn)
{
    FillStampList(GetReceiptStampImages(), 80, 13);
    for (int on : {0, 1}) {
        CStampDlg dialog;
        dialog.SetDialogSize(300, 200);
        dialog.m_tableName = "RZ_SHIPPING_ORDER";
        dialog.m_record.SetValue("state", "invalid"); // 作废: receipt strip 0
        dialog.m_showStateStamp = on;
        dialog.m_stampPositions[0] = 150;
        dialog.m_stampPositions[1] = 100;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.ShowWindow(SW_SHOW);
        const Snapshot shot = RenderWindow(dialog.GetSafeHwnd());
        EXPECT_EQ(shot.Pixel(160, 110) == StampColour(0), on == 1) << on;
        dialog.DestroyWindow();
    }
}

} // namespace
