// The stock page and its views against the fake service's stock: the tabs by right, the
// location tab's buttons by the deciding row, hold, release and initial-stock deletion with
// their questions, the totals' split and alarm colours, the derived fields of a row, and the
// stock imports only for holders of their right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/wms/stockviews/RZWMSInventoryHistorySubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryLocationSubDlg.h"
#include "Tavo/wms/stockviews/RZWMSInventoryMgPage.h"
#include "Tavo/wms/stockviews/RZWMSInventoryTotalSubDlg.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Fixture for the stock page and its views. Helpers address a row by its stock id, never by its
// position, and keep the two ways of choosing rows apart: TickOnly sets the check marks,
// MakeCurrent the selected row. Both end in UpdateButtons, so a test can read the buttons straight
// after. Tests then run commands through OnCommandId and read the outcome from the questions asked
// and the calls the fake service recorded.
class StockViewsTest : public WmsStockPageTest
{
  protected:
    // Creates a registered view by class name, shows it under the host window and waits until its
    // main list holds the expected number of rows. A null return means the class is not registered
    // or is not a Page. A wrong row count is recorded as a failure, but the page is still
    // returned. With rows = 0 the wait ends as soon as an empty list exists, so it does not prove
    // that a query has been answered.
    template <class Page> std::unique_ptr<Page> OpenView(const char* className, int rows)
    {
        // The maker keeps ownership until the cast has succeeded. If the cast fails, the early
        // return still destroys the dialog; after it, the pointer is released and taken over by
        // the typed owner.
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, {});
        auto* page = dynamic_cast<Page*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Page> owned(page);
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        // The rows come in through the event loop, so events are pumped for up to 10 s. On a
        // timeout the message gives the count reached, or -1 when there is no list at all.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return owned->GetMainListControl() && owned->GetMainListControl()->GetItemCount() == rows;
            },
            10000))
            << "rows shown: "
            << (owned->GetMainListControl() ? owned->GetMainListControl()->GetItemCount() : -1);
        return owned;
    }
    // Returns the row id that SetCheck and GetItemData take, not the position in the list. It
    // walks the positions, turns each into a row id and compares the record's "id". A missing
    // stock id, or a page without a list, records a failure and returns 0, so the caller runs on
    // with row id 0.
    static int RowOfStock(CMyDialog& page, const char* stockId)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == stockId)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no stock row " << stockId;
        return 0;
    }
    // Clears every tick before setting the given ones, so nothing is carried over from an earlier
    // step; an empty list leaves no row ticked. The buttons are refreshed here because the tests
    // read them right afterwards.
    static void TickOnly(CMyDialog& page, std::initializer_list<const char*> ids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfStock(page, id), 0, 1);
        page.UpdateButtons();
    }
    // SetCurSel takes a position, so the row id is turned back into one with GetRowIndex. A null
    // id passes -1, which leaves no current row. Pending events are run before the buttons are
    // refreshed, so that they see the new selection.
    static void MakeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(id ? grid->GetRowIndex(RowOfStock(page, id)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // False for a button that is absent, has no window yet or is disabled. A test that must tell
    // an absent button from a disabled one checks FindItemById itself.
    static bool IsEnabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button && button->window && ::IsWindowEnabled(button->window->GetSafeHwnd());
    }
    // Collects the ids of the rows posted to a path, in sending order and over all its calls. Each
    // field is a "name=value" text: "id=7301" gives "7301", while "customer_id=3001" is passed
    // over because the match must start at the first character.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields) {
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
            }
        }
        return ids;
    }
    // Call this before the view is opened: a view opened without the deletion right has no button
    // for it. The transfer and import rights are left out, and the tests that need them grant them
    // on their own.
    void GrantLocationActions()
    {
        for (const char* right :
             {"wms_moving", "wms_inventory_hold", "wms_inventory_release", "wms_inventory_unpack",
              "wms_stock_remark_update", "wms_expired_set", "wms_quality_set", "wms_init_inventory_delete",
              "wms_stock_upload_warranty"})
            wms.Grant(right);
    }
};

