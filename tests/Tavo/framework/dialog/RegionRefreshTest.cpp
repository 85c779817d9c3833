// 更新省市 (command 1388) on any dialog asks the environment for the region tree again, once per
// press, and reports the command handled.

#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include "Tavo/framework/dialog/MyDialog.h"

#include <gtest/gtest.h>

namespace
{

class CRegionCountingEnvironment : public TestEnvironment
{
  public:
    void RefreshRegions() override { ++refreshes; }
    int refreshes = 0;
};

class RegionRefreshTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&regions);
    }
    CRegionCountingEnvironment regions;
};

TEST_F(RegionRefreshTest, EachPressAsksForTheRegionsOnce)
{
    CMyDialog dialog(kTestTemplate, nullptr);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    EXPECT_EQ(dialog.OnCommandId(0, 1388), 1);
    EXPECT_EQ(regions.refreshes, 1);
    EXPECT_EQ(dialog.OnCommandId(0, 1388), 1);
    EXPECT_EQ(regions.refreshes, 2);
    dialog.DestroyWindow();
}

} // namespace
