#include "src/crypto/OsRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <random>

// The kernel's generator; the random device is the fallback when the call is not available
// (old kernels), never the clock.
void FillOsRandom(unsigned char* buffer, size_t size)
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
