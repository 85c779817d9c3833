/*
 * Owns a copy of a run of bytes and keeps a 0 byte after it that the length leaves out, so that a
 * buffer once set can also be read as a C string.
 */
#include "src/http/Content.h"

#include <cstring>

void CContent::Set(const char* data, int length)
{
    m_bytes.reset();
    m_length = 0;
    if (length < 0 || (data == nullptr && length > 0))
        return;
    m_bytes = std::make_unique<char[]>(static_cast<size_t>(length) + 1);
    if (length > 0)
        std::memcpy(m_bytes.get(), data, static_cast<size_t>(length));
    m_bytes[length] = '\0';
    m_length = length;
}

std::string CContent::ToString() const
{
    return m_bytes ? std::string(m_bytes.get()) : std::string();
}

void CContent::Assign(const CContent& other)
{
    // Freeing the buffer below would destroy the source when an object is assigned to itself.
    if (&other == this)
        return;
    m_bytes.reset();
    m_length = 0;
    if (other.m_bytes && other.m_length > 0)
        Set(other.m_bytes.get(), other.m_length);
}

bool CContent::NotEquals(const CContent& other) const
{
    if (m_length != other.m_length)
        return true;
    return m_length > 0 && std::memcmp(m_bytes.get(), other.m_bytes.get(), m_length) != 0;
}

void CContent::Clear()
{
    m_bytes.reset();
    m_length = 0;
}
