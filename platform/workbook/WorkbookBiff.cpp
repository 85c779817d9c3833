/*
 * Decodes the record stream of an .xls file into a WorkbookModel. LoadBiffWorkbook takes the
 * stream out of the compound file; BiffLoader then reads the global records (code page, formats,
 * shared strings, sheet names and offsets) and after that jumps to each sheet's offset to read its
 * cells. The globals must come first, because cells refer to shared strings by index and BIFF5
 * texts need the code page. Errors travel up as WorkbookError values, the first one ends the load,
 * and the caller's model is replaced only after complete success.
 */
#include "platform/workbook/WorkbookBiff.h"

#include <algorithm>
#include <cstring>
#include <iconv.h>
#include <string>

#include "platform/base/CodePage.h"
#include "platform/workbook/BiffRecordIds.h"
#include "platform/workbook/WorkbookBytes.h"
#include "platform/workbook/WorkbookCfb.h"

namespace
{

using platform::ReadLe16;
using platform::ReadLe32;

using platform::WorkbookCell;
using platform::WorkbookError;
using platform::WorkbookLimits;
using platform::WorkbookModel;
using platform::WorkbookSheet;

using namespace platform::biff;

// Versions as the first two bytes of the opening BOF record give them. BIFF8 and BIFF5 differ here
// in how their strings are stored; any other version is answered with OldFormat.
constexpr unsigned kBiff8 = 0x0600;
constexpr unsigned kBiff5 = 0x0500;
constexpr unsigned kSubstreamWorksheet = 0x0010;
constexpr unsigned kCodePageUtf16 = 1200;

// Builds the value from its highest byte down, so the result does not depend on the machine's byte
// order. The bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000, which is 1.0.
double GetDouble(const BYTE* p)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The packed number of RK cells: 30 bits of an integer or of a double's high word, with a flag
// for a value stored times 100.
double DecodeRk(DWORD rk)
{
    double value = 0;
    if (rk & 2) {
        // The signed shift drops the two flag bits and keeps the sign: 0xFFFFFFFA is -6 as a
        // signed number and gives -2.
        value = static_cast<double>(static_cast<int32_t>(rk) >> 2);
    } else {
        // The 30 bits become the top of a double whose remaining bits are zero: 0x3FF00000 gives
        // 1.0.
        const uint64_t bits = static_cast<uint64_t>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    // Applies to both forms. 49383 is 12345 * 4 + 3, so both flags are set and the result is 12345
    // / 100 = 123.45.
    return (rk & 1) ? value / 100 : value;
}

// One record of the stream. The data points into the stream's buffer and is valid only as long as
// that buffer.
struct Record {
    unsigned type = 0;
    const BYTE* data = nullptr;
    size_t size = 0;
};

// Walks the records of the workbook stream from an offset, never past its end.
class RecordCursor
{
  public:
    RecordCursor(const std::vector<BYTE>& stream, size_t at) : m_stream(stream), m_at(at) {}

    // False at the end of the stream or on a record that would run past it.
    bool Next(Record& record)
    {
        // Each record starts with four bytes, a 16-bit type and a 16-bit body size; the size does
        // not count these four.
        if (m_at + 4 > m_stream.size())
            return false;
        record.type = ReadLe16(&m_stream[m_at]);
        record.size = ReadLe16(&m_stream[m_at + 2]);
        if (m_at + 4 + record.size > m_stream.size())
            return false;
        // An empty record at the very end makes this offset equal to the stream's size, which
        // pointer arithmetic allows and operator[] does not.
        record.data = m_stream.data() + m_at + 4;
        m_at += 4 + record.size;
        return true;
    }
    // Looks only at the header and does not move. The body may still run past the end, so the
    // caller has to check the Next that follows.
    [[nodiscard]] bool PeekType(unsigned& type) const
    {
        if (m_at + 4 > m_stream.size())
            return false;
        type = ReadLe16(&m_stream[m_at]);
        return true;
    }

  private:
    const std::vector<BYTE>& m_stream;
    size_t m_at;
};

// Reads a record and the CONTINUE records after it as one run of bytes, knowing where each
// piece starts: a string split across pieces repeats its flags byte at the start of the next.
class PieceReader
{
  public:
    // Keeps the pointer without copying, so the stream must outlive the reader.
    void Add(const BYTE* data, size_t size) { m_pieces.push_back({data, size}); }

    bool Byte(BYTE& out)
    {
        if (!Ensure())
            return false;
        out = m_pieces[m_piece].data[m_at++];
        return true;
    }
    // Goes byte by byte through Byte, so a number may lie across two pieces.
    bool U16(unsigned& out)
    {
        BYTE a = 0, b = 0;
        if (!Byte(a) || !Byte(b))
            return false;
        out = a | (b << 8);
        return true;
    }
    bool U32(DWORD& out)
    {
        unsigned lo = 0, hi = 0;
        if (!U16(lo) || !U16(hi))
            return false;
        out = lo | (static_cast<DWORD>(hi) << 16);
        return true;
    }
    bool Skip(size_t count)
    {
        // Crosses pieces without expecting a flags byte: only character data repeats one,
        // formatting runs and extension data do not.
        while (count > 0) {
            if (!Ensure())
                return false;
            const size_t take = std::min(count, Left());
            m_at += take;
            count -= take;
        }
        return true;
    }
    // Characters of a string, switching width where a new piece starts with its flags byte.
    bool Chars(size_t count, bool wide, std::u16string& out)
    {
        out.reserve(count);
        while (count > 0) {
            // The piece ended inside the characters. The next one opens with a flags byte that
            // sets the width for the rest: of 10 wide characters with 6 bytes left, 3 are taken
            // here, and if the new flags say narrow, the other 7 take one byte each.
            if (Left() == 0) {
                if (!NextPiece())
                    return false;
                BYTE flags = 0;
                if (!Byte(flags))
                    return false;
                wide = (flags & 1) != 0;
                continue;
            }
            const BYTE* p = m_pieces[m_piece].data + m_at;
            if (wide) {
                // A wide character is not split between pieces, so a single byte left over means
                // damaged data.
                if (Left() < 2)
                    return false;
                const size_t take = std::min(count, Left() / 2);
                for (size_t i = 0; i < take; ++i)
                    out.push_back(static_cast<char16_t>(ReadLe16(p + 2 * i)));
                m_at += 2 * take;
                count -= take;
            } else {
                const size_t take = std::min(count, Left());
                // Narrow characters are the low bytes of UTF-16 units whose high byte is zero, so
                // widening them is the whole conversion.
                for (size_t i = 0; i < take; ++i)
                    out.push_back(static_cast<char16_t>(p[i]));
                m_at += take;
                count -= take;
            }
        }
        return true;
    }

  private:
    struct Piece {
        const BYTE* data;
        size_t size;
    };
    // Gives 0 when no piece has been added, so m_pieces is not indexed while empty.
    size_t Left() const { return m_piece < m_pieces.size() ? m_pieces[m_piece].size - m_at : 0; }
    bool NextPiece()
    {
        if (m_piece + 1 >= m_pieces.size())
            return false;
        ++m_piece;
        m_at = 0;
        return true;
    }
    // Moves on to the next piece that has bytes, passing over empty ones. Chars does not rely on
    // this for its own boundary, because there it must also read the flags byte.
    bool Ensure()
    {
        while (Left() == 0)
            if (!NextPiece())
                return false;
        return true;
    }

    std::vector<Piece> m_pieces;
    size_t m_piece = 0;
    size_t m_at = 0;
};

// Loads one stream into one model and is used for a single Load. It holds references to both, so
// they must outlive it.
class BiffLoader
{
  public:
    BiffLoader(const std::vector<BYTE>& stream, WorkbookModel& model) : m_stream(stream), m_model(model) {}

    WorkbookError Load()
    {
        RecordCursor cursor(m_stream, 0);
        Record record;
        if (!cursor.Next(record))
            return WorkbookError::Damaged;
        // These opening records belong to older formats; they get their own answer so that the
        // caller can tell an old workbook from a file that is none.
        if (record.type == kBof2 || record.type == kBof3 || record.type == kBof4)
            return WorkbookError::OldFormat;
        if (record.type != kBof || record.size < 4)
            return WorkbookError::NotWorkbook;
        const unsigned version = ReadLe16(record.data);
        if (version == kBiff8)
            m_biff8 = true;
        else if (version != kBiff5)
            return WorkbookError::OldFormat;
        // Goes on with the same cursor, which now stands just after the opening record.
        if (WorkbookError e = Globals(cursor); e != WorkbookError::None)
            return e;
        // The offsets and the model's sheets run in parallel, since BoundSheet adds to both at
        // once. Nothing may add a sheet during this loop, as Sheet holds a reference into the
        // vector.
        for (size_t i = 0; i < m_sheetOffsets.size(); ++i)
            if (WorkbookError e = Sheet(m_sheetOffsets[i], m_model.sheets[i]); e != WorkbookError::None)
                return e;
        // The index comes from the file, so one that names no sheet falls back to the first.
        // Globals has already refused a workbook without sheets.
        if (m_model.activeSheet < 0 || static_cast<size_t>(m_model.activeSheet) >= m_model.sheets.size())
            m_model.activeSheet = 0;
        return WorkbookError::None;
    }

  private:
    WorkbookError Globals(RecordCursor& cursor)
    {
        Record record;
        while (cursor.Next(record)) {
            switch (record.type) {
            case kEof:
                // Only the end record ends the globals properly; running out of records instead is
                // reported as Damaged after the loop.
                return m_model.sheets.empty() ? WorkbookError::Damaged : WorkbookError::None;
            case kFilePass:
                // Stops at once, because the record contents that follow are encrypted and would
                // decode to nonsense.
                return WorkbookError::Encrypted;
            // Takes effect for the BIFF5 names and format codes read after it, since those are
            // decoded as they come.
            case kCodePage:
                if (record.size >= 2)
                    m_codePage = ReadLe16(record.data);
                break;
            case kDateMode:
                if (record.size >= 2)
                    m_model.date1904 = ReadLe16(record.data) == 1;
                break;
            case kWindow1:
                if (record.size >= 12)
                    m_model.activeSheet = static_cast<int>(ReadLe16(record.data + 10));
                break;
            case kBoundSheet:
                if (WorkbookError e = BoundSheet(record); e != WorkbookError::None)
                    return e;
                break;
            case kFormat:
                if (WorkbookError e = Format(record); e != WorkbookError::None)
                    return e;
                break;
            case kXf:
                if (record.size < 4)
                    return WorkbookError::Damaged;
                // Cells name an entry by a 16-bit number, so entries past 65536 could not be
                // reached.
                if (m_model.xfFormats.size() >= 65536)
                    return WorkbookError::OverLimit;
                // A cell's xf is the position in this list, so each record has to add one entry,
                // in file order.
                m_model.xfFormats.push_back(static_cast<int>(ReadLe16(record.data + 2)));
                break;
            case kSst:
                if (WorkbookError e = Sst(record, cursor); e != WorkbookError::None)
                    return e;
                break;
            default:
                break;
            }
        }
        return WorkbookError::Damaged;
    }

    // Layout: the sheet's offset in bytes 0 to 3, the name's length in byte 6 and the name from
    // byte 7.
    WorkbookError BoundSheet(const Record& record)
    {
        if (record.size < 8)
            return WorkbookError::Damaged;
        if (m_model.sheets.size() >= WorkbookLimits::kMaxSheets)
            return WorkbookError::OverLimit;
        const size_t cch = record.data[6];
        std::u16string name;
        if (!ShortText(record.data + 7, record.size - 7, cch, name))
            return WorkbookError::Damaged;
        m_model.sheets.emplace_back().name = std::move(name);
        m_sheetOffsets.push_back(ReadLe32(record.data));
        return WorkbookError::None;
    }

    WorkbookError Format(const Record& record)
    {
        if (record.size < 3)
            return WorkbookError::Damaged;
        const int id = static_cast<int>(ReadLe16(record.data));
        std::u16string code;
        bool ok = false;
        // Both versions start with a 16-bit id. BIFF8 follows it with a 16-bit count and a flags
        // byte, hence at least 5 bytes; BIFF5 has a one-byte count at offset 2 and the text from
        // offset 3.
        if (m_biff8) {
            ok = record.size >= 5 && LongText(record.data + 2, record.size - 2, code);
        } else {
            ok = ShortText(record.data + 3, record.size - 3, record.data[2], code);
        }
        if (!ok)
            return WorkbookError::Damaged;
        // A later record with the same id replaces the earlier code.
        m_model.formats[id] = std::move(code);
        return WorkbookError::None;
    }

    // Reads the table of shared strings. The cursor is passed in because the table may go on in
    // CONTINUE records, which are used up here so that Globals goes on after them.
    WorkbookError Sst(const Record& record, RecordCursor& cursor)
    {
        PieceReader reader;
        reader.Add(record.data, record.size);
        unsigned next = 0;
        while (cursor.PeekType(next) && next == kContinue) {
            Record piece;
            if (!cursor.Next(piece))
                return WorkbookError::Damaged;
            reader.Add(piece.data, piece.size);
        }
        // Only the second number counts the strings stored here; the first is read just to get
        // past it.
        DWORD total = 0, unique = 0;
        if (!reader.U32(total) || !reader.U32(unique))
            return WorkbookError::Damaged;
        if (unique > WorkbookLimits::kMaxStrings)
            return WorkbookError::OverLimit;
        // The count is only the file's claim, so the space reserved in advance is capped; the list
        // still grows as strings are really read.
        m_model.sharedStrings.reserve(std::min<size_t>(unique, WorkbookLimits::kReservedCells));
        for (DWORD i = 0; i < unique; ++i) {
            unsigned cch = 0;
            BYTE flags = 0;
            if (!reader.U16(cch) || !reader.Byte(flags))
                return WorkbookError::Damaged;
            // The counts of formatting runs and extension bytes stand before the characters, and
            // their data after them. Each is present only when its flag is set and otherwise stays
            // 0.
            unsigned runs = 0;
            DWORD extra = 0;
            if ((flags & 8) && !reader.U16(runs))
                return WorkbookError::Damaged;
            if ((flags & 4) && !reader.U32(extra))
                return WorkbookError::Damaged;
            std::u16string text;
            // The characters are followed by four bytes for each run and then the extension bytes.
            // Both must be skipped exactly, or the next string would start at the wrong place.
            if (!reader.Chars(cch, (flags & 1) != 0, text) || !reader.Skip(4 * static_cast<size_t>(runs)) ||
                !reader.Skip(extra))
                return WorkbookError::Damaged;
            if (m_model.AddText(std::move(text)) < 0)
                return WorkbookError::OverLimit;
        }
        // Taken before any sheet adds texts of its own, so a cell's index can be tested against
        // the shared strings alone.
        m_sharedCount = m_model.sharedStrings.size();
        return WorkbookError::None;
    }

    // Reads one sheet from its opening record to its end record. Cell records share a six-byte
    // head of row, column and format, which is why that size is tested before the switch.
    WorkbookError Sheet(DWORD offset, WorkbookSheet& sheet)
    {
        RecordCursor cursor(m_stream, offset);
        Record record;
        if (!cursor.Next(record) || record.type != kBof || record.size < 4)
            return WorkbookError::Damaged;
        // Chart and macro sheets keep their place in the tab order but hold no cells for us.
        if (ReadLe16(record.data + 2) != kSubstreamWorksheet)
            return WorkbookError::None;
        // A formula with a text result comes in two records. Its place and format wait here until
        // the STRING record brings the text; if another cell or the sheet's end comes first, the
        // formula gets an empty text.
        bool pendingString = false;
        int pendingRow = 0, pendingColumn = 0, pendingXf = 0;
        while (cursor.Next(record)) {
            if (record.type == kEof)
                return pendingString ? PutText(sheet, pendingRow, pendingColumn, u"", pendingXf)
                                     : WorkbookError::None;
            if (record.type == kString) {
                // A STRING record with no formula waiting for it has no cell to go to and is
                // passed over.
                if (!pendingString)
                    continue;
                std::u16string text;
                if (!LongText(record.data, record.size, text))
                    return WorkbookError::Damaged;
                pendingString = false;
                if (WorkbookError e = PutText(sheet, pendingRow, pendingColumn, std::move(text), pendingXf);
                    e != WorkbookError::None)
                    return e;
                continue;
            }
            // Skipped before the pending formula is settled, so a record of another kind may stand
            // between a formula and its STRING record.
            if (!IsCell(record.type))
                continue;
            if (record.size < 6)
                return WorkbookError::Damaged;
            const int row = static_cast<int>(ReadLe16(record.data));
            const int column = static_cast<int>(ReadLe16(record.data + 2));
            const int xf = static_cast<int>(ReadLe16(record.data + 4));
            if (pendingString) {
                pendingString = false;
                if (WorkbookError e = PutText(sheet, pendingRow, pendingColumn, u"", pendingXf);
                    e != WorkbookError::None)
                    return e;
            }
            WorkbookError e = WorkbookError::None;
            switch (record.type) {
            case kNumber:
                e = record.size < 14 ? WorkbookError::Damaged
                                     : Put(sheet, row, column, NumberCell(GetDouble(record.data + 6), xf));
                break;
            case kRk:
                e = record.size < 10
                        ? WorkbookError::Damaged
                        : Put(sheet, row, column, NumberCell(DecodeRk(ReadLe32(record.data + 6)), xf));
                break;
            case kMulRk:
                e = MulRk(record, sheet);
                break;
            case kMulBlank:
                e = MulBlank(record, sheet);
                break;
            case kBlank:
                e = Put(sheet, row, column, WorkbookCell{WorkbookCell::Blank, 0, xf});
                break;
            case kLabelSst: {
                if (record.size < 10)
                    return WorkbookError::Damaged;
                const DWORD index = ReadLe32(record.data + 6);
                // Tested against the shared strings only, since the model's list also grows by
                // texts from labels and formulas.
                if (index >= m_sharedCount)
                    return WorkbookError::Damaged;
                // The cell names the shared string; the text itself is held once.
                WorkbookCell cell{WorkbookCell::Text, 0, xf};
                cell.sharedText = static_cast<int>(index);
                e = Put(sheet, row, column, cell);
                break;
            }
            case kLabel:
            case kRString: {
                std::u16string text;
                // The text starts after the six-byte head; formatting that follows the characters
                // is not read.
                if (!LongText(record.data + 6, record.size - 6, text))
                    return WorkbookError::Damaged;
                e = PutText(sheet, row, column, std::move(text), xf);
                break;
            }
            case kBoolErr:
                if (record.size < 8)
                    return WorkbookError::Damaged;
                // Byte 7 tells an error from a boolean, and byte 6 holds the error code or the
                // truth value.
                e = Put(sheet, row, column,
                        WorkbookCell{record.data[7] ? WorkbookCell::Error : WorkbookCell::Bool,
                                     static_cast<double>(record.data[6]), xf});
                break;
            case kFormula: {
                if (record.size < 14)
                    return WorkbookError::Damaged;
                const BYTE* result = record.data + 6;
                // Two bytes of 0xFF at the top would make a double that is not a number, so they
                // serve as the mark of a result that is none; byte 0 then gives its kind.
                if (result[6] == 0xFF && result[7] == 0xFF) {
                    switch (result[0]) {
                    case 0: // the text follows in a STRING record
                        pendingString = true;
                        pendingRow = row;
                        pendingColumn = column;
                        pendingXf = xf;
                        break;
                    case 1:
                        e = Put(sheet, row, column,
                                WorkbookCell{WorkbookCell::Bool, static_cast<double>(result[2] != 0), xf});
                        break;
                    case 2:
                        e = Put(sheet, row, column,
                                WorkbookCell{WorkbookCell::Error, static_cast<double>(result[2]), xf});
                        break;
                    default:
                        // Any other kind is kept as a cell with empty text, so the cell still
                        // exists with its format.
                        e = PutText(sheet, row, column, u"", xf);
                        break;
                    }
                } else {
                    e = Put(sheet, row, column, NumberCell(GetDouble(result), xf));
                }
                break;
            }
            default:
                break;
            }
            if (e != WorkbookError::None)
                return e;
        }
        // The stream ended before the sheet's end record: the file was cut short.
        return WorkbookError::Damaged;
    }

    // Must list each type the switch in Sheet handles; a type missing here would be skipped before
    // it got there.
    static bool IsCell(unsigned type)
    {
        switch (type) {
        case kNumber:
        case kRk:
        case kMulRk:
        case kMulBlank:
        case kBlank:
        case kLabelSst:
        case kLabel:
        case kRString:
        case kBoolErr:
        case kFormula:
            return true;
        default:
            return false;
        }
    }

    // Four bytes of head, six per cell and two for the last column make 6 + 6n bytes: three cells
    // take 24. Starting at column 2, they must name column 4 as the last.
    WorkbookError MulRk(const Record& record, WorkbookSheet& sheet)
    {
        // Row, first column, (format, value) pairs of six bytes, last column.
        if (record.size < 12 || (record.size - 6) % 6 != 0)
            return WorkbookError::Damaged;
        const int row = static_cast<int>(ReadLe16(record.data));
        const int first = static_cast<int>(ReadLe16(record.data + 2));
        const size_t count = (record.size - 6) / 6;
        if (static_cast<int>(ReadLe16(record.data + record.size - 2)) != first + static_cast<int>(count) - 1)
            return WorkbookError::Damaged;
        for (size_t i = 0; i < count; ++i) {
            const BYTE* p = record.data + 4 + 6 * i;
            if (WorkbookError e = Put(sheet, row, first + static_cast<int>(i),
                                      NumberCell(DecodeRk(ReadLe32(p + 2)), static_cast<int>(ReadLe16(p))));
                e != WorkbookError::None)
                return e;
        }
        return WorkbookError::None;
    }

    // Like MulRk, but with only a two-byte format per cell, so the size is 6 + 2n and five blanks
    // take 16 bytes. The number of cells comes from the size.
    WorkbookError MulBlank(const Record& record, WorkbookSheet& sheet)
    {
        if (record.size < 8 || (record.size - 6) % 2 != 0)
            return WorkbookError::Damaged;
        const int row = static_cast<int>(ReadLe16(record.data));
        const int first = static_cast<int>(ReadLe16(record.data + 2));
        const size_t count = (record.size - 6) / 2;
        for (size_t i = 0; i < count; ++i) {
            const int xf = static_cast<int>(ReadLe16(record.data + 4 + 2 * i));
            if (WorkbookError e =
                    Put(sheet, row, first + static_cast<int>(i), WorkbookCell{WorkbookCell::Blank, 0, xf});
                e != WorkbookError::None)
                return e;
        }
        return WorkbookError::None;
    }

    WorkbookError Put(WorkbookSheet& sheet, int row, int column, WorkbookCell cell)
    {
        // The cell numbers are 16 bits wide and can exceed the sheet's size, so a place outside it
        // counts as damage, not as a limit reached.
        if (row >= WorkbookLimits::kMaxXlsRows || column >= WorkbookLimits::kMaxXlsColumns)
            return WorkbookError::Damaged;
        // The count runs over all sheets of the workbook. The tests go in order: memory is claimed
        // only while the count is within its limit, and the cell is stored only after the claim
        // has succeeded.
        if (++m_cells > WorkbookLimits::kMaxCells || !m_model.Hold(WorkbookLimits::kCellBytes) ||
            !sheet.Put(row, column, cell))
            return WorkbookError::OverLimit;
        return WorkbookError::None;
    }

    // A cell of its own text, which joins the workbook's texts.
    WorkbookError PutText(WorkbookSheet& sheet, int row, int column, std::u16string text, int xf)
    {
        // Put makes the same test, but here it comes before AddText, so a misplaced cell leaves no
        // text in the model.
        if (row >= WorkbookLimits::kMaxXlsRows || column >= WorkbookLimits::kMaxXlsColumns)
            return WorkbookError::Damaged;
        WorkbookCell cell{WorkbookCell::Text, 0, xf};
        if ((cell.sharedText = m_model.AddText(std::move(text))) < 0)
            return WorkbookError::OverLimit;
        return Put(sheet, row, column, cell);
    }

    static WorkbookCell NumberCell(double value, int xf)
    {
        return WorkbookCell{WorkbookCell::Number, value, xf};
    }

    // A string of a 16-bit count: BIFF8 adds a flags byte, BIFF5 holds code-page bytes.
    bool LongText(const BYTE* p, size_t size, std::u16string& out) const
    {
        if (size < 2)
            return false;
        // The count is in characters. The two bytes it takes are gone from the size passed on, so
        // the helpers check against what is really left.
        const size_t cch = ReadLe16(p);
        return m_biff8 ? Biff8Chars(p + 2, size - 2, cch, out) : CodePageChars(p + 2, size - 2, cch, out);
    }

    // A string whose count (one byte) was already read.
    bool ShortText(const BYTE* p, size_t size, size_t cch, std::u16string& out) const
    {
        return m_biff8 ? Biff8Chars(p, size, cch, out) : CodePageChars(p, size, cch, out);
    }

    // Flags byte, optional run and extension counts, then the characters; runs and extension data
    // after the characters are of no use here.
    static bool Biff8Chars(const BYTE* p, size_t size, size_t cch, std::u16string& out)
    {
        if (size < 1)
            return false;
        const BYTE flags = p[0];
        // The text starts after the flags byte and whichever counts are present: with runs but no
        // extension that is offset 3, so 4 wide characters need 3 + 8 = 11 bytes.
        size_t at = 1;
        if (flags & 8)
            at += 2;
        if (flags & 4)
            at += 4;
        const bool wide = (flags & 1) != 0;
        if (at + cch * (wide ? 2 : 1) > size)
            return false;
        out.clear();
        out.reserve(cch);
        for (size_t i = 0; i < cch; ++i)
            out.push_back(wide ? static_cast<char16_t>(ReadLe16(p + at + 2 * i))
                               : static_cast<char16_t>(p[at + i]));
        return true;
    }

    bool CodePageChars(const BYTE* p, size_t size, size_t cch, std::u16string& out) const
    {
        // In BIFF5 the count is in bytes, so a double-byte character counts as two.
        if (cch > size)
            return false;
        out = DecodeCodePage(std::string(reinterpret_cast<const char*>(p), cch));
        return true;
    }

    // Text of a BIFF5 file in the code page its CODEPAGE record names; Latin-1 when the code page
    // is one the system cannot convert.
    std::u16string DecodeCodePage(const std::string& bytes) const
    {
        // The Chinese code page goes through the same helper as the program's other GBK text and
        // does not reach iconv.
        if (m_codePage == CP_GBK)
            return platform::GbkToUtf16String(bytes);
        std::u16string out;
        // The value 0x8001 is read as code page 1252. Other numbers go into the name as they are,
        // so 1251 asks for "CP1251".
        const unsigned page = m_codePage == 0x8001 ? 1252 : m_codePage;
        const std::string name = "CP" + std::to_string(page);
        iconv_t cd = iconv_open("UTF-16LE", name.c_str());
        if (cd != reinterpret_cast<iconv_t>(-1)) {
            std::string in = bytes;
            // Four output bytes for each input byte, plus a few so that empty text still has a
            // buffer. Should the result not fit, iconv fails and the Latin-1 fallback is used.
            std::string buffer(bytes.size() * 4 + 4, '\0');
            char* src = in.data();
            size_t srcLeft = in.size();
            char* dst = buffer.data();
            size_t dstLeft = buffer.size();
            const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            iconv_close(cd);
            // A failed conversion is dropped as a whole. Nothing has been added to out by then, so
            // the fallback starts from empty.
            if (done != static_cast<size_t>(-1)) {
                const size_t written = buffer.size() - dstLeft;
                // Joins the low and high byte by hand to match the UTF-16LE asked for above,
                // whatever the machine's byte order.
                for (size_t i = 0; i + 1 < written; i += 2)
                    out.push_back(static_cast<char16_t>(static_cast<BYTE>(buffer[i]) |
                                                        (static_cast<BYTE>(buffer[i + 1]) << 8)));
                return out;
            }
        }
        // The cast to BYTE keeps bytes from 0x80 up from being extended with their sign: 0xE9
        // becomes U+00E9, not U+FFE9.
        for (char c : bytes)
            out.push_back(static_cast<char16_t>(static_cast<BYTE>(c)));
        return out;
    }

    const std::vector<BYTE>& m_stream;
    WorkbookModel& m_model;
    bool m_biff8 = false;
    unsigned m_codePage = kCodePageUtf16;
    // How many of the model's texts are the shared strings that cells name by index.
    size_t m_sharedCount = 0;
    // Where each sheet's records start, counted from the start of the stream and in the same order
    // as the model's sheets.
    std::vector<DWORD> m_sheetOffsets;
    size_t m_cells = 0;
};

} // namespace

namespace platform
{

WorkbookError LoadBiffWorkbook(const std::vector<BYTE>& file, WorkbookModel& model)
{
    std::vector<BYTE> stream;
    // The two names are those under which BIFF8 and BIFF5 files keep their workbook stream.
    if (WorkbookError e = ReadCompoundStream(file, {u"Workbook", u"Book"}, stream); e != WorkbookError::None)
        return e;
    // Filled apart from the caller's model, so a load that fails halfway leaves that model as it
    // was.
    WorkbookModel loaded;
    if (WorkbookError e = BiffLoader(stream, loaded).Load(); e != WorkbookError::None)
        return e;
    // Runs once per sheet after its last Put and before the caller sees the model.
    for (WorkbookSheet& sheet : loaded.sheets)
        sheet.Finish();
    model = std::move(loaded);
    return WorkbookError::None;
}

} // namespace platform
