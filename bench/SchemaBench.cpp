#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

// A logged-in session as the registry sees it: a business type that adds session columns and
// order fee items that rename waybill columns at the end of the load.
class BenchSession : public CSessionInfo
{
  public:
    BenchSession()
    {
        const char* const kFees[][2] = {{"freight", "干线运费"},       {"delivery_fee", "配送费"},
                                        {"pickup_fee", "提货费"},      {"damaged_fee", "货损赔偿"},
                                        {"loading_fee", "装卸费(元)"}, {"insurance_fee", "保价费"}};
        for (const auto& fee : kFees) {
            CAPPParamItem* item = m_waybillFees.AddChild("item", "");
            item->AddChild("fee_name", fee[0]);
            item->AddChild("fee_descr", fee[1]);
            item->AddChild("has_price", "1");
            item->AddChild("fee_price_descr", fee[1]);
            item->AddChild("has_quantity", "1");
            item->AddChild("fee_quantity_descr", fee[1]);
        }
        m_feeItems["RZ_SHIPPING_ORDER"] = &m_waybillFees;
        // The company's fee items: those of expense type "3" become dispatch list columns.
        struct FeeItem {
            const char* expenseType;
            const char* code;
            const char8_t* name; // UTF-8, as the service sends it
        };
        const FeeItem kItems[] = {{"3", "fuel_fee", u8"柴油"},      {"3", "road_toll", u8"高速通行费"},
                                  {"3", "parking_fee", u8"停车费"}, {"3", "repair_fee", u8"维修费"},
                                  {"1", "office_fee", u8"办公费"},  {"2", "tyre_fee", u8"轮胎更换"}};
        for (const FeeItem& fee : kItems) {
            CAPPParamItem* item = m_companyFeeItems.AddChild("item", "");
            item->AddChild("expense_type", fee.expenseType);
            item->AddChild("fee_type", fee.code);
            item->AddChild("fee_name", reinterpret_cast<const char*>(fee.name));
        }
        // Warehouse fees (type "3") add a money and a price column to the stock-in and
        // stock-out order layouts; the others are passed over.
        const char* const kFeeNames[][3] = {{"3", "wms_packing_fee", "packing"},
                                            {"3", "wms_label_fee", "labels"},
                                            {"3", "wms_film_fee", "film"},
                                            {"1", "oil_fee", "oil"},
                                            {"30", "wms_rent_fee", "rent"}};
        for (const auto& fee : kFeeNames) {
            CAPPParamItem* item = m_feeNames.AddChild("item", "");
            item->AddChild("fee_type", fee[0]);
            item->AddChild("fee_code", fee[1]);
            item->AddChild("fee_name", fee[2]);
        }
    }
    CString GetCompanyIdText() const override { return "7"; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return m_feeItems; }
    CString GetBusinessType() const override { return "IWD"; }
    const CAPPParamItem* GetFeeItems() const override { return &m_companyFeeItems; }
    const CAPPParamItem* GetFeeNames() const override { return &m_feeNames; }

  private:
    CAPPParamItem m_waybillFees;
    CAPPParamItem m_companyFeeItems;
    CAPPParamItem m_feeNames;
    std::map<std::string, CAPPParamItem*> m_feeItems;
};

// The steps of the order that register something so far; the rest wait for their family.
int FilledSteps()
{
    int filled = 0;
    for (const auto& step : CTableContainer::RegistrationOrder()) {
        if (step.define != nullptr || step.kind == CTableContainer::RegistrationStep::Kind::kInline)
            ++filled;
    }
    return filled;
}

// One clear-and-load cycle of every step filled so far, in ms per load and per step; the
// whole 612-step load must stay under 50 ms. Argument 1 loads with a session attached.
void BM_ClearAndLoadRegistry(benchmark::State& state)
{
    BenchSession session;
    CTableContainer registry;
    if (state.range(0) != 0)
        registry.m_pSession = &session;
    for (auto _ : state) {
        registry.Clear();
        registry.LoadDefinitions();
        benchmark::DoNotOptimize(registry.m_tables.data());
    }
    const int filled = FilledSteps();
    state.counters["steps_filled"] = filled;
    // Time per step, shown in seconds with a unit prefix (u = µs).
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(filled),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["tables"] = static_cast<double>(registry.m_tables.size());
    state.counters["ui_tables"] = static_cast<double>(registry.m_uiTables.size());
    state.counters["local_tables"] = static_cast<double>(registry.m_localTables.size());
}
BENCHMARK(BM_ClearAndLoadRegistry)->ArgName("session")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The lookups every page makes by name: a linear scan of a list and a map lookup.
void BM_FindByName(benchmark::State& state)
{
    CTableContainer registry;
    registry.LoadDefinitions();
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.FindTable("RZ_T_SUPPLIER_STATEMENT"));
        benchmark::DoNotOptimize(registry.FindLocalTable("RZ_DISTRIBUTION_FEE"));
        benchmark::DoNotOptimize(registry.FindUITable("ui_table_rz_quotation"));
    }
}
BENCHMARK(BM_FindByName);

} // namespace
