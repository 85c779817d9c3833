// The waybill summary, goods master and transport exception pages against the stand-in: their
// buttons by right and by row, the openers they hand their rows to, and what an offline session
// refuses.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/tms/WaybillPageCreators.h"
#include "Tavo/tms/distribution/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionMgSubDlg.h"
#include "Tavo/tms/lines/RZTMSLineMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

class WaybillSidePagesTest : public WaybillSidePageTest
{
};

// The summary's rows: the branch's waybills the stand-in holds.
constexpr int kSummaryRows = 38;

// The program's item windows, with the waybill states and a state of another kind among the
// service's constants.
class CWaybillStateWindows : public CItemWindowsContext
{
  public:
    CWaybillStateWindows()
    {
        // The order matters: the state box is expected to list these after 全部, so index 1 is
        // waiting, 2 is working and 3 is signed.
        const std::pair<const char*, const char8_t*> waybillStates[] = {
            {"waiting", u8"待发车"}, {"working", u8"运输中"}, {"signed", u8"已签收"}};
        for (const auto& [code, descr] : waybillStates)
            AddConstant(waybills, code, descr);
        // This one exists to be left out: if the summary's state box took constants of every kind,
        // 已受理 would show up among its choices.
        AddConstant(transfers, "accepted", u8"已受理");
    }
    // Hands out the owner's current number and then advances it, so two controls of one dialog
    // never get the same id from here.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    const CAPPParamItem* FindConstantGroup(const char* type) override
    {
        // A null type is turned into a string before the comparison; like any kind other than the
        // two below, it finds no group and gives nullptr.
        const std::string kind = type != nullptr ? type : "";
        return kind == "shipping_order_state"   ? &waybills
               : kind == "transfer_order_state" ? &transfers
                                                : nullptr;
    }

  private:
    static void AddConstant(CAPPParamItem& group, const char* code, const char8_t* descr)
    {
        CAPPParamItem* row = group.AddObject("item");
        row->AddChild("code", code);
        // The caption is stored as its UTF-8 bytes; the cast changes only the pointer type, from
        // char8_t to char.
        row->AddChild("descr", reinterpret_cast<const char*>(descr));
    }
    CAPPParamItem waybills;
    CAPPParamItem transfers;
};

class WaybillSummaryStatesTest : public WaybillSidePageTest
{
  protected:
    void SetUp() override
    {
        // The item windows go in before the rest of the set-up and so before any page exists,
        // since a page's state box is filled from these constants.
        itemWindows.Install(&windows);
        WaybillSidePageTest::SetUp();
    }
    ItemWindowsScope itemWindows;
    CWaybillStateWindows windows;
};

} // namespace

TEST_F(WaybillSidePagesTest, TheSummaryOffersASecondTransferOnlyWithoutOutsourcedOrOwnTransfers)
{
    struct RightsCase {
        std::vector<const char*> rights;
        const char* secondTransfer;
    };
    const RightsCase cases[] = {
        {{}, "absent"},
        {{"rz_transfer_order_new"}, "on"},
        {{"rz_transfer_order_new", "rz_transfer_order_out"}, "absent"},
        {{"rz_transfer_order_new", "rz_transfer_order_self"}, "absent"},
        {{"rz_transfer_order_out"}, "absent"},
    };
    for (const RightsCase& c : cases) {
        // The environment outlasts the loop's cases, so the rights of the previous case are
        // dropped first. The page is also opened anew for each case, after its rights are granted.
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(kSummaryRows);
        // The view button is a control for the cases: it is expected under every set of rights,
        // the empty one included, so an absent second transfer can't be put down to a page without
        // buttons.
        EXPECT_NE(WaybillPageButton(*page, kCmdView), "absent");
        const std::string shown = WaybillPageButton(*page, kCmdSecondTransfer);
        // Only the offer is compared, so "off" is folded into "on". With rz_transfer_order_new
        // alone, a button greyed for want of a suitable row still passes. The message prints the
        // number of rights to tell the cases apart.
        EXPECT_EQ(shown == "absent" ? "absent" : "on", std::string(c.secondTransfer)) << c.rights.size();
        page->DestroyWindow();
    }
}

