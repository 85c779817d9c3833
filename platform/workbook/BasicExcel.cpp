/*
 * Turns the sheets held in memory into the bytes of an .xls file. Serialize first walks the sheets
 * to number the distinct texts, then appends records to one ByteSink: the workbook part with
 * formats, sheet list and shared strings, then a part for each sheet. Text cells store just a
 * number into the shared table, so the numbering must be complete before a sheet is written.
 * Lengths and sheet positions are not known when their fields are reached, so they go out as zero
 * and are patched later. BuildCompoundFile wraps the finished stream, and SaveAs writes the result
 * to disk.
 */
#include "platform/workbook/BasicExcel.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/system/Files.h"
#include "platform/workbook/BiffRecordIds.h"
#include "platform/workbook/CompoundFile.h"

namespace
{

using namespace platform::biff;

// The most bytes a BIFF8 record may carry after its four-byte header; longer data has to go on in
// CONTINUE records.
constexpr size_t kMaxRecordData = 8224;
// Fifteen style formats come first; cells use the one cell format after them.
constexpr int kStyleXfCount = 15;
// Formats are numbered from 0 in the order they are written, so after the fifteen style formats (0
// to 14) the cell format is number 15.
constexpr unsigned kCellXf = kStyleXfCount;
// An RK number has 30 bits for a signed integer, which gives -536,870,912 to 536,870,911.
// WriteCell stores integers outside that range as doubles.
constexpr INT64 kRkIntMin = -(INT64{1} << 29);
constexpr INT64 kRkIntMax = (INT64{1} << 29) - 1;

// Growing byte buffer that stores numbers with the low byte first, whatever the machine's own
// order. Positions are offsets from the start of the workbook stream, so they can go straight into
// fields that hold stream positions.
class ByteSink
{
  public:
    void U8(unsigned v) { m_bytes.push_back(static_cast<BYTE>(v & 0xFF)); }
    void U16(unsigned v)
    {
        U8(v);
        U8(v >> 8);
    }
    // Takes 64 bits so that size_t values pass without a cast, but writes the low 32 bits alone.
    void U32(UINT64 v)
    {
        U16(static_cast<unsigned>(v & 0xFFFF));
        U16(static_cast<unsigned>((v >> 16) & 0xFFFF));
    }
    // Writes the IEEE bit pattern, low half first: 1.0 is 0x3FF0000000000000 and comes out as six
    // zero bytes, then F0 3F.
    void F64(double v)
    {
        const auto bits = std::bit_cast<UINT64>(v);
        U32(bits & 0xFFFFFFFFu);
        U32(bits >> 32);
    }
    void Chars(std::u16string_view text)
    {
        for (char16_t c : text)
            U16(c);
    }
    // Overwrites bytes that were already written and never grows the buffer, so a placeholder must
    // have been put at that offset before.
    void Patch16(size_t at, unsigned v)
    {
        m_bytes[at] = static_cast<BYTE>(v & 0xFF);
        m_bytes[at + 1] = static_cast<BYTE>((v >> 8) & 0xFF);
    }
    void Patch32(size_t at, UINT64 v)
    {
        Patch16(at, static_cast<unsigned>(v & 0xFFFF));
        Patch16(at + 2, static_cast<unsigned>((v >> 16) & 0xFFFF));
    }
    [[nodiscard]] size_t Size() const { return m_bytes.size(); }
    std::vector<BYTE>& Bytes() { return m_bytes; }

