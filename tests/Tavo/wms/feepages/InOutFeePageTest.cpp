// 进出库费 in both shapes against the stand-in's stock orders done this month: charged per order,
// the write-off buttons by their rights with 结清 standing where 批量核销 would, no goods columns
// and the detail export; charged per goods line, the goods columns, no action and no detail export. The cells
// take the page's colours. 刷新结算库存 opens on the first of the month 31 days back and sends its day
// to its one path, again and again. The fee list is made to list a fee once and to check by scan.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/wms/feepages/RZWMSInOutFeeMgSubDlg.h"
#include "Tavo/wms/feepages/RZWMSUpdateStockSnapshotDlg.h"
#include "platform/system/SysTime.h"
#include "tests/support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Box(const CRect& box)
{
    return "[" + std::to_string(box.left) + "," + std::to_string(box.top) + "," + std::to_string(box.right) +
           "," + std::to_string(box.bottom) + "]";
}

// The customer field's caption and box as the layout hands it over to get its window.
std::vector<std::pair<CRect, CRect>> customerPlaces;

// The page's test controls, a form's own fields (its date included) made too.
void CreateFeePageTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.name == "customer_name")
        customerPlaces.emplace_back(item.name_rc, item.value_rc);
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateFeePageTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

class FeePageEnvironment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    WmsEditorOptions options;
};

} // namespace

class InOutFeePageTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        session.client = &client;
        session.userType = "company";
        session.warehouseId = "301";
        InstallDialogEnvironment(&session);
        testWindows.makeControls = &CreateFeePageTestControls;
    }
    std::unique_ptr<CRZWMSInOutFeeMgSubDlg> OpenFees()
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSInOutFeeMgSubDlg", {});
        auto* page = dynamic_cast<CRZWMSInOutFeeMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSInOutFeeMgSubDlg> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == 26; },
            10000));
        return owned;
    }
    static std::vector<std::string> Columns(CMyDialog& page)
    {
        std::vector<std::string> names;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int index = 0; grid && index < grid->GetColumnCount(); ++index)
            if (const ColumnInfo* column = grid->GetColumn(index))
                names.push_back(column->Name().str());
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const char* name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    FeePageEnvironment session;
};

TEST_F(InOutFeePageTest, ChargedPerOrderThePageOffersTheWriteOffActionsByTheirRights)
{
    const struct {
        std::vector<const char*> rights;
        std::vector<int> buttons;
    } cases[] = {
        {{}, {}},
        {{"wms_order_in_verify", "wms_order_in_unverify", "wms_order_verification", "wms_order_close",
          "wms_order_unclose"},
         {1548, 1544, 1528, 1501, 1502, 1503}},
        {{"wms_order_close"}, {1502}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rights.size());
        session.rights.children.clear();
        for (const char* right : c.rights)
            session.Grant(right);
        auto page = OpenFees();
        ASSERT_TRUE(page);
        std::vector<int> shown;
        for (int id : {1548, 1544, 1528, 1501, 1502, 1503})
            if (page->FindItemById(id) != nullptr)
                shown.push_back(id);
        EXPECT_EQ(shown, c.buttons);
        EXPECT_NE(page->FindItem("show_select_only"), nullptr);
        // Alone, 结清 stands 8 px after the box, where 批量核销 would.
        if (c.rights.size() == 1) {
            const CControlItem* box = page->FindItem("show_select_only");
            const CControlItem* close = page->FindItemById(kCmdSettle);
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(close->name_rc.left, box->name_rc.right + 8);
        }
        const std::vector<std::string> columns = Columns(*page);
        EXPECT_TRUE(Has(columns, "note_number"));
        EXPECT_TRUE(Has(columns, "total_fee"));
        EXPECT_FALSE(Has(columns, "spec"));
        EXPECT_EQ(page->ExportMenuId(), 1307U);
        page->DestroyWindow();
    }
    const std::string json = fake.CallsTo("/api/v1/wms/order/fee/query").back().json;
    for (const char* sent : {"\"rz_start_date\"", "\"rz_stop_date\""})
        EXPECT_NE(json.find(sent), std::string::npos) << sent << " in " << json;
    EXPECT_EQ(json.find("rz_query_type"), std::string::npos) << json;
}

TEST_F(InOutFeePageTest, ChargedPerGoodsLineThePageShowsTheGoodsAndNoActions)
{
    session.options.feeChargeType = "goods";
    for (const char* right :
         {"wms_order_in_verify", "wms_order_verification", "wms_order_close", "wms_order_unclose"})
        session.Grant(right);
    auto page = OpenFees();
    ASSERT_TRUE(page);
    for (int id : {1548, 1544, 1528, 1501, 1502, 1503})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    EXPECT_NE(page->FindItem("show_select_only"), nullptr);
    const std::vector<std::string> columns = Columns(*page);
    for (const char* goods : {"number", "name", "spec", "model"})
        EXPECT_TRUE(Has(columns, goods)) << goods;
    EXPECT_EQ(page->ExportMenuId(), 311U);
}

