// 进出库费 in both shapes against the fake service's order fees: charged per order, the write-off
// buttons by their rights with 结清 standing where 批量核销 would, no goods columns and the detail
// export; charged per goods line, the goods columns, no action and no detail export. The cells
// take the page's colours, a saved layout's "dd" grey on grey.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/wms/feepages/RZWMSInOutFeeMgSubDlg.h"
#include "tests/support/FakeServiceWmsPeriphery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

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
            [&] { return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == 4; }, 10000));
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
            const CControlItem* close = page->FindItemById(1502);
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
    for (const char* right : {"wms_order_in_verify", "wms_order_verification", "wms_order_close", "wms_order_unclose"})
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
