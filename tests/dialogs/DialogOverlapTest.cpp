// Every dialog that is not a list page, opened as a new record the way the program opens it
// (modal, on the tab area's window) on a 1366x768 and on a 1600x900 screen, at each font setting,
// for a user who holds every right the service knows (so that each button a right offers shows):
// no shown button or check box lies over another, nor over a caption or an edit, drop-down or
// date box, in the dialog or in a page it holds.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "platform/testing/OffscreenScreen.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/dialogs/LaidListPageTest.h"
#include "tests/dialogs/PressablesOverFields.h"
#include "tests/support/FakeService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The dialogs are split into this many tests, which run side by side.
constexpr int kOverlapShares = 4;

// The screens clerks use; a dialog fits itself to the one it opens on.
constexpr SIZE kOverlapScreens[] = {{1366, 768}, {1600, 900}};

// Dialogs with a button or check box still over a caption, each with what lies over what; the
// check fails once one no longer shows it, so that it leaves this list.
const std::map<std::string, const char*> kDialogsWithCoveredCaptions = {
    // Pages of the tab area, laid out here at their template's size (about 350 px wide), which
    // is narrower than their button rows: the tab hosts' query rows wrap under the list's tools.
    {"CRZFleetTyreMgPage", "the list's 导出EXCEL over 商品编码: at fonts 中 and 大"},
    {"CRZFleetVehicleMaintenanceOrderMgPage", "导出EXCEL over 维修时间从:, 调整界面 and 锁定界面 over 到"},
    // The reports' Excel buttons come down onto the query row as the font grows; the fee
    // report's 打印 stands where its query row begins.
    {"CWarehouseReportExpenseSubDlg", "导出EXCEL over 仓库: at font 大"},
    {"CWarehouseReportLogisticsFeeSubDlg", "导出EXCEL over 仓库: at font 大"},
    {"CWarehouseReportMonthlySummarySubDlg", "导出EXCEL over 仓库: at font 大"},
    {"CWarehouseReportWarehouseFeeByLocationSubDlg", "导出EXCEL over 仓库: at font 大"},
    {"CWarehouseReportWarehouseFeeSubDlg", "打印 over 客户名称:; 导出EXCEL over 仓库: at font 大"},
};

// Dialogs with a button or check box still over an edit, drop-down or date box, each with what
// lies over what; the check fails once one no longer has, so that it leaves this list.
const std::map<std::string, const char*> kDialogsStillPressingOnFields = {
    {"CRZFleetTyreMgPage", "导出EXCEL over the query bar's first box at font 中 and 大"},
    {"CRZFleetVehicleMaintenanceOrderMgPage", "导出EXCEL, 调整界面 and 锁定界面 over the query bar's boxes"},
    {"CWarehouseReportExpenseSubDlg", "打印 over the month's drop-down; 导出EXCEL, 调整界面 over a box"},
    {"CWarehouseReportLogisticsFeeSubDlg", "打印 over the month's drop-down; 导出EXCEL, 调整界面 over a box"},
    {"CWarehouseReportMonthlySummarySubDlg",
     "打印 over the month's drop-down; 导出EXCEL, 调整界面 over a box"},
    {"CWarehouseReportWarehouseFeeByLocationSubDlg", "导出EXCEL and 调整界面 over a box"},
    {"CWarehouseReportWarehouseFeeByPackingSubDlg",
     "打印 over the month's drop-down; 导出EXCEL, 调整界面 over a box"},
    {"CWarehouseReportWarehouseFeeSubDlg", "打印 over the month's drop-down; 导出EXCEL, 调整界面 over a box"},
};