// A write-off action the page does not offer is refused when it comes from a key or a post too:
// without its right, or while the fees are charged per goods line, the service receives nothing.
TEST_F(InOutFeePageTest, AnActionThePageDoesNotOfferIsRefusedHoweverItComes)
{
    const struct {
        const char* what;
        const char* chargeType;
        bool granted;
        bool sent;
    } cases[] = {
        {"per order without the right", "", false, false},
        {"per goods line with the right", "goods", true, false},
        {"per order with the right", "", true, true},
    };
    const char* path = "/api/v1/wms/order/verify";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        session.options.feeChargeType = c.chargeType;
        session.rights.children.clear();
        if (c.granted)
            session.Grant("wms_order_in_verify");
        auto page = OpenFees();
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("is_verified") != "1") {
                (void)grid->SetCurSel(pos);
                break;
            }
        }
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        EXPECT_EQ(page->OnCommandId(0, kCmdVerify), 1);
        if (c.sent) {
            EXPECT_TRUE(AwaitPost(path, before + 1));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(path).size(), before);
        }
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

TEST_F(InOutFeePageTest, CellsTakeThePageColours)
{
    auto page = OpenFees();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = grid->GetRowId(0);
    const struct {
        const char* column;
        COLORREF background;
    } cases[] = {{"wms_order_state", RGB(251, 160, 195)}, {"quantity", RGB(251, 160, 195)},
                 {"total_fee", RGB(255, 255, 170)},       {"monthly", RGB(204, 255, 153)},
                 {"prepay", RGB(255, 204, 204)},          {"package_quantity", RGB(135, 203, 250)},
                 {"in_fee", RGB(155, 200, 150)},          {"unloading_fee", RGB(155, 200, 150)}};
    for (const auto& c : cases) {
        int index = -1;
        for (int n = 0; n < grid->GetColumnCount(); ++n)
            if (grid->GetColumn(n)->Name() == c.column)
                index = n;
        ASSERT_GE(index, 0) << c.column;
        RowInfo* row = grid->FindRow(rowId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Cell(index)->m_bkColor, c.background) << c.column;
        EXPECT_EQ(row->Cell(index)->m_textColor, RGB(10, 10, 10)) << c.column;
    }
}

// The customer's caption gets the room its text takes in its font when its window is made, at
// every font setting: later passes (a resize, the font applied) leave it and its box in place,
// the box widened at most to the longest customer once they came.
TEST_F(InOutFeePageTest, TheCustomerCaptionKeepsItsRoomFromTheFirstPass)
{
    for (int font : {0, 1, 2}) {
        for (int width : {1340, 1574}) {
            SCOPED_TRACE("font " + std::to_string(font) + " at " + std::to_string(width));
            session.fontSize = font;
            customerPlaces.clear();
            std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSInOutFeeMgSubDlg", {});
            auto* page = dynamic_cast<CRZWMSInOutFeeMgSubDlg*>(made.get());
            ASSERT_NE(page, nullptr);
            page->m_autoQuery = 0;
            ASSERT_TRUE(made->Create(CRZMainClientSubDlg::kTemplate, &host));
            made->MoveWindow(0, 0, width, 620);
            made->RecalcLayout();
            platform::test::ProcessEvents();
            ASSERT_FALSE(customerPlaces.empty());
            const CControlItem* customer = made->FindItem("customer_name");
            ASSERT_NE(customer, nullptr);
            CSize text;
            made->MeasureItemCaption(const_cast<CControlItem*>(customer), text);
            EXPECT_GE(customer->name_rc.Width(), text.cx);
            for (size_t pass = 0; pass < customerPlaces.size(); ++pass) {
                EXPECT_EQ(Box(customerPlaces[pass].first), Box(customer->name_rc))
                    << "caption, pass " << pass + 1;
                // The box stays where it was made; once the customers came it may widen towards
                // the longest of them, no further.
                const CRect& first = customerPlaces[pass].second;
                EXPECT_EQ(Box(CRect(first.left, first.top, customer->value_rc.right, first.bottom)),
                          Box(customer->value_rc))
                    << "box, pass " << pass + 1;
                EXPECT_GE(customer->value_rc.Width(), first.Width()) << "box, pass " << pass + 1;
                EXPECT_LE(customer->value_rc.Width(),
                          std::max(first.Width(), page->QueryRecordsWidth("customer_name")))
                    << "box, pass " << pass + 1;
            }
            made->DestroyWindow();
        }
    }
}

