// The 3PL part picker holding a contract list of 400 and then 4,000 part items, with as many
// earlier choices handed in (in the reverse order of the list): the choices carried onto the
// rows of their part numbers, then OK collecting the chosen rows. The cost per row at 4,000 over
// that at 400 (same run) shows whether the match is linear (goal 1.25 or less).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <memory>
#include <string>

#include <time.h>

namespace
{

// Monotonic microseconds (<chrono> does not build under the GBK execution character set).
double PickerNowUs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

constexpr int kPickerChunk = 100;

void SetUpPickerProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
}

std::string PartSerial(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "P%05d-A", 20001 + n);
    return text;
}

// One chunk of the contract's part items, items [first, first + count).
std::unique_ptr<CAPPParamItem> PartChunk(int first, int count)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    reply->AddChild("tag", CRZTMS3PLSelectSerialDlg::kList);
    reply->AddChild("offset", std::to_string(first));
    reply->AddChild("rows", std::to_string(count));
    CAPPParamItem* items = reply->AddArray("items");
    for (int n = first; n < first + count; ++n) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(90001 + n));
        item->AddChild("serial", PartSerial(n));
        item->AddChild("factory", "F1");
        item->AddChild("package_piece", std::to_string(6 + n % 4 * 2));
        item->AddChild("package_weight", "2.5");
        item->AddChild("box_type", "box");
    }
    return reply;
}

// The mean microseconds per row of carrying `rows` choices onto `rows` list rows and collecting
// them on OK; 0 when the result is not every row.
double MeanPerRowUs(int rows)
{
    CRZTableContainer earlier;
    for (int n = rows - 1; n >= 0; --n) {
        auto* record = new CRZTable;
        record->SetValue("serial", PartSerial(n).c_str());
        record->SetValue("cases", std::to_string(n % 9 + 1).c_str());
        record->SetValue("pieces", std::to_string((n % 9 + 1) * 8).c_str());
        earlier.AddTable(record);
    }
    auto picker = std::make_unique<CRZTMS3PLSelectSerialDlg>(nullptr);
    picker->SetDialogSize(640, 500);
    picker->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    CMyListCtrl* grid = picker->GetMainListControl();
    if (grid == nullptr)
        return 0;
    for (int first = 0; first < rows; first += kPickerChunk) {
        auto chunk = PartChunk(first, kPickerChunk);
        picker->OnQueryData(chunk.get());
    }
    if (grid->GetItemCount() != rows)
        return 0;
    picker->m_earlier = &earlier;
    const double start = PickerNowUs();
    picker->CarryEarlierChoices();
    (void)picker->ValidateForm();
    const double spent = PickerNowUs() - start;
    const bool all = static_cast<int>(picker->m_result.Records().size()) == rows;
    picker->DestroyWindow();
    return all ? spent / rows : 0;
}

void BM_ThreePLSerialPickerMatch(benchmark::State& state)
{
    SetUpPickerProgram();
    double small = 0;
    double large = 0;
    for (auto _ : state) {
        small = MeanPerRowUs(400);
        large = MeanPerRowUs(4000);
    }
    state.counters["per_row_us_400"] = small;
    state.counters["per_row_us_4000"] = large;
    state.counters["4000_over_400"] = small > 0 ? large / small : 0;
}

} // namespace

BENCHMARK(BM_ThreePLSerialPickerMatch)->Unit(benchmark::kMillisecond)->Iterations(5);
