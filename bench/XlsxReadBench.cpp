// Reading the 30-column waybill workbook as .xlsx, 10,000 to 100,000 rows: our loader (the sheet
// and its texts inflated and tokenised piece by piece into the workbook model, every cell then
// read back), beside the same parts inflated piece by piece through expat, every cell's value
// resolved. Time per row is items_per_second inverted; peak memory is the process's, so
// bench/run-all runs each side and size in a process of its own (`--benchmark_filter`).
// `--write=PATH --rows=N` only writes the workbook, for the Python peers (bench/xlsx_peers.py).

#include <benchmark/benchmark.h>
#include <expat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/WaybillWorkbook.h"
#include "platform/workbook/WorkbookBytes.h"
#include "platform/workbook/WorkbookModel.h"
#include "platform/workbook/WorkbookReader.h"

namespace
{

using waybill_workbook::WriteXlsx;

std::string PathFor(int rows)
{
    return "/tmp/tavo-bench-xlsx-" + std::to_string(rows) + ".xlsx";
}

// The workbook of that many rows, written by a child process when it is not there yet: writing
// holds every part several times over, which must not count in this process's peak.
const std::string& WorkbookFor(int rows)
{
    static std::map<int, std::string> made;
    auto found = made.find(rows);
    if (found != made.end())
        return found->second;
    const std::string path = PathFor(rows);
    if (access(path.c_str(), R_OK) != 0) {
        const pid_t child = fork();
        if (child == 0) {
            (void)WriteXlsx(rows, path);
            _exit(0);
        }
        int status = 0;
        (void)waitpid(child, &status, 0);
    }
    return made.emplace(rows, path).first->second;
}

std::vector<BYTE> FileBytes(const std::string& path)
{
    std::vector<BYTE> bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        BYTE buffer[65536];
        size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + got);
        std::fclose(f);
    }
    return bytes;
}

// The packed bytes of each entry, found through the central directory (a LibreOffice-written
// workbook gives its sizes there and after the data, not in the local headers).
std::map<std::string, std::string> PackedEntries(const std::vector<BYTE>& file)
{
    std::map<std::string, std::string> entries;
    if (file.size() < 22)
        return entries;
    size_t end = file.size() - 22;
    while (end > 0 && platform::ReadLe32(&file[end]) != 0x06054b50)
        --end;
    const size_t count = platform::ReadLe16(&file[end + 10]);
    size_t at = platform::ReadLe32(&file[end + 16]);
    for (size_t i = 0; i < count && at + 46 <= file.size() && platform::ReadLe32(&file[at]) == 0x02014b50;
         ++i) {
        const size_t packed = platform::ReadLe32(&file[at + 20]);
        const size_t nameLength = platform::ReadLe16(&file[at + 28]);
        const size_t entryLength =
            46 + nameLength + platform::ReadLe16(&file[at + 30]) + platform::ReadLe16(&file[at + 32]);
        const size_t local = platform::ReadLe32(&file[at + 42]);
        if (local + 30 > file.size())
            break;
        const size_t dataAt =
            local + 30 + platform::ReadLe16(&file[local + 26]) + platform::ReadLe16(&file[local + 28]);
        if (dataAt + packed > file.size())
            break;
        entries[std::string(reinterpret_cast<const char*>(&file[at + 46]), nameLength)] =
            std::string(reinterpret_cast<const char*>(&file[dataAt]), packed);
        at += entryLength;
    }
    return entries;
}

