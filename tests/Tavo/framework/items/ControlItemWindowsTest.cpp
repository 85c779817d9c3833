#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiObject.h"

#include <cstring>
#include <vector>

namespace
{

LOGFONT FontOf(HFONT font)
{
    LOGFONT logFont = {};
    EXPECT_NE(::GetObject(font, sizeof logFont, &logFont), 0);
    return logFont;
}

// A form with two radio groups in the tab order and one outside it, owned by the host.
class ItemWindows : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        labelFont = ::CreateFont(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        services.labelFont = labelFont;
        form.owner = FakeOwner();
        form.type = "container";
        pay = AddRadio("pay_mode", 0, {{"1", "现付"}, {"2", "到付"}, {"3", "月结"}});
        pay->db_type = "string";
        pay->GetChild(1)->name_font_size = 12;
        pay->GetChild(1)->name_font_weight = 700;
        pay->GetChild(1)->namealign |= kAlignItalic;
        pickup = AddRadio("pickup", 1, {{"0", "自提"}, {"1", "送货"}});
        extra = AddRadio("extra", -1, {{"a", "甲"}});
    }
    void TearDown() override
    {
        item_windows::DestroyControls(form);
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(labelFont));
        FrameworkWindowTest::TearDown();
    }
    CControlItem* AddRadio(const char* itemName, int tabOrder,
                           std::vector<std::pair<const char*, const char*>> choices)
    {
        CControlItem* radio = form.AddItem(itemName, nullptr, nullptr, nullptr, "radio", 0);
        radio->tab_order = tabOrder;
        for (const auto& [choiceName, caption] : choices)
            radio->AddItem(choiceName, caption, nullptr, nullptr, nullptr, 0);
        return radio;
    }
    static bool Checked(const CControlItem* choice)
    {
        return choice->window->SendMessage(BM_GETCHECK) == BST_CHECKED;
    }
    CFakeItemWindowServices services;
    HFONT labelFont = nullptr;
    CControlItem form;
    CControlItem* pay = nullptr;
    CControlItem* pickup = nullptr;
    CControlItem* extra = nullptr;
};

TEST_F(ItemWindows, RadioChoicesGetButtonsWithTheirIdsStylesCaptionsAndFonts)
{
    item_windows::CreateControls(form, &host, 0);
    const int expectedIds[] = {2501, 2502, 2503};
    for (int i = 0; i < pay->GetChildCount(); ++i) {
        const CControlItem* choice = pay->GetChild(i);
        ASSERT_NE(choice->window, nullptr);
        EXPECT_EQ(choice->window->GetDlgCtrlID(), expectedIds[i]);
        EXPECT_EQ(choice->window->GetStyle(), 0x50010004u);
        EXPECT_EQ(choice->window->GetParent(), &host);
        CString caption;
        choice->window->GetWindowText(caption);
        EXPECT_EQ(caption, choice->displayname);
    }
    EXPECT_EQ(pay->window, nullptr);
    const auto font = [](const CControlItem* item) {
        return reinterpret_cast<HFONT>(item->window->SendMessage(WM_GETFONT));
    };
    EXPECT_EQ(font(pay->GetChild(0)), labelFont);
    const LOGFONT own = FontOf(font(pay->GetChild(1)));
    EXPECT_EQ(own.lfHeight, -16); // 12 points at 96 dpi
    EXPECT_EQ(own.lfWeight, 700);
    EXPECT_EQ(own.lfItalic, 1);
    EXPECT_EQ(own.lfCharSet, GB2312_CHARSET);
    EXPECT_STREQ(own.lfFaceName, "微软雅黑");
}

TEST_F(ItemWindows, TabOrderFollowsTheOrderOfCreation)
{
    // The dialog makes the items of the tab order first, then the rest.
    item_windows::CreateControls(form, &host, 2);
    EXPECT_EQ(pay->GetChild(0)->window, nullptr);
    ASSERT_NE(extra->GetChild(0)->window, nullptr);
    item_windows::CreateControls(form, &host, 1);
    ASSERT_NE(pickup->GetChild(1)->window, nullptr);
    std::vector<int> order;
    for (CWnd* child = host.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        order.push_back(child->GetDlgCtrlID());
    EXPECT_EQ(order, (std::vector<int>{2508, 2501, 2502, 2503, 2505, 2506}));
}

TEST_F(ItemWindows, ModeOneMakesOnlyTheItemsWithATabOrder)
{
    item_windows::CreateControls(form, &host, 1);
    EXPECT_NE(pay->GetChild(2)->window, nullptr);
    EXPECT_NE(pickup->GetChild(0)->window, nullptr);
    EXPECT_EQ(extra->GetChild(0)->window, nullptr);
    CWnd* before = pay->GetChild(0)->window;
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(pay->GetChild(0)->window, before); // made windows are left alone
    EXPECT_NE(extra->GetChild(0)->window, nullptr);
}

TEST_F(ItemWindows, RadioValuesAreShownAndCollectedThroughTheButtons)
{
    pay->value = "2";
    item_windows::CreateControls(form, &host, 0);
    EXPECT_FALSE(Checked(pay->GetChild(0)));
    EXPECT_TRUE(Checked(pay->GetChild(1)));
    pay->ShowValue("3");
    EXPECT_TRUE(Checked(pay->GetChild(2)));
    EXPECT_FALSE(Checked(pay->GetChild(1)));

    form.name = "order";
    form.db_type = "table";
    CAPPParamItem params;
    form.CollectParams(&params, TRUE);
    const CAPPParamItem* order = params.FindChild("order");
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->GetChildValue("pay_mode"), "3");
}

