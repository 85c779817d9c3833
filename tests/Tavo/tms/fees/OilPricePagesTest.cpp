// The oil-price ranges of a contract and the oil-price page against the fake service: ranges
// saved all at once numbered in grid order, the operator and coefficient checks that refuse a
// row, the range delete, and the page's buttons and form.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/ProgramWindowsPageTest.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/fees/RZTMSOilLinkMgDlg.h"
#include "Tavo/tms/fees/RZTMSOilPriceDlg.h"
#include "Tavo/tms/fees/RZTMSOilPriceMgSubDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace
{

// Drives the range editor and the oil-price page by their command ids, then checks what the fake
// service received and what the grid, the buttons and the warnings show. Tests of stored ranges
// start with OpenRanges, which leaves its dialog in the shared member that Grid and RowAt read, so
// these two need that call first. CommandWarning is handed its dialog and so also works on one
// that is local to a test. Tests that build their own dialog or page destroy its window
// themselves, because CloseDialogs knows nothing of it.
class OilPricePagesTest : public ProgramWindowsPageTest
{
  protected:
    // The window goes before the object that owns it. A test that never opened the range editor
    // leaves the pointer null, and one whose Create failed has no window handle; both pass through
    // here unharmed.
    void CloseDialogs() override
    {
        if (ranges && ranges->GetSafeHwnd())
            ranges->DestroyWindow();
        ranges.reset();
    }
    // The range editor of contract 6101, in view mode or (asNew) new mode.
    CRZTMSOilLinkMgDlg& OpenRanges(bool asNew, int rows)
    {
        // One editor per test: assigning here deletes the C++ object of an earlier one without the
        // DestroyWindow step of CloseDialogs.
        ranges = std::make_unique<CRZTMSOilLinkMgDlg>(&host);
        ranges->SetDialogSize(600, 500);
        // Contract, type and mode have to be in place before Create, since nothing later in this
        // helper would start the query again.
        ranges->m_record.SetValue("contract_id", "6101");
        ranges->m_record.SetValue("type", "customer");
        if (asNew)
            ranges->m_editNew = 1;
        EXPECT_TRUE(ranges->Create(CRZTMSOilLinkMgDlg::kEmptyTemplate, &host));
        // The rows arrive through the message loop, so the wait has to pump messages. A wrong row
        // count uses up the ten seconds and fails here as an expectation, after which the test
        // still goes on.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid()->GetItemCount() == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return *ranges;
    }
    CMyListCtrl* Grid() { return ranges->GetMainListControl(); }
    // Turns a grid position into a row id. The cell setters and GetSelectedItem work with row ids,
    // while SetCurSel takes a position, so the two must not be mixed.
    int RowAt(int pos) { return Grid()->GetRowId(pos); }
    // Runs the command; the text of the warning it raised (UTF-8), empty when none.
    std::string CommandWarning(CMyDialog& dialog, int id)
    {
        std::string warning;
        // Queued before the command runs, because a modal box holds OnCommandId until it is
        // closed. Whatever box comes up is ended with IDOK, but text is taken from a CWarningDlg
        // alone, so an empty result can also mean that another kind of box was shown.
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dialog.OnCommandId(0, id);
        EXPECT_TRUE(WaitUntilDone());
        // When no box came up the action is still queued; left there, it would answer the box of a
        // later command.
        platform::test::ClearModalScript();
        return warning;
    }

    std::unique_ptr<CRZTMSOilLinkMgDlg> ranges;
};

TEST_F(OilPricePagesTest, RangesOfTheContractAreQueriedAndLabelled)
{
    OpenRanges(false, 3);
    const auto calls = fake.CallsTo("/api/queryOilLink");
    // Exactly one query: opening the editor must not ask the service twice.
    ASSERT_EQ(calls.size(), 1u);
    // The search runs over the raw JSON with its quotes, so the ids have to go out as strings. The
    // department is not set by this test; the dialog has to add it by itself.
    for (const char* field :
         {"\"contract_id\":\"6101\"", "\"type\":\"customer\"", "\"department_id\":\"12\""})
        EXPECT_NE(calls.front().json.find(field), std::string::npos) << field;
    // The label between the operators, whatever the service sent.
    for (int pos = 0; pos < 3; ++pos)
        EXPECT_EQ(platform::GbkToUtf8String(Grid()->GetItemTextByName(RowAt(pos), "oil_price").str()),
                  platform::GbkToUtf8String("油价"));
    EXPECT_EQ(ranges->m_captionText, CString("油价联动管理"));
}

TEST_F(OilPricePagesTest, ContractWithoutIdOrTypeIsNotQueried)
{
    // An empty id and "0" both count as no contract. The third pair has a valid id and lacks just
    // the type, which is enough to hold the query back.
    for (const auto& [contract, type] :
         {std::pair{"", "customer"}, std::pair{"0", "customer"}, std::pair{"6101", ""}}) {
        CRZTMSOilLinkMgDlg dialog(&host);
        dialog.SetDialogSize(600, 500);
        dialog.m_record.SetValue("contract_id", contract);
        dialog.m_record.SetValue("type", type);
        ASSERT_TRUE(dialog.Create(CRZTMSOilLinkMgDlg::kEmptyTemplate, &host));
        // Gives a query the time to go out; without the wait the empty call list would prove
        // nothing.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo("/api/queryOilLink").empty()) << contract << "/" << type;
        dialog.DestroyWindow();
    }
}

TEST_F(OilPricePagesTest, SaveNumbersEveryRowInGridOrder)
{
    OpenRanges(false, 3);
    // The editor was opened in view mode, so it has to be switched to modify before a row is added
    // and saved.
    ranges->OnModify(0, 1938);
    // A new range typed below the stored ones.
    ranges->AppendRangeRow(ranges->FindItem(CRZTMSOilLinkMgDlg::kList));
    ASSERT_EQ(Grid()->GetItemCount(), 4);
    // The appended row is the last one: position 3 after the stored rows at 0 to 2.
    const int added = RowAt(3);
    Grid()->SetItemTextByName(added, "begin_value", "9");
    Grid()->SetItemValueByName(added, "begin_op", "<");
    Grid()->SetItemTextByName(added, "k", "1.05");
    EXPECT_EQ(CommandWarning(*ranges, 1901), "");
    ASSERT_TRUE(AwaitPost("/api/updateOilLink"));
    const SentItems sent = ItemsSentTo("/api/updateOilLink");
    // The save carries the whole grid, the three untouched ranges included, in a single post.
    ASSERT_EQ(sent.size(), 4u);
    // A sent item is a list of "name=value" strings. Whole strings are compared, so "iseq=1" would
    // not be satisfied by "iseq=10", and the place of the field in the item does not matter.
    const auto has = [](const std::vector<std::string>& item, const std::string& field) {
        return std::find(item.begin(), item.end(), field) != item.end();
    };
    const char* ids[] = {"id=9301", "id=9302", "id=9303"};
    for (size_t i = 0; i < 4; ++i) {
        // The numbering starts at 1: the item at index 0 carries iseq=1 and the new range at index
        // 3 carries iseq=4.
        EXPECT_TRUE(has(sent[i], "iseq=" + std::to_string(i + 1))) << i;
        EXPECT_TRUE(has(sent[i], "contract_id=6101")) << i;
        EXPECT_TRUE(has(sent[i], "type=customer")) << i;
        // Stored ranges lead with their id. For the new one the first field is tested for the
        // prefix "id=": rfind with position 0 can match only at the very start, and npos means the
        // prefix is absent.
        if (i < 3)
            EXPECT_EQ(sent[i].front(), ids[i]);
        else
            EXPECT_EQ(sent[i].front().rfind("id=", 0), std::string::npos) << "a new range has no id";
    }
    EXPECT_TRUE(has(sent[3], "begin_op=<"));
    EXPECT_TRUE(has(sent[3], "k=1.05"));
}

TEST_F(OilPricePagesTest, RowWithoutOperatorOrCoefficientIsRefused)
{
    // Either operator alone is enough, as the last two cases show; a row is refused for its range
    // only when both are empty. For the coefficient, "0", an empty text and "abc" are refused
    // alike, while 0.00000001 passes, so the check must not round to a few decimals first.
    const struct {
        const char* beginOp;
        const char* endOp;
        const char* k;
        const char8_t* warning; // null: the save goes out
    } cases[] = {
        {"", "", "1", u8"要有油价区间值！"},  {"<", "", "0", u8"油价系数不能为0！"},
        {"<", "", "", u8"油价系数不能为0！"}, {"<", "", "abc", u8"油价系数不能为0！"},
        {"", "<=", "0.00000001", nullptr},    {"<", "", "1", nullptr},
    };
    OpenRanges(false, 3);
    ranges->OnModify(0, 1938);
    // Counts the saves that went out so far. It stays 0 through the four refused cases and becomes
    // 1 and then 2 with the accepted ones.
    size_t posts = 0;
    for (const auto& c : cases) {
        // The second row is the one under test; the first stays valid.
        const int row = RowAt(1);
        Grid()->SetItemValueByName(row, "begin_op", c.beginOp);
        Grid()->SetItemValueByName(row, "end_op", c.endOp);
        Grid()->SetItemTextByName(row, "k", c.k);
        // The selection starts on the first row, so finding the second one selected afterwards can
        // only be the work of the refused save.
        Grid()->SetCurSel(0);
        const std::string shown = CommandWarning(*ranges, 1901);
        if (c.warning != nullptr) {
            // u8 literals are char8_t in C++20; the cast reads the same UTF-8 bytes as char, which
            // is the encoding CommandWarning returns.
            EXPECT_EQ(shown, reinterpret_cast<const char*>(c.warning)) << c.k;
            EXPECT_EQ(Grid()->GetSelectedItem(), row) << "the refused row is selected";
            EXPECT_EQ(fake.CallsTo("/api/updateOilLink").size(), posts);
        } else {
            EXPECT_EQ(shown, "") << c.k;
            // Asking for the new total keeps the post of an earlier case from satisfying the wait.
            ASSERT_TRUE(AwaitPost("/api/updateOilLink", ++posts));
            EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid()->GetItemCount() == 3; }, 5000));
            // A save ends editing, so the next case needs modify mode again.
            ranges->OnModify(0, 1938);
        }
    }
}

