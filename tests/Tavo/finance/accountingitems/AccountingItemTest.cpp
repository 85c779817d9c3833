// The accounting-item editor against the fake service: the code rule (digits only, 4 at the
// top, the parent's code and 2 more below it), a child of 6401 opened with its parent's code,
// limit, notice and direction, refused codes sending nothing, and an item saved once.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/finance/accountingitems/AccountingItemCode.h"
#include "Tavo/finance/accountingitems/FinanceAddAccountingItemDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/support/FakeServiceAccountingItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Tries the code rule first as a plain function, then through the editor dialog that applies it on
// saving. The fixture makes each editor through its opener entry point, handing over a parent's
// code and direction as the opening window would. The save test keeps one editor throughout: each
// refused entry must end in one warning, and the same window must then still accept a good item.
// Requests and stored records are both read back from the fake service, so sending and booking are
// checked apart.
TEST(AccountingItemCodeTest, CodesAreDigitsExtendingTheirParentByTwo)
{
    // Six characters are due under "6401" (4 + 2), so "6401 1" and "6401AB" have the right length
    // and parent and fail on their characters alone, while "640216" is all digits but lies under
    // another parent. With "640116" as parent the rule repeats one level down: 6 + 2 = 8 digits.
    const struct {
        const char* parent;
        const char* code;
        bool valid;
    } cases[] = {
        {"", "2300", true},        {"", "230", false},
        {"", "23000", false},      {"", "23A0", false},
        {"", "", false},           {"6401", "640199", true},
        {"6401", "640116", true},  {"6401", "640", false},
        {"6401", "6402AB", false}, {"6401", "6401AB", false},
        {"6401", "640216", false}, {"6401", "6401999", false},
        {"6401", "6401 1", false}, {"640116", "64011601", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAccountingItemCodeValid(c.code, c.parent), c.valid) << c.parent << " / " << c.code;
}

class AccountingItemTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table definitions are shared by the whole process, so they are loaded only when the
        // item's table is missing, and into an emptied container.
        if (theTableContainer.FindUITable("ui_table_rz_account_item") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override { ListPageSampleTest::SetUp(); }
    std::unique_ptr<CFinanceAddAccountingItemDlg> OpenEditor(const char* parentCode, const char* parentDir)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = true;
        args.SetField("parent_code", parentCode);
        args.SetField("parent_dir", parentDir);
        std::unique_ptr<CMyDialog> made = CFinanceAddAccountingItemDlg::MakeForOpener(args);
        // Ownership moves from the base pointer to one of the concrete type. The cast is unchecked
        // and relies on the creator making exactly this class.
        auto editor = std::unique_ptr<CFinanceAddAccountingItemDlg>(
            static_cast<CFinanceAddAccountingItemDlg*>(made.release()));
        editor->SetDialogSize(460, 320);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    static std::string Value(CMyDialog& dialog, const char* name)
    {
        return dialog.GetItemValue(CFinanceAddAccountingItemDlg::kTable, name).str();
    }
    // Queues an answer for one modal box, so it must be called before the command that raises it.
    // A box of another class is closed too but leaves the list empty, which the caller's count
    // then reports.
    void CatchWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    std::vector<std::string> warnings;
};

TEST_F(AccountingItemTest, AChildOpensWithItsParentsCodeLimitNoticeAndDirection)
{
    auto editor = OpenEditor("6401", "out");
    CControlItem* code = editor->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "code");
    EXPECT_EQ(Value(*editor, "code"), "6401");
    // The parent's 4 digits and 2 of the child's own.
    EXPECT_EQ(code->length, 6);
    EXPECT_EQ(Value(*editor, "dir"), "out");
    EXPECT_NE(editor->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "dir")->fmt & 0x200U, 0U);
    EXPECT_EQ(Value(*editor, "parent_code"), "6401");
    EXPECT_EQ(editor->FindItem("notice")->displayname, "科目代码为6位0 - 9的数字，不能有重复！");

    auto top = OpenEditor("", "");
    EXPECT_EQ(top->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "code")->length, 4);
    EXPECT_EQ(top->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "dir")->type, "combo");
    EXPECT_EQ(top->FindItem("notice")->displayname, "科目代码为4位0 - 9的数字，如:2300，不能有重复！");
}

TEST_F(AccountingItemTest, RefusedCodesAndNamesSendNothingAndAGoodItemGoesOnce)
{
    auto editor = OpenEditor("6401", "out");
    CControlItem* code = editor->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "code");
    CControlItem* name = editor->FindItemIn(CFinanceAddAccountingItemDlg::kTable, "name");
    // The code rows carry a usable name and the last row a usable code, so the message shows which
    // check refused the entry.
    const struct {
        const char* code;
        const char* name;
        const char* message;
    } refused[] = {
        {"640", "油卡充值", "输入的【科目代码】不正确，请输入正确的代码后再保存！"},
        {"6402AB", "油卡充值", "输入的【科目代码】不正确，请输入正确的代码后再保存！"},
        {"6401AB", "油卡充值", "输入的【科目代码】不正确，请输入正确的代码后再保存！"},
        {"640116", "", "输入的【科目名称】不正确，请输入正确的名称后再保存！"},
    };
    for (const auto& r : refused) {
        code->SetValue(r.code);
        name->SetValue(platform::GbkToUtf8String(r.name).c_str());
        warnings.clear();
        CatchWarning();
        (void)editor->OnCommandId(0, 1901);
        // Drops the answer if no box used it; otherwise it would close a box of the next row.
        platform::test::ClearModalScript();
        ASSERT_EQ(warnings.size(), 1U) << r.code;
        EXPECT_EQ(warnings[0], std::string(r.message)) << r.code;
    }
    // Pending work is finished before counting, or a request still on its way would be missed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertRZAccountingItem").empty());

    code->SetValue("640116");
    name->SetValue(Utf8Text(u8"油卡充值").c_str());
    (void)editor->OnCommandId(0, 1901);
    (void)editor->OnCommandId(0, 1901);
    // Save has been pressed twice by now, the second time without waiting for the first reply.
    ASSERT_TRUE(AwaitPost("/api/insertRZAccountingItem"));
    const SentItems sent = ItemsSentTo("/api/insertRZAccountingItem");
    ASSERT_EQ(sent.size(), 1U);
    // The test neither types department_id nor passes it to the opener, yet it has to be in the
    // request.
    for (const char* field : {"parent_code=6401", "code=640116", "dir=out", "department_id=12"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    (void)editor->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    // Covers all three presses, the last of them made after the item was posted.
    EXPECT_EQ(fake.CallsTo("/api/insertRZAccountingItem").size(), 1U);
    EXPECT_EQ(AccountingItemsCoded(fake.RecordStore(), "640116"), 1);
}

} // namespace