// 状态 offers 全部 and the waybill states, no constant of another kind; the query asks by the code
// of the state chosen, not by its caption.
TEST_F(WaybillSummaryStatesTest, TheSummarysStateChoiceOffersTheWaybillStatesAndAsksByTheOneChosen)
{
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(kSummaryRows);
    // The state box is looked up inside the query bar, so an item of the same name elsewhere on
    // the page can't be taken for it.
    CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    CControlItem* state = bar->FindItemSz("shipping_order_state");
    ASSERT_NE(state, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(state->window);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> offered;
    for (int index = 0; index < box->GetCount(); ++index)
        offered.emplace_back(box->GetItemText(index));
    EXPECT_EQ(offered, (std::vector<std::string>{"全部", "待发车", "运输中", "已签收"}));
    // Index 3 is 已签收, as the list checked just above shows, and its code is signed.
    box->SetCurSel(3, TRUE);
    // Calls to this path may already be recorded from opening the page. The wait below is
    // therefore for a count above this one; waiting for any call at all could end before the query
    // command has asked.
    const size_t before = fake.CallsTo("/api/querySOrderSummary").size();
    page->OnCommandId(0, kCmdQuery);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/querySOrderSummary").size() > before; }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/querySOrderSummary").back().json;
    (void)ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size()));
    // The request must carry the code. Had the page sent the caption, 已签收 would stand here and the
    // comparison would fail.
    EXPECT_EQ(sent.GetChildValue("shipping_order_state"), "signed") << json;
    page->DestroyWindow();
}

