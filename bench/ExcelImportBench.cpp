// Reading a waybill workbook of 1,000 and 10,000 rows by 30 columns, as .xls and .xlsx: our
// loader alone, and the import's whole reading loop (headings mapped, every cell's shown text
// checked and written into the import tree). Peers in the same run: libfreexl reading every cell
// of the .xls, and raw inflate of the .xlsx parts plus one bare QXmlStreamReader pass over them.
// Cost per row is items_per_second inverted; it should stay flat from 1,000 to 10,000 rows.

#include <benchmark/benchmark.h>
#include <freexl.h>
#include <zlib.h>

#include <QtCore/QByteArray>
#include <QtCore/QXmlStreamReader>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "platform/BasicExcel.h"
#include "platform/CodePage.h"
#include "platform/WorkbookModel.h"
#include "platform/WorkbookReader.h"
#include "src/ParamItem.h"

namespace
{

constexpr int kColumns = 30;

std::u16string Heading(int c) { return u"列" + platform::Utf8ToUtf16String(std::to_string(c + 1)); }

// A cell's text: numbers in the money columns, names and codes elsewhere.
std::string CellText(int r, int c, bool& number)
{
    number = c >= 10 && c < 20;
    char text[64];
    if (number)
        std::snprintf(text, sizeof text, "%d.%02d", (r * 37 + c * 11) % 5000, (r + c) % 100);
    else if (c == 0)
        std::snprintf(text, sizeof text, "XL%07d", r);
    else
        std::snprintf(text, sizeof text, "杭州客户%04d号%d", (r * 31 + c) % 9973, c);
    return text;
}

std::string TempPath(const std::string& name) { return "/tmp/tavo-bench-excel-" + name; }

void WriteXls(int rows, const std::string& path)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (int c = 0; c < kColumns; ++c)
        sheet->Cell(0, c)->SetWString(Heading(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            bool number = false;
            const std::string text = CellText(r, c, number);
            if (number)
                sheet->Cell(r + 1, c)->SetDouble(std::stod(text));
            else
                sheet->Cell(r + 1, c)->SetWString(platform::Utf8ToUtf16String(text));
        }
    if (!book.SaveAs(path.c_str()))
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// The .xlsx parts, deflated, kept for the inflate peer.
struct XlsxParts
{
    std::map<std::string, std::string> raw;
    std::map<std::string, std::string> packed;
};

std::string Deflate(const std::string& in)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, in.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

void Put16(std::string& s, unsigned v) { s.push_back(char(v & 0xFF)), s.push_back(char((v >> 8) & 0xFF)); }
void Put32(std::string& s, unsigned long v) { Put16(s, v & 0xFFFF), Put16(s, (v >> 16) & 0xFFFF); }

XlsxParts WriteXlsx(int rows, const std::string& path)
{
    XlsxParts parts;
    std::string strings, sheet;
    std::map<std::string, int> index;
    auto shared = [&](const std::string& text) {
        const auto found = index.find(text);
        if (found != index.end())
            return found->second;
        const int at = static_cast<int>(index.size());
        index.emplace(text, at);
        strings += "<si><t>" + text + "</t></si>";
        return at;
    };
    sheet = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (int r = 0; r <= rows; ++r) {
        sheet += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (int c = 0; c < kColumns; ++c) {
            bool number = false;
            const std::string text = r == 0 ? platform::Utf16ToUtf8String(Heading(c)) : CellText(r - 1, c, number);
            char ref[16];
            std::snprintf(ref, sizeof ref, "%c%c%d", c < 26 ? ' ' : 'A', 'A' + c % 26, r + 1);
            const char* name = ref[0] == ' ' ? ref + 1 : ref;
            if (number)
                sheet += std::string("<c r=\"") + name + "\"><v>" + text + "</v></c>";
            else
                sheet += std::string("<c r=\"") + name + "\" t=\"s\"><v>" + std::to_string(shared(text)) + "</v></c>";
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    parts.raw["xl/worksheets/sheet1.xml"] = sheet;
    parts.raw["xl/sharedStrings.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)" +
        strings + "</sst>";
    parts.raw["[Content_Types].xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="xml" ContentType="application/xml"/></Types>)";
    parts.raw["_rels/.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    parts.raw["xl/workbook.xml"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
    parts.raw["xl/_rels/workbook.xml.rels"] =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

    std::string file, directory;
    unsigned count = 0;
    for (const auto& [name, body] : parts.raw) {
        const std::string packed = Deflate(body);
        parts.packed[name] = packed;
        const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        const size_t offset = file.size();
        Put32(file, 0x04034b50), Put16(file, 20), Put16(file, 0), Put16(file, 8), Put32(file, 0), Put32(file, crc);
        Put32(file, packed.size()), Put32(file, body.size()), Put16(file, name.size()), Put16(file, 0);
        file += name + packed;
        Put32(directory, 0x02014b50), Put16(directory, 20), Put16(directory, 20), Put16(directory, 0);
        Put16(directory, 8), Put32(directory, 0), Put32(directory, crc), Put32(directory, packed.size());
        Put32(directory, body.size()), Put16(directory, name.size()), Put16(directory, 0), Put16(directory, 0);
        Put16(directory, 0), Put16(directory, 0), Put32(directory, 0), Put32(directory, offset);
        directory += name;
        ++count;
    }
    const size_t start = file.size();
    file += directory;
    Put32(file, 0x06054b50), Put16(file, 0), Put16(file, 0), Put16(file, count), Put16(file, count);
    Put32(file, directory.size()), Put32(file, start), Put16(file, 0);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    return parts;
}

std::string PathFor(int rows, const char* extension)
{
    static std::map<std::string, std::string> made;
    const std::string key = std::to_string(rows) + extension;
    const auto found = made.find(key);
    if (found != made.end())
        return found->second;
    const std::string path = TempPath(key);
    if (std::strcmp(extension, ".xls") == 0)
        WriteXls(rows, path);
    else
        (void)WriteXlsx(rows, path);
    made[key] = path;
    return path;
}

const XlsxParts& PartsFor(int rows)
{
    static std::map<int, XlsxParts> parts;
    auto found = parts.find(rows);
    if (found == parts.end())
        found = parts.emplace(rows, WriteXlsx(rows, TempPath(std::to_string(rows) + "-peer.xlsx"))).first;
    return found->second;
}

std::vector<ImportColumn> Columns()
{
    std::vector<ImportColumn> columns;
    for (int c = 0; c < kColumns; ++c) {
        ImportColumn column;
        column.name = ("f" + std::to_string(c)).c_str();
        column.caption = platform::Utf16ToGbkString(Heading(c)).c_str();
        column.kind = c >= 10 && c < 20 ? "money" : "string";
        column.maxLength = 64;
        columns.push_back(column);
    }
    return columns;
}

void Finish(benchmark::State& state, int rows)
{
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
}

void BM_OurLoader(benchmark::State& state, const char* extension)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string path = PathFor(rows, extension);
    for (auto _ : state) {
        platform::WorkbookModel model;
        if (platform::LoadWorkbookFile(path.c_str(), model) != platform::WorkbookError::None)
            state.SkipWithError("the workbook did not load");
        benchmark::DoNotOptimize(model.sheets.data());
    }
    Finish(state, rows);
}

void BM_ImportReading(benchmark::State& state, const char* extension)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string path = PathFor(rows, extension);
    const std::vector<ImportColumn> columns = Columns();
    ImportReadOptions options;
    options.checkCells = true;
    for (auto _ : state) {
        std::atomic<bool> stop{false};
        std::atomic<int> progress{0};
        CString error;
        CAPPParamItem tree;
        ImportSheetReader reader(columns, stop, progress, error);
        if (!reader.Read(path.c_str(), "ui_table_rz_shipping_order", tree, options, nullptr) ||
            static_cast<int>(tree.children.size()) != rows)
            state.SkipWithError("the sheet was not read whole");
    }
    Finish(state, rows);
}

void BM_FreexlPeer(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string path = PathFor(rows, ".xls");
    for (auto _ : state) {
        const void* handle = nullptr;
        if (freexl_open(path.c_str(), &handle) != FREEXL_OK) {
            state.SkipWithError("freexl did not open the workbook");
            break;
        }
        freexl_select_active_worksheet(handle, 0);
        unsigned int sheetRows = 0;
        unsigned short sheetColumns = 0;
        freexl_worksheet_dimensions(handle, &sheetRows, &sheetColumns);
        size_t bytes = 0;
        for (unsigned int r = 0; r < sheetRows; ++r)
            for (unsigned short c = 0; c < sheetColumns; ++c) {
                FreeXL_CellValue value;
                if (freexl_get_cell_value(handle, r, c, &value) == FREEXL_OK &&
                    (value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT))
                    bytes += std::strlen(value.value.text_value);
            }
        benchmark::DoNotOptimize(bytes);
        freexl_close(handle);
    }
    Finish(state, rows);
}

std::string Inflate(const std::string& packed, size_t size)
{
    std::string out(size, '\0');
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return out;
}

void BM_InflateXmlPeer(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const XlsxParts& parts = PartsFor(rows);
    for (auto _ : state) {
        size_t tokens = 0;
        for (const char* name : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            const std::string body = Inflate(parts.packed.at(name), parts.raw.at(name).size());
            QXmlStreamReader xml(QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())));
            while (!xml.atEnd())
                tokens += xml.readNext() == QXmlStreamReader::Characters ? 1 : 0;
        }
        benchmark::DoNotOptimize(tokens);
    }
    Finish(state, rows);
}

} // namespace

BENCHMARK_CAPTURE(BM_OurLoader, xls, ".xls")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreexlPeer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OurLoader, xlsx, ".xlsx")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateXmlPeer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportReading, xls, ".xls")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportReading, xlsx, ".xlsx")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
