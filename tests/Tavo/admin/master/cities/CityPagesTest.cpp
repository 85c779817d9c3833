// 到站维护 against the stand-in: 修改 and 删除 as soon as the grid exists, any city deleted whether
// invalidated or not, no copy-as-new, the editor opened new, unlocked or locked at its fixed size,
// and a new city saved with the user's branch while a stored one goes to the update path.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/cities/RZCityDlg.h"
#include "Tavo/admin/master/cities/RZCityMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// What the page handed the editor it opened.
struct OpenedCity {
    int opened = 0;
    // The mode flags start at -1 because 0 and 1 are both values a real editor can hold. In the
    // mode table -1 stands for an editor that was not opened.
    int editNew = -1;
    int editModify = -1;
    std::string id;
    int width = 0;
    int height = 0;
    bool formEnabled = false;
};

// Two kinds of test share this fixture. Page tests open the list with OpenCities, choose a row
// with MakeCurrent and send a command, with InspectEditor queued if an editor may appear. Editor
// tests build CRZCityDlg directly and set its mode before Create. Both read the outcome from the
// requests recorded by the fake service.
class CityPagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // Loading is skipped when an earlier suite has left this page's table in the global
        // container. Otherwise the container is emptied first, so the load starts from nothing.
        if (theTableContainer.FindUITable(CRZCityMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        // No test types this value in; it comes back as department_id=7 in the insert request,
        // which shows that the branch is taken from the user.
        tms.departmentId = "7";
        tms.Grant("city_new");
    }
    // The delete right is granted before the page exists, because without it the button is
    // expected to be absent, not greyed. Passing false leaves city_new from SetUp as the right
    // this fixture has given.
    std::unique_ptr<CRZCityMgSubDlg> OpenCities(bool mayDelete = true)
    {
        if (mayDelete)
            tms.Grant("city_delete");
        auto page = std::make_unique<CRZCityMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 6; },
                                              10000));
        // Waits out the work started by opening the page, so that the requests a test looks at
        // afterwards come from its own commands.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Looks the city up afresh on each call and returns its row id, or 0 when it is not listed.
    // The delete test relies on that 0 to see the row disappear.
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
    static void MakeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Ticks are removed as well, so the current row alone can decide what a command acts on.
        grid->UncheckAll();
        grid->SetCurSel(id != nullptr ? grid->GetRowIndex(RowOfId(page, id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The next modal editor is looked at and closed.
    static void InspectEditor(OpenedCity& seen)
    {
        // Runs when a modal dialog opens, and stays queued if none does. It holds a reference to
        // seen, so a caller that may open nothing must clear the script before seen goes out of
        // scope.
        platform::test::PushModalAction([&seen](HWND box) {
            auto* editor = dynamic_cast<CRZCityDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(editor, nullptr);
            ++seen.opened;
            seen.editNew = editor->m_editNew;
            seen.editModify = editor->m_editModify;
            seen.id = editor->m_record.GetValue("id").str();
            seen.width = editor->m_requestedWidth;
            seen.height = editor->m_requestedHeight;
            const CControlItem* name = editor->FindItemIn(CRZCityDlg::kTable, "name");
            // Locked fields are read-only edits: the item loses its enabled state.
            seen.formEnabled = name != nullptr && (name->state & 0x4) != 0;
            // Closed with cancel, so looking at an editor does not save the city.
            editor->EndDialog(IDCANCEL);
        });
    }
};

TEST_F(CityPagesTest, ModifyAndDeleteStandWithTheGridWhateverTheCurrentRow)
{
    auto page = OpenCities();
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);
    // The cast gives both entries the type const char*; a bare nullptr next to a string literal
    // would leave the loop without a common element type.
    for (const char* current : {static_cast<const char*>(nullptr), "5103"}) {
        SCOPED_TRACE(current != nullptr ? current : "no row");
        MakeCurrent(*page, current);
        // Expected on even with no row selected, unlike the delete button on the carrier page,
        // which needs a current carrier.
        EXPECT_TRUE(Enabled(*page, 1903));
    }
}

TEST_F(CityPagesTest, ACityThatWasNeverInvalidatedIsDeletedAfterTheQuestion)
{
    auto page = OpenCities();
    MakeCurrent(*page, "5104");
    // The answer has to be in place before the command, because the question is shown while the
    // command is being handled.
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/v1/city/delete"));
    const SentItems sent = ItemsSentTo("/api/v1/city/delete");
    ASSERT_EQ(sent.size(), 1u);
    // Searched for, not compared as a whole, so other fields sent along with the id do not matter
    // to this test.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=5104"), sent[0].end());
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return RowOfId(*page, "5104") == 0; }, 5000));
}

TEST_F(CityPagesTest, ButtonsFollowTheirRights)
{
    auto page = OpenCities(false);
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
}

