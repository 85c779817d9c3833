// The program fills its resource table once, as it starts; a test may fill it (the program's art)
// or add to it. What a test registered is gone when it ends, so that each test meets the table as
// it stood when the test began and no test draws the pictures another test registered.

#include <gtest/gtest.h>

#include <memory>

#include "platform/windows/Resource.h"

namespace
{

class ResourceTableStays : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_before = platform::SaveResources(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (m_before != nullptr)
            platform::PutBackResources(*m_before);
        m_before.reset();
    }

    std::shared_ptr<const platform::ResourceTableContents> m_before;
};

[[maybe_unused]] const bool g_resourceTableStays =
    (::testing::UnitTest::GetInstance()->listeners().Append(new ResourceTableStays), true);

} // namespace