TEST_F(ItemWindows, AnEmptyValueUnchecksEveryChoiceAndIsLeftOut)
{
    pay->value = "2";
    item_windows::CreateControls(form, &host, 0);
    pay->ShowValue("");
    for (const CControlItem* choice : pay->GetChildren())
        EXPECT_FALSE(Checked(choice));
    CAPPParamItem none;
    pay->CollectParams(&none, TRUE);
    EXPECT_TRUE(none.children.empty());
}

TEST_F(ItemWindows, DestroyingKeepsTheItemsAndEnablingMarksTheState)
{
    item_windows::CreateControls(form, &host, 0);
    HWND button = pay->GetChild(0)->window->GetSafeHwnd();
    item_windows::Enable(form, FALSE);
    EXPECT_EQ(pay->state & 0x4, 0u);
    item_windows::Enable(form, TRUE);
    EXPECT_EQ(pay->GetChild(0)->state & 0x4, 0x4u);
    item_windows::DestroyControls(form);
    EXPECT_FALSE(::IsWindow(button));
    EXPECT_EQ(pay->GetChild(0)->window, nullptr);
    EXPECT_EQ(pay->GetChildCount(), 3);
    EXPECT_EQ(form.LookupItem("pickup", FALSE), pickup);
}

TEST_F(ItemWindows, DeletingAnItemReleasesItsWindows)
{
    item_windows::CreateControls(form, &host, 0);
    HWND button = extra->GetChild(0)->window->GetSafeHwnd();
    form.RemoveChildrenByName("extra");
    EXPECT_FALSE(::IsWindow(button));
}

TEST_F(ItemWindows, TextItemsShowTheirValueAsCaption)
{
    CControlItem* text = form.AddItem("note", "旧", nullptr, nullptr, "text", 0);
    text->value = U8(u8"新说明");
    text->name_font_size = 9;
    item_windows::CreateControls(form, &host, 0);
    EXPECT_EQ(text->displayname, "新说明");
    ASSERT_NE(text->name_font, nullptr);
    EXPECT_EQ(FontOf(text->name_font).lfHeight, -12);
    EXPECT_EQ(text->window, nullptr);
}

TEST_F(ItemWindows, FontsNeedAWindowForTheirDeviceContext)
{
    CControlItem loose;
    loose.name_font_size = 10;
    item_windows::CreateItemFont(loose, nullptr, TRUE);
    EXPECT_EQ(loose.name_font, nullptr);
    loose.value_font_size = 0;
    item_windows::CreateItemFont(loose, &host, FALSE);
    EXPECT_EQ(loose.value_font, nullptr);
    item_windows::CreateItemFont(loose, &host, TRUE);
    EXPECT_NE(loose.name_font, nullptr);
}

} // namespace

namespace
{

TEST_F(ItemWindows, CheckBoxIsMadeCheckedFromItsDefaultAndReportsItOnce)
{
    platform::test::MessageRecorder recorder(host.GetSafeHwnd());
    CControlItem* insured = form.AddItem("need_insurance", "保价", nullptr, "bool", "checkbox", 0);
    insured->default_value = "1";
    insured->value_color = RGB(200, 0, 0);
    CControlItem* plain = form.AddItem("is_back", "返程", "0", "bool", "checkbox", 0);
    item_windows::CreateControls(form, &host, 0);
    platform::test::ProcessEvents();

    ASSERT_NE(insured->window, nullptr);
    EXPECT_EQ(insured->window->GetDlgCtrlID(), insured->id);
    EXPECT_EQ(insured->window->GetStyle(), 0x50010000u);
    EXPECT_EQ(static_cast<CMyCheckBox*>(insured->window)->m_font, labelFont);
    const auto reports = recorder.Messages(WM_MY_NOTIFY);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].wParam, NOTIFY_TEXT_CHANGED);
    EXPECT_EQ(reports[0].lParam, insured->id);

    EXPECT_EQ(insured->GetValue(), "1");
    EXPECT_EQ(insured->GetText(), "是");
    EXPECT_EQ(plain->GetValue(), "0");
    plain->ShowValue("1");
    EXPECT_EQ(plain->GetValue(), "1");

    CAPPParamItem params;
    plain->CollectParams(&params, TRUE);
    EXPECT_EQ(params.GetChildValue("is_back"), "1");
    item_windows::ClearAll(form);
    EXPECT_EQ(plain->GetValue(), "0");
    EXPECT_TRUE(insured->value.IsEmpty());
}

} // namespace
