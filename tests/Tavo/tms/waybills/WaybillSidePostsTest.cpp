// What the waybill summary, goods master, line and distribution quotation pages post to the
// stand-in: the summary's query tree, for each record command the rows it names, and a stored
// goods record's save.

#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/WaybillPageCreators.h"
#include "Tavo/tms/distribution/RZDistributionQuotationMgSubDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "Tavo/tms/exceptions/RZTMSExceptionMgSubDlg.h"
#include "Tavo/tms/lines/RZTMSLineMgSubDlg.h"
#include "Tavo/tms/orderinterfaces/RZOrderIFMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsInfoDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderGoodsMgSubDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderSummarySubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The fake keeps its log of requests for the whole test, so a request made by an earlier step
// stays in it. The helpers below therefore compare call counts from before and after a step, or
// read the last call to a path.
class WaybillSidePostsTest : public WaybillSidePageTest
{
  protected:
    // The ids of the items the last request to the path carried, in order.
    std::vector<std::string> PostedIds(const std::string& path)
    {
        std::vector<std::string> ids;
        // Each item arrives as a list of "name=value" strings. The prefix has to stand at position
        // 0, so "department_id=12" is not taken for an id, and substr(3) turns "id=5202" into
        // "5202". An item without an id adds nothing, which makes the list shorter than expected
        // instead of leaving a blank in it.
        for (const std::vector<std::string>& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    // The first query of a list page, then 查询 with one bar condition typed: what each sends.
    template <class Page>
    void ExpectListQueries(const char* path, int rows, const char* field, const std::string& value,
                           int narrowedRows)
    {
        // The helper runs for more than one page in a single test, so the path is added to each
        // failure message.
        SCOPED_TRACE(path);
        // Counted before the page opens, because opening it is what sends the first query; the
        // check below wants exactly one more.
        const size_t before = fake.CallsTo(path).size();
        auto page = OpenWaybillSidePage<Page>(rows);
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        ASSERT_EQ(calls.size(), before + 1);
        CAPPParamItem first;
        ASSERT_TRUE(
            ParseJsonText(&first, calls.back().json.c_str(), static_cast<int>(calls.back().json.size())));
        EXPECT_EQ(first.GetChildValue("offset"), "0") << calls.back().json;
        EXPECT_GT(std::atoi(first.GetChildValue("rows").c_str()), 0) << calls.back().json;
        // The field typed further down must be empty in the first query. Otherwise the later match
        // could come from a default and not from the typed condition.
        for (const char* unasked : {"id", field})
            EXPECT_TRUE(first.GetChildValue(unasked).empty()) << unasked << " " << calls.back().json;

        // Each page names its own query bar, so the field is looked up in the container the page
        // gives and not by a fixed name.
        CControlItem* typed = page->FindItemIn(page->m_queryContainerName.GetString(), field);
        ASSERT_NE(typed, nullptr) << field;
        typed->SetValue(CString(value.c_str()));
        typed->RefreshControl();
        page->OnCommandId(0, 1978);
        // The wait is on the number of rows shown, not on the request. It can tell the new answer
        // from the first one because the callers pass a narrowed count that differs from the full
        // one, such as 8 rows going down to 1.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == narrowedRows; }, 5000));
        CAPPParamItem narrowed;
        // Read after the wait, so the last call is the narrowed query and not the one sent on
        // opening.
        const FakeCall last = fake.CallsTo(path).back();
        ASSERT_TRUE(ParseJsonText(&narrowed, last.json.c_str(), static_cast<int>(last.json.size())));
        EXPECT_EQ(narrowed.GetChildValue(field), value) << last.json;
        // A new condition has to start again at the first page; a kept offset could skip the few
        // rows that match.
        EXPECT_EQ(narrowed.GetChildValue("offset"), "0") << last.json;
        page->DestroyWindow();
    }
    // Runs the command with its question answered yes; true once the path was asked.
    bool RunPostingCommand(CMyDialog& page, int command, const std::string& path)
    {
        // The path may have been asked earlier in the same test, so success means that the count
        // grows, not that the log is filled.
        const size_t before = fake.CallsTo(path).size();
        // The question is the framework's own box: its 是 is pressed as a user does.
        platform::test::PushModalAction([](HWND box) { ::PostMessage(box, WM_COMMAND, IDYES, 0); });
        // The answer has to be queued before this call: a modal box runs its own message loop, and
        // the command does not come back until the box is closed.
        page.OnCommandId(0, command);
        const bool sent =
            platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 20000);
        // Drops the answer if the command showed no box. Left in the queue, it would press 是 in
        // some later box of the test.
        platform::test::ClearModalScript();
        return sent;
    }
};

} // namespace