TEST_F(OilPricePagesTest, NewEditorStartsWithAnEmptyRangeAndEmptyGridPostsNothing)
{
    // Built here instead of through OpenRanges, which would fill in contract 6101; this record has
    // neither contract nor type.
    CRZTMSOilLinkMgDlg dialog(&host);
    dialog.SetDialogSize(600, 500);
    dialog.m_editNew = 1;
    ASSERT_TRUE(dialog.Create(CRZTMSOilLinkMgDlg::kEmptyTemplate, &host));
    EXPECT_TRUE(WaitUntilDone());
    CMyListCtrl* grid = dialog.GetMainListControl();
    // The single row comes from the editor itself, as nothing was loaded or appended.
    ASSERT_EQ(grid->GetItemCount(), 1);
    EXPECT_EQ(platform::GbkToUtf8String(grid->GetItemTextByName(grid->GetRowId(0), "oil_price").str()),
              platform::GbkToUtf8String("油价"));
    // The empty range has no operator: refused. Without rows nothing goes out at all.
    EXPECT_EQ(CommandWarning(dialog, 1901), reinterpret_cast<const char*>(u8"要有油价区间值！"));
    // Removing the rows directly leaves the save with nothing to check, so the operator warning of
    // the step before must not come back.
    grid->DeleteAllItems();
    EXPECT_EQ(CommandWarning(dialog, 1901), "");
    EXPECT_TRUE(fake.CallsTo("/api/updateOilLink").empty());
    // Bit 0x4 of the state marks a control as open for input. It has to be cleared even though
    // this save posted nothing.
    CControlItem* list = dialog.FindItem(CRZTMSOilLinkMgDlg::kList);
    EXPECT_EQ(list->state & 0x4, 0u) << "the grid is closed after a save";
    dialog.DestroyWindow();
}

