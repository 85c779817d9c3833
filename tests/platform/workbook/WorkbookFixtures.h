#pragma once
// Small workbook files made in the tests themselves: .xls record by record (so that splits,
// packed numbers and damaged structures can be written on purpose) and .xlsx zips part by part.

#include <functional>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

namespace fixtures
{

// A UTF-16 text in UTF-8, to compare and print.
std::string Utf8(const std::u16string& text);
// A narrow literal of the tests (code page 936) in UTF-8, as the readers answer.
std::string GbkAsUtf8(const char* gbk);

// One BIFF record's bytes, appended field by field.
class Bytes
{
  public:
    Bytes& U8(unsigned v);
    Bytes& U16(unsigned v);
    Bytes& U32(DWORD v);
    Bytes& F64(double v);
    // A string of 16-bit units with a flags byte: compressed when every unit fits a byte.
    Bytes& Chars(const std::u16string& text, bool wide);
    Bytes& Raw(const std::string& bytes);
    const std::vector<BYTE>& data() const { return m_data; }

  private:
    std::vector<BYTE> m_data;
};

// A workbook stream: the globals, then each sheet, with the sheets' offsets patched in.
class BiffBook
{
  public:
    explicit BiffBook(unsigned version = 0x0600) : m_version(version) {}
    void Global(unsigned type, const Bytes& body) { m_globals.push_back({type, body.data()}); }
    // Starts a new worksheet named `name` (BIFF8: UTF-16; BIFF5: raw code-page bytes).
    void Sheet(const std::u16string& name, const std::string& biff5Name = {});
    void Cell(unsigned type, const Bytes& body) { m_sheets.back().records.push_back({type, body.data()}); }
    // Number format `id` applied by cell format `xf`; formats 0..15 are style formats.
    static Bytes Xf(unsigned formatId);
    std::vector<BYTE> Stream() const;
    // The stream in a compound file, as an .xls file on disk holds it.
    std::vector<BYTE> File() const;

  private:
    struct Rec {
        unsigned type;
        std::vector<BYTE> body;
    };
    struct SheetRecs {
        std::u16string name;
        std::string biff5Name;
        std::vector<Rec> records;
    };
    unsigned m_version;
    std::vector<Rec> m_globals;
    std::vector<SheetRecs> m_sheets;
};

// A compound file whose one stream (under 4,096 bytes) lives in the mini stream, as small files
// of other writers hold it; `loopMiniChain` points
// the stream's second piece back to its first.
std::vector<BYTE> MiniStreamCompoundFile(const std::u16string& name, std::vector<BYTE> stream,
                                         bool loopMiniChain = false);

// A zip archive of named parts, each deflated or stored; adding a name again replaces it.
class ZipBook
{
  public:
    void Add(const std::string& name, const std::string& content, bool pack = true);
    // An entry whose directory claims `declaredSize` bytes whatever the content inflates to.
    void AddDeclaring(const std::string& name, const std::string& content, size_t declaredSize);
    // An entry deflated from its pieces as they come, for contents too large to hold at once:
    // `piece(i)` gives the i-th piece, an empty one after the last.
    void AddStreamed(const std::string& name, const std::function<std::string(size_t)>& piece);
    std::vector<BYTE> File() const;

  private:
    struct Entry {
        std::string name;
        std::string packed;
        unsigned method;
        size_t size;
        DWORD crc;
    };
    std::vector<Entry> m_entries;
};

// A minimal .xlsx: the given sheets (name, sheetData XML), shared strings and styles XML.
struct XlsxBook {
    std::vector<std::pair<std::string, std::string>> sheets;
    std::string sharedStrings;
    std::string styles;
    std::string workbookExtra; // inside <workbook>, before <sheets>
};
ZipBook XlsxFrom(const XlsxBook& book);

} // namespace fixtures
