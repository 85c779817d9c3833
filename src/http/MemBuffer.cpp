#include "src/http/MemBuffer.h"

#include <cstring>

CMemBuffer::~CMemBuffer()
{
    delete[] data;
}

char* CMemBuffer::Reserve(int n)
{
    if (data != nullptr && capacity >= n)
        return data;
    delete[] data;
    data = nullptr;
    size = 0;
    capacity = 0;
    if (n <= 0)
        return nullptr;
    data = new char[static_cast<size_t>(n)]();
    capacity = n;
    return data;
}

int CMemBuffer::Append(const char* bytes, int n)
{
    if (bytes == nullptr || n <= 0)
        return -1;
    char* block = new char[static_cast<size_t>(size) + static_cast<size_t>(n)];
    if (size > 0)
        std::memcpy(block, data, static_cast<size_t>(size));
    std::memcpy(block + size, bytes, static_cast<size_t>(n));
    delete[] data;
    data = block;
    size += n;
    capacity = size;
    return size;
}

char* CMemBuffer::Assign(const char* bytes, int n)
{
    if (n < 0 || bytes == nullptr)
        n = 0;
    if (data == nullptr || capacity < n + 1) {
        delete[] data;
        data = new char[static_cast<size_t>(n) + 1]();
        capacity = n + 1;
    }
    if (n > 0 && bytes != nullptr)
        std::memcpy(data, bytes, static_cast<size_t>(n));
    data[n] = '\0';
    size = n;
    return data;
}