TEST_F(WaybillSidePostsTest, TheSummaryAsksForTheBranchsWaybillsOfTheQueryPeriodPageByPage)
{
    // The branch's 38 stored waybills.
    auto page = OpenWaybillSidePage<CRZTMSShippingOrderSummarySubDlg>(38);
    const std::vector<FakeCall> calls = fake.CallsTo("/api/querySOrderSummary");
    ASSERT_EQ(calls.size(), 1u);
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, calls[0].json.c_str(), static_cast<int>(calls[0].json.size())));
    // Both ends of the period are real days, the first not after the last.
    const std::string start = sent.GetChildValue("rz_start_date");
    const std::string stop = sent.GetChildValue("rz_stop_date");
    // The length checks come first because the comparison below takes ten characters of each, and
    // two empty strings would pass it. Comparing as text gives the order of dates written year
    // first with padded month and day, such as 2026-01-05 before 2026-02-01.
    ASSERT_GE(start.size(), 10u) << calls[0].json;
    ASSERT_GE(stop.size(), 10u) << calls[0].json;
    EXPECT_LE(start.substr(0, 10), stop.substr(0, 10));
    EXPECT_EQ(sent.GetChildValue("offset"), "0") << calls[0].json;
    EXPECT_FALSE(sent.GetChildValue("rows").empty()) << calls[0].json;
    // No unasked filter narrows the list.
    for (const char* unasked : {"consignor_name", "shipping_order_state", "dest_station", "id"})
        EXPECT_TRUE(sent.GetChildValue(unasked).empty()) << unasked << " " << calls[0].json;
}

TEST_F(WaybillSidePostsTest, EachGoodsCommandPostsTheRowsItActsOn)
{
    // Granted before the page opens: the pages leave out the button of a command whose right is
    // absent, as the refusal tests below show.
    for (const char* right : {"cargo_verify", "cargo_unverify", "cargo_invalid", "cargo_delete"})
        env.Grant(right);
    struct GoodsCase {
        // A case sets up the grid with ticked and current and states in ids what must be posted.
        // The ids are compared in order, so a row sent twice or in another order fails as well.
        int command;
        const char* path;
        std::vector<const char*> ticked; // serials; none: the current row alone
        const char* current;
        std::vector<std::string> ids;
    };
    // HD-0001 and HR-1002 are verified, HT-3002 invalidated.
    const GoodsCase cases[] = {
        {kCmdVerify, "/api/verifyCargo", {"HD-0002", "HR-1001"}, "HD-0002", {"5202", "5203"}},
        {kCmdUnverify, "/api/unverifyCargo", {"HD-0001", "HR-1002"}, "HD-0001", {"5201", "5204"}},
        {kCmdInvalidate, "/api/invalidCargo", {}, "YS-2001", {"5205"}},
        {kCmdDelete, "/api/deleteCargo", {}, "HT-3002", {"5207"}},
    };
    for (const GoodsCase& c : cases) {
        // Each case opens a fresh page, so ticks and the current row of the case before cannot
        // reach this one.
        auto page = OpenWaybillSidePage<CRZTMSShippingOrderGoodsMgSubDlg>(8);
        CMyListCtrl* grid = page->GetMainListControl();
        grid->UncheckAll();
        // Rows are found by serial and not by position, so the case does not depend on how the
        // list is sorted.
        for (const char* serial : c.ticked)
            grid->SetCheck(WaybillSideRowOf(*page, "serial", serial), 0, 1);
        MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "serial", c.current));
        // This stops the test if nothing was posted, because PostedIds reads the last request to
        // the path and needs one to be there.
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), c.ids) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, TheLinePageDeletesTheCurrentLineOnly)
{
    // This is the one right the test grants, so deleting a line must need no other.
    env.Grant("line_delete");
    auto page = OpenWaybillSidePage<CRZTMSLineMgSubDlg>(6);
    page->GetMainListControl()->UncheckAll();
    // Utf8Text is needed because a u8 literal is made of char8_t and does not convert to a
    // std::string or a const char* by itself.
    MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "dest", Utf8Text(u8"南京").c_str()));
    // 1903 runs the delete on this page. The ticks were cleared above, so the single id expected
    // next can come from the current row alone.
    ASSERT_TRUE(RunPostingCommand(*page, 1903, "/api/deleteLine"));
    EXPECT_EQ(PostedIds("/api/deleteLine"), std::vector<std::string>{"3302"});
}

