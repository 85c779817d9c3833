// The warehouse settings page, reached by class name, against the fake service's warehouses:
// its query bar, grid and tool buttons by right, the buttons by the current row, the editor by
// class name for a new or the current warehouse, and its layout over its client area.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/settings/RZWMSParamsSettingWarehousePage.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the warehouse page through its commands and checks its buttons, layout, editor openings
// and the requests it sends. The editor's creator is replaced by one that notes the arguments and
// returns no dialog. Queries and deletes go to the fake service and finish later, so tests pump
// events until a call or a row arrives. A delete also asks a question, whose answer has to be
// prepared before the command is given. Modify and delete act on the grid's current row, so tests
// that use them first put a row there and select it.
struct EditorOpening {
    bool newRecord;
    std::string id;
    int width;
    int height;
};

class WarehouseSettingsPageTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        RegisterDormantCreators();
        if (!theTableContainer.FindUITable("ui_table_warehouse"))
            theTableContainer.LoadDefinitions();
        RegisterDialogCreator(
            "CWarehouseInfoDlg", [this](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                // The arguments are copied into the record, so the test can read them after the
                // call has returned.
                openings.push_back({args.newRecord, args.GetField("id").str(), args.width, args.height});
                return nullptr;
            });
    }
    void TearDown() override
    {
        // The recorder points to this fixture, so its name gets an empty creator before the
        // fixture is destroyed.
        RegisterDialogCreator("CWarehouseInfoDlg", {});
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<CRZWMSParamsSettingWarehousePage> Open(int width = 1180, int height = 620)
    {
        DialogOpenArgs args;
        args.owner = &host;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSParamsSettingWarehousePage", args);
        auto* page = dynamic_cast<CRZWMSParamsSettingWarehousePage*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSParamsSettingWarehousePage> owned(page);
        // The requested size goes in before Create. Zero for both means no request, and the page
        // then takes its size from its client area.
        owned->m_requestedWidth = width;
        owned->m_requestedHeight = height;
        EXPECT_TRUE(owned->Create(kChildPageTemplateId, &host));
        // The window is always moved to 1180 x 620, whatever size was requested. No layout is run
        // here, so a test that depends on the moved size calls RecalcLayout() itself.
        owned->MoveWindow(0, 0, 1180, 620);
        return owned;
    }
    std::vector<EditorOpening> openings;
};

TEST_F(WarehouseSettingsPageTest, ToolButtonsFollowRightsInTheirOrder)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"all rights",
         {"wms_warehouse_new", "wms_warehouse_update", "wms_warehouse_delete"},
         {1900, 1938, 1903}},
        {"no update right", {"wms_warehouse_new", "wms_warehouse_delete"}, {1900, 1903}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.rights.Clear();
        for (const char* right : c.rights)
            session.Grant(right);
        auto page = Open();
        ASSERT_TRUE(page);
        std::vector<int> shown;
        // Minus one means that no button has been seen yet, so the first one has no gap to check.
        int previousRight = -1;
        // The ids must be probed in their order from left to right, because each button is
        // measured against the one found before it.
        for (const int id : {1900, 1938, 1903}) {
            if (const CControlItem* button = page->FindItemById(id)) {
                shown.push_back(id);
                // One row, 8 pixels apart, right above the list.
                if (previousRight >= 0) {
                    // If 1900 ends at 100, the next button starts at 108. Without the update right
                    // that next button is 1903, which moves up into the place of 1938.
                    EXPECT_EQ(button->name_rc.left, previousRight + 8);
                }
                previousRight = button->name_rc.right;
                EXPECT_GE(button->name_rc.Width(), 60);
                EXPECT_LE(button->name_rc.bottom,
                          page->FindItem(CRZWMSParamsSettingWarehousePage::kList)->value_rc.top);
            }
        }
        EXPECT_EQ(shown, c.shown);
        if (!shown.empty()) {
            // The row's end already includes the gap after the last button: a button ending at 100
            // gives 108.
            EXPECT_EQ(page->toolRowEnd, previousRight + 8);
        }
        page->DestroyWindow();
    }
}

