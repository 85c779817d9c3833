#include "Tavo/print/ScreenFonts.h"

#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"

#include <cstring>

namespace
{

int CollectFamily(const LOGFONT* logFont, const TEXTMETRIC* /*metric*/, DWORD /*fontType*/, LPARAM lParam)
{
    auto* names = reinterpret_cast<std::vector<CString>*>(lParam);
    const CString face(logFont->lfFaceName);
    // The system reports a family once per script it writes; the lists want it once.
    for (const CString& known : *names) {
        if (known == face)
            return 1;
    }
    if (!face.IsEmpty())
        names->push_back(face);
    return 1;
}

} // namespace

std::vector<CString> ScreenFontFamilies()
{
    std::vector<CString> names;
    CClientDC screen(nullptr);
    LOGFONT filter{};
    filter.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesEx(screen.GetSafeHdc(), &filter, &CollectFamily, reinterpret_cast<LPARAM>(&names), 0);
    return names;
}
