// The transport order's info page at scale. 400 and 4,000 waybills added through 添加 to a new
// LTL order at one stop (each filed under its stop and city, the tree's labels written, the
// shared view synced, the totals and gauges recomputed), then the save body built from the tree;
// beside it the same body built straight from the records in the same run. The cost per waybill
// should stay flat from 400 to 4,000 (linear growth), and the body from the tree should cost
// about what the straight body costs. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "Tavo/tms/loading/RelateGoodsItem.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kFewWaybills = 400;
constexpr int kManyWaybills = 4000;
constexpr int kCities = 25;

int g_pickCount = 0;

// The goods picker as a user closes it: every waybill of the branch's stock picked.
class CBenchGoodsPicker final : public CStowageAddGoodsSubDlg
{
  public:
    CBenchGoodsPicker() : CStowageAddGoodsSubDlg(nullptr) {}
    INT_PTR DoModal() override
    {
        for (int i = 0; i < g_pickCount; ++i) {
            auto* record = new CRZTable;
            record->SetValue("shipping_order_id", std::to_string(640000 + i).c_str());
            record->SetValue("number", ("HZ" + std::to_string(2612000000 + i)).c_str());
            record->SetValue("dest_station", ("城市" + std::to_string(i % kCities)).c_str());
            record->SetValue("consignee_name", "上海华联商贸有限公司");
            record->SetValue("consignee_address", ("上海市工业路" + std::to_string(i % 97) + "号").c_str());
            record->SetValue("goods_name", "电冰箱");
            record->SetValue("piece", std::to_string(1 + i % 9).c_str());
            record->SetValue("weight", (std::to_string(10 + i % 37) + ".5").c_str());
            record->SetValue("volume", "0.30");
            record->SetValue("total_fee", "180.00");
            record->SetValue("split_type", "not");
            resultSet.AddTable(record);
        }
        return IDOK;
    }
};

void SetUpTransportOrderBenchProgram()
{
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    platform::test::EnsureApplication();
    InstallItemWindows();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    RegisterTransportOrderCreators();
    RegisterDialogCreator("CStowageAddGoodsSubDlg",
                          [](const DialogOpenArgs&) { return std::make_unique<CBenchGoodsPicker>(); });
}

// A new LTL order with one unloading point, selected.
CRZTMSTransportOrderDlg* NewLtlOrder()
{
    SetUpTransportOrderBenchProgram();
    DialogOpenArgs args;
    args.width = 1400;
    args.height = 800;
    args.newRecord = true;
    args.SetField("transport_type", "ltll");
    auto* editor =
        static_cast<CRZTMSTransportOrderDlg*>(CreateDialogByName("CRZTMSTransportOrderDlg", args).release());
    editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr);
    (void)editor->InfoPage()->Route().AddStop(RouteNode::kUnloadingPoint, "上海分公司");
    return editor;
}

// Times of one order: 添加 of every waybill, the save body from the tree, the same body straight
// from the records; microseconds.
struct LoadTimes {
    double add = 0;
    double treeBody = 0;
    double straightBody = 0;
    size_t loaded = 0;
    size_t sent = 0;
};

LoadTimes LoadAndBuildBody(int waybills)
{
    using Clock = std::chrono::steady_clock;
    const auto us = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::micro>(to - from).count();
    };
    CRZTMSTransportOrderDlg* editor = NewLtlOrder();
    CRZTMSTransportOrderInfoSubPage& page = *editor->InfoPage();
    g_pickCount = waybills;
    LoadTimes times;
    const auto a = Clock::now();
    page.OnAdd(0, 0);
    const auto b = Clock::now();
    CAPPParamItem request;
    request.AddChild("items", "")->AddChild("item", "");
    page.OnSaveItems(&request);
    const auto c = Clock::now();
    CAPPParamItem straight;
    CAPPParamItem* goods = straight.AddArray(CRZTMSTransportOrderInfoSubPage::kGoodsList);
    for (const CRZTable* record : page.GoodsRecords()->Records())
        goods->AppendChild(BuildRelateGoodsItem(*record));
    const auto d = Clock::now();
    times.add = us(a, b);
    times.treeBody = us(b, c);
    times.straightBody = us(c, d);
    times.loaded = page.GoodsRecords()->Records().size();
    const CAPPParamItem* sent =
        request.FindChild("items")->FindChild("item")->FindChild(CRZTMSTransportOrderInfoSubPage::kGoodsList);
    times.sent = sent != nullptr ? sent->children.size() : 0;
    editor->DestroyWindow();
    delete editor;
    return times;
}

// Both sizes in turn in each iteration: the figures to read are the per-waybill ratio (4,000
// over 400) and the tree body over the straight body.
void BM_TransportOrderLoadAndSaveBody(benchmark::State& state)
{
    LoadTimes few;
    LoadTimes many;
    for (auto _ : state) {
        const LoadTimes a = LoadAndBuildBody(kFewWaybills);
        const LoadTimes b = LoadAndBuildBody(kManyWaybills);
        if (a.loaded != kFewWaybills || b.loaded != kManyWaybills || a.sent != a.loaded ||
            b.sent != b.loaded) {
            state.SkipWithError("the order does not hold or send every waybill picked");
            return;
        }
        few.add += a.add;
        few.treeBody += a.treeBody;
        few.straightBody += a.straightBody;
        many.add += b.add;
        many.treeBody += b.treeBody;
        many.straightBody += b.straightBody;
    }
    const double n = static_cast<double>(state.iterations());
    const double addFew = few.add / n / kFewWaybills;
    const double addMany = many.add / n / kManyWaybills;
    state.counters["add_us_per_waybill_400"] = addFew;
    state.counters["add_us_per_waybill_4000"] = addMany;
    state.counters["add_per_waybill_ratio"] = addFew > 0 ? addMany / addFew : 0;
    const double bodyFew = few.treeBody / n / kFewWaybills;
    const double bodyMany = many.treeBody / n / kManyWaybills;
    state.counters["body_us_per_waybill_400"] = bodyFew;
    state.counters["body_us_per_waybill_4000"] = bodyMany;
    state.counters["body_per_waybill_ratio"] = bodyFew > 0 ? bodyMany / bodyFew : 0;
    state.counters["tree_over_straight_400"] = few.straightBody > 0 ? few.treeBody / few.straightBody : 0;
    state.counters["tree_over_straight_4000"] = many.straightBody > 0 ? many.treeBody / many.straightBody : 0;
}

} // namespace

BENCHMARK(BM_TransportOrderLoadAndSaveBody)->Unit(benchmark::kMillisecond)->Iterations(3);
