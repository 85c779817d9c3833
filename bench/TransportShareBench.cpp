// The transport node's freight and the goods picker, timed:
// - the sharing helper on 10,000 lines beside the double form it replaced (trunc(T x m / S) in
//   doubles, the rest on the last line), both on plain arrays;
// - one share pass of the freight in the real transport editor at 1,000 and 10,000 lines, by
//   weight (items_per_second is lines per second: at 10,000 against 1,000 it shows whether a
//   line's cost grows with the node);
// - the goods picker's 全部添加 over 4,040 offered rows beside the same moves on plain
//   containers (records by key, moved to the loaded list in order).
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/FeeShares.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/dispatch/DispatchCreators.h"
#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

constexpr INT64 kFreightCents = 9876543; // 98,765.43

void SetUpBenchProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    RegisterDispatchCreators();
    RegisterGoodsPickerCreators();
}

// A line's weight in tons with three decimals, so that shares by weight are never even.
std::string BenchTons(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%03d", 1 + i % 40, (i * 37) % 1000);
    return text;
}

std::vector<FeeShareLine> BenchMeasures(int lines)
{
    std::vector<FeeShareLine> measures(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i)
        measures[static_cast<size_t>(i)] = {FeeShareKind::Measure, (1 + i % 40) * 1000 + (i * 37) % 1000};
    return measures;
}

