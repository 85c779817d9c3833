// The label print dialog: the label type's templates with the first chosen, the columns setting
// within 1 to 6, and the numbers read as their leading digits at OK.

#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/print/PrintCreators.h"
#include "Tavo/print/PrintLabelDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/text/Utf8Literal.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <string>

namespace
{

// Tests save templates and settings first and then call Open, as the dialog reads them when it is
// made. They type into its items, confirm the form and read the results from the dialog object.
class PrintLabelDlgTest : public DialogTestBase
{
  protected:
    class Environment : public TestEnvironment
    {
      public:
        CString GetCompanyId() const override { return "1001"; }
    };

    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The template choice is a combo: the window maker that makes the program's combos.
        testWindows.makeControls = &CreateComboTestControls;
        InstallDialogEnvironment(&env);
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        ASSERT_TRUE(theLogisticsDB.Open(temp.File("tavo.db").c_str()));
        ASSERT_EQ(theLogisticsDB.MigrateLocalTables(), 0);
        // Makes the dialog known to CreateDialogByName, which Open relies on.
        RegisterPrintCreators();
    }
    void TearDown() override
    {
        // A test may end without a dialog or after destroying it. The window goes before the
        // object, and both before the store closes.
        if (dialog && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        theLogisticsDB.Close();
        DialogTestBase::TearDown();
    }
    static void Template(int id, const char* type, const char* name)
    {
        CAPPParamItem item;
        item.AddChild("id", std::to_string(id));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", type);
        item.AddChild("name", name);
        item.AddChild("version", "1");
        // Saved as not used, yet the dialog offers these templates: its choice goes by the print
        // type alone.
        item.AddChild("is_used", "0");
        item.AddChild("content", "<item><type>table</type></item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }
    CPrintLabelDlg& Open(const char* printType = "wms_goods_label")
    {
        DialogOpenArgs args;
        // Decides which templates the combo lists.
        args.SetField("print_type", printType);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CPrintLabelDlg", args);
        dialog.reset(dynamic_cast<CPrintLabelDlg*>(made.release()));
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        return *dialog;
    }
    // Looks the combo up anew on each call, since it belongs to the dialog opened last.
    CMyComboBox* Combo() { return item_windows::LiveComboOf(dialog->FindItem("name")); }

    Environment env;
    TempDir temp;
    std::unique_ptr<CPrintLabelDlg> dialog;
};

} // namespace

TEST_F(PrintLabelDlgTest, OffersTheLabelTemplatesWithTheFirstChosen)
{
    // Two templates of the asked type and one of another, so a count of 2 shows the filter at
    // work.
    Template(41, "wms_goods_label", Utf8(u8"商品标签"));
    Template(42, "wms_goods_label", Utf8(u8"小标签"));
    Template(43, "wms_pallet_label", Utf8(u8"托盘"));
    Open();
    ASSERT_NE(Combo(), nullptr);
    EXPECT_EQ(Combo()->GetCount(), 2);
    EXPECT_EQ(Combo()->GetCurSel(), 0);
    // Read as 3. The record gets the number "3" as well, not the typed text.
    dialog->SetItemValue(CString(), "num", "3a");
    dialog->ConfirmForm(0, 1911);
    EXPECT_EQ(dialog->m_copies, 3);
    EXPECT_EQ(dialog->m_record.GetValue("temp_id"), "41");
    EXPECT_EQ(dialog->m_record.GetValue("num"), "3");
}

TEST_F(PrintLabelDlgTest, WithoutTemplatesOkLeavesNoTemplateAndLettersGiveNoCopies)
{
    Open();
    EXPECT_EQ(Combo()->GetCount(), 0);
    // The digit comes after a letter, so there are no leading digits and the copies become 0.
    dialog->SetItemValue(CString(), "num", "a3");
    dialog->ConfirmForm(0, 1911);
    EXPECT_EQ(dialog->m_copies, 0);
    EXPECT_TRUE(dialog->m_record.GetValue("temp_id").IsEmpty());
}

TEST_F(PrintLabelDlgTest, TheColumnsSettingCountsOnlyFromOneToSix)
{
    // A value outside the range falls back to 1 and is not pulled to the nearest bound: 9 gives 1,
    // not 6. Empty and zero give 1 too.
    for (const auto& [stored, shown] :
         {std::pair{"4", 4}, std::pair{"9", 1}, std::pair{"", 1}, std::pair{"0", 1}}) {
        ASSERT_TRUE(SetConfigValue("label_columns", stored));
        Open();
        EXPECT_EQ(dialog->m_labelColumns, shown) << stored;
        EXPECT_EQ(dialog->GetItemText("columns"), std::to_string(shown).c_str()) << stored;
        // The setting is read when the dialog opens, so each round needs a new one.
        dialog->DestroyWindow();
        dialog.reset();
    }
}