TEST(UpdateStockSnapshotTest, TheDefaultDayIsTheFirstOfTheMonthThirtyOneDaysBefore)
{
    const ScopedTimeZone zone("Asia/Shanghai");
    const struct {
        int year, month, day;
        const char* start;
    } cases[] = {{2025, 3, 15, "2025-02-01"}, {2025, 3, 31, "2025-02-01"}, {2024, 3, 31, "2024-02-01"},
                 {2025, 3, 1, "2025-01-01"},  {2025, 1, 1, "2024-12-01"},  {2026, 12, 28, "2026-11-01"}};
    for (const auto& c : cases) {
        struct tm local {
        };
        local.tm_year = c.year - 1900;
        local.tm_mon = c.month - 1;
        local.tm_mday = c.day;
        local.tm_hour = 9;
        local.tm_isdst = -1;
        EXPECT_EQ(CRZWMSUpdateStockSnapshotDlg::DefaultStartDate(mktime(&local)), c.start)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(InOutFeePageTest, TheSettlementRefreshPostsItsFormToItsOnePath)
{
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 400;
    args.height = 320;
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZWMSUpdateStockSnapshotDlg", args);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_EQ(dialog->GetCaptionText(), "刷新结算库存");
    const CControlItem* date = dialog->FindItemIn("WMS_DAY_STOCK", "rz_start_date");
    ASSERT_NE(date, nullptr);
    // Centred in the 400-px dialog.
    EXPECT_EQ(date->name_rc.left, 90);
    EXPECT_EQ(date->value_rc.right, 310);
    EXPECT_EQ(date->value.str(), CRZWMSUpdateStockSnapshotDlg::DefaultStartDate(GetWallClockTime()));
    ASSERT_NE(dialog->FindItem("notice_1"), nullptr);
    // Entry from the start: 保存 is there to press, and goes to the one path only.
    const CControlItem* save = dialog->FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->window && ::IsWindowEnabled(save->window->GetSafeHwnd()));
    for (int n = 0; n < 2; ++n)
        platform::test::PushModalAction([](HWND box) {
            if (auto* modal = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
                modal->EndDialog(IDOK);
        });
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateDayStock"));
    platform::test::ClearModalScript();
    const std::string json = fake.CallsTo("/api/updateDayStock").back().json;
    EXPECT_NE(json.find("\"department_id\""), std::string::npos) << json;
    EXPECT_EQ(fake.CallsTo("/api/updateDayStock").size(), 1U);
    dialog->DestroyWindow();
}

// A company of several warehouses chooses the warehouse after the customer; the fees queried are
// the chosen warehouse's. With one warehouse the bar offers no choice.
TEST_F(InOutFeePageTest, ACompanyOfSeveralWarehousesQueriesTheFeesOfTheChosenOne)
{
    const char* const path = "/api/v1/wms/order/fee/query";
    struct Case {
        int warehouses;
        const char* chosen; // null: no choice shown
    };
    for (const Case& test : {Case{1, nullptr}, Case{2, "302"}}) {
        SCOPED_TRACE(test.warehouses);
        session.warehouses.children.clear();
        session.AddWarehouse("301", u8"萧山一号仓");
        if (test.warehouses > 1)
            session.AddWarehouse("302", u8"萧山二号仓");
        auto page = OpenFees();
        ASSERT_TRUE(page);
        CControlItem* combo = page->FindItemIn(page->m_queryContainerName, "warehouse_id");
        ASSERT_EQ(combo != nullptr, test.chosen != nullptr);
        if (combo == nullptr) {
            page->DestroyWindow();
            continue;
        }
        const CControlItem* customer = page->FindItemIn(page->m_queryContainerName, "customer_name");
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(combo->name_rc.left, customer->value_rc.right);
        EXPECT_EQ(combo->displayname, "仓库:");
        combo->SetValue(test.chosen);
        const size_t before = fake.CallsTo(path).size();
        (void)page->OnCommandId(0, kCmdQuery);
        ASSERT_TRUE(AwaitPost(path, before + 1));
        const std::string sent = fake.CallsTo(path).back().json;
        EXPECT_NE(sent.find("\"warehouse_id\":\"302\""), std::string::npos) << sent;
        page->DestroyWindow();
    }
}

// The fee list as the page makes it lists a fee once, however often a query brings it, keeps its
// ticks across refills and ticks a row by a scanned note number: the flags its grid window takes.
TEST_F(InOutFeePageTest, TheFeeListIsMadeToListAFeeOnceAndCheckByScan)
{
    auto page = OpenFees();
    ASSERT_TRUE(page);
    const CControlItem* list = page->FindItem(CRZWMSInOutFeeMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->fmt2 & (kFmt2UniqueIds | kFmt2ScanCheck), kFmt2UniqueIds | kFmt2ScanCheck);
    page->DestroyWindow();
}
