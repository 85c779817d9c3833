// Loading an order into the embedded warehouse order form: the goods lines land in the real goods
// grid, the goods rates of its goods numbers arrive (one reply per number, beside a customer with
// hundreds of rates), and the order's fees are computed once over every line. Beside it the same
// in-fee arithmetic over plain arrays in the same binary. The cost per line should stay flat from
// 1,000 to 5,000 lines. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"
#include "Tavo/wms/embedded/WmsLineUnits.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

// Ten consecutive lines share a goods number, so 1,000 lines bring 100 goods-rate replies and
// 5,000 bring 500. The plain-array run divides by the same constant to find a line's price.
constexpr int kLinesPerGoods = 10;
constexpr int kCustomerRates = 300;

std::string GoodsNumber(int line)
{
    return "GD-" + std::to_string(1000 + line / kLinesPerGoods);
}

std::string LineWeight(int line)
{
    return std::to_string(100 + line % 900);
}

// The unit changes with every line, so the ten lines of one goods number mix all four units. The
// table is static, so the returned pointer stays valid after the call.
const char* LineUnit(int line)
{
    static const char* const kUnits[] = {"kg", "t", "lb", "g"};
    return kUnits[line % 4];
}

// Prices run from 5.5 to 24.5 in steps of one; goods 20 is back at 5.5.
std::string RatePrice(int goods)
{
    return std::to_string(5 + goods % 20) + ".5";
}

// A reply of the tag with the rate lines.
void Deliver(CRZWMSOrderSubDlg& page, const char* tag, const std::string& lines)
{
    // The text is pasted between the brackets as it is, so the caller supplies comma-separated
    // JSON objects with no comma after the last.
    const std::string json =
        std::string(R"({"code":"0","tag":")") + tag + R"(","offset":"0","items":[)" + lines + "]}";
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, json.c_str(), static_cast<int>(json.size()));
    page.OnQueryData(&reply);
}

// Members are destroyed in reverse order: the page goes first, while the host, owner and order
// record it was given pointers to still exist.
struct EmbeddedOrder {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CRZWMSOrderDlg> owner;
    CRZTable order;
    std::unique_ptr<CRZWMSOrderSubDlg> page;
    // Not owned here: it points at the list item that MakeOrder hangs under the page's form.
    CControlItem* grid = nullptr;
};

std::unique_ptr<EmbeddedOrder> MakeOrder()
{
    // Built on the heap because the page is given the address of the order member; handing the
    // unique_ptr back leaves that address unchanged.
    auto made = std::make_unique<EmbeddedOrder>();
    made->host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    made->host->SetDialogSize(1300, 800);
    (void)made->host->Create(CRZBaseDlg::kEmptyTemplate);
    made->owner = std::make_unique<CRZWMSOrderDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    made->order.SetValue("order_type", "in");
    made->order.SetValue("wms_order_state", "draft");
    made->page = std::make_unique<CRZWMSOrderSubDlg>(made->host.get());
    CRZWMSOrderSubDlg& page = *made->page;
    page.ownerDialog = made->owner.get();
    page.m_mainListName = "WMS_ORDER_IN_GOODS_LIST";
    page.m_editNew = 1;
    page.SetParentRecord(&made->order);
    auto* form = new CControlItem;
    form->name = "WMS_ORDER";
    form->type = "table";
    form->db_type = "table";
    for (const char* name : {"box_type", "in_fee", "unloading_fee", "forklift_fee"})
        (void)form->AddItem(name, name, "", "string", "", 0);
    auto* list = new CControlItem;
    list->name = page.m_mainListName;
    list->type = "list";
    list->db_type = "table";
    list->ui_table = "ui_table_wms_order_in_goods_list";
    list->value_rc = CRect(0, 0, 1200, 500);
    // The columns come from the loaded table definitions, so these must be in place before this
    // call; otherwise the list gets no columns.
    if (const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str())) {
        for (const char* name :
             {"number", "quantity", "weight", "volume", "piece", "w_unloading", "v_unloading", "w_forklift",
              "v_forklift", "unloading_fee", "forklift_fee", "in_fee"})
            (void)page.AddTableItem(list, table, name);
    }
    form->AddChild(list);
    page.AddItem(form);
    page.AddRateHolders();
    page.SetDialogSize(1260, 600);
    (void)page.Create(CRZWMSOrderSubDlg::kTemplate, made->host.get());
    (void)page.GetOrAddTableContainer(*list);
    made->grid = list;
    // The customer's rates: storage lines that charge nothing here, then its in fee.
    std::string customer;
    // Each storage line ends in a comma, and the in-fee line added after the loop has none, which
    // closes the list as valid JSON with 301 entries.
    for (int i = 0; i < kCustomerRates; ++i)
        customer +=
            R"({"id":")" + std::to_string(50000 + i) +
            R"(","number":"","f_type":"1","fee_name":"storage_fee","c_type":"1","box_type":"","price":"1"},)";
    customer +=
        R"({"id":"1","number":"","f_type":"11","fee_name":"in_fee","c_type":"1","box_type":"","price":"3"})";
    Deliver(page, "customer_rate", customer);
    return made;
}

