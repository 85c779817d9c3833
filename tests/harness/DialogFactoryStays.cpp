// The program fills the dialog factory as it loads (each page's own file) and as it starts (every
// folder's creators); a test may register creators of its own in their place, or take some away.
// Each test meets the factory as it stood when the test began: what a test changed is put back
// when it ends, so that no test opens another test's stand-in or misses a page the program has.

#include <gtest/gtest.h>

#include <optional>

#include "Tavo/framework/dialog/DialogFactoryContents.h"

namespace
{

class DialogFactoryStays : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_before = DialogFactoryNow(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_before.has_value())
            PutBackDialogFactory(*m_before);
        m_before.reset();
    }

    std::optional<DialogFactoryContents> m_before;
};

[[maybe_unused]] const bool g_dialogFactoryStays =
    (::testing::UnitTest::GetInstance()->listeners().Append(new DialogFactoryStays), true);

} // namespace
