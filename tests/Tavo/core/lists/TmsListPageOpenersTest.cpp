// The transport pages' dialogs and commands beyond the row actions: the modal dialogs opened for
// a row, Enter by table, the collect-fee menu, direct delivery, freight recalculation, the
// vehicle-advance strip and grid cells copied into requests.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

namespace
{

// One waybill page serves the whole case table: its rows stay the branch's waybills while
// m_tableName is switched, so the ids expected for transport or T orders are waybill ids too.
// HZ2612130001 gives 60001 even where the table says RZ_T_ORDER.
TEST_F(TmsListPageTest, ModalDialogsOpenForTheRowWithTheirSizes)
{
    // Only the creators registered here add to `opened`, so a case for a further dialog class
    // needs its name in this list before its opening can be seen.
    RecordDialogs({"CRZTMSDifferenceInfoDlg", "CRZTMSShippingOrderExpenseDlg", "CTransportTrackInfoDlg",
                   "CTrackTransportDlg", "CRZTMSTOrderExpenseDlg", "CRZTMSTOrderIncomeDlg",
                   "CRZTMSTransportSimpleDlg", "CShippingOrderInfoDlg", "CRZTMSCustomerPickupDlg"});
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    struct Case {
        const char* name;
        const char* table;
        const char* current;
        int command;
        const char* dialog; // null: nothing opens
        int width, height;
        bool fitted;
        std::vector<std::pair<const char*, const char*>> fields;
        bool newRecord;
    };
    // The command alone does not decide what opens: 33029 needs a current row on the waybill table
    // but opens with no fields for RZ_TRANSPORT_ORDER, and 1622 opens the income for RZ_T_ORDER
    // and nothing for RZ_SHIPPING_ORDER. Keep both sides of such a pair when a case changes.
    const Case cases[] = {
        {"difference of a waybill",
         "RZ_SHIPPING_ORDER",
         "HZ2612130002",
         33029,
         "CRZTMSDifferenceInfoDlg",
         500,
         600,
         false,
         {{"shipping_order_id", "60002"}},
         true},
        {"difference without a row", "RZ_SHIPPING_ORDER", nullptr, 33029, nullptr, 0, 0, false, {}, false},
        {"difference on another page",
         "RZ_TRANSPORT_ORDER",
         nullptr,
         33029,
         "CRZTMSDifferenceInfoDlg",
         500,
         600,
         false,
         {},
         true},
        {"other expense of a waybill",
         "RZ_SHIPPING_ORDER",
         "HZ2612130003",
         33027,
         "CRZTMSShippingOrderExpenseDlg",
         600,
         500,
         true,
         {{"shipping_order_id", "60003"}},
         true},
        {"tracking of a waybill",
         "RZ_SHIPPING_ORDER",
         "HZ2612130003",
         1910,
         "CTransportTrackInfoDlg",
         1200,
         720,
         true,
         {{"order_type", "s_order"}, {"order_id", "60003"}},
         false},
        {"tracking of a transport order",
         "RZ_TRANSPORT_ORDER",
         "HZ2612130004",
         32793,
         "CTrackTransportDlg",
         1400,
         900,
         true,
         {{"order_id", "60004"}, {"id", "60004"}, {"order_type", "transport"}},
         false},
        {"tracking records of an unlisted table",
         "RZ_SHIPPING_ORDER",
         "HZ2612130004",
         32830,
         "CTransportTrackInfoDlg",
         1200,
         740,
         true,
         {},
         false},
        {"T-order expense",
         "RZ_T_ORDER",
         "HZ2612130001",
         1623,
         "CRZTMSTOrderExpenseDlg",
         800,
         660,
         true,
         {{"order_id", "60001"}},
         true},
        {"T-order income",
         "RZ_T_ORDER",
         "HZ2612130001",
         1622,
         "CRZTMSTOrderIncomeDlg",
         800,
         600,
         true,
         // The income is the order's own row, shown by its id until 修改.
         {{"id", "60001"}},
         false},
        {"income elsewhere", "RZ_SHIPPING_ORDER", "HZ2612130001", 1622, nullptr, 0, 0, false, {}, false},
        {"simple pickup leg of a T order",
         "RZ_T_ORDER",
         "HZ2612130001",
         1989,
         "CRZTMSTransportSimpleDlg",
         1100,
         700,
         false,
         {{"t_t", "p"}, {"order_id", "60001"}},
         false},
        {"dispatching leg elsewhere",
         "RZ_SHIPPING_ORDER",
         "HZ2612130001",
         33094,
         nullptr,
         0,
         0,
         false,
         {},
         false},
        {"waybill information",
         "RZ_SHIPPING_ORDER",
         "HZ2612130002",
         1944,
         "CShippingOrderInfoDlg",
         1024,
         800,
         true,
         {{"id", "60002"}, {"department_id", "12"}},
         false},
        {"pickup information",
         "RZ_SHIPPING_ORDER",
         "HZ2612130002",
         1968,
         "CRZTMSCustomerPickupDlg",
         800,
         600,
         false,
         {{"id", "60002"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->m_tableName = c.table;
        // A null number clears the selection by selecting index -1, which is how the cases without
        // a row are set up.
        MakeCurrent(*page, c.current);
        opened.clear();
        // The answer is queued before the command because a modal dialog runs inside OnCommandId;
        // with nothing queued the call would have no scripted end.
        platform::test::PushModalAnswer(2);
        page->OnCommandId(0, c.command);
        if (!c.dialog) {
            EXPECT_TRUE(opened.empty());
            // A case that opens nothing leaves its queued answer unused. It is dropped here, or it
            // would remain in the script for a later case's dialog.
            platform::test::ClearModalScript();
            continue;
        }
        // This is an assertion that ends the test, since the checks below index opened[0].
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        // The sizes that are fitted shrink to the test screen; the others stay as asked.
        const CSize size = c.fitted ? page->FitSizeToScreen(c.width, c.height) : CSize(c.width, c.height);
        EXPECT_EQ(opened[0].args.width, size.cx);
        EXPECT_EQ(opened[0].args.height, size.cy);
        EXPECT_EQ(opened[0].args.newRecord, c.newRecord);
        // Both sides are copied into std::string pairs so that text is compared; pairs of const
        // char* would compare addresses. The vectors also compare in order, so tracking a
        // transport order must give order_id, then id, then order_type.
        std::vector<std::pair<std::string, std::string>> fields, expected;
        for (const auto& [name, value] : opened[0].args.fields)
            fields.emplace_back(name.str(), value.str());
        for (const auto& [name, value] : c.fields)
            expected.emplace_back(name, value);
        EXPECT_EQ(fields, expected);
    }
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, ANewDrayageRunTakesOnlyAWaybillRowAsItsWaybill)
{
    RecordDialogs({"CRZTMSDrayageOrderDlg"});
    struct Case {
        const char* table;
        int command;
        const char* state;
        const char* waybill; // the shipping_order_id the new run gets
    };
    // 71003 is the id of the row made current below. For kCmdPickUp the table is not enough: the
    // same waybill row passes its id on in waiting_pickup, but gives a blank waybill in waiting.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER", 1602, "arrived", "71003"},
        {"RZ_TRANSPORT_ORDER", 1602, "arrived", ""},
        {"RZ_DRAYAGE_ORDER", 1601, "working", ""},
        {"RZ_SHIPPING_ORDER", kCmdPickUp, "waiting_pickup", "71003"},
        {"RZ_SHIPPING_ORDER", kCmdPickUp, "waiting", ""},
        {"RZ_TRANSPORT_ORDER", kCmdPickUp, "waiting_pickup", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.command) + " " + c.state);
        // A page of its own each time: a page brings back its open new run instead of a second.
        auto page = OpenTmsPage(kTransportOrderPage, 8);
        MakeCurrent(*page, "YS202612170003");
        page->m_tableName = c.table;
        // RecordOf returns the grid's own record, so the state is changed in place on the listed
        // row and the command reads it without a new query. The field is the waybill's state, not
        // the transport_order_state this page is configured with.
        page->RecordOf("YS202612170003")->SetValue("shipping_order_state", c.state);
        opened.clear();
        page->OnCommandId(0, c.command);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args.GetField("shipping_order_id"), c.waybill);
        page->DestroyWindow();
    }
}

TEST_F(TmsListPageTest, EnterOpensTheRowsDocumentByTable)
{
    RecordDialogs({"CRZTMSTransportOrderDlg", "CRZTMSTransportOrderLTLDirectDlg", "CRZTMSTransferOrderDlg",
                   "CRZTMSDrayageOrderDlg", "CRZTMSTransportDlg", "CLineInfoDlg"});
    auto page = OpenTmsPage(kTransportOrderPage, 8);
    // These two ids differ from the row's own id 71003 so that the cases can tell them apart: a
    // goods row must open the order it belongs to, 71999 or 8801, and not a document with the
    // row's id.
    page->RecordOf("YS202612170003")->SetValue("transport_order_id", "71999");
    page->RecordOf("YS202612170003")->SetValue("drayage_order_id", "8801");
    MakeCurrent(*page, "YS202612170003");
    struct Case {
        const char* table;
        const char* business;
        const char* dialog;
        const char* id;
    };
    // The business type matters for RZ_TRANSPORT_ORDER: V_DIRECT selects the direct dialog, while
    // the goods row of the same kind of order under LTL opens the ordinary one.
    const Case cases[] = {
        {"RZ_TRANSPORT_ORDER_RELATE_GOODS", "LTL", "CRZTMSTransportOrderDlg", "71999"},
        {"RZ_TRANSPORT_ORDER", "V_DIRECT", "CRZTMSTransportOrderLTLDirectDlg", "71003"},
        {"RZ_TRANSFER_ORDER", "LTL", "CRZTMSTransferOrderDlg", "71003"},
        {"RZ_DRAYAGE_ORDER_RELATE_GOODS", "LTL", "CRZTMSDrayageOrderDlg", "8801"},
        {"RZ_TRANSPORT", "LTL", "CRZTMSTransportDlg", "71003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        page->m_tableName = c.table;
        // The page asks the installed environment for the business type, so setting the member
        // switches it for the page already open.
        tms.businessType = c.business;
        opened.clear();
        page->OnListActivate(0, 0);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        // The recorded dialog pointer is borrowed: the creator hands ownership to the factory's
        // caller. It may be read only while the editor is open, which is why the modal cases check
        // the copied args instead.
        EXPECT_EQ(opened[0].dialog->m_record.GetValue("id"), c.id);
        EXPECT_EQ(opened[0].dialog->m_ownerPage, page.get());
    }
    // The editors opened in the loop belong to this one page and are still open, so the editor
    // from the RZ_TRANSFER_ORDER case can be fetched here from the page's own list.
    EXPECT_EQ(page->GetEditors(CRZMainClientSubDlg::kTransferOrderEditors)
                  .front()
                  ->m_record.GetValue("transport_type"),
              "transfer");
    // A new transport leg: the box kinds keep their leg in the record and their code apart.
    page->m_tableName = "RZ_T_ORDER";
    opened.clear();
    // The kind "pbox" is split in two: t_t becomes "p" for the leg and b_t becomes "t" for the
    // box. The order_id comes from the current row, still YS202612170003.
    page->OpenTransportDlg(1, "pbox");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 18);
    EXPECT_EQ(opened[0].args.GetField("t_t"), "p");
    EXPECT_EQ(opened[0].args.GetField("b_t"), "t");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "71003");
    // A line page opens the line of the row, modally.
    page->m_tableName = "LINE";
    platform::test::PushModalAnswer(2);
    page->OnCommandId(0, 32799);
    // `opened` was not cleared after the transport leg, so the line dialog is the last entry and
    // not the first.
    EXPECT_EQ(opened.back().name, "CLineInfoDlg");
    EXPECT_EQ(opened.back().args.GetField("id"), "71003");
    // An unlisted table opens nothing.
    page->m_tableName = "RZ_SOMETHING";
    const size_t count = opened.size();
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.size(), count);
    page->DestroyWindow();

    // A waybill row opens its waybill beside the page; the other costs open for it modally.
    RecordDialogs({"CRZTMSShippingOrderDlg", "CRZTMSShippingOrderOtherCostListDlg"});
    auto waybills = OpenTmsPage(kWaybillPage, kBranchWaybills);
    MakeCurrent(*waybills, "HZ2612130002");
    opened.clear();
    waybills->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, "CRZTMSShippingOrderDlg");
    EXPECT_EQ(opened[0].dialog->m_record.GetValue("id"), "60002");
    // Only the cost list needs a queued answer. The waybill above opened without one, because it
    // is not modal.
    platform::test::PushModalAnswer(2);
    waybills->OnCommandId(0, 33028);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CRZTMSShippingOrderOtherCostListDlg");
    waybills->DestroyWindow();
}

