// The detail base on real windows: its caption band, the page bar under the main list, the
// lock rule over the standard buttons, and what confirm, cancel and save-and-exit tell the
// windows around it.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <map>

using namespace platform::test;

namespace
{

class CTestDetailDlg : public CRZBaseDlg
{
  public:
    explicit CTestDetailDlg(CWnd* parent) : CRZBaseDlg(kEmptyTemplate, parent) {}
    BOOL ValidateForm() override
    {
        ++validations;
        return valid;
    }
    BOOL valid = TRUE;
    int validations = 0;
    int saves = 0;
    void SaveForm(int /*code*/, int /*id*/) override { ++saves; }
};

// Every standard button id of the lock rule, each as a button item.
constexpr int kButtonIds[] = {1901, 1466, 1905, 1912, 1937, 1938, 1903,
                              1374, 1929, 1930, 1902, 1936, 1418, 1417};

class RZBaseDlgTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    }
    void TearDown() override
    {
        page.DestroyWindow();
        owner.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
    }

    static void AddButtons(CMyDialog& dlg)
    {
        int x = 10;
        for (const int id : kButtonIds) {
            dlg.AddButtonItem("button", "b", id, x, 200, 30, 24);
            x += 32;
        }
    }

    static std::map<int, bool> Enabled(CMyDialog& dlg)
    {
        std::map<int, bool> states;
        for (const int id : kButtonIds) {
            const CControlItem* item = dlg.FindItemById(id);
            states[id] = item && item->window && item->window->IsWindowEnabled();
        }
        return states;
    }

    CWnd owner;
    CWnd page;
};

TEST_F(RZBaseDlgTest, CaptionBandShowsTheTitleAfterASuccessfulReplyOnly)
{
    CTestDetailDlg dlg(&owner);
    dlg.m_requestedWidth = 400;
    dlg.m_requestedHeight = 300;
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    EXPECT_EQ(dlg.m_captionHeight, 30);
    EXPECT_EQ(dlg.m_tableName, "WMS_IN_ORDER");
    EXPECT_NE(dlg.m_closeButton, nullptr); // the close button alone
    EXPECT_EQ(dlg.m_maximizeButton, nullptr);

    dlg.m_captionText = "运单详情";
    dlg.OnQueryFinished(5, "list");
    CString text;
    dlg.GetWindowText(text);
    EXPECT_NE(text, "运单详情");
    dlg.OnQueryFinished(0, "list");
    dlg.GetWindowText(text);
    EXPECT_EQ(text, "运单详情");

    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    // The band carries the caption colour and its title; the body below it does not.
    EXPECT_EQ(shot.Pixel(150, 2), dlg.m_captionColor);
    EXPECT_GT(shot.CountDifferent(CRect(0, 0, 120, 30), dlg.m_captionColor), 20);
    EXPECT_NE(shot.Pixel(150, 60), dlg.m_captionColor);
    dlg.DestroyWindow();
}

