// The fleet page and editor against the fake service: the list with its fixed condition, the
// delete button by the ticked or current row, deletion without invalidation and the editor's
// save.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/tms/services/FleetDlg.h"
#include "Tavo/tms/services/FleetMgSubDlg.h"

#include <gtest/gtest.h>

namespace
{

using FleetPagesTest = WaybillPageTest;

TEST_F(FleetPagesTest, PageListsFleetsDeletesAnyAndOpensTheEditor)
{
    env.Grant("fleet_insert");
    env.Grant("fleet_delete");
    auto page = std::make_unique<CFleetMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1000, 600);
    CMyListCtrl* grid = nullptr;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return (grid = page->GetMainListControl()) != nullptr && grid->GetItemCount() == 3; }, 10000));
    const auto calls = fake.CallsTo("/api/queryFleet");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"shipping_order_state\":\"waiting\""), std::string::npos);
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);

    // 删除 follows the ticked rows, else the current row.
    grid->SetCurSel(-1);
    page->UpdateButtons();
    EXPECT_FALSE(page->FindItemById(kCmdDelete)->window->IsWindowEnabled());
    grid->SetCurSel(1);
    platform::test::ProcessEvents();
    page->UpdateButtons();
    EXPECT_TRUE(page->FindItemById(kCmdDelete)->window->IsWindowEnabled());

    // A fleet that was never invalidated is deleted after the question.
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteFleet"));
    EXPECT_EQ(ItemsSentTo("/api/deleteFleet").front().front(), "id=32");

    // A double click opens the editor on the current fleet; closing it changes nothing.
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnListActivate(0, page->FindItem(CFleetMgSubDlg::kFleetList)->id);
    page->DestroyWindow();
}

TEST_F(FleetPagesTest, EditorSavesANewFleetOfTheDepartment)
{
    CFleetDlg editor(&host);
    editor.SetDialogSize(400, 320);
    editor.m_editNew = 1;
    platform::test::PushModalAction([&](HWND) {
        CControlItem* name = editor.FindItem("fleet_name");
        name->SetValue(Utf8Text(u8"城配三队").c_str());
        editor.OnCommandId(0, 1901);
        (void)platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertFleet").empty(); }, 20000);
        EXPECT_TRUE(WaitUntilDone());
        editor.EndDialog(IDCANCEL);
    });
    (void)editor.DoModal();
    EXPECT_EQ(editor.m_captionText, CString("车队信息"));
    const SentItems sent = ItemsSentTo("/api/insertFleet");
    ASSERT_EQ(sent.size(), 1u);
    const auto has = [&](const std::string& field) {
        return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
    };
    EXPECT_TRUE(has("fleet_name=" + Utf8Text(u8"城配三队")));
    EXPECT_TRUE(has("department_id=12"));
    editor.DestroyWindow();
}

} // namespace