TEST_F(WaybillSidePagesTest, TheSummaryShowsTheLegsColumnsTheLayoutDefinesInOrder)
{
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(kSummaryRows);
    const CControlItem* list = page->FindItem(CRZTMSShippingOrderSummarySubDlg::kMainList);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names;
    for (const CControlItem* column : list->GetChildren())
        names.push_back(column->name.str());
    // Gives the column's position, or names.size() when there is no such column, which is greater
    // than the position of any real one.
    const auto at = [&](const char* name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    // Each leg follows the one before it, and the result closes the row.
    const char* order[] = {"number",   "total_fee", "dest_station_name", "t_number", "ts_number",
                           "d_number", "r_number",  "r_r_total_fee",     "profit",   "remark"};
    for (size_t n = 1; n < std::size(order); ++n) {
        // A missing column would otherwise pass the order check, because its position,
        // names.size(), lies behind every column found. The first name needs no such test: if it
        // were missing, the comparison with the second would fail.
        ASSERT_LT(at(order[n]), static_cast<long>(names.size())) << order[n];
        EXPECT_LT(at(order[n - 1]), at(order[n])) << order[n];
    }
    // No such column is defined for the short haul's warehouse fee.
    EXPECT_EQ(at("d_warehouse_fee"), static_cast<long>(names.size()));
    CMyListCtrl* grid = page->GetMainListControl();
    // HZ2612170001 is on the truck of YS202612170001; HZ2612150021 went out on a pickup run.
    int row = WaybillSideRowOf(*page, "number", "HZ2612170001");
    // Row id 0 means the waybill was not found; stopping here keeps the cell checks from failing
    // for the wrong reason.
    ASSERT_NE(row, 0);
    EXPECT_EQ(grid->GetItemTextByName(row, "t_number"), CString("YS202612170001"));
    EXPECT_EQ(grid->GetItemTextByName(row, "t_driver_name"), CString("王建国"));
    row = WaybillSideRowOf(*page, "number", "HZ2612150021");
    ASSERT_NE(row, 0);
    EXPECT_EQ(grid->GetItemTextByName(row, "d_number"), CString("TH2612180001"));
}

TEST_F(WaybillSidePagesTest, TheGoodsPageDeletesOnlyInvalidatedRowsAndInvalidatesOnlyValidOnes)
{
    // Every right these buttons need is granted, so an "off" below can only come from the row's
    // state and not from a missing right.
    for (const char* right : {"cargo_new", "cargo_verify", "cargo_unverify", "cargo_invalid", "cargo_delete"})
        env.Grant(right);
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
    struct RowCase {
        const char* serial;
        const char* remove;
        const char* invalidate;
    };
    // The two rows are opposites: HT-3002 is already invalidated and may be deleted, HD-0001 is
    // valid and may only be invalidated. The null serial stands for no current row, where both
    // buttons stay off.
    const RowCase cases[] = {{"HT-3002", "on", "off"}, {"HD-0001", "off", "on"}, {nullptr, "off", "off"}};
    for (const RowCase& c : cases) {
        MakeWaybillSideRowCurrent(*page, c.serial ? WaybillSideRowOf(*page, "serial", c.serial) : 0);
        EXPECT_EQ(WaybillPageButton(*page, 1903), c.remove) << (c.serial ? c.serial : "none");
        EXPECT_EQ(WaybillPageButton(*page, 1450), c.invalidate) << (c.serial ? c.serial : "none");
    }
}

TEST_F(WaybillSidePagesTest, TheGoodsPagesButtonsFollowTheirRights)
{
    struct ButtonCase {
        const char* right;
        std::vector<int> ids;
    };
    // Each right brings its own button, except approve_new, which brings both approval requests,
    // 1393 and 1394.
    const ButtonCase cases[] = {
        {"cargo_new", {1900}},     {"cargo_verify", {1548}}, {"cargo_unverify", {1544}},
        {"cargo_invalid", {1450}}, {"cargo_delete", {1903}}, {"approve_new", {1393, 1394}},
    };
    const int all[] = {1900, 1548, 1544, 1450, 1903, 1393, 1394};
    for (const ButtonCase& c : cases) {
        env.rights.Clear();
        env.Grant(c.right);
        auto page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
        // All seven ids are checked for each right, not just the expected ones. With cargo_verify,
        // 1548 must be there and the other six must be absent, so a button tied to the wrong right
        // fails twice: where it is missing and where it turns up.
        for (int id : all) {
            const bool wanted = std::find(c.ids.begin(), c.ids.end(), id) != c.ids.end();
            // Presence is what counts; a button that is there but disabled for want of a row still
            // satisfies its right.
            EXPECT_EQ(WaybillPageButton(*page, id) != "absent", wanted) << c.right << " " << id;
        }
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePagesTest, EachApprovalRequestCarriesItsKindAndTheCurrentRowsId)
{
    env.Grant("approve_new");
    // Opening either of these dialogs is recorded in opened with its name and arguments, which is
    // what the checks below read.
    RecordDialogs({"CRZApprovalInfoDlg", "CRZTMSShippingOrderGoodsInfoDlg"});
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
    // Without a current row nothing opens.
    MakeWaybillSideRowCurrent(*page, 0);
    // The answer is queued although no dialog is expected, so that one opened by mistake is
    // cancelled and does not hold up the test.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1393);
    EXPECT_TRUE(opened.empty());
    // The unused answer is dropped here, or it would be left in the script for the next dialog.
    platform::test::ClearModalScript();

    // HR-1002 is the record with id 5204, the value that both requests and the goods form must
    // carry.
    MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "serial", "HR-1002"));
    for (const auto& [id, kind] :
         {std::pair<int, const char*>{1393, "carrier_price"}, {1394, "carrier_size"}}) {
        platform::test::PushModalAnswer(IDCANCEL);
        page->OnCommandId(0, id);
        // Stops the test before back() is called on an empty list. The list is not cleared between
        // the two commands, so it is approve_type that tells the second request from the first:
        // carrier_price, then carrier_size.
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().name, "CRZApprovalInfoDlg");
        EXPECT_EQ(opened.back().args.GetField("approve_type"), CString(kind));
        EXPECT_EQ(opened.back().args.GetField("order_id"), CString("5204"));
    }
    // Enter opens the row's record in the goods form.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnListActivate(0, 0);
    EXPECT_EQ(opened.back().name, "CRZTMSShippingOrderGoodsInfoDlg");
    EXPECT_EQ(opened.back().args.GetField("id"), CString("5204"));
    EXPECT_EQ(opened.back().args.width, 700);
}

TEST_F(WaybillSidePagesTest, TheGoodsPageRunsNoCommandWhoseRightTheUserLacks)
{
    // A command reaches the page from its button, a key or a post: without its right nothing
    // opens and the service is asked nothing.
    RecordDialogs({"CRZApprovalInfoDlg", "CRZTMSShippingOrderGoodsInfoDlg"});
    // No right is granted before the page opens, so every command sent below has to be refused.
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
    // Ticked rows and a current row are both supplied, so that the commands can't stop merely
    // because nothing is selected. HT-3002 is invalidated and HR-1002 is another row, which gives
    // deletion a candidate too.
    for (const char* serial : {"HR-1002", "HT-3002"})
        page->GetMainListControl()->SetCheck(WaybillSideRowOf(*page, "serial", serial), 0, 1);
    MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "serial", "HR-1002"));
    const int refused[] = {1900, 1548, 1544, 1450, 1903, 1393, 1394};
    for (const int id : refused) {
        // The answer is OK, not cancel: if a refused command did ask for confirmation, it would be
        // confirmed and its call would show up in the checks after the loop.
        platform::test::PushModalAnswer(IDOK);
        page->OnCommandId(0, id);
        platform::test::ClearModalScript();
    }
    // Lets any work the commands may have started finish first; checking at once could miss a call
    // that was still on its way.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(opened.empty());
    for (const char* path :
         {"/api/verifyCargo", "/api/unverifyCargo", "/api/invalidCargo", "/api/deleteCargo"})
        EXPECT_TRUE(fake.CallsTo(path).empty()) << path;
}

