/*
 * Reads rows straight out of a SQLite database image held in memory, without SQLite's own b-tree
 * code, so that rows on intact pages stay within reach when other pages are damaged. The
 * constructor settles the page size, mends header fields, then reads the free list and the schema,
 * in that order. ReadRows takes a table's leaves from its tree first, then unclaimed leaf pages
 * whose rows have the right column count. Rows pass through ReadLeaf, ReadPayload and
 * DecodeRecord, and one that fails is dropped without ending its leaf.
 */
#include "Tavo/store/StoreSalvage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

constexpr char kMagic[] = "SQLite format 3";
constexpr size_t kHeaderSize = 100;
constexpr int kLeastPageSize = 512;
constexpr int kMostPageSize = 65536;
// Pages looked at when the header's page size is tried against the file.
constexpr unsigned kPagesTried = 64;

// The first byte of a b-tree page's header; rows come from table leaves, while inner pages only
// lead to children.
constexpr unsigned char kTableLeaf = 0x0D;
constexpr unsigned char kTableInner = 0x05;
constexpr unsigned char kIndexLeaf = 0x0A;
constexpr unsigned char kIndexInner = 0x02;

// The format's numbers are big-endian: bytes 0x10 0x00 give 4096.
unsigned Big16(const unsigned char* at)
{
    return (unsigned{at[0]} << 8) | at[1];
}

unsigned Big32(const unsigned char* at)
{
    return (unsigned{at[0]} << 24) | (unsigned{at[1]} << 16) | (unsigned{at[2]} << 8) | at[3];
}

// SQLite's variable-length integer; false when it runs past the end.
bool ReadVarint(const unsigned char*& at, const unsigned char* end, sqlite3_uint64& value)
{
    value = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const unsigned char byte = *at++;
        // The ninth byte gives all eight of its bits, which brings eight groups of seven to 64.
        // Earlier bytes carry seven bits and a continuation flag, so 0x81 0x00 reads as 128.
        if (i == 8) {
            value = (value << 8) | byte;
            return true;
        }
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

bool IsPageType(unsigned char type)
{
    return type == kTableLeaf || type == kTableInner || type == kIndexLeaf || type == kIndexInner;
}

// Decodes a record (its header of serial types, then the values); false when it does not add up.
bool DecodeRecord(const std::string& payload, std::vector<SalvagedValue>& values)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(payload.data());
    const unsigned char* end = begin + payload.size();
    const unsigned char* at = begin;
    sqlite3_uint64 headerSize = 0;
    if (!ReadVarint(at, end, headerSize) || headerSize > payload.size() || headerSize < 1)
        return false;
    const unsigned char* headerEnd = begin + headerSize;
    const unsigned char* body = headerEnd;
    while (at < headerEnd) {
        sqlite3_uint64 serial = 0;
        // Bounded by the header's end, not the payload's, so that a cut-off type cannot borrow
        // bytes from the values.
        if (!ReadVarint(at, headerEnd, serial))
            return false;
        SalvagedValue value;
        size_t size = 0;
        if (serial == 0) {
            value.type = SQLITE_NULL;
        } else if (serial <= 6 || serial == 7) {
            // Types 1 to 6 are integers of 1, 2, 3, 4, 6 and 8 bytes, and 7 is an 8-byte float.
            static constexpr size_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8};
            size = kSizes[serial];
            if (body + size > end)
                return false;
            sqlite3_uint64 bits = 0;
            for (size_t i = 0; i < size; ++i)
                bits = (bits << 8) | body[i];
            if (serial == 7) {
                value.type = SQLITE_FLOAT;
                // The loop has folded the big-endian bytes into a host integer, so its bits can be
                // copied as they are into the double.
                std::memcpy(&value.real, &bits, sizeof value.real);
            } else {
                value.type = SQLITE_INTEGER;
                // Sign-extend from the stored width.
                const unsigned shift = static_cast<unsigned>(64 - size * 8);
                // A single byte 0xFF is shifted up by 56 and back down to give -1; eight bytes
                // already fill the integer.
                value.integer = shift == 0 ? static_cast<sqlite3_int64>(bits)
                                           : static_cast<sqlite3_int64>(bits << shift) >> shift;
            }
        } else if (serial == 8 || serial == 9) {
            // These two types are the values 0 and 1 themselves and take no bytes from the body.
            value.type = SQLITE_INTEGER;
            value.integer = serial == 9 ? 1 : 0;
        } else if (serial >= 12) {
            // Even types are blobs and odd ones text; the integer division serves both, so type 23
            // is a text of 5 bytes.
            size = static_cast<size_t>((serial - 12) / 2);
            // Compared with what is left instead of added to the pointer, because a damaged type
            // can claim an enormous length.
            if (size > static_cast<size_t>(end - body))
                return false;
            value.type = serial % 2 == 0 ? SQLITE_BLOB : SQLITE_TEXT;
            value.bytes.assign(reinterpret_cast<const char*>(body), size);
        } else {
            return false; // 10 and 11 are reserved
        }
        body += size;
        values.push_back(std::move(value));
    }
    // The values must end exactly where the payload does. On false the vector may be partly
    // filled, so its content counts only on true.
    return body == end;
}

} // namespace