  private:
    std::vector<BYTE> m_bytes;
};

// Writes one record whose body the callback adds; the length is filled in afterwards.
template <typename Body> void WriteRecord(ByteSink& out, unsigned id, Body body)
{
    out.U16(id);
    const size_t lengthAt = out.Size();
    out.U16(0);
    body();
    // The length leaves out the identifier and the length field itself. A number cell's body is 2
    // + 2 + 2 + 8 bytes, so 14 is stored. Nothing is split here; a body that may outgrow one
    // record needs SstWriter's way of writing.
    out.Patch16(lengthAt, static_cast<unsigned>(out.Size() - lengthAt - 2));
}

// The kind tells a reader what follows up to the matching EOF: Serialize passes 0x0005 for the
// workbook part, WriteSheet 0x0010 for a worksheet.
void WriteBof(ByteSink& out, unsigned kind)
{
    WriteRecord(out, kBof, [&] {
        out.U16(0x0600); // BIFF8
        out.U16(kind);
        out.U16(0x0DBB);
        out.U16(0x07CC);
        out.U32(0);
        out.U32(0x06);
    });
}

void WriteEof(ByteSink& out)
{
    WriteRecord(out, kEof, [] {});
}

// Fonts and formats are referred to by their place in the file, so adding or reordering records
// here shifts the numbers that others use, kCellXf among them.
void WriteFormats(ByteSink& out)
{
    // Font index 4 does not exist in the format, so five records give the indexes 0 to 3 and 5.
    for (int i = 0; i < 5; ++i) {
        WriteRecord(out, kFont, [&] {
            out.U16(200); // 10 points in twips
            out.U16(0);
            out.U16(0x7FFF); // the window text colour
            out.U16(400);    // normal weight
            out.U16(0);
            out.U8(0);
            out.U8(0);
            out.U8(0);
            out.U8(0);
            out.U8(5); // "Arial", one byte a character
            out.U8(0);
            for (char c : std::string_view("Arial"))
                out.U8(static_cast<unsigned char>(c));
        });
    }
    // The loop runs to kStyleXfCount inclusive: formats 0 to 14 are style formats, and the last
    // pass writes the cell format, 15.
    for (int i = 0; i <= kStyleXfCount; ++i) {
        const bool style = i < kStyleXfCount;
        WriteRecord(out, kXf, [&] {
            out.U16(0);                       // font
            out.U16(0);                       // number format "General"
            out.U16(style ? 0xFFF5 : 0x0001); // locked; a style's parent is none, a cell's is 0
            out.U8(0x20);                     // bottom aligned
            out.U8(0);
            out.U8(0);
            out.U8(0);
            out.U32(0);
            out.U32(0);
            out.U16(0x20C0); // the default pattern colours
        });
    }
    WriteRecord(out, kStyle, [&] {
        out.U16(0x8000); // the built-in "Normal" style on format 0
        out.U8(0);
        out.U8(0xFF);
    });
}

// The shared string table, split into CONTINUE records where it outgrows one record, and its
// index (EXTSST) of where every dsst-th string starts.
class SstWriter
{
  public:
    explicit SstWriter(ByteSink& out) : m_out(out) {}

    void Write(const std::vector<const std::u16string*>& strings, size_t references)
    {
        // Strings per index entry, at least 8 and growing with the table so that there are at most
        // 128 entries. 1,000 strings give 8 a bucket and 125 buckets; 2,000 give 16 and again 125.
        // The index therefore stays near 1 KB and fits one record.
        const size_t perBucket = strings.size() / 128 + 1 > 8 ? strings.size() / 128 + 1 : 8;
        Begin(kSst);
        // Two counts open the table: first how many cells use a string, then how many distinct
        // strings follow.
        Put32(references);
        Put32(strings.size());
        for (size_t i = 0; i < strings.size(); ++i) {
            const std::u16string& text = *strings[i];
            // The length and flags never split; a string with characters starts with one at least.
            if (Room() < 3 + (text.empty() ? 0 : 2))
                Continue();
            // Noted after the possible Continue, so that the entry points into the record that
            // really holds the string. The offset counts from the record's header: the first
            // string lies at 4 + 8 = 12.
            if (i % perBucket == 0)
                m_buckets.push_back({m_out.Size(), m_out.Size() - m_recordStart});
            // SetWString cuts texts to 32,767 characters, so the length fits its 16 bits.
            Put16(static_cast<unsigned>(text.size()));
            Put8(1); // two bytes a character
            size_t done = 0;
            while (done < text.size()) {
                if (Room() < 2) {
                    Continue();
                    Put8(1); // a split string goes on with its flags again
                }
                // Whole characters only, so an odd byte at the end of a record stays unused. A
                // first string of 5,000 characters finds 8224 - 8 - 3 = 8213 bytes of room and
                // puts 4,106 characters there; the other 894 follow in a CONTINUE record after a
                // new flags byte.
                size_t n = Room() / 2;
                if (n > text.size() - done)
                    n = text.size() - done;
                m_out.Chars(std::u16string_view(text).substr(done, n));
                // Chars writes straight to the sink, past the counting Put helpers, so its bytes
                // are added to the record's total by hand.
                m_used += 2 * n;
                done += n;
            }
        }
        End();
        WriteRecord(m_out, kExtSst, [&] {
            m_out.U16(static_cast<unsigned>(perBucket));
            for (const Bucket& bucket : m_buckets) {
                m_out.U32(bucket.streamPos);
                m_out.U16(static_cast<unsigned>(bucket.recordOffset));
                m_out.U16(0);
            }
        });
    }

  private:
    struct Bucket {
        size_t streamPos;
        size_t recordOffset;
    };