TEST_F(WaybillSidePagesTest, AGoodsFormOfSevenHundredPixelsHasColumnsOfOneHundredTwenty)
{
    EXPECT_EQ(CRZTMSShippingOrderGoodsInfoDlg::ColumnValueWidth(700), 120);
    CRZTMSShippingOrderGoodsInfoDlg form(&host);
    // The mode and the size are set before Create, so the form is built as a new record at 700
    // pixels.
    form.m_editNew = 1;
    form.SetDialogSize(700, 600);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    const CControlItem* serial = form.FindItemIn(CRZTMSShippingOrderGoodsInfoDlg::kTable, "serial");
    const CControlItem* name = form.FindItemIn(CRZTMSShippingOrderGoodsInfoDlg::kTable, "goods_name");
    ASSERT_NE(serial, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(serial->value_rc.Width(), 120);
    // The name runs across two columns: the serial's value width, one caption and another value
    // width, 120 + 100 + 120 = 340.
    EXPECT_EQ(name->value_rc.Width(), 340);
    EXPECT_EQ(serial->name_rc.Width(), 100);
    // Mandatory are the customer and the serial; the unit notes only look red.
    EXPECT_EQ(serial->value_color, RGB(255, 0, 0));
    EXPECT_NE(form.FindItemIn(CRZTMSShippingOrderGoodsInfoDlg::kTable, "weight_unit")->value_color,
              RGB(255, 0, 0));
    form.DestroyWindow();
}

TEST_F(WaybillSidePagesTest, TheExceptionToolbarClosesUpOverAButtonTheUserMayNotUse)
{
    const char* all[] = {"rz_exception_insert", "rz_exception_invalid", "rz_exception_delete",
                         "rz_exception_verify", "rz_exception_unverify"};
    std::vector<int> withDelete;
    // The case with the delete right has to run first, because it records the positions that the
    // case without it is measured against.
    for (bool canDelete : {true, false}) {
        env.rights.Clear();
        // Both cases grant the other four rights, so the delete button is the only difference
        // between the two toolbars. The comparison goes through std::string to compare the text
        // and not the pointers.
        for (const char* right : all)
            if (canDelete || std::string(right) != "rz_exception_delete")
                env.Grant(right);
        auto page = OpenWaybillSidePage<CRZTMSExceptionMgSubDlg>(6);
        EXPECT_EQ(WaybillPageButton(*page, 1903) != "absent", canDelete);
        const CControlItem* verify = page->FindItemById(kCmdVerify);
        const CControlItem* invalidate = page->FindItemById(kCmdInvalidateEntry);
        ASSERT_NE(verify, nullptr);
        ASSERT_NE(invalidate, nullptr);
        if (canDelete) {
            const CControlItem* remove = page->FindItemById(kCmdDelete);
            // Keeps the verify button's left edge and the room the delete button takes, counted
            // from the right edge of the button before it. If invalidate ends at 200 and delete
            // runs from 205 to 265, the room is 65, and a verify button at 270 must move to 205.
            withDelete = {verify->name_rc.left,
                          remove->name_rc.Width() + remove->name_rc.left - invalidate->name_rc.right};
        } else {
            // The verify pair moves left by 删除's width and its gap.
            EXPECT_EQ(verify->name_rc.left, withDelete[0] - withDelete[1]);
        }
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePagesTest, VerifyPostsOnlyTheWaitingOfTheTickedExceptions)
{
    env.Grant("rz_exception_verify");
    env.Grant("rz_exception_unverify");
    auto page = OpenWaybillSidePage<CRZTMSExceptionMgSubDlg>(6);
    CMyListCtrl* grid = page->GetMainListControl();
    // Starts from no ticks, so that exactly the three rows below are ticked when the command runs.
    grid->UncheckAll();
    for (const char* number : {"EX2612160001", "EX2612170002", "EX2612180004"})
        grid->SetCheck(WaybillSideRowOf(*page, "number", number), 0, 1);
    // The ticks are set from code, so the buttons are brought up to date explicitly before the
    // commands are sent.
    page->UpdateButtons();
    page->OnCommandId(0, 1548);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyRZException").empty(); }, 5000));
    const SentItems verified = ItemsSentTo("/api/verifyRZException");
    // Three rows are ticked but one item is posted: only EX2612160001, whose id is 7401, is still
    // waiting, and the other two are left out.
    ASSERT_EQ(verified.size(), 1u);
    EXPECT_EQ(verified[0][0], "id=7401");
    // The reply verified the waiting one; now the three are verified or rejected and all go back.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The wait is for the new state in the grid, not just for the call. Sent earlier, the
            // next command would still see this row as waiting and the count of three would not
            // hold. The record is looked up afresh on each pass, so no pointer is kept across a
            // refresh.
            return page->GetMainListControl()
                       ->GetItemData(WaybillSideRowOf(*page, "number", "EX2612160001"))
                       ->GetValue("exp_state") == "verified";
        },
        5000));
    page->OnCommandId(0, 1544);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/unverifyRZException").empty(); }, 5000));
    EXPECT_EQ(ItemsSentTo("/api/unverifyRZException").size(), 3u);
}

