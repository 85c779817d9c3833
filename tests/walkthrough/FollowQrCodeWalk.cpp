// 扫码关注 from the waybill editor: with no consignor the button opens nothing; with one it shows
// the follow QR code of the consignor's link, which a phone's scanner reads back exactly, and
// each opening asks the service again.

#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <string>
#include <vector>

namespace follow_qr_code_walk
{

constexpr const char* kFollowConsignor = "杭州天禾电器有限公司";
constexpr const char* kFollowLink =
    "https://mp.weixin.qq.com/cgi-bin/showqrcode?ticket="
    "gQHb8DwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAyTWZ0T3M1bGNmRzMxMDAwMDAwN3QAAgQ";

// What a scanner reads from the window's picture: the QR symbols' bytes as they are.
std::vector<std::string> ScanFollowCodes(const platform::test::Snapshot& shot)
{
    using namespace zbar;
    std::vector<unsigned char> gray(shot.argb.size());
    for (size_t i = 0; i < shot.argb.size(); ++i) {
        const uint32_t p = shot.argb[i];
        gray[i] = static_cast<unsigned char>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
    }
    std::vector<std::string> found;
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(shot.width), static_cast<unsigned>(shot.height));
    zbar_image_set_data(image, gray.data(), gray.size(), nullptr);
    if (zbar_scan_image(scanner, image) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s))
            found.emplace_back(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s));
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// Shows: the waybill editor's 点击扫码关注 shows the typed consignor's follow QR code, each time afresh
TEST(FollowQrCodeWalk, TheWaybillEditorShowsTheConsignorsFollowCodeEachTimeAfresh)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        (void)OpenWaybills(w);
        w.Click("开单");
        HWND editor = w.Root(w.Expect("运单录入").window);
        w.Expect("发货单位:", editor);

        // No consignor yet: nothing opens and nothing is asked.
        const size_t asked = w.Service().CallsTo("/api/wx/qrcode/get").size();
        w.Click("点击扫码关注", editor);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Window("发货人扫码关注"), nullptr);
        EXPECT_EQ(w.Service().CallsTo("/api/wx/qrcode/get").size(), asked);

        w.TypeInto("发货单位:", kFollowConsignor);
        // Tab closes the name history the typing opened.
        w.Key(VK_TAB);
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(opening);
            w.MarkCalls();
            w.Click("点击扫码关注", editor);
            const HWND dialog = w.ExpectWindow("发货人扫码关注");
            ASSERT_NE(dialog, nullptr);
            const FakeCall call = w.ExpectCall("/api/wx/qrcode/get");
            CAPPParamItem sent;
            ASSERT_TRUE(ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())));
            EXPECT_EQ(sent.GetChildValue("customer_name"), platform::GbkToUtf8String(kFollowConsignor));
            EXPECT_EQ(sent.GetChildValue("rows"), "1");
            std::vector<std::string> codes;
            (void)w.WaitFor([&] { return !(codes = ScanFollowCodes(w.Render(dialog))).empty(); });
            if (opening == 0)
                w.SavePng(dialog, "follow-qr-code");
            ASSERT_EQ(codes.size(), 1U);
            EXPECT_EQ(codes.front(), kFollowLink);
            // The caption's close button; the dialog has no buttons of its own.
            w.Click("×", dialog);
            w.ExpectGone("发货人扫码关注");
        }
        EXPECT_EQ(w.Service().CallsTo("/api/wx/qrcode/get").size(), asked + 2);
        waybill_editor_steps::LeaveUnsavedWaybill(w, editor);
    });
}

} // namespace follow_qr_code_walk