// Creates the page once for each set of rights and reads the titles from the sheet's tab chain, so
// number, order and wording of the tabs are checked together.
TEST_F(StockViewsTest, ThePageMakesOneTabPerViewTheRightsAllowAndOpensOnTheFirst)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::string> tabs;
        bool withoutMap = false; // the map tab's view taken out of the program
    };
    // In the fourth case five rights give four tabs, since wms_out_list and wms_out_list_query
    // both lead to 出库明细. The first case, with no rights, expects a page without tabs rather than a
    // failed creation.
    const Case cases[] = {
        {{}, {}},
        {{"wms_location_inventory_view"}, {"库位库存"}},
        {{"wms_location_inventory_view", "wms_inventory_view"}, {"总库存", "库位库存"}},
        // Table order, whatever order the rights come in; one tab for both rights of a row.
        {{"wms_unpack_list", "wms_in_list_query", "wms_take_stock", "wms_out_list", "wms_out_list_query"},
         {"动态盘点", "入库明细", "出库明细", "拆包记录"}},
        {{"wms_modify_stock_list", "wms_take_stock_list", "wms_movement_list", "wms_in_out_list_query"},
         {"进出库明细", "移库记录", "修改记录", "盘点记录"}},
        {{"wms_location_view"}, {"库位视图"}},
        // A view this program does not hold leaves no tab, whatever the rights.
        {{"wms_location_view"}, {}, true},
    };
    // The page and its sheet are made from the child-page template, as the tab area makes them.
    RegisterChildPageTemplate();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.tabs.size());
        // Rights pile up with Grant, so each case starts from an empty list; otherwise the tabs of
        // the case before would show up again.
        wms.rights.children.clear();
        for (const char* right : test.rights)
            wms.Grant(right);
        // Registering an empty creator takes the view out of the program. It stays out for the
        // rest of the loop, so this case has to come last, after the one that expects 库位视图.
        if (test.withoutMap)
            RegisterDialogCreator("CRZWMSInventoryLocationViewSubDlg", {});
        auto page = std::make_unique<CRZWMSInventoryMgPage>();
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        std::vector<std::string> tabs;
        for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab; tab = tab->m_next)
            tabs.push_back(tab->m_title.str());
        EXPECT_EQ(tabs, test.tabs);
        EXPECT_EQ(page->TabCount(), static_cast<int>(test.tabs.size()));
        // The first tab is selected through the event loop, not necessarily by the time Create
        // returns, hence the wait. Cases without tabs have nothing to select and skip it.
        if (CRZTabItem* first = page->m_sheet.GetFirstTab()) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return first->m_selected != 0; }, 2000));
        }
        page->DestroyWindow();
    }
    // Puts back the creator removed for the last case; the registrations outlive this test's page.
    RegisterWmsCreators();
}

// Each case sets a current row and a set of ticks, then compares the enabled state of each
// command. The cases differ in whether ticks exist, whether the ticked and current rows disagree,
// and whether a row is held or counted by weight.
TEST_F(StockViewsTest, LocationButtonsFollowTheTickedRowsElseTheCurrentRow)
{
    GrantLocationActions();
    auto page = OpenView<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg", 8);
    ASSERT_TRUE(page);
    // The hold mark is written straight into the grid's record, without a call to the service.
    // That gives one held row among free ones, which the mixed cases below need.
    CMyListCtrl* grid = page->GetMainListControl();
    // 7302 held; 7311 counted by weight, the others in pieces.
    grid->GetItemData(RowOfStock(*page, "7302"))->SetValue("is_hold", "1");
    struct Case {
        std::vector<const char*> ticked;
        const char* current;
        bool hold, release, unpack, move, quality;
    };
    // In the first case 7301 and 7303 can be held and 7302 can be released, so both buttons are
    // on. In the fifth, 7321 is ticked last and counted in pieces, so unpacking is allowed
    // although the current row 7311 is counted by weight. In the sixth, a tick without a current
    // row enables the move but not the quality.
    const Case cases[] = {
        {{"7301", "7302", "7303"}, "7301", true, true, true, true, true},
        {{}, "7302", false, true, true, true, true},
        {{}, "7301", true, false, true, true, true},
        // The last ticked row decides the unpack, whatever the current row is.
        {{"7301", "7311"}, "7301", true, false, false, true, true},
        {{"7311", "7321"}, "7311", true, false, true, true, true},
        {{"7302"}, nullptr, false, true, true, true, false},
        {{}, nullptr, false, false, false, false, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.ticked.size()) + " ticked, current " +
                     (test.current ? test.current : "none"));
        // The current row is set first and the ticks after it; the UpdateButtons call that follows
        // them is the one whose result is checked.
        MakeCurrent(*page, test.current);
        grid->UncheckAll();
        for (const char* id : test.ticked)
            grid->SetCheck(RowOfStock(*page, id), 0, 1);
        page->UpdateButtons();
        EXPECT_EQ(IsEnabled(*page, kCmdFreeze), test.hold);
        EXPECT_EQ(IsEnabled(*page, kCmdRelease), test.release);
        EXPECT_EQ(IsEnabled(*page, kCmdUnpack), test.unpack);
        // The remark, expiry and warranty act on the rows a move takes; the quality records on
        // the current row, as the quality does.
        for (const int id : {kCmdMove, kCmdRemark, kCmdExpiry, kCmdUploadPictures})
            EXPECT_EQ(IsEnabled(*page, id), test.move) << id;
        for (const int id : {kCmdSetQuality, kCmdQualityRecords})
            EXPECT_EQ(IsEnabled(*page, id), test.quality) << id;
        // These two stay enabled in every case, even with no tick and no current row. What they
        // may act on is decided when the command runs.
        EXPECT_TRUE(IsEnabled(*page, kCmdBatchMove));
        EXPECT_TRUE(IsEnabled(*page, kCmdDeleteInitialStock));
    }
    page->DestroyWindow();
}