TEST_F(WaybillSidePagesTest, OfflineAnExceptionIsNeitherListedNorChangedAndTheUserIsTold)
{
    for (const char* right : {"rz_exception_insert", "rz_exception_invalid", "rz_exception_delete"})
        env.Grant(right);
    env.offline = true;
    // The page is created by hand because the helper waits for a number of rows, and here 0 rows
    // would be true from the start and prove nothing. Waiting until all work is done and then
    // looking for calls does.
    auto page = std::make_unique<CRZTMSExceptionMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryRZException").empty());
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), 0);

    int warnings = 0;
    for (int command : {1977, 1903}) {
        // The action runs when a message box comes up, counts it and closes it with OK. The OK is
        // posted, not sent, so the box handles it after the action has returned.
        platform::test::PushModalAction([&](HWND box) {
            ++warnings;
            ::PostMessage(box, WM_COMMAND, IDOK, 0);
        });
        page->OnCommandId(0, command);
        // An action that no box used is dropped. Left in place, it could be run by the next
        // command's box and blur which command failed to warn.
        platform::test::ClearModalScript();
    }
    CRZTMSExceptionDlg form(&host);
    form.m_editNew = 1;
    form.SetDialogSize(600, 640);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    platform::test::PushModalAction([&](HWND box) {
        ++warnings;
        ::PostMessage(box, WM_COMMAND, IDOK, 0);
    });
    form.SaveForm(0, 1901);
    platform::test::ClearModalScript();
    // One warning for each of the two page commands and one for the form's save, 1 + 1 + 1. A
    // command that refused silently would leave the count short, and one that warned twice would
    // not be counted as correct either, since only one action is queued at a time.
    EXPECT_EQ(warnings, 3);
    for (const char* path : {"/api/invalidRZException", "/api/deleteRZException", "/api/insertRZException"})
        EXPECT_TRUE(fake.CallsTo(path).empty()) << path;
    form.DestroyWindow();
    page->DestroyWindow();
}

