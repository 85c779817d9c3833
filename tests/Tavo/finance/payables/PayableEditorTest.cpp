// The payable editor on the fake service: the amount follows quantity and rate at 9 decimals
// without redundant zeros, cash follows the amount of a prepaid payable, and a zero product
// leaves the required amount empty so that the save stops before anything is sent.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Makes the payable editor's control windows with a recursive maker, then types into the editor
// and reads back what it computes. The maker walks containers down to their leaves, giving combos
// to the page maker and the rest to the list-test maker. SetUp installs it before OpenNew creates
// a dialog, which needs it for its controls. Type changes a field and raises its notice, and Shown
// reads the result. Warning texts are gathered in a vector by a scripted modal action, and
// TearDown clears any script left over.
void CreatePayableEditorControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        CreatePageControls(item, dialog, mode);
        return;
    }
    // A list is not walked into, and neither is an item that already has a window. After the walk,
    // pure containers stop here, while any other type with children still gets a control of its
    // own.
    if (item.type != "list" && item.GetChildCount() > 0 && !item.window) {
        for (CControlItem* child : item.GetChildren())
            CreatePayableEditorControls(*child, dialog, mode);
        if (item.type == "container" || item.type == "table" || item.type == "group")
            return;
    }
    CreateListTestControls(item, dialog, mode);
}

class PayableEditorTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table container is global, so one known list tells whether its definitions are
        // already loaded. If it is missing, the container is cleared first and then loaded afresh.
        if (theTableContainer.FindUITable("ui_expense_list") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        testWindows.makeControls = &CreatePayableEditorControls;
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        ListPageSampleTest::TearDown();
    }
    // The new flag is set before Create, and the wait lets pending answers arrive before a test
    // types. EXPECT is used because ASSERT cannot leave a function that returns a value.
    std::unique_ptr<CRZExpenseItemDlg> OpenNew()
    {
        auto editor = std::make_unique<CRZExpenseItemDlg>(&host);
        editor->SetDialogSize(800, 600);
        editor->m_editNew = 1;
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    // Setting the value is followed by an explicit EN_CHANGE, which is what makes the editor
    // recompute. The ASSERT leaves only this helper, so the calling test carries on after a
    // missing field.
    static void Type(CRZExpenseItemDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZExpenseItemDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
        editor.OnItemModified(EN_CHANGE, item->id);
    }
    static std::string Shown(CRZExpenseItemDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZExpenseItemDlg::kTable, name).str();
    }
    // Call it before the command that warns, because the action has to be queued when the modal
    // box opens. The text is copied out before the box is ended.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
    }
    std::vector<std::string> warnings;
};

TEST_F(PayableEditorTest, TheAmountFollowsQuantityAndRate)
{
    auto editor = OpenNew();
    EXPECT_EQ(editor->m_record.GetValue("payment_type"), "monthly");
    // The second row's product is one unit of the ninth decimal. 1.5 x 0.333 gives 0.4995 without
    // padding, and 10 x 2.5 gives 25 without a decimal point.
    const struct {
        const char* qty;
        const char* rate;
        const char* amount;
    } cases[] = {{"3", "2.5", "7.5"},
                 {"0.000001", "0.001", "0.000000001"},
                 {"1.5", "0.333", "0.4995"},
                 {"0", "3", ""},
                 {"", "3", ""},
                 {"10", "2.5", "25"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qty) + " x " + c.rate);
        // One editor serves all the cases, so the zero and empty quantities must also clear the
        // 0.4995 left by the case before them.
        Type(*editor, "qty", c.qty);
        Type(*editor, "rate", c.rate);
        EXPECT_EQ(Shown(*editor, "amount"), c.amount);
    }
}

TEST_F(PayableEditorTest, CashFollowsTheAmountOfAPrepaidPayable)
{
    auto editor = OpenNew();
    // The payable is still monthly here, so the typed 5 must survive the amount of 100.
    Type(*editor, "cash", "5");
    Type(*editor, "amount", "100");
    EXPECT_EQ(Shown(*editor, "cash"), "5");
    CControlItem* payment = editor->FindItemIn(CRZExpenseItemDlg::kTable, "payment_type");
    payment->SetValue("prepay");
    // Changing to prepay copies the amount already entered, 100, into cash at once, with no need
    // to type it again.
    editor->OnItemChanged(CBN_SELCHANGE, payment->id);
    EXPECT_EQ(Shown(*editor, "cash"), "100");
    Type(*editor, "amount", "120");
    EXPECT_EQ(Shown(*editor, "cash"), "120");
}

TEST_F(PayableEditorTest, AZeroProductLeavesTheAmountEmptyAndTheSaveStops)
{
    auto editor = OpenNew();
    // The supplier and the fee are filled in so that they are not what stops the save.
    editor->FindItemIn(CRZExpenseItemDlg::kTable, "supplier_name")->SetValue("4201");
    editor->FindItemIn(CRZExpenseItemDlg::kTable, "fee_code")->SetValue("freight");
    Type(*editor, "qty", "3");
    Type(*editor, "rate", "0");
    EXPECT_EQ(Shown(*editor, "amount"), "");
    CatchWarning();
    (void)editor->OnCommandId(0, 1901);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_NE(warnings[0].find("的内容不能为空，请输入正确内容后再保存!"), std::string::npos) << warnings[0];
    // Waiting first gives a wrongly sent insert time to be recorded, so the empty call list means
    // something.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v2/insertExpense").empty());
}

} // namespace