TEST_F(WaybillSidePostsTest, EachQuotationCommandPostsTheCurrentQuotation)
{
    for (const char* right :
         {"carrier_quotation_enable", "carrier_quotation_disable", "carrier_quotation_delete"})
        env.Grant(right);
    struct QuotationCase {
        int command;
        const char* path;
        const char8_t* carrier;
        const char* id;
    };
    // Enable is tried on a quotation that is disabled and disable on one that is enabled, so each
    // command has something to change. The three ids differ, so a page that posted one fixed row
    // would fail at least two cases.
    const QuotationCase cases[] = {
        {kCmdEnable, "/api/enableDistributionQuotation", u8"宁波海联运输", "4102"},
        {kCmdDisable, "/api/disableDistributionQuotation", u8"上海申通物流", "4101"},
        {kCmdDelete, "/api/deleteDistributionQuotation", u8"南京顺达货运", "4103"},
    };
    for (const QuotationCase& c : cases) {
        auto page = OpenWaybillSidePage<CRZDistributionQuotationMgSubDlg>(4);
        page->GetMainListControl()->UncheckAll();
        // The row is looked up anew on each page by carrier name, which therefore has to be unique
        // among the four stored quotations.
        MakeWaybillSideRowCurrent(*page,
                                  WaybillSideRowOf(*page, "carrier_name", Utf8Text(c.carrier).c_str()));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), std::vector<std::string>{c.id}) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, AQuotationCommandWithoutItsRightDoesNothingHoweverItComes)
{
    // The full set of rights in play here. Each case grants this list less its own entry, so a
    // right added to the page's commands belongs here too.
    const char* const rights[] = {"carrier_quotation_new", "carrier_quotation_delete",
                                  "carrier_quotation_enable", "carrier_quotation_disable"};
    struct RefusedCase {
        int command;
        const char* right;
        const char* path; // null: 新建, which opens the quotation dialog
        const char8_t* carrier;
    };
    // Each on a quotation it would act on: 宁波海联 is disabled, 上海申通 enabled.
    const RefusedCase cases[] = {
        {kCmdEnable, "carrier_quotation_enable", "/api/enableDistributionQuotation", u8"宁波海联运输"},
        {kCmdDisable, "carrier_quotation_disable", "/api/disableDistributionQuotation", u8"上海申通物流"},
        {kCmdNew, "carrier_quotation_new", nullptr, nullptr},
        {kCmdDelete, "carrier_quotation_delete", "/api/deleteDistributionQuotation", u8"南京顺达货运"},
    };
    RecordDialogs({"CQuotationInfoDlg"});
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.right);
        // Rights granted for the case before are still held, so they are cleared first. For the
        // enable case this leaves new, delete and disable granted, which ties the refusal to the
        // one right held back.
        env.rights.Clear();
        for (const char* right : rights)
            if (std::string(right) != c.right)
                env.Grant(right);
        auto page = OpenWaybillSidePage<CRZDistributionQuotationMgSubDlg>(4);
        // The absent button covers the visible way in. The command is still sent directly below,
        // because hiding a button does not stop a command that arrives by another route.
        EXPECT_EQ(WaybillPageButton(*page, c.command), "absent");
        page->GetMainListControl()->UncheckAll();
        // 新建 has no carrier, as it needs no particular quotation, and simply gets row 0 as its
        // current row.
        MakeWaybillSideRowCurrent(
            *page, c.carrier ? WaybillSideRowOf(*page, "carrier_name", Utf8Text(c.carrier).c_str()) : 0);
        // As a key, a menu entry or a post would bring it; a question would be answered 是 and a
        // dialog closed.
        for (int box = 0; box < 2; ++box)
            platform::test::PushModalAction([](HWND shown) {
                if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(shown)))
                    dialog->EndDialog(IDOK);
            });
        page->OnCommandId(0, c.command);
        platform::test::ClearModalScript();
        // Needed before a check that nothing was sent: right after the command, a request still on
        // its way would not be in the log yet.
        EXPECT_TRUE(WaitUntilDone());
        if (c.path != nullptr) {
            // The whole log can be checked without a count from before, since no two cases share a
            // path.
            EXPECT_TRUE(fake.CallsTo(c.path).empty()) << c.path;
        }
        // For 新建 this is the proof of refusal, as it has no path to check. For the other commands
        // it shows that they opened no quotation dialog either.
        EXPECT_TRUE(opened.empty()) << opened.size() << " dialogs opened";
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, EachInterfaceCommandPostsTheCurrentInterface)
{
    for (const char* right : {"order_if_enable", "order_if_disable", "order_if_delete"})
        env.Grant(right);
    struct InterfaceCase {
        int command;
        const char* path;
        const char8_t* customer;
        const char* id;
    };
    // 义乌小商品 is switched off; the others are on.
    const InterfaceCase cases[] = {
        {kCmdEnable, "/api/enableOrderIF", u8"义乌小商品贸易中心", "8103"},
        {kCmdDisable, "/api/disableOrderIF", u8"宁波港丰五金", "8102"},
        {kCmdDelete, "/api/deleteOrderIF", u8"湖州丝路家纺有限公司", "8104"},
    };
    for (const InterfaceCase& c : cases) {
        auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
        page->GetMainListControl()->UncheckAll();
        // The customer name picks the row, and the id expected below is the stored one of that
        // customer, so a wrong current row shows up as a wrong id.
        MakeWaybillSideRowCurrent(*page,
                                  WaybillSideRowOf(*page, "customer_name", Utf8Text(c.customer).c_str()));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), std::vector<std::string>{c.id}) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, AnInterfaceCommandWithoutItsRightPostsNothingHoweverItComes)
{
    // Reset is part of this set although the test above does not run it; its refusal is checked
    // here with the other three.
    const char* const rights[] = {"order_if_reset", "order_if_delete", "order_if_enable", "order_if_disable"};
    struct RefusedCase {
        int command;
        const char* right;
        const char* path;
        const char8_t* customer;
    };
    // Each on an interface it would act on: 义乌小商品 is switched off, the others on.
    const RefusedCase cases[] = {
        {kCmdResetAppKey, "order_if_reset", "/api/resetOrderIF", u8"宁波港丰五金"},
        {kCmdDelete, "order_if_delete", "/api/deleteOrderIF", u8"湖州丝路家纺有限公司"},
        {kCmdEnable, "order_if_enable", "/api/enableOrderIF", u8"义乌小商品贸易中心"},
        {kCmdDisable, "order_if_disable", "/api/disableOrderIF", u8"宁波港丰五金"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.right);
        env.rights.Clear();
        for (const char* right : rights)
            if (std::string(right) != c.right)
                env.Grant(right);
        // Opened after the rights are set, so that the page builds its buttons with the one right
        // already gone.
        auto page = OpenWaybillSidePage<CRZOrderIFMgSubDlg>(6);
        EXPECT_EQ(WaybillPageButton(*page, c.command), "absent");
        page->GetMainListControl()->UncheckAll();
        MakeWaybillSideRowCurrent(*page,
                                  WaybillSideRowOf(*page, "customer_name", Utf8Text(c.customer).c_str()));
        // As a key, a menu entry or a post would bring it; a question would be answered 是.
        for (int box = 0; box < 2; ++box)
            platform::test::PushModalAction([](HWND shown) {
                if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(shown)))
                    dialog->EndDialog(IDOK);
            });
        page->OnCommandId(0, c.command);
        platform::test::ClearModalScript();
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo(c.path).empty()) << c.path;
        page->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, AStoredGoodsRecordIsSavedToTheUpdatePathWithItsIdAndTheChangedField)
{
    // The form's fields are windows, as in the program: the customer goes as its combo shows it.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    CRZTMSShippingOrderGoodsInfoDlg form(&host);
    // The id is set before Create, as it tells the form which stored record to load; the wait
    // below sees that record arrive.
    form.m_record.SetValue("id", "5203");
    form.SetDialogSize(700, 600);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    const char* table = CRZTMSShippingOrderGoodsInfoDlg::kTable;
    // The edit has to wait for the stored values. Made earlier, it could be overwritten when they
    // arrive, and the save would then carry the old specification.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return form.GetItemValue(table, "serial") == "HR-1001"; }, 20000));
    CControlItem* size = form.FindItemIn(table, "specification");
    ASSERT_NE(size, nullptr);
    size->SetValue(CString(Utf8Text(u8"230升").c_str()));
    size->RefreshControl();
    form.OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateCargo").empty(); }, 5000));
    // Checked after the update has arrived, so a save that also went to the insert path before it
    // would be seen.
    EXPECT_TRUE(fake.CallsTo("/api/insertCargo").empty());
    const SentItems sent = ItemsSentTo("/api/updateCargo");
    ASSERT_EQ(sent.size(), 1u);
    // Fields that nobody edited must be sent too: model=BCD-215 and package_piece=3 come from the
    // stored record. Whole strings are compared, so "id=5203" cannot be met by another field whose
    // name ends in id.
    for (const std::string& field :
         {std::string("id=5203"), "customer_name=" + Utf8Text(u8"宁波海润电器有限公司"),
          std::string("serial=HR-1001"), "specification=" + Utf8Text(u8"230升"),
          "goods_name=" + Utf8Text(u8"电冰箱"), std::string("model=BCD-215"), std::string("package_piece=3")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    form.DestroyWindow();
}

TEST_F(WaybillSidePostsTest, ANewGoodsRecordGoesToTheInsertPathOnceItsCustomerAndSerialAreThere)
{
    // The form's fields are windows, as in the program: what each one shows is what is sent.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    struct NewRecordCase {
        const char8_t* customer;
        const char* serial;
        bool posted;
    };
    // The first case has both customer and serial and is posted. The other two each lack one of
    // them and must be refused, which shows that either one alone is not enough.
    const NewRecordCase cases[] = {
        {u8"温州瑞丰鞋业", "RF-5001", true},
        {u8"温州瑞丰鞋业", "", false},
        {u8"", "RF-5002", false},
    };
    const char* table = CRZTMSShippingOrderGoodsInfoDlg::kTable;
    for (const NewRecordCase& c : cases) {
        SCOPED_TRACE(c.serial);
        // The first case leaves its insert in the log, so the later ones start from a count of 1
        // and must see it unchanged.
        const size_t before = fake.CallsTo("/api/insertCargo").size();
        CRZTMSShippingOrderGoodsInfoDlg form(&host);
        // This flag makes the form one for a new record: no id is set, and the save goes to the
        // insert path.
        form.m_editNew = 1;
        // The department is put in the record and not typed in a field; it is expected again among
        // the posted fields as department_id=12.
        form.m_record.SetValue("department_id", "12");
        form.SetDialogSize(700, 600);
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
        const std::pair<const char*, std::string> typed[] = {{"customer_name", Utf8Text(c.customer)},
                                                             {"serial", c.serial},
                                                             {"goods_name", Utf8Text(u8"运动鞋")},
                                                             {"r_package_weight", "12.5"}};
        for (const auto& [name, value] : typed) {
            CControlItem* item = form.FindItemIn(table, name);
            ASSERT_NE(item, nullptr) << name;
            item->SetValue(CString(value.c_str()));
        }
        const std::string shownCustomer = platform::Utf8ToGbkString(Utf8Text(c.customer));
        // A precondition, not the result: the combo must show the customer before the save is
        // tried. The shown text is compared in GBK, while the posted fields further down are
        // compared in UTF-8.
        ASSERT_EQ(form.FindItemIn(table, "customer_name")->GetText(), shownCustomer.c_str());
        // The form's refusal names the missing field in a box of its own.
        int refusals = 0;
        platform::test::PushModalAction([&refusals](HWND box) {
            // A box that is not a CWarningDlg gives null and counts as a refusal too, so an
            // unexpected box makes the posted case fail. A warning with other words is closed
            // without being counted.
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
                shown == nullptr || shown->m_text.str().find("的内容不能为空") != std::string::npos)
                ++refusals;
            ::PostMessage(box, WM_COMMAND, IDOK, 0);
        });

        form.OnCommandId(0, 1901);
        // Either outcome ends the wait, so a refused case does not run the full 20 seconds. The
        // checks below then tell which of the two happened.
        const bool answered = platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/insertCargo").size() > before || refusals > 0; }, 20000);
        // Has to come before the end of this pass: a queued action left over would hold a
        // reference to refusals, which is gone by then.
        platform::test::ClearModalScript();
        ASSERT_TRUE(answered) << "neither posted nor refused";
        const bool sent = fake.CallsTo("/api/insertCargo").size() > before;
        EXPECT_EQ(sent, c.posted);
        EXPECT_EQ(refusals, c.posted ? 0 : 1);
        form.DestroyWindow();
        // A refused case added no request, so ItemsSentTo would return the insert of the first
        // case and the checks below would test the wrong record.
        if (!c.posted)
            continue;
        const SentItems items = ItemsSentTo("/api/insertCargo");
        ASSERT_EQ(items.size(), 1u);
        const std::vector<std::string>& fields = items[0];
        for (const std::string& field :
             {"customer_name=" + Utf8Text(c.customer), "serial=" + std::string(c.serial),
              "goods_name=" + Utf8Text(u8"运动鞋"), std::string("r_package_weight=12.5"),
              std::string("department_id=12")})
            EXPECT_NE(std::find(fields.begin(), fields.end(), field), fields.end())
                << field << " in " << fake.CallsTo("/api/insertCargo").back().json;
        // Measures go as typed: none is worked out from another, and a new record has no id.
        for (const char* untyped : {"id=", "package_weight=", "r_item_weight=", "r_package_volume="})
            for (const std::string& field : fields)
                EXPECT_FALSE(field.rfind(untyped, 0) == 0 && field != untyped) << field;
    }
    // Holds for all three cases together, as the log was not cleared between them.
    EXPECT_TRUE(fake.CallsTo("/api/updateCargo").empty());
}

