// The framework's pickers the dialog services open by class name, on the program's own item
// windows: the month picker's choices, answers and picture, and the export-template picker
// against the fake service.

#include "Tavo/framework/pickers/FrameworkPickers.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/SelectExpTempDlg.h"
#include "Tavo/framework/pickers/SelectMonthDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/SysTime.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// Modal pickers are answered by script: an action is pushed first, and the modal call runs it
// while the dialog is open. The program's own item windows are installed so that an item's window
// really is a combo that can be read and set.
class FrameworkPickersTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        itemWindows.Install();
        // Cleared before and after each test, so an action left over from a test that stopped
        // early cannot answer the next test's dialog.
        ClearModalScript();
        ASSERT_TRUE(
            owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 700), nullptr, 0));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the owner goes while the program's item windows
        // are still installed, and those are put back last.
        owner.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
        itemWindows.Restore();
    }
    // The name must belong to an item whose window is a combo: neither the lookup nor the cast is
    // checked.
    static CMyComboBox& Box(CMyDialog& dlg, const char* name)
    {
        return *static_cast<CMyComboBox*>(dlg.FindItem(name)->window);
    }
    static std::vector<std::string> Entries(CMyComboBox& box)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < box.GetCount(); ++i)
            texts.emplace_back(box.GetItemText(i));
        return texts;
    }

    CCoreItemServices services;
    ItemWindowsScope itemWindows;
    CWnd owner;
};

// Opens the picker twice through the factory, by class name as the dialog services do: once
// accepted untouched and once with a choice made.
TEST_F(FrameworkPickersTest, MonthPickerOffersTheLastTenYearsAndTwelveMonths)
{
    // The creators must be registered before the factory can be asked for either class.
    RegisterFrameworkPickers();
    ASSERT_TRUE(HasDialogCreator("CSelectMonthDlg"));
    ASSERT_TRUE(HasDialogCreator("CSelectExpTempDlg"));
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The expected years run from this one downwards: ten entries starting at 2024 would end at
    // 2015, which is year - 9.
    const int year = now.wYear;

    // Untouched, OK gives this year and "1".
    DialogOpenArgs args;
    args.owner = &owner;
    args.width = 400;
    args.height = 300;
    // Pushed before the dialog is opened, because OpenDialogModal does not return until something
    // closes the picker.
    PushModalAction([&](HWND dialog) {
        auto* dlg = static_cast<CMyDialog*>(CWnd::FromHandle(dialog));
        CMyComboBox& years = Box(*dlg, "year");
        const std::vector<std::string> texts = Entries(years);
        ASSERT_EQ(texts.size(), 10u);
        EXPECT_EQ(texts.front(), std::to_string(year));
        EXPECT_EQ(texts.back(), std::to_string(year - 9));
        EXPECT_EQ(Entries(Box(*dlg, "month")).size(), 12u);
        EXPECT_EQ(Entries(Box(*dlg, "month")).front(), "1");
        // 1911 is the OK button's id, sent straight to the dialog in place of a click.
        dlg->OnCommandId(0, 1911);
    });
    // Receives the picker's record and is used for both runs, so the second run has to replace the
    // values of the first.
    CRZTable chosen;
    ASSERT_EQ(OpenDialogModal("CSelectMonthDlg", args, &chosen), IDOK);
    EXPECT_EQ(chosen.GetValue("year"), std::to_string(year).c_str());
    EXPECT_EQ(chosen.GetValue("month"), "1");

    // A picked month is what the record carries.
    PushModalAction([&](HWND dialog) {
        auto* dlg = static_cast<CMyDialog*>(CWnd::FromHandle(dialog));
        // The years are listed newest first, so index 2 is this year minus 2. The months start at
        // 1, so index 10 in the line below is month 11.
        Box(*dlg, "year").SetCurSel(2, TRUE);
        Box(*dlg, "month").SetCurSel(10, TRUE);
        dlg->OnCommandId(0, 1911);
    });
    ASSERT_EQ(OpenDialogModal("CSelectMonthDlg", args, &chosen), IDOK);
    EXPECT_EQ(chosen.GetValue("year"), std::to_string(year - 2).c_str());
    EXPECT_EQ(chosen.GetValue("month"), "11");
}

