#include "Tavo/controls/grid/RowPool.h"

#include <new>

namespace
{
constexpr size_t kAlign = alignof(std::max_align_t);
size_t Rounded(size_t bytes)
{
    return (bytes + kAlign - 1) / kAlign * kAlign;
}
} // namespace

CRowPool::~CRowPool()
{
    for (char* block : m_blocks)
        ::operator delete(block);
}

void* CRowPool::Allocate(size_t bytes)
{
    bytes = Rounded(bytes);
    if (bytes > kLargest)
        return ::operator new(bytes);
    ++m_live;
    if (m_freePieces != 0) {
        const auto found = m_free.find(bytes);
        if (found != m_free.end() && !found->second.empty()) {
            void* block = found->second.back();
            found->second.pop_back();
            --m_freePieces;
            return block;
        }
    }
    if (m_blocks.empty() || m_used + bytes > kBlockBytes) {
        if (!m_blocks.empty())
            ++m_current;
        if (m_current == m_blocks.size())
            m_blocks.push_back(static_cast<char*>(::operator new(kBlockBytes)));
        m_used = 0;
    }
    void* block = m_blocks[m_current] + m_used;
    m_used += bytes;
    return block;
}

void CRowPool::Free(void* block, size_t bytes)
{
    if (block == nullptr)
        return;
    bytes = Rounded(bytes);
    if (bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    if (--m_live == 0) {
        FreeAll();
        return;
    }
    m_free[bytes].push_back(block);
    ++m_freePieces;
}

void CRowPool::FreeAll()
{
    for (auto& entry : m_free)
        entry.second.clear();
    m_freePieces = 0;
    m_live = 0;
    m_current = 0;
    m_used = 0;
}