// Opens three views through their common base class and checks the list's rectangle and the kind
// of each named column. On the 1180 px page the list runs from 4 to 1172, which leaves 4 px on the
// left and 8 px on the right.
TEST_F(StockViewsTest, EachViewsListKeepsItsMarginsAndItsGoodsTextsAreCopyableCellsAndItsFiguresAreNot)
{
    struct Case {
        const char* page;
        int rows;
        const char* list;
        int right; // of the 1180 px page
        std::vector<const char*> copyable;
        std::vector<const char*> plain;
    };
    const Case cases[] = {
        {"CRZWMSInventoryLocationSubDlg",
         8,
         CRZWMSInventoryLocationSubDlg::kList,
         1172,
         {"name", "customer_name", "batch", "warehouse_location_code", "remark"},
         {"in_days", "unit", "descr"}},
        {"CRZWMSInventoryHistorySubDlg",
         0,
         CRZWMSInventoryHistorySubDlg::kList,
         1172,
         {"name", "number", "number_1"},
         {"day", "customer_name", "init_stock", "quantity_in"}},
        {"CRZWMSInventoryTotalSubDlg", 4, CRZWMSInventoryTotalSubDlg::kList, 1172, {}, {"stock", "unit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto page = OpenView<CRZMainClientSubDlg>(c.page, c.rows);
        ASSERT_TRUE(page);
        const CControlItem* list = page->FindItem(c.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->value_rc.left, 4);
        EXPECT_EQ(list->value_rc.right, c.right);
        // A cell counts as copyable when its column is an edit field with the read-only flag: the
        // text can be selected but not changed. An unknown column name also returns false, so the
        // separate check inside keeps a mistyped name in the plain lists from passing unnoticed.
        const auto copyable = [&](const char* name) {
            const CControlItem* column = list->FindItemSz(name);
            EXPECT_NE(column, nullptr) << name;
            return column != nullptr && column->type == "edit" && (column->fmt & kFmtReadOnly) != 0;
        };
        for (const char* name : c.copyable)
            EXPECT_TRUE(copyable(name)) << name;
        for (const char* name : c.plain)
            EXPECT_FALSE(copyable(name)) << name;
        page->DestroyWindow();
    }
}

// Follows hold and release through three outcomes: confirmed, refused, and nothing to change. The
// steps build on each other, since the rows held in the first are what the later two work on.
TEST_F(StockViewsTest, HoldAndReleaseAskAboutTheRowsTheyChangeAndPostOnlyThose)
{
    GrantLocationActions();
    auto page = OpenView<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg", 8);
    ASSERT_TRUE(page);
    page->GetMainListControl()->GetItemData(RowOfStock(*page, "7302"))->SetValue("is_hold", "1");
    // Of the three ticked rows 7302 is already held, so the question must speak of 2 records and
    // the post must carry 7301 and 7303 alone.
    TickOnly(*page, {"7301", "7302", "7303"});
    // The answer is laid ready before the command runs, because the question is asked while
    // OnCommandId is still working.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdFreeze);
    ASSERT_TRUE(AwaitPost("/api/holdInventory"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要把所选的2条记录的库存【冻结】吗？冻结后，被冻结的库存将不能出库。");
    EXPECT_EQ(IdsSentTo("/api/holdInventory"), (std::vector<std::string>{"7301", "7303"}));
    // The answer is merged into the rows: all three are held now.
    EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfStock(*page, "7303"))->GetValue("is_hold"), "1");

    // A refused question sends nothing.
    TickOnly(*page, {"7301"});
    // 7301 is held by now, so the release has one row to change and does reach its question. That
    // makes the missing call the effect of the refusal, not of an empty choice.
    AnswerQuestion(false);
    (void)page->OnCommandId(0, kCmdRelease);
    platform::test::ProcessEvents();
    EXPECT_EQ(questions.back(), "您确认要把所选的1条记录的库存【解冻】吗？解冻后，被解冻的库存将可以出库。");
    EXPECT_EQ(fake.CallsTo("/api/releaseInventory").size(), 0u);

    // Holding rows that are all held asks nothing and sends nothing.
    const size_t asked = questions.size();
    (void)page->OnCommandId(0, kCmdFreeze);
    // Runs whatever the command may have queued before looking, so that a late question or call
    // would still be seen. The single hold call counted below is the one from the first step.
    platform::test::ProcessEvents();
    EXPECT_EQ(questions.size(), asked);
    EXPECT_EQ(fake.CallsTo("/api/holdInventory").size(), 1u);
    page->DestroyWindow();
}

// Opens the view twice, first without any right and then with the location rights, and tries the
// deletion with a current row only and with ticked rows.
TEST_F(StockViewsTest, InitialStockIsDeletedOnlyFromTickedInitialRowsAndOnlyWithTheRight)
{
    // Without the right the command does nothing, though a button would call it.
    auto bare = OpenView<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg", 8);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->FindItemById(kCmdDeleteInitialStock), nullptr);
    // An initial row is ticked here, so the missing right is the one thing left that can stop the
    // command.
    TickOnly(*bare, {"7332"});
    (void)bare->OnCommandId(0, kCmdDeleteInitialStock);
    platform::test::ProcessEvents();
    EXPECT_TRUE(questions.empty());
    bare->DestroyWindow();

    GrantLocationActions();
    auto page = OpenView<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg", 8);
    ASSERT_TRUE(page);
    // 7332 is initial stock. The current row alone never deletes, even when it is.
    TickOnly(*page, {});
    // The row is initial stock and current but not ticked. Hold and unpack would fall back on the
    // current row; deletion must not.
    MakeCurrent(*page, "7332");
    (void)page->OnCommandId(0, kCmdDeleteInitialStock);
    platform::test::ProcessEvents();
    EXPECT_TRUE(questions.empty());
    // 7331 is ticked but is not initial stock. The question therefore counts 1 record and the post
    // carries 7332 alone.
    TickOnly(*page, {"7331", "7332"});
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdDeleteInitialStock);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSInitInventory"));
    EXPECT_EQ(questions.back(), "您确认要把所选的1条记录的初始库存【删除】吗？删除后将不可恢复!");
    EXPECT_EQ(IdsSentTo("/api/deleteWMSInitInventory"), std::vector<std::string>{"7332"});
    // Looks in the fake service's own table, which proves that the deletion was carried out there
    // and not merely taken out of the grid.
    EXPECT_FALSE(fake.RecordStore().Find(kStockRecords, "7332"));
    page->DestroyWindow();
}

// A customer's own login sees none of the staff's stock actions, even holding their rights, and
// the same commands from a key or a post open nothing and send nothing.
TEST_F(StockViewsTest, ACustomersLoginCannotRunTheStaffStockActionsFromAKeyOrAPost)
{
    // The staff rights are granted on purpose: with them in place, the user type alone has to keep
    // the buttons away and the commands idle. Rights, user type and customer are all set before
    // the view opens.
    GrantLocationActions();
    wms.Grant("wms_inventory_transfer");
    wms.userType = "custom";
    // The customer owning the rows the test acts on.
    wms.customerId = "3001";
    auto page = OpenView<CRZWMSInventoryLocationSubDlg>("CRZWMSInventoryLocationSubDlg", 8);
    ASSERT_TRUE(page);
    struct Case {
        int command;
        const char* caption;
        const char* path; // where the command would post; null: it opens a form or list
    };
    const Case cases[] = {
        {kCmdMove, "移库", nullptr},
        {kCmdBatchMove, "批量移库", nullptr},
        {kCmdFreeze, "冻结", "/api/holdInventory"},
        {kCmdRelease, "解冻", "/api/releaseInventory"},
        {kCmdUnpack, "拆包", nullptr},
        {kCmdRemark, "更新备注", "/api/updateStockRemark"},
        {kCmdExpiry, "过期设置", nullptr},
        {kCmdSetQuality, "设置品质", "/api/setGoodsQuality"},
        {kCmdQualityRecords, "品质记录", nullptr},
        {kCmdInternalTransfer, "过户", nullptr},
    };
    // With 7301 free and 7302 held, both hold and release have a ticked row they could change.
    // Their silence then comes from the login and not from unsuitable rows.
    page->GetMainListControl()->GetItemData(RowOfStock(*page, "7302"))->SetValue("is_hold", "1");
    // Counted after the view has loaded its rows. Comparing the total at the end also catches
    // calls to paths the table does not name, such as those of a command that would open a form or
    // list.
    const size_t callsBefore = fake.Calls().size();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.caption);
        EXPECT_EQ(page->FindItemById(test.command), nullptr);
        TickOnly(*page, {"7301", "7302"});
        MakeCurrent(*page, "7301");
        std::vector<std::string> opened;
        // Should a command open a window after all, this notes its type and cancels it, so the
        // test fails with a name instead of hanging in a modal loop.
        platform::test::PushModalAction([&opened](HWND box) {
            CWnd* shown = CWnd::FromHandle(box);
            opened.push_back(typeid(*shown).name());
            if (auto* dialog = dynamic_cast<CDialog*>(shown))
                dialog->EndDialog(IDCANCEL);
        });
        (void)page->OnCommandId(0, test.command);
        EXPECT_TRUE(WaitUntilDone());
        // The action holds a reference to this round's list of opened windows. An unused action
        // must be dropped before that list goes out of scope at the end of the round.
        platform::test::ClearModalScript();
        EXPECT_TRUE(opened.empty()) << "opened " << opened.front();
        if (test.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(test.path).empty());
        }
    }
    EXPECT_EQ(fake.Calls().size(), callsBefore);
    page->DestroyWindow();
}

