// A production plan's material lines against the fake service: a new plan's lines derived from
// the bill of materials (usage scaled at 6 decimals, substitutes at 0, an overflow refused), the
// locations of the selected line's component in the plan's own warehouse, a chosen location
// taking only its stock row's fields, the usage checked against that stock, and stale or foreign
// location replies dropped.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class MesPlanMaterialsTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : kMesPlanRights)
            pss.Grant(right);
    }
    std::unique_ptr<CRZMESProductionPlanDlg> OpenPlan(const char* id, bool modify)
    {
        auto editor = std::make_unique<CRZMESProductionPlanDlg>(&host);
        editor->SetDialogSize(1000, 600);
        for (const auto& [name, value] : MesPlan(fake, id))
            editor->m_record.SetValue(name.c_str(), value.c_str());
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*editor)->GetItemCount() > 0; }, 5000));
        // The test windows make no in-place editors; the location column gets its box as the
        // program's grid gives it.
        if (const ColumnInfo* column = Grid(*editor)->FindColumnByName("warehouse_location_code");
            column != nullptr && column->m_item != nullptr && column->m_item->window == nullptr)
            item_windows::CreateCombo(*column->m_item, Grid(*editor));
        if (modify)
            editor->OnCommandId(0, kCmdModify);
        return editor;
    }
    static CMyListCtrl* Grid(CRZMESProductionPlanDlg& editor)
    {
        return GridOfList(
            editor.FindItemIn(CRZMESProductionPlanDlg::kTable, CRZMESProductionPlanDlg::kMaterials));
    }
    static CControlItem* List(CRZMESProductionPlanDlg& editor)
    {
        return editor.FindItemIn(CRZMESProductionPlanDlg::kTable, CRZMESProductionPlanDlg::kMaterials);
    }
    static CMyComboBox* Box(CRZMESProductionPlanDlg& editor)
    {
        const ColumnInfo* column = Grid(editor)->FindColumnByName("warehouse_location_code");
        return column != nullptr ? item_windows::LiveComboOf(column->m_item) : nullptr;
    }
    static int Column(CRZMESProductionPlanDlg& editor, const char* name)
    {
        const ColumnInfo* column = Grid(editor)->FindColumnByName(name);
        return column != nullptr ? column->m_index : -1;
    }
    // Selects the line, as a click does, and waits for its locations.
    void SelectLine(CRZMESProductionPlanDlg& editor, int position, size_t replies)
    {
        CMyListCtrl* grid = Grid(editor);
        grid->SetCurSel(position);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryWMSLocationStock").size() >= replies; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
    }
    static std::vector<std::string> Entries(CMyComboBox* box)
    {
        std::vector<std::string> texts;
        for (int n = 0; box != nullptr && n < box->GetCount(); ++n)
            texts.emplace_back(box->GetItemText(n));
        return texts;
    }
    // A committed edit of the line's production quantity.
    std::vector<std::string> TypeQuantity(CRZMESProductionPlanDlg& editor, int rowId, const char* text)
    {
        return WarningsOf([&] { (void)Grid(editor)->SetItemTextByName(rowId, "p_quantity", text, 1); });
    }
};

