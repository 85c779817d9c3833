#include "src/text/PathParts.h"

#include <cctype>

std::string GetDirectoryPart(const std::string& path)
{
    const bool drive =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) != 0;
    // A backslash can be the second byte of a double-byte (code page 936) character: only the
    // byte after a single-byte character or a full pair is a separator.
    size_t end = drive ? 2 : 0;
    for (size_t i = end; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < path.size()) {
            ++i;
            continue;
        }
        if (path[i] == '\\' || path[i] == '/')
            end = i + 1;
    }
    return path.substr(0, end);
}
