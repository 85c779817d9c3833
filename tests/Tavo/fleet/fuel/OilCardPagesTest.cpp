// The fuel-card list against the stand-in: the sheets of 油卡管理 by rights, the password masked
// in the grid and its records, 停用 posting only the cards it may stop, the card editor's
// register-again reset, and the editor's layout and start in each mode, the modify mode's save
// included, and fuel booked on a card through the operation dialog.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/fuel/COilCardInfoDlg.h"
#include "Tavo/fleet/fuel/COilCardOpDlg.h"
#include "Tavo/fleet/fuel/RZOilCardMgPage.h"
#include "Tavo/fleet/fuel/RZOilCardSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/json/Json.h"
#include "src/numbers/Decimal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the fuel-card list, the card editor, the operation dialog and the rights-driven sheet page
// as real windows under the fixture's host, against the fake service, and checks the windows'
// state as well as the JSON they post. SetUp puts a session in place before a window opens, since
// the editor fills the registering user from it. Calls are answered asynchronously, so a test
// pumps messages until a call or a value shows up and only then compares. The fake keeps the calls
// it received and the new balance within a test, which the later steps of a test build on.
class OilCardPagesTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The table container is a global that outlives the suite, so the definitions are loaded
        // only when the card table is not there yet. Clear comes first so that the load starts
        // from an empty container.
        if (theTableContainer.FindUITable("ui_table_rz_oil_card") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        login->employeeName = platform::GbkToUtf8String("王晓明").c_str(); // as the login keeps it
        login->userName = "demo";
        // The global is a plain pointer and owns nothing; login keeps the session alive, so the
        // pointer must be reset before login goes.
        theSession = login.get();
    }
    void TearDown() override
    {
        // Reset first, so that nothing run by the base TearDown or a later test can reach this
        // fixture's session through the global.
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    // Creates the card list and returns it once its eight rows have arrived, so callers can look
    // up rows at once. The checks are EXPECT because gtest's ASSERT returns without a value and
    // cannot be used in a function that returns one; after a failed wait the page still comes
    // back, with whatever rows it has.
    std::unique_ptr<CRZOilCardSubDlg> OpenCards()
    {
        auto page = std::make_unique<CRZOilCardSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 8; },
                                              10000));
        return page;
    }
    // Finds a card by the number in its record and gives the grid's row id, not the position: the
    // grid is walked by position, while checks and records are addressed by id. 0 means no grid or
    // no such card.
    static int RowOfCard(CMyDialog& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    std::unique_ptr<CSession> login;
};

TEST_F(OilCardPagesTest, ThePasswordNeverShowsInTheGrid)
{
    auto page = OpenCards();
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_NE(grid->FindColumnByName("password"), nullptr);
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        // Both the shown text and the record behind it must hold the mask, so code that reads the
        // row's record instead of the cell gets no password either.
        EXPECT_EQ(grid->GetItemTextByName(rowId, "password"), "******");
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("password"), "******");
    }
}