TEST_F(MesPlanMaterialsTest, ANewPlansLinesAreScaledToThePlannedQuantity)
{
    CRZMESProductionPlanDlg editor(&host);
    editor.SetDialogSize(1000, 600);
    editor.m_editNew = 1;
    editor.m_record.SetValue("number", "TH-3001");
    editor.m_record.SetValue("quantity", "4");
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Through the service's design lines: 0.25 and 1.5 a unit.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Grid(editor)->GetItemCount() == 2; }, 5000));
    const int first = Grid(editor)->GetRowId(0);
    EXPECT_EQ(Grid(editor)->GetItemData(first)->GetValue("quantity"), "1.000000");
    EXPECT_EQ(Grid(editor)->GetItemTextByName(first, "p_quantity"), "4");
    // The lines are new: none keeps the id of the design line it came from.
    for (int pos = 0; pos < Grid(editor)->GetItemCount(); ++pos)
        EXPECT_TRUE(Grid(editor)->GetItemData(Grid(editor)->GetRowId(pos))->GetValue("id").IsEmpty()) << pos;

    const struct {
        const char* usage;
        const char* isReplace; // null: the row has none
        const char* planned;
        const char* item;
        const char* p;
        const char* quantity;
        bool warned;
    } cases[] = {
        {"2.5", "0", "4", "2.5", "4", "10.000000", false},
        {"0.000005", "0", "0.5", "0.000005", "0.5", "0.000003", false}, // half away from zero
        {"1", "1", "4", "1", "0", "0", false},
        {"1", nullptr, "4", "1", "0", "0", false},
        {"1", "", "4", "1", "0", "0", false},
        {"9999999", "0", "9999999", "9999999", "9999999", "", true}, // beyond 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.usage) + " x " + c.planned);
        editor.m_record.SetValue("quantity", c.planned);
        CAPPParamItem row;
        row.AddChild("sub_part_no", "SP-1003");
        row.AddChild("quantity", c.usage);
        if (c.isReplace != nullptr)
            row.AddChild("is_replace", c.isReplace);
        const std::vector<std::string> warnings = WarningsOf([&] { editor.FormatRecord(&row); });
        EXPECT_EQ(row.GetChildValue("item_quantity"), c.item);
        EXPECT_EQ(row.GetChildValue("p_quantity"), c.p);
        EXPECT_EQ(row.GetChildValue("quantity"), c.quantity);
        EXPECT_EQ(warnings.size(), c.warned ? 1u : 0u);
    }
    // The plan's own row of a save reply is no line.
    CAPPParamItem plan;
    plan.AddChild("quantity", "4");
    editor.FormatRecord(&plan);
    EXPECT_EQ(plan.FindChild("item_quantity"), nullptr);
    EXPECT_EQ(plan.GetChildValue("quantity"), "4");
    editor.DestroyWindow();
}

TEST_F(MesPlanMaterialsTest, AChosenLocationBringsOnlyItsStockRow)
{
    // The main window works in another warehouse than the plan's.
    auto editor = OpenPlan("9701", true);
    CMyListCtrl* grid = Grid(*editor);
    SelectLine(*editor, 0, 1);
    const std::string sent = fake.CallsTo("/api/queryWMSLocationStock").back().json;
    for (const char* field : {R"("number":"SP-1003")", R"("warehouse_id":"21")", R"("is_hold":"0")"})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;
    CMyComboBox* box = Box(*editor);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Entries(box), (std::vector<std::string>{"A-01-01", "A-01-02", "B-02-07", "C-03-11"}));
    // The line's own location stays chosen and its stock is the one shown.
    const int rowId = grid->GetRowId(0);
    EXPECT_EQ(box->GetCurSel(), 2);
    EXPECT_EQ(grid->GetItemTextByName(rowId, "stock"), "12");

    ASSERT_EQ(box->SetCurSel(1, FALSE), 1);
    editor->OnListCellChanged(static_cast<WPARAM>(List(*editor)->id),
                              MakeGridCellParam(Column(*editor, "warehouse_location_code"), rowId));
    const CRZTable* line = grid->GetItemData(rowId);
    EXPECT_EQ(line->GetValue("warehouse_location_code"), "A-01-02");
    EXPECT_EQ(line->GetValue("wms_goods_stock_id"), "7302");
    EXPECT_EQ(line->GetValue("stock"), "5");
    EXPECT_EQ(line->GetValue("batch"), "B2612-01");
    // The line keeps its usage and its own id.
    EXPECT_EQ(line->GetValue("quantity"), "50");
    EXPECT_EQ(line->GetValue("id"), "97011");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "stock"), "5");
    editor->DestroyWindow();
}

