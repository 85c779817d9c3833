/*
 * Turns LOGFONT descriptions into registered FontObj handles backed by a QFont, and converts code
 * page 936 text for Qt. The global functions, the CFont methods and the default font all end in
 * MakeFont, which maps the face name, derives an em size in pixels from lfHeight, sets the style
 * and registers the object. The CFont methods go through the global functions and attach the
 * handle they return. Text metrics are left out of creation and are filled in by the first call to
 * Metrics.
 */
#include <QtGui/QFont>
#include <QtGui/QFontMetrics>
#include <QtGui/QFontMetricsF>

#include "platform/gdi/GdiFont.h"

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/SurfaceDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gdi
{

namespace
{

// Reads obj.font without a null test, so it relies on MakeFont having set font and emPixels before
// the object gets a handle.
void FillMetrics(const FontObj& obj, TEXTMETRIC& tm)
{
    QFontMetrics fm(*obj.font);
    tm = TEXTMETRIC{};
    tm.tmAscent = fm.ascent();
    tm.tmDescent = fm.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // Internal leading is the part of the cell height beyond the em size: ascent 14 and descent 4
    // with a 12 pixel em give 18 - 12 = 6. A face whose cell is smaller than its em reports 0, not
    // a negative number.
    tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - obj.emPixels);
    tm.tmExternalLeading = std::max(0, fm.leading());
    tm.tmAveCharWidth = fm.averageCharWidth();
    tm.tmMaxCharWidth = fm.maxWidth();
    // A weight of 0 in the LOGFONT is reported as FW_NORMAL, the weight MakeFont gives the QFont
    // in that case.
    tm.tmWeight = obj.lf.lfWeight == 0 ? FW_NORMAL : obj.lf.lfWeight;
    tm.tmDigitizedAspectX = 96;
    tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmItalic = obj.lf.lfItalic;
    tm.tmUnderlined = obj.lf.lfUnderline;
    tm.tmStruckOut = obj.lf.lfStrikeOut;
    // Low bits as Windows reports them: variable pitch, vector, TrueType.
    tm.tmPitchAndFamily = static_cast<BYTE>((obj.lf.lfPitchAndFamily & 0xF0) | 0x01 | 0x02 | 0x04);
    tm.tmCharSet = obj.lf.lfCharSet;
}

} // namespace

FontObj::FontObj() : Object(Kind::Font)
{
}
FontObj::~FontObj() = default;

const TEXTMETRIC& FontObj::Metrics() const
{
    // call_once lets one caller fill the mutable cache while concurrent first callers wait, so the
    // returned reference points at finished values. It stays valid as long as the FontObj does.
    std::call_once(m_metricsRead, [this] { FillMetrics(*this, m_metrics); });
    return m_metrics;
}

QString ToQString(const char* gbk, int len)
{
    if (gbk == nullptr)
        return QString();
    // A length of zero or more is taken as given, so the text then needs no terminating zero.
    size_t n = len < 0 ? std::strlen(gbk) : static_cast<size_t>(len);
    return ToQString(std::string_view(gbk, n));
}