// An image shorter than the header, or one for which no page size can be settled, is kept but not
// parsed.
CStoreSalvage::CStoreSalvage(std::string bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.size() < kHeaderSize)
        return;
    FindPageSize();
    if (m_pageSize == 0)
        return;
    // The header SQLite needs to open the copy: its name, the page size, format and payload fractions.
    std::memcpy(m_bytes.data(), kMagic, sizeof kMagic);
    auto* header = reinterpret_cast<unsigned char*>(m_bytes.data());
    // The two-byte field cannot hold 65536, which the format writes as 1; a size of 4096 goes in
    // as the bytes 16 and 0.
    header[16] = static_cast<unsigned char>(m_pageSize == kMostPageSize ? 0 : (m_pageSize >> 8) & 0xFF);
    header[17] = static_cast<unsigned char>(m_pageSize == kMostPageSize ? 1 : m_pageSize & 0xFF);
    if (header[18] != 1 && header[18] != 2)
        header[18] = 1;
    if (header[19] != 1 && header[19] != 2)
        header[19] = 1;
    header[21] = 64;
    header[22] = 32;
    header[23] = 32;
    // Byte 20 counts the bytes reserved at the end of every page; cells and overflow data stop
    // before them.
    m_usable = m_pageSize - header[20];
    m_pages = static_cast<unsigned>(m_bytes.size() / static_cast<size_t>(m_pageSize));
    // Page numbers start at 1, so the extra element makes m_pages itself a valid index.
    m_free.assign(m_pages + 1, false);
    m_reached.assign(m_pages + 1, false);
    // Must come before ReadSchema: CollectLeaves skips the pages marked free here, which may still
    // hold rows deleted long ago.
    ReadFreeList();
    ReadSchema();
}

