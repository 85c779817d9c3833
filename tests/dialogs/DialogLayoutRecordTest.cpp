// Where everything stands on every dialog that is not a list page: each made from its registration
// as a new record, opened as the program opens it (modal, on the tab area's window), at each font
// setting, its look-ups and soon timers in, painted, and written down (tests/dialogs/LayoutRecord.h)
// with the words of any box it showed on the way. A dialog that moves fails here; a deliberate
// change writes the record again with scripts/record-layouts.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/dialogs/EveryListPageTest.h"
#include "tests/dialogs/LayoutRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The dialogs are split into this many tests, which run side by side.
constexpr int kShares = 8;

// Dialogs not recorded, each with its reason.
const std::set<std::string> kUnrecordedDialogs = {};

// The dialog's items, drawn by the dialog rather than windows of their own: each one's caption
// and value places, whether it shows, its caption and value.
void DescribeItems(const CControlItem& item, int depth, std::ostringstream& out)
{
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << "item " << item.name.GetString() << " "
        << item.type.GetString() << " [" << LayoutRectText(item.name_rc) << "] ["
        << LayoutRectText(item.value_rc) << "]" << (item.visible ? "" : " hidden") << " \""
        << item.displayname.GetString() << "\" = \"" << item.value.GetString() << "\"\n";
    for (int child = 0; child < item.GetChildCount(); ++child)
        DescribeItems(*item.GetChild(child), depth + 1, out);
}

// The record holds the program's folder (a scanner's picture folder under it) by a name of its
// own, the same in every build folder.
std::string WithoutProgramFolder(std::string record)
{
    std::error_code error;
    const std::string folder = std::filesystem::canonical("/proc/self/exe", error).parent_path().string();
    if (error || folder.empty())
        return record;
    for (size_t at = record.find(folder); at != std::string::npos; at = record.find(folder, at))
        record.replace(at, folder.size(), "<program folder>");
    return record;
}

void EndModal(HWND window, int code)
{
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(window)))
        dialog->EndDialog(code);
}

class DialogLayoutRecordTest : public EveryListPageTest<>, public ::testing::WithParamInterface<int>
{
  protected:
    void SetUp() override
    {
        EveryListPageTest::SetUp();
        platform::test::NoteDrawnTexts(true);
        platform::test::UseManualClock(true);
    }
    void TearDown() override
    {
        (void)platform::test::WatchUnscriptedModals({});
        platform::test::UnpinWallClock();
        platform::test::UseManualClock(false);
        platform::test::NoteDrawnTexts(false);
        EveryListPageTest::TearDown();
    }

    // What the dialog shows at that font setting; empty when the name makes a list page.
    std::string Layout(const std::string& name, int fontSetting)
    {
        session.fontSize = fontSetting;
        // The dates and times a new record shows are today's, the same for every dialog.
        platform::test::PinLocalWallClock(2026, 12, 31, 10);
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = true;
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName(name.c_str(), args);
        if (dialog == nullptr || dynamic_cast<CRZMainClientSubDlg*>(dialog.get()) != nullptr) {
            session.fontSize = 0;
            return {};
        }
        std::string shown;
        std::vector<std::string> boxes;
        bool recorded = false;
        // Every modal window the dialog brings is answered here: the dialog itself once its
        // look-ups are in, any box it shows on the way (written down, then closed).
        (void)platform::test::WatchUnscriptedModals(
            {[&](HWND window) {
                 if (window != dialog->GetSafeHwnd()) {
                     // A picker it opens shows its rows once they came.
                     EXPECT_TRUE(WaitUntilDone(client)) << name;
                     std::string words;
                     for (const std::string& word : platform::test::ShownWords(window))
                         words += (words.empty() ? "" : " | ") + word;
                     boxes.push_back(words);
                     EndModal(window, IDCANCEL);
                     return;
                 }
                 EXPECT_TRUE(WaitUntilDone(client)) << name;
                 for (int round = 0; round < 2; ++round) {
                     platform::test::AdvanceClock(platform::test::kSoonTimerMs);
                     EXPECT_TRUE(WaitUntilDone(client)) << name;
                 }
                 // A shown dialog was painted as its replies came, a form laid out again between two
                 // paints: only the last, whole paint is recorded.
                 platform::test::NoteDrawnTexts(false);
                 platform::test::NoteDrawnTexts(true);
                 (void)platform::test::RenderWindow(window);
                 std::ostringstream items;
                 for (const CControlItem* item : dialog->GetItems())
                     DescribeItems(*item, 0, items);
                 shown = DescribeLayout(window, window, true) + items.str();
                 recorded = true;
                 EndModal(window, IDCANCEL);
             },
             0});
        (void)dialog->DoModal();
        (void)platform::test::WatchUnscriptedModals({});
        EXPECT_TRUE(WaitUntilDone(client)) << name;
        if (dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        session.fontSize = 0;
        std::ostringstream out;
        out << "[font " << fontSetting << "]\n" << (recorded ? shown : std::string("(not shown)\n"));
        std::sort(boxes.begin(), boxes.end());
        for (const std::string& box : boxes)
            out << "box \"" << box << "\"\n";
        return out.str();
    }
};

TEST_P(DialogLayoutRecordTest, EveryDialogStandsWhereItsRecordSays)
{
    const std::vector<std::string> names = RegisteredDialogClassNames();
    int dialogs = 0;
    for (size_t index = static_cast<size_t>(GetParam()); index < names.size(); index += kShares) {
        const std::string& name = names[index];
        if (kUnrecordedDialogs.count(name) != 0)
            continue;
        std::string record;
        for (const int fontSetting : kLayoutFontSettings) {
            const std::string layout = Layout(name, fontSetting);
            if (layout.empty())
                break;
            record += layout;
        }
        if (record.empty())
            continue;
        ++dialogs;
        CheckLayoutRecord(name, LayoutRecordFolder() / "dialogs" / (name + ".txt"),
                          WithoutProgramFolder(record));
    }
    EXPECT_GE(dialogs, 10);
}

INSTANTIATE_TEST_SUITE_P(Shares, DialogLayoutRecordTest, ::testing::Range(0, kShares));

} // namespace