TEST_F(OilCardPagesTest, DisablePostsTheCardsOnHoldOrTakenBackOnly)
{
    auto page = OpenCards();
    CMyListCtrl* grid = page->GetMainListControl();
    // Three cards are checked but only two may be posted. The middle one is card 7102, which the
    // command has to drop on its own; the other two are 7101 and 7103.
    for (const char* number : {"1000113300012345678", "1000113300012345679", "9030012200098765432"})
        grid->SetCheck(RowOfCard(*page, number), 0, 1);
    (void)page->OnCommandId(0, 1670);
    // The command returns before the post has reached the service, so the test pumps until the
    // call is recorded; reading the last call without this wait could find none.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/disableOilCard").size() == 1; }, 10000));
    CAPPParamItem posted;
    const std::string json = fake.CallsTo("/api/disableOilCard").back().json;
    (void)ParseJsonText(&posted, json.c_str(), static_cast<int>(json.size()));
    std::vector<std::string> ids;
    for (const auto& item : posted.FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    // The vectors are compared as a whole, so this fixes the order of the ids as well as the
    // absence of 7102.
    EXPECT_EQ(ids, (std::vector<std::string>{"7101", "7103"}));
    // The command leaves its own path in the page's update slot, where it can still be read after
    // the post.
    EXPECT_EQ(page->m_apiPaths[kPathUpdate], "/api/disableOilCard");
}

TEST_F(OilCardPagesTest, RegisteringAgainClearsTheHolderAndDatesTheCardToday)
{
    auto editor = std::make_unique<COilCardInfoDlg>(&host);
    // The mode, the new-record flag and the row's values are set before Create, so the editor is
    // built and loaded from them. They play the part of the list's selected row, former holder
    // included.
    editor->m_mode = COilCardInfoDlg::kRegisterAgain;
    editor->m_editNew = 1;
    editor->m_record.SetValue("id", "7104");
    editor->m_record.SetValue("number", "9030012200098765433");
    editor->m_record.SetValue("state", "returned");
    editor->m_record.SetValue("user", "张三");
    editor->SetDialogSize(600, 500);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryOilCard").size() == 1; }, 10000));
    // The recorded call only shows that the question was sent. The fields below need the answer
    // worked into the form as well.
    EXPECT_TRUE(WaitUntilDone());
    const auto field = [&](const char* name) { return editor->FindItemIn("RZ_OIL_CARD", name)->GetValue(); };
    // This is the session's userName from SetUp; the employee name of the same session travels
    // separately, as bookin_op_name in the saved JSON.
    EXPECT_EQ(field("bookin_op"), "demo");
    // The service's password is in the form, not the list's mask.
    EXPECT_EQ(field("password"), "860317");
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/updateOilCard").size() == 1; }, 10000));
    // Although m_editNew is 1, registering again must update the stored card: it keeps its id 7104
    // and no second card is inserted.
    EXPECT_TRUE(fake.CallsTo("/api/insertOilCard").empty());
    const std::string saved = fake.CallsTo("/api/updateOilCard").back().json;
    EXPECT_NE(saved.find(R"("id":"7104")"), std::string::npos) << saved;
    // The registering user goes as the service's text.
    EXPECT_NE(saved.find(platform::GbkToUtf8String(R"("bookin_op_name":"王晓明")")), std::string::npos)
        << saved;
    // The former holder goes with nothing the form sends.
    EXPECT_EQ(saved.find(platform::GbkToUtf8String("张三")), std::string::npos) << saved;
    editor->DestroyWindow();
}

// Modes 5 and 6 show a stored card from the service, locked, with its balance and its state read
// only; only 5 shows its holder. A new card (1) starts open with a state to choose.
TEST_F(OilCardPagesTest, EachEditorModeLaysOutItsFieldsAndStartsLockedOrOpen)
{
    // Granted before any editor opens, so that the lock seen in modes 5 and 6 is the editor's
    // starting state and not the effect of a lacking right.
    tms.Grant("oil_card_update");
    const struct {
        int mode;
        const char* id;
        // Added to the editor's own top margin: the number field starts 30 below it for a new card
        // and 15 below it for a stored one.
        int firstRow; // below the top margin
        bool stored;  // balance and recharge shown, the state an edit
        bool holder;
    } cases[] = {
        {1, "", 30, false, false},
        {5, "7102", 15, true, true},
        {6, "7102", 15, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = c.mode;
        args.newRecord = c.mode == 1;
        // A new card passes no id at all, and the editor then has nothing to ask the service for,
        // which the call count checks further down.
        if (*c.id != '\0')
            args.SetField("id", c.id);
        std::unique_ptr<CMyDialog> made = COilCardInfoDlg::MakeForOpener(args);
        // The factory hands back the base type. The cast is valid because this maker builds a
        // COilCardInfoDlg, and made stays the owner, so editor must not be used after the end of
        // the pass.
        auto* editor = static_cast<COilCardInfoDlg*>(made.get());
        EXPECT_EQ(editor->m_mode, c.mode);
        editor->SetDialogSize(600, 500);
        // Counted before Create because the fake keeps the calls of earlier passes: mode 5 starts
        // from 0 and must reach 1, mode 6 starts from 1 and must reach 2.
        const size_t asked = fake.CallsTo("/api/queryOilCard").size();
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        const auto item = [&](const char* name) { return editor->FindItemIn("RZ_OIL_CARD", name); };
        // Stops the test here if the layout lacks the field, since the next line reads through the
        // pointer.
        ASSERT_NE(item("number"), nullptr);
        EXPECT_EQ(item("number")->name_rc.top, editor->m_buttonMargin[1] + c.firstRow);
        EXPECT_EQ(item("balance") != nullptr, c.stored);
        EXPECT_EQ(item("recharge") != nullptr, c.stored);
        // A stored card's state is plain text in an edit, while a new card gets a combo to choose
        // from.
        EXPECT_EQ(item("state")->type, c.stored ? "edit" : "combo");
        for (const char* holder : {"left_deposit", "vehicle_number", "user", "user_phone"})
            EXPECT_EQ(item(holder) != nullptr, c.holder) << holder;
        // The framework's lock: the form's items are open for typing or not.
        const bool open = (item("origin")->state & 0x4U) != 0;
        EXPECT_EQ(open, !c.stored);
        if (c.stored) {
            // The balance is the sign that the answer has been put in the form; the number and
            // recharge amount compared below come with the same answer.
            ASSERT_TRUE(
                platform::test::PumpUntil([&] { return item("balance")->GetValue() == "1860.50"; }, 10000));
            EXPECT_EQ(fake.CallsTo("/api/queryOilCard").size(), asked + 1);
            EXPECT_EQ(item("number")->GetValue(), "1000113300012345679");
            EXPECT_EQ(item("recharge")->GetValue(), "2000.00");
        } else {
            EXPECT_EQ(fake.CallsTo("/api/queryOilCard").size(), asked);
        }
        editor->DestroyWindow();
    }
}

// 修改 in the modify mode unlocks the card; the save updates it by its id and sends no holder,
// which this mode neither shows nor changes.
TEST_F(OilCardPagesTest, TheModifyModeSavesTheCardWithoutItsHolder)
{
    tms.Grant("oil_card_update");
    auto editor = std::make_unique<COilCardInfoDlg>(&host);
    editor->m_mode = COilCardInfoDlg::kModifyCard;
    // Only the id is given. Everything else in the form has to come from the service, so a value
    // in the save that was not typed here was loaded.
    editor->m_record.SetValue("id", "7102");
    editor->SetDialogSize(600, 500);
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* origin = editor->FindItemIn("RZ_OIL_CARD", "origin");
    // The card must be loaded before 修改 is pressed, so that the lock is checked on a filled form
    // and the text typed later goes on top of the stored values.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return editor->FindItemIn("RZ_OIL_CARD", "balance")->GetValue() == "1860.50"; }, 10000));
    EXPECT_EQ(origin->state & 0x4U, 0U) << "locked until 修改";
    (void)editor->OnCommandId(0, 1938);
    EXPECT_NE(origin->state & 0x4U, 0U);
    // Unlocking must not reach every field: origin opens for typing, while the balance keeps its
    // read-only format bit.
    EXPECT_EQ(editor->FindItemIn("RZ_OIL_CARD", "balance")->fmt & 0x200U, 0x200U)
        << "the balance stays the service's";
    origin->SetValue(platform::GbkToUtf8String("石化营业厅").c_str());
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/updateOilCard").size() == 1; }, 10000));
    EXPECT_TRUE(fake.CallsTo("/api/insertOilCard").empty());
    const std::string saved = fake.CallsTo("/api/updateOilCard").back().json;
    EXPECT_NE(saved.find(R"("id":"7102")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(platform::GbkToUtf8String(R"("origin":"石化营业厅")")), std::string::npos) << saved;
    // The key itself must be absent, not merely empty: an empty user in an update could wipe the
    // stored holder. The quotes on both sides match that key alone, not user_phone.
    EXPECT_EQ(saved.find(R"("user")"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(platform::GbkToUtf8String("陈建国")), std::string::npos) << saved;
    editor->DestroyWindow();
}

// 油卡加油 on the operation dialog: a zero amount is refused before anything goes, an amount goes
// with the date, plate and remark to the fuel path, the service lowers the balance, and the dialog
// closes; an amount beyond the balance is the service's refusal, shown, and the dialog stays.
TEST_F(OilCardPagesTest, FuelOnTheCardGoesToItsPathAndLowersTheBalance)
{
    // Amounts are read as the program reads them after its start-up.
    SetDecimalScale(8);
    // Opens card 7102 in mode 10 and waits for any balance, not a fixed one, because the two
    // openings see different amounts: 1860.50 first, 1600 after the fuel is booked.
    const auto open = [&] {
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = 10;
        args.SetField("id", "7102");
        std::unique_ptr<CMyDialog> made = COilCardOpDlg::MakeForOpener(args);
        // Ownership moves from the base pointer to one of the dialog's own type, so callers reach
        // its members without a cast. Release must go with the new owner in one step, or the
        // dialog would leak.
        std::unique_ptr<COilCardOpDlg> dialog(static_cast<COilCardOpDlg*>(made.release()));
        dialog->SetDialogSize(600, 480);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !dialog->GetItemValue("RZ_OIL_CARD", "balance").IsEmpty(); }, 10000));
        return dialog;
    };
    std::vector<std::string> warnings;
    // Types the amount and saves. The answer to a message box is queued before SaveForm, because a
    // modal box runs its own message loop and would hold the test until somebody closed it. The
    // action may run after this lambda has returned, when the service refuses, so it writes to the
    // test's warnings, which live long enough.
    const auto save = [&](COilCardOpDlg& dialog, const char* amount) {
        dialog.FindItemIn("RZ_OIL_CARD", "recharge_amount")->SetValue(amount);
        platform::test::PushModalAction([&](HWND box) {
            // Only a warning box leaves its text; any other box is just closed with OK, so
            // warnings stays empty when nothing was refused.
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        dialog.SaveForm(0, 1901);
    };

    auto dialog = open();
    EXPECT_EQ(dialog->m_captionText, "油卡加油");
    EXPECT_EQ(dialog->FindItemIn("RZ_OIL_CARD", "recharge_amount")->displayname, "加油金额:");
    EXPECT_EQ(dialog->FindItemIn("RZ_OIL_CARD", "op_date")->displayname, "加油日期:");
    save(*dialog, "0");
    // Drops an answer that was not used, so that it cannot close a box belonging to the next step.
    platform::test::ClearModalScript();
    // Compared without pumping: the zero is refused inside SaveForm itself, before any call goes
    // out.
    EXPECT_EQ(warnings, (std::vector<std::string>{"【加油】金额不能为0，请重新输入后再保存！"}));
    EXPECT_TRUE(fake.CallsTo("/api/fuelOilCard").empty());

    warnings.clear();
    save(*dialog, "260.50");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/fuelOilCard").size() == 1; }, 20000))
        << (warnings.empty() ? std::string() : platform::GbkToUtf8String(warnings[0]));
    // The dialog closes its window by itself after the service accepts. The object is still owned
    // here, so asking it for its handle stays valid, and a null handle counts as no window.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !::IsWindow(dialog->GetSafeHwnd()); }, 10000));
    platform::test::ClearModalScript();
    const std::string sent = fake.CallsTo("/api/fuelOilCard").back().json;
    // The date has no closing quote in the pattern, so a time of day may follow it, and of the
    // remark only the key is asked for, as nothing was typed there.
    for (const std::string& field :
         {std::string(R"("id":"7102")"), std::string(R"("recharge_amount":"260.50")"),
          R"("op_date":")" + GetDateAfterDays(0), std::string(R"("remark":)")})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " in " << sent;
    // The plate was never typed in this test; it comes from the loaded card and must be sent along
    // with the fuel.
    EXPECT_NE(sent.find(platform::GbkToUtf8String(R"("vehicle_number":"浙A3K821")")), std::string::npos)
        << sent;

    auto again = open();
    // 1860.50 less 260.50 is 1600. Comparing as Decimal lets the service write it as 1600 or
    // 1600.00.
    EXPECT_EQ(Decimal(again->GetItemValue("RZ_OIL_CARD", "balance").GetString()), Decimal("1600"));
    warnings.clear();
    // One cent above the balance, so the amount passes the dialog's own zero check and the refusal
    // has to come from the service, hence the wait for the warning.
    save(*again, "1600.01");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 10000));
    platform::test::ClearModalScript();
    EXPECT_NE(warnings[0].find("卡内余额不足"), std::string::npos) << platform::GbkToUtf8String(warnings[0]);
    EXPECT_TRUE(::IsWindow(again->GetSafeHwnd()));
    // The refused dialog stays open, so unlike the first one it has to be closed by the test.
    again->DestroyWindow();
}

// 油卡管理 holds a sheet per right held, in a fixed order, the first one selected, each holding its
// list filling the sheet under the tab strip; no right, no sheet.
TEST_F(OilCardPagesTest, TheCardPageShowsASheetForEachRightHeld)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::string> tabs;
    };
    // The second case grants its rights in the opposite order to its tabs, which shows that the
    // sheet order is the page's own and not that of the rights.
    const Case cases[] = {
        {{"oil_card", "oil_card_op", "fuel_list_mg"}, {"油卡记录", "操作记录", "加油记录"}},
        {{"fuel_list_mg", "oil_card_op"}, {"操作记录", "加油记录"}},
        {{"fuel_list_mg"}, {"加油记录"}},
        {{}, {}},
    };
    // The page below is created from this template id, so the template has to be registered before
    // the first Create.
    RegisterChildPageTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs.size());
        // The rights last from one pass to the next; without clearing them the last case would
        // still hold fuel_list_mg and show a sheet.
        tms.rights.Clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZOilCardMgPage>();
        page->SetDialogSize(1180, 620);
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        platform::test::ProcessEvents();
        std::vector<std::string> tabs;
        for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            tabs.emplace_back(tab->m_title.str());
        EXPECT_EQ(tabs, c.tabs);
        // With no rights there is no first tab to compare with, and front() on an empty vector is
        // undefined, so the selected sheet is checked only when one is expected.
        if (!c.tabs.empty()) {
            ASSERT_NE(page->m_sheet.GetCurrentTab(), nullptr);
            EXPECT_EQ(page->m_sheet.GetCurrentTab()->m_title.str(), c.tabs.front());
            auto* holder = dynamic_cast<CRZMainSheetSubPage*>(page->m_sheet.GetCurrentTab()->m_page);
            ASSERT_NE(holder, nullptr);
            EXPECT_NE(holder->GetHostedDialog(), nullptr);
        }
        // The window is closed and its pending messages are handled before the next pass changes
        // the rights and builds another page.
        page->DestroyWindow();
        platform::test::ProcessEvents();
    }
}

} // namespace
