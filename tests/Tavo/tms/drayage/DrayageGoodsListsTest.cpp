// The per-goods drayage lists against the fake service's runs and their lines: the path and
// words each page queries with, the button rows by right and loaded step, the buttons by the
// acting rows, the empty-run and refusal posts by state, 作废 of the lines it was enabled for,
// the unloading time for the chosen lines, a changed run's lines fetched by the run, and the
// printed list.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/NumbersHeldAndListed.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceDrayage.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderGoodsMgSubDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kGoodsRights[] = {"rz_drayage_order_cancel", "rz_drayage_order_uncancel",
                                        "rz_drayage_order_reject", "rz_drayage_order_unreject"};
constexpr const char* kV1Rights[] = {
    "v1_drayage_delete",   "rz_drayage_order_depart", "rz_drayage_order_undepart",
    "v1_drayage_arrived",  "v1_drayage_unarrived",    "v1_drayage_cancel",
    "v1_drayage_uncancel", "v1_drayage_reject",       "v1_drayage_unreject",
    "v1_drayage_verify",   "v1_drayage_unverify",     "rz_drayage_unload_time_set"};

// The service's lines, by their waybills: 92001 and 92002 on pickup run 80101 (working), 92003 on
// delivery run 80102 (working), 92004 on pickup run 80103 (arrived, verified), 92005 on delivery
// run 80104 (working, invalidated).
constexpr const char* kPickupWorking = "HZ2612150021";
constexpr const char* kPickupWorking2 = "HZ2612160022";
constexpr const char* kDeliveryWorking = "HZ2612170023";
constexpr const char* kPickupArrived = "HZ2612150024";
constexpr const char* kDeliveryInvalid = "HZ2612160025";

class DrayageGoodsListsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        // The session keeps the service's UTF-8.
        login->departmentTitle = platform::GbkToUtf8String("杭州总部").c_str();
        login->employeeName = "王晓明";
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    void Grant(const char* const* rights, size_t count)
    {
        for (size_t i = 0; i < count; ++i)
            env.Grant(rights[i]);
    }
    // Every goods line the service holds, by its waybill number: the sample runs' lines, the
    // drayage statements' and the write-off lists' alike.
    std::vector<std::string> HeldLines() { return HeldNumbers(fake.RecordStore(), kDrayageLineRecords); }
    // Opens the page and checks that it lists these rows, by number (a lines page: every line
    // held; the run list: every run held).
    template <typename Page>
    std::unique_ptr<Page> Open(const std::vector<std::string>& listed, bool centre = false)
    {
        auto page = std::make_unique<Page>(&host);
        page->m_dcMode = centre ? 1 : 0;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(ListedNumbers(page->GetMainListControl()), listed);
        return page;
    }
    template <typename Page> std::unique_ptr<Page> Open() { return Open<Page>(HeldLines()); }
    static int RowOf(CRZTMSMainClientSubDlg& page, const char* waybill)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("number") == waybill)
                return rowId;
        }
        ADD_FAILURE() << "no line " << waybill;
        return 0;
    }
    static CRZTable* LineOf(CRZTMSMainClientSubDlg& page, const char* waybill)
    {
        return page.GetMainListControl()->GetItemData(RowOf(page, waybill));
    }
    static void Current(CRZTMSMainClientSubDlg& page, const char* waybill)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        grid->SetCurSel(waybill != nullptr ? grid->GetRowIndex(RowOf(page, waybill)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static void Tick(CRZTMSMainClientSubDlg& page, const std::vector<const char*>& waybills)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* waybill : waybills)
            grid->SetCheck(RowOf(page, waybill), 0, 1);
        page.UpdateButtons();
    }
    static std::string State(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // The ids of the items of the last post to the path, in order.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        }
        return ids;
    }
    SentItems ItemsSentTo(const std::string& path)
    {
        SentItems sent;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string> fields;
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
                sent.push_back(fields);
            }
        }
        return sent;
    }
    std::string LastWords(const std::string& path)
    {
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return "<none>";
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return params.GetChildValue("rz_query_type");
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }
    void AnswerQuestion(bool yes)
    {
        platform::test::PushModalAction([this, yes](HWND box) {
            if (auto* query = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box)))
                questions.push_back(query->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(yes ? IDOK : IDCANCEL);
        });
    }
    std::vector<std::string> questions;
};