void CStoreSalvage::FindPageSize()
{
    const auto* header = reinterpret_cast<const unsigned char*>(m_bytes.data());
    const unsigned stated = Big16(header + 16) == 1 ? kMostPageSize : Big16(header + 16);
    // The size that makes the most of the first pages start as a b-tree page; the stated one
    // when it fits as well as any.
    int best = 0;
    unsigned bestScore = 0;
    for (int size = kLeastPageSize; size <= kMostPageSize; size *= 2) {
        // A file cut short keeps its whole pages.
        if (m_bytes.size() < static_cast<size_t>(size) * 2)
            continue;
        const unsigned pages = static_cast<unsigned>(m_bytes.size() / static_cast<size_t>(size));
        unsigned score = 0;
        // Page 1 is left out because it starts with the file header, not with a page type.
        for (unsigned page = 2; page <= pages && page < 2 + kPagesTried; ++page)
            score += IsPageType(static_cast<unsigned char>(m_bytes[(page - 1) * static_cast<size_t>(size)]))
                         ? 1
                         : 0;
        // The first size that fits is taken even with a score of 0. After that only a higher score
        // replaces it, or an equal one at the stated size: if 1024 and 4096 tie and 4096 is
        // stated, 4096 wins, and if neither is stated the smaller stays.
        if (score > bestScore || (score == bestScore && static_cast<unsigned>(size) == stated) || best == 0) {
            best = size;
            bestScore = score;
        }
    }
    // When no page was recognised, only the header's own size is believed; otherwise 0 tells the
    // constructor and ReadRows to stop.
    if (static_cast<unsigned>(best) != stated && bestScore == 0)
        best = 0;
    m_pageSize = best;
}

const unsigned char* CStoreSalvage::PageAt(unsigned page) const
{
    // Page numbers come from the image itself, so one out of range gives null instead of a pointer
    // outside the buffer.
    if (page == 0 || page > m_pages)
        return nullptr;
    return reinterpret_cast<const unsigned char*>(m_bytes.data()) +
           (page - 1) * static_cast<size_t>(m_pageSize);
}

bool CStoreSalvage::IsTableLeaf(unsigned page) const
{
    const unsigned char* at = PageAt(page);
    // On page 1 the b-tree header follows the 100-byte file header.
    return at != nullptr && at[page == 1 ? kHeaderSize : 0] == kTableLeaf;
}

void CStoreSalvage::ReadFreeList()
{
    const auto* header = reinterpret_cast<const unsigned char*>(m_bytes.data());
    unsigned trunk = Big32(header + 32);
    // A trunk page holds the next trunk's number, a count and that many leaf page numbers. The
    // m_free test ends a chain that loops back on itself.
    for (unsigned seen = 0; trunk != 0 && trunk <= m_pages && !m_free[trunk] && seen < m_pages; ++seen) {
        m_free[trunk] = true;
        const unsigned char* at = PageAt(trunk);
        const unsigned leaves = Big32(at + 4);
        // The count may be damaged, so the usable size bounds it as well: 4096 bytes have room for
        // 1022 entries.
        for (unsigned i = 0; i < leaves && 8 + (i + 1) * 4 <= static_cast<unsigned>(m_usable); ++i)
            if (const unsigned leaf = Big32(at + 8 + i * 4); leaf <= m_pages)
                m_free[leaf] = true;
        trunk = Big32(at);
    }
}

void CStoreSalvage::ReadSchema()
{
    std::vector<bool> taken(m_pages + 1, false);
    for (const unsigned page : CollectLeaves(1)) {
        taken[page] = true;
        ReadLeaf(page, taken, [this](const SalvagedRow& row) {
            // type, name, tbl_name, rootpage, sql
            if (row.values.size() < 4 || row.values[1].type != SQLITE_TEXT ||
                row.values[3].type != SQLITE_INTEGER)
                return;
            // Indexes are entered like tables. A view or trigger has root page 0, which PageAt
            // refuses, so its list of leaves stays empty.
            m_roots[row.values[1].bytes] = static_cast<unsigned>(row.values[3].integer);
            m_schemaRead = true;
        });
    }
    // Every page a tree reaches is that tree's: only the rest is taken by its column count.
    for (const auto& [name, root] : m_roots)
        if (m_leaves.find(root) == m_leaves.end())
            m_leaves[root] = CollectLeaves(root);
}

