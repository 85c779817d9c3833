// 大车直送 in a real transport-order dialog on the sample order 71001: which list a loaded row
// stands in, a move refused for arrived goods, a reply whose ids carry leading zeros, and the
// save of the page's truck-delivery marks.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using DirectPage = CRZTMSTransportOrderDirectListSubPage;

// Each test starts from an open dialog whose truck list has already loaded three rows. The tests
// then change the goods records, call the page's own methods and read the result from the grids,
// from the calls the fake service took or from the print layout. The records belong to the
// container reached through the info page, and both lists show rows of that one container. A value
// set on a record therefore appears in the lists only after the page is reloaded.
class TransportOrderDirectListTest : public TOrderPageTest
{
  protected:
    // The department, the clerk and the dialog creators are in place before the dialog is made,
    // because it is created by name and its header form takes the clerk's name as a default.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        login->employeeName = "李明";
        RegisterTransportOrderCreators();
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.SetField("transport_type", "ltll");
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        // Ownership passes from the base pointer to editor. A dialog of another class would leave
        // editor null, and the assertion below then ends the set-up before the test body runs.
        editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
        ASSERT_TRUE(editor);
        editor->SetRecordId("71001");
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The rows arrive through the message loop, so the set-up pumps until they are there. Rows
        // gives -1 while the page or its grid does not exist yet, which lets the condition be
        // polled from the start.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows(DirectPage::kTruckList) == 3; }, 10000));
    }
    // Scripted modal actions go first, so that one left over from a failed test cannot answer a
    // later box. The window is destroyed before its C++ object, and both go before the base class
    // takes down the host they were created on. The null check covers a set-up that stopped early.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (editor)
            editor->DestroyWindow();
        editor.reset();
        TOrderPageTest::TearDown();
    }
    // Dereferences the cast unchecked, so it may be used only once the page exists. SetUp's wait
    // for three rows has established that for every test body.
    DirectPage& Page() { return *dynamic_cast<DirectPage*>(editor->m_directPage); }
    CMyListCtrl* GridOf(const char* list) { return ListGridOf(Page().FindItem(list)); }
    // A missing page or grid gives -1, which keeps it apart from an existing but empty list with
    // 0.
    int Rows(const char* list)
    {
        if (editor->m_directPage == nullptr)
            return -1;
        CMyListCtrl* grid = GridOf(list);
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    CRZTableContainer& Shared() { return *editor->InfoPage()->SharedGoods(); }
    CRZTable& First() { return *Shared().Records().front(); }
    // Selects the row at position 0 and lets the selection's messages run, then calls the page's
    // activation handler directly with the list's control id instead of sending mouse input. The
    // list must hold at least one row.
    void Activate(const char* list)
    {
        CMyListCtrl* grid = GridOf(list);
        grid->SetCurSel(0);
        platform::test::ProcessEvents();
        Page().OnListActivate(0, Page().FindItem(list)->id);
    }

    // Owned here and null outside the span from SetUp to TearDown. DestroyWindow has to run before
    // the pointer is reset.
    std::unique_ptr<CRZTMSTransportOrderDlg> editor;
};

