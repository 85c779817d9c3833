// The cargo damage page: its columns and query bar by the third-party right, the toolbar by
// rights, the buttons by the current record's state and processing, the batches each command
// posts, the row menu, and the entry and processing dialogs opened through the dialog seam.
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/tms/services/RZTMSDamagedMgSubDlg.h"
#include "platform/windows/Menu.h"

namespace
{

constexpr int kDamagedRows = 8;
constexpr int kDamagedButtonIds[] = {1977, 1903, 1548, 1544, 1439, 1440, 1441, 1442, 1443, 1444};
constexpr const char* kDamagedRights[] = {"rz_damaged_invalid",  "rz_damaged_delete", "rz_damaged_verify",
                                          "rz_damaged_unverify", "rz_damaged_repair", "rz_damaged_unrepair",
                                          "rz_damaged_back",     "rz_damaged_unback", "rz_damaged_claim",
                                          "rz_damaged_unclaim"};

class DamagedPage : public WaybillOpsTest
{
  protected:
    std::unique_ptr<CRZTMSDamagedMgSubDlg> OpenDamaged(bool allRights = true)
    {
        if (allRights)
            for (const char* right : kDamagedRights)
                tms.Grant(right);
        return OpenOpsPage<CRZTMSDamagedMgSubDlg>(kDamagedRows);
    }
    std::vector<std::string> warnings;
    // Closes the next box, keeping its words (GBK) when it is a warning.
    void AnswerWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            CWnd* shown = CWnd::FromHandle(box);
            if (const auto* warning = dynamic_cast<CWarningDlg*>(shown))
                warnings.push_back(warning->m_text.str());
            else
                ADD_FAILURE() << "a warning was expected; another box showed";
            if (auto* dialog = dynamic_cast<CDialog*>(shown))
                dialog->EndDialog(IDOK);
        });
    }
    static std::vector<int> EnabledButtons(CRZTMSDamagedMgSubDlg& page)
    {
        std::vector<int> on;
        for (const int id : kDamagedButtonIds)
            if (Enabled(page, id))
                on.push_back(id);
        return on;
    }
};

struct DamagedStateCase {
    const char* id; // the current record; null for none
    std::vector<int> enabled;
};

class DamagedButtons : public DamagedPage, public ::testing::WithParamInterface<DamagedStateCase>
{
};

} // namespace

