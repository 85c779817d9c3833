// Parses arbitrary text as a URI, then writes it back and parses that again.
#include "src/http/URI.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CURI uri;
    if (uri.Parse(text.c_str(), static_cast<int>(text.size())) > 0) {
        const std::string written = uri.ToString();
        CURI again;
        (void)again.Parse(written.c_str(), static_cast<int>(written.size()));
        (void)uri.ToBaseUrl();
        (void)uri.Equals(again);
        CURI copy(uri);
        (void)copy.GetQueryString();
    }
    return 0;
}