TEST_F(WaybillSidePagesTest, TheLinePageOffersItsButtonsByRightAndDeletesOnlyWithACurrentRow)
{
    struct LineCase {
        std::vector<const char*> rights;
        bool add;
        bool remove;
    };
    const LineCase cases[] = {
        {{}, false, false}, {{"line_new"}, true, false}, {{"line_new", "line_delete"}, true, true}};
    for (const LineCase& c : cases) {
        env.rights.Clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenWaybillSidePage<CRZTMSLineMgSubDlg>(6);
        EXPECT_EQ(WaybillPageButton(*page, 1900) != "absent", c.add);
        EXPECT_EQ(WaybillPageButton(*page, 1903) != "absent", c.remove);
        if (c.remove) {
            MakeWaybillSideRowCurrent(*page, 0);
            // Having the right puts the button on the page; enabling it takes a current row as
            // well, hence "off" here and not "absent".
            EXPECT_EQ(WaybillPageButton(*page, 1903), "off");
            MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "dest", Utf8Text(u8"南京").c_str()));
            EXPECT_EQ(WaybillPageButton(*page, 1903), "on");
        }
        page->DestroyWindow();
    }
    // The destination takes twice the room and twice the characters of the origin.
    auto page = OpenWaybillSidePage<CRZTMSLineMgSubDlg>(6);
    const CControlItem* origin = page->FindItemIn(page->m_queryContainerName.GetString(), "origin");
    const CControlItem* dest = page->FindItemIn(page->m_queryContainerName.GetString(), "dest");
    ASSERT_NE(origin, nullptr);
    ASSERT_NE(dest, nullptr);
    // The widths are compared with each other, so the layout may change its measures as long as
    // the ratio stays; the lengths below are fixed at 16 and 32.
    EXPECT_EQ(dest->value_rc.Width(), 2 * origin->value_rc.Width());
    EXPECT_EQ(origin->length, 16);
    EXPECT_EQ(dest->length, 32);
}

TEST_F(WaybillSidePagesTest, ThePagesWithoutBehaviourOfTheirOwnOpenThroughTheSeam)
{
    RegisterWaybillPageCreators();
    // Every creator goes again at the end, so that later tests of this process see the seam as
    // they left it.
    for (const char* name :
         {"CRZTMSShippingOrderListDlg", "CRZTMSShippingOrderSummarySubDlg",
          "CRZTMSShippingOrderGoodsMgSubDlg", "CRZTMSShippingOrderGoodsInfoDlg", "CRZTMSExceptionMgSubDlg",
          "CRZTMSExceptionDlg", "CRZTMSShippingOrderChangeListDlg", "CRZTMSShippingOrderExpenseDlg",
          "CRZTMSShippingOrderOtherCostListDlg", "CRZTMSShippingOrderDrayageDlg", "CRZTMSLineMgSubDlg",
          "CRZDistributionQuotationMgSubDlg"})
        recorded.emplace_back(name);
    // These three pages are only checked for being creatable by name; the supplier list is then
    // also shown in a host.
    const char* plain[] = {"CRZTMSLoadingAssistantMgSubDlg", "CRZTMSSupplierInfoDlg",
                           "CRZTMSSupplierMgSubDlg"};
    for (const char* name : plain) {
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName(name, args);
        EXPECT_NE(made, nullptr) << name;
        recorded.emplace_back(name);
    }
    // The tab area's host makes the supplier list on its start and keeps it inside its margins.
    CRZManageSubDlg host2(&host);
    // The page is handed over before Create, because the host makes the page's window as it
    // starts. release() gives up ownership here, so the temporary unique_ptr does not destroy the
    // page at the end of the statement.
    host2.m_hostedPage = CreateDialogByName("CRZTMSSupplierMgSubDlg", DialogOpenArgs{}).release();
    ASSERT_TRUE(host2.Create(CRZMainClientSubDlg::kTemplate, &host));
    host2.MoveWindow(0, 0, 800, 500);
    ASSERT_NE(host2.m_hostedPage, nullptr);
    ASSERT_NE(host2.m_hostedPage->GetSafeHwnd(), nullptr);
    CRect inner;
    host2.m_hostedPage->GetWindowRect(&inner);
    CRect outer;
    host2.GetWindowRect(&outer);
    // Both rectangles are in screen coordinates, so their difference is the page's offset within
    // the host, wherever the host itself stands. Only the left and top margins are checked.
    EXPECT_EQ(inner.left - outer.left, host2.m_sideMargin);
    EXPECT_EQ(inner.top - outer.top, host2.m_topMargin);
    host2.DestroyWindow();
}