TEST_P(DamagedButtons, FollowTheCurrentRecordsStateAndProcessing)
{
    auto page = OpenDamaged();
    CurrentId(*page, GetParam().id);
    EXPECT_EQ(EnabledButtons(*page), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(States, DamagedButtons,
                         ::testing::Values(DamagedStateCase{nullptr, {}},
                                           DamagedStateCase{"7301", {1977, 1548}}, // waiting
                                           DamagedStateCase{"7302", {1544, 1439}}, // verified, repair
                                           DamagedStateCase{"7303", {1544, 1441}}, // verified, back
                                           DamagedStateCase{"7304", {1544, 1443}}, // verified, claim
                                           DamagedStateCase{"7305", {1440}},       // done, repair
                                           DamagedStateCase{"7306", {1442}},       // done, back
                                           DamagedStateCase{"7307", {1444}},       // done, claim
                                           DamagedStateCase{"7308", {1903}}));     // waiting but invalidated

TEST_F(DamagedPage, TheToolbarHoldsOnlyTheButtonsOfTheUsersRights)
{
    tms.Grant("rz_damaged_verify");
    tms.Grant("rz_damaged_claim");
    auto page = OpenDamaged(false);
    for (const int id : kDamagedButtonIds) {
        const bool held = id == kCmdVerify || id == kCmdClaim;
        EXPECT_EQ(page->FindItemById(id) != nullptr, held) << id;
    }
    // 20 px more before 审核 and 4 more before 修复, whether or not the buttons between exist.
    const CRect verify = page->FindItemById(kCmdVerify)->name_rc;
    const CRect claim = page->FindItemById(kCmdClaim)->name_rc;
    const CControlItem* list = page->FindItem(CRZTMSDamagedMgSubDlg::kList);
    EXPECT_EQ(verify.left, list->name_rc.right + 10 + 20);
    EXPECT_EQ(claim.left, verify.right + 6 + 4);
}

struct DamagedLayoutCase {
    bool thirdParty;
    std::vector<const char*> firstColumns;
    const char* absent;
    const char* rangeCaption;
    const char* queryType;
};

class DamagedLayout : public DamagedPage, public ::testing::WithParamInterface<DamagedLayoutCase>
{
};

TEST_P(DamagedLayout, TheThirdPartyRightChangesColumnsRangeAndQueryType)
{
    const DamagedLayoutCase& c = GetParam();
    if (c.thirdParty)
        tms.Grant("rz_damaged_3p_mg");
    auto page = OpenDamaged();
    CMyListCtrl* grid = page->GetMainListControl();
    std::vector<std::string> names;
    for (int n = 0; n < grid->GetColumnCount(); ++n)
        if (const ColumnInfo* column = grid->GetColumn(n);
            column != nullptr && !column->Name().IsEmpty() && column->Name() != "seq")
            names.push_back(column->Name().str());
    ASSERT_GE(names.size(), c.firstColumns.size() + 1);
    for (size_t n = 0; n < c.firstColumns.size(); ++n)
        EXPECT_EQ(names[n], c.firstColumns[n]);
    EXPECT_EQ(names[c.firstColumns.size()], "order_number");
    EXPECT_EQ(grid->FindColumnByName(c.absent), nullptr);
    // The record has no addresses: those two names add no column.
    EXPECT_EQ(grid->FindColumnByName("consignee_address"), nullptr);
    EXPECT_NE(grid->FindColumnByName("damaged_out_fee"), nullptr);
    const CControlItem* start = page->FindItemIn("query_condition", "rz_start_date");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->displayname.str(), c.rangeCaption);
    EXPECT_EQ(SentValue("/api/queryRZDamaged", "rz_query_type"), *c.queryType ? c.queryType : "<absent>");
    // A second layout leaves the query type as it was.
    page->RecalcLayout();
    EXPECT_EQ(page->m_queryType.str(), c.queryType);
}

INSTANTIATE_TEST_SUITE_P(
    Rights, DamagedLayout,
    ::testing::Values(DamagedLayoutCase{false, {"accept_date", "number"}, "order_time", "受理日期从:", ""},
                      DamagedLayoutCase{true, {"order_time"}, "accept_date", "下单日期从:", "3PL"}));

TEST_F(DamagedPage, ABatchTakesOnlyTheRowsTheCommandAdmits)
{
    auto page = OpenDamaged();
    // One waiting and one verified row ticked: 审核 asks about 1 record and posts the waiting one.
    TickIds(*page, {"7301", "7302"});
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1548, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/verifyRZDamaged"));
    EXPECT_EQ(questions.back(), "您确认要对1条货损记录进行【审核】操作吗？");
    EXPECT_EQ(SentIds("/api/verifyRZDamaged"), (std::vector<std::string>{"7301"}));
    EXPECT_EQ(ItemsSentTo("/api/verifyRZDamaged")[0], (std::vector<std::string>{"id=7301"}));

    // Ticked rows of which none is done: 取消修复 posts nothing, asks nothing and says why.
    const size_t asked = questions.size();
    TickIds(*page, {"7303", "7304"});
    AnswerWarning();
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1440, BN_CLICKED), 0);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/unrepairRZDamaged").empty());
    EXPECT_EQ(questions.size(), asked);
    EXPECT_EQ(warnings, (std::vector<std::string>{"所选的货损记录都不能进行【取消修复】操作！"}));

    // The menu's 取消返厂 over done rows of several processings takes the returned one only.
    TickIds(*page, {"7305", "7306", "7307"});
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, 33074, 0);
    ASSERT_TRUE(AwaitPost("/api/unbackRZDamaged"));
    EXPECT_EQ(questions.back(), "您确认要对1条货损记录进行【取消返厂】操作吗？");
    EXPECT_EQ(SentIds("/api/unbackRZDamaged"), (std::vector<std::string>{"7306"}));
}

TEST_F(DamagedPage, WithNothingTickedTheCurrentRowAloneIsTestedAndADeclinedQuestionPostsNothing)
{
    auto page = OpenDamaged();
    CurrentId(*page, "7301");
    AnswerQuestion(false);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1977, BN_CLICKED), 0);
    Settle();
    EXPECT_EQ(questions.back(), "您确认要对1条货损记录进行【作废】操作吗？");
    EXPECT_TRUE(fake.CallsTo("/api/invalidRZDamaged").empty());

    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1977, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/invalidRZDamaged"));
    EXPECT_EQ(SentIds("/api/invalidRZDamaged"), (std::vector<std::string>{"7301"}));
    // The service's answer moves the row: now only 删除 is offered.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return page->GetMainListControl()
                       ->GetItemData(RowWith(*page, "id", "7301"))
                       ->GetValue("is_invalid") == "1";
        },
        30000));
    page->UpdateButtons();
    EXPECT_EQ(EnabledButtons(*page), (std::vector<int>{1903}));

    // A done claim as the current row: 取消理赔 from the menu posts it.
    CurrentId(*page, "7307");
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, 33237, 0);
    ASSERT_TRUE(AwaitPost("/api/unclaimRZDamaged"));
    EXPECT_EQ(SentIds("/api/unclaimRZDamaged"), (std::vector<std::string>{"7307"}));
}

