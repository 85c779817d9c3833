// 添加会计科目 of the account sets, opened by its name: a child of 6401 shows its parent's code,
// limit, direction and notice, a top-level item the four-digit rule and a direction to choose;
// the code, the name and the balance direction are checked in that order, and an item that
// passes them is not taken for saved: the dialog has nowhere to send it and says so.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/accountsets/AddAccountingItemDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class AddAccountingItemTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_account_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        RegisterFinanceCreators();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset();
        ListPageSampleTest::TearDown();
    }
    CAddAccountingItemDlg& Open(const char* parentCode, const char* parentDir)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.SetField("parent_code", parentCode);
        args.SetField("parent_dir", parentDir);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CAddAccountingItemDlg", args);
        auto* typed = dynamic_cast<CAddAccountingItemDlg*>(made.get());
        EXPECT_NE(typed, nullptr);
        made.release();
        if (dialog && dialog->GetSafeHwnd())
            dialog->DestroyWindow();
        dialog.reset(typed);
        dialog->SetDialogSize(460, 360);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return *dialog;
    }
    CControlItem* Item(const char* name) { return dialog->FindItemIn(CAddAccountingItemDlg::kTable, name); }
    std::string Value(const char* name)
    {
        return dialog->GetItemValue(CAddAccountingItemDlg::kTable, name).str();
    }
    // Presses 保存 and returns the warnings it showed.
    std::vector<std::string> Save()
    {
        std::vector<std::string> shown;
        platform::test::PushModalAction([&shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                shown.push_back(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        (void)dialog->OnCommandId(0, 1901);
        platform::test::ClearModalScript();
        return shown;
    }
    std::unique_ptr<CAddAccountingItemDlg> dialog;
};

TEST_F(AddAccountingItemTest, AChildShowsItsParentAndATopLevelItemChoosesItsDirection)
{
    Open("6401", "out");
    EXPECT_EQ(dialog->m_captionText, "添加会计科目");
    EXPECT_EQ(Value("code"), "6401");
    EXPECT_EQ(Item("code")->length, 6);
    EXPECT_EQ(Value("parent_code"), "6401");
    EXPECT_EQ(Item("accounting_dir")->type, "edit");
    EXPECT_EQ(Value("accounting_dir"), "out");
    EXPECT_NE(Item("accounting_dir")->fmt & 0x200U, 0U) << "the parent's direction is shown, not edited";
    EXPECT_EQ(Item("name")->displayname, "科目名称:");
    EXPECT_EQ(Item("name")->length, 64);
    EXPECT_EQ(Item("balance_dir")->displayname, "余额方向:");
    EXPECT_EQ(Item("balance_dir")->table_type_item_value, "balance_dir");
    EXPECT_EQ(dialog->FindItem("notice")->displayname,
              "科目代码为6位0 - 9的数字，其中前4为为父科目代码，不能修改!科目代码不能有重复！");

    Open("", "");
    EXPECT_EQ(Value("code"), "");
    EXPECT_EQ(Item("code")->length, 4);
    EXPECT_EQ(Item("accounting_dir")->type, "combo");
    EXPECT_EQ(Item("accounting_dir")->table_type_item_value, "accounting_dir");
    EXPECT_EQ(dialog->FindItem("notice")->displayname, "科目代码为4位0 - 9的数字，如:2300，不能有重复！");
}

TEST_F(AddAccountingItemTest, ChecksStopAtTheFirstWrongFieldAndAPassingItemIsNotTakenForSaved)
{
    Open("6401", "out");
    const char* const kCode = "输入的【科目代码】不正确，请输入正确的代码后再保存！";
    const char* const kName = "输入的【科目名称】不正确，请输入正确的名称后再保存！";
    const char* const kBalance = "输入的【余额方向】不正确，请输入正确的余额方向后再保存！";
    const struct {
        const char* code;
        const char* name;
        const char* balance;
        const char* warning;
    } cases[] = {
        {"640", "", "", kCode},              // short, and the later fields wrong too: the code is named
        {"6402AB", "预付", "debit", kCode},  // not under the parent
        {"6401999", "预付", "debit", kCode}, // one digit too many
        {"640116", "", "debit", kName},
        {"640116", "预付", "", kBalance},
        {"640116", "预付", "none", kBalance},
        {"640116", "预付", "debit", "保存失败!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.balance);
        Item("code")->SetValue(c.code);
        Item("name")->SetValue(platform::GbkToUtf8String(c.name).c_str());
        Item("balance_dir")->SetValue(c.balance);
        EXPECT_EQ(Save(), (std::vector<std::string>{c.warning}));
        // Whatever the answer, the form keeps what was typed.
        EXPECT_EQ(Value("code"), c.code);
    }
}

} // namespace