TEST_F(WaybillSidePagesTest, DistributionQuotationsEnableAndDisableByTheCurrentRowsState)
{
    for (const char* right :
         {"carrier_quotation_new", "carrier_quotation_invalid", "carrier_quotation_delete",
          "carrier_quotation_enable", "carrier_quotation_disable"})
        env.Grant(right);
    auto page = OpenWaybillSidePage<CRZDistributionQuotationMgSubDlg>(4);
    // Invalidation has no path here: its button is not offered even with the right.
    EXPECT_EQ(WaybillPageButton(*page, 1450), "absent");
    struct StateCase {
        const char8_t* carrier;
        const char* enable;
        const char* disable;
    };
    // The three carriers cover the possible outcomes for a row: only enable, only disable, or
    // neither. With no current row, enable is off while disable stays on.
    const StateCase cases[] = {{nullptr, "off", "on"},
                               {u8"宁波海联运输", "on", "off"},
                               {u8"上海申通物流", "off", "on"},
                               {u8"南京顺达货运", "off", "off"}};
    for (const StateCase& c : cases) {
        MakeWaybillSideRowCurrent(
            *page, c.carrier ? WaybillSideRowOf(*page, "carrier_name", Utf8Text(c.carrier).c_str()) : 0);
        EXPECT_EQ(WaybillPageButton(*page, 1671), c.enable) << (c.carrier ? "row" : "none");
        EXPECT_EQ(WaybillPageButton(*page, 1670), c.disable) << (c.carrier ? "row" : "none");
    }
}

TEST_F(WaybillSidePagesTest, AChangedRecordsEventReadsItAgainAndVisitsOnlyItsOwnRow)
{
    struct EventCase {
        const char* event;
        const char* path;
        const char* id;
        int rows;
    };
    const EventCase cases[] = {
        {"rz_shipping_order", "/api/querySOrderSummary", "61003", kSummaryRows},
        {"rz_shipping_order_goods", "/api/queryCargo", "5204", 8},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.event);
        // Held by the base type, so that both kinds of page go through the same steps after
        // opening.
        std::unique_ptr<CMyDialog> page;
        if (std::string(c.event) == "rz_shipping_order")
            page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(c.rows);
        else
            page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(c.rows);
        CMyListCtrl* grid = page->GetMainListControl();
        // Both counts are taken once the page has settled, so the checks below see only what the
        // event causes and not the calls and lookups of the first load.
        const size_t before = fake.CallsTo(c.path).size();
        const long long visits = grid->Model().RecordLookupVisits();
        CAPPParamItem changed;
        // The event carries its records as an items array with one id per item; here it names a
        // single record.
        changed.AddArray("items")->AddObject("item")->AddChild("id", c.id);
        page->OnDataEvent(c.event, 2, &changed);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
        const FakeCall reread = fake.CallsTo(c.path).back();
        // The search includes the quotes, so the id has to be sent as a string and in full: 61003
        // would not be found in a request for 610031.
        EXPECT_NE(reread.json.find(std::string("\"id\":\"") + c.id + "\""), std::string::npos) << reread.json;
        // The row is found by its id: the other rows listed are not looked at.
        EXPECT_EQ(grid->GetItemCount(), c.rows);
        // With 38 rows listed, a search through the list would usually visit several records
        // before reaching the right one; a lookup by id visits exactly one, whatever the number of
        // rows.
        EXPECT_EQ(grid->Model().RecordLookupVisits() - visits, 1) << c.rows << " rows listed";
        page->DestroyWindow();
    }
}

// 二次中转 reaches the summary from its button, a key or a post: where the button is not offered
// no transfer opens, whichever way it comes.
TEST_F(WaybillSidePagesTest, TheSummarysSecondTransferRunsOnlyWhereItIsOffered)
{
    int opened = 0;
    // Stands in for the transfer dialog: it counts each attempt to open one and returns null, so
    // no window is ever made.
    RegisterDialogCreator("CRZTMSTransferOrderDlg",
                          [&opened](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              ++opened;
                              return nullptr;
                          });
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        env.rights.Clear();
        // This right alone offers the button; adding rz_transfer_order_out in the first case takes
        // it away again, so the two cases differ in one right.
        env.Grant("rz_transfer_order_new");
        if (!offered)
            env.Grant("rz_transfer_order_out");
        auto page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(kSummaryRows);
        // A row is made current in both cases, so a missing row can't be the reason why nothing
        // opens.
        page->GetMainListControl()->SetCurSel(0);
        opened = 0;
        // The command goes straight to the page without passing through the button, so the page
        // itself has to refuse it.
        page->OnCommandId(0, kCmdSecondTransfer);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(opened, offered ? 1 : 0);
        page->DestroyWindow();
    }
    // The creator holds a reference to the local counter, so it is replaced by an empty one before
    // the counter goes out of scope; a later opening in this process would otherwise write to a
    // dead variable.
    RegisterDialogCreator("CRZTMSTransferOrderDlg", {});
}