// FormatRecord is called on bare rows of a view that is never created as a window, since the
// derived field depends on the row's own values alone.
TEST_F(StockViewsTest, LocationRowsMarkTheirExpiryFromTheWarningDays)
{
    CRZWMSInventoryLocationSubDlg page;
    struct Case {
        const char* expiry;
        const char* expires;
        const char* delta; // nullptr: none set
    };
    // The delta is the warning days in seconds with the sign turned: 3 days give -(3 * 86400) =
    // -259200. Empty or unreadable days count as 0, while an empty expiry date leaves the field
    // out altogether. The limit 9223372036828800 is itself a whole number of days, 106751991167 *
    // 86400, and the sign turns there too.
    const Case cases[] = {{"2027-01-05", "3", "-259200"},
                          {"2027-01-05", "", "0"},
                          {"2027-01-05", "x", "0"},
                          {"", "3", nullptr},
                          // Past the range the delta stays at its end instead of wrapping.
                          {"2027-01-05", "999999999999999", "-9223372036828800"},
                          {"2027-01-05", "-999999999999999", "9223372036828800"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.expiry) + "/" + test.expires);
        CAPPParamItem row;
        row.AddChild("expiry_date", test.expiry);
        row.AddChild("expires", test.expires);
        page.FormatRecord(&row);
        if (test.delta)
            EXPECT_EQ(row.GetChildValue("expiry_date_delta"), test.delta);
        else
            EXPECT_EQ(row.FindChild("expiry_date_delta"), nullptr);
    }
}

