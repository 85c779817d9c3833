// 基础数据 against the stand-in: 启用 and 停用 by the current entry's state, the batch actions
// over the entries in the state they need, 修改 opening the current entry unlocked, and the
// editor where only the description can be changed.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"
#include "Tavo/admin/master/basicdata/RZSuperDataMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class BasicDataPagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZSuperDataMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The base set-up comes first, and the rights are in place before a page opens and decides
        // on its buttons.
        TmsListPageTest::SetUp();
        for (const char* right : {"super_data_update", "super_data_active", "super_data_deactive"})
            tms.Grant(right);
    }
    std::unique_ptr<CRZSuperDataMgSubDlg> OpenEntries()
    {
        auto page = std::make_unique<CRZSuperDataMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive with the service's answer, so the page is handed out only once all six
        // entries are there.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 6; },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the grid's row id, not the display position, and 0 when no record has this id.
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
    static void Target(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Ticks from an earlier call are dropped, so each call describes the whole state.
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfId(page, id), 0, 1);
        // Ticking takes a row id but the current row is set by position, hence the conversion. A
        // null current leaves no row current.
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfId(page, current)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(BasicDataPagesTest, StartAndStopFollowTheCurrentEntry)
{
    auto page = OpenEntries();
    EXPECT_EQ(page->FindItemById(1933), nullptr) << "no import without a layout or path";
    // 9801 is active and can only be stopped, 9804 is stopped and can only be started; with no
    // current entry neither is possible.
    const struct {
        const char* current;
        bool start, stop;
    } cases[] = {{nullptr, false, false}, {"9801", false, true}, {"9804", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : "-");
        Target(*page, {}, c.current);
        EXPECT_EQ(Enabled(*page, 1671), c.start);
        EXPECT_EQ(Enabled(*page, 1670), c.stop);
    }
    // 停用 takes the active entries among the ticked ones.
    Target(*page, {"9801", "9804", "9805"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/deactiveSuperData"));
    const SentItems sent = ItemsSentTo("/api/deactiveSuperData");
    // Three entries were ticked, but 9804 is already stopped and is left out, so two are sent, in
    // the order of the ticks.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].front(), "id=9801");
    EXPECT_EQ(sent[1].front(), "id=9805");
    // One question covers the whole batch.
    ASSERT_EQ(questions.size(), 1u);
}

TEST_F(BasicDataPagesTest, ModifyOpensTheCurrentEntryWhereOnlyTheDescriptionIsEditable)
{
    auto page = OpenEntries();
    Target(*page, {}, "9802");
    // Starts at a value the editor does not use here, so the check for 1 fails if the dialog never
    // opened.
    int modify = -1;
    std::string id;
    std::vector<std::string> editable;
    // Scripted before the command, because OnCommandId returns only after the modal editor has
    // closed.
    platform::test::PushModalAction([&](HWND box) {
        auto* editor = dynamic_cast<CRZSuperDataDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(editor, nullptr);
        modify = editor->m_editModify;
        id = editor->m_record.GetValue("id").str();
        // The editor fills its fields from the service after opening; the field formats are read
        // once the entry has arrived.
        platform::test::PumpUntil(
            [&] { return editor->FindItemIn(CRZSuperDataDlg::kTable, "sd_name")->GetValue() == "B"; }, 20000);
        // A field counts as editable when bit 0x200 of its format is clear; of these four only
        // descr should pass.
        for (const char* name : {"sdt_name", "sdt_descr", "sd_name", "descr"})
            if ((editor->FindItemIn(CRZSuperDataDlg::kTable, name)->fmt & 0x200) == 0)
                editable.push_back(name);
        // Closes the editor without saving.
        editor->EndDialog(IDCANCEL);
    });
    page->OnCommandId(0, 1938);
    platform::test::ClearModalScript();
    EXPECT_EQ(modify, 1);
    EXPECT_EQ(id, "9802");
    EXPECT_EQ(editable, (std::vector<std::string>{"descr"}));
}

TEST_F(BasicDataPagesTest, TheEditorSavesTheDescriptionToTheUpdatePath)
{
    CRZSuperDataDlg editor(&host);
    editor.SetDialogSize(780, 600);
    // The record id and the modify mode are set before Create, so the editor opens on the existing
    // entry.
    editor.SetRecordId("9805");
    editor.m_editModify = 1;
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The description is changed only after the entry has loaded, or the arriving record could
    // replace the new text.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor.FindItemIn(CRZSuperDataDlg::kTable, "sd_name")->GetValue() == "carton"; },
        10000));
    editor.FindItemIn(CRZSuperDataDlg::kTable, "descr")->SetValue("fiber");
    editor.OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateSuperData"));
    const SentItems sent = ItemsSentTo("/api/updateSuperData");
    ASSERT_EQ(sent.size(), 1u);
    // Searched for by content, since the position of the field among those sent does not matter.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "descr=fiber"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=9805"), sent[0].end());
    // In modify mode the save must go to the update path alone and create no second entry.
    EXPECT_TRUE(fake.CallsTo("/api/insertSuperData").empty());
    editor.DestroyWindow();
}

} // namespace
