/*
 * Keeps a stream as a byte vector with a single position shared by reading and writing, so a
 * reader must seek back after writing. Both factory functions copy their input, which therefore
 * need not outlive the stream, and hand the caller the first reference, to be given up with
 * Release.
 */
#include "platform/gdi/GdiPlusStream.h"

#include "platform/system/ClipboardMemory.h"

#include <algorithm>
#include <cstring>

bool GUID::operator==(const GUID& o) const
{
    return Data1 == o.Data1 && Data2 == o.Data2 && Data3 == o.Data3 &&
           std::memcmp(Data4, o.Data4, sizeof Data4) == 0;
}

ULONG IStream::AddRef()
{
    return ++m_refs;
}

ULONG IStream::Release()
{
    // Kept in a local because m_refs is gone once the object deletes itself.
    ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

HRESULT IStream::Read(void* buffer, ULONG count, ULONG* read)
{
    // The min stops the unsigned subtraction from wrapping when the position lies past the end: 10
    // bytes at position 12 leave 0.
    size_t available = m_bytes.size() - std::min(m_position, m_bytes.size());
    size_t n = std::min<size_t>(count, available);
    if (n > 0)
        std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    if (read != nullptr)
        *read = static_cast<ULONG>(n);
    // A short read still delivers its bytes: asking for 4 with 2 left copies 2 and returns
    // S_FALSE.
    return n == count ? S_OK : S_FALSE;
}

HRESULT IStream::Write(const void* buffer, ULONG count, ULONG* written)
{
    if (buffer == nullptr && count > 0)
        return E_INVALIDARG;
    // Grows when the write passes the end; any gap left by a seek is filled with zeros.
    if (m_position + count > m_bytes.size())
        m_bytes.resize(m_position + count);
    if (count > 0)
        std::memcpy(m_bytes.data() + m_position, buffer, count);
    m_position += count;
    if (written != nullptr)
        *written = count;
    return S_OK;
}

HRESULT IStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position)
{
    LONGLONG base = 0;
    switch (origin) {
    case STREAM_SEEK_SET:
        base = 0;
        break;
    case STREAM_SEEK_CUR:
        base = static_cast<LONGLONG>(m_position);
        break;
    case STREAM_SEEK_END:
        base = static_cast<LONGLONG>(m_bytes.size());
        break;
    default:
        return E_INVALIDARG;
    }
    LONGLONG target = base + move.QuadPart;
    // Checked before m_position changes, so a failed seek leaves the stream where it was.
    if (target < 0)
        return E_INVALIDARG;
    m_position = static_cast<size_t>(target);
    if (position != nullptr)
        position->QuadPart = static_cast<ULONGLONG>(target);
    return S_OK;
}

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, LPSTREAM* stream)
{
    if (stream == nullptr)
        return E_INVALIDARG;
    std::vector<BYTE> bytes;
    if (block != nullptr) {
        const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
        if (p == nullptr)
            return E_INVALIDARG;
        bytes.assign(p, p + GlobalSize(block));
        GlobalUnlock(block);
        if (deleteOnRelease)
            GlobalFree(block);
    }
    *stream = new IStream(std::move(bytes));
    return S_OK;
}

IStream* SHCreateMemStream(const BYTE* data, UINT size)
{
    if (data == nullptr && size > 0)
        return nullptr;
    return new IStream(std::vector<BYTE>(data, data + size));
}