struct DamagedVerifyCase {
    int command;
    std::vector<const char*> ticked;
    const char* path;
    std::vector<std::string> sent; // empty: nothing posted, the user told why
    const char* words;             // the question asked, or the notice shown
};

class DamagedVerify : public DamagedPage, public ::testing::WithParamInterface<DamagedVerifyCase>
{
};

// The row menu's 审核 and 取消审核 take the rows the toolbar's would: an invalidated record keeps
// its waiting state but is never posted, nor is a done one, which the service refuses.
TEST_P(DamagedVerify, TakesOnlyTheTickedRowsTheStepAdmits)
{
    const DamagedVerifyCase& c = GetParam();
    auto page = OpenDamaged();
    TickIds(*page, c.ticked);
    if (c.sent.empty())
        AnswerWarning();
    else
        AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, c.command, 0);
    if (c.sent.empty()) {
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 10000));
        EXPECT_EQ(warnings, (std::vector<std::string>{c.words}));
        Settle();
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        EXPECT_TRUE(questions.empty());
        return;
    }
    ASSERT_TRUE(AwaitPost(c.path));
    EXPECT_EQ(questions, (std::vector<std::string>{c.words}));
    EXPECT_EQ(SentIds(c.path), c.sent);
    // The service took the step: no refusal was shown.
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, DamagedVerify,
    ::testing::Values(
        DamagedVerifyCase{32929,
                          {"7301", "7305", "7308"},
                          "/api/verifyRZDamaged",
                          {"7301"},
                          "您确认要对1条货损记录进行【审核】操作吗？"},
        DamagedVerifyCase{
            32929, {"7305", "7308"}, "/api/verifyRZDamaged", {}, "所选的货损记录都不能进行【审核】操作！"},
        DamagedVerifyCase{
            1548, {"7308"}, "/api/verifyRZDamaged", {}, "所选的货损记录都不能进行【审核】操作！"},
        DamagedVerifyCase{32930,
                          {"7302", "7305", "7308"},
                          "/api/unverifyRZDamaged",
                          {"7302"},
                          "您确认要对1条货损记录进行【取消审核】操作吗？"}));

TEST_F(DamagedPage, ProcessingAndEntryDialogsOpenThroughTheSeamForTheCurrentRecord)
{
    auto page = OpenDamaged();
    // Without creators nothing opens and nothing breaks.
    for (const char* name : {"CRZDamagedProcessDlg", "CRZDamagedInfoDlg"})
        RegisterDialogCreator(name, {});
    CurrentId(*page, "7302");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1439, BN_CLICKED), 0);
    page->OnListActivate(0, 0);

    RecordDialogs({"CRZDamagedProcessDlg", "CRZDamagedInfoDlg"});
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    page->SendMessage(WM_COMMAND, 33236, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1441, BN_CLICKED), 0);
    page->OnListActivate(0, 0);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZDamagedProcessDlg", "CRZDamagedProcessDlg",
                                                       "CRZDamagedInfoDlg"}));
    EXPECT_EQ(opened[0].args.mode, 3);
    EXPECT_EQ(opened[1].args.mode, 2);
    for (const OpenedDialog& dialog : opened)
        EXPECT_EQ(dialog.args.GetField("id").str(), "7302");
    EXPECT_EQ(opened[0].args.width, 400);
    EXPECT_EQ(opened[0].args.height, 500);
    EXPECT_EQ(opened[2].args.GetField("department_id").str(), "12");
    EXPECT_FALSE(opened[2].args.newRecord);
    EXPECT_EQ(opened[2].args.width, 480);

    // No current row: nothing opens.
    opened.clear();
    CurrentId(*page, nullptr);
    page->OpenProcessDialog(1);
    page->OnListActivate(0, 0);
    EXPECT_TRUE(opened.empty());
}

TEST_F(DamagedPage, TheRowMenuListsTheProcessingCommandsAndThePhotoUpload)
{
    auto page = OpenDamaged();
    CMenu menu;
    ASSERT_TRUE(page->BuildContextMenu(menu));
    CMenu* popup = menu.GetSubMenu(0);
    std::vector<UINT> ids;
    for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos)
        ids.push_back(popup->GetMenuItemID(static_cast<int>(pos)));
    EXPECT_EQ(ids, (std::vector<UINT>{32929, 32930, 33234, 33235, 33073, 33074, 33236, 33237, 0, 33171}));
    EXPECT_NE(popup->GetMenuState(8, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_EQ(page->m_attachmentType.str(), "damage");
    EXPECT_TRUE(Shot(*page, "damaged_page.png"));
}
