// The follow QR code against the fake service: the consignor's link asked afresh on each opening,
// drawn as a symbol that a scanner reads back to the link's exact bytes whatever was drawn
// before, and an empty square for a refused query, a reply without rows or without a link.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"
#include "tests/Tavo/framework/dialog/BarcodeScan.h"

#include "Tavo/finance/cash/RZQRCodeDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiDC.h"
#include "src/params/ParamItem.h"

#include <qrencode.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Open creates the dialog against the fake service and returns it once its query has arrived and
// the pending work is done. Link and Square then read the dialog's url item for the text it holds
// and the rectangle it occupies, while a rendered snapshot supplies the pixels. Those pixels are
// judged in two ways: QRGray prepares them for a barcode scan, and DarkBox measures where black
// was drawn. The fake service is shared by the cases of a test, so call counts are taken relative
// to an earlier count and arranged replies are undone after use.
constexpr const char* kQRTianhe =
    "https://mp.weixin.qq.com/cgi-bin/showqrcode?ticket="
    "gQHb8DwAAAAAAAAAAS5odHRwOi8vd2VpeGluLnFxLmNvbS9xLzAyTWZ0T3M1bGNmRzMxMDAwMDAwN3QAAgQ";

// In C++20 a u8 literal is made of char8_t and does not convert to std::string; the cast passes
// its UTF-8 bytes on unchanged.
std::string QRU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// One byte per pixel in the snapshot's own order, so its width and height still describe the
// result. Alpha is dropped and the three colours are averaged: 0xFFFF0000 gives 255 / 3 = 85.
std::vector<unsigned char> QRGray(const platform::test::Snapshot& shot)
{
    std::vector<unsigned char> gray(shot.argb.size());
    for (size_t i = 0; i < shot.argb.size(); ++i) {
        const uint32_t p = shot.argb[i];
        gray[i] = static_cast<unsigned char>((((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3);
    }
    return gray;
}

// The box of the dark pixels inside rect; empty when there are none.
CRect DarkBox(const platform::test::Snapshot& shot, const CRect& rect)
{
    CRect box(0, 0, 0, 0);
    bool any = false;
    for (int y = rect.top; y < rect.bottom && y < shot.height; ++y)
        for (int x = rect.left; x < rect.right && x < shot.width; ++x) {
            // Exact black counts and nothing else, so grey or coloured pixels never widen the box.
            if (shot.Pixel(x, y) != RGB(0, 0, 0))
                continue;
            // The first hit replaces the zero box; otherwise the minimums below would stay at 0. A
            // lone pixel at (50, 50) gives (50, 50, 51, 51), right and bottom being exclusive.
            if (!any)
                box.SetRect(x, y, x + 1, y + 1);
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
            any = true;
        }
    return box;
}

class QRCodeDlgTest : public StatementListTest
{
  protected:
    std::unique_ptr<CRZQRCodeDlg> Open(const std::string& consignor)
    {
        // Counted before the dialog exists, so a later opening in the same test cannot be
        // satisfied by an earlier call.
        const size_t before = fake.CallsTo(CRZQRCodeDlg::kQueryPath).size();
        auto dialog = std::make_unique<CRZQRCodeDlg>(&host);
        dialog->SetDialogSize(320, 360);
        // The name goes into the record before Create, so it is already there when the query is
        // built.
        dialog->m_record.SetValue("customer_name", consignor.c_str());
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo(CRZQRCodeDlg::kQueryPath).size() > before; }, 5000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static CString Link(CRZQRCodeDlg& dialog)
    {
        const CControlItem* url = dialog.FindItemIn(CRZQRCodeDlg::kTable, "url");
        // A missing item reads as "(none)", which keeps it distinct from an item whose link is
        // empty.
        return url != nullptr ? url->GetValue() : CString("(none)");
    }
    static CRect Square(CRZQRCodeDlg& dialog)
    {
        const CControlItem* url = dialog.FindItemIn(CRZQRCodeDlg::kTable, "url");
        return url != nullptr ? url->value_rc : CRect();
    }
};

TEST_F(QRCodeDlgTest, TheLinkIsAskedForTheConsignorAndScansBackToItsExactBytes)
{
    // A symbol drawn before with another error-correction level leaves nothing behind.
    {
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&memory, 200, 200);
        CBitmap* old = memory.SelectObject(&bitmap);
        CMyDialog::DrawQRCode(0, 0, 200, "earlier label", 13, &memory, QR_ECLEVEL_H);
        // The old bitmap goes back first because bitmap is destroyed before memory, and GDI does
        // not delete a bitmap still selected into a DC.
        memory.SelectObject(old);
    }
    const std::string consignor = QRU8(u8"杭州天禾电器有限公司");
    auto dialog = Open(consignor);
    const auto calls = fake.CallsTo(CRZQRCodeDlg::kQueryPath);
    CAPPParamItem sent;
    ASSERT_TRUE(ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size())));
    EXPECT_EQ(sent.GetChildValue("customer_name"), consignor);
    EXPECT_EQ(sent.GetChildValue("offset"), "0");
    EXPECT_EQ(sent.GetChildValue("rows"), "1");
    EXPECT_EQ(Link(*dialog), kQRTianhe);
    EXPECT_EQ(dialog->GetCaptionText(), "发货人扫码关注");
    EXPECT_EQ(Square(*dialog), CRect(50, 50, 270, 270));

    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    const std::vector<ScannedCode> codes = ScanGray(QRGray(shot), shot.width, shot.height);
    ASSERT_EQ(codes.size(), 1U);
    EXPECT_EQ(codes[0].type, "QR-Code");
    EXPECT_EQ(codes[0].data, kQRTianhe);
    // 8-bit mode at the lowest level: the symbol of that encoding, whole modules from the corner.
    QRcode* expected = QRcode_encodeData(static_cast<int>(std::string(kQRTianhe).size()),
                                         reinterpret_cast<const unsigned char*>(kQRTianhe), 0, QR_ECLEVEL_L);
    ASSERT_NE(expected, nullptr);
    // Integer division gives whole pixels per module, and the remainder stays blank at the right
    // and bottom. A symbol 45 modules wide would get 220 / 45 = 4 pixels each and cover 180 of the
    // 220.
    const int module = 220 / expected->width;
    // The form starts under the caption band.
    const int top = 50 + dialog->m_captionHeight;
    // The search starts ten pixels left of the expected edge, so a symbol drawn too far left shows
    // up instead of being clipped to the right answer.
    const CRect dark = DarkBox(shot, CRect(40, 40, 300, 340));
    EXPECT_EQ(dark.left, 50);
    EXPECT_EQ(dark.top, top);
    EXPECT_EQ(dark.Width(), expected->width * module);
    EXPECT_EQ(dark.Height(), expected->width * module);
    // The checks since the allocation was confirmed are EXPECTs, which do not return on failure,
    // so the symbol is always freed here.
    QRcode_free(expected);
    if (const char* shots = std::getenv("TAVO_SHOT_DIR"))
        (void)shot.SavePng((std::string(shots) + "/follow_qr_code.png").c_str());
    dialog->DestroyWindow();

    // Nothing is kept between openings: the link is asked again.
    const size_t before = fake.CallsTo(CRZQRCodeDlg::kQueryPath).size();
    auto again = Open(consignor);
    // Exactly one more call: a cached link would add none, a repeated query more than one.
    EXPECT_EQ(fake.CallsTo(CRZQRCodeDlg::kQueryPath).size(), before + 1);
    EXPECT_EQ(Link(*again), kQRTianhe);
    again->DestroyWindow();
}

