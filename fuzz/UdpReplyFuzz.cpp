// Feeds arbitrary datagrams to the reader of the UDP address reply.
#include "src/system/UdpAddressQuery.h"

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 2048)
        return 0;
    uint32_t id = 0;
    std::memcpy(&id, data, 4);
    std::vector<unsigned char> reply(data + 4, data + size);
    sockaddr_in out{};
    (void)ReadMappedAddressReply(reply.data(), static_cast<int>(reply.size()), id, &out);
    return 0;
}