TEST_F(TmsListPageTest, CollectFeeMenuAndDirectDelivery)
{
    RecordDialogs({"CRZFinanceVerificationDlg"});
    auto page = OpenTmsPage(kDistributionFeePage, 6);
    // The write-off of the collected freight opens for the current row's fee.
    MakeCurrent(*page, "PS2612170001");
    platform::test::PushModalAnswer(2);
    // Sending WM_COMMAND takes the command through the window's message handling, where
    // OnCommandId calls the handler directly. SendMessage returns only after the handler has
    // ended, so the dialog is already recorded on the next line.
    page->SendMessage(WM_COMMAND, 32792, 0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "c_collect");
    // The receipt list writes off the waybill's collected freight.
    page->m_tableName = "RZ_SHIPPING_ORDER_RECEIPT";
    platform::test::PushModalAnswer(2);
    page->SendMessage(WM_COMMAND, 33127, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].args.GetField("fee_type"), "collection_fee");
    // The table is put back before the next command, because direct delivery below must work on
    // the fee rows this page really lists.
    page->m_tableName = "RZ_DISTRIBUTION_FEE";

    // Direct delivery: ticked rows not yet direct; the one already direct is left out.
    Tick(*page, {"PS2612170001", "PS2612170002", "PS2612170003"});
    page->OnCommandId(0, 1626);
    ASSERT_TRUE(AwaitPost("/api/setRZDistributionDirect"));
    // Three rows are ticked and two items go out: PS2612170003, id 78003, is the one already
    // direct in the sample records.
    EXPECT_EQ(ItemsSentTo("/api/setRZDistributionDirect"),
              (SentItems{{"id=78001", "department_id=12", "is_direct=1"},
                         {"id=78002", "department_id=12", "is_direct=1"}}));
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, CollectedFeesCloseAndReopenFromTheRowMenu)
{
    auto page = OpenTmsPage(kDistributionFeePage, 6);
    // The page's layout names both collected fees.
    static const UITableRecipe recipe{"ui_table_test_distribution_collect"};
    // The container is looked up first and the layout is built only when it is not there yet, so a
    // layout left from an earlier run in the same process is reused.
    UITableDef* layout = theTableContainer.FindUITable(recipe.name);
    if (layout == nullptr)
        layout = theTableContainer.BuildUITable(recipe);
    (void)layout->AddColumn("c_collect", "代收运费", "money", 80);
    (void)layout->AddColumn("c_collection_fee", "代收货款", "money", 80);
    // The questions checked below quote the column titles of this layout, so 代收运费 and 代收货款 must
    // match the titles given to c_collect and c_collection_fee.
    page->list->ui_table = recipe.name;
    // A fee's flag as the row shows it and the service holds it.
    const auto flag = [&](const char* number, const char* fee, const char* value) {
        const std::string name = std::string("is_") + fee + "_closed";
        page->RecordOf(number)->SetValue(name.c_str(), value);
        ASSERT_TRUE(fake.RecordStore().Update(kDistributionFeeListRecords,
                                              page->RecordOf(number)->GetValue("id").str(),
                                              FakeRecordStore::Record{{name, value}}));
    };
    // Builds the expected items in the order the fields are sent, with closed_remark last. An
    // empty remark adds no field at all, rather than a field with an empty value.
    const auto items = [](const char* fee, std::initializer_list<const char*> ids,
                          const std::string& remark) {
        SentItems sent;
        for (const char* id : ids) {
            std::vector<std::string> fields = {std::string("fee_type=") + fee,
                                               "table_name=RZ_DISTRIBUTION_FEE", std::string("id=") + id,
                                               "department_id=12"};
            if (!remark.empty())
                fields.push_back("closed_remark=" + remark);
            sent.push_back(fields);
        }
        return sent;
    };

    // 代收运费结清: the remark goes with each ticked row not yet closed.
    flag("PS2612170001", "c_collect", "1");
    Tick(*page, {"PS2612170001", "PS2612170002", "PS2612170003"});
    // The prompt is raised while the command runs, so its answer has to be ready before
    // SendMessage.
    AnswerPrompt("已收现金");
    page->SendMessage(WM_COMMAND, 32821, 0);
    ASSERT_TRUE(AwaitPost("/api/closeFee"));
    EXPECT_EQ(prompts.back(), "结清备注");
    // Row 78001 is ticked but flagged closed, so only 78002 and 78003 are sent. The remark is
    // typed in GBK and goes out as UTF-8, hence the conversion on the expected side.
    EXPECT_EQ(ItemsSentTo("/api/closeFee"),
              items("c_collect", {"78002", "78003"}, platform::GbkToUtf8String("已收现金")));

    // 取消代收运费结清: asked first, then only the ticked rows that are closed.
    flag("PS2612170001", "c_collect", "1");
    // PS2612170002 was just sent for closing, so its flag is set back to open here; otherwise it
    // would not serve as the ticked row that must be left out.
    flag("PS2612170002", "c_collect", "0");
    Tick(*page, {"PS2612170001", "PS2612170002"});
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, 32794, 0);
    ASSERT_TRUE(AwaitPost("/api/uncloseFee"));
    EXPECT_EQ(questions.back(), "您确认要对【代收运费】进行【取消结清】吗？");
    EXPECT_EQ(ItemsSentTo("/api/uncloseFee"), items("c_collect", {"78001"}, ""));

    // 代收货款结清 without a tick takes the current row; an empty remark is not sent.
    page->Grid()->UncheckAll();
    MakeCurrent(*page, "PS2612170004");
    AnswerPrompt("");
    page->SendMessage(WM_COMMAND, 33146, 0);
    // The count includes earlier posts to this path: the first was the closing of 代收运费, so waiting
    // for the second keeps the check from reading that older request.
    ASSERT_TRUE(AwaitPost("/api/closeFee", 2));
    EXPECT_EQ(ItemsSentTo("/api/closeFee"), items("c_collection_fee", {"78004"}, ""));

    // 取消代收货款结清 answered no sends nothing; yes reopens the current row.
    AnswerQuestion(false);
    page->SendMessage(WM_COMMAND, 33147, 0);
    EXPECT_EQ(questions.back(), "您确认要对【代收货款】进行【取消结清】吗？");
    // That nothing was sent can only be judged once the program has no work pending; counting at
    // once could miss a request still on its way. The single call counted next is the earlier
    // reopening of c_collect.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/uncloseFee").size(), 1u);
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, 33147, 0);
    ASSERT_TRUE(AwaitPost("/api/uncloseFee", 2));
    EXPECT_EQ(ItemsSentTo("/api/uncloseFee"), items("c_collection_fee", {"78004"}, ""));
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, FreightIsRecalculatedOnWaybillPagesOnly)
{
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    Tick(*page, {"HZ2612130002", "HZ2612130004"});
    // A row without an id cannot be recalculated. It stays findable because RowOf searches by
    // number, so it can be ticked below and must still be absent from the request.
    page->RecordOf("HZ2612130004")->SetValue("id", "");
    // Tick unchecks everything before it sets its own rows, so this selection replaces the earlier
    // one instead of adding to it.
    Tick(*page, {"HZ2612130002", "HZ2612130003", "HZ2612130004"});
    page->OnCommandId(0, 1389);
    ASSERT_TRUE(AwaitPost("/api/calcRZSOrderFreight"));
    EXPECT_EQ(ItemsSentTo("/api/calcRZSOrderFreight"),
              (SentItems{{"id=60002", "department_id=12"}, {"id=60003", "department_id=12"}}));
    // The post having arrived does not mean the row is updated: the freight is written when the
    // answer is handled, so events are pumped until the cell shows it.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->RecordOf("HZ2612130002")->GetValue("freight") == "185.00"; }, 5000));
    // Another table, or no row at all: nothing goes.
    page->m_tableName = "RZ_TRANSPORT_ORDER";
    // The three rows are still ticked here, so it is the table alone that stops the request.
    page->OnCommandId(0, 1389);
    page->m_tableName = "RZ_SHIPPING_ORDER";
    Tick(*page, {});
    // Both the ticks and the current row have to go, since a command without ticks can fall back
    // on the current row.
    MakeCurrent(*page, nullptr);
    page->OnCommandId(0, 1389);
    EXPECT_TRUE(WaitUntilDone());
    // The one call is the recalculation at the start; the two commands since then must have added
    // none.
    EXPECT_EQ(fake.CallsTo("/api/calcRZSOrderFreight").size(), 1u);
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, CellsAreCopiedTrimmedAndInCapitalsOutsideChineseCharacters)
{
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    CMyListCtrl* grid = page->Grid();
    const int row = page->RowOf("HZ2612130001");
    ColumnInfo* name = grid->FindColumnByName("consignee_name");
    name->m_item->fmt |= kFmtUpperCase;
    // "癱" is 0xB0 0x63 in GBK: its second byte must not become "C".
    grid->SetItemText(row, name->m_index, "  abc癱x  ");
    CAPPParamItem params;
    CRZBaseDlg::AddCellParam(grid, row, "consignee_name", &params);
    CRZBaseDlg::AddCellParam(grid, row, "no_such_column", &params);
    EXPECT_EQ(params.GetChildValue("consignee_name"), "ABC" + Utf8Text(u8"癱") + "X");
    // Presence is checked apart from the value: an unknown column still adds its child, with empty
    // text, so the request keeps the field.
    ASSERT_NE(params.FindChild("no_such_column"), nullptr);
    EXPECT_EQ(params.GetChildValue("no_such_column"), "");
    page->DestroyWindow();
}