void LoadLines(EmbeddedOrder& order, int lines)
{
    // The grid control is the list item's window, so the order must come from MakeOrder, which has
    // already created the page.
    auto* grid = dynamic_cast<CMyListCtrl*>(order.grid->window);
    grid->BeginUpdate();
    for (int line = 0; line < lines; ++line) {
        auto* record = new CRZTable;
        record->SetValue("number", GoodsNumber(line).c_str());
        record->SetValue("quantity", "1");
        record->SetValue("weight", LineWeight(line).c_str());
        record->SetValue("weight_unit", LineUnit(line));
        (void)order.page->AddRecordToList(record, order.grid, -1);
    }
    grid->EndUpdate();
    // One goods-rate reply per goods number, then the fees once.
    for (int goods = 0; goods * kLinesPerGoods < lines; ++goods) {
        const std::string number = GoodsNumber(goods * kLinesPerGoods);
        // Ids start at 2, clear of the customer's in-fee rate with id 1 and its storage rates from
        // 50000 on.
        Deliver(*order.page, "goods_rate",
                R"({"id":")" + std::to_string(goods + 2) + R"(","number":")" + number +
                    R"(","f_type":"11","fee_name":"in_fee","c_type":"1","box_type":"","price":")" +
                    RatePrice(goods) + R"("})");
    }
    // Runs after the last rate reply, so lines and prices are both present when the fees are
    // computed.
    order.page->RecalcOrderFees();
}

void BM_EmbeddedOrder_Load(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    // Guarded because this function runs once per size in the same process. It has to come before
    // MakeOrder, which looks the table up for its columns.
    if (!theTableContainer.FindUITable("ui_table_wms_order_in_goods_list"))
        theTableContainer.LoadDefinitions();
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<EmbeddedOrder> order = MakeOrder();
        // Only LoadLines is timed; building the form, delivering the customer's rates and tearing
        // down happen while the clock is paused.
        state.ResumeTiming();
        LoadLines(*order, lines);
        state.PauseTiming();
        benchmark::DoNotOptimize(order->page->RateRecordsVisited());
        // The page's window goes before its host's, and both before the objects are freed. The
        // owner needs no such call, as MakeOrder never creates its window.
        order->page->DestroyWindow();
        order->host->DestroyWindow();
        order.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
    // Lines times iterations over the measured time, inverted, gives seconds per line: 5,000 lines
    // in 50 ms yield 0.00001, which is 10 microseconds.
    state.counters["us_per_line"] =
        benchmark::Counter(static_cast<double>(lines),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same in-fee arithmetic over plain arrays: each line's tonnes times its goods' price.
void BM_EmbeddedOrder_PlainArrays(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    std::vector<INT64> weights(static_cast<size_t>(lines));
    std::vector<std::string> units(static_cast<size_t>(lines));
    // The extra entry covers a partial last group: 1,005 lines use indices 0 to 100.
    std::vector<INT64> prices(static_cast<size_t>(lines / kLinesPerGoods + 1));
    for (int line = 0; line < lines; ++line) {
        // Texts are parsed before the timed loop, which leaves only unit conversion,
        // multiplication and summing to measure.
        weights[static_cast<size_t>(line)] = ParseFixedPoint(LineWeight(line), 4);
        units[static_cast<size_t>(line)] = LineUnit(line);
    }
    for (size_t goods = 0; goods < prices.size(); ++goods)
        prices[goods] = ParseFixedPoint(RatePrice(static_cast<int>(goods)), 3);
    std::vector<INT64> fees(static_cast<size_t>(lines));
    for (auto _ : state) {
        INT64 total = 0;
        for (int line = 0; line < lines; ++line) {
            INT64 tonnes = 0;
            (void)WmsLineWeightToTon(units[static_cast<size_t>(line)], weights[static_cast<size_t>(line)],
                                     tonnes);
            INT64 fee = 0;
            (void)FixedCheckedMulScaleDown(prices[static_cast<size_t>(line / kLinesPerGoods)], tonnes, 5,
                                           fee);
            fees[static_cast<size_t>(line)] = fee;
            total += fee;
        }
        // Keeps the compiler from discarding the sum as unused.
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["us_per_line"] =
        benchmark::Counter(static_cast<double>(lines),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

// The count is fixed at three because each iteration also builds and destroys a whole form off the
// clock; the plain-array run leaves the count to the library.
BENCHMARK(BM_EmbeddedOrder_Load)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EmbeddedOrder_PlainArrays)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
