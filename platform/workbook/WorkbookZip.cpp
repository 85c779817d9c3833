/*
 * Turns the bytes of a zip archive into named entries and hands their contents out unpacked,
 * either whole or in pieces. Open must succeed first, because it fills the map that Locate
 * searches; Read and Stream both go through Locate, which checks an entry's claims before a byte
 * is unpacked. The sizes in the central directory are taken as a promise, and inflating must yield
 * exactly that many bytes. Entry data is pointed to inside the caller's file vector, so that
 * vector must stay alive and unchanged while the archive or a stream started from it is in use.
 */
#include "platform/workbook/WorkbookZip.h"

#include <algorithm>

#include <zlib.h>

#include "platform/workbook/WorkbookBytes.h"

namespace
{

using platform::ReadLe16;
using platform::ReadLe32;

constexpr DWORD kLocalSignature = 0x04034b50;
constexpr DWORD kCentralSignature = 0x02014b50;
constexpr DWORD kEndSignature = 0x06054b50;
// These three sizes cover only the fixed part of each record; names, extra fields and comments
// follow it with lengths of their own.
constexpr size_t kEndSize = 22;
constexpr size_t kCentralSize = 46;
constexpr size_t kLocalSize = 30;
constexpr unsigned kStored = 0;
constexpr unsigned kDeflated = 8;
// Entries below this size may expand beyond the ratio: tiny parts compress very well.
constexpr size_t kRatioAllowance = 1u << 20;

} // namespace

namespace platform
{

bool IsZipFile(const std::vector<BYTE>& file)
{
    // The size test must come first, as ReadLe32 needs four bytes. An archive without entries
    // begins with its end record, so it gives false here.
    return file.size() >= 4 && ReadLe32(file.data()) == kLocalSignature;
}

WorkbookError WorkbookZip::Open()
{
    if (m_file.size() < kEndSize)
        return WorkbookError::NotWorkbook;
    // The end record sits in the last 22 bytes plus at most a 65,535-byte comment.
    size_t end = m_file.size() - kEndSize + 1;
    // For a file of 100,000 bytes the search runs from offset 99,978 down to 34,443, both
    // included. It goes backwards, so the match nearest the end of the file wins.
    const size_t lowest = m_file.size() > kEndSize + 65535 ? m_file.size() - kEndSize - 65535 : 0;
    bool found = false;
    while (end-- > lowest) {
        if (ReadLe32(&m_file[end]) == kEndSignature) {
            found = true;
            break;
        }
    }
    if (!found)
        return WorkbookError::Damaged;
    const BYTE* e = &m_file[end];
    const size_t count = ReadLe16(e + 10);
    const size_t directorySize = ReadLe32(e + 12);
    const size_t directoryAt = ReadLe32(e + 16);
    // Archives beyond 4 GB or 65,535 entries (zip64) are no workbook we read.
    if (count == 0xFFFF || directoryAt == 0xFFFFFFFFu)
        return WorkbookError::OverLimit;
    if (count > WorkbookLimits::kMaxZipEntries)
        return WorkbookError::OverLimit;
    // Comparing against the space left, rather than adding the two values, keeps a huge size from
    // wrapping round. With the end record at 1,000 and the directory at 900, a size of 100 passes
    // and 101 is refused.
    if (directoryAt > end || directorySize > end - directoryAt)
        return WorkbookError::Damaged;
    size_t at = directoryAt;
    for (size_t i = 0; i < count; ++i) {
        // The walk is bounded by the end record, so neither a header nor its variable part can run
        // into it.
        if (at + kCentralSize > end || ReadLe32(&m_file[at]) != kCentralSignature)
            return WorkbookError::Damaged;
        const BYTE* c = &m_file[at];
        Entry entry;
        const unsigned flags = ReadLe16(c + 8);
        entry.method = ReadLe16(c + 10);
        entry.packed = ReadLe32(c + 20);
        entry.size = ReadLe32(c + 24);
        const size_t nameLength = ReadLe16(c + 28);
        const size_t extraLength = ReadLe16(c + 30);
        const size_t commentLength = ReadLe16(c + 32);
        entry.localHeader = ReadLe32(c + 42);
        if (at + kCentralSize + nameLength + extraLength + commentLength > end)
            return WorkbookError::Damaged;
        // Bit 0 marks an encrypted entry. A single one refuses the whole archive, even if its part
        // would never be read.
        if (flags & 1)
            return WorkbookError::Encrypted;
        std::string name(reinterpret_cast<const char*>(c + kCentralSize), nameLength);
        // Two entries of one name would let two readers see two different workbooks.
        if (!m_entries.emplace(std::move(name), entry).second)
            return WorkbookError::Damaged;
        at += kCentralSize + nameLength + extraLength + commentLength;
    }
    return WorkbookError::None;
}

WorkbookError WorkbookZip::Locate(const std::string& name, size_t budgetLeft, const Entry*& found,
                                  const BYTE*& data) const
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return WorkbookError::Damaged;
    const Entry& entry = it->second;
    // With nothing packed an entry may still claim up to 1,048,576 bytes; beyond that allowance
    // the claim must be covered by the packed size times the ratio. The second test keeps the
    // callers' running totals within their limits, so their budget subtractions cannot wrap below
    // zero.
    if (entry.size > entry.packed * WorkbookLimits::kMaxZipRatio + kRatioAllowance || entry.size > budgetLeft)
        return WorkbookError::OverLimit;
    const size_t local = entry.localHeader;
    // The offset is compared first because the subtraction after it is unsigned.
    if (local > m_file.size() || m_file.size() - local < kLocalSize ||
        ReadLe32(&m_file[local]) != kLocalSignature)
        return WorkbookError::Damaged;
    // The name and extra lengths come from the local header, as its extra field may differ in
    // length from the directory's. A header at 100 with an 11-byte name and no extra field puts
    // the data at 141.
    const size_t dataAt = local + kLocalSize + ReadLe16(&m_file[local + 26]) + ReadLe16(&m_file[local + 28]);
    if (dataAt > m_file.size() || entry.packed > m_file.size() - dataAt)
        return WorkbookError::Damaged;
    if (entry.method != kStored && entry.method != kDeflated)
        return WorkbookError::NotWorkbook;
    if (entry.method == kStored && entry.packed != entry.size)
        return WorkbookError::Damaged;
    found = &entry;
    data = &m_file[dataAt];
    return WorkbookError::None;
}