// Created modeless, so that the window can be drawn into a picture and measured without a script.
// The pixel checks count differences from a nearby background colour, which leaves room for
// differences in how text is drawn.
TEST_F(FrameworkPickersTest, MonthPickerPictureShowsTheBandTheTwoCombosAndTheButtons)
{
    CSelectMonthDlg dlg(&owner);
    // Set before Create, because the positions checked below assume a picture of 400 by 300.
    dlg.SetDialogSize(400, 300);
    ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate, &owner));
    dlg.ShowWindow(SW_SHOW);
    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    ASSERT_TRUE(shot.SavePng((std::string(::testing::TempDir()) + "month_picker.png").c_str()));
    ASSERT_EQ(shot.width, 400);
    ASSERT_EQ(shot.height, 300);
    // The caption band carries its colour and the title's pixels.
    EXPECT_EQ(shot.Pixel(395, 2), dlg.m_captionColor);
    // More than 30 pixels that are not the band's colour in its left 150 by 30 show that a title
    // was drawn there.
    EXPECT_GT(shot.CountDifferent(CRect(0, 0, 150, 30), dlg.m_captionColor), 30);
    // Each combo shows its value in its box, and its caption to the left.
    for (const char* name : {"year", "month"}) {
        CRect box;
        dlg.FindItem(name)->window->GetWindowRect(&box);
        // Window rectangles come in screen coordinates; the picture is read in the dialog's own.
        dlg.ScreenToClient(&box);
        EXPECT_GE(box.top, 30) << name; // below the caption band
        // Sampled near the right end, just under the top edge, as the background for the text
        // counted at the left.
        const COLORREF face = shot.Pixel(box.right - 30, box.top + 3);
        EXPECT_GT(shot.CountDifferent(CRect(box.left + 2, box.top + 4, box.left + 60, box.bottom - 4), face),
                  10)
            << name;
        // The strip for the caption is 78 pixels wide and ends 2 pixels before the box; its
        // background is sampled in its own corner.
        EXPECT_GT(shot.CountDifferent(CRect(box.left - 80, box.top, box.left - 2, box.bottom),
                                      shot.Pixel(box.left - 78, box.top + 1)),
                  10)
            << name;
    }
    // The OK and Cancel buttons sit in the bottom band.
    for (const int id : {1911, 1905}) {
        CRect button;
        dlg.FindItemById(id)->window->GetWindowRect(&button);
        dlg.ScreenToClient(&button);
        // The limit works out at 245: a band of 50 at the bottom of 300, with 5 pixels of slack.
        EXPECT_GT(button.top, 300 - 50 - 5) << id;
        EXPECT_GT(shot.CountDifferent(button, shot.Pixel(button.left + 3, button.top + button.Height() / 2)),
                  10)
            << id;
    }
    dlg.DestroyWindow();
}

// Adds a running client on the fake service, which the template picker needs to fetch its rows.
class ExpTempPickerTest : public FrameworkPickersTest
{
  protected:
    void SetUp() override
    {
        FrameworkPickersTest::SetUp();
        StartClientOnFake(client, fake, targets);
        environment.client = &client;
    }
    void TearDown() override
    {
        // The client is stopped before the base takes down the owner and the environment.
        client.Stop();
        FrameworkPickersTest::TearDown();
    }
    // Members are destroyed in reverse order, so the client goes before the fake and the targets
    // it was started with.
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
};

TEST_F(ExpTempPickerTest, NoneOrOneTemplateClosesAtOnceTwoWaitForTheChoice)
{
    struct Case {
        const char* name;
        const char* reply; // null: the sample service's two templates
        // Even an empty template list ends in IDOK, so the result alone does not tell whether
        // there is a template; the empty id does.
        INT_PTR result;
        const char* id;
    };
    const Case cases[] = {
        {"none", R"({"code":"0","items":[]})", IDOK, ""},
        {"one", R"({"code":"0","items":[{"id":"6603","name":"x"}]})", IDOK, "6603"},
        {"two", nullptr, IDOK, "6602"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A queued reply must be in place before the dialog asks; without one the fake answers
        // with its own two rows.
        if (c.reply)
            fake.QueueJson(c.reply);
        CSelectExpTempDlg dlg(&owner);
        dlg.SetDialogSize(400, 300);
        dlg.m_record.SetValue("code", "ui_table_rz_shipping_order");
        // The cases with a canned reply get no script: that DoModal returns at all shows the
        // picker closed itself.
        if (!c.reply) {
            PushModalAction([&](HWND) {
                // The rows come from the service after the dialog has opened, so the combo has to
                // fill before a choice can be made.
                ASSERT_TRUE(PumpUntil([&] { return Box(dlg, "name").GetCount() == 2; }, 20000));
                dlg.OnCommandId(0, 1911); // nothing chosen: stays open
                ASSERT_TRUE(dlg.IsWindowVisible());
                // Index 1 is the second template, whose id 6602 the record must then carry.
                Box(dlg, "name").SetCurSel(1, TRUE);
                dlg.OnCommandId(0, 1911);
            });
        }
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.m_record.GetValue("id"), c.id);
        EXPECT_EQ(fake.Calls().back().path, "/api/queryExpTemp");
        EXPECT_EQ(environment.lastRows, 20);
        EXPECT_EQ(environment.lastFlags, 1);
    }
}

} // namespace
