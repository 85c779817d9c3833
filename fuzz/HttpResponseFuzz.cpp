// Feeds arbitrary peer bytes to the reply parser, in pieces whose sizes come from the input.
#include "src/http/HTTPClient.h"
#include "src/system/Log.h"

#include <cstddef>
#include <cstdint>

namespace
{

class FuzzClient : public CHTTPClient
{
  public:
    void Run(const uint8_t* data, size_t size)
    {
        if (size == 0)
            return;
        m_largeBody = data[0] & 1;
        const size_t piece = 1 + data[0] / 2;
        ++data;
        --size;
        for (size_t at = 0; at < size; at += piece) {
            const size_t n = size - at < piece ? size - at : piece;
            if (!AppendReceived(reinterpret_cast<const char*>(data + at), n))
                return;
            for (;;) {
                const int r = ParseResponse();
                if (r < 0)
                    return;
                if (r == 0)
                    break;
            }
        }
        (void)FinishAtClose();
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LogThreshold = 0; // parser errors are expected here by the million
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One client per run would allocate 16 MiB each time; the parser state is reset instead.
    static FuzzClient* client = new FuzzClient;
    client->Close(true);
    client->Run(data, size);
    return 0;
}
