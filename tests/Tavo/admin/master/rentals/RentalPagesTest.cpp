// 仓库管理 and 续费管理 of the rented warehouses against the stand-in: rows coloured by state,
// stopping a lease after its question, collecting rent from a warehouse or a renewal, the
// warehouse editor in its three states, the renewal editor and 结清 over the rows it fits.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/rentals/RZRentRenewDlg.h"
#include "Tavo/admin/master/rentals/RZRentRenewMgSubDlg.h"
#include "Tavo/admin/master/rentals/RZRentWarehouseDlg.h"
#include "Tavo/admin/master/rentals/RZRentWarehouseMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

std::string RentalUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Looks for one complete name=value entry, so state=1 does not match state=10.
bool RentalSentHas(const std::vector<std::string>& fields, const std::string& field)
{
    return std::find(fields.begin(), fields.end(), field) != fields.end();
}

class RentalPagesTest : public TmsListPageTest
{
  protected:
    // Loads the global table definitions only if the warehouse table is missing, emptying the
    // registry beforehand.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZRentWarehouseMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // Seven rights for warehouses and seven for renewals are added once the base fixture is ready.
    // A test that needs fewer clears them and grants its own before opening a page.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        for (const char* right :
             {"rent_warehouse_new", "rent_warehouse_invalid", "rent_warehouse_delete",
              "rent_warehouse_enable", "rent_warehouse_disable", "rent_warehouse_rent",
              "rent_warehouse_unrent", "rent_renew_new", "rent_renew_invalid", "rent_renew_delete",
              "rent_renew_verify", "rent_renew_unverify", "rent_renew_close", "rent_renew_unclose"})
            tms.Grant(right);
    }
    // Serves both lists. The exact row count shows that the query has been answered, and the
    // second wait lets the remaining work end before a test touches the rows.
    template <class Page> std::unique_ptr<Page> OpenRentalPage(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the grid's row id for a record id, or 0 if there is no grid or no such record.
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        return 0;
    }
    // Starts from no ticks, then sets ticks and the current row from separate arguments. This lets
    // a test tick a row without making it current, which is how the lease commands are shown to
    // ignore ticks.
    static void Target(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Needs the button to exist, to have a window and to be enabled. Any of these missing gives
    // false.
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The fields of the form a user can type into, and every field it shows.
    static std::vector<std::string> Editable(CMyDialog& editor, const char* table)
    {
        // An edit field marked 0x200 is left out as read-only. Other types, such as a combo, are
        // kept without looking at that mark. The names follow the layout order, so comparisons
        // with a fixed list check the order too.
        std::vector<std::string> names;
        for (const CControlItem* item : editor.FindItem(table)->GetChildren())
            if (item->type != "id" && (item->type != "edit" || (item->fmt & 0x200) == 0))
                names.push_back(item->name.str());
        return names;
    }
    static std::vector<std::string> Shown(CMyDialog& editor, const char* table)
    {
        // Uses the same walk without the read-only test, so the editable names are always a subset
        // of these.
        std::vector<std::string> names;
        for (const CControlItem* item : editor.FindItem(table)->GetChildren())
            if (item->type != "id")
                names.push_back(item->name.str());
        return names;
    }
};