TEST_F(WarehouseSettingsPageTest, ModifyAndDeleteNeedACurrentWarehouse)
{
    // Granted before Open(), because a button whose right is missing is not made at all, and the
    // test is about buttons that exist but are disabled.
    for (const char* right : {"wms_warehouse_new", "wms_warehouse_update", "wms_warehouse_delete"})
        session.Grant(right);
    auto page = Open();
    ASSERT_TRUE(page);
    const auto enabled = [&](int id) {
        const CControlItem* button = page->FindItemById(id);
        return button && button->window && button->window->IsWindowEnabled() != FALSE;
    };
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    page->UpdateButtons();
    EXPECT_FALSE(enabled(1938));
    EXPECT_FALSE(enabled(1903));
    // Modify without a current row opens nothing; new opens the editor at 320 x 600.
    EXPECT_EQ(page->OnCommandId(0, 1938), 1);
    EXPECT_TRUE(openings.empty());
    EXPECT_EQ(page->OnCommandId(0, 1900), 1);
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_TRUE(openings[0].newRecord);
    EXPECT_EQ(openings[0].width, 320);
    EXPECT_EQ(openings[0].height, 600);
    // A warehouse listed and current: both open up, and modify names it.
    auto* row = new CRZTable;
    row->SetValue("id", "21");
    row->SetValue("name", "A1");
    // The add returns a row id, while the selection takes a position, so the id is turned into an
    // index before the row is made current.
    const int rowId = page->AddRecordToList(row, page->FindItem(CRZWMSParamsSettingWarehousePage::kList), -1);
    ASSERT_GT(rowId, 0);
    (void)grid->SetCurSel(grid->GetRowIndex(rowId));
    // The selection was changed from code; the direct call makes the buttons follow it.
    page->UpdateButtons();
    EXPECT_TRUE(enabled(1938));
    EXPECT_TRUE(enabled(1903));
    EXPECT_EQ(page->OnCommandId(0, 1938), 1);
    // The list still holds the opening made by new, so modify is the second entry.
    ASSERT_EQ(openings.size(), 2U);
    EXPECT_FALSE(openings[1].newRecord);
    EXPECT_EQ(openings[1].id, "21");
}

TEST_F(WarehouseSettingsPageTest, TheQueryBarAndListAreLaidOutFromTheMargins)
{
    auto page = Open();
    ASSERT_TRUE(page);
    const CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    const CControlItem* name = bar->FindItemSz("name");
    const CControlItem* type = bar->FindItemSz("warehouse_type");
    ASSERT_TRUE(name && type);
    const int x = page->m_buttonMargin[0];
    const int y = page->m_buttonMargin[1];
    // With margins of 10 and 10, the name box is (50, 10, 150, 50) and the type box (200, 10, 300,
    // 50): both are 100 wide and 40 high, with 50 between them.
    EXPECT_EQ(name->value_rc, CRect(x + 40, y, x + 140, y + 40));
    EXPECT_EQ(type->value_rc, CRect(x + 190, y, x + 290, y + 40));
    EXPECT_EQ(type->table_type_item_value, "warehouse_type");
    const CControlItem* list = page->FindItem(CRZWMSParamsSettingWarehousePage::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->value_rc.top, y + 60);
    // With a left margin of 10 the list ends at 1180 - 10 - 4 = 1166.
    EXPECT_EQ(list->value_rc.right, 1180 - x - 4);
    EXPECT_EQ(list->displayname, "仓库列表:");
    // A page without a requested size takes its client area.
    auto fitted = Open(0, 0);
    ASSERT_TRUE(fitted);
    // The layout has to run after the move, since without a requested size the width comes from
    // the client area. The result must equal that of the page which asked for 1180.
    fitted->RecalcLayout();
    EXPECT_EQ(fitted->FindItem(CRZWMSParamsSettingWarehousePage::kList)->value_rc.right, 1180 - x - 4);
}

