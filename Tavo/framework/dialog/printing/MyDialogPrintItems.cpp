// Printed items with a content of their own: QR symbols of tracking pages and stored values,
// pictures, and texts with raised marks ("m^3").

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/print/PrintPictures.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

// A stored picture larger than this is not decoded.
constexpr int kMaxPictureBytes = 8 * 1024 * 1024;

// The public tracking pages' host: the "web" host of the session, else the setting.
std::string TrackingHost()
{
    std::string host = DialogEnvironment().GetHostUrl("web").str();
    if (host.empty())
        host = GetConfigValue("default_web_host").str();
    // The paths passed to TrackingUrl begin with a slash, so a trailing one here would double it.
    // A host made of slashes alone ends up empty, which counts as no host.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

// Without a host the result is empty rather than a bare path, and PrintQRCodeItem then draws no
// symbol. The query is appended as it is, so callers encode its values first.
std::string TrackingUrl(const char* path, const std::string& query)
{
    const std::string host = TrackingHost();
    return host.empty() ? std::string() : host + path + query;
}

// A null root, a missing item and an empty item all give an empty text, so callers need only test
// for emptiness.
CString DataText(const CControlItem* dataRoot, const char* name)
{
    const CControlItem* item = dataRoot != nullptr ? dataRoot->FindItemSz(name) : nullptr;
    return item != nullptr ? item->GetText() : CString();
}

} // namespace

// Picks the text by the element's name, then draws it as one symbol; each branch may leave the
// text empty.
void CMyDialog::PrintQRCodeItem(CControlItem* element, CControlItem* dataRoot, int originX, int originY,
                                double sx, double sy, CDC* dc)
{
    if (element == nullptr || dc == nullptr)
        return;
    const CRect& r = element->value_rc;
    // Template units are tenths of the unit that sx and sy scale: with sx 8 and originX 10, a left
    // of 200 becomes 200 * 8 / 10 + 10 = 170.
    const CRect box(static_cast<int>(r.left * sx / 10) + originX, static_cast<int>(r.top * sy / 10) + originY,
                    static_cast<int>(r.right * sx / 10) + originX,
                    static_cast<int>(r.bottom * sy / 10) + originY);
    std::string text;
    const CString& name = element->name;
    // Values reach the tracking address percent-encoded, so a number cannot change the query.
    auto numberPage = [&](const CString& number) {
        const char* path = m_tableName == "RZ_T_ORDER" ? "/qo.html?gn=" : "/qn.html?gn=";
        return TrackingUrl(path, UrlEncode(number.str()));
    };
    // Without an id there is no page. The department of the printed data goes before that of the
    // dialog's record; if both are empty, "did=" stays in the address without a value. The "&did="
    // is joined after encoding, so it still separates the two parameters.
    auto idPage = [&](const char* path) {
        const CString id = DataText(dataRoot, "id");
        if (id.IsEmpty())
            return std::string();
        CString department = DataText(dataRoot, "department_id");
        if (department.IsEmpty())
            department = m_record.GetValue("department_id");
        return TrackingUrl(path, UrlEncode(id.str()) + "&did=" + UrlEncode(department.str()));
    };
    // A stored text wins here, and the number's page is only the fallback; the envelope code below
    // is built from the number alone.
    if (name == "weixin_qr_code") {
        text = DataText(dataRoot, "weixin_qr_code").str();
        const CString number = DataText(dataRoot, "global_number");
        if (text.empty() && !number.IsEmpty())
            text = numberPage(number);
    } else if (name == "envelope_qr_code") {
        const CString number = DataText(dataRoot, "global_number");
        if (!number.IsEmpty())
            text = numberPage(number);
    } else if (name == "transport_qr_code") {
        text = idPage("/tk.html?id=");
    } else if (name == "drayage_qr_code") {
        text = idPage("/d.html?id=");
    } else {
        // An item found in the data decides even when its text is empty: the element's own value
        // is used only if there is no such item.
        const CControlItem* data = dataRoot != nullptr ? dataRoot->FindItemSz(name) : nullptr;
        if (data != nullptr) {
            text = data->GetText().str();
        } else {
            CString own = element->value;
            Utf8ToGbk(own);
            text = own.str();
        }
    }
    if (text.empty())
        return;
    // The symbol is square and starts at the box's top left corner: a box of 300 by 200 gets one
    // of 200, with the rest left free on the right.
    DrawQRCode(box.left, box.top, std::min(box.Width(), box.Height()), text.data(),
               static_cast<int>(text.size()), dc, 0);
}

