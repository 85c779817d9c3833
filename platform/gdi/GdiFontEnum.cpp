// The font family list, from Qt's font database.

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QFontDatabase>

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/SurfaceDC.h"

#include <cstring>
#include <string>

namespace
{

// Goes by the writing systems Qt lists for the family. Any charset other than the two tested,
// DEFAULT_CHARSET among them, lets every family through.
bool WritesCharSet(const QString& family, BYTE charSet)
{
    if (charSet == GB2312_CHARSET)
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
    if (charSet == ANSI_CHARSET)
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
    return true;
}

// The family's name in code page 936, empty when it has no exact form there or does not fit a
// LOGFONT: a font the program could not name again is not offered.
std::string GbkName(const QString& family)
{
    QByteArray utf8 = family.toUtf8();
    std::string gbk = platform::Utf8ToGbkString(std::string_view(utf8.constData(), utf8.size()));
    // Converting back and comparing catches characters that were replaced on the way. The longest
    // name accepted is LF_FACESIZE - 1 bytes, which leaves room for the terminating zero.
    if (gbk.size() >= LF_FACESIZE || platform::GbkToUtf8String(gbk) != utf8.toStdString())
        return {};
    return gbk;
}

} // namespace

int EnumFontFamiliesEx(HDC, LPLOGFONT logFont, FONTENUMPROC proc, LPARAM lParam, DWORD)
{
    if (proc == nullptr)
        return 0;
    platform::EnsureApplication();
    // A null logFont filters nothing, just like an empty name with DEFAULT_CHARSET.
    std::string wanted = logFont != nullptr ? std::string(logFont->lfFaceName) : std::string();
    BYTE charSet = logFont != nullptr ? logFont->lfCharSet : static_cast<BYTE>(DEFAULT_CHARSET);
    int last = 0;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || !WritesCharSet(family, charSet))
            continue;
        std::string name = GbkName(family);
        if (name.empty() || (!wanted.empty() && name != wanted))
            continue;
        bool chinese = QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
        bool fixed = QFontDatabase::isFixedPitch(family);
        LOGFONT lf{};
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = chinese ? GB2312_CHARSET : ANSI_CHARSET;
        lf.lfPitchAndFamily = fixed ? FIXED_PITCH : VARIABLE_PITCH;
        // The terminator comes from the zeroed structure, as GbkName keeps the name shorter than
        // the field.
        std::memcpy(lf.lfFaceName, name.data(), name.size());
        // Only weight, charset and pitch are filled in; the sizes stay 0 because no font is made
        // here.
        TEXTMETRIC tm{};
        tm.tmWeight = FW_NORMAL;
        tm.tmCharSet = lf.lfCharSet;
        tm.tmPitchAndFamily = fixed ? 0 : 1; // TMPF_FIXED_PITCH set means variable pitch
        DWORD type = QFontDatabase::isScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        // Both structures live for this one iteration, so proc must copy what it wants to keep.
        last = proc(&lf, &tm, type, lParam);
        if (last == 0)
            break;
    }
    return last;
}
