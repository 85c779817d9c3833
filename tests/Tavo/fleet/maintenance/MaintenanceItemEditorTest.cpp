// The repair-item and material editors against the fake service: a chosen maintenance item
// replaces what was typed, the labour fee and the parts fee follow their factors, and OK leaves
// the row's values in the record.

#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderItemDlg.h"
#include "Tavo/fleet/maintenance/RZFleetVehicleMaintenanceOrderPartsDlg.h"
#include "Tavo/framework/items/ItemWindows.h"

#include <memory>
#include <string>

namespace
{

class MaintenanceItemEditorTest : public FleetDispatchTest
{
  protected:
    void TearDown() override
    {
        platform::test::ClearModalScript();
        for (CRZBaseDlg* dialog :
             {static_cast<CRZBaseDlg*>(item.get()), static_cast<CRZBaseDlg*>(parts.get())})
            if (dialog != nullptr && dialog->GetSafeHwnd())
                dialog->DestroyWindow();
        item.reset();
        parts.reset();
        FleetDispatchTest::TearDown();
    }
    template <class Editor> static CControlItem* EditorField(Editor& editor, const char* name)
    {
        return editor.FindItemIn(Editor::kTable, name);
    }
    // Types the value and tells the editor, as an edit of the box does.
    template <class Editor> static void Edit(Editor& editor, const char* name, const char* value)
    {
        CControlItem* field = EditorField(editor, name);
        ASSERT_NE(field, nullptr) << name;
        field->SetValue(value);
        editor.OnItemModified(0, field->id);
    }
    // Chooses the entry showing the text in the combo, as a click in its list does.
    template <class Editor> static void Choose(Editor& editor, const char* name, const std::string& text)
    {
        CControlItem* combo = EditorField(editor, name);
        ASSERT_NE(combo, nullptr);
        CMyComboBox* box = item_windows::LiveComboOf(combo);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() > 0; }, 10000));
        ASSERT_GE(box->SelectString(text.c_str(), FALSE), 0) << text;
        editor.OnItemChanged(0, combo->id);
    }

    std::unique_ptr<CRZFleetVehicleMaintenanceOrderItemDlg> item;
    std::unique_ptr<CRZFleetVehicleMaintenanceOrderPartsDlg> parts;
};

TEST_F(MaintenanceItemEditorTest, AChosenItemReplacesTheFormAndTheRateGivesTheLabourFee)
{
    item = std::make_unique<CRZFleetVehicleMaintenanceOrderItemDlg>(nullptr);
    item->m_editable = TRUE;
    item->SetDialogSize(500, 420);
    ASSERT_TRUE(item->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    Edit(*item, "number", "TYPED-1");
    Choose(*item, "name", "刹车片更换");
    EXPECT_EQ(EditorField(*item, "number")->GetValue(), "GZ-001");
    EXPECT_EQ(EditorField(*item, "man_hour")->GetValue(), "2");
    EXPECT_EQ(EditorField(*item, "maintenance_item_id")->GetValue(), "4203");
    EXPECT_EQ(EditorField(*item, "man_hour_rate")->GetValue(), "");

    Edit(*item, "man_hour_rate", "35.5");
    EXPECT_EQ(EditorField(*item, "man_fee")->GetValue(), "71");
    // Another field's edit leaves the fee alone.
    Edit(*item, "number", "GZ-001A");
    EXPECT_EQ(EditorField(*item, "man_fee")->GetValue(), "71");

    EXPECT_TRUE(item->ValidateForm());
    EXPECT_EQ(item->m_record.GetValue("maintenance_item_id"), "4203");
    EXPECT_EQ(item->m_record.GetValue("man_fee"), "71");
    EXPECT_EQ(item->m_record.GetValue("number"), "GZ-001A");
}

TEST_F(MaintenanceItemEditorTest, AnOverflowingFeeKeepsItsLastValue)
{
    item = std::make_unique<CRZFleetVehicleMaintenanceOrderItemDlg>(nullptr);
    item->m_editable = TRUE;
    item->SetDialogSize(500, 420);
    ASSERT_TRUE(item->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    Edit(*item, "man_hour", "3");
    Edit(*item, "man_hour_rate", "10");
    ASSERT_EQ(EditorField(*item, "man_fee")->GetValue(), "30");

    // The warning may come once for the typed text and once for the edit it announces.
    platform::test::PushModalAnswer(IDOK);
    platform::test::PushModalAnswer(IDOK);
    // Twelve digits each, as the boxes take them: the product no longer fits.
    Edit(*item, "man_hour", "999999999999");
    ASSERT_EQ(EditorField(*item, "man_fee")->GetValue(), "9999999999990");
    Edit(*item, "man_hour_rate", "999999999999");
    EXPECT_EQ(EditorField(*item, "man_fee")->GetValue(), "9999999999990");
}

TEST_F(MaintenanceItemEditorTest, AChosenPartFillsThePriceAndTheQuantityGivesTheFee)
{
    parts = std::make_unique<CRZFleetVehicleMaintenanceOrderPartsDlg>(nullptr);
    parts->m_editable = TRUE;
    parts->SetDialogSize(500, 420);
    ASSERT_TRUE(parts->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    Choose(*parts, "name", "机油滤清器");
    EXPECT_EQ(EditorField(*parts, "number")->GetValue(), "LX-1012");
    EXPECT_EQ(EditorField(*parts, "sale_price")->GetValue(), "85");
    Edit(*parts, "quantity", "3");
    EXPECT_EQ(EditorField(*parts, "parts_fee")->GetValue(), "255");
    EXPECT_TRUE(parts->ValidateForm());
    EXPECT_EQ(parts->m_record.GetValue("parts_fee"), "255");
    EXPECT_EQ(parts->m_record.GetValue("origin"), Utf8Text(u8"无锡"));
}

} // namespace