TEST_F(RentalPagesTest, WarehouseRowsAreColouredByTheirState)
{
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    CMyListCtrl* grid = page->GetMainListControl();
    // The text colour is the same for all three states and only the background tells them apart.
    // COLORREF puts red in the low byte, so 0x98F598 is a light green and 0xCCCCFF a light red.
    const struct {
        const char* id;
        COLORREF back;
    } cases[] = {
        {"5101", 0x98F598}, // rented
        {"5102", 0xCCCCFF}, // free to rent
        {"5103", 0xCCCCCC}, // stopped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RowInfo* row = grid->FindRow(RowOfId(*page, c.id));
        ASSERT_NE(row, nullptr);
        // The name column has no colour of its own, so it stands for the row's state colour.
        const RowItem* name = grid->FindCellByName(row, "name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->m_textColor, COLORREF(0x0A0A0A));
        EXPECT_EQ(name->m_bkColor, c.back);
        // The marked columns keep their own backgrounds whatever the state.
        for (const auto& [column, back] : {std::pair{"state", 0xA4B8FF}, std::pair{"price", 0xEAFFE0},
                                           std::pair{"price_type", 0xFFCCCC}}) {
            const RowItem* cell = grid->FindCellByName(row, column);
            ASSERT_NE(cell, nullptr) << column;
            EXPECT_EQ(cell->m_bkColor, COLORREF(back)) << column;
            EXPECT_EQ(cell->m_textColor, COLORREF(0x0A0A0A)) << column;
        }
    }
}

// With row colouring turned off the list paints its rows as every list does: no state colours
// and no marked columns.
TEST_F(RentalPagesTest, WarehouseRowsStayPlainWithRowColouringOff)
{
    // Set before the page is opened, because the rows are painted as they arrive.
    tms.rowColoringOff = true;
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    CMyListCtrl* grid = page->GetMainListControl();
    // Three rows with four columns give twelve backgrounds, and a set keeps each distinct value
    // once. A size of one therefore proves that all twelve cells are alike.
    std::set<COLORREF> backgrounds;
    for (const char* id : {"5101", "5102", "5103"}) {
        RowInfo* row = grid->FindRow(RowOfId(*page, id));
        ASSERT_NE(row, nullptr) << id;
        for (const char* column : {"name", "state", "price", "price_type"}) {
            const RowItem* cell = grid->FindCellByName(row, column);
            ASSERT_NE(cell, nullptr) << column;
            backgrounds.insert(cell->m_bkColor);
        }
    }
    // One background on every cell of the rented, free and stopped rows alike.
    ASSERT_EQ(backgrounds.size(), 1u);
    // Being alike is not enough, since all cells could share one of the state colours. The single
    // background must therefore differ from each of the three.
    for (const COLORREF state : {0x98F598, 0xCCCCFF, 0xCCCCCC})
        EXPECT_NE(*backgrounds.begin(), state);
    tms.rowColoringOff = false;
}

TEST_F(RentalPagesTest, EveryToolButtonStaysUsableWhateverTheRow)
{
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    // The null pointer is cast because the elements of a braced list in a for loop must all deduce
    // to one type, and a bare nullptr beside string literals does not.
    for (const char* current : {static_cast<const char*>(nullptr), "5101", "5103"}) {
        Target(*page, {}, current);
        // No button is greyed by the state of the row here, so the commands themselves have to
        // sort out which rows they fit.
        for (int id : {1900, 1450, 1903, 1671, 1670, 1541, 1518, 1912})
            EXPECT_TRUE(Enabled(*page, id)) << id;
    }
    EXPECT_NE(page->FindItemById(kCmdExportWorkbook), nullptr);
    EXPECT_EQ(page->FindItemById(1933), nullptr) << "export only";
}

// The layouts keep the phone as a number; the lists show it as it is written, with its leading
// zero and its dash.
TEST_F(RentalPagesTest, PhoneNumbersShowAsTheyAreWritten)
{
    auto warehouses = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    auto renewals = OpenRentalPage<CRZRentRenewMgSubDlg>(3);
    // Both pages are cast to their common base so that one loop can check the two lists.
    for (CRZMainClientSubDlg* page : {static_cast<CRZMainClientSubDlg*>(warehouses.get()),
                                      static_cast<CRZMainClientSubDlg*>(renewals.get())}) {
        CMyListCtrl* grid = page->GetMainListControl();
        std::vector<std::string> phones;
        // The displayed text is read, not the record's value, because the point is how the number
        // is formatted on screen.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            phones.push_back(grid->GetItemTextByName(grid->GetRowId(pos), "phone").str());
        EXPECT_NE(std::find(phones.begin(), phones.end(), "0571-82736451"), phones.end())
            << page->m_tableName.str();
    }
    EXPECT_EQ(warehouses->GetMainListControl()->GetItemTextByName(RowOfId(*warehouses, "5102"), "phone"),
              "13857162093");
}

TEST_F(RentalPagesTest, StoppingALeaseAsksFirstAndPostsTheCurrentWarehouse)
{
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    // No current row: no question, nothing sent.
    Target(*page, {"5104"}, nullptr);
    // Row 5104 is ticked but not current. A tick alone must not start the question.
    page->OnCommandId(0, 1518);
    EXPECT_TRUE(questions.empty());
    // No: nothing sent.
    Target(*page, {}, "5101");
    AnswerQuestion(false);
    page->OnCommandId(0, 1518);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要停止出租该仓库吗？");
    // Lets a request that was sent in spite of the refusal arrive, so the empty list below means
    // something.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/unrentRWarehouse").empty());
    // Yes: the current warehouse of the working branch, and the row shows it free again.
    AnswerQuestion(true);
    page->OnCommandId(0, 1518);
    ASSERT_TRUE(AwaitPost("/api/unrentRWarehouse"));
    // The entire item is compared: the working branch and the warehouse id, in that order and with
    // no further field.
    EXPECT_EQ(ItemsSentTo("/api/unrentRWarehouse"),
              (SentItems{{"department_id=" + std::string(tms.GetCurrentDepartmentId().str()), "id=5101"}}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // The row lookup is repeated in each round, since the list may have been refreshed and
            // the row id may have changed. State 1 is the value of a warehouse that is free to
            // rent.
            return page->GetMainListControl()->GetItemData(RowOfId(*page, "5101"))->GetValue("state") == "1";
        },
        5000));
}

