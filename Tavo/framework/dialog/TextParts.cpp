/*
 * Walks the text byte by byte and cuts it at each separator that is not the second half of a
 * double-byte character.
 */
#include "Tavo/framework/dialog/TextParts.h"

#include <string>

int SplitTextByChar(const CString& text, char separator, std::vector<CString>& parts)
{
    parts.clear();
    const std::string& bytes = text.str();
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // A GBK trail byte can equal an ASCII character such as '|'. A lead byte at the very end
        // has no trail byte and is taken as a single character.
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < bytes.size()) {
            ++i; // the trail byte of a double-byte character
            continue;
        }
        if (bytes[i] == separator) {
            parts.emplace_back(bytes.substr(start, i - start).c_str());
            start = i + 1;
        }
    }
    parts.emplace_back(bytes.substr(start).c_str());
    // An empty text gives one empty part and index 0; "a,b," cut at the comma gives three parts
    // and index 2.
    return static_cast<int>(parts.size()) - 1;
}
