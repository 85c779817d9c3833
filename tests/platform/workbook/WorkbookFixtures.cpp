/*
 * Builds .xls and .xlsx files in memory for the workbook tests. Bytes appends little-endian
 * fields; BiffBook gathers records, Stream lays them out and patches the sheet offsets, and File
 * wraps the result in a compound file. MiniStreamCompoundFile instead writes its sectors by hand.
 * ZipBook takes the checksum and packed form of a part when it is added and leaves headers and
 * offsets to File, so XlsxFrom can return a zip that a test still changes. BiffBook needs Sheet
 * before Cell, because a cell joins the last sheet started.
 */
#include "tests/platform/workbook/WorkbookFixtures.h"

#include <cstring>
#include <zlib.h>

#include "platform/base/CodePage.h"
#include "platform/workbook/CompoundFile.h"

namespace fixtures
{

std::string Utf8(const std::u16string& text)
{
    return platform::Utf16ToUtf8String(text);
}

std::string GbkAsUtf8(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

Bytes& Bytes::U8(unsigned v)
{
    m_data.push_back(static_cast<BYTE>(v));
    return *this;
}

// Low byte first, and bits above the sixteenth are dropped: 0x0809 becomes 09 08.
Bytes& Bytes::U16(unsigned v)
{
    return U8(v & 0xFF).U8((v >> 8) & 0xFF);
}

Bytes& Bytes::U32(DWORD v)
{
    return U16(v & 0xFFFF).U16(v >> 16);
}

Bytes& Bytes::F64(double v)
{
    uint64_t bits = 0;
    // The bit pattern is copied and then shifted out, so the byte order does not depend on the
    // host. 1.0 is 0x3FF0000000000000 and gives six zero bytes, then F0 3F.
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        U8(static_cast<unsigned>((bits >> (8 * i)) & 0xFF));
    return *this;
}

// Writes the flags byte and the units but no length, which the caller puts in front in the width
// its record needs. With `wide` false each unit is cut to its low byte, so the text must fit in
// bytes.
Bytes& Bytes::Chars(const std::u16string& text, bool wide)
{
    U8(wide ? 1 : 0);
    for (char16_t c : text)
        wide ? U16(c) : U8(c);
    return *this;
}

Bytes& Bytes::Raw(const std::string& bytes)
{
    for (char c : bytes)
        U8(static_cast<unsigned char>(c));
    return *this;
}

// Both names are kept whatever the version; Stream picks the one that fits.
void BiffBook::Sheet(const std::u16string& name, const std::string& biff5Name)
{
    m_sheets.push_back({name, biff5Name, {}});
}

// Two leading fields and 16 zero bytes make a body of 20 bytes, in which only the number format is
// set.
Bytes BiffBook::Xf(unsigned formatId)
{
    Bytes b;
    b.U16(0).U16(formatId);
    for (int i = 0; i < 16; ++i)
        b.U8(0);
    return b;
}

namespace
{

// Writes a record as type, length and body. The length has 16 bits, so a body must stay under
// 65,536 bytes; nothing is split here, and a test that wants continued records adds them itself.
void Put(std::vector<BYTE>& out, unsigned type, const std::vector<BYTE>& body)
{
    out.push_back(static_cast<BYTE>(type & 0xFF));
    out.push_back(static_cast<BYTE>(type >> 8));
    out.push_back(static_cast<BYTE>(body.size() & 0xFF));
    out.push_back(static_cast<BYTE>(body.size() >> 8));
    out.insert(out.end(), body.begin(), body.end());
}

std::vector<BYTE> Bof(unsigned version, unsigned kind)
{
    Bytes b;
    b.U16(version).U16(kind).U16(0).U16(0).U32(0).U32(0);
    return b.data();
}

} // namespace

// Sheet offsets stand in the globals, ahead of the sheets they point to, so they are first written
// as zero and filled in once each sheet's start is known. With no other globals and one BIFF8
// sheet named "S", the opening record takes 20 bytes, the sheet entry 14 and the end record 4, so
// the offset becomes 38.
std::vector<BYTE> BiffBook::Stream() const
{
    std::vector<BYTE> out;
    Put(out, 0x0809, Bof(m_version, 0x0005));
    for (const Rec& r : m_globals)
        Put(out, r.type, r.body);
    std::vector<size_t> patches;
    for (const SheetRecs& s : m_sheets) {
        Bytes b;
        b.U32(0).U8(0).U8(0);
        // The length byte counts characters in BIFF8 and raw bytes in BIFF5, so a name must not
        // exceed 255 of them.
        if (m_version == 0x0600)
            b.U8(static_cast<unsigned>(s.name.size())).Chars(s.name, true);
        else
            b.U8(static_cast<unsigned>(s.biff5Name.size())).Raw(s.biff5Name);
        // The offset is the first field of the body, just past the 4-byte record header. The
        // position must be taken before Put makes `out` grow.
        patches.push_back(out.size() + 4);
        Put(out, 0x0085, b.data());
    }
    Put(out, 0x000A, {});
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const DWORD at = static_cast<DWORD>(out.size());
        for (int k = 0; k < 4; ++k)
            out[patches[i] + static_cast<size_t>(k)] = static_cast<BYTE>((at >> (8 * k)) & 0xFF);
        Put(out, 0x0809, Bof(m_version, 0x0010));
        for (const Rec& r : m_sheets[i].records)
            Put(out, r.type, r.body);
        Put(out, 0x000A, {});
    }
    return out;
}

std::vector<BYTE> BiffBook::File() const
{
    // The stream's name goes with the version: a BIFF5 book is stored as "Book".
    return platform::BuildCompoundFile(m_version == 0x0600 ? u"Workbook" : u"Book", Stream());
}

std::vector<BYTE> MiniStreamCompoundFile(const std::u16string& name, std::vector<BYTE> stream,
                                         bool loopMiniChain)
{
    const DWORD end = 0xFFFFFFFEu, free = 0xFFFFFFFFu;
    const size_t size = stream.size();
    // Rounds up to 64-byte pieces, then to 512-byte sectors. A stream of 1,000 bytes takes 16
    // pieces, is padded to 1,024 bytes and fills 2 sectors. `size` keeps the unpadded length for
    // the directory.
    const size_t pieces = (size + 63) / 64;
    stream.resize(pieces * 64, 0);
    const size_t containerSectors = (stream.size() + 511) / 512;
    // Four blocks come before the container: the header and sectors 0 to 2. Sector n therefore
    // starts at 512 * (n + 1).
    std::vector<BYTE> out(512 * (4 + containerSectors), 0);
    auto put16 = [&](size_t at, unsigned v) { out[at] = v & 0xFF, out[at + 1] = (v >> 8) & 0xFF; };
    auto put32 = [&](size_t at, DWORD v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
    const BYTE signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(out.data(), signature, 8);
    // The sector sizes are given as powers of two: 9 for 512 bytes, 6 for 64.
    put16(24, 0x3E), put16(26, 3), put16(28, 0xFFFE), put16(30, 9), put16(32, 6);
    put32(44, 1), put32(48, 1), put32(56, 4096), put32(60, 2), put32(64, 1), put32(68, end), put32(72, 0);
    for (DWORD i = 0; i < 109; ++i)
        put32(76 + 4 * i, i == 0 ? 0 : free);
    // Sector 0: the FAT; 1: the directory; 2: the mini FAT; 3 on: the mini stream's container.
    const size_t fat = 512, dir = 1024, miniFat = 1536;
    for (DWORD i = 0; i < 128; ++i)
        put32(fat + 4 * i, free);
    put32(fat, 0xFFFFFFFDu), put32(fat + 4, end), put32(fat + 8, end);
    // Chains the container's sectors from sector 3. With two of them, entry 3 holds 4 and entry 4
    // ends the chain.
    for (size_t i = 0; i < containerSectors; ++i)
        put32(fat + 4 * (3 + i), i + 1 < containerSectors ? static_cast<DWORD>(4 + i) : end);
    // Here the chain runs over 64-byte pieces, numbered from 0 within the container. The loop
    // replaces the link from piece 1 to piece 2, so it needs a stream of at least three pieces,
    // that is, over 128 bytes.
    for (DWORD i = 0; i < 128; ++i)
        put32(miniFat + 4 * i,
              i < pieces ? (i + 1 < pieces ? (loopMiniChain && i == 1 ? 0 : i + 1) : end) : free);
    auto entry = [&](size_t at, const std::u16string& entryName, BYTE type, DWORD child, DWORD start,
                     DWORD length) {
        for (size_t i = 0; i < entryName.size(); ++i)
            put16(at + 2 * i, entryName[i]);
        // The name's length is in bytes and counts the closing zero: "Root Entry" gives 22.
        put16(at + 64, static_cast<unsigned>((entryName.size() + 1) * 2));
        out[at + 66] = type;
        out[at + 67] = 1;
        put32(at + 68, free), put32(at + 72, free), put32(at + 76, child);
        put32(at + 116, start), put32(at + 120, length);
    };
    // The root entry owns the container, so it starts at sector 3 and has the padded length. The
    // stream's own entry starts at piece 0 and has the true length.
    entry(dir, u"Root Entry", 5, 1, 3, static_cast<DWORD>(stream.size()));
    entry(dir + 128, name, 2, free, 0, static_cast<DWORD>(size));
    // The sector's last two entries are unused. Their links are set to free because a zero would
    // name entry 0, the root.
    put32(dir + 256 + 68, free), put32(dir + 256 + 72, free), put32(dir + 256 + 76, free);
    put32(dir + 384 + 68, free), put32(dir + 384 + 72, free), put32(dir + 384 + 76, free);
    std::memcpy(out.data() + 512 * 4, stream.data(), stream.size());
    return out;
}

void ZipBook::Add(const std::string& name, const std::string& content, bool pack)
{
    Entry e{name, content, 0, content.size(),
            static_cast<DWORD>(
                crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())))};
    if (pack) {
        z_stream z{};
        // Negative window bits give raw deflate without the zlib header and trailer, which is the
        // form a zip entry holds.
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        // deflateBound makes the buffer large enough for a single Z_FINISH call to complete.
        std::string out(deflateBound(&z, static_cast<uLong>(content.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        z.avail_in = static_cast<uInt>(content.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        e.packed = out;
        e.method = 8;
    }
    // A replaced entry keeps its place, so the order of the parts in the file does not change.
    for (Entry& existing : m_entries) {
        if (existing.name == name) {
            existing = e;
            return;
        }
    }
    m_entries.push_back(e);
}

void ZipBook::AddDeclaring(const std::string& name, const std::string& content, size_t declaredSize)
{
    Add(name, content, true);
    m_entries.back().size = declaredSize;
}

// Only the packed bytes pile up; each piece is dropped after it is deflated, while the checksum
// and size are kept as running totals. An empty piece ends the entry wherever it comes, so `piece`
// must return one at some point.
void ZipBook::AddStreamed(const std::string& name, const std::function<std::string(size_t)>& piece)
{
    std::erase_if(m_entries, [&name](const Entry& existing) { return existing.name == name; });
    Entry e{name, {}, 8, 0, 0};
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    uLong crc = crc32(0, nullptr, 0);
    char out[65536];
    for (size_t i = 0;; ++i) {
        const std::string in = piece(i);
        const bool last = in.empty();
        crc = crc32(crc, reinterpret_cast<const Bytef*>(in.data()), static_cast<uInt>(in.size()));
        e.size += in.size();
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room. `in` must outlive this loop, as next_in points into it.
        do {
            z.next_out = reinterpret_cast<Bytef*>(out);
            z.avail_out = sizeof out;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            e.packed.append(out, sizeof out - z.avail_out);
        } while (z.avail_out == 0);
        if (last)
            break;
    }
    deflateEnd(&z);
    e.crc = static_cast<DWORD>(crc);
    m_entries.push_back(e);
}

std::vector<BYTE> ZipBook::File() const
{
    Bytes out;
    std::vector<DWORD> offsets;
    for (const Entry& e : m_entries) {
        // The directory needs each local header's position. A stored part "a" of 5 bytes takes 30
        // + 1 + 5 bytes, so the next one starts at 36.
        offsets.push_back(static_cast<DWORD>(out.data().size()));
        out.U32(0x04034b50).U16(20).U16(0).U16(e.method).U16(0).U16(0).U32(e.crc);
        // The size is taken from the entry, not measured, so a declared size appears here and in
        // the directory alike.
        out.U32(static_cast<DWORD>(e.packed.size())).U32(static_cast<DWORD>(e.size));
        out.U16(static_cast<unsigned>(e.name.size())).U16(0).Raw(e.name).Raw(e.packed);
    }
    const DWORD directoryAt = static_cast<DWORD>(out.data().size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        out.U32(0x02014b50).U16(20).U16(20).U16(0).U16(e.method).U16(0).U16(0).U32(e.crc);
        out.U32(static_cast<DWORD>(e.packed.size())).U32(static_cast<DWORD>(e.size));
        out.U16(static_cast<unsigned>(e.name.size())).U16(0).U16(0).U16(0).U16(0).U32(0).U32(offsets[i]);
        out.Raw(e.name);
    }
    // Must be measured before the end record is appended, or that record would be counted too.
    const DWORD directorySize = static_cast<DWORD>(out.data().size()) - directoryAt;
    out.U32(0x06054b50).U16(0).U16(0).U16(static_cast<unsigned>(m_entries.size()));
    out.U16(static_cast<unsigned>(m_entries.size())).U32(directorySize).U32(directoryAt).U16(0);
    return out.data();
}

// Names and XML are pasted in unescaped, so the caller supplies them ready for XML.
ZipBook XlsxFrom(const XlsxBook& book)
{
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
    const std::string rns = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    ZipBook zip;
    zip.Add(
        "_rels/.rels",
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type=")" +
            rns + R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)");
    std::string workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook" + ns + " xmlns:r=\"" + rns +
                           "\">" + book.workbookExtra + "<sheets>";
    std::string rels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (size_t i = 0; i < book.sheets.size(); ++i) {
        // One number, counted from 1, ties together the sheet's id, its relationship and its part
        // name.
        const std::string n = std::to_string(i + 1);
        workbook +=
            "<sheet name=\"" + book.sheets[i].first + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rns + "/worksheet\" Target=\"worksheets/sheet" +
                n + ".xml\"/>";
        zip.Add("xl/worksheets/sheet" + n + ".xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet" +
                                                        ns + "><sheetData>" + book.sheets[i].second +
                                                        "</sheetData></worksheet>");
    }
    workbook += "</sheets></workbook>";
    // Without shared strings both the part and its relationship are left out, so no link points to
    // a missing part.
    if (!book.sharedStrings.empty()) {
        rels += "<Relationship Id=\"rS\" Type=\"" + rns + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        zip.Add("xl/sharedStrings.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst" + ns + ">" + book.sharedStrings + "</sst>");
    }
    if (!book.styles.empty()) {
        // This target is absolute, while the others are relative to xl/, so a reader meets both
        // forms.
        rels += "<Relationship Id=\"rT\" Type=\"" + rns + "/styles\" Target=\"/xl/styles.xml\"/>";
        zip.Add("xl/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet" + ns + ">" +
                                     book.styles + "</styleSheet>");
    }
    rels += "</Relationships>";
    zip.Add("xl/workbook.xml", workbook);
    zip.Add("xl/_rels/workbook.xml.rels", rels);
    return zip;
}

} // namespace fixtures