// A customer set behind the customer combo while the combo shows nothing (here: a form whose
// fields have no windows) is refused as the empty customer the save would send.
TEST_F(WaybillSidePostsTest, ACustomerTheComboDoesNotShowIsRefusedAsTheEmptyOneItWouldSend)
{
    const char* table = CRZTMSShippingOrderGoodsInfoDlg::kTable;
    CRZTMSShippingOrderGoodsInfoDlg form(&host);
    form.m_editNew = 1;
    form.m_record.SetValue("department_id", "12");
    form.SetDialogSize(700, 600);
    ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* customer = form.FindItemIn(table, "customer_name");
    ASSERT_NE(customer, nullptr);
    // The value is set without a window to show it, and there is no ItemWindowsScope in this test.
    // That makes what the item holds differ from what the combo shows.
    customer->SetValue(CString(Utf8Text(u8"温州瑞丰鞋业").c_str()));
    CControlItem* serial = form.FindItemIn(table, "serial");
    ASSERT_NE(serial, nullptr);
    // The serial is filled in so that the customer is the one required field left to complain
    // about.
    serial->SetValue("RF-5003");
    std::string warning;
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        ::PostMessage(box, WM_COMMAND, IDOK, 0);
    });
    form.OnCommandId(0, 1901);
    // An insert ends the wait as well, so a save that wrongly goes through fails at once and not
    // after the timeout.
    const bool answered = platform::test::PumpUntil(
        [&] { return !warning.empty() || !fake.CallsTo("/api/insertCargo").empty(); }, 20000);
    platform::test::ClearModalScript();
    EXPECT_TRUE(answered);
    // The text after << is evaluated only when the check fails, so back() is not called on an
    // empty list.
    EXPECT_TRUE(fake.CallsTo("/api/insertCargo").empty()) << fake.CallsTo("/api/insertCargo").back().json;
    // The caption is taken from the field itself, so the check shows that the warning names the
    // customer and not some other field.
    EXPECT_EQ(warning, "【" + customer->displayname.str() + "】的内容不能为空，请输入正确内容后再保存!");
    form.DestroyWindow();
}