TEST_F(CityPagesTest, EditorModesComeFromTheCommandAndTheCurrentRow)
{
    // Set before the page is opened so that it can affect the editor's size if anything does; each
    // opened editor must still ask for 480 by 320.
    tms.fontSize = 2;
    auto page = OpenCities();
    // Each line is one way to reach the editor. With 5102 current, command 1938 gives editNew 0,
    // editModify 1 and an unlocked form, while Enter gives 0 and 0 with the fields locked. Lines
    // with opened 0 stop after the count, so their remaining columns are not compared.
    const struct {
        const char* what;
        const char* current;
        int command; // 0: Enter on the grid
        int opened, editNew, editModify;
        const char* id;
        bool enabled;
    } cases[] = {
        {"new", nullptr, 1900, 1, 1, 0, "", true},
        {"modify", "5102", 1938, 1, 0, 1, "5102", true},
        {"Enter", "5102", 0, 1, 0, 0, "5102", false},
        {"modify without a row", nullptr, 1938, 0, -1, -1, "", false},
        {"Enter without a row", nullptr, 0, 0, -1, -1, "", false},
        {"copy as new", "5102", 1557, 0, -1, -1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCurrent(*page, c.current);
        OpenedCity seen;
        InspectEditor(seen);
        if (c.command != 0)
            page->OnCommandId(0, c.command);
        else
            page->OnListActivate(29, page->FindItem(CRZCityMgSubDlg::kList)->id);
        // Where no editor opened, the inspection is still queued. Left there, it would run on the
        // next case's dialog and write to a seen that no longer exists.
        platform::test::ClearModalScript();
        EXPECT_EQ(seen.opened, c.opened);
        if (c.opened == 0)
            continue;
        EXPECT_EQ(seen.editNew, c.editNew);
        EXPECT_EQ(seen.editModify, c.editModify);
        EXPECT_EQ(seen.id, c.id);
        EXPECT_EQ(seen.formEnabled, c.enabled);
        // Not fitted to the screen, whatever the font size.
        EXPECT_EQ(seen.width, 480);
        EXPECT_EQ(seen.height, 320);
    }
}

TEST_F(CityPagesTest, ANewCityIsInsertedWithTheUsersBranch)
{
    CRZCityDlg editor(&host);
    // Set before Create, because the mode decides which buttons the editor gets: the modify button
    // must be missing here.
    editor.m_editNew = 1;
    editor.SetDialogSize(480, 320);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    platform::test::ProcessEvents();
    EXPECT_EQ(editor.FindItemById(kCmdModify), nullptr) << "a new city has nothing to unlock";
    editor.FindItemIn(CRZCityDlg::kTable, "name")->SetValue(Utf8Text(u8"苏州"));
    editor.FindItemIn(CRZCityDlg::kTable, "initial")->SetValue("SZ");
    editor.FindItemIn(CRZCityDlg::kTable, "via")->SetValue(Utf8Text(u8"无锡"));
    editor.FindItemIn(CRZCityDlg::kTable, "lseq")->SetValue("12");
    editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v1/city/insert"));
    const SentItems sent = ItemsSentTo("/api/v1/city/insert");
    ASSERT_EQ(sent.size(), 1u);
    // The branch is the one field here that the test did not put into the form; the others are the
    // values set above.
    for (const std::string& field : {std::string("department_id=7"), "name=" + Utf8Text(u8"苏州"),
                                     std::string("initial=SZ"), std::string("lseq=12")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_TRUE(fake.CallsTo("/api/v1/city/update").empty());
    editor.DestroyWindow();
}

TEST_F(CityPagesTest, AStoredCityIsReadByIdAndSavedToTheUpdatePath)
{
    CRZCityDlg editor(&host);
    editor.m_editModify = 1;
    editor.SetRecordId("5103");
    editor.SetDialogSize(480, 320);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // Waits for the stored initial to arrive before editing. A value typed earlier could be
    // overwritten when the reply fills the form.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor.FindItemIn(CRZCityDlg::kTable, "initial")->GetValue() == "GZ"; }, 10000));
    editor.FindItemIn(CRZCityDlg::kTable, "via")->SetValue(Utf8Text(u8"南昌"));
    editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/v1/city/update"));
    const SentItems sent = ItemsSentTo("/api/v1/city/update");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=5103"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "via=" + Utf8Text(u8"南昌")), sent[0].end());
    EXPECT_TRUE(fake.CallsTo("/api/v1/city/insert").empty());
    editor.DestroyWindow();
}

TEST_F(CityPagesTest, ANewCityWithoutTheRightOpensNothingFromAKeyOrAPost)
{
    // Also removes the city_new that SetUp granted. OpenCities then grants city_delete again, so
    // the page opens with the delete right but without the right to add.
    tms.rights.Clear();
    auto page = OpenCities();
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    // A city is made current so that a missing selection cannot be the reason why nothing opens.
    MakeCurrent(*page, "5102");
    // The city editor is modal: one that opened here would fail the test at once.
    EXPECT_EQ(page->OnCommandId(0, kCmdNew), 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/city/insert").empty());
}

} // namespace