// Checks the query parameter built from the option boxes, then the stock derived for one row. The
// right is granted before the view opens, so that its refresh button is there to be found.
TEST_F(StockViewsTest, TotalsSplitByTheTickedOptionsAndShowTheReleasableStock)
{
    wms.Grant("wms_update_day_stock");
    auto page = OpenView<CRZWMSInventoryTotalSubDlg>("CRZWMSInventoryTotalSubDlg", 4);
    ASSERT_TRUE(page);
    EXPECT_NE(page->FindItemById(kCmdRefresh), nullptr);
    struct Case {
        const char* batch;
        const char* number1;
        const char* zone;
        const char* sent; // nullptr: no rz_query_type
    };
    // Ticked options are joined with "|" in the fixed order batch, number_1, zone. With none
    // ticked the parameter must be missing, not empty, which is why that case looks for the child
    // itself.
    const Case cases[] = {{"0", "0", "0", nullptr},
                          {"0", "0", "1", "zone"},
                          {"1", "0", "1", "batch|zone"},
                          {"1", "1", "1", "batch|number_1|zone"}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.sent ? test.sent : "none");
        page->FindItem("list_batch")->SetValue(test.batch);
        page->FindItem("list_number_1")->SetValue(test.number1);
        page->FindItem("list_zone")->SetValue(test.zone);
        // A new parameter set each round; a value added in an earlier one would hide a missing
        // rz_query_type.
        CAPPParamItem params;
        page->AddQueryType(&params);
        if (test.sent)
            EXPECT_EQ(params.GetChildValue("rz_query_type"), test.sent);
        else
            EXPECT_EQ(params.FindChild("rz_query_type"), nullptr);
    }
    // Releasable stock is the stock less the held stock. Without hold_stock it is the full 5; with
    // 1.5 held, formatting the same row again replaces it by 5 - 1.5 = 3.5.
    CAPPParamItem row;
    row.AddChild("stock", "5");
    page->FormatRecord(&row);
    EXPECT_EQ(row.GetChildValue("release_stock"), "5");
    row.SetChildValue("hold_stock", "1.5");
    page->FormatRecord(&row);
    EXPECT_EQ(row.GetChildValue("release_stock"), "3.5");
    page->DestroyWindow();
}

// Rewrites the figures of one loaded row and repaints it for every case. The row is reused, so the
// last two cases also prove that a colour is taken back once no threshold applies.
TEST_F(StockViewsTest, TotalsColourTheGoodsCodeAndStockAtTheirAlarmThresholds)
{
    auto page = OpenView<CRZWMSInventoryTotalSubDlg>("CRZWMSInventoryTotalSubDlg", 4);
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = grid->GetRowId(0);
    CRZTable* record = grid->GetItemData(rowId);
    struct Case {
        const char* total;
        const char* high;
        const char* low;
        COLORREF background; // of "number" and "stock"; 0 the grid's own
    };
    // The upper threshold includes its own value: 100 against 100 is green. 99.5 against a lower
    // threshold of 100 is red, so fractions count. An empty threshold is not tested, and an upper
    // one of 0 counts as none, otherwise a stock of 0 would turn green. 50 lies between 10 and 100
    // and stays plain.
    const Case cases[] = {{"100", "100", "", RGB(152, 245, 152)},
                          {"99.5", "", "100", RGB(200, 0, 0)},
                          {"100", "100", "100", RGB(152, 245, 152)}, // the upper test wins
                          {"0", "0", "", 0},
                          {"50", "100", "10", 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.total) + "/" + test.high + "/" + test.low);
        record->SetValue("total_stock", test.total);
        record->SetValue("alarm_stock_h", test.high);
        record->SetValue("alarm_stock_l", test.low);
        page->PaintRowState(grid, rowId, record);
        RowInfo* row = grid->FindRow(rowId);
        EXPECT_EQ(grid->FindCellByName(row, "number")->m_bkColor, test.background);
        EXPECT_EQ(grid->FindCellByName(row, "stock")->m_bkColor, test.background);
        // Only the goods code and the stock carry the alarm; the other cells, here the customer's
        // name, keep the grid's colour.
        EXPECT_EQ(grid->FindCellByName(row, "customer_name")->m_bkColor, 0u);
    }
    page->DestroyWindow();
}