// The order's header values the printed goods list reads, in the order the form keeps them: the
// truck's sums, the trip's values, the oil card; its maker is the signed-in clerk until the order
// names one.
TEST_F(TransportOrderDirectListTest, TheHeaderFormKeepsThePrintedValuesInOrderWithTheClerkAsMaker)
{
    const CControlItem* form = Page().FindItem(DirectPage::kTable);
    ASSERT_NE(form, nullptr);
    // The names are compared as one whole list, so a missing, an extra or a swapped field fails
    // the test just as a renamed one does.
    std::vector<std::string> names;
    for (const CControlItem* child : form->GetChildren())
        names.emplace_back(child->name.str());
    const std::vector<std::string> expected = {"title",
                                               "id",
                                               "s_total_fee",
                                               "profit",
                                               "collection_fee_sum",
                                               "collect_freight",
                                               "back_money",
                                               "creator_name",
                                               "loading_header_name",
                                               "number",
                                               "dispatch_station_name",
                                               "dest_station_name",
                                               "dispatch_time",
                                               "expect_arrived_time",
                                               "vehicle_number",
                                               "driver_name",
                                               "driver_phone",
                                               "freight",
                                               "prepay",
                                               "receipt_pay",
                                               "collect",
                                               "oil_card"};
    EXPECT_EQ(names, expected);
    ASSERT_NE(form->FindItemSz("creator_name"), nullptr);
    // The clerk's name is looked for in the default and not in the value, which leaves the value
    // free for the maker the order itself names.
    EXPECT_EQ(form->FindItemSz("creator_name")->default_value, "李明");
    ASSERT_NE(form->FindItemSz("collect"), nullptr);
    EXPECT_EQ(form->FindItemSz("collect")->displayname, "到付");
    EXPECT_EQ(form->FindItemSz("collect")->db_type, "float");
}

TEST_F(TransportOrderDirectListTest, OnlyARowMarkedExactlyOneStandsInTheDeliveryList)
{
    // The mark is compared as text, not as a number or a truth value. "1.0" and " 1" would both
    // read as one, yet their row stays in the truck list.
    const struct {
        const char* mark;
        int delivered;
    } cases[] = {{"1", 1}, {"1.0", 0}, {" 1", 0}, {"true", 0}, {"", 0}, {"0", 0}};
    for (const auto& c : cases) {
        First().SetValue("is_truck_delivery", c.mark);
        Page().ReloadPage();
        EXPECT_EQ(Rows(DirectPage::kDeliveryList), c.delivered) << c.mark;
        // The two lists split the same three records, so a row gained by one is lost by the other:
        // a mark of "1" gives 1 and 2, and the other marks give 0 and 3.
        EXPECT_EQ(Rows(DirectPage::kTruckList), 3 - c.delivered) << c.mark;
    }
    // The lists only borrow: the shared records outlive a reload.
    EXPECT_EQ(Shared().Records().size(), 3u);
}