WorkbookError WorkbookZip::Read(const std::string& name, std::string& out)
{
    out.clear();
    const Entry* found = nullptr;
    const BYTE* data = nullptr;
    if (WorkbookError e = Locate(name, WorkbookLimits::kMaxUnzippedBytes - m_unpacked, found, data);
        e != WorkbookError::None)
        return e;
    const Entry& entry = *found;
    if (entry.method == kStored) {
        out.assign(reinterpret_cast<const char*>(data), entry.size);
    } else if (entry.method == kDeflated) {
        // Inflates into exactly the size the directory declares: a stream that would give more
        // (or less) is refused instead of filling memory.
        out.resize(entry.size);
        // Negative window bits select raw deflate, since zip entries carry no zlib header or
        // checksum trailer.
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return WorkbookError::Damaged;
        z.next_in = const_cast<Bytef*>(data);
        z.avail_in = static_cast<uInt>(entry.packed);
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(entry.size);
        int status = inflate(&z, Z_FINISH);
        // If 10 bytes are declared and the stream holds 11, the first call fills the output and
        // the probe catches the eleventh. A stream of 9 ends early and fails the total_out
        // comparison below.
        if (status != Z_STREAM_END && z.avail_out == 0) {
            // Output full before the end: one more byte tells a stream that only had its end
            // marker left from one that holds more than it declares.
            BYTE probe = 0;
            z.next_out = &probe;
            z.avail_out = 1;
            status = inflate(&z, Z_FINISH);
            if (z.avail_out == 0) {
                inflateEnd(&z);
                out.clear();
                return WorkbookError::OverLimit;
            }
        }
        const bool whole = status == Z_STREAM_END && z.total_out == entry.size;
        inflateEnd(&z);
        if (!whole) {
            out.clear();
            return WorkbookError::Damaged;
        }
    }
    // Charged only on success, and again each time the same entry is read.
    m_unpacked += entry.size;
    return WorkbookError::None;
}