TEST_F(DrayageGoodsListsTest, EachPageListsItsLinesFromItsPathWithItsWords)
{
    const struct {
        const char* name;
        bool v1;
        bool centre;
        std::vector<std::string> rows; // none: every line held
        const char* path;
        const char* words;
        bool branchCombo;
    } cases[] = {
        {"goods page", false, false, {}, "/api/queryRZDrayageOrderRelateGoods", "s_order|fee|d_order", true},
        // The centre lists the lines of its delivery runs, for itself alone: 80102's and 80104's,
        // and the five of the drayage statements' two delivery runs.
        {"goods page in the centre",
         false,
         true,
         {"HZ2612160025", "HZ2612170023", "HZ261268303", "HZ261268304", "HZ261268305", "HZ261268307",
          "HZ261268308"},
         "/api/queryDCDrayageOrderRelateGoods",
         "s_order|fee|d_order",
         false},
        // The registry's columns of the lines carry no waybill money column (see below).
        {"v1 page", true, false, {}, "/api/v1/queryRZDrayage", "fee|sum", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> listed = c.rows.empty() ? HeldLines() : c.rows;
        std::unique_ptr<CRZTMSMainClientSubDlg> page;
        if (c.v1)
            page = Open<CRZTMSDrayageV1MgSubDlg>(listed, c.centre);
        else
            page = Open<CRZTMSDrayageOrderGoodsMgSubDlg>(listed, c.centre);
        EXPECT_EQ(LastWords(c.path), c.words);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "department_id") != nullptr, c.branchCombo);
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->displayname, c.v1 ? "短驳记录:" : "短驳清单:");
        // A line carries its run: the run's number and id, its vehicle and kind.
        const CRZTable* line = LineOf(*page, kDeliveryWorking);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetValue("do_number"), "SH2612180002");
        EXPECT_EQ(line->GetValue("drayage_order_id"), "80102");
        EXPECT_EQ(line->GetValue("transport_type"), "delivery");
        page->DestroyWindow();
    }
    // The v1 page asks for the waybills' fields while a waybill number or money column shows.
    auto page = Open<CRZTMSDrayageV1MgSubDlg>();
    CControlItem* list = page->FindItem(page->m_mainListName);
    for (const char* name : {"s_number", "collect_freight", "collection_fee"}) {
        SCOPED_TRACE(name);
        auto* column = list->AddItem(name, name, "", "string", "", 0);
        ASSERT_NE(column, nullptr);
        CAPPParamItem words;
        page->AddQueryType(&words);
        EXPECT_EQ(words.GetChildValue("rz_query_type"), "fee|sum|s_number");
        list->RemoveChild(column);
        delete column;
    }
    page->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, TheButtonRowsFollowRightsAndTheLoadedStep)
{
    Grant(kGoodsRights, std::size(kGoodsRights));
    Grant(kV1Rights, std::size(kV1Rights));
    auto goods = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
    const CControlItem* list = goods->FindItem(goods->m_mainListName);
    const int w = goods->FindItemById(kCmdRunEmpty)->name_rc.Width();
    // The goods page: the four line buttons right of the grid's caption (placed 90 px in, and
    // further where the caption's text needs it), nothing else.
    EXPECT_GE(goods->FindItemById(kCmdRunEmpty)->name_rc.left, list->value_rc.left + 90);
    EXPECT_GE(goods->FindItemById(kCmdRunEmpty)->name_rc.left, list->name_rc.right);
    for (int id : {1599, 1384, 1385})
        EXPECT_NE(State(*goods, id), "absent") << id;
    for (int id : {1450, 1451, 1921, 1548, 1367, 1998})
        EXPECT_EQ(State(*goods, id), "absent") << id;
    EXPECT_EQ(goods->FindItem("show_select_only"), nullptr);
    goods->DestroyWindow();

    const auto left = [](CMyDialog& page, int id) { return page.FindItemById(id)->name_rc.left; };
    login->drayageHasLoaded = true;
    auto loaded = Open<CRZTMSDrayageV1MgSubDlg>();
    // Wide enough for the whole row at its common size beside the Excel and layout tools.
    loaded->MoveWindow(0, 0, 1900, 640);
    platform::test::ProcessEvents();
    EXPECT_NE(loaded->FindItem("show_select_only"), nullptr);
    EXPECT_EQ(left(*loaded, 1451) - left(*loaded, 1450), w + 6 + 8);
    EXPECT_EQ(left(*loaded, 1921) - left(*loaded, 1452), w + 6);
    EXPECT_EQ(left(*loaded, 1600) - left(*loaded, 1922), w + 6 + 8);
    EXPECT_EQ(left(*loaded, 1548) - left(*loaded, 1385), w + 6 + 16);
    // 修改卸货时间 is half as wide again, 打印 stands 20 pixels further.
    EXPECT_EQ(loaded->FindItemById(1367)->name_rc.Width(), w + w / 2);
    EXPECT_EQ(left(*loaded, 1998) - loaded->FindItemById(1367)->name_rc.right, 6 + 20);
    loaded->DestroyWindow();

    // Without the loaded step no departure; the gap before the arrival stays. 打印 needs no right.
    login->drayageHasLoaded = false;
    env.rights.children.clear();
    env.Grant("v1_drayage_delete");
    env.Grant("v1_drayage_arrived");
    auto plain = Open<CRZTMSDrayageV1MgSubDlg>();
    EXPECT_EQ(State(*plain, 1451), "absent");
    EXPECT_EQ(State(*plain, 1452), "absent");
    EXPECT_EQ(left(*plain, 1921) - left(*plain, 1450), w + 6 + 8);
    for (int id : {1922, 1600, 1548, 1367})
        EXPECT_EQ(State(*plain, id), "absent") << id;
    EXPECT_NE(State(*plain, 1998), "absent");
    plain->DestroyWindow();
}