    // Opens a record with a length of zero. The previous one must have been closed by End first,
    // since the start position that End patches is replaced here.
    void Begin(unsigned id)
    {
        m_recordStart = m_out.Size();
        m_out.U16(id);
        m_out.U16(0);
        m_used = 0;
    }
    void End() { m_out.Patch16(m_recordStart + 2, static_cast<unsigned>(m_used)); }
    void Continue()
    {
        End();
        Begin(kContinue);
    }
    // Unsigned, so it would wrap to a huge value if a record were overfilled; Write checks the
    // room before it adds to a string.
    [[nodiscard]] size_t Room() const { return kMaxRecordData - m_used; }
    void Put8(unsigned v)
    {
        m_out.U8(v);
        m_used += 1;
    }
    void Put16(unsigned v)
    {
        m_out.U16(v);
        m_used += 2;
    }
    void Put32(UINT64 v)
    {
        m_out.U32(v);
        m_used += 4;
    }

    ByteSink& m_out;
    size_t m_recordStart = 0;
    // Body bytes in the current record, without its header; it starts again at zero with each
    // Begin.
    size_t m_used = 0;
    std::vector<Bucket> m_buckets;
};

// Writes one record for a cell that has a value and nothing for an empty one. The index must hold
// the text of every string cell, which Serialize sees to by collecting from the same sheets; a
// missing text would make at() throw.
void WriteCell(ByteSink& out, int row, int column, const YExcel::BasicExcelCell& cell,
               const std::unordered_map<std::u16string, size_t>& index)
{
    const auto place = [&] {
        out.U16(static_cast<unsigned>(row));
        out.U16(static_cast<unsigned>(column));
        out.U16(kCellXf);
    };
    switch (cell.GetType()) {
    case YExcel::BasicExcelCell::WSTRING:
        WriteRecord(out, kLabelSst, [&] {
            place();
            out.U32(index.at(cell.GetWString()));
        });
        break;
    case YExcel::BasicExcelCell::DOUBLE:
        WriteRecord(out, kNumber, [&] {
            place();
            out.F64(cell.GetDouble());
        });
        break;
    case YExcel::BasicExcelCell::INT: {
        const INT64 value = cell.GetInteger();
        if (value >= kRkIntMin && value <= kRkIntMax) {
            // An RK number: the integer in the upper 30 bits, flagged as an integer.
            WriteRecord(out, kRk, [&] {
                place();
                // The value moves up two bits and bit 1 marks an integer: 5 becomes 22 (0x16), and
                // -1 becomes 0xFFFFFFFE once the upper half is masked off.
                out.U32((static_cast<UINT64>(value) << 2 | 0x2) & 0xFFFFFFFFu);
            });
        } else {
            WriteRecord(out, kNumber, [&] {
                place();
                out.F64(static_cast<double>(value));
            });
        }
        break;
    }
    case YExcel::BasicExcelCell::UNDEFINED:
        break;
    }
}

void WriteSheet(ByteSink& out, const YExcel::BasicExcelWorksheet& sheet, bool first,
                const std::unordered_map<std::u16string, size_t>& index)
{
    WriteBof(out, 0x0010);
    // The first values start past the limits and the last ones at -1, so the first filled cell
    // replaces them all, and a last row still below zero means that the sheet has none.
    int firstRow = YExcel::BasicExcelWorksheet::kMaxRows, lastRow = -1;
    int firstColumn = YExcel::BasicExcelWorksheet::kMaxColumns, lastColumn = -1;
    for (const auto& [place, cell] : sheet.Cells()) {
        // Cell() adds an empty cell to the map as soon as it is asked for one; such cells must not
        // widen the used range, as WriteCell writes nothing for them.
        if (cell.GetType() == YExcel::BasicExcelCell::UNDEFINED)
            continue;
        firstRow = std::min(firstRow, place.first);
        lastRow = std::max(lastRow, place.first);
        firstColumn = std::min(firstColumn, place.second);
        lastColumn = std::max(lastColumn, place.second);
    }
    WriteRecord(out, kDimensions, [&] {
        const bool empty = lastRow < 0;
        out.U32(empty ? 0 : static_cast<UINT64>(firstRow));
        // The end of the range is one past the last used row or column: cells in rows 2 to 5 give
        // 2 and 6.
        out.U32(empty ? 0 : static_cast<UINT64>(lastRow) + 1);
        out.U16(empty ? 0 : static_cast<unsigned>(firstColumn));
        out.U16(empty ? 0 : static_cast<unsigned>(lastColumn) + 1);
        out.U16(0);
    });
    for (const auto& [place, cell] : sheet.Cells())
        WriteCell(out, place.first, place.second, cell, index);
    WriteRecord(out, kWindow2, [&] {
        // Grid lines, headings, zeros, outline symbols; the first sheet is the selected one.
        out.U16(first ? 0x06B6 : 0x00B6);
        out.U16(0);
        out.U16(0);
        out.U32(64);
        out.U16(0);
        out.U16(0);
        out.U32(0);
    });
    WriteEof(out);
}

bool IsValidSheetName(std::u16string_view name)
{
    if (name.empty() || name.size() > 31)
        return false;
    for (char16_t c : name) {
        if (c == u':' || c == u'\\' || c == u'/' || c == u'?' || c == u'*' || c == u'[' || c == u']')
            return false;
    }
    return true;
}

// Ignores case for the letters a to z alone, so "Sheet1" and "SHEET1" are the same name, while
// other characters must match exactly.
bool SameSheetName(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    const auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}

} // namespace