// Ties inflateEnd to the lifetime of the object, so resetting the pointer or destroying the stream
// frees zlib's state on each path.
struct WorkbookZipStream::Inflater {
    z_stream z{};
    ~Inflater() { inflateEnd(&z); }
};

// Defined here, where Inflater is a complete type, because unique_ptr needs that to delete it.
WorkbookZipStream::WorkbookZipStream() = default;
WorkbookZipStream::~WorkbookZipStream() = default;

WorkbookError WorkbookZip::Stream(const std::string& name, WorkbookZipStream& stream)
{
    // Whatever the stream was reading is dropped first. If starting the new entry fails, the
    // stream stays finished and Next gives an empty piece with None, so the result of this call
    // must be checked.
    stream.m_inflater.reset();
    stream.m_finished = true;
    const Entry* entry = nullptr;
    const BYTE* data = nullptr;
    if (WorkbookError e = Locate(name, WorkbookLimits::kMaxStreamedBytes - m_streamed, entry, data);
        e != WorkbookError::None)
        return e;
    if (entry->method == kDeflated) {
        auto inflater = std::make_unique<WorkbookZipStream::Inflater>();
        if (inflateInit2(&inflater->z, -MAX_WBITS) != Z_OK)
            return WorkbookError::Damaged;
        inflater->z.next_in = const_cast<Bytef*>(data);
        inflater->z.avail_in = static_cast<uInt>(entry->packed);
        stream.m_inflater = std::move(inflater);
    }
    stream.m_data = data;
    stream.m_packed = entry->packed;
    stream.m_size = entry->size;
    stream.m_done = 0;
    stream.m_finished = false;
    // Counted in full at the start: the stream never gives more than the directory declares.
    m_streamed += entry->size;
    return WorkbookError::None;
}

WorkbookError WorkbookZipStream::Fail(WorkbookError error)
{
    m_finished = true;
    m_inflater.reset();
    return error;
}

WorkbookError WorkbookZipStream::Next(std::string& piece)
{
    piece.clear();
    if (m_finished)
        return WorkbookError::None;
    // An entry of 600,000 bytes comes as pieces of 262,144, 262,144 and 75,712. The output space
    // never exceeds what is still declared, so m_done cannot pass m_size.
    const size_t want = std::min(kPieceBytes, m_size - m_done);
    if (m_inflater == nullptr) {
        piece.assign(reinterpret_cast<const char*>(m_data + m_done), want);
        m_done += want;
        m_finished = m_done == m_size;
        return WorkbookError::None;
    }
    z_stream& z = m_inflater->z;
    piece.resize(want);
    z.next_out = reinterpret_cast<Bytef*>(piece.data());
    z.avail_out = static_cast<uInt>(want);
    int status = Z_OK;
    // Until the piece is full or the stream ends: a call may consume input and give nothing.
    while (z.avail_out > 0) {
        const uInt before = z.avail_out;
        status = inflate(&z, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            break;
        // No output and no input left means the packed data stops before its end marker; without
        // this test the loop could spin.
        if (status != Z_OK || (z.avail_out == before && z.avail_in == 0))
            return Fail(WorkbookError::Damaged);
    }
    const size_t got = want - z.avail_out;
    piece.resize(got);
    m_done += got;
    if (status == Z_STREAM_END) {
        // An end marker ahead of the declared size means the entry is shorter than promised.
        if (m_done != m_size)
            return Fail(WorkbookError::Damaged);
        m_finished = true;
        m_inflater.reset();
        return WorkbookError::None;
    }
    // Checked in the call that delivers the last bytes, so an excess is reported along with them.
    // After an error the piece may still hold bytes, so the result must be looked at before the
    // piece is used.
    if (m_done == m_size) {
        // Everything declared has come: one more byte tells a stream that only had its end
        // marker left from one that holds more than it declares.
        BYTE probe = 0;
        z.next_out = &probe;
        z.avail_out = 1;
        status = inflate(&z, Z_FINISH);
        if (z.avail_out == 0)
            return Fail(WorkbookError::OverLimit);
        if (status != Z_STREAM_END)
            return Fail(WorkbookError::Damaged);
        m_finished = true;
        m_inflater.reset();
    }
    return WorkbookError::None;
}

} // namespace platform
