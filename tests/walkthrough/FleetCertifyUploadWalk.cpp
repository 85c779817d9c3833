// 司机认证's document pictures: a stored driver's 身份证正面 goes up signed and the stand-in,
// which checks the signature, takes it; a text file renamed .jpg is refused before anything is
// sent.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fleet_certify_upload_walk
{

// A PNG of one white pixel, as a phone would never make it but any decoder reads it.
const unsigned char kOnePixelPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
    0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
    0xD7, 0x63, 0xF8, 0xFF, 0xFF, 0x3F, 0x00, 0x05, 0xFE, 0x02, 0xFE, 0xDC, 0xCC, 0x59,
    0xE7, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

// Shows: 司机认证's 身份证正面 sends the picture signed; a text file renamed .jpg is refused first
TEST(FleetCertifyUploadWalk, ADocumentPictureGoesUpSignedAndARenamedTextFileNever)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const std::string picture = w.Folder().File("id-front.png");
        {
            std::ofstream file(picture, std::ios::binary);
            file.write(reinterpret_cast<const char*>(kOnePixelPng), sizeof kOnePixelPng);
        }
        const std::string renamed = w.Folder().File("licence.jpg");
        {
            std::ofstream file(renamed, std::ios::binary);
            file << "driving licence number 330106198805120011\n";
        }

        w.LogIn("fleetmgr");
        OpenFarTile(w, "司机认证");
        w.Expect("13967145520");
        HWND grid = w.Grid("13967145520");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "13967145520")].cells[2].Centre());
        HWND editor = w.ExpectWindow("司机认证信息");
        ASSERT_NE(editor, nullptr);

        // The picture goes up through the upload window, signed with the session's digest.
        w.MarkCalls();
        w.Click("身份证正面", editor);
        w.ExpectFileDialog();
        w.AnswerFileDialog(picture);
        FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query["type"], "drv_id_front");
        EXPECT_EQ(upload.query["username"], "fleetmgr");
        EXPECT_FALSE(upload.result.empty());
        w.Expect("上传成功！");
        w.ExpectGone("上传成功！");
        EXPECT_FALSE(w.Find("签名错误"));

        // A text file named like a picture is refused on its bytes; nothing is sent.
        w.MarkCalls();
        w.Click("驾驶证", editor);
        w.ExpectFileDialog();
        w.AnswerFileDialog(renamed);
        w.Expect("文件不是JPG、PNG或PDF格式，上传已取消!");
        w.Key(VK_RETURN);
        EXPECT_EQ(w.Service().CallsTo("/api/uploadfile").size(), 1u);
        w.SavePng(editor, "fleet-driver-certify-upload");
    });
}

} // namespace fleet_certify_upload_walk