TEST_F(RZBaseDlgTest, PageBarSitsUnderTheMainListOrAlongTheBottom)
{
    struct Case {
        const char* listName;
        bool listExists;
        CRect bar;
    };
    const Case cases[] = {
        {"goods_list", true, CRect(10, 232, 410, 264)},
        {"other_list", false, CRect(0, 0, 0, 0)},
        {"", false, CRect(0, 368, 500, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listName);
        CTestDetailDlg dlg(&owner);
        dlg.m_pagingMode = 1;
        dlg.m_mainListName = c.listName;
        dlg.m_requestedWidth = 500;
        dlg.m_requestedHeight = 400;
        auto* list = new CControlItem;
        list->name = "goods_list";
        list->type = "static";
        list->value_rc.SetRect(10, 40, 410, 200);
        dlg.AddItem(list);
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        ASSERT_NE(dlg.m_pageBar.GetSafeHwnd(), nullptr);
        EXPECT_EQ(dlg.m_pageBar.m_owner, &dlg);
        CRect rect;
        dlg.m_pageBar.GetWindowRect(&rect);
        dlg.ScreenToClient(&rect);
        if (c.bar.IsRectEmpty())
            EXPECT_TRUE(rect.IsRectEmpty());
        else
            EXPECT_EQ(rect, c.bar);
        EXPECT_EQ(dlg.GetPageSize(), dlg.m_pageBar.GetPageSize());
        dlg.SetTotalRows(95);
        EXPECT_EQ(dlg.m_pageBar.GetTotalRowCount(), 95);

        // A stretched item ends above the bar and inside the right margin.
        CControlItem stretched;
        dlg.m_designRect.SetRect(0, 0, 500, 400);
        dlg.StretchToClient(&stretched, 10, 50);
        EXPECT_EQ(stretched.value_rc, CRect(10, 50, 486, 368 - dlg.m_buttonMargin[2]));
        EXPECT_TRUE(stretched.name_rc.IsRectEmpty());
        dlg.DestroyWindow();
    }
}

TEST_F(RZBaseDlgTest, WithoutAPageBarThePagingHooksFallBackToTheRequestSize)
{
    CTestDetailDlg dlg(&owner);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    EXPECT_EQ(dlg.m_pageBar.GetSafeHwnd(), nullptr);
    dlg.m_pageSize = 40;
    EXPECT_EQ(dlg.GetPageSize(), 40);
    dlg.ShowPageOffset(80);
    dlg.SetPageRowCount(20);
    dlg.DestroyWindow();
}

TEST_F(RZBaseDlgTest, TheLoadedRecordLocksOrEnablesTheStandardButtons)
{
    // Each case: record fields, flags, and the buttons expected enabled or disabled; every
    // button starts disabled, so one the rule leaves alone stays off. Buttons not listed are
    // not checked.
    struct Case {
        const char* name;
        std::map<CString, CString> fields;
        const char* table;
        bool ignoreVerified, ignoreClosed, newRecord, modifyMode, hasRow;
        int modified;
        std::map<int, bool> expected;
    };
    const Case cases[] = {
        {"verified locks",
         {{"is_verified", "1"}, {"id", "7"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         true,
         0,
         {{1912, false},
          {1901, false},
          {1466, false},
          {1905, false},
          {1937, false},
          {1938, false},
          {1903, false},
          {1374, false},
          {1929, false},
          {1930, false},
          {1936, true},
          {1418, true}}},
        {"verified ignored",
         {{"is_verified", "1"}, {"id", "7"}},
         "WMS_IN_ORDER",
         true,
         false,
         false,
         false,
         false,
         0,
         {{1912, true}, {1937, true}, {1938, true}, {1903, false}, {1930, true}}},
        {"closed locks",
         {{"is_closed", "1"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1912, false}, {1938, false}}},
        {"closed transfer stays open",
         {{"is_closed", "1"}},
         "RZ_TRANSFER_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1912, true}, {1938, true}}},
        {"state invalid locks",
         {{"state", "invalid"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1912, false}, {1905, false}}},
        {"is_invalid locks",
         {{"is_invalid", "1"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1912, false}}},
        {"arrived unsaved",
         {{"state", "arrived"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         true,
         0,
         {{1903, false}, {1937, false}, {1912, true}, {1930, false}}},
        {"arrived saved",
         {{"state", "arrived"}, {"id", "12"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1903, true}, {1937, false}}},
        {"id 0 is unsaved",
         {{"id", "0"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1937, false}}},
        {"id 12a is unsaved",
         {{"id", "12a"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1937, false}}},
        {"current row",
         {{"id", "3"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         true,
         0,
         {{1937, true}, {1903, true}, {1374, true}}},
        {"working buys insurance",
         {{"state", "working"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1417, true}}},
        {"loaded buys insurance",
         {{"state", "loaded"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1417, true}}},
        {"other state no insurance",
         {{"state", "new"}},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         false,
         false,
         0,
         {{1417, false}}},
        {"new record saves",
         {},
         "WMS_IN_ORDER",
         false,
         false,
         true,
         false,
         false,
         0,
         {{1901, true}, {1466, true}, {1938, false}, {1902, false}}},
        {"modify unchanged",
         {},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         true,
         false,
         0,
         {{1901, false}, {1466, false}, {1938, false}, {1902, true}}},
        {"modify changed",
         {},
         "WMS_IN_ORDER",
         false,
         false,
         false,
         true,
         false,
         2,
         {{1901, true}, {1466, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestDetailDlg dlg(&owner);
        dlg.m_stateField = "state";
        dlg.m_tableName = c.table;
        dlg.m_ignoreVerified = c.ignoreVerified;
        dlg.m_ignoreClosed = c.ignoreClosed;
        AddButtons(dlg);
        auto* list = new CControlItem;
        list->name = "rows";
        list->type = "list";
        list->value_rc.SetRect(10, 20, 300, 180);
        dlg.AddItem(list);
        dlg.m_mainListName = "rows";
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
        CRZTable row;
        if (c.hasRow) {
            auto* grid = static_cast<CMyListCtrl*>(list->window);
            const int rowId = grid->InsertItem(-1, "");
            grid->SetItemData(rowId, &row);
            grid->SetCurSel(0);
        }
        for (const auto& [field, value] : c.fields)
            dlg.m_record.SetValue(field, value);
        dlg.m_editNew = c.newRecord;
        dlg.m_editModify = c.modifyMode;
        dlg.m_pendingChanges = c.modified;
        for (const int id : kButtonIds)
            dlg.EnableItemById(id, FALSE);
        dlg.UpdateButtons();
        const std::map<int, bool> states = Enabled(dlg);
        for (const auto& [id, on] : c.expected)
            EXPECT_EQ(states.at(id), on) << id;
        if (c.hasRow)
            static_cast<CMyListCtrl*>(list->window)->DeleteAllItems();
        dlg.DestroyWindow();
    }
}

TEST_F(RZBaseDlgTest, LockedFormLeavesPrintAndInsuranceAsTheyWere)
{
    CTestDetailDlg dlg(&owner);
    AddButtons(dlg);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    for (const bool before : {true, false}) {
        dlg.EnableItemById(kCmdPrint, before);
        dlg.EnableItemById(kCmdBuyInsurance, before);
        dlg.m_record.SetValue("is_verified", "1");
        dlg.m_record.SetValue("state", "working");
        dlg.UpdateButtons();
        EXPECT_EQ(Enabled(dlg).at(1902), before);
        EXPECT_EQ(Enabled(dlg).at(1417), before);
    }
    dlg.DestroyWindow();
}

TEST_F(RZBaseDlgTest, ConfirmTellsTheParentOnlyWhenTheFormIsValid)
{
    for (const BOOL valid : {FALSE, TRUE}) {
        SCOPED_TRACE(valid);
        CTestDetailDlg dlg(&owner);
        dlg.m_ownerPage = &page;
        dlg.valid = valid;
        AddButtons(dlg);
        dlg.AddButtonItem("button", "确定", 1911, 10, 240, 60, 24);
        MessageRecorder ownerLog(owner.m_hWnd);
        MessageRecorder pageLog(page.m_hWnd);
        PushModalAction([&](HWND) {
            dlg.OnCommandId(0, 1911);
            if (!valid)
                dlg.OnCommandId(0, 1905); // still open: leave by cancel
        });
        const INT_PTR result = dlg.DoModal();
        ProcessEvents();
        EXPECT_EQ(dlg.validations, 1);
        EXPECT_EQ(result, valid ? IDOK : IDCANCEL);
        const std::vector<MSG> toOwner = ownerLog.Messages(WM_EDITOR_CLOSED);
        const std::vector<MSG> toPage = pageLog.Messages(WM_EDITOR_CLOSED);
        if (valid) {
            ASSERT_EQ(toOwner.size(), 1u); // OK goes to the parent, not the opening page
            EXPECT_EQ(toOwner[0].wParam, dlg.GetDialogId());
            EXPECT_EQ(toOwner[0].lParam, 1);
            EXPECT_TRUE(toPage.empty());
        } else {
            EXPECT_TRUE(toOwner.empty());
            ASSERT_EQ(toPage.size(), 1u); // cancel goes to the opening page
            EXPECT_EQ(toPage[0].wParam, dlg.GetDialogId());
            EXPECT_EQ(toPage[0].lParam, 0);
        }
    }
}

TEST_F(RZBaseDlgTest, CancelWithoutAnOwnerPagePostsNothing)
{
    CTestDetailDlg dlg(&owner);
    MessageRecorder ownerLog(owner.m_hWnd);
    PushModalAction([&](HWND) { dlg.OnCommandId(0, 1905); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ProcessEvents();
    EXPECT_EQ(ownerLog.Count(WM_EDITOR_CLOSED), 0);
}

TEST_F(RZBaseDlgTest, SaveAndExitClosesOnTheFirstSuccessfulSaveEvenAfterAFailure)
{
    CTestDetailDlg dlg(&owner);
    dlg.m_ownerPage = &page;
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    MessageRecorder dialogLog(dlg.m_hWnd);
    MessageRecorder pageLog(page.m_hWnd);
    EXPECT_EQ(dlg.OnCommandId(0, 1466), 1);
    EXPECT_EQ(dlg.saves, 1);
    dlg.OnSaveFinished(3, "save", "/api/saveWmsInOrder"); // failed: stays open
    ProcessEvents();
    EXPECT_EQ(dialogLog.Count(WM_CLOSE), 0);
    EXPECT_EQ(pageLog.Count(WM_EDITOR_CLOSED), 0);
    EXPECT_EQ(dlg.OnCommandId(0, 1901), 1); // a plain save later still closes (flag kept)
    dlg.OnSaveFinished(0, "save", "/api/saveWmsInOrder");
    ProcessEvents();
    EXPECT_EQ(dialogLog.Count(WM_CLOSE), 1);
    EXPECT_EQ(pageLog.Count(WM_EDITOR_CLOSED), 1);
    if (dlg.GetSafeHwnd())
        dlg.DestroyWindow();
}

TEST_F(RZBaseDlgTest, SetFieldValueFillsTheRecordAndItsFormItem)
{
    CTestDetailDlg dlg(&owner);
    auto* form = new CControlItem;
    form->name = "WMS_IN_ORDER";
    form->type = "container";
    form->db_type = "table";
    auto* field = new CControlItem;
    field->name = "freight";
    field->type = "edit";
    form->AddChild(field);
    dlg.AddItem(form);
    dlg.SetFieldValue("freight", "120.5");
    dlg.SetFieldValue("goods_descr", "服装");
    EXPECT_EQ(dlg.m_record.GetValue("freight"), "120.5");
    EXPECT_EQ(field->value, "120.5");
    EXPECT_EQ(dlg.m_record.GetValue("goods_descr"), "服装");
}

// Without a table name only the record takes the value, even where a form of that name holds
// the item; a value set twice leaves the last one.
TEST_F(RZBaseDlgTest, SetFieldValueWithoutATableNameFillsOnlyTheRecord)
{
    const struct {
        const char* table;
        const char* field;
        bool itemTakesIt;
    } cases[] = {
        {"", "freight", false}, {"WMS_IN_ORDER", "freight", true}, {"WMS_IN_ORDER", "remark", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.field);
        CTestDetailDlg dlg(&owner);
        dlg.m_tableName = c.table;
        auto* form = new CControlItem;
        form->name = "WMS_IN_ORDER";
        form->type = "container";
        form->db_type = "table";
        auto* field = new CControlItem;
        field->name = "freight";
        field->type = "edit";
        field->value = "0";
        form->AddChild(field);
        dlg.AddItem(form);
        dlg.SetFieldValue(c.field, "75");
        dlg.SetFieldValue(c.field, "80");
        EXPECT_EQ(dlg.m_record.GetValue(c.field), "80");
        EXPECT_EQ(field->value, c.itemTakesIt ? "80" : "0");
    }
}

} // namespace
