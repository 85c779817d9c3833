// Feeds arbitrary text to both readers of the message envelope, then writes what they read.
#include "src/params/AppMessage.h"
#include "src/system/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LogThreshold = 0; // rejected texts are expected here by the million
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool xml = (data[0] & 1) != 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CAppMessage message;
    const int r = xml ? message.FromXml(text.data(), static_cast<int>(text.size()))
                      : message.FromJson(text.c_str(), static_cast<int>(text.size()));
    if (r == 0) {
        (void)message.ToJson(false);
        (void)message.ToXml(true);
    }
    return 0;
}