TEST_F(OilPricePagesTest, RangeDeleteTakesTheCurrentRangeAndDropsAnUnsavedOne)
{
    OpenRanges(false, 3);
    // 删除区间 follows the current row, in view mode too.
    Grid()->SetCurSel(-1);
    // The selection change is processed first and the buttons are then recomputed explicitly, so
    // the check does not depend on when the dialog would refresh them by itself.
    platform::test::ProcessEvents();
    ranges->UpdateButtons();
    EXPECT_FALSE(ranges->FindItemById(kCmdDelete)->window->IsWindowEnabled());
    Grid()->SetCurSel(1);
    platform::test::ProcessEvents();
    ranges->UpdateButtons();
    EXPECT_TRUE(ranges->FindItemById(kCmdDelete)->window->IsWindowEnabled());
    // The answer has to be waiting before the command, which asks its question and does not return
    // until it is answered.
    AnswerQuestion(true);
    ranges->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteOilLink"));
    // The whole request is compared: one item with one field. Position 1 holds range 9302, so the
    // current row decides what is deleted.
    EXPECT_EQ(ItemsSentTo("/api/deleteOilLink"), SentItems{{"id=9302"}});
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid()->GetItemCount() == 2; }, 5000));
    // A range never saved leaves the grid without a request.
    ranges->OnModify(0, 1938);
    ranges->AppendRangeRow(ranges->FindItem(CRZTMSOilLinkMgDlg::kList));
    ASSERT_EQ(Grid()->GetItemCount(), 3);
    // Two stored ranges are left at positions 0 and 1, so the unsaved one is at 2.
    Grid()->SetCurSel(2);
    platform::test::ProcessEvents();
    // No answer is queued here, and the row count is read straight after the call without pumping:
    // the row has to go within the command itself.
    ranges->OnCommandId(0, 1903);
    EXPECT_EQ(Grid()->GetItemCount(), 2);
    // Still the one request of the first delete.
    EXPECT_EQ(fake.CallsTo("/api/deleteOilLink").size(), 1u);
}