// Every button of the grid's caption row, on both pages that carry the loaded step.
constexpr int kCaptionRowButtons[] = {1450, 1903, 1451, 1452, 1921, 1922, 1600,
                                      1599, 1384, 1385, 1548, 1544, 1367, 1998};

// The visible caption-row buttons and layout tools of a page, in the page's coordinates.
std::vector<std::pair<std::string, CRect>> CaptionRowShown(CMyDialog& page, const CControlItem& list)
{
    std::vector<std::pair<std::string, CRect>> shown;
    const auto add = [&](const std::string& name, const CControlItem* item) {
        if (item == nullptr || item->window == nullptr || (item->window->GetStyle() & WS_VISIBLE) == 0)
            return;
        CRect box;
        item->window->GetWindowRect(&box);
        page.ScreenToClient(&box);
        shown.emplace_back(name, box);
    };
    for (const int id : kCaptionRowButtons)
        add(std::to_string(id), page.FindItemById(id));
    add("adjust_ui", page.FindToolItem("adjust_ui", list.name));
    add("lock_adjust_ui", page.FindToolItem("lock_adjust_ui", list.name));
    return shown;
}

TEST_F(DrayageGoodsListsTest, TheCaptionRowLeavesTheLayoutToolsClearAtEveryWidth)
{
    Grant(kV1Rights, std::size(kV1Rights));
    Grant(kGoodsRights, std::size(kGoodsRights));
    for (const char* right : {"rz_drayage_order_invalid", "rz_drayage_order_delete",
                              "rz_drayage_order_arrived", "rz_drayage_order_unarrived",
                              "rz_drayage_order_verify", "rz_drayage_order_unverify", "ui_table_user_mg"})
        env.Grant(right);
    login->drayageHasLoaded = true;
    const struct {
        bool runs; // 短驳记录, else 短驳明细
        int width;
        size_t buttons; // all have room (the page at a 1600-pixel screen): the caption-row buttons
    } cases[] = {{true, 1366, 0},  {true, 1530, 12},  {true, 1900, 12},
                 {false, 1366, 0}, {false, 1530, 13}, {false, 1900, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.runs ? "runs " : "lines ") + std::to_string(c.width));
        std::unique_ptr<CRZTMSMainClientSubDlg> page;
        if (c.runs)
            page = Open<CRZTMSDrayageOrderMgSubDlg>(HeldNumbers(fake.RecordStore(), kDrayageOrderRecords));
        else
            page = Open<CRZTMSDrayageV1MgSubDlg>();
        page->MoveWindow(0, 0, c.width, 640);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        const auto shown = CaptionRowShown(*page, *list);
        size_t tools = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            tools += shown[i].first == "adjust_ui" || shown[i].first == "lock_adjust_ui";
            EXPECT_LE(shown[i].second.right, list->value_rc.right) << shown[i].first;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&shown[i].second, &shown[j].second))
                    << shown[i].first << " covers " << shown[j].first;
            }
        }
        EXPECT_EQ(tools, 2u);
        if (c.buttons > 0) {
            EXPECT_EQ(shown.size() - tools, c.buttons) << "list right " << list->value_rc.right;
        }
        // Wide enough, every button has the common size again, as wide as 取消审核.
        if (c.width >= 1900) {
            const auto width = [&](int id) {
                CRect box;
                page->FindItemById(id)->window->GetWindowRect(&box);
                return box.Width();
            };
            for (const int id : {1450, 1921, 1600, 1384, 1548})
                EXPECT_EQ(width(id), width(1544)) << id;
        }
        page->DestroyWindow();
    }
}

