// The editor as the user sees it: a saved sample waybill rendered whole, checked by what the
// picture shows where the form puts it.
#include "WaybillEditorFixture.h"

#include <cstdlib>

namespace
{

using WaybillEditorPicture = WaybillEditorTest;

TEST_F(WaybillEditorPicture, SavedWaybillRendersItsFormGoodsAndButtons)
{
    CTestWaybillEditor& dlg = OpenSaved("60001");
    dlg.ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    const platform::test::Snapshot shot = platform::test::RenderWindow(dlg.GetSafeHwnd());
    if (const char* keep = std::getenv("TAVO_KEEP_WAYBILL_PNG"))
        (void)shot.SavePng(keep);
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 748);
    const int band = dlg.m_captionHeight;
    // The form's background is the editor's grey; the title is drawn on it.
    CControlItem* title = dlg.FindItem("title");
    ASSERT_NE(title, nullptr);
    CRect titleRect = title->name_rc;
    titleRect.OffsetRect(0, band);
    EXPECT_EQ(shot.Pixel(5, band + 60), RGB(239, 239, 239));
    EXPECT_GT(shot.CountDifferent(titleRect, RGB(239, 239, 239)), 500);
    // Both goods rows of the sample show in the grid, in its own colours.
    ASSERT_NE(Goods(), nullptr);
    EXPECT_EQ(Goods()->GetItemCount(), 2);
    CControlItem* list = dlg.FindItem(CRZTMSShippingOrderDlg::kGoodsList);
    CRect rows = list->value_rc;
    rows.OffsetRect(0, band);
    rows.top += 30;
    rows.bottom = rows.top + 40;
    EXPECT_GT(shot.CountDifferent(rows, RGB(240, 240, 240)), 1000);
    // The record buttons stand in the bottom band; the caption bar names the waybill.
    EXPECT_EQ(dlg.GetCaptionText(), CString("运单信息【HZ2612130001】"));
    EXPECT_GT(shot.CountDifferent(CRect(20, 700, 500, 740), RGB(239, 239, 239)), 2000);
    // Mandatory and fee fields carry their colours.
    EXPECT_EQ(Field("total_fee")->text_color, RGB(200, 0, 0));
    EXPECT_EQ(Field("delivery_type")->value_color, RGB(255, 0, 0));
}

} // namespace