TEST_F(RentalPagesTest, SwitchingOffAndOnGoesByTheDisabledMarkNotTheLettingState)
{
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    // Rented, free and stopped warehouses alike are switched off while they are on.
    Target(*page, {"5101", "5102", "5103"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/disableRWarehouse"));
    EXPECT_EQ(ItemsSentTo("/api/disableRWarehouse"), (SentItems{{"id=5101"}, {"id=5102"}, {"id=5103"}}));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The next command chooses its rows by is_disabled, so the service's answer has to
            // reach the list before it is sent.
            return page->GetMainListControl()->GetItemData(RowOfId(*page, "5102"))->GetValue("is_disabled") ==
                   "1";
        },
        5000));
    // Only those that are off are switched on again.
    Target(*page, {"5102", "5104"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1671);
    ASSERT_TRUE(AwaitPost("/api/enableRWarehouse"));
    // 5104 was not part of the first batch and is still on, so only 5102 fits.
    EXPECT_EQ(ItemsSentTo("/api/enableRWarehouse"), (SentItems{{"id=5102"}}));
    ASSERT_EQ(questions.size(), 2u);
    // The number in the question is that of the rows the command will act on, not of the ticked
    // ones. In the second question two rows are ticked but the text says 1.
    EXPECT_EQ(questions[0], "您确认要【禁用】所选的3条记录吗？");
    EXPECT_EQ(questions[1], "您确认要【启用】所选的1条记录吗？");
}