TEST_F(DrayageGoodsListsTest, ButtonsFollowTheActingLines)
{
    Grant(kV1Rights, std::size(kV1Rights));
    auto page = Open<CRZTMSDrayageV1MgSubDlg>();
    LineOf(*page, kPickupWorking2)->SetValue("drayage_order_state", "cancelled");
    struct Case {
        const char* name;
        std::vector<const char*> ticked; // none: the current line
        const char* current;
        std::map<int, std::string> states;
    };
    const Case cases[] = {
        {"a pickup on the road",
         {},
         kPickupWorking,
         {{kCmdInvalidate, "on"},
          {kCmdConfirmArrival, "on"},
          {kCmdCancelArrival, "off"},
          {kCmdRunEmpty, "on"},
          {kCmdCancelRunEmpty, "off"},
          {kCmdReject, "off"},
          {kCmdUnreject, "off"},
          {kCmdVerify, "on"},
          {kCmdUnverify, "off"}}},
        {"an emptied pickup",
         {},
         kPickupWorking2,
         {{kCmdInvalidate, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdRunEmpty, "off"},
          {kCmdCancelRunEmpty, "on"},
          {kCmdReject, "off"}}},
        {"an arrived, verified pickup",
         {},
         kPickupArrived,
         {{kCmdInvalidate, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdCancelArrival, "on"},
          {kCmdRunEmpty, "off"},
          {kCmdCancelRunEmpty, "off"},
          {kCmdVerify, "off"},
          {kCmdUnverify, "on"}}},
        // An invalidated line shows as invalid whatever state it was sent in: nothing is offered.
        {"an invalidated delivery",
         {},
         kDeliveryInvalid,
         {{kCmdInvalidate, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdCancelArrival, "off"},
          {kCmdReject, "off"},
          {kCmdUnreject, "off"},
          {kCmdVerify, "on"}}},
        // The last ticked line in display order is the reference of the line buttons.
        {"a delivery and an arrived pickup ticked",
         {kDeliveryWorking, kPickupArrived},
         nullptr,
         {{kCmdInvalidate, "on"},
          {kCmdConfirmArrival, "on"},
          {kCmdCancelArrival, "on"},
          {kCmdReject, "off"},
          {kCmdRunEmpty, "off"},
          {kCmdVerify, "on"},
          {kCmdUnverify, "on"}}},
        {"no line",
         {},
         nullptr,
         {{kCmdInvalidate, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdCancelArrival, "off"},
          {kCmdRunEmpty, "off"},
          {kCmdCancelRunEmpty, "off"},
          {kCmdReject, "off"},
          {kCmdUnreject, "off"},
          {kCmdVerify, "off"},
          {kCmdUnverify, "off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ticked.empty())
            Current(*page, c.current);
        else
            Tick(*page, c.ticked);
        for (const auto& [id, expected] : c.states)
            EXPECT_EQ(State(*page, id), expected) << id;
        // The unloading time and the print stay as made.
        EXPECT_EQ(State(*page, 1367), "on");
        EXPECT_EQ(State(*page, 1998), "on");
    }
    page->DestroyWindow();

    // The goods page by the same rule: a refused delivery offers only 取消拒收.
    Grant(kGoodsRights, std::size(kGoodsRights));
    auto goods = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
    LineOf(*goods, kDeliveryWorking)->SetValue("drayage_order_state", "rejected");
    Current(*goods, kDeliveryWorking);
    EXPECT_EQ(State(*goods, 1385), "on");
    for (int id : {1600, 1599, 1384})
        EXPECT_EQ(State(*goods, id), "off") << id;
    goods->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, EmptyRunAndRefusalPostTheTickedLinesInTheirStates)
{
    Grant(kGoodsRights, std::size(kGoodsRights));
    Grant(kV1Rights, std::size(kV1Rights));
    const struct {
        bool v1;
        int command;
        const char* path;
        std::vector<std::string> ids;
    } cases[] = {
        // The goods page also takes an arrived line; neither takes the invalidated one.
        {false, 1384, "/api/rejectRZDrayageOrderRelateGoods", {"92003", "92004"}},
        {false, 1600, "/api/cancelRZDrayageOrderRelateGoods", {"92003", "92004"}},
        {true, 1384, "/api/v1/rejectRZDrayage", {"92003"}},
        {true, 1600, "/api/v1/cancelRZDrayage", {"92003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<CRZTMSMainClientSubDlg> page;
        if (c.v1)
            page = Open<CRZTMSDrayageV1MgSubDlg>();
        else
            page = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
        // An arrived delivery beside a working one and an invalidated one, all ticked.
        // The lines stand in these states on the service as on the page, whatever the case before did.
        for (const char* waybill : {kDeliveryWorking, kPickupArrived, kDeliveryInvalid}) {
            const std::string state = std::string(waybill) == kPickupArrived ? "arrived" : "working";
            LineOf(*page, waybill)->SetValue("transport_type", "delivery");
            LineOf(*page, waybill)->SetValue("drayage_order_state", state.c_str());
            (void)fake.RecordStore().Update(kDrayageLineRecords, LineOf(*page, waybill)->GetValue("id").str(),
                                            FakeRecordStore::Record{{"drayage_order_state", state}});
        }
        Tick(*page, {kDeliveryWorking, kPickupArrived, kDeliveryInvalid});
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.path).empty(); }, 10000));
        EXPECT_EQ(IdsSentTo(c.path), c.ids);
        // Each item names its branch.
        for (const auto& fields : ItemsSentTo(c.path))
            EXPECT_EQ(fields.back(), "department_id=7");
        Settle();
        page->DestroyWindow();
    }
    // The service's answer shows the refused line in its new state.
    auto page = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
    Current(*page, kPickupWorking);
    EXPECT_EQ(page->OnCommandId(0, 1600), 1);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return LineOf(*page, kPickupWorking)->GetValue("drayage_order_state") == "cancelled"; },
        10000));
    page->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, ALineCommandWithoutItsRightSendsNothingFromAKeyOrAPost)
{
    // Every right of the pages but the command's own: its button is hidden, and the command as a
    // key or a posted message delivers it is refused too, with no question and no dialog asked
    // first (a box nobody answers fails the test).
    const struct {
        bool v1;
        int command;
        const char* right;
        const char* path;
    } cases[] = {
        {false, 1384, "rz_drayage_order_reject", "/api/rejectRZDrayageOrderRelateGoods"},
        {false, 1600, "rz_drayage_order_cancel", "/api/cancelRZDrayageOrderRelateGoods"},
        {true, 1384, "v1_drayage_reject", "/api/v1/rejectRZDrayage"},
        {true, 1600, "v1_drayage_cancel", "/api/v1/cancelRZDrayage"},
        {true, 1450, "v1_drayage_delete", "/api/v1/deleteRZDrayage"},
        {true, 1367, "rz_drayage_unload_time_set", "/api/setUnloadTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        env.rights.Clear();
        for (const char* right : kGoodsRights)
            if (std::string(right) != c.right)
                env.Grant(right);
        for (const char* right : kV1Rights)
            if (std::string(right) != c.right)
                env.Grant(right);
        std::unique_ptr<CRZTMSMainClientSubDlg> page;
        if (c.v1)
            page = Open<CRZTMSDrayageV1MgSubDlg>();
        else
            page = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        LineOf(*page, kDeliveryWorking)->SetValue("drayage_order_state", "working");
        Tick(*page, {kDeliveryWorking});
        const size_t before = fake.CallsTo(c.path).size();
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        page->DestroyWindow();
    }
}

TEST_F(DrayageGoodsListsTest, LinesDepartAndComeBackAsTheirRunsOnce)
{
    Grant(kV1Rights, std::size(kV1Rights));
    login->drayageHasLoaded = true;
    RecordDialogs({"CArrivedConfirmDlg"});
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1); });
    auto page = Open<CRZTMSDrayageV1MgSubDlg>();
    // The runs stand so on the service too: 80101 loaded, 80103 on the road.
    (void)fake.RecordStore().Update(kDrayageOrderRecords, "80101",
                                    FakeRecordStore::Record{{"drayage_order_state", "loaded"}});
    (void)fake.RecordStore().Update(kDrayageOrderRecords, "80103",
                                    FakeRecordStore::Record{{"drayage_order_state", "working"}});
    // Three loaded lines of run 80101 and one of 80102 on the road, all ticked.
    for (const char* waybill : {kPickupWorking, kPickupWorking2, kDeliveryWorking}) {
        LineOf(*page, waybill)->SetValue("drayage_order_state", "loaded");
        LineOf(*page, waybill)->SetValue("drayage_order_id", "80101");
    }
    LineOf(*page, kPickupArrived)->SetValue("drayage_order_state", "working");
    Tick(*page, {kPickupWorking, kPickupWorking2, kDeliveryWorking, kPickupArrived});
    EXPECT_EQ(page->OnCommandId(0, 1451), 1);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/departRZDrayageOrder").empty(); }, 20000));
    EXPECT_EQ(ItemsSentTo("/api/departRZDrayageOrder"),
              (SentItems{{"id=80101", "dispatch_time=2026-12-17 15:20:00"}}));
    // The departure time was asked in the arrival dialog's departure form.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 4);
    Settle();
    // The service answers with the run: its lines are fetched again and show it on the road.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return LineOf(*page, kPickupWorking)->GetValue("drayage_order_state") == "working"; }, 10000));
    EXPECT_EQ(LineOf(*page, kPickupWorking2)->GetValue("drayage_order_state"), "working");
    // 取消发车 calls back the runs of the lines on the road, each once, never a line's own id.
    EXPECT_EQ(page->OnCommandId(0, 1452), 1);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/undepartRZDrayageOrder").empty(); }, 10000));
    EXPECT_EQ(ItemsSentTo("/api/undepartRZDrayageOrder"), (SentItems{{"id=80101"}, {"id=80103"}}));
    EXPECT_TRUE(fake.CallsTo("/api/undepartRZTransportOrder").empty());
    Settle();
    page->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, InvalidatingTakesOnlyTheLinesTheButtonCounts)
{
    Grant(kV1Rights, std::size(kV1Rights));
    auto page = Open<CRZTMSDrayageV1MgSubDlg>();
    LineOf(*page, kPickupWorking2)->SetValue("drayage_order_state", "loaded");
    // Working, loaded, arrived and invalidated lines ticked: the arrived and invalid ones stay.
    Tick(*page, {kPickupWorking, kPickupWorking2, kPickupArrived, kDeliveryInvalid});
    AnswerQuestion(false);
    EXPECT_EQ(page->OnCommandId(0, 1450), 1);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要【作废】所选的2条记录吗？");
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/v1/deleteRZDrayage").empty());

    AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1450), 1);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/deleteRZDrayage").empty(); }, 10000));
    EXPECT_EQ(IdsSentTo("/api/v1/deleteRZDrayage"), (std::vector<std::string>{"92001", "92002"}));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return LineOf(*page, kPickupWorking)->GetValue("is_invalid") == "1"; }, 10000));
    // Nothing the button counts: no question, nothing sent.
    Tick(*page, {kPickupArrived});
    questions.clear();
    EXPECT_EQ(page->OnCommandId(0, 1450), 1);
    Settle();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(fake.CallsTo("/api/v1/deleteRZDrayage").size(), 1u);
    page->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, TheUnloadingTimeGoesToEveryChosenLineOnlyWhenItIsATime)
{
    Grant(kV1Rights, std::size(kV1Rights));
    auto page = Open<CRZTMSDrayageV1MgSubDlg>();
    std::string title;
    // The date dialog confirms the time it starts with.
    platform::test::PushModalAction([&title](HWND box) {
        auto* dialog = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        CString text;
        dialog->GetWindowText(text);
        title = text.str();
        dialog->ConfirmForm(0, 0);
    });
    // Five lines in every state, the invalidated one included.
    Tick(*page, {kPickupWorking, kPickupWorking2, kDeliveryWorking, kPickupArrived, kDeliveryInvalid});
    EXPECT_EQ(page->OnCommandId(0, 1367), 1);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/setUnloadTime").empty(); }, 20000));
    EXPECT_EQ(title, "请输入卸货时间");
    const SentItems sent = ItemsSentTo("/api/setUnloadTime");
    ASSERT_EQ(sent.size(), 5u);
    for (const auto& fields : sent) {
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[1], sent[0][1]);
        EXPECT_EQ(fields[1].rfind("unload_time=20", 0), 0u) << fields[1];
        EXPECT_EQ(fields[1].size(), std::string("unload_time=2026-12-28 10:00:00").size()) << fields[1];
    }
    EXPECT_EQ(IdsSentTo("/api/setUnloadTime"),
              (std::vector<std::string>{"92001", "92002", "92003", "92004", "92005"}));
    Settle();

    // A cleared field is no time: a warning, nothing sent.
    std::string warning;
    platform::test::PushModalAction([](HWND box) {
        auto* dialog = static_cast<CInputDateDlg*>(CWnd::FromHandle(box));
        static_cast<CMyDateTimeCtrl*>(dialog->FindItem("input_date")->window)->Clear();
        dialog->ConfirmForm(0, 0);
    });
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    Current(*page, kDeliveryWorking);
    EXPECT_EQ(page->OnCommandId(0, 1367), 1);
    Settle();
    EXPECT_NE(warning.find("卸货时间不正确"), std::string::npos) << warning;
    EXPECT_EQ(fake.CallsTo("/api/setUnloadTime").size(), 1u);

    // A current line without a whole id: no dialog, nothing sent.
    LineOf(*page, kDeliveryWorking)->SetValue("id", "0");
    Current(*page, kDeliveryWorking);
    EXPECT_EQ(page->OnCommandId(0, 1367), 1);
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/setUnloadTime").size(), 1u);
    page->DestroyWindow();
}