// Walks one tree with an explicit stack and returns its table leaves. The marks in m_reached
// outlast the call, so a second walk from the same root would return nothing; ReadSchema therefore
// keeps each result in m_leaves.
std::vector<unsigned> CStoreSalvage::CollectLeaves(unsigned root)
{
    std::vector<unsigned> leaves;
    // Pages still to open, the next on top. A page is claimed when first pointed at, so that no
    // pointer back at it, from this tree or another, takes it again.
    std::vector<unsigned> pending;
    const auto claim = [this, &pending](unsigned page) {
        if (PageAt(page) == nullptr || m_free[page] || m_reached[page])
            return;
        m_reached[page] = true;
        pending.push_back(page);
    };
    claim(root);
    while (!pending.empty()) {
        const unsigned number = pending.back();
        pending.pop_back();
        ++m_pagesOpened;
        const unsigned char* page = PageAt(number);
        const unsigned char* header = page + (number == 1 ? kHeaderSize : 0);
        const unsigned char* end = page + m_usable;
        const unsigned char type = header[0];
        if (type == kTableLeaf)
            leaves.push_back(number);
        if (type != kTableInner && type != kIndexInner)
            continue;
        // The right-most child first, then the cells' from the last: the first cell's child is
        // opened next, and the leaves come in key order.
        claim(Big32(header + 8));
        const unsigned cells = Big16(header + 3);
        const unsigned char* pointers = header + 12;
        // With cells leading to pages 5 and 7 and a right-most child 9, the pushes are 9, 7, 5 and
        // the pages open as 5, 7, 9.
        for (unsigned i = cells; i-- > 0;) {
            if (pointers + i * 2 + 2 > end)
                continue;
            const unsigned offset = Big16(pointers + i * 2);
            // An inner cell, of a table or an index, begins with the four-byte number of its left
            // child.
            if (offset + 4 <= static_cast<unsigned>(m_usable))
                claim(Big32(page + offset));
        }
    }
    return leaves;
}

// Gathers the payload of one table leaf cell, from the page and then from its overflow chain. On
// false the row is lost, but the bytes and pages it had marked as used stay marked.
bool CStoreSalvage::ReadPayload(const unsigned char* cell, const unsigned char* pageEnd,
                                std::vector<bool>& cellBytes, std::vector<bool>& taken, std::string& payload,
                                sqlite3_int64& rowid) const
{
    const unsigned char* at = cell;
    sqlite3_uint64 size = 0;
    sqlite3_uint64 key = 0;
    if (!ReadVarint(at, pageEnd, size) || !ReadVarint(at, pageEnd, key))
        return false;
    rowid = static_cast<sqlite3_int64>(key);
    if (size > m_bytes.size())
        return false;
    // How much of the payload stays on the page, as SQLite splits it.
    const sqlite3_uint64 usable = static_cast<sqlite3_uint64>(m_usable);
    const sqlite3_uint64 most = usable - 35;
    const sqlite3_uint64 least = ((usable - 12) * 32 / 255) - 23;
    sqlite3_uint64 local = size;
    // With 4096 usable bytes, most is 4061 and least is 489. A payload of 5000 keeps 489 + 4511 %
    // 4092 = 908 bytes here and fills one overflow page with 4092. One of 4100 would compute to
    // 4100, above most, so it keeps 489.
    if (size > most) {
        local = least + ((size - least) % (usable - 4));
        if (local > most)
            local = least;
    }
    if (at + local > pageEnd)
        return false;
    // Cells that overlap are damage: the bytes of a page go to one row at most.
    const unsigned char* pageStart = pageEnd - m_usable;
    const size_t first = static_cast<size_t>(cell - pageStart);
    // A payload that spills is followed by the four-byte number of its first overflow page, which
    // belongs to the cell too.
    const size_t last = std::min<size_t>(static_cast<size_t>(at + local - pageStart) + (local < size ? 4 : 0),
                                         cellBytes.size());
    for (size_t byte = first; byte < last; ++byte)
        if (cellBytes[byte])
            return false;
    std::fill(cellBytes.begin() + static_cast<std::ptrdiff_t>(first),
              cellBytes.begin() + static_cast<std::ptrdiff_t>(last), true);
    payload.assign(reinterpret_cast<const char*>(at), static_cast<size_t>(local));
    if (local == size)
        return true;
    if (at + local + 4 > pageEnd)
        return false;
    unsigned next = Big32(at + local);
    while (payload.size() < size) {
        // A page read already (a loop in the chain, or another row's page) ends the row.
        const unsigned char* overflow = PageAt(next);
        if (overflow == nullptr || m_free[next] || taken[next])
            return false;
        taken[next] = true;
        ++m_pagesOpened;
        // Four bytes of each overflow page name the next one, the rest is payload. The loop ends
        // on the payload's size, so the number on the last page is not followed.
        const size_t take =
            std::min<size_t>(static_cast<size_t>(size) - payload.size(), static_cast<size_t>(usable - 4));
        payload.append(reinterpret_cast<const char*>(overflow + 4), take);
        next = Big32(overflow);
    }
    return true;
}