// Each fault of the dialog fails, unless the dialog is on `still`: then it fails if it has none.
void ExpectFaultsAsListed(const std::map<std::string, const char*>& still, const std::string& name,
                          const std::vector<std::string>& faults)
{
    if (const auto known = still.find(name); known != still.end()) {
        EXPECT_FALSE(faults.empty()) << name << " no longer shows " << known->second
                                     << ": take it off the list";
        return;
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

class DialogOverlapTest : public EveryListPageTest<>, public ::testing::WithParamInterface<int>
{
  protected:
    void SetUp() override
    {
        EveryListPageTest::SetUp();
        platform::test::UseManualClock(true);
        m_screenBefore = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        // Every right of the service's login answer.
        const std::string login = FakeService::FixtureText("api_login.json");
        CAPPParamItem reply;
        ASSERT_NE(ParseJsonText(&reply, login.c_str(), static_cast<int>(login.size())), nullptr);
        const CAPPParamItem* data = reply.FindChild("data");
        const CAPPParamItem* rights = data != nullptr ? data->FindChild("permission") : nullptr;
        ASSERT_NE(rights, nullptr);
        for (const auto& right : rights->children)
            session.Grant(right->GetChildValue("name").c_str());
    }
    void TearDown() override
    {
        (void)platform::test::WatchUnscriptedModals({});
        (void)platform::test::SetOffscreenScreenSize(m_screenBefore.cx, m_screenBefore.cy);
        platform::test::NoteDrawnTexts(false);
        platform::test::UseManualClock(false);
        EveryListPageTest::TearDown();
    }

    // What a dialog shows lying over what, at one screen and font.
    struct Faults {
        std::vector<std::string> pressables;      // a button or check box over another
        std::vector<std::string> coveredCaptions; // a caption under one
        std::vector<std::string> coveredFields;   // an edit, drop-down or date box under one
    };

    // Whether the name made a dialog that is no list page; what lies over what added to `faults`.
    bool LookAtDialog(const std::string& name, const std::string& where, Faults& faults)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = true;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(name.c_str(), args);
        if (dialog == nullptr || dynamic_cast<CRZMainClientSubDlg*>(dialog.get()) != nullptr)
            return false;
        const auto end = [](HWND window) {
            if (auto* shown = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
                shown->EndDialog(IDCANCEL);
        };
        // The dialog is looked at once its look-ups and soon timers are in; a box or picker it
        // brings on the way is closed.
        (void)platform::test::WatchUnscriptedModals(
            {[&](HWND window) {
                 if (window != dialog->GetSafeHwnd()) {
                     end(window);
                     return;
                 }
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                 EXPECT_TRUE(WaitUntilDone(client)) << where;
                 const platform::test::Snapshot shot = RenderNotingTexts(window);
                 // With TAVO_SHOT_DIR set each dialog is kept there as a PNG file.
                 if (const char* folder = std::getenv("TAVO_SHOT_DIR"))
                     (void)shot.SavePng((std::string(folder) + "/" + where + ".png").c_str());
                 std::vector<ShownWindow> shown;
                 AddShownWindows(window, window, true, shown);
                 for (const std::string& fault : PressablesOverEachOther(shown))
                     faults.pressables.push_back(where + ": " + fault);
                 for (const std::string& fault : CaptionsUnderPressables(window, shown))
                     faults.coveredCaptions.push_back(where + ": " + fault);
                 for (const std::string& fault : PressablesOverFields(shown))
                     faults.coveredFields.push_back(where + ": " + fault);
                 end(window);
             },
             0});
        (void)dialog->DoModal();
        (void)platform::test::WatchUnscriptedModals({});
        EXPECT_TRUE(WaitUntilDone(client)) << where;
        if (dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        return true;
    }

    SIZE m_screenBefore{};
};

TEST_P(DialogOverlapTest, NoButtonOrCheckBoxOfADialogLiesOverAnotherACaptionOrABox)
{
    const std::vector<std::string> names = RegisteredDialogClassNames();
    int dialogs = 0;
    for (size_t index = static_cast<size_t>(GetParam()); index < names.size(); index += kOverlapShares) {
        bool made = false;
        Faults faults;
        for (const SIZE& screen : kOverlapScreens) {
            ASSERT_TRUE(platform::test::SetOffscreenScreenSize(screen.cx, screen.cy));
            for (const int fontSetting : kLayoutFontSettings) {
                session.fontSize = fontSetting;
                const std::string where = names[index] + " at " + std::to_string(screen.cx) + "x" +
                                          std::to_string(screen.cy) + " font " + std::to_string(fontSetting);
                made = LookAtDialog(names[index], where, faults) || made;
            }
            session.fontSize = 0;
        }
        dialogs += made ? 1 : 0;
        for (const std::string& fault : faults.pressables)
            ADD_FAILURE() << fault;
        ExpectFaultsAsListed(kDialogsWithCoveredCaptions, names[index], faults.coveredCaptions);
        ExpectFaultsAsListed(kDialogsStillPressingOnFields, names[index], faults.coveredFields);
    }
    EXPECT_GE(dialogs, 10);
}

INSTANTIATE_TEST_SUITE_P(Shares, DialogOverlapTest, ::testing::Range(0, kOverlapShares));

} // namespace
