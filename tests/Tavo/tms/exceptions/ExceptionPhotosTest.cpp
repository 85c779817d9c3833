// The exception form's 上传照片: each picked picture goes to the upload dialog as a file of the
// stored exception, under the kind "exception"; other files and an unsaved exception send none.

#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/tms/exceptions/RZTMSExceptionDlg.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The service's address, which the pictures go to when the login names no file host.
class ExceptionPhotosEnvironment : public WaybillSidePageEnvironment
{
  public:
    CString GetServerAddress() const override { return "http://127.0.0.1:8089"; }
};

class ExceptionPhotosTest : public WaybillSidePageTest
{
  protected:
    void SetUp() override
    {
        WaybillSidePageTest::SetUp();
        photoEnv.client = &client;
        InstallDialogEnvironment(&photoEnv);
    }
    ExceptionPhotosEnvironment photoEnv;
};

} // namespace

TEST_F(ExceptionPhotosTest, EachPickedPictureOfAStoredExceptionGoesToTheUploadDialogAsAnExceptionPhoto)
{
    struct PhotoCase {
        const char* id;
        std::vector<std::string> picked;
        std::vector<std::pair<std::string, std::string>> uploaded; // path, picture type
    };
    const PhotoCase cases[] = {
        {"7401",
         {"/data/damage.JPG", "/data/note.txt", "/data/scan.png"},
         {{"/data/damage.JPG", "jpg"}, {"/data/scan.png", "png"}}},
        {"7402", {"/data/crate.jpeg"}, {{"/data/crate.jpeg", "jpg"}}},
        // Not stored yet: there is nothing to hang a photo on.
        {"", {"/data/damage.jpg"}, {}},
    };
    for (const PhotoCase& c : cases) {
        opened.clear();
        RecordDialogs({"CUploadDownLoadPicDlg"});
        CRZTMSExceptionDlg form(&host);
        if (*c.id != '\0')
            form.m_record.SetValue("id", c.id);
        else
            form.m_editNew = 1;
        form.SetDialogSize(600, 640);
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::PushFileAnswer(c.picked);
        // Each upload dialog runs modally; the recording stand-in is closed at once.
        for (size_t n = 0; n < c.picked.size(); ++n)
            platform::test::PushModalAnswer(IDOK);
        form.OnCommandId(0, kCmdUploadPictures);
        ASSERT_EQ(opened.size(), c.uploaded.size()) << c.id;
        for (size_t n = 0; n < c.uploaded.size(); ++n) {
            const DialogOpenArgs& args = opened[n].args;
            EXPECT_EQ(opened[n].name, "CUploadDownLoadPicDlg");
            EXPECT_EQ(args.GetField("type"), CString("exception"));
            EXPECT_EQ(args.GetField("id"), CString(c.id));
            EXPECT_EQ(args.GetField("file_path"), CString(c.uploaded[n].first.c_str()));
            EXPECT_EQ(args.GetField("media_subtype"), CString(c.uploaded[n].second.c_str()));
            EXPECT_EQ(args.mode, 1) << "upload";
            EXPECT_EQ(args.GetField("upload_url"), CString("http://127.0.0.1:8089/api/uploadfile"));
        }
        platform::test::ClearModalScript();
        form.DestroyWindow();
    }
}
