// 费用项维护 on the fake service's order types and fee items: an order type's items loaded in
// full, a reply for a type chosen before dropped, the up and down moves and the save numbered
// in the shown order, the buttons by row and right, and the editor of one item.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/wms/fees/feeitems/OrderFeeItemDlg.h"
#include "Tavo/wms/fees/feeitems/OrderFeeItemMgSubDlg.h"

#include "Tavo/core/ProgramResources.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

class OrderFeeItemPageTest : public WmsFeeTest
{
  protected:
    std::unique_ptr<COrderFeeItemMgSubDlg> OpenFeeItems()
    {
        auto page = std::make_unique<COrderFeeItemMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 6; },
            10000));
        return page;
    }
    static CMyListCtrl* ItemsOf(COrderFeeItemMgSubDlg& page)
    {
        CControlItem* list = page.FindItem(COrderFeeItemMgSubDlg::kItems);
        return list ? static_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Makes the order type of that name current, as a click in the left list does.
    static void ChooseType(COrderFeeItemMgSubDlg& page, const char* orderName)
    {
        CMyListCtrl* types = page.GetMainListControl();
        for (int pos = 0; pos < types->GetItemCount(); ++pos)
            if (types->GetItemData(types->GetRowId(pos))->GetValue("order_name") == orderName)
                (void)types->SetCurSel(pos);
        page.OnItemChanged(0, page.FindItem(COrderFeeItemMgSubDlg::kTypes)->id);
    }
    static std::vector<std::string> FeeNames(CMyListCtrl& grid)
    {
        std::vector<std::string> names;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            names.push_back(grid.GetItemData(grid.GetRowId(pos))->GetValue("fee_name").str());
        return names;
    }
    bool ShowsItems(COrderFeeItemMgSubDlg& page, std::vector<std::string> names)
    {
        const bool shown = platform::test::PumpUntil(
            [&] { return ItemsOf(page) && FeeNames(*ItemsOf(page)) == names; }, 10000);
        if (!shown && ItemsOf(page))
            for (const std::string& name : FeeNames(*ItemsOf(page)))
                ADD_FAILURE() << "shown: " << name;
        return shown;
    }
};

const std::vector<std::string> kInFees = {"in_fee", "unloading_fee", "forklift_fee", "label_fee"};

} // namespace

TEST_F(OrderFeeItemPageTest, AnOrderTypesItemsComeInFullAndAnEarlierChoiceIsDropped)
{
    fees.Grant("order_fee_item_update");
    auto page = OpenFeeItems();
    // Two rows a request: the four stock-in items come in two chunks and a last empty one.
    page->m_pageSize = 2;
    ChooseType(*page, "WMS_ORDER_IN");
    ASSERT_TRUE(ShowsItems(*page, kInFees));
    EXPECT_EQ(SentField("/api/queryOrderFeeItem", "order_name_id"), "1204");
    EXPECT_GE(fake.CallsTo("/api/queryOrderFeeItem").size(), 2u);

    // Chosen one after the other before any answer: only the last type's items show.
    ChooseType(*page, "WMS_ORDER_IN");
    ChooseType(*page, "WMS_ORDER_OUT");
    ASSERT_TRUE(ShowsItems(*page, {"out_fee", "loading_fee"}));
    // The stock-in chunks still on their way are dropped when they come.
    ASSERT_TRUE(WaitUntilDone());
    EXPECT_EQ(FeeNames(*ItemsOf(*page)), (std::vector<std::string>{"out_fee", "loading_fee"}));
}

TEST_F(OrderFeeItemPageTest, MovedItemsAreSavedNumberedInTheirShownOrder)
{
    fees.Grant("order_fee_item_update");
    auto page = OpenFeeItems();
    ChooseType(*page, "WMS_ORDER_IN");
    ASSERT_TRUE(ShowsItems(*page, kInFees));
    CMyListCtrl& grid = *ItemsOf(*page);
    (void)grid.SetCurSel(0);
    page->UpdateButtons();
    EXPECT_FALSE(Enabled(*page, page->FindItem("up")->id));
    EXPECT_TRUE(Enabled(*page, page->FindItem("down")->id));
    EXPECT_FALSE(Enabled(*page, 1901));
    page->OnCommandId(0, page->FindItem("down")->id);
    page->OnCommandId(0, page->FindItem("down")->id);
    ASSERT_EQ(FeeNames(grid),
              (std::vector<std::string>{"unloading_fee", "forklift_fee", "in_fee", "label_fee"}));
    EXPECT_TRUE(Enabled(*page, 1901));
    page->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateOrderFeeItem"));
    const SentItems sent = ItemsSentTo("/api/updateOrderFeeItem");
    ASSERT_EQ(sent.size(), 4u);
    const char* order[] = {"1502", "1503", "1501", "1504"};
    for (size_t k = 0; k < sent.size(); ++k) {
        EXPECT_NE(std::find(sent[k].begin(), sent[k].end(), std::string("id=") + order[k]), sent[k].end())
            << k;
        EXPECT_NE(std::find(sent[k].begin(), sent[k].end(), "iseq=" + std::to_string(k + 1)), sent[k].end())
            << k;
    }
    EXPECT_EQ(StoredField(fake.RecordStore(), kOrderFeeItemRecords, "1501", "iseq"), "3");
    // Read again, the type lists its items in the saved order.
    ChooseType(*page, "WMS_ORDER_OUT");
    ASSERT_TRUE(ShowsItems(*page, {"out_fee", "loading_fee"}));
    ChooseType(*page, "WMS_ORDER_IN");
    EXPECT_TRUE(ShowsItems(*page, {"unloading_fee", "forklift_fee", "in_fee", "label_fee"}));
}

