// A unit test answers the modal dialogs its program opens by script (PushModalAnswer,
// PushModalAction), or the program ends them itself (a progress bar at its job's end). A dialog
// still open a step's time after it opened with no scripted step left would wait for a person who
// never comes and hold the test until its time runs out: the test fails there instead, with the
// dialog's words, and the dialog ends as cancelled so that the test goes on to its other checks.

#include <gtest/gtest.h>

#include <string>

#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Dialog.h"

namespace
{

// As long as a walkthrough's step may take.
constexpr int kUnansweredModalMs = 20000 * platform::test::kWaitScale;

void FailUnansweredModal(HWND dialog)
{
    std::string words;
    for (const std::string& word : platform::test::ShownWords(dialog))
        words += (words.empty() ? "" : " | ") + platform::GbkToUtf8String(word);
    ADD_FAILURE() << "a dialog opened that the test did not arrange to answer: " << words;
    if (auto* shown = dynamic_cast<CDialog*>(CWnd::FromHandle(dialog)))
        shown->EndDialog(IDCANCEL);
}

// Set again as each test starts: a test that answers its dialogs by a watch of its own takes the
// watch away when it ends, and the tests after it still fail on a dialog nobody answers.
class UnansweredModalsFail : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override
    {
        (void)platform::test::WatchUnscriptedModals({FailUnansweredModal, kUnansweredModalMs});
    }
    void OnTestEnd(const ::testing::TestInfo&) override { (void)platform::test::WatchUnscriptedModals({}); }
};

[[maybe_unused]] const bool g_unansweredModalsFail =
    (::testing::UnitTest::GetInstance()->listeners().Append(new UnansweredModalsFail), true);

} // namespace