TEST_F(RentalPagesTest, TheServiceRefusesAStopWithoutTheRightAndTheRowStays)
{
    // The service loses the right while the page keeps its own, so the button is there and the
    // request is sent. The refusal can then be seen coming back as a warning.
    fake.WithholdRight("rent_warehouse_unrent");
    auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    Target(*page, {}, "5104");
    AnswerQuestion(true);
    std::string warning;
    // Runs when the warning opens. The text is taken before the window is closed and turned from
    // GBK into UTF-8 for the comparison.
    platform::test::PushModalAction([&warning](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = platform::GbkToUtf8String(shown->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page->OnCommandId(0, 1518);
    // The refusal arrives after the command has returned, so the test pumps until the text has
    // been captured.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 20000));
    EXPECT_NE(warning.find(RentalUtf8(u8"没有该操作的权限")), std::string::npos) << warning;
    const CRZTable* row = page->GetMainListControl()->GetItemData(RowOfId(*page, "5104"));
    ASSERT_NE(row, nullptr);
    // The warehouse keeps its rented state and its lessee, so nothing was cleared ahead of the
    // service's answer.
    EXPECT_EQ(row->GetValue("state"), "2");
    EXPECT_EQ(row->GetValue("lessee"), RentalUtf8(u8"浙江云集供应链管理有限公司").c_str());
}

TEST_F(RentalPagesTest, RentIsCollectedForTheWarehouseAndNeverForARenewalId)
{
    RecordDialogs({"CRZRentRenewDlg", "CRZRentWarehouseDlg"});
    auto warehouses = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
    Target(*warehouses, {}, "5101");
    // Every form opened needs a queued answer of its own, hence one cancel before each command.
    platform::test::PushModalAnswer(IDCANCEL);
    warehouses->OnCommandId(0, 1912);
    platform::test::PushModalAnswer(IDCANCEL);
    warehouses->OnCommandId(0, 1541);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZRentRenewDlg", "CRZRentWarehouseDlg"}));
    EXPECT_TRUE(opened[0].args.newRecord);
    // The new renewal is tied to the warehouse through rw_id, while code, price type and price are
    // copied from the current row as starting values.
    EXPECT_EQ(opened[0].args.GetField("rw_id"), "5101");
    EXPECT_EQ(opened[0].args.GetField("code"), "RW-001");
    EXPECT_EQ(opened[0].args.GetField("price_type"), "2");
    EXPECT_EQ(opened[0].args.GetField("price"), "18.00");
    // 出租 opens the current warehouse in rent mode.
    EXPECT_EQ(opened[1].args.GetField("id"), "5101");
    EXPECT_EQ(opened[1].args.mode, 1);
    // The warehouse page is closed and the opened list emptied before the second half, so that the
    // indexes start again from zero.
    warehouses->DestroyWindow();

    // From the renewal page the new renewal belongs to the renewal's warehouse.
    opened.clear();
    auto renewals = OpenRentalPage<CRZRentRenewMgSubDlg>(3);
    Target(*renewals, {}, "5303");
    platform::test::PushModalAnswer(IDCANCEL);
    renewals->OnCommandId(0, 1900);
    ASSERT_EQ(opened.size(), 1u);
    // The current renewal is 5303 but its warehouse is 5104. Passing on the renewal's own id would
    // tie the new record to the wrong thing.
    EXPECT_EQ(opened[0].args.GetField("rw_id"), "5104");
    EXPECT_EQ(opened[0].args.GetField("lessee"), RentalUtf8(u8"浙江云集供应链管理有限公司"));
    // Without a current renewal nothing opens.
    Target(*renewals, {}, nullptr);
    renewals->OnCommandId(0, 1900);
    // Still one entry, the form opened just before: the command without a current row added none.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RentalPagesTest, TheWarehouseEditorShowsAndOpensTheFieldsOfItsState)
{
    // Nine fields describe the warehouse and nine the lease, and the full form shows them in
    // exactly this order. A new warehouse shows the first nine only.
    const std::vector<std::string> own{"code", "name", "l", "w", "h", "area", "address", "contact", "phone"};
    const std::vector<std::string> lease{"lessee", "begin_date", "end_date", "renew_date", "price_type",
                                         "price",  "rent",       "deposit",  "remark"};
    std::vector<std::string> all = own;
    all.insert(all.end(), lease.begin(), lease.end());
    // Taking row two as an example: a stored warehouse shows all eighteen fields, opens only its
    // own nine for typing and saves through the update path. In rent mode the same warehouse opens
    // the lease fields instead and saves through the rent path.
    const struct {
        const char* what;
        bool isNew;
        int rent;
        const char* id;
        std::vector<std::string> shown;
        std::vector<std::string> editable;
        const char* savePath;
    } cases[] = {
        {"new", true, 0, "", own, own, "/api/insertRWarehouse"},
        {"stored, after 修改", false, 0, "5102", all, own, "/api/updateRWarehouse"},
        {"rented out", false, 1, "5102", all, lease, "/api/rentRWarehouse"},
        {"rented out unstored", true, 1, "", all, lease, "/api/rentRWarehouse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CRZRentWarehouseDlg editor(&host);
        editor.SetDialogSize(520, 500);
        // These modes are set before Create, so the form is built with the fields and locks of the
        // case. Rent mode also begins in the modifying state, so no further command is needed to
        // unlock it.
        editor.m_editNew = c.isNew ? 1 : 0;
        editor.m_rentMode = c.rent;
        editor.m_editModify = c.rent;
        if (*c.id != '\0')
            editor.m_record.SetValue("id", c.id);
        ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
        CControlItem* code = editor.FindItemIn(CRZRentWarehouseDlg::kTable, "code");
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->text_color, COLORREF(0x0000FF));
        if (*c.id != '\0') {
            // The stored values must have arrived before anything is typed, or the reply could
            // overwrite the test's input.
            ASSERT_TRUE(platform::test::PumpUntil([&] { return code->GetValue() == "RW-002"; }, 10000));
        }
        // A stored warehouse opens locked. This command unlocks it, whereas a new one and rent
        // mode can be edited from the start.
        if (!c.isNew && c.rent == 0)
            editor.OnCommandId(0, 1938);
        EXPECT_EQ(Shown(editor, CRZRentWarehouseDlg::kTable), c.shown);
        EXPECT_EQ(Editable(editor, CRZRentWarehouseDlg::kTable), c.editable);
        // A telephone number is text: its leading zero and dash survive.
        CControlItem* phone = editor.FindItemIn(CRZRentWarehouseDlg::kTable, "phone");
        EXPECT_EQ(phone->db_type, "string");
        if (*c.id != '\0' && c.rent == 0) {
            EXPECT_EQ(phone->GetValue(), "13857162093");
        }
        phone->SetValue("0571-86650123");
        // Changes a field that is open in this mode: lessee belongs to the lease group, contact to
        // the warehouse's own.
        editor.FindItemIn(CRZRentWarehouseDlg::kTable, c.rent ? "lessee" : "contact")->SetValue("Li");
        // Two of the cases save through the rent path, so the wait must be for one call more than
        // there were, or the earlier call would satisfy it at once.
        const size_t before = fake.CallsTo(c.savePath).size();
        editor.OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost(c.savePath, before + 1));
        const SentItems sent = ItemsSentTo(c.savePath);
        ASSERT_EQ(sent.size(), 1u);
        // The phone is one of the warehouse's own fields, so it is looked for only when those are
        // being saved and not when renting out.
        if (c.rent == 0) {
            EXPECT_TRUE(RentalSentHas(sent[0], "phone=0571-86650123"));
        }
        EXPECT_FALSE(RentalSentHas(sent[0], "state=1")) << "the state is the service's";
        editor.DestroyWindow();
    }
}

TEST_F(RentalPagesTest, ANewRenewalStartsFromTheWarehouseTermsAndSavesIt)
{
    CRZRentRenewDlg editor(&host);
    editor.SetDialogSize(400, 500);
    // The record is filled by hand with values like those the list pages pass on. This is done
    // before Create, so the form shows them when it opens.
    editor.m_editNew = 1;
    for (const auto& [name, value] :
         {std::pair{"rw_id", "5104"}, std::pair{"code", "RW-004"}, std::pair{"name", "B2"},
          std::pair{"lessee", "Yunji"}, std::pair{"price_type", "3"}, std::pair{"price", "216.00"}})
        editor.m_record.SetValue(name, value);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Code, name and lessee are missing from this list because they come from the warehouse and
    // cannot be changed here.
    EXPECT_EQ(Editable(editor, CRZRentRenewDlg::kTable),
              (std::vector<std::string>{"begin_date", "end_date", "area", "price_type", "price", "rent",
                                        "remark"}));
    for (const char* key : {"code", "name"})
        EXPECT_EQ(editor.FindItemIn(CRZRentRenewDlg::kTable, key)->text_color, COLORREF(0x0000FF)) << key;
    EXPECT_EQ(editor.FindItemIn(CRZRentRenewDlg::kTable, "code")->GetValue(), "RW-004");
    // The price stays open for typing but starts from the warehouse's price, so an unchanged
    // renewal keeps the agreed terms.
    EXPECT_EQ(editor.FindItemIn(CRZRentRenewDlg::kTable, "price")->GetValue(), "216.00");
    editor.FindItemIn(CRZRentRenewDlg::kTable, "rent")->SetValue("162000.00");
    editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertRRenew"));
    const SentItems sent = ItemsSentTo("/api/insertRRenew");
    ASSERT_EQ(sent.size(), 1u);
    // The charging method's choice is in the walkthrough, where the service's constants are loaded.
    EXPECT_EQ(editor.FindItemIn(CRZRentRenewDlg::kTable, "price_type")->type, "combo");
    // Apart from rent, these fields were not typed, and rw_id is not among the editable ones. They
    // must be posted all the same, or the renewal would lose its link to the warehouse.
    for (const char* field : {"rw_id=5104", "code=RW-004", "name=B2", "lessee=Yunji", "rent=162000.00"})
        EXPECT_TRUE(RentalSentHas(sent[0], field)) << field << " in " << ::testing::PrintToString(sent[0]);
    editor.DestroyWindow();
}

TEST_F(RentalPagesTest, SettlingTakesTheRenewalsNotYetSettledAndUndoingTheSettledOnes)
{
    auto page = OpenRentalPage<CRZRentRenewMgSubDlg>(3);
    // 5301 is already settled, so although all three are ticked only 5302 and 5303 are sent.
    Target(*page, {"5301", "5302", "5303"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1502);
    ASSERT_TRUE(AwaitPost("/api/closeRRenew"));
    // The working branch goes with every item, not once for the request, which is why it appears
    // in both expected items.
    const std::string branch = "department_id=" + std::string(tms.GetCurrentDepartmentId().str());
    EXPECT_EQ(ItemsSentTo("/api/closeRRenew"), (SentItems{{"id=5302", branch}, {"id=5303", branch}}));
    // Both rows are settled by now, 5301 from the start and 5302 by the command above, which gives
    // the undo something to act on.
    Target(*page, {"5301", "5302"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1503);
    ASSERT_TRUE(AwaitPost("/api/uncloseRRenew"));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0], "您确认要对所选中的记录做结清操作吗？");
    EXPECT_EQ(questions[1], "您确认要对所选中的记录做取消结清操作吗？");
}

TEST_F(RentalPagesTest, AWarehouseCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    RecordDialogs({"CRZRentRenewDlg", "CRZRentWarehouseDlg"});
    const char* const rights[] = {"rent_warehouse_enable", "rent_warehouse_disable", "rent_warehouse_rent",
                                  "rent_renew_new"};
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* path;  // what the command would send; null: it opens a form
    } cases[] = {
        {1912, "rent_renew_new", nullptr},
        {1541, "rent_warehouse_rent", nullptr},
        {1670, "rent_warehouse_disable", "/api/disableRWarehouse"},
        {1671, "rent_warehouse_enable", "/api/enableRWarehouse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Rights left from the case before would bring back the very button that has to be
        // missing, so each case starts from none and adds the other three.
        tms.rights.Clear();
        for (const char* right : rights)
            if (std::string(right) != c.right)
                tms.Grant(right);
        auto page = OpenRentalPage<CRZRentWarehouseMgSubDlg>(4);
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        // One warehouse of each mark, ticked: either switch would act on one of them.
        page->GetMainListControl()->GetItemData(RowOfId(*page, "5102"))->SetValue("is_disabled", "1");
        // 5101 is on and 5102 has just been marked off, so disabling would find the first and
        // enabling the second. 5101 is also current, which is what the two commands that open a
        // form go by.
        Target(*page, {"5101", "5102"}, "5101");
        opened.clear();
        // Nothing is asked or opened: an unscripted dialog fails the test at once.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        // Gives a wrongly sent request time to show up before the call list is checked.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(opened.empty());
        // The commands without a path are judged by the opened list alone, since they send nothing
        // themselves.
        if (c.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
        }
        page->DestroyWindow();
    }
}

} // namespace