TEST_F(TransportOrderDirectListTest, ArrivedGoodsAreNotMovedInEitherList)
{
    // Giving all three records the same mark puts them into one list, so the list activated below
    // has a row at position 0 in both passes: the truck list for "0", the delivery list for "1".
    for (const char* mark : {"0", "1"}) {
        for (CRZTable* record : Shared().Records()) {
            record->SetValue("transport_order_state", "arrived");
            record->SetValue("is_truck_delivery", mark);
        }
        Page().ReloadPage();
        std::string warned;
        // The warning is modal and Activate does not return until it closes, so the answer is
        // queued beforehand. It copies the text out while the box still exists and then ends it.
        platform::test::PushModalAction([&warned](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warned = shown->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Activate(std::string(mark) == "1" ? DirectPage::kDeliveryList : DirectPage::kTruckList);
        // If no warning came up, the queued action is still waiting. Clearing it keeps it out of
        // the next pass, and the empty text then fails the comparison below.
        platform::test::ClearModalScript();
        EXPECT_EQ(warned, "该票货物已经到货，不能做大货送货处理，请取消【到货确认】后再操作！") << mark;
    }
    // An absent call proves something only once the client is idle. Without this wait a request
    // still on its way would be missed by the two checks that follow.
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/setTruckDelivery").empty());
    EXPECT_TRUE(fake.CallsTo("/api/unsetTruckDelivery").empty());
}

TEST_F(TransportOrderDirectListTest, AReplyIdWithLeadingZerosMovesTheRowOfThatNumber)
{
    // The reply is built by hand with zeros before the id, so an id of 5 would arrive as "0005". A
    // comparison of texts would find no row; the match has to be made on the number.
    const std::string id = First().GetValue("id").str();
    CAPPParamItem items;
    CAPPParamItem* item = items.AddObject("item");
    item->AddChild("id", "000" + id);
    item->AddChild("is_truck_delivery", "1");
    Page().ApplyRowsToList(Page().FindItem(DirectPage::kTruckList), &items);
    EXPECT_EQ(Rows(DirectPage::kDeliveryList), 1);
    // The grid row must point at the very same record object. An equal copy built from the reply
    // would show the same cells but would no longer be the shared record.
    EXPECT_EQ(GridOf(DirectPage::kDeliveryList)->GetItemData(GridOf(DirectPage::kDeliveryList)->GetRowId(0)),
              &First());
}

TEST_F(TransportOrderDirectListTest, TheServicesDirtyMarkEnablesASaveOfEveryStoredRowsMark)
{
    EXPECT_FALSE(Page().IsDirty());
    // This first save runs on a page without changes. Waiting for the client to finish keeps
    // anything it may have sent from being counted as the work of the second save.
    Page().SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone(client));
    // Every stored row is sent with its mark; the reply clears the page's dirty state.
    First().SetValue("is_truck_dirty", "1");
    // Only the first record is marked dirty, while the save below is expected to carry all three.
    First().SetValue("is_truck_delivery", "1");
    Page().ReloadPage();
    EXPECT_TRUE(Page().IsDirty());
    // The fake keeps its calls for the whole test, so the second save is recognised by the count
    // growing past this number.
    const size_t before = fake.CallsTo("/api/updateRZTransportOrderRelateGoods").size();
    Page().SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateRZTransportOrderRelateGoods").size() > before; }, 10000));
    const std::string body = fake.CallsTo("/api/updateRZTransportOrderRelateGoods").back().json;
    // Looks for the id of every shared record in the raw body, including the two that were never
    // marked dirty.
    for (const CRZTable* record : Shared().Records())
        EXPECT_NE(body.find("\"id\":\"" + record->GetValue("id").str() + "\""), std::string::npos) << body;
    EXPECT_NE(body.find(R"("is_truck_delivery":"1")"), std::string::npos) << body;
    // The dirty state ends when the reply is handled, not when the request leaves, so it has to be
    // polled. The record's own mark is then back at "0".
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Page().IsDirty(); }, 10000));
    EXPECT_EQ(First().GetValue("is_truck_dirty"), "0");
}