void BM_TransportShareHelper(benchmark::State& state)
{
    const std::vector<FeeShareLine> measures = BenchMeasures(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        FeeShareResult shared = ShareFeeOverLines(kFreightCents, 2, measures);
        benchmark::DoNotOptimize(shared.shares.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The double form: each line but the last trunc(T x m / S) whole units, the last the rest. It is
// one unit short where the quotient lands just under a whole number.
void BM_TransportShareDoubleForm(benchmark::State& state)
{
    const std::vector<FeeShareLine> measures = BenchMeasures(static_cast<int>(state.range(0)));
    std::vector<double> shares(measures.size());
    for (auto _ : state) {
        double sum = 0;
        for (const FeeShareLine& line : measures)
            sum += static_cast<double>(line.measure);
        const double total = static_cast<double>(kFreightCents) / 100.0;
        double given = 0;
        for (size_t i = 0; i + 1 < measures.size(); ++i) {
            shares[i] = std::trunc(total * static_cast<double>(measures[i].measure) / sum);
            given += shares[i];
        }
        shares.back() = total - given;
        benchmark::DoNotOptimize(shares.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The transport editor with its line adding in reach of the bench.
class BenchTransportDlg : public CRZTMSTransportDlg
{
  public:
    using CRZTMSTransportDlg::CRZTMSTransportDlg;
    void AddBenchLine(int i)
    {
        auto record = std::make_unique<CRZTable>();
        record->SetValue("order_id", std::to_string(880000 + i).c_str());
        record->SetValue("t_number", ("TO2612" + std::to_string(880000 + i)).c_str());
        record->SetValue("piece", std::to_string(1 + i % 9).c_str());
        record->SetValue("weight", BenchTons(i).c_str());
        record->SetValue("unit_of_weight", "t");
        record->SetValue("volume", "0.85");
        record->SetValue("unit_of_volume", "m3");
        AddLine(std::move(record));
    }
};

struct OpenTransport {
    std::unique_ptr<BenchTransportDlg> editor;
    ~OpenTransport()
    {
        if (editor)
            editor->DestroyWindow();
    }
};

// A new main-haul node whose freight is shared by weight over its lines.
bool OpenTransportOf(OpenTransport& node, int lines)
{
    SetUpBenchProgram();
    node.editor = std::make_unique<BenchTransportDlg>(nullptr);
    DialogOpenArgs args;
    args.width = 1200;
    args.height = 740;
    args.newRecord = true;
    args.mode = 15;
    args.SetField("t_t", "m");
    ApplyDialogOpenArgs(*node.editor, args);
    node.editor->m_legMode = args.mode;
    if (!node.editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr))
        return false;
    CAPPParamItem shareTypes;
    CAPPParamItem* row = shareTypes.AddObject("item");
    row->AddChild("fee_type", "r_freight");
    row->AddChild("share_type", "weight");
    if (CControlItem* holder = node.editor->FindItem(CRZTMSTransportDlg::kShareHolder))
        node.editor->FillHolderFromReply(holder, &shareTypes, 0);
    node.editor->ApplyFeeShareTypes();
    for (int i = 0; i < lines; ++i)
        node.editor->AddBenchLine(i);
    node.editor->SetItemValue(CRZTMSTransportDlg::kTable, "r_freight", "98765.43");
    const int before = node.editor->SharePasses();
    node.editor->ShareFee("r_freight");
    return node.editor->SharePasses() == before + 1;
}

void BM_TransportShareFreightInTheEditor(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    OpenTransport node;
    if (!OpenTransportOf(node, lines)) {
        state.SkipWithError("the node shared no freight over its lines");
        return;
    }
    const int before = node.editor->SharePasses();
    for (auto _ : state)
        node.editor->ShareFee("r_freight");
    state.counters["passes_per_iteration"] =
        static_cast<double>(node.editor->SharePasses() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * lines);
}

constexpr int kPickerRows = 4040;

void FillPickerRows(CAPPParamItem& rows)
{
    for (int i = 0; i < kPickerRows; ++i) {
        CAPPParamItem* row = rows.AddObject("item");
        const std::string id = std::to_string(600000 + i);
        row->AddChild("id", id);
        row->AddChild("number", "HZ26" + id);
        row->AddChild("piece", std::to_string(1 + i % 9));
        row->AddChild("weight", BenchTons(i));
        row->AddChild("volume", "0.85");
        row->AddChild("consignee_name", "NINGBO HAIRUN");
    }
}

struct OpenPicker {
    std::unique_ptr<CStowageAddGoodsSubDlg> picker;
    ~OpenPicker()
    {
        if (picker)
            picker->DestroyWindow();
    }
};

void BM_PickerAddAllRows(benchmark::State& state)
{
    SetUpBenchProgram();
    OpenPicker open;
    open.picker = std::make_unique<CStowageAddGoodsSubDlg>(nullptr);
    open.picker->mode = 4;
    open.picker->SetDialogSize(1200, 900);
    if (!open.picker->Create(CRZBaseDlg::kEmptyTemplate, nullptr)) {
        state.SkipWithError("no picker");
        return;
    }
    CStowageAddGoodsSubDlg& picker = *open.picker;
    CControlItem* stockList = picker.FindItem(picker.m_mainListName);
    CAPPParamItem rows;
    FillPickerRows(rows);
    size_t moved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        picker.RemoveAllRows();
        picker.resultSet.Clear();
        CAPPParamItem reply;
        reply.CopyFrom(&rows);
        picker.FillListFromReply(stockList, &reply, 0);
        state.ResumeTiming();
        picker.AddAllRows();
        moved = static_cast<size_t>(picker.LoadedGrid()->GetItemCount());
    }
    if (moved != kPickerRows)
        state.SkipWithError("the picker did not load every row");
    state.SetItemsProcessed(state.iterations() * kPickerRows);
}

// The same moves without windows: records by key leave the offer, each renamed to its key field
// and appended to the loaded list, with the places the picker keeps.
void BM_PickerAddAllOnPlainContainers(benchmark::State& state)
{
    CAPPParamItem rows;
    FillPickerRows(rows);
    for (auto _ : state) {
        state.PauseTiming();
        std::map<std::string, std::unique_ptr<CRZTable>> offered;
        std::unordered_map<const CRZTable*, int> places;
        std::vector<CRZTable*> shown;
        int position = 0;
        for (const auto& row : rows.children) {
            auto record = std::make_unique<CRZTable>();
            for (const auto& field : row->children)
                record->SetValue(field->name.c_str(), field->value.c_str());
            places[record.get()] = position++;
            shown.push_back(record.get());
            offered[row->GetChildValue("id")] = std::move(record);
        }
        state.ResumeTiming();
        std::vector<std::unique_ptr<CRZTable>> loaded;
        std::map<std::string, const CRZTable*> loadedByKey;
        loaded.reserve(shown.size());
        for (CRZTable* record : shown) {
            const std::string key = record->GetValue("id").str();
            auto found = offered.find(key);
            places.erase(record);
            record->SetValue("shipping_order_id", key.c_str());
            record->RemoveValue("id");
            loadedByKey[key] = record;
            loaded.push_back(std::move(found->second));
            offered.erase(found);
        }
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetItemsProcessed(state.iterations() * kPickerRows);
}

} // namespace

BENCHMARK(BM_TransportShareHelper)->Arg(10000);
BENCHMARK(BM_TransportShareDoubleForm)->Arg(10000);
BENCHMARK(BM_TransportShareFreightInTheEditor)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerAddAllRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerAddAllOnPlainContainers)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