QString ToQString(std::string_view gbk)
{
    // Plain ASCII needs no code page work, and most measured texts are digits.
    bool ascii =
        std::all_of(gbk.begin(), gbk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Below 0x80 the bytes mean the same in Latin-1 and in code page 936. An empty view takes this
    // path as well, because all_of is true for it.
    if (ascii)
        return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
    std::u16string wide = platform::GbkToUtf16String(gbk);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

QString MapFaceName(const char* gbkFace)
{
    // Both the Chinese and the English name of a face are listed, since a LOGFONT may carry
    // either.
    static const struct {
        const char16_t* face;
        const char* family;
    } kFaces[] = {
        {u"微软雅黑", "Noto Sans CJK SC"}, {u"Microsoft YaHei", "Noto Sans CJK SC"},
        {u"黑体", "Noto Sans CJK SC"},     {u"SimHei", "Noto Sans CJK SC"},
        {u"宋体", "Noto Serif CJK SC"},    {u"SimSun", "Noto Serif CJK SC"},
        {u"Arial Black", "DejaVu Sans"},
    };
    // strnlen stops at LF_FACESIZE, so a name field filled to its last byte is not read past its
    // end.
    QString face = ToQString(gbkFace, static_cast<int>(strnlen(gbkFace, LF_FACESIZE)));
    if (face.isEmpty())
        return QStringLiteral("Noto Sans CJK SC");
    // Case is ignored, so "simsun" finds the SimSun row and gives Noto Serif CJK SC.
    for (const auto& f : kFaces)
        if (face.compare(QString::fromUtf16(f.face), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(f.family);
    // A name outside the table goes to Qt unchanged, and Qt's own font matching picks the face.
    return face;
}

namespace
{

constexpr int kDefaultPixelHeight = 12; // 9 points at 96 DPI

// A positive height asks for the cell height (ascent + descent), not the em size.
int EmPixels(const QFont& probe, LONG lfHeight)
{
    // A negative height already is the em size with its sign turned: -12 gives 12 pixels.
    if (lfHeight < 0)
        return -lfHeight;
    if (lfHeight == 0)
        return kDefaultPixelHeight;
    // The ratio of cell to em is measured on a copy at 100 pixels, which leaves the caller's font
    // untouched. If the cell is 145 pixels there, an lfHeight of 29 gives 29 * 100 / 145 = 20.
    QFont f(probe);
    f.setPixelSize(100);
    QFontMetricsF fm(f);
    qreal cell = fm.ascent() + fm.descent();
    if (cell <= 0)
        return lfHeight;
    // Rounding could bring a tiny height down to 0, which setPixelSize does not accept, hence the
    // minimum of 1.
    return std::max(1, static_cast<int>(std::lround(lfHeight * 100.0 / cell)));
}

} // namespace

HFONT MakeFont(const LOGFONT& lf)
{
    // Qt needs its application object before a QFont is constructed, so this comes first.
    platform::EnsureApplication();
    auto obj = std::make_shared<FontObj>();
    obj->lf = lf;
    // Only the stored copy is terminated by force; it is the one passed to MapFaceName below.
    obj->lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    auto font = std::make_unique<QFont>(MapFaceName(obj->lf.lfFaceName));
    // The family must be set before this call, because a positive height is converted with that
    // face's own proportions.
    int em = EmPixels(*font, lf.lfHeight);
    font->setPixelSize(em);
    // Qt weights run from 1 to 1000: 1200 becomes 1000, while 0 and below mean normal. obj->lf
    // keeps the caller's number.
    int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(static_cast<int>(lf.lfWeight), 1, 1000);
    font->setWeight(static_cast<QFont::Weight>(weight));
    font->setItalic(lf.lfItalic != 0);
    font->setUnderline(lf.lfUnderline != 0);
    font->setStrikeOut(lf.lfStrikeOut != 0);
    // GDI draws Latin and Han text glyph by glyph, unshaped. Shaped, the digits that follow
    // letters in the CJK faces go into a saved PDF without their characters, so the PDF's text
    // reads and searches without them.
    int strategy = QFont::PreferNoShaping;
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        strategy |= QFont::NoAntialias;
    font->setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
    obj->font = std::move(font);
    obj->emPixels = em;
    // Registration comes last, so no handle ever leads to a half-built font.
    return static_cast<HFONT>(Register(std::move(obj)));
}

HFONT DefaultFont()
{
    // The static initialiser runs once, even with several threads calling, and later calls return
    // the same handle.
    static const HFONT font = [] {
        LOGFONT lf{};
        lf.lfHeight = -kDefaultPixelHeight;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = GB2312_CHARSET;
        // Nine bytes are four two-byte characters and the terminating zero.
        std::memcpy(lf.lfFaceName, "\xce\xa2\xc8\xed\xd1\xc5\xba\xda", 9); // 微软雅黑 in 936
        HFONT h = MakeFont(lf);
        // The stock mark makes Unregister refuse the handle, so a caller that deletes its fonts
        // cannot take this shared one away.
        Lookup(h)->stock = true;
        return h;
    }();
    return font;
}

} // namespace platform::gdi

using namespace platform::gdi;

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (logFont == nullptr)
        return nullptr;
    return MakeFont(*logFont);
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                 DWORD quality, DWORD pitchAndFamily, LPCTSTR faceName)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = static_cast<BYTE>(italic);
    lf.lfUnderline = static_cast<BYTE>(underline);
    lf.lfStrikeOut = static_cast<BYTE>(strikeOut);
    lf.lfCharSet = static_cast<BYTE>(charSet);
    lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
    lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
    lf.lfQuality = static_cast<BYTE>(quality);
    lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    // At most LF_FACESIZE - 1 bytes go into a zeroed structure, so the name stays terminated. A
    // null name leaves it empty, which MapFaceName turns into Noto Sans CJK SC.
    if (faceName != nullptr)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return MakeFont(lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    // The leading :: picks the global function; without it the method would call itself.
    return Attach(ToGdiObj(::CreateFontIndirect(logFont)));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName)
{
    return Attach(
        ToGdiObj(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                              charSet, outPrecision, clipPrecision, quality, pitchAndFamily, faceName)));
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR faceName, CDC* dc)
{
    LOGFONT lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    // The height carries tenths of a point only until CreatePointFontIndirect converts it.
    lf.lfHeight = pointSize;
    if (faceName != nullptr)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc)
{
    if (logFont == nullptr)
        return FALSE;
    LOGFONT lf = *logFont;
    // Without a usable DC the screen's 96 DPI applies. There are 720 tenths of a point in an inch,
    // so size 90 gives 90 * 96 / 720 = 12 pixels, and at 600 DPI 75. The result is made negative
    // so that EmPixels takes it as an em size, not a cell height; a size of 0 ends at the default
    // height.
    int dpi = dc != nullptr && dc->GetSafeHdc() != nullptr ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // lfHeight holds tenths of a point here.
    lf.lfHeight = -std::abs(MulDiv(lf.lfHeight, dpi, 720));
    return CreateFontIndirect(&lf);
}