TEST_F(TransportOrderDirectListTest, ThePrintLayoutListsTheTrucksGoodsUnderTheOrdersRowsOnEitherPageShape)
{
    // The title goes in as UTF-8, and the layout's caption below is compared with a plain literal,
    // so the page has to convert it on the way.
    login->departmentTitle = platform::GbkToUtf8String("华东分拨中心").c_str();
    login->employeeName = "李四";
    for (const int landscape : {0, 1}) {
        SCOPED_TRACE(landscape ? "across" : "upright");
        // The two shapes swap the same two sides. The expected rectangles are written in terms of
        // W and H, so right-bound and bottom-bound parts move with the page while the rest stays
        // put.
        const int W = landscape ? 2970 : 2100;
        const int H = landscape ? 2100 : 2970;
        // The caller owns the returned tree. Items found in it below are borrowed and end with
        // root at the close of each pass.
        const std::unique_ptr<CControlItem> root(Page().BuildPrintLayout("ltll_goods_list_white", landscape));
        ASSERT_TRUE(root);
        EXPECT_EQ(root->name, "RZ_TRANSPORT_ORDER");
        EXPECT_EQ(root->value_rc, CRect(0, 0, W, H));
        EXPECT_EQ(root->bk_color, RGB(240, 240, 240));
        EXPECT_EQ(root->text_color, RGB(16, 16, 16));
        const CControlItem* title = root->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, "华东分拨中心货物清单");
        EXPECT_EQ(title->name_rc, CRect(100, 50, W - 100, 190));
        // The two header rows, left to right, each cell inside the margins and after the last.
        const struct {
            std::vector<std::pair<const char*, const char*>> cells;
            int top;
        } rows[] = {{{{"number", "单　　号:"},
                      {"dispatch_station_name", "起运地:"},
                      {"dest_station_name", "目的地:"},
                      {"dispatch_time", "发车时间:"},
                      {"expect_arrived_time", "到达时间:"}},
                     190},
                    {{{"vehicle_number", "车号"},
                      {"driver_name", "司机"},
                      {"driver_phone", "电话"},
                      {"freight", "运费"},
                      {"prepay", "已付"},
                      {"receipt_pay", "回付"},
                      {"collect", "到付"},
                      {"oil_card", "油卡"}},
                     260}};
        for (const auto& row : rows) {
            // Carries the right edge of the last value to the next caption, so a gap or an overlap
            // between cells fails at the cell where it starts.
            int left = 100;
            for (const auto& [name, caption] : row.cells) {
                const CControlItem* field = root->FindItemSz(name);
                ASSERT_NE(field, nullptr) << name;
                EXPECT_EQ(field->displayname, caption);
                EXPECT_EQ(field->name_rc.top, row.top) << name;
                EXPECT_EQ(field->name_rc.bottom, row.top + 70) << name;
                EXPECT_EQ(field->name_rc.left, left) << name;
                EXPECT_LT(field->name_rc.right, field->value_rc.right) << name;
                left = field->value_rc.right;
            }
            // The last cell must end exactly on the right margin: 2000 on the upright page, 2870
            // across.
            EXPECT_EQ(left, W - 100);
        }
        // The truck goods list, its columns as the page shows them, under the rows.
        const CControlItem* list = root->FindItemSz(DirectPage::kTruckList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->table_name, "SHIPPING_ORDER");
        EXPECT_EQ(list->ui_table, "SHIPPING_ORDER");
        // The list begins where the second header row ends, 260 + 70 = 330, and stops at H - 100,
        // where the bottom bar begins.
        EXPECT_EQ(list->value_rc, CRect(100, 330, W - 100, H - 100));
        const CControlItem* shown = Page().FindItem(DirectPage::kTruckList);
        // The sizes are asserted first because the loop uses one index for both lists of columns.
        ASSERT_EQ(list->GetChildren().size(), shown->GetChildren().size());
        for (size_t i = 0; i < list->GetChildren().size(); ++i)
            EXPECT_EQ(list->GetChildren()[i]->name, shown->GetChildren()[i]->name);
        const CControlItem* bar = root->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value_rc, CRect(100, H - 100, W - 100, H - 30));
        const CString today = FormatDateOffset(0).c_str();
        // Each signature takes 405 units, 180 for the caption and 225 for the value, so the first
        // three start at 100, 505 and 910. The print date is set from the right margin instead, at
        // W - 505: 1595 upright and 2465 across.
        const struct {
            const char* name;
            const char* caption;
            CRect nameRect;
            CString value;
        } signatures[] = {
            // Texts carry their caption as their value (UTF-8, as values are).
            {"custom_sign", "客户签章:", CRect(100, H - 100, 280, H - 30),
             platform::GbkToUtf8String("客户签章:").c_str()},
            {"brokerage", "经手人:", CRect(505, H - 100, 685, H - 30),
             platform::GbkToUtf8String("经手人:").c_str()},
            {"lister", "制表人:", CRect(910, H - 100, 1090, H - 30), "李四"},
            {"print_date", "打印日期: ", CRect(W - 505, H - 100, W - 325, H - 30), today},
        };
        // The fields are searched for under the bar and not under root, so they must really be its
        // children.
        for (const auto& s : signatures) {
            const CControlItem* field = bar->FindItemSz(s.name);
            ASSERT_NE(field, nullptr) << s.name;
            EXPECT_EQ(field->displayname, s.caption);
            EXPECT_EQ(field->name_rc, s.nameRect) << s.name;
            EXPECT_EQ(field->value, s.value) << s.name;
        }
        EXPECT_EQ(bar->FindItemSz("lister")->value_rc, CRect(1090, H - 100, 1315, H - 30));
        EXPECT_EQ(bar->FindItemSz("print_date")->value_rc, CRect(W - 325, H - 100, W - 100, H - 30));
    }
}

} // namespace
