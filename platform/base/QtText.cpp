
#include <QString>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"

namespace platform::qt {

QString FromGbk(std::string_view gbk)
{
    std::u16string u = platform::GbkToUtf16String(gbk);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

std::string ToGbk(const QString& text)
{
    return platform::Utf16ToGbkString(std::u16string(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

} // namespace platform::qt
