// The running program on a data folder answers a copy started again on the same folder: its main
// window comes forward, restored if it was minimized. A copy on another folder is not answered.

#include "tests/Tavo/core/LoginFixture.h"

#include "Tavo/core/DataFolderLock.h"
#include "Tavo/core/TavoDlg.h"
#include "platform/system/InstanceChannel.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace come_forward_test
{

class ComeForward : public LoginFixture
{
  protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        ASSERT_EQ(mkdir(store.File("run").c_str(), 0700), 0);
        dialog = std::make_unique<CTavoDlg>(nullptr);
        dialog->SetProgramFolder(store.Folder().c_str());
        dialog->SetInstanceChannelFolder(store.File("run"));
        ASSERT_TRUE(dialog->Create(kMainTemplateId, nullptr));
        dialog->ShowWindow(SW_SHOW);
    }
};

TEST_F(ComeForward, AMinimizedProgramIsRestoredWhenStartedAgainOnItsFolder)
{
    dialog->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(dialog->IsIconic());
    EXPECT_TRUE(platform::RequestInstance(store.File("run"), DataFolderChannelName(store.Folder().c_str())));
    EXPECT_TRUE(WaitFor([&] { return dialog->IsIconic() == FALSE; }));
    EXPECT_TRUE(dialog->IsWindowVisible());
}

TEST_F(ComeForward, AnotherFolderIsNotAnswered)
{
    const std::string other = store.File("other/");
    EXPECT_NE(DataFolderChannelName(other.c_str()), DataFolderChannelName(store.Folder().c_str()));
    EXPECT_FALSE(platform::RequestInstance(store.File("run"), DataFolderChannelName(other.c_str())));
}

} // namespace come_forward_test
