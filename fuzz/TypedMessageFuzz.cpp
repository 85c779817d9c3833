// Feeds arbitrary bytes to the full typed message parser, then writes what it read and reads
// that again.
#include "src/http/HTTPMessage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that any read past the end is caught.
    std::vector<char> text(data, data + size);
    CHTTPMessage message;
    if (message.Parse(text.data(), static_cast<int>(text.size())) < 0)
        return 0;
    const std::string written = message.ToString();
    CHTTPMessage again;
    (void)again.Parse(written.data(), static_cast<int>(written.size()));
    CHTTPMessage copy(message);
    (void)copy.ToString();
    return 0;
}
