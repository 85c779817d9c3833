#include "Tavo/finance/StatementExportNames.h"

#include <cstring>

namespace
{

constexpr size_t kNamePartLimit = 60;

bool IsForbiddenNameByte(unsigned char c)
{
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", static_cast<char>(c)) != nullptr;
}

} // namespace

std::string SafeFileNamePart(const std::string& text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        // A lead byte of the double-byte code page takes its trail byte with it, whatever it is.
        const size_t width = (c >= 0x81 && c <= 0xFE && pos + 1 < text.size()) ? 2 : 1;
        if (out.size() + width > kNamePartLimit)
            break;
        if (width == 2) {
            out.append(text, pos, 2);
        } else if (IsForbiddenNameByte(c) || c >= 0x80) {
            out.push_back('_');
        } else if (!out.empty() || (c != '.' && c != ' ')) {
            out.push_back(static_cast<char>(c));
        }
        pos += width;
    }
    // A name of dots alone ("..") would name a folder above.
    if (out.find_first_not_of('.') == std::string::npos)
        return "_";
    return out;
}