TEST_F(OrderFeeItemPageTest, WithoutTheRightMovedItemsAreNotSaved)
{
    const auto stored = StoredField(fake.RecordStore(), kOrderFeeItemRecords, "1501", "iseq");
    auto page = OpenFeeItems();
    ChooseType(*page, "WMS_ORDER_IN");
    ASSERT_TRUE(ShowsItems(*page, kInFees));
    (void)ItemsOf(*page)->SetCurSel(0);
    page->OnCommandId(0, page->FindItem("down")->id);
    ASSERT_EQ(FeeNames(*ItemsOf(*page)),
              (std::vector<std::string>{"unloading_fee", "in_fee", "forklift_fee", "label_fee"}));
    // 保存 reaches the page from its key as well as from the button the user does not see.
    page->OnCommandId(0, 1901);
    // The next type's items are asked for after anything the save would have sent.
    const size_t queries = fake.CallsTo("/api/queryOrderFeeItem").size();
    ChooseType(*page, "WMS_ORDER_OUT");
    ASSERT_TRUE(AwaitPost("/api/queryOrderFeeItem", queries + 1));
    EXPECT_TRUE(fake.CallsTo("/api/updateOrderFeeItem").empty());
    EXPECT_EQ(StoredField(fake.RecordStore(), kOrderFeeItemRecords, "1501", "iseq"), stored);
}

TEST_F(OrderFeeItemPageTest, ButtonsFollowTheRowAndTheRight)
{
    const struct {
        bool right;
        bool saveAndModify;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        fees.rights.Clear();
        if (c.right)
            fees.Grant("order_fee_item_update");
        auto page = OpenFeeItems();
        EXPECT_EQ(page->FindItemById(kCmdSave) != nullptr, c.saveAndModify);
        EXPECT_EQ(page->FindItemById(kCmdModify) != nullptr, c.saveAndModify);
        EXPECT_NE(page->FindItemById(kCmdQuery), nullptr);
        // One item: neither up nor down.
        ChooseType(*page, "WMS_GOODS_STOCK");
        ASSERT_TRUE(ShowsItems(*page, {"storage_fee"}));
        (void)ItemsOf(*page)->SetCurSel(0);
        page->UpdateButtons();
        EXPECT_FALSE(Enabled(*page, page->FindItem("up")->id));
        EXPECT_FALSE(Enabled(*page, page->FindItem("down")->id));
        page->DestroyWindow();
    }
}

TEST_F(OrderFeeItemPageTest, TheEditorLoadsOneItemAndSavesItByItsId)
{
    COrderFeeItemDlg editor(&host);
    editor.SetDialogSize(400, 500);
    editor.m_record.SetValue("id", "1504");
    editor.m_record.SetValue("order_name", "WMS_ORDER_IN");
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* name = editor.FindItemIn("ORDER_FEE_ITEM", "fee_name");
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return name->GetValue() == "label_fee"; }, 10000));
    EXPECT_EQ(SentField("/api/queryOrderFeeItem", "id"), "1504");
    editor.OnModify(0, 1938);
    // Values are kept as the wire has them.
    editor.FindItemIn("ORDER_FEE_ITEM", "fee_price_descr")
        ->SetValue(CString(platform::GbkToUtf8String("贴标单价")));
    editor.SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateOrderFeeItem"));
    const SentItems sent = ItemsSentTo("/api/updateOrderFeeItem");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=1504"), sent[0].end());
    EXPECT_EQ(StoredField(fake.RecordStore(), kOrderFeeItemRecords, "1504", "fee_price_descr"),
              platform::GbkToUtf8String("贴标单价"));
    EXPECT_TRUE(fake.CallsTo("/api/insertOrderFeeItem").empty());
    editor.DestroyWindow();
}

// The up and down buttons as drawn from the program's pictures: nothing dark beside a picture
// (the space of a button wider than its picture), and each picture whole down to its border.
TEST_F(OrderFeeItemPageTest, TheUpAndDownButtonsShowTheirWholePictureWithNothingDarkBeside)
{
    RegisterProgramResources();
    auto page = OpenFeeItems();
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    const auto dark = [](COLORREF c) { return GetRValue(c) < 60 && GetGValue(c) < 60 && GetBValue(c) < 60; };
    // The pictures' border (grey while no item is chosen and both buttons are off).
    const auto border = [](COLORREF c) {
        return std::abs(GetRValue(c) - 176) <= 24 && std::abs(GetGValue(c) - 190) <= 24 &&
               std::abs(GetBValue(c) - 206) <= 24;
    };
    for (const char* name : {"up", "down"}) {
        SCOPED_TRACE(name);
        CControlItem* button = page->FindItem(name);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->window, nullptr);
        EXPECT_FALSE(button->window->IsWindowEnabled());
        CRect box;
        button->window->GetWindowRect(&box);
        page->ScreenToClient(&box);
        int darkPixels = 0;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left - 4; x < box.right + 4; ++x)
                darkPixels += dark(shot.Pixel(x, y)) ? 1 : 0;
        EXPECT_EQ(darkPixels, 0) << "box " << box.left << "," << box.top << "-" << box.right << ","
                                 << box.bottom;
        // The border closes the picture at its foot, under the arrow.
        EXPECT_TRUE(border(shot.Pixel(box.CenterPoint().x, box.bottom - 1)))
            << std::hex << shot.Pixel(box.CenterPoint().x, box.bottom - 1);
    }
}