TEST_F(OilPricePagesTest, PageButtonsNeedACurrentRowExceptNew)
{
    env.Grant("oil_price_new");
    env.Grant("oil_price_delete");
    auto page = std::make_unique<CRZTMSOilPriceMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    // The list control may not exist yet when the wait begins, so the pointer is tested before the
    // rows are counted.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 3; },
        10000));
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(-1);
    platform::test::ProcessEvents();
    page->UpdateButtons();
    CControlItem* remove = page->FindItemById(kCmdDelete);
    ASSERT_NE(remove, nullptr);
    EXPECT_FALSE(remove->window->IsWindowEnabled());
    // 新建 opens an empty form with today's date.
    std::string adjusted;
    // Starts as false, and the date as an empty string, so that a form that never opened fails
    // both checks below.
    bool emptyProject = false;
    // The form's cells are read inside the action, because the form is closed by the time the
    // command returns. It is cancelled, so nothing is saved.
    platform::test::PushModalAction([&](HWND box) {
        auto* form = static_cast<CMyDialog*>(CWnd::FromHandle(box));
        adjusted = form->FindItemIn(CRZTMSOilPriceDlg::kTable, "adjust_date")->value.str();
        emptyProject = form->FindItemIn(CRZTMSOilPriceDlg::kTable, "project_name")->GetValue().IsEmpty();
        form->EndDialog(IDCANCEL);
    });
    page->OnCommandId(0, 1900);
    EXPECT_EQ(adjusted, FormatDateOffset(0));
    EXPECT_TRUE(emptyProject);
    // 修改 without a current row opens nothing.
    page->OnCommandId(0, 1938);
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    page->UpdateButtons();
    EXPECT_TRUE(remove->window->IsWindowEnabled());
    page->DestroyWindow();
}

// 新建 and 删除 reach the page from keys as well as from their buttons: without the right nothing
// opens and nothing is asked; with it the form opens and the delete asks first.
TEST_F(OilPricePagesTest, PageCommandsNeedTheirRights)
{
    auto page = std::make_unique<CRZTMSOilPriceMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 3; },
        10000));
    // With a row current, a missing right is the one thing left that can stop the delete.
    page->GetMainListControl()->SetCurSel(0);
    platform::test::ProcessEvents();
    // Sends both commands and counts the windows they raise, from 0 to 2, cancelling each. The
    // script is cleared after each command so that an unused action cannot answer the window of
    // the next.
    const auto windowsShown = [&] {
        int shown = 0;
        for (const int id : {kCmdNew, kCmdDelete}) {
            platform::test::PushModalAction([&](HWND box) {
                ++shown;
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            });
            page->OnCommandId(0, id);
            platform::test::ClearModalScript();
        }
        return shown;
    };
    EXPECT_EQ(windowsShown(), 0);
    // The rights are granted while the page is already open, so the second count shows that they
    // are looked up when the command runs and not fixed at creation.
    env.Grant("oil_price_new");
    env.Grant("oil_price_delete");
    EXPECT_EQ(windowsShown(), 2);
    EXPECT_TRUE(fake.CallsTo("/api/deleteOilPrice").empty());
    page->DestroyWindow();
}

TEST_F(OilPricePagesTest, FormSavesTheOilPriceOfTheDepartment)
{
    CRZTMSOilPriceDlg form(&host);
    form.SetDialogSize(400, 350);
    form.m_editNew = 1;
    ASSERT_TRUE(form.Create(CRZTMSOilPriceDlg::kEmptyTemplate, &host));
    // The projects are offered first; the choice is made among them.
    ASSERT_TRUE(AwaitPost("/api/queryProject"));
    form.FindItemIn(CRZTMSOilPriceDlg::kTable, "project_name")->SetValue(Utf8Text(u8"华东仓配项目").c_str());
    form.FindItemIn(CRZTMSOilPriceDlg::kTable, "price")->SetValue("7.66");
    form.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertOilPrice"));
    const SentItems sent = ItemsSentTo("/api/insertOilPrice");
    ASSERT_EQ(sent.size(), 1u);
    const auto has = [&](const std::string& field) {
        return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
    };
    // Neither the department nor the date below was entered by the test; the form supplies both,
    // the date being today's.
    EXPECT_TRUE(has("department_id=12"));
    EXPECT_TRUE(has("price=7.66"));
    EXPECT_TRUE(has("adjust_date=" + FormatDateOffset(0)));
    // Utf8Text is applied to the typed name and to the expected one, so both sides are compared in
    // the same encoding.
    EXPECT_TRUE(has("project_name=" + Utf8Text(u8"华东仓配项目")));
    form.DestroyWindow();
}

} // namespace
