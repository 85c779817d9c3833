// An entry form on the order-entry base with the program's own item windows and pictures: a
// waybill container, a receivable twin on another table, a goods list, party, driver, vehicle
// and payment fields, driven against the fake service.

#include "Tavo/core/ProgramResources.h"
#include "Tavo/framework/RZBaseDlg.h"
#include "Tavo/framework/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/framework/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform::test;

namespace
{

class CWaybillHarnessDlg : public CRZBaseDlg
{
  public:
    CWaybillHarnessDlg() : CRZBaseDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        m_orderType = "shipping";
        m_captionHeight = 32;
        m_reconciledStampX = 148;
        m_verifiedStampX = 248;
        m_closedStampX = 348;
        m_reconciledStampY = m_verifiedStampY = m_closedStampY = 10;
        SetDialogSize(900, 520);
        form = Container("RZ_SHIPPING_ORDER", "container");
        int y = 60;
        for (const char* name : {"consignor_name", "consignor_phone", "consignee_name", "consignee_phone",
                                 "driver_name", "driver_phone", "vehicle_number", "settlement_type"})
            Field(form, name, "combo", y), y += 28;
        y = 60;
        for (const char* name : {"total_fee", "prepay", "collect", "card", "oil_card", "remark"})
            Field(form, name, "edit", y, 320), y += 28;
        twin = Container("RZ_T_ORDER_EXPENSE", "table");
        y = 60;
        for (const char* name : {"r_total_fee", "r_prepay", "r_collect"})
            Field(twin, name, "edit", y, 600), y += 28;
        goods = new CControlItem;
        goods->name = "RZ_SHIPPING_ORDER_GOODS_LIST";
        goods->type = "list";
        goods->value_rc.SetRect(20, 300, 880, 460);
        goods->AddColumn("goods_name", "货物名称", "string", 160, 40);
        goods->AddColumn("piece", "件数", "int", 80, 12);
        AddItem(goods);
    }
    BOOL OnInitDialog() override
    {
        AddRecordNavButtons();
        CRZBaseDlg::OnInitDialog();
        m_reconciledStampOn = m_verifiedStampOn = m_closedStampOn = 1;
        return TRUE;
    }
    CControlItem* Container(const char* name, const char* kind)
    {
        auto* item = new CControlItem;
        item->name = name;
        item->type = kind;
        item->db_type = "table";
        AddItem(item);
        return item;
    }
    static void Field(CControlItem* parent, const char* name, const char* kind, int y, int x = 20)
    {
        CControlItem* item = parent->AddItem(name, name, "", "string", kind, 0);
        item->name_rc.SetRect(x, y, x + 110, y + 24);
        item->value_rc.SetRect(x + 110, y, x + 250, y + 24);
    }
    CControlItem* form;
    CControlItem* twin;
    CControlItem* goods;
};

class OrderFormHarnessTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        RegisterProgramResources(); // the stamps and arrows
        itemWindows.Install();
    }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        itemWindows.Restore(); // before the base puts back the context it found
        DialogTestBase::TearDown();
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    CWaybillHarnessDlg dlg;
};

TEST_F(OrderFormHarnessTest, ThePictureShowsTheThreeStampsOfTheRecordAndTheNavigationArrows)
{
    dlg.m_record.SetValue("is_reconciled", "1");
    dlg.m_record.SetValue("is_verified", "1");
    dlg.m_record.SetValue("is_closed", "1");
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
    dlg.ShowWindow(SW_SHOW);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    const std::string path = std::string(::testing::TempDir()) + "order_form.png";
    ASSERT_TRUE(shot.SavePng(path.c_str()));
    ASSERT_EQ(shot.width, 900);

    // Each stamp is red ink inside its 64 x 32 box below the caption band, and nothing outside.
    const auto redPixels = [&](const CRect& box) {
        int red = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const COLORREF pixel = shot.Pixel(x, y);
                red += GetRValue(pixel) > 180 && GetGValue(pixel) < 110 && GetBValue(pixel) < 110 ? 1 : 0;
            }
        }
        return red;
    };
    for (int x : {148, 248, 348})
        EXPECT_GT(redPixels(CRect(x, 42, x + 64, 74)), 60) << x;
    EXPECT_EQ(redPixels(CRect(450, 42, 514, 74)), 0);

    // The arrows sit in the caption band, the next one 44 pixels right of the previous one.
    CControlItem* previous = dlg.FindItemById(CMyOrderDlg::kPreviousRecordId);
    CControlItem* next = dlg.FindItemById(CMyOrderDlg::kNextRecordId);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(previous->window, nullptr);
    CRect prevRect, nextRect;
    previous->window->GetWindowRect(&prevRect);
    next->window->GetWindowRect(&nextRect);
    dlg.ScreenToClient(&prevRect);
    dlg.ScreenToClient(&nextRect);
    EXPECT_EQ(prevRect.top, 4);
    EXPECT_EQ(prevRect.Width(), 24);
    EXPECT_EQ(nextRect.left - prevRect.left, 44);
    // White arrow strokes over the caption colour.
    EXPECT_GT(shot.CountDifferent(prevRect, dlg.m_captionColor), 20);
    EXPECT_GT(shot.CountDifferent(nextRect, dlg.m_captionColor), 20);
}

TEST_F(OrderFormHarnessTest, StampsNeedTheirSwitchAndAFlagOfExactlyOne)
{
    dlg.m_record.SetValue("is_reconciled", "true");
    dlg.m_record.SetValue("is_verified", "1");
    dlg.m_record.SetValue("is_closed", "1");
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
    dlg.m_closedStampOn = 0;
    dlg.ShowWindow(SW_SHOW);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    const COLORREF background = shot.Pixel(140, 80);
    EXPECT_EQ(shot.CountDifferent(CRect(148, 42, 212, 74), background), 0); // "true" is no flag
    EXPECT_GT(shot.CountDifferent(CRect(248, 42, 312, 74), background), 60);
    EXPECT_EQ(shot.CountDifferent(CRect(348, 42, 412, 74), background), 0); // switched off
}

} // namespace