TEST_F(MesPlanMaterialsTest, TheUsageMustBeCoveredByTheLocationsStock)
{
    auto editor = OpenPlan("9701", true);
    CMyListCtrl* grid = Grid(*editor);
    SelectLine(*editor, 0, 1);
    const int rowId = grid->GetRowId(0);
    ASSERT_EQ(grid->GetItemTextByName(rowId, "stock"), "12");
    // 0.25 a unit from a location holding 12.
    const struct {
        const char* typed;
        const char* quantity;
        const char* kept;
        bool warned;
    } cases[] = {
        {"40", "10.000000", "40", false},
        {"48", "12.000000", "48", false}, // exactly the stock
        {"20", "5.000000", "20", false},  // more units than stock, but the usage fits
        {"49", "0.000000", "0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> warnings = TypeQuantity(*editor, rowId, c.typed);
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(warnings[0], "您输入的生产数量大于目前的库存库存数量！");
        }
        EXPECT_EQ(grid->GetItemTextByName(rowId, "quantity"), c.quantity);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "p_quantity"), c.kept);
    }
    editor->DestroyWindow();

    // A completed plan in view mode takes no quantity: nothing is worked out.
    auto done = OpenPlan("9703", false);
    const int doneRow = Grid(*done)->GetRowId(0);
    EXPECT_TRUE(TypeQuantity(*done, doneRow, "999").empty());
    EXPECT_EQ(Grid(*done)->GetItemTextByName(doneRow, "quantity"), "20");
    done->DestroyWindow();
}

TEST_F(MesPlanMaterialsTest, LocationRowsOfAnotherLineOrComponentAreDropped)
{
    auto editor = OpenPlan("9701", true);
    CMyListCtrl* grid = Grid(*editor);
    SelectLine(*editor, 1, 1);
    CMyComboBox* box = Box(*editor);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Entries(box), (std::vector<std::string>{"A-01-01", "A-02-05"}));

    // A late reply for HD-DT150 rows mixed with another component's; and an overlong stock.
    CAPPParamItem items;
    const auto add = [&items](const char* id, const char* number, const char* location, const char* stock) {
        CAPPParamItem* row = items.AddObject("item");
        row->AddChild("id", id);
        row->AddChild("number", number);
        row->AddChild("warehouse_location_code", location);
        row->AddChild("stock", stock);
    };
    add("1", "HD-DT150", "D-01-01", "0007.500");
    add("2", "SP-1003", "D-01-02", "3");
    add("3", "HD-DT150", "D-01-03", "12345678901234567");
    const std::vector<std::string> warnings = WarningsOf([&] { editor->FillLocationChoices(&items); });
    EXPECT_EQ(Entries(box), (std::vector<std::string>{"D-01-01"}));
    EXPECT_EQ(warnings.size(), 1u) << "the overlong stock";
    ASSERT_EQ(editor->locationStock.Records().size(), 1u);
    const CRZTable* kept = editor->locationStock.Records().front();
    EXPECT_EQ(kept->GetValue("stock"), "7.5");
    EXPECT_EQ(kept->GetValue("wms_goods_stock_id"), "1");
    EXPECT_TRUE(kept->GetValue("id").IsEmpty());

    // Once the selection moved on, the earlier line's reply changes nothing.
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    (void)platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryWMSLocationStock").size() >= 2; },
                                    5000);
    EXPECT_TRUE(WaitUntilDone());
    const std::vector<std::string> now = Entries(box);
    CAPPParamItem late;
    CAPPParamItem* row = late.AddObject("item");
    row->AddChild("number", "HD-DT150");
    row->AddChild("warehouse_location_code", "D-01-09");
    row->AddChild("stock", "4");
    editor->FillLocationChoices(&late);
    EXPECT_EQ(Entries(box), now);
    EXPECT_EQ(now.size(), 4u);
    editor->DestroyWindow();
}

} // namespace
