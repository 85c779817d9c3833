// 大车直送 in a real transport-order dialog on the sample order 71001: which list a loaded row
// stands in, a move refused for arrived goods, a reply whose ids carry leading zeros, and the
// save of the page's truck-delivery marks.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using DirectPage = CRZTMSTransportOrderDirectListSubPage;

class TransportOrderDirectListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        RegisterTransportOrderCreators();
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.SetField("transport_type", "ltll");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
        ASSERT_TRUE(editor);
        editor->SetRecordId("71001");
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(DirectPage::kTruckList) == 3; }, 10000));
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (editor)
            editor->DestroyWindow();
        editor.reset();
        TOrderPageTest::TearDown();
    }
    DirectPage& Page() { return *dynamic_cast<DirectPage*>(editor->m_directPage); }
    CMyListCtrl* GridOf(const char* list) { return ListGridOf(Page().FindItem(list)); }
    int Rows(const char* list)
    {
        if (editor->m_directPage == nullptr)
            return -1;
        CMyListCtrl* grid = GridOf(list);
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    CRZTableContainer& Shared() { return *editor->InfoPage()->SharedGoods(); }
    CRZTable& First() { return *Shared().Records().front(); }
    void Activate(const char* list)
    {
        CMyListCtrl* grid = GridOf(list);
        grid->SetCurSel(0);
        platform::test::ProcessEvents();
        Page().OnListActivate(0, Page().FindItem(list)->id);
    }

    std::unique_ptr<CRZTMSTransportOrderDlg> editor;
};

TEST_F(TransportOrderDirectListTest, OnlyARowMarkedExactlyOneStandsInTheDeliveryList)
{
    const struct {
        const char* mark;
        int delivered;
    } cases[] = {{"1", 1}, {"1.0", 0}, {" 1", 0}, {"true", 0}, {"", 0}, {"0", 0}};
    for (const auto& c : cases) {
        First().SetValue("is_truck_delivery", c.mark);
        Page().ReloadPage();
        EXPECT_EQ(Rows(DirectPage::kDeliveryList), c.delivered) << c.mark;
        EXPECT_EQ(Rows(DirectPage::kTruckList), 3 - c.delivered) << c.mark;
    }
    // The lists only borrow: the shared records outlive a reload.
    EXPECT_EQ(Shared().Records().size(), 3u);
}

TEST_F(TransportOrderDirectListTest, ArrivedGoodsAreNotMovedInEitherList)
{
    for (const char* mark : {"0", "1"}) {
        for (CRZTable* record : Shared().Records()) {
            record->SetValue("transport_order_state", "arrived");
            record->SetValue("is_truck_delivery", mark);
        }
        Page().ReloadPage();
        std::string warned;
        platform::test::PushModalAction([&warned](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warned = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Activate(std::string(mark) == "1" ? DirectPage::kDeliveryList : DirectPage::kTruckList);
        platform::test::ClearModalScript();
        EXPECT_EQ(warned, "该票货物已经到货，不能做大货送货处理，请取消【到货确认】后再操作！") << mark;
    }
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/setTruckDelivery").empty());
    EXPECT_TRUE(fake.CallsTo("/api/unsetTruckDelivery").empty());
}

TEST_F(TransportOrderDirectListTest, AReplyIdWithLeadingZerosMovesTheRowOfThatNumber)
{
    const std::string id = First().GetValue("id").str();
    CAPPParamItem items;
    CAPPParamItem* item = items.AddObject("item");
    item->AddChild("id", "000" + id);
    item->AddChild("is_truck_delivery", "1");
    Page().ApplyRowsToList(Page().FindItem(DirectPage::kTruckList), &items);
    EXPECT_EQ(Rows(DirectPage::kDeliveryList), 1);
    EXPECT_EQ(GridOf(DirectPage::kDeliveryList)->GetItemData(GridOf(DirectPage::kDeliveryList)->GetRowId(0)),
              &First());
}

TEST_F(TransportOrderDirectListTest, TheServicesDirtyMarkEnablesASaveOfEveryStoredRowsMark)
{
    EXPECT_FALSE(Page().IsDirty());
    Page().SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone(client));
    // Every stored row is sent with its mark; the reply clears the page's dirty state.
    First().SetValue("is_truck_dirty", "1");
    First().SetValue("is_truck_delivery", "1");
    Page().ReloadPage();
    EXPECT_TRUE(Page().IsDirty());
    const size_t before = fake.CallsTo("/api/updateRZTransportOrderRelateGoods").size();
    Page().SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransportOrderRelateGoods").size() > before; }, 10000));
    const std::string body = fake.CallsTo("/api/updateRZTransportOrderRelateGoods").back().json;
    for (const CRZTable* record : Shared().Records())
        EXPECT_NE(body.find("\"id\":\"" + record->GetValue("id").str() + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("is_truck_delivery":"1")"), std::string::npos) << body;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Page().IsDirty(); }, 10000));
    EXPECT_EQ(First().GetValue("is_truck_dirty"), "0");
}

} // namespace