TEST_F(WaybillSidePostsTest, EachListAsksForItsFirstPageAndABarConditionNarrowsTheNextQuery)
{
    // Both pages narrow to one row, from 8 and from 6, so the wait in the helper cannot be met by
    // the rows of the first query.
    ExpectListQueries<CRZTMSShippingOrderGoodsMgSubDlg>("/api/queryCargo", 8, "serial", "HR-1002", 1);
    ExpectListQueries<CRZTMSLineMgSubDlg>("/api/queryLine", 6, "dest", Utf8Text(u8"南京"), 1);
}

TEST_F(WaybillSidePostsTest, AStoredExceptionAndAStoredExpenseAreSavedToTheirUpdatePathsWithTheirIds)
{
    // A case names the text the stored record must show once loaded, the text that replaces it,
    // the path that must be asked and the one that must not.
    struct StoredCase {
        bool exception;
        const char* id;
        const char* table;
        const char* field;
        const char8_t* stored;
        const char8_t* changed;
        const char* update;
        const char* insert;
    };
    const StoredCase cases[] = {
        {true, "7401", CRZTMSExceptionDlg::kTable, "exp_descr", u8"两箱外包装破损，内货受潮",
         u8"三箱外包装破损", "/api/updateRZException", "/api/insertRZException"},
        {false, "7601", CRZTMSShippingOrderExpenseDlg::kExpenseTable, "remark", u8"码头装卸",
         u8"码头装卸及搬运", "/api/updateSOrderExpense", "/api/insertSOrderExpense"},
    };
    // The dialogs are created by name below, so their creators have to be registered first.
    RegisterWaybillPageCreators();
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.update);
        DialogOpenArgs args;
        args.owner = &host;
        args.width = c.exception ? 900 : 600;
        args.height = c.exception ? 640 : 500;
        // The id reaches the dialog through the open arguments here, and not through m_record as
        // in the goods tests.
        args.SetField("id", c.id);
        std::unique_ptr<CMyDialog> form =
            CreateDialogByName(c.exception ? "CRZTMSExceptionDlg" : "CRZTMSShippingOrderExpenseDlg", args);
        ASSERT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Waiting for the stored text shows that the record with this id was loaded, and keeps the
        // load from replacing the edit made next.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return form->GetItemValue(c.table, c.field) == CString(Utf8Text(c.stored).c_str()); },
            5000));
        CControlItem* item = form->FindItemIn(c.table, c.field);
        ASSERT_NE(item, nullptr);
        item->SetValue(CString(Utf8Text(c.changed).c_str()));
        item->RefreshControl();
        form->OnCommandId(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.update).empty(); }, 5000));
        EXPECT_TRUE(fake.CallsTo(c.insert).empty());
        const SentItems sent = ItemsSentTo(c.update);
        ASSERT_EQ(sent.size(), 1u);
        // The id shows that the update names the stored record, and the second string that it
        // carries the changed text and not the loaded one.
        for (const std::string& field :
             {std::string("id=") + c.id, std::string(c.field) + "=" + Utf8Text(c.changed)})
            EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
        form->DestroyWindow();
    }
}

TEST_F(WaybillSidePostsTest, EachExceptionRecordCommandPostsTheCurrentException)
{
    for (const char* right : {"rz_exception_invalid", "rz_exception_delete"})
        env.Grant(right);
    struct ExceptionCase {
        int command;
        const char* path;
        const char* number;
        const char* id;
    };
    // EX2612190006 is invalidated already; EX2612170003 waits.
    const ExceptionCase cases[] = {
        {kCmdInvalidateEntry, "/api/invalidRZException", "EX2612170003", "7403"},
        {kCmdDelete, "/api/deleteRZException", "EX2612190006", "7406"},
    };
    for (const ExceptionCase& c : cases) {
        auto page = OpenWaybillSidePage<CRZTMSExceptionMgSubDlg>(6);
        page->GetMainListControl()->UncheckAll();
        MakeWaybillSideRowCurrent(*page, WaybillSideRowOf(*page, "number", c.number));
        ASSERT_TRUE(RunPostingCommand(*page, c.command, c.path)) << c.path;
        EXPECT_EQ(PostedIds(c.path), std::vector<std::string>{c.id}) << c.path;
        page->DestroyWindow();
    }
}