TEST_F(QRCodeDlgTest, WithoutALinkTheSquareStaysEmpty)
{
    struct Case {
        const char* name;
        std::function<void(FakeService&)> arrange;
    };
    const Case cases[] = {
        {"a consignor without a link", [](FakeService&) {}},
        {"a row without a url",
         [](FakeService& service) {
             service.ServePath(CRZQRCodeDlg::kQueryPath, [](const CAPPParamItem&) {
                 return std::string(R"({"code":"0","items":[{"customer_name":"x","url":""}],"rows":"1"})");
             });
         }},
        {"a refused query",
         [](FakeService& service) {
             service.FailPath(CRZQRCodeDlg::kQueryPath, FakeFault::ServiceError, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(fake);
        // The refusal's message box is answered.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        auto dialog = Open(QRU8(u8"温州瓯江鞋业有限公司"));
        // An action that no box has used is dropped here, so it cannot answer a box of a later
        // case.
        platform::test::ClearModalScript();
        // This also proves that the url item exists, without which Square would be empty and the
        // pixel check below would pass with nothing examined.
        EXPECT_EQ(Link(*dialog), "");
        const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
        CRect square = Square(*dialog);
        // Item rectangles count from the form but the snapshot includes the caption, so the square
        // moves down by the caption's height.
        square.OffsetRect(0, dialog->m_captionHeight);
        EXPECT_EQ(DarkBox(shot, square).Width(), 0);
        dialog->DestroyWindow();
        // Both the failure and the served reply are withdrawn, so the next case starts from the
        // service's default behaviour.
        fake.ClearFailures();
        fake.ServePath(CRZQRCodeDlg::kQueryPath, nullptr);
    }
}

} // namespace