// A nonzero scale means rect is in tenths of a millimetre; with zero it is already in the units of
// the dc.
void CMyDialog::DrawItemImage(CDC* dc, const CRect& rect, CControlItem* element, int scale)
{
    if (dc == nullptr || element == nullptr)
        return;
    if (element->picture_data == nullptr || element->picture_length <= 0 ||
        element->picture_length > kMaxPictureBytes)
        return;
    CRect target = rect;
    if (scale) {
        const double dpiX = dc->GetDeviceCaps(LOGPIXELSX);
        const double dpiY = dc->GetDeviceCaps(LOGPIXELSY);
        // An inch is 254 tenths of a millimetre, so 508 at 600 dpi becomes 1200.
        target = CRect(static_cast<int>(rect.left * dpiX / 254), static_cast<int>(rect.top * dpiY / 254),
                       static_cast<int>(rect.right * dpiX / 254), static_cast<int>(rect.bottom * dpiY / 254));
    }
    // Decoded once at the size it is drawn, and kept: pages and paints draw the same pictures
    // again and again.
    Gdiplus::Image* image = print_pictures::Picture(element->picture_data, element->picture_length,
                                                    std::abs(target.Width()), std::abs(target.Height()));
    if (image == nullptr)
        return; // a picture that does not decode is no picture
    Gdiplus::Graphics graphics(dc->GetSafeHdc());
    // The target is in device pixels; the default page unit of GDI+ depends on the device and
    // could resize the picture on a printer.
    graphics.SetPageUnit(Gdiplus::UnitPixel);
    graphics.DrawImage(image, target.left, target.top, target.Width(), target.Height());
}

// Text without a mark goes to DrawText with its full format. With a mark only the alignment bits
// of the format count, and the text is neither wrapped nor clipped to the box.
void CMyDialog::DrawSuperscriptText(CDC* dc, const CString& text, CRect box, UINT format)
{
    const int mark = text.Find('^');
    if (dc == nullptr || mark < 0) {
        if (dc != nullptr)
            dc->DrawText(text, &box, format);
        return;
    }
    // "m^3": the part after the mark stands a third of a line higher, right after the rest.
    const CString base = text.Left(mark);
    // Only the first mark splits the text; later ones are printed as part of the raised text.
    const CString raised = text.Mid(mark + 1);
    const CSize baseSize = dc->GetTextExtent(base);
    const CSize raisedSize = dc->GetTextExtent(raised);
    const int width = baseSize.cx + raisedSize.cx;
    int x = box.left;
    // DT_LEFT and DT_TOP are zero and cannot be tested, so they are the defaults. In a box from
    // 100 to 300, a width of 50 starts at 250 when right-aligned and at 175 when centred.
    if (format & DT_RIGHT)
        x = box.right - width;
    else if (format & DT_CENTER)
        x = box.left + (box.Width() - width) / 2;
    int y = box.top;
    if (format & DT_BOTTOM)
        y = box.bottom - baseSize.cy;
    else if (format & DT_VCENTER)
        y = box.top + (box.Height() - baseSize.cy) / 2;
    dc->TextOut(x, y, base);
    // The base alone sets the vertical place, so in a top-aligned box the raised part reaches
    // above the edge: with a height of 30 and y at 500 it starts at 490.
    dc->TextOut(x + baseSize.cx, y - baseSize.cy / 3, raised);
}