// The caller marks the page in `taken` before the call; the same vector then keeps overflow pages
// from being read for two rows.
void CStoreSalvage::ReadLeaf(unsigned page, std::vector<bool>& taken,
                             const std::function<void(const SalvagedRow&)>& take) const
{
    const unsigned char* at = PageAt(page);
    if (at == nullptr)
        return;
    ++m_pagesOpened;
    const unsigned char* header = at + (page == 1 ? kHeaderSize : 0);
    const unsigned char* end = at + m_usable;
    const unsigned cells = Big16(header + 3);
    // A leaf's header has 8 bytes, without the right-most child that makes an inner page's 12.
    const unsigned char* pointers = header + 8;
    std::vector<bool> cellBytes(static_cast<size_t>(m_usable), false);
    for (unsigned i = 0; i < cells && pointers + i * 2 + 2 <= end; ++i) {
        const unsigned offset = Big16(pointers + i * 2);
        // Cells lie behind the pointer array, so an offset into the header or the array is damage:
        // with 10 cells on an ordinary page, the lowest offset accepted is 28.
        if (offset < static_cast<unsigned>(pointers + cells * 2 - at) ||
            offset >= static_cast<unsigned>(m_usable))
            continue;
        SalvagedRow row;
        std::string payload;
        if (ReadPayload(at + offset, end, cellBytes, taken, payload, row.rowid) &&
            DecodeRecord(payload, row.values))
            take(row);
    }
}

void CStoreSalvage::ReadRows(const std::string& table, const std::map<std::string, size_t>& columnCounts,
                             const std::function<void(const SalvagedRow&)>& take) const
{
    if (m_pageSize == 0)
        return;
    // The pages this reading has taken: a leaf or overflow page is read once, whatever points at it.
    std::vector<bool> taken(m_pages + 1, false);
    // Rows found through the table's own tree are passed on whatever their column count.
    if (const auto root = m_roots.find(table); root != m_roots.end())
        if (const auto leaves = m_leaves.find(root->second); leaves != m_leaves.end())
            for (const unsigned page : leaves->second)
                if (!taken[page]) {
                    taken[page] = true;
                    ReadLeaf(page, taken, take);
                }
    // Leaves that no tree reached, as when a root or inner page is damaged, can be matched by
    // column count alone. A table without an entry here gets only the rows of its tree.
    const auto own = columnCounts.find(table);
    if (own == columnCounts.end())
        return;
    for (const auto& [name, count] : columnCounts)
        if (name != table && count == own->second)
            return; // another table's rows would look the same
    // These rows come in page order, not key order. Page 1 is skipped, as it holds the schema.
    for (unsigned page = 2; page <= m_pages; ++page) {
        if (m_free[page] || m_reached[page] || taken[page] || !IsTableLeaf(page))
            continue;
        taken[page] = true;
        ReadLeaf(page, taken, [&take, &own](const SalvagedRow& row) {
            if (row.values.size() == own->second)
                take(row);
        });
    }
}
