#include "src/http/TransferBuffer.h"

#include <limits>

size_t AppendToBuffer(const void* data, size_t size, size_t count, void* buffer)
{
    auto* bytes = static_cast<std::string*>(buffer);
    if (bytes == nullptr || (count != 0 && size > std::numeric_limits<size_t>::max() / count))
        return 0;
    const size_t length = size * count;
    if (length == 0)
        return 0;
    if (data == nullptr || length > bytes->max_size() - bytes->size())
        return 0;
    bytes->append(static_cast<const char*>(data), length);
    return length;
}