// Covers the split options of the history query and the goods search that follows typing. Changes
// are gathered until the next timer tick, which then sends at most one search with the field's
// latest text.
TEST_F(StockViewsTest, HistorySplitsByItsOptionsAndSearchesGoodsOncePerTick)
{
    // Switched to manual before the view opens, so that the search timer moves only when the test
    // advances the clock. Otherwise a slow run could let a tick fall between the two typed texts.
    platform::test::UseManualClock(true);
    auto page = OpenView<CRZWMSInventoryHistorySubDlg>("CRZWMSInventoryHistorySubDlg", 0);
    ASSERT_TRUE(page);
    page->FindItem("list_batch")->SetValue("1");
    page->FindItem("list_in_name")->SetValue("1");
    CAPPParamItem params;
    page->AddQueryType(&params);
    EXPECT_EQ(params.GetChildValue("rz_query_type"), "batch|in_name");

    // Looked up inside the query row, because the list has a column named "number" as well.
    CControlItem* number = page->FindItemIn(page->m_queryContainerName.str().c_str(), "number");
    ASSERT_NE(number, nullptr);
    // OnItemModified identifies the field by its id, so a field still at 0 is given the next free
    // one from the page's own counter.
    if (number->id == 0)
        number->id = page->m_nextControlId++;
    // Two changes within one period: the single search that follows must carry "SP", and none may
    // be sent for "S".
    for (const char* typed : {"S", "SP"}) {
        number->SetValue(typed);
        page->OnItemModified(0, number->id);
    }
    EXPECT_TRUE(page->IsGoodsSearchPending());
    platform::test::AdvanceClock(CRZWMSInventoryHistorySubDlg::kSearchPeriodMs);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSGoods").size() == 1; }, 5000));
    EXPECT_NE(fake.CallsTo("/api/searchWMSGoods").front().json.find(R"("number":"SP")"), std::string::npos);
    // A cleared field sends nothing at the next tick.
    number->SetValue("");
    page->OnItemModified(0, number->id);
    platform::test::AdvanceClock(CRZWMSInventoryHistorySubDlg::kSearchPeriodMs);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/searchWMSGoods").size(), 1u);
    page->DestroyWindow();
    platform::test::UseManualClock(false);
}

// Renders the whole page and checks the picture by counting pixels that differ from a reference
// pixel. This shows that rows, empty area and buttons are really painted, without comparing
// against a stored image.
TEST_F(StockViewsTest, TheStockPageOnItsLocationTabDrawsEveryStockRowAndLeavesTheRestPlain)
{
    wms.Grant("wms_location_inventory_view");
    GrantLocationActions();
    RegisterChildPageTemplate();
    auto page = std::make_unique<CRZWMSInventoryMgPage>();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_EQ(page->TabCount(), 1);
    CMyListCtrl* grid = nullptr;
    // The grid sits several levels down: the sheet's tab, its holder page, the hosted view, then
    // the list. Any of these can still be missing while the page builds up, so each poll walks the
    // chain anew and stores the grid it finds.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            CRZTabItem* tab = page->m_sheet.GetFirstTab();
            auto* holder = tab ? dynamic_cast<CRZMainSheetSubPage*>(tab->m_page) : nullptr;
            CMyDialog* view = holder ? holder->GetHostedDialog() : nullptr;
            grid = view ? view->GetMainListControl() : nullptr;
            return grid && grid->GetItemCount() == 8;
        },
        10000));
    page->ShowWindow(SW_SHOW);
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // Saves the picture for viewing when the variable names a folder; no check depends on it.
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/stock-page-location-tab.png").c_str());
    CRect client;
    page->GetClientRect(&client);
    EXPECT_EQ(shot.width, client.Width());
    EXPECT_EQ(shot.height, client.Height());
    // The grid's own rectangle within the page.
    CRect box;
    // GetWindowRect gives screen coordinates. They are turned into the page's client coordinates,
    // which match the picture's pixels because the picture is exactly the client area in size.
    grid->GetWindowRect(&box);
    page->ScreenToClient(&box);
    const int rowHeight = grid->GetRowHeight();
    const int top = box.top + grid->GetHeaderHeight();
    // Every stock row carries text across its band.
    for (int row = 0; row < 8; ++row) {
        // The band lies 40 px inside the grid's sides and 2 px inside the row's edges. With a row
        // height of 24, row 2 would be examined from top + 50 to top + 70. The reference is the
        // pixel at the band's upper right corner, and more than 50 others must differ from it.
        const RECT band{box.left + 40, top + row * rowHeight + 2, box.right - 40,
                        top + (row + 1) * rowHeight - 2};
        EXPECT_GT(shot.CountDifferent(band, shot.Pixel(band.right - 1, band.top)), 50) << "row " << row;
    }
    // Below the last row the grid paints nothing: one colour to the bottom of its area.
    const RECT below{box.left + 40, top + 8 * rowHeight + 6, box.right - 40,
                     std::min<int>(box.bottom - 30, top + 8 * rowHeight + 60)};
    // An empty rectangle would hold no differing pixels and so pass the next check without proving
    // anything.
    ASSERT_LT(below.top, below.bottom);
    EXPECT_EQ(shot.CountDifferent(below, shot.Pixel(below.left, below.top)), 0);
    // The caption row holds the action buttons: their captions are drawn above the grid.
    const RECT caption{box.left, box.top - 28, box.right, box.top - 2};
    EXPECT_GT(shot.CountDifferent(caption, shot.Pixel(caption.right - 2, caption.top + 1)), 200);
    page->DestroyWindow();
}

