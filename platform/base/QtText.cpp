
/*
 * Converts between GBK bytes and QString by way of UTF-16, and maps positions between the two
 * forms by measuring the GBK length of the text before them.
 */
#include <QString>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"

namespace platform::qt
{

QString FromGbk(std::string_view gbk)
{
    std::u16string u = platform::GbkToUtf16String(gbk);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string ToGbk(const QString& text)
{
    return platform::Utf16ToGbkString(
        std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

int ToBytes(const QString& text, int pos)
{
    return static_cast<int>(ToGbk(text.left(pos)).size());
}

int FromBytes(const QString& text, int bytes)
{
    if (bytes < 0)
        return static_cast<int>(text.size());
    int used = 0;
    for (int i = 0; i < text.size(); ++i) {
        // An offset inside a double-byte character falls back to its start: with one ASCII letter
        // and one Chinese character, byte 2 gives position 1.
        int width = text.at(i).unicode() < 0x80 ? 1 : static_cast<int>(ToGbk(text.mid(i, 1)).size());
        if (used + width > bytes)
            return i;
        used += width;
    }
    return static_cast<int>(text.size());
}

} // namespace platform::qt