double PeakResidentMegabytes()
{
    struct rusage usage {
    };
    (void)getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Finish(benchmark::State& state, int rows)
{
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["rows"] = rows;
    state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}

void BM_XlsxRead_Tavo(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::string& path = WorkbookFor(rows);
    for (auto _ : state) {
        platform::WorkbookModel model;
        if (platform::LoadWorkbookFile(path.c_str(), model) != platform::WorkbookError::None) {
            state.SkipWithError("the workbook did not load");
            break;
        }
        // Every cell read back, as the import reads them.
        const platform::WorkbookSheet& sheet = model.sheets[0];
        size_t units = 0;
        for (int r = sheet.firstRow; r <= sheet.lastRow; ++r)
            for (int c = sheet.firstColumn; c <= sheet.lastColumn; ++c)
                if (const platform::WorkbookCell* cell = sheet.Find(r, c))
                    units += cell->kind == platform::WorkbookCell::Text ? model.TextOf(*cell).size() : 1;
        benchmark::DoNotOptimize(units);
    }
    Finish(state, rows);
}

// The expat side: shared strings kept (UTF-8), then every cell of the sheet resolved to its text
// or number as it streams past.
struct ExpatReader {
    std::vector<std::string> strings;
    std::string text;
    bool inText = false;
    bool inValue = false;
    bool shared = false;
    size_t cells = 0;
    size_t units = 0;
    double sum = 0;

    static const char* Attribute(const XML_Char** attributes, const char* name)
    {
        for (; *attributes != nullptr; attributes += 2)
            if (std::strcmp(attributes[0], name) == 0)
                return attributes[1];
        return nullptr;
    }
    static void XMLCALL StringStart(void* data, const XML_Char* name, const XML_Char**)
    {
        auto* self = static_cast<ExpatReader*>(data);
        if (std::strcmp(name, "si") == 0)
            self->text.clear();
        self->inText = std::strcmp(name, "t") == 0;
    }
    static void XMLCALL StringEnd(void* data, const XML_Char* name)
    {
        auto* self = static_cast<ExpatReader*>(data);
        self->inText = false;
        if (std::strcmp(name, "si") == 0)
            self->strings.push_back(self->text);
    }
    static void XMLCALL SheetStart(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        auto* self = static_cast<ExpatReader*>(data);
        if (std::strcmp(name, "c") == 0) {
            const char* type = Attribute(attributes, "t");
            self->shared = type != nullptr && std::strcmp(type, "s") == 0;
            ++self->cells;
        } else if (std::strcmp(name, "v") == 0) {
            self->inValue = true;
            self->text.clear();
        }
    }
    static void XMLCALL SheetEnd(void* data, const XML_Char* name)
    {
        auto* self = static_cast<ExpatReader*>(data);
        if (std::strcmp(name, "v") != 0)
            return;
        self->inValue = false;
        if (self->shared) {
            const unsigned long index = std::strtoul(self->text.c_str(), nullptr, 10);
            if (index < self->strings.size())
                self->units += self->strings[index].size();
        } else {
            self->sum += std::strtod(self->text.c_str(), nullptr);
        }
    }
    static void XMLCALL Characters(void* data, const XML_Char* s, int length)
    {
        auto* self = static_cast<ExpatReader*>(data);
        if (self->inText || self->inValue)
            self->text.append(s, static_cast<size_t>(length));
    }
};

// Inflates the part 64 KB at a time into the parser; false on a broken stream or document.
bool StreamPart(const std::string& packed, XML_Parser parser)
{
    z_stream z{};
    if (inflateInit2(&z, -15) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    static char piece[64 * 1024];
    int status = Z_OK;
    bool ok = true;
    while (ok && status != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(piece);
        z.avail_out = sizeof piece;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            ok = false;
            break;
        }
        const int got = static_cast<int>(sizeof piece - z.avail_out);
        ok = XML_Parse(parser, piece, got, status == Z_STREAM_END) != XML_STATUS_ERROR;
    }
    inflateEnd(&z);
    return ok;
}

void BM_XlsxRead_Expat(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::map<std::string, std::string> packed = PackedEntries(FileBytes(WorkbookFor(rows)));
    if (packed.count("xl/sharedStrings.xml") == 0 || packed.count("xl/worksheets/sheet1.xml") == 0) {
        state.SkipWithError("the workbook has no sheet");
        return;
    }
    for (auto _ : state) {
        ExpatReader reader;
        XML_Parser strings = XML_ParserCreate("UTF-8");
        XML_SetUserData(strings, &reader);
        XML_SetElementHandler(strings, ExpatReader::StringStart, ExpatReader::StringEnd);
        XML_SetCharacterDataHandler(strings, ExpatReader::Characters);
        bool ok = StreamPart(packed.at("xl/sharedStrings.xml"), strings);
        XML_ParserFree(strings);
        XML_Parser sheet = XML_ParserCreate("UTF-8");
        XML_SetUserData(sheet, &reader);
        XML_SetElementHandler(sheet, ExpatReader::SheetStart, ExpatReader::SheetEnd);
        XML_SetCharacterDataHandler(sheet, ExpatReader::Characters);
        ok = ok && StreamPart(packed.at("xl/worksheets/sheet1.xml"), sheet);
        XML_ParserFree(sheet);
        if (!ok || reader.cells != static_cast<size_t>(rows + 1) * waybill_workbook::kColumns)
            state.SkipWithError("expat did not read every cell");
        benchmark::DoNotOptimize(reader.units);
        benchmark::DoNotOptimize(reader.sum);
    }
    Finish(state, rows);
}

// 1x to 10x the rows.
BENCHMARK(BM_XlsxRead_Tavo)->Arg(10000)->Arg(20000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XlsxRead_Expat)->Arg(10000)->Arg(20000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::string write;
    int rows = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write=", 8) == 0)
            write = argv[i] + 8;
        else if (std::strncmp(argv[i], "--rows=", 7) == 0)
            rows = std::atoi(argv[i] + 7);
    }
    if (!write.empty()) {
        (void)WriteXlsx(rows, write);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
