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

class UnansweredModalsFail : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        platform::test::WatchUnscriptedModals({FailUnansweredModal, kUnansweredModalMs});
    }
    void TearDown() override { platform::test::WatchUnscriptedModals({}); }
};

[[maybe_unused]] const auto* const g_unansweredModalsFail =
    ::testing::AddGlobalTestEnvironment(new UnansweredModalsFail);

} // namespace
