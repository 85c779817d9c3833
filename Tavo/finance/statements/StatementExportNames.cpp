/*
 * Turns text from the service into part of a file name in one pass over its bytes. The helpers
 * judge a single byte or measure a sequence, and SafeFileNamePart copies, replaces or drops what
 * they report, keeping no state between calls.
 */
#include "Tavo/finance/statements/StatementExportNames.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr size_t kNamePartLimit = 60;

bool IsForbiddenNameByte(unsigned char c)
{
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", static_cast<char>(c)) != nullptr;
}

// The length of the UTF-8 sequence that starts at pos; 0 when it is broken.
size_t Utf8SequenceAt(const std::string& text, size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t width = lead >= 0xF0 && lead <= 0xF4  ? 4
                         : lead >= 0xE0                ? 3
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                                                       : 0;
    // A lead of 0xF5 or more lands in the three-byte case above, so it is refused here. The size
    // test must precede the loop, which reads the following bytes.
    if (width == 0 || lead > 0xF4 || pos + width > text.size())
        return 0;
    for (size_t i = 1; i < width; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
            return 0;
    }
    return width;
}

} // namespace

std::string SafeFileNamePart(const std::string& text)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        const auto c = static_cast<unsigned char>(text[pos]);
        const size_t width = c < 0x80 ? 1 : Utf8SequenceAt(text, pos);
        // With 59 bytes written, a three-byte character would make 62, so the copy stops at 59.
        if (out.size() + std::max<size_t>(width, 1) > kNamePartLimit)
            break;
        if (width > 1) {
            out.append(text, pos, width);
        } else if (width == 0 || IsForbiddenNameByte(c)) {
            // A broken sequence advances by one byte, so E4 B8 41 gives "__A".
            out.push_back('_');
        } else if (!out.empty() || (c != '.' && c != ' ')) {
            out.push_back(static_cast<char>(c));
        }
        pos += std::max<size_t>(width, 1);
    }
    // A name of dots alone ("..") would name a folder above.
    if (out.find_first_not_of('.') == std::string::npos)
        return "_";
    return out;
}
