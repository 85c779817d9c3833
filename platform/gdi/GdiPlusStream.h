#pragma once
// A reference-counted byte stream: the IStream that pictures are read from and written to.

#include "platform/gdi/GdiPlusTypes.h"

#include <vector>

#define STREAM_SEEK_SET 0
#define STREAM_SEEK_CUR 1
#define STREAM_SEEK_END 2

union LARGE_INTEGER {
    LONGLONG QuadPart;
};
union ULARGE_INTEGER {
    ULONGLONG QuadPart;
};

class IStream
{
  public:
    IStream() = default;
    explicit IStream(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}
    IStream(const IStream&) = delete;
    IStream& operator=(const IStream&) = delete;

    ULONG AddRef();
    // Deletes the stream when the last reference goes.
    ULONG Release();
    HRESULT Read(void* buffer, ULONG count, ULONG* read);
    HRESULT Write(const void* buffer, ULONG count, ULONG* written);
    HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position);

    // Everything written so far (the stream's whole content).
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

  private:
    ~IStream() = default;
    std::vector<BYTE> m_bytes;
    size_t m_position = 0;
    ULONG m_refs = 1;
};

typedef IStream* LPSTREAM;

// A stream over a copy of the global block's bytes (an empty stream for a null block);
// deleteOnRelease frees the block at once, since the stream no longer needs it.
HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, LPSTREAM* stream);
// A stream over a copy of the given bytes.
IStream* SHCreateMemStream(const BYTE* data, UINT size);
