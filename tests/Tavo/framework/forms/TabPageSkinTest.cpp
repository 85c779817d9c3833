// Pages of sub-sheets: their inner margins and plain background.

#include "Tavo/framework/forms/RZSubSheetPage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

namespace
{

TEST(TabPageSkinTest, SubSheetPageHasInnerMarginsAndAPlainBackground)
{
    platform::test::EnsureApplication();
    CRZSubSheetPage page(nullptr);
    EXPECT_EQ(page.m_buttonMargin[0], 10);
    EXPECT_EQ(page.m_buttonMargin[1], 20);
    EXPECT_EQ(page.m_buttonMargin[2], 10);
    EXPECT_EQ(page.m_backgroundBitmap, nullptr);
}

} // namespace