TEST_F(DrayageGoodsListsTest, AChangedRunHasItsLinesFetchedByTheRun)
{
    for (const bool v1 : {false, true}) {
        SCOPED_TRACE(v1 ? "v1 page" : "goods page");
        const std::string path = v1 ? "/api/v1/queryRZDrayage" : "/api/queryRZDrayageOrderRelateGoods";
        std::unique_ptr<CRZTMSMainClientSubDlg> page;
        if (v1)
            page = Open<CRZTMSDrayageV1MgSubDlg>();
        else
            page = Open<CRZTMSDrayageOrderGoodsMgSubDlg>();
        const struct {
            int code;
            const char* id;
            bool fetched;
        } cases[] = {
            {2, "80102", true}, {3, "80101", true}, {1, "80103", true}, {2, "", false}, {2, "0", false}};
        size_t expected = fake.CallsTo(path).size();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.code) + " " + c.id);
            CAPPParamItem event;
            event.AddChild("items", "")->AddChild("item", "")->AddChild("id", c.id);
            page->OnDataEvent("rz_drayage_order", c.code, &event);
            Settle();
            expected += c.fetched ? 1 : 0;
            const auto calls = fake.CallsTo(path);
            ASSERT_EQ(calls.size(), expected);
            if (!c.fetched)
                continue;
            // The run's id goes as the run's, never as a line's.
            CAPPParamItem sent;
            (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
            EXPECT_EQ(sent.GetChildValue("drayage_order_id"), c.id);
            EXPECT_EQ(sent.GetChildValue("rz_query_type"), v1 ? "fee|sum" : "s_order|fee|d_order");
            EXPECT_EQ(sent.GetChildValue("id"), "");
        }
        EXPECT_EQ(ListedNumbers(page->GetMainListControl()), HeldLines());
        // A deleted run takes its lines, not a line whose own id is the run's.
        LineOf(*page, kPickupArrived)->SetValue("id", "80101");
        CAPPParamItem deleted;
        deleted.AddChild("items", "")->AddChild("item", "")->AddChild("id", "80101");
        page->OnDataEvent("rz_drayage_order", 4, &deleted);
        Settle();
        EXPECT_EQ(ListedNumbers(page->GetMainListControl()),
                  HeldNumbers(fake.RecordStore(), kDrayageLineRecords, {kPickupWorking, kPickupWorking2}));
        EXPECT_NE(LineOf(*page, kPickupArrived), nullptr);
        page->DestroyWindow();
    }
}

