// The workspace sub-pages: a sheet page that hosts one list page and keeps it filling the page,
// and the small list base that opens the expense and fuel-record editors from its rows.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/framework/lists/RZMainSubDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

// A list page on the small base: a query bar with a department combo and a list of ids.
class CSampleSubList : public CRZMainSubDlg
{
  public:
    // Builds the item tree by hand before any window exists. The table name is all that differs
    // between the tests, and the page picks its editor by it: DISPATCH_EXPENSE opens one from
    // OnNew and OnListActivate, RZ_OIL_CARD does not.
    explicit CSampleSubList(const char* table) : CRZMainSubDlg(nullptr)
    {
        m_autoQuery = 0;
        m_pagingMode = 0;
        m_tableName = table;
        // Same string as list->name below. The two have to stay equal for GetMainListControl to
        // reach this list's grid in ShowCurrentRow.
        m_mainListName = "rows";
        auto* bar = new CControlItem;
        bar->name = "query_condition";
        bar->type = "container";
        bar->db_type = "table";
        department = new CControlItem;
        department->name = "department_id";
        department->db_type = "string";
        bar->AddChild(department);
        AddItem(bar);
        list = new CControlItem;
        list->type = "list";
        list->name = "rows";
        list->value_rc = CRect(0, 40, 580, 300);
        // The column names are the keys ShowCurrentRow fills in its record; a new key there needs
        // a column here to be shown.
        for (const char* column : {"id", "number"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->db_type = "string";
            list->AddChild(item);
        }
        AddItem(list);
    }
    BOOL OnInitDialog() override
    {
        // Comes before the base call so that the list already has its table container when the
        // base initialisation runs.
        GetOrAddTableContainer(*list);
        return CRZMainSubDlg::OnInitDialog();
    }
    // Shows a row of that id and number and makes it current.
    void ShowCurrentRow(const char* id, const char* number)
    {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        record->SetValue("number", number);
        // The record is handed over to the list and not deleted here. The call returns a row id,
        // while SetCurSel wants a position, so the next lines translate it with GetRowIndex. Rows
        // pile up when a test calls this repeatedly, so the new row is not at position 0 each
        // time.
        const int rowId = AddRecordToList(record, list, -1);
        CMyListCtrl* grid = GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(rowId));
        platform::test::ProcessEvents();
    }

    // Both point at items that were added to the page's own tree in the constructor; they are for
    // reaching the items, not for deleting them.
    CControlItem* department = nullptr;
    CControlItem* list = nullptr;
};

class CHostedPage : public CMyDialog
{
  public:
    CHostedPage() : CMyDialog(CRZMainSheetSubPage::kTemplate, nullptr) {}
};

// Stands recording creators in for the two editors: opening one stores its arguments and class
// name, and no editor window appears.
class MainSubPagesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(host.Create(kTestTemplate));
        for (const char* name : {"CFleetExpenseDlg", "CRZOildCardFuelDlg"}) {
            // The creator returns an empty pointer, so there is no dialog to run. It captures the
            // fixture, which ties its life to the current test; name points to a string literal
            // and stays valid.
            RegisterDialogCreator(name, [this, name](const DialogOpenArgs& args) {
                opened = args;
                openedClass = name;
                return std::unique_ptr<CMyDialog>();
            });
        }
    }
    void TearDown() override
    {
        // Empty creators replace the ones that captured this fixture, which would otherwise stay
        // registered after the fixture is gone.
        RegisterDialogCreator("CFleetExpenseDlg", {});
        RegisterDialogCreator("CRZOildCardFuelDlg", {});
        host.DestroyWindow();
        DialogTestBase::TearDown();
    }
    std::unique_ptr<CSampleSubList> OpenList(const char* table)
    {
        auto page = std::make_unique<CSampleSubList>(table);
        // EXPECT and not ASSERT, because a gtest ASSERT can only return from a function whose
        // result is void.
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 600, 400);
        return page;
    }

    ProgramStoreScope store;
    CMyDialog host{kTestTemplate, nullptr};
    // Empty means that no editor was asked for, which default arguments could not tell apart.
    // Tests that check several cases reset it before each one.
    std::optional<DialogOpenArgs> opened;
    std::string openedClass;
};