namespace YExcel
{

BasicExcel::BasicExcel() = default;
BasicExcel::~BasicExcel() = default;

// Destroys the sheets of the workbook before, so pointers that GetWorksheet returned until now
// become invalid. A count of zero or less leaves no sheets.
void BasicExcel::New(int sheets)
{
    m_sheets.clear();
    for (int i = 1; i <= sheets; ++i) {
        std::u16string name = u"Sheet";
        for (char c : std::to_string(i))
            name += static_cast<char16_t>(c);
        m_sheets.push_back(std::make_unique<BasicExcelWorksheet>(std::move(name)));
    }
}

// Matches the name exactly, case included, unlike the duplicate test in RenameWorksheet.
BasicExcelWorksheet* BasicExcel::GetWorksheet(std::u16string_view name)
{
    for (auto& sheet : m_sheets) {
        if (sheet->GetName() == name)
            return sheet.get();
    }
    return nullptr;
}

BasicExcelWorksheet* BasicExcel::GetWorksheet(int index)
{
    if (index < 0 || index >= static_cast<int>(m_sheets.size()))
        return nullptr;
    return m_sheets[static_cast<size_t>(index)].get();
}

bool BasicExcel::RenameWorksheet(std::u16string_view from, std::u16string_view to)
{
    BasicExcelWorksheet* sheet = GetWorksheet(from);
    if (sheet == nullptr || !IsValidSheetName(to))
        return false;
    for (const auto& other : m_sheets) {
        // The sheet itself is left out of the test, so a change of case alone, such as "Sheet1" to
        // "SHEET1", is allowed.
        if (other.get() != sheet && SameSheetName(other->GetName(), to))
            return false;
    }
    sheet->SetName(std::u16string(to));
    return true;
}

std::vector<BYTE> BasicExcel::Serialize() const
{
    // Every distinct text once, in the order the cells are written.
    std::unordered_map<std::u16string, size_t> index;
    std::vector<const std::u16string*> strings;
    size_t references = 0;
    for (const auto& sheet : m_sheets) {
        for (const auto& [place, cell] : sheet->Cells()) {
            if (cell.GetType() != BasicExcelCell::WSTRING)
                continue;
            ++references;
            // The number offered is the text's future place in the list, and emplace keeps the old
            // one when the text is known. Cells "a", "b", "a" give a = 0, b = 1, two strings and
            // three references.
            const auto [found, added] = index.emplace(cell.GetWString(), strings.size());
            // Pointers to the map's keys stay valid when it grows, because rehashing does not move
            // its elements. The map has to outlive the list.
            if (added)
                strings.push_back(&found->first);
        }
    }

    ByteSink out;
    WriteBof(out, 0x0005);
    WriteRecord(out, kCodePage, [&] { out.U16(1200); }); // UTF-16
    WriteRecord(out, kWindow1, [&] {
        out.U16(0x0168);
        out.U16(0x001E);
        out.U16(0x3A5C);
        out.U16(0x23BE);
        out.U16(0x0038);
        out.U16(0);
        out.U16(0);
        out.U16(1);
        out.U16(0x0258);
    });
    WriteFormats(out);
    std::vector<size_t> sheetPositionAt;
    for (const auto& sheet : m_sheets) {
        WriteRecord(out, kBoundSheet, [&] {
            // Remembers where this sheet's position field lies; the sheets are written after the
            // whole workbook part, so their starts are still unknown.
            sheetPositionAt.push_back(out.Size());
            out.U32(0); // where the sheet starts, filled in below
            out.U8(0);  // visible
            out.U8(0);  // a worksheet
            out.U8(static_cast<unsigned>(sheet->GetName().size()));
            out.U8(1);
            out.Chars(sheet->GetName());
        });
    }
    SstWriter(out).Write(strings, references);
    WriteEof(out);
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        // The buffer's size is now the offset at which this sheet's BOF record will begin. It must
        // be read before WriteSheet adds to it.
        out.Patch32(sheetPositionAt[i], out.Size());
        WriteSheet(out, *m_sheets[i], i == 0, index);
    }
    return platform::BuildCompoundFile(u"Workbook", std::move(out.Bytes()));
}

bool BasicExcel::SaveAs(const char* path) const
{
    const std::vector<BYTE> bytes = Serialize();
    return WriteWholeFile(path, bytes.data(), bytes.size());
}

} // namespace YExcel