TEST_F(DrayageGoodsListsTest, TheListPrintsOnThePageWithItsColumnsAndBottomBar)
{
    const struct {
        int landscape;
        int width;
        int height;
    } cases[] = {{0, 2100, 2970}, {1, 2970, 2100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.landscape);
        // The designer's page has no window: the print columns, in 31sts of the width.
        CRZTMSDrayageV1MgSubDlg unseen(nullptr);
        std::unique_ptr<CControlItem> layout(unseen.BuildPrintLayout("drayage_list", c.landscape));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->type, "note");
        EXPECT_EQ(layout->value_rc, CRect(0, 0, c.width, c.height));
        const CControlItem* title = layout->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, "杭州总部短驳单列表");
        EXPECT_EQ(title->name_rc, CRect(100, 50, c.width - 100, 190));
        const CControlItem* list = layout->FindItemSz(CRZTMSDrayageV1MgSubDlg::kList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->value_rc, CRect(100, 190, c.width - 100, c.height - 70));
        ASSERT_GE(list->GetChildCount(), 3);
        EXPECT_EQ(list->GetChild(0)->name, "dispatch_time");
        EXPECT_EQ(list->GetChild(1)->name, "number");
        EXPECT_EQ(list->GetChild(2)->name, "vehicle_number");
        int right = 100;
        for (int i = 0; i < list->GetChildCount(); ++i)
            right = list->GetChild(i)->name_rc.right;
        // The columns fill the list exactly.
        EXPECT_EQ(right, c.width - 200);
        const CControlItem* bar = layout->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->name_rc, CRect(100, c.height - 70, c.width - 100, c.height));
        EXPECT_EQ(layout->FindItemSz("lister")->value, "王晓明");
    }
    // Landscape: the unit is (2970 - 200) / 31, so the time is three of them before scaling.
    CRZTMSDrayageV1MgSubDlg unseen(nullptr);
    CControlItem columns;
    unseen.AddPrintColumns(&columns, 2970);
    ASSERT_GE(columns.GetChildCount(), 2);
    EXPECT_EQ(columns.GetChild(0)->name_rc.Width(), 3 * 89);
    EXPECT_EQ(columns.GetChild(1)->name_rc.Width(), 2 * 89);
}

} // namespace
