#include "src/RequestNonce.h"

#include "src/MD5Builder.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace
{

// Fills the buffer from the kernel's generator; the random device is the fallback when the
// call is not available (old kernels), never the clock.
void FillRandom(unsigned char* buffer, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = getrandom(buffer + done, size - done, 0);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (done == size)
        return;
    std::random_device device;
    for (; done < size; ++done)
        buffer[done] = static_cast<unsigned char>(device());
}

} // namespace

std::string& MakeRequestNonce(std::string& out)
{
    // Seeding from the clock gave equal keys to uploads made in the same millisecond; the key
    // keeps its hashed 32-digit form, which the server stores.
    unsigned char bytes[16];
    FillRandom(bytes, sizeof(bytes));
    std::string text;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof(hex), "%02x", b);
        text += hex;
    }
    CMD5Builder builder;
    builder.Append(text);
    out = builder.HexDigest();
    return out;
}