TEST_F(WarehouseSettingsPageTest, TheQueryListsTheServicesWarehouses)
{
    auto page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->OnCommandId(0, 1978), 1);
    // This wait covers only the request. The rows come with the answer, so the list is waited for
    // separately.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWarehouse").empty(); }, 5000));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() > 0; }, 5000));
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/wms_warehouse_settings.png").c_str());
    EXPECT_EQ(shot.width, 1180);
}

TEST_F(WarehouseSettingsPageTest, DeleteAsksAndPostsTheCurrentWarehousesIdOnlyWhenConfirmed)
{
    session.Grant("wms_warehouse_delete");
    auto page = Open();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->OnCommandId(0, 1978), 1);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 0; }, 5000));
    // XS02 holds no locations, so the service takes it.
    int row = -1;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // The record is reached from the position through the row id, because GetItemData takes an
        // id.
        if (grid->GetItemData(grid->GetRowId(pos))->GetValue("code") == "XS02")
            row = pos;
    }
    // Still -1 when the service listed no XS02; the test stops here and does not go on to delete
    // some other warehouse.
    ASSERT_GE(row, 0);
    (void)grid->SetCurSel(row);
    // The id is read from the listed record, so the test does not depend on which number the
    // service gave this warehouse.
    const std::string id = grid->GetItemData(grid->GetRowId(row))->GetValue("id").str();
    ASSERT_FALSE(id.empty());
    // Declined: nothing goes.
    AnswerQuestion(false);
    EXPECT_EQ(page->OnCommandId(0, 1903), 1);
    // The absence of a call proves something only after outstanding work has finished, so the wait
    // comes before the check.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deleteWarehouse").empty());
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_NE(questions[0].find("删除后将不能恢复!"), std::string::npos);
    AnswerQuestion(true);
    EXPECT_EQ(page->OnCommandId(0, 1903), 1);
    ASSERT_TRUE(AwaitPost("/api/deleteWarehouse"));
    // The post carries the id and nothing else: for a warehouse with id 21 the one item is
    // "id=21".
    EXPECT_EQ(ItemsSentTo("/api/deleteWarehouse").back(), (std::vector<std::string>{"id=" + id}));
    page->DestroyWindow();
}

// A command whose button the user's rights leave out is refused when it comes from a key or a
// post too: without its right nothing is asked, opened or sent, where its holder gets each.
TEST_F(WarehouseSettingsPageTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    // The pass without the right comes first, while no delete has been sent and XS02 is still
    // there to select.
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "withheld");
        session.rights.Clear();
        if (held) {
            session.Grant("wms_warehouse_new");
            session.Grant("wms_warehouse_delete");
        }
        auto page = Open();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->FindItemById(kCmdNew) != nullptr, held);
        openings.clear();
        EXPECT_EQ(page->OnCommandId(0, kCmdNew), 1);
        EXPECT_EQ(openings.size(), held ? 1U : 0U);

        // The query needs neither of the two rights, so both passes get a filled list. With a
        // current row, the missing right is the only thing left to stop the delete.
        EXPECT_EQ(page->OnCommandId(0, kCmdQuery), 1);
        CMyListCtrl* grid = page->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 0; }, 5000));
        // XS02 holds no locations, so the service takes it.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("code") == "XS02")
                (void)grid->SetCurSel(pos);
        }
        questions.clear();
        // Yes is prepared in the withheld pass too. If the command got as far as asking, the
        // delete would be sent and the count below would show it.
        AnswerQuestion(true);
        // Counting from here keeps earlier deletes out of the comparison.
        const size_t before = fake.CallsTo("/api/deleteWarehouse").size();
        EXPECT_EQ(page->OnCommandId(0, kCmdDelete), 1);
        if (held) {
            EXPECT_TRUE(AwaitPost("/api/deleteWarehouse", before + 1));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/deleteWarehouse").size(), before);
            EXPECT_TRUE(questions.empty());
        }
        // In the withheld pass the prepared answer was never used. It is cleared so that it cannot
        // answer a question in a later pass.
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

} // namespace