TEST_F(TmsListPageTest, VehicleAdvanceStripUnlessAdvancesAreOff)
{
    auto page = OpenTmsPage(kWaybillPage, kBranchWaybills);
    page->m_tableName = "RZ_DRAYAGE_ORDER";
    // The first number is the left edge and the result is the right end of what was added, so a
    // caller can place the next item from it.
    const int end = page->AddVehicleAdvanceBar(nullptr, 100, 10, 30);
    ASSERT_NE(page->FindItemById(1653), nullptr);
    ASSERT_NE(page->FindItemById(1652), nullptr);
    CControlItem* advances = page->FindItem("RZ_VEHICLE_ADVANCED");
    ASSERT_NE(advances, nullptr);
    ASSERT_NE(advances->FindItemSz("cash"), nullptr);
    EXPECT_NE(advances->FindItemSz("oil_card")->fmt & 0x200, 0u);
    EXPECT_EQ(page->FindItem("d_damaged_fee"), nullptr); // no parent item, no damage fee
    const int w = page->FindItemById(1653)->value_rc.Width();
    // From a start of 100 the strip takes two items of the width w, which is read from the placed
    // item, then 8 and 280 more.
    EXPECT_EQ(end, 100 + 2 * w + 8 + 280);
    // With a parent item the drayage page shows the damage fee in it.
    CControlItem parent;
    const int withDamage = page->AddVehicleAdvanceBar(&parent, 0, 50, 30);
    EXPECT_NE(parent.FindItemSz("d_damaged_fee"), nullptr);
    // The same strip from a start of 0, with 4 and 140 more for the damage fee that the parent
    // brings in.
    EXPECT_EQ(withDamage, 2 * w + 8 + 280 + 4 + 140);
    // Advances switched off: nothing is added.
    tms.noAdvanced = true;
    const size_t items = page->GetItems().size();
    // With nothing added the start comes back unchanged, so whatever is placed next leaves no gap.
    EXPECT_EQ(page->AddVehicleAdvanceBar(nullptr, 300, 10, 30), 300);
    EXPECT_EQ(page->GetItems().size(), items);
    page->DestroyWindow();
}

} // namespace