TEST_F(MainSubPagesTest, HostedDialogFillsThePageAndDiesWithIt)
{
    auto page = std::make_unique<CRZMainSheetSubPage>(&host);
    auto hosted = std::make_unique<CHostedPage>();
    // Taken before the move, since the page owns the dialog afterwards. The pointer may be
    // followed only until the page's window is destroyed.
    CHostedPage* shown = hosted.get();
    page->SetHostedDialog(std::move(hosted));
    ASSERT_TRUE(page->Create(CRZMainSheetSubPage::kTemplate, &host));
    page->MoveWindow(0, 0, 500, 300);
    page->RecalcLayout();
    ASSERT_NE(shown->GetSafeHwnd(), nullptr);
    EXPECT_NE(shown->GetStyle() & WS_VISIBLE, 0u); // shown, inside a page the test never shows
    CRect rect;
    shown->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(0, 0, 500, 300));

    // Margins keep their distance on every side they name.
    page->m_buttonMargin[0] = 6;
    page->m_buttonMargin[1] = 10;
    page->m_buttonMargin[2] = 4;
    page->MoveWindow(0, 0, 400, 200);
    page->RecalcLayout();
    shown->GetWindowRect(&rect);
    page->ScreenToClient(&rect);
    // Entry 0 serves both left and right, entry 1 the top and entry 2 the bottom: in 400 x 200
    // that gives 6, 10, 400 - 6 = 394 and 200 - 4 = 196.
    EXPECT_EQ(rect, CRect(6, 10, 394, 196));

    // The handle is read while the dialog still exists; after DestroyWindow the page has let go of
    // it and only the plain handle can still be asked about.
    const HWND hostedWindow = shown->GetSafeHwnd();
    page->DestroyWindow();
    EXPECT_EQ(page->GetHostedDialog(), nullptr);
    EXPECT_FALSE(::IsWindow(hostedWindow));
}

TEST_F(MainSubPagesTest, PageWithoutHostedDialogShowsAnEmptyPage)
{
    CRZMainSheetSubPage page(&host);
    ASSERT_TRUE(page.Create(CRZMainSheetSubPage::kTemplate, &host));
    page.MoveWindow(0, 0, 300, 200);
    page.RecalcLayout();
    EXPECT_EQ(page.GetHostedDialog(), nullptr);
    page.DestroyWindow();
}

TEST_F(MainSubPagesTest, ExpenseListsOpenTheExpenseEditorByPositiveIdsOnly)
{
    auto page = OpenList("DISPATCH_EXPENSE");
    page->OnNew(0, 1900);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(openedClass, "CFleetExpenseDlg");
    EXPECT_TRUE(opened->newRecord);
    EXPECT_EQ(opened->mode, 1);
    EXPECT_FALSE(opened->HasField("id"));

    struct Case {
        const char* id;
        bool opens;
    };
    // An empty, zero or negative id opens nothing. The cases share one page, so each adds another
    // row and makes that one current.
    for (const Case& c : {Case{"", false}, Case{"0", false}, Case{"-3", false}, Case{"12", true}}) {
        SCOPED_TRACE(c.id);
        opened.reset();
        page->ShowCurrentRow(c.id, "FY001");
        page->OnListActivate(29, 0);
        // ASSERT keeps the lines below from reading an empty optional when the editor did not
        // open.
        ASSERT_EQ(opened.has_value(), c.opens);
        if (c.opens) {
            EXPECT_EQ(opened->GetField("id"), c.id);
            EXPECT_FALSE(opened->newRecord);
            EXPECT_EQ(opened->owner, page.get());
        }
    }
    page->DestroyWindow();
}

TEST_F(MainSubPagesTest, OtherListsOpenNothingOnNewOrEnter)
{
    auto page = OpenList("RZ_OIL_CARD");
    // The id is positive, so an editor that stays shut is due to the table and not to the row.
    page->ShowCurrentRow("12", "YK001");
    page->OnNew(0, 1900);
    page->OnListActivate(29, 0);
    EXPECT_FALSE(opened.has_value());
    page->DestroyWindow();
}

TEST_F(MainSubPagesTest, FuelEditorTakesTheCardOfTheCurrentRow)
{
    auto page = OpenList("RZ_OIL_CARD");
    page->OpenFuelEditor(1);
    EXPECT_FALSE(opened.has_value()); // no row selected

    page->ShowCurrentRow("7", "YK3301");
    // With 1 a new record is opened, and the row's "number" travels as card_number.
    page->OpenFuelEditor(1);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(openedClass, "CRZOildCardFuelDlg");
    EXPECT_EQ(opened->GetField("card_number"), "YK3301");
    EXPECT_TRUE(opened->newRecord);

    // Opening a record carries the query bar's department when it is a positive id.
    for (const char* department : {"15", "0"}) {
        SCOPED_TRACE(department);
        opened.reset();
        page->department->SetValue(department);
        // With 2 the current row's own id is carried instead. Department "15" goes along as
        // department_id, while "0" leaves the field out altogether.
        page->OpenFuelEditor(2);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->GetField("id"), "7");
        EXPECT_EQ(opened->HasField("department_id"), std::string(department) == "15");
    }
    page->DestroyWindow();
}

} // namespace