// The views' query rows: the goods conditions in the same order and captions, left to right; the
// customer is picked from the customers by name, and a customer's own login is offered none.
TEST_F(StockViewsTest, TheViewsAskByTheSameGoodsConditionsAndTheCustomerPickedFromTheCustomers)
{
    // Fields are listed from left to right, since the loop below checks their positions in this
    // order.
    struct Case {
        const char* className;
        std::vector<std::pair<const char*, const char*>> fields; // name, caption
    };
    const std::pair<const char*, const char*> customer{"customer_name", "客户:"};
    const std::pair<const char*, const char*> code{"number", "商品编码:"};
    const std::pair<const char*, const char*> name{"name", "品名:"};
    const std::pair<const char*, const char*> batch{"batch", "批号:"};
    const Case cases[] = {
        {"CRZWMSInventoryTotalSubDlg", {customer, code, name, batch}},
        {"CRZWMSInventoryLocationSubDlg", {customer, code, name, batch}},
        {"CRZWMSInventoryTakeStockSubDlg", {customer, code}},
        {"CRZWMSInventoryMovementListSubDlg", {customer, code, name}},
        {"CRZWMSInventoryUnpackListSubDlg", {customer, code, name}},
        {"CRZWMSInventoryHistorySubDlg", {customer, code, {"name", "商品品名:"}}},
        {"CRZWMSInventoryModifyListSubDlg", {code, {"customer_name", "客户名称:"}}},
        {"CRZWMSInventoryTakeStockListSubDlg", {{"number", "单号:"}, {"customer_name", "客户名称:"}}},
    };
    // Each view is built for both kinds of login, with the user type set before its creation
    // because the query row is laid out for the login at that point.
    for (const char* user : {"company", "custom"}) {
        wms.userType = user;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.className) + " " + user);
            std::unique_ptr<CMyDialog> page = CreateDialogByName(c.className, {});
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
            page->MoveWindow(0, 0, 1340, 620);
            EXPECT_TRUE(WaitUntilDone());
            const CControlItem* bar = page->FindItem(page->m_queryContainerName);
            ASSERT_NE(bar, nullptr);
            int right = 0;
            for (const auto& [field, caption] : c.fields) {
                SCOPED_TRACE(field);
                const CControlItem* item = bar->FindItemSz(field);
                // Compared as text; both sides are plain character pointers, and comparing those
                // would test addresses.
                const bool isCustomer = std::string_view(field) == customer.first;
                // For a customer's own login the field has to be absent altogether. The loop moves
                // on without touching the right edge, so the next field is measured against the
                // one really before it.
                if (isCustomer && wms.userType == "custom") {
                    EXPECT_EQ(item, nullptr);
                    continue;
                }
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->displayname, caption);
                // A caption may not begin before the previous field's value box ends, which proves
                // both the order and that nothing overlaps.
                EXPECT_GE(item->name_rc.left, right);
                right = item->value_rc.right;
                // The box shows the customers' names and stands for their ids, so the query works
                // on a picked customer rather than on typed text.
                if (isCustomer) {
                    EXPECT_EQ(item->type, "combo");
                    EXPECT_EQ(item->table_name, "RZ_CUSTOMER");
                    EXPECT_EQ(item->table_code_item_name, "id");
                    EXPECT_EQ(item->table_descr_item_name, "name");
                }
            }
            page->DestroyWindow();
        }
    }
}

