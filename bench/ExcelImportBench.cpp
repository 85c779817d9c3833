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
#include "bench/WaybillWorkbook.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/WorkbookModel.h"
#include "platform/workbook/WorkbookReader.h"
#include "src/params/ParamItem.h"

namespace
{

using waybill_workbook::Heading;
using waybill_workbook::kColumns;
using waybill_workbook::WriteXls;
using waybill_workbook::WriteXlsx;
using waybill_workbook::XlsxParts;

// The names are fixed, so a later run writes over the files of an earlier one instead of adding
// more.
std::string TempPath(const std::string& name)
{
    return "/tmp/tavo-bench-excel-" + name;
}

// Writes the workbook on the first request for a row count and extension and hands out the
// remembered path afterwards. 1000 with ".xls" gives the key "1000.xls" and the path
// "/tmp/tavo-bench-excel-1000.xls", which our loader, the import and the freexl peer then share.
// Callers ask before their timed loop, so writing is not measured. The map has no lock: call it
// from one thread at a time.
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

// The returned reference stays good after later calls, since std::map does not move its elements
// on insertion. The "-peer" name keeps this file apart from the one PathFor writes.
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
        column.kind = waybill_workbook::IsNumberColumn(c) ? "money" : "string";
        column.maxLength = 64;
        columns.push_back(column);
    }
    return columns;
}

// Call it after the timed loop, when iterations() holds the final count: 5 iterations of 1,000
// rows make 5,000 items, so items_per_second means rows per second.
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
        // A fresh model each time keeps loads independent; its destruction falls inside the timed
        // loop too.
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
        // The row count is checked as well as the result, so a partial read is reported as an
        // error and not as a fast time. The tree starts empty on each iteration, which lets its
        // children be compared with rows directly.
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
        // The sheet has to be selected first: the dimensions and cell calls below work on the
        // active one.
        freexl_select_active_worksheet(handle, 0);
        unsigned int sheetRows = 0;
        unsigned short sheetColumns = 0;
        freexl_worksheet_dimensions(handle, &sheetRows, &sheetColumns);
        size_t bytes = 0;
        for (unsigned int r = 0; r < sheetRows; ++r)
            for (unsigned short c = 0; c < sheetColumns; ++c) {
                FreeXL_CellValue value;
                // The value is a union, so text_value may be followed only for the text types.
                // Number cells are still fetched, but add nothing to bytes.
                if (freexl_get_cell_value(handle, r, c, &value) == FREEXL_OK &&
                    (value.type == FREEXL_CELL_TEXT || value.type == FREEXL_CELL_SST_TEXT))
                    bytes += std::strlen(value.value.text_value);
            }
        benchmark::DoNotOptimize(bytes);
        freexl_close(handle);
    }
    Finish(state, rows);
}

// Unpacks one part in a single call; size must be its exact unpacked length, as the output buffer
// never grows.
std::string Inflate(const std::string& packed, size_t size)
{
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate, with no zlib header or checksum, which is how ZIP
    // entries are stored. The zeroed z_stream gives zlib its default allocators.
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
            // fromRawData does not copy, so body must outlive the reader; declared earlier in the
            // same scope, it is destroyed after it.
            QXmlStreamReader xml(QByteArray::fromRawData(body.data(), static_cast<qsizetype>(body.size())));
            while (!xml.atEnd())
                tokens += xml.readNext() == QXmlStreamReader::Characters ? 1 : 0;
        }
        benchmark::DoNotOptimize(tokens);
    }
    Finish(state, rows);
}

} // namespace

// Each Arg arrives as state.range(0). Every loader run is followed by the peer for the same
// format, so their results print next to each other.
BENCHMARK_CAPTURE(BM_OurLoader, xls, ".xls")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreexlPeer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OurLoader, xlsx, ".xlsx")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateXmlPeer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportReading, xls, ".xls")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportReading, xlsx, ".xlsx")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
