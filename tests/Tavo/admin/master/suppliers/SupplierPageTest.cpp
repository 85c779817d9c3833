// 供应商管理 against the stand-in: 作废 and 删除 by the current row's validity (a row without the
// field is neither), the bound mark on the name, the editor opened by name for a new and for the
// current supplier, and the service's refusal shown with the row unchanged.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/suppliers/RZSupplierMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class SupplierPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // theTableContainer is global and outlives this suite. The definitions are loaded just
        // when the supplier table is missing, after a Clear so that they don't mix with what
        // another suite left there.
        if (theTableContainer.FindUITable(CRZSupplierMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right : {"supplier_new", "supplier_invalid", "supplier_delete"})
            tms.Grant(right);
    }
    std::unique_ptr<CRZSupplierMgSubDlg> OpenSuppliers()
    {
        auto page = std::make_unique<CRZSupplierMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive after Create returns, so the page is handed out once all three are in
        // the grid. A timeout fails the test but still returns the page.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; },
                                              10000));
        return page;
    }
    // Returns the grid's row id, not the position; GetRowIndex turns it back into a position where
    // one is needed. 0 means that no row has this code.
    static int RowOfCode(CMyDialog& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("code") == code)
                return rowId;
        }
        return 0;
    }
    // Makes the supplier with this code current, or clears the selection when code is null.
    // Pending events are handled before UpdateButtons, so the buttons are worked out from the new
    // current row.
    static void Current(CRZSupplierMgSubDlg& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(code != nullptr ? grid->GetRowIndex(RowOfCode(page, code)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that is missing or has no window counts as disabled, so a false result alone
    // doesn't prove that the button exists.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // -2 means that the row or its name cell was not found. It is kept apart from -1, the value
    // expected of a name without a mark, so a lost row can't pass for an unbound supplier.
    static int NameImage(CRZSupplierMgSubDlg& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        RowInfo* row = grid->FindRow(RowOfCode(page, code));
        const RowItem* name = row != nullptr ? grid->FindCellByName(row, "name") : nullptr;
        return name != nullptr ? name->Image() : -2;
    }
};

TEST_F(SupplierPageTest, VoidAndDeleteFollowTheCurrentSuppliersValidity)
{
    auto page = OpenSuppliers();
    // GYS002 loses its validity field: it is then neither valid nor voided.
    CMyListCtrl* grid = page->GetMainListControl();
    // The case without a current row comes first. GYS002 comes last because its record is changed
    // in the grid and stays so for the rest of the test.
    const struct {
        const char* code;
        bool stripField;
        bool voidable, deletable;
    } cases[] = {
        {nullptr, false, false, false},
        {"GYS001", false, true, false}, // valid
        {"GYS003", false, false, true}, // voided
        {"GYS002", true, false, false}, // no is_invalid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code != nullptr ? c.code : "none");
        // The field must go before the row is made current, since Current is what refreshes the
        // buttons. For GYS002 both buttons must then be off, although with its field it could be
        // voided.
        if (c.stripField)
            grid->GetItemData(RowOfCode(*page, c.code))->RemoveValue("is_invalid");
        Current(*page, c.code);
        EXPECT_TRUE(Enabled(*page, kCmdNew));
        EXPECT_EQ(Enabled(*page, kCmdInvalidate), c.voidable);
        EXPECT_EQ(Enabled(*page, kCmdDelete), c.deletable);
    }
    // Only the supplier bound to a company ("90041") carries the mark; "0" and "" are unbound.
    EXPECT_EQ(NameImage(*page, "GYS001"), CRZSupplierMgSubDlg::kBoundImage);
    EXPECT_EQ(NameImage(*page, "GYS002"), -1);
    EXPECT_EQ(NameImage(*page, "GYS003"), -1);
}

TEST_F(SupplierPageTest, TheEditorOpensNewOrOnTheCurrentSupplier)
{
    // Editors of this class are recorded in opened instead of being shown, with the arguments they
    // were given.
    RecordDialogs({"CRZSupplierInfoDlg"});
    auto page = OpenSuppliers();
    // The answer is queued before the call that opens the editor, because a modal dialog doesn't
    // return until something closes it.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnNew(0, kCmdNew);
    Current(*page, "GYS002");
    platform::test::PushModalAnswer(IDCANCEL);
    // Activating the list stands for opening the current row, so GYS002 has to be selected first.
    // The command carries the list item's own id.
    page->OnListActivate(0, page->FindItem(CRZSupplierMgSubDlg::kList)->id);
    platform::test::ClearModalScript();
    // An assertion rather than an expectation, since the lines below index both entries.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_TRUE(opened[0].args.GetField("id").IsEmpty());
    EXPECT_FALSE(opened[1].args.newRecord);
    // The editor gets the record's id, not its code: GYS002 is record 4202.
    EXPECT_EQ(opened[1].args.GetField("id"), CString("4202"));
}

TEST_F(SupplierPageTest, TheServiceRefusesAVoidWithoutTheRightAndTheRowStays)
{
    auto page = OpenSuppliers();
    Current(*page, "GYS002");
    // Withheld at the service after the page has loaded. The page still holds the right granted in
    // SetUp, so the command is sent and the refusal comes back as a reply.
    fake.WithholdRight("supplier_invalid");
    // Queued ahead of the warning's action, because the page asks for confirmation before it sends
    // anything and the refusal is shown last.
    AnswerQuestion(true);
    std::string warning;
    // Runs while the box is open. The text is copied out before EndDialog, and a box of another
    // class is closed too, leaving warning empty so that the wait below fails instead of hanging.
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = platform::GbkToUtf8String(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    (void)page->OnCommandId(0, kCmdInvalidate);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    // The box holds GBK text, converted above to UTF-8 to match the u8 literal. A search is
    // enough, as the message may have other words around it.
    EXPECT_NE(warning.find(reinterpret_cast<const char*>(u8"没有该操作的权限")), std::string::npos)
        << warning;
    // One request went out, so the void was refused by the service and not stopped in the page.
    EXPECT_EQ(ItemsSentTo("/api/invalidRZSupplier").size(), 1u);
    const CRZTable* row = page->GetMainListControl()->GetItemData(RowOfCode(*page, "GYS002"));
    ASSERT_NE(row, nullptr);
    // The row must still read as valid, and the buttons must agree: void stays on, delete stays
    // off.
    EXPECT_EQ(row->GetValue("is_invalid"), CString("0"));
    EXPECT_TRUE(Enabled(*page, kCmdInvalidate));
    EXPECT_FALSE(Enabled(*page, kCmdDelete));
}

} // namespace