// 库位库存 at the largest font on a narrow page: the query row closes up, each caption but the
// customer's to its own text, so that 清除 ends clear of the Excel buttons above the list; its
// two choices start on 全部, which the first query sends.
TEST_F(StockViewsTest, TheLocationQueryRowClosesUpItsCaptionsAtTheLargestFont)
{
    // The font size is kept in two places, the user's settings and the list control's own setting
    // shared by all lists. Both are set before the view is created and both are put back at the
    // end, so that later tests measure with the normal font.
    wms.fontSize = 2;
    CMyListCtrl::SetFontSizeSetting(2);
    wms.multiWarehouse = "multi";
    wms.Grant("wms_inventory_import");
    std::unique_ptr<CMyDialog> page = CreateDialogByName("CRZWMSInventoryLocationSubDlg", {});
    ASSERT_NE(page, nullptr);
    // The size is given before Create, so the first layout already works with the 1340 px width.
    page->SetDialogSize(1340, 620);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1340, 620);
    EXPECT_TRUE(WaitUntilDone());
    const auto asked = fake.CallsTo("/api/queryWMSLocationStock");
    ASSERT_FALSE(asked.empty());
    for (const char* sent : {R"("alarm_stock":"a")", R"("expires":"a")"})
        EXPECT_NE(asked.front().json.find(sent), std::string::npos) << asked.front().json;
    const CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    // The customer field is left out because its caption is not closed up to its text.
    for (const char* name : {"number", "name", "batch", "alarm_stock", "expires", "warehouse_id"}) {
        SCOPED_TRACE(name);
        const CControlItem* item = bar->FindItemSz(name);
        ASSERT_NE(item, nullptr);
        const int text =
            static_cast<int>(page->MeasureQueryBarText(item->displayname.str().c_str(), true).cx);
        // A closed-up caption is as wide as its measured text plus 4 px. The value box beside it
        // must still keep at least 60 px, so the space is not won by squeezing the input.
        EXPECT_EQ(item->name_rc.Width(), text + 4);
        EXPECT_GE(item->value_rc.Width(), 60);
    }
    const CControlItem* clear = page->FindItemById(kCmdClearQuery);
    const CControlItem* exportButton = page->FindItemById(kCmdExportWorkbook);
    const CControlItem* importButton = page->FindItemById(kCmdImportWorkbook);
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(exportButton, nullptr);
    ASSERT_NE(importButton, nullptr);
    // At least 8 px must remain between 清除 and whichever of the two workbook buttons stands
    // further left.
    EXPECT_LE(clear->name_rc.right + 8, std::min(exportButton->name_rc.left, importButton->name_rc.left));
    page->DestroyWindow();
    wms.fontSize = 0;
    CMyListCtrl::SetFontSizeSetting(0);
}

// Runs three import commands on two views, first without and then with the right, and records
// which kind of template each one asks for.
TEST_F(StockViewsTest, StockImportsOpenTheirTemplatesOnlyForHoldersOfTheImportRight)
{
    // An import begins with the choice of a template of the page's kind.
    std::vector<std::string> chosenKinds;
    // Replaces the template choice by a creator that notes the requested kind and returns no
    // dialog, so every import stops right there without a window opening.
    RegisterDialogCreator("CImportSelectTempDlg",
                          [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              chosenKinds.push_back(args.GetField("type").str());
                              return nullptr;
                          });
    const struct {
        const char* page;
        int rows;
        const char* kind;
    } pages[] = {
        {"CRZWMSInventoryLocationSubDlg", 8, "wms_goods_stock"},
        {"CRZWMSInventoryFrontSubDlg", 4, "wms_front_stock"},
    };
    const int imports[] = {kCmdImportWorkbook, kCmdMenuImportWorkbook, kCmdMenuImportUpdate};
    // The refused round comes first, because the right is added once and stays for the rest of the
    // test.
    for (const bool granted : {false, true}) {
        if (granted)
            wms.Grant("wms_inventory_import");
        for (const auto& tested : pages) {
            SCOPED_TRACE(std::string(tested.page) + (granted ? " granted" : " refused"));
            auto page = OpenView<CRZMainClientSubDlg>(tested.page, tested.rows);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->FindItemById(kCmdImportWorkbook) != nullptr, granted);
            chosenKinds.clear();
            // From the button, its menu, a key or a post alike.
            for (const int command : imports)
                EXPECT_EQ(page->OnCommandId(0, command), 1) << command;
            // With the right each of the three commands asks once, so the expected list is the
            // view's kind three times; without it the list stays empty. OnCommandId returns 1
            // either way, so the list alone shows a refusal.
            const std::vector<std::string> expected =
                granted ? std::vector<std::string>(std::size(imports), tested.kind)
                        : std::vector<std::string>{};
            EXPECT_EQ(chosenKinds, expected);
            page->DestroyWindow();
        }
    }
    // The recording creator refers to a local list of this test, so it must be unregistered before
    // the function returns.
    RegisterDialogCreator("CImportSelectTempDlg", {});
}
