// The stock picker of outbound goods lines on the fake service's stored stock, and the goods it
// hands to an order: its columns by the session's options, the query manner kept in the local
// settings, goods mode, typed quantities split into packages, copies of one stock row, and a
// recording T-order stand-in whose lines of the same goods and batch are summed.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/fees/pickers/WarehouseSelectGoodsForOutDlg.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A T-order editor as the picker's opener sees it: the order form with the customer and the
// warehouse, and the goods list; it counts its freight recomputations.
class CRecordingTOrder : public CRZBaseDlg
{
  public:
    // The table and list names are set here because OnInitDialog and the merge test look the form
    // and the goods list up by them.
    CRecordingTOrder() : CRZBaseDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "RZ_T_ORDER";
        m_mainListName = "RZ_T_ORDER_CARGO_LIST";
    }
    // The form and the list are added as items before the base initialisation runs; the list's
    // window and its table container are made after it, and Grid() relies on that.
    BOOL OnInitDialog() override
    {
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        // Customer 3001 and warehouse 21 are the ids the stock rows below carry, so a query made
        // from this form finds them. Each field's name serves as its label too.
        for (const auto& [name, value] : {std::pair{"customer_id", "3001"}, std::pair{"customer_name", "HD"},
                                          std::pair{"warehouse_id", "21"}}) {
            CControlItem* field = form->AddItem(name, name, value, "string", "edit", 32);
            field->value = value;
        }
        AddItem(form);
        auto* list = new CControlItem;
        list->type = "list";
        list->name = m_mainListName;
        list->db_type = "table";
        list->value_rc = CRect(0, 0, 900, 300);
        // Only these seven fields are columns. The merge test also reads f_key, name and
        // package_name, which it takes from the row's record instead of a cell.
        for (const char* name :
             {"goods_code", "goods_name", "batch", "quantity", "piece", "weight", "volume"})
            (void)list->AddItem(name, name, "", "string", "", 32);
        AddItem(list);
        CRZBaseDlg::OnInitDialog();
        CreateItem(list);
        (void)GetOrAddTableContainer(*list);
        return TRUE;
    }
    // Counting in place of computing lets a test tell one recomputation for a whole pick from one
    // per line.
    void CalcFreight() override { ++freightRuns; }
    CMyListCtrl* Grid() const { return GetMainListControl(); }
    int freightRuns = 0;
};

// The filament and nylon rows the merge tests pick, stocked for customer 3001 beside the sample
// stock: in packages of twelve, so a typed quantity splits.
struct PickerStock {
    const char* id;
    const char* number;
    const char8_t* name;
    const char* spec;
    const char* batch;
    const char* stock;
    const char* weight;
    const char* volume;
};
// Goods code and batch each repeat on their own: HD-DT150 comes in two batches, and B2612-01
// belongs to two goods. Only the pair tells the rows apart, so a merge by one of them alone would
// join rows that must stay separate. The last row has no batch.
constexpr PickerStock kPickerStock[] = {
    {"7401", "HD-DT150", u8"涤纶长丝150D", "150D/48F", "B2612-01", "120", "5.2", "0.012"},
    {"7402", "HD-DT150", u8"涤纶长丝150D", "150D/48F", "B2612-02", "60", "5.2", "0.012"},
    {"7403", "HD-DT300", u8"涤纶长丝300D", "300D/96F", "B2612-01", "48", "9.6", "0.02"},
    {"7404", "HD-NL70", u8"锦纶弹力丝70D", "70D/24F", "", "30", "4.8", "0.011"},
};
// The customer's four sample rows of the warehouse and these four, one per goods and batch.
constexpr int kOffered = 8;

class WmsStockPickerTest : public WmsFeeTest
{
  protected:
    // The remembered query manner is emptied before each test, since it outlives a picker: the
    // test that chooses "batch" leaves it in the settings, and a later opening would no longer
    // start with "number".
    void SetUp() override
    {
        WmsFeeTest::SetUp();
        (void)SetConfigValue("query_goods_type", "");
        for (const PickerStock& row : kPickerStock) {
            // One record per row, with stock and valid_stock equal and nothing on hold, so the
            // whole quantity can be picked. The names are char8_t literals, which do not convert
            // to const char*, hence the casts; the UTF-8 bytes stay as they are.
            CAPPParamItem record;
            for (const auto& [field, value] : std::initializer_list<std::pair<const char*, std::string>>{
                     {"id", row.id},
                     {"number", row.number},
                     {"name", reinterpret_cast<const char*>(row.name)},
                     {"spec", row.spec},
                     {"batch", row.batch},
                     {"customer_id", "3001"},
                     {"customer_name", reinterpret_cast<const char*>(u8"杭州恒达纺织有限公司")},
                     {"warehouse_id", "21"},
                     {"warehouse_name", reinterpret_cast<const char*>(u8"杭州下沙一号仓")},
                     {"warehouse_location_code", "F-01-01"},
                     {"stock", row.stock},
                     {"valid_stock", row.stock},
                     {"hold_stock", "0"},
                     {"is_hold", "0"},
                     {"package_piece", "12"},
                     {"package_unit", reinterpret_cast<const char*>(u8"箱")},
                     {"unit", reinterpret_cast<const char*>(u8"卷")},
                     {"item_weight", row.weight},
                     {"item_volume", row.volume},
                     {"p_weight", row.weight},
                     {"p_volume", row.volume},
                     {"weight_unit", "kg"},
                     {"volume_unit", "m3"},
                     {"stock_meter", "piece"},
                     {"op_time", "2026-12-01 10:00:00"}})
                record.SetChildValue(field, value);
            // A refused record ends SetUp at once and names the row's id, instead of letting the
            // row counts fail later for a less obvious reason.
            ASSERT_TRUE(fake.RecordStore().Adopt(kStockRecords, record)) << row.id;
        }
    }
    // The picker in the host for customer 3001, once its stock shows.
    std::unique_ptr<CWarehouseSelectGoodsForOutDlg> OpenPicker(bool goodsMode, int rows)
    {
        // Mode, customer and warehouse are filled in before Create, because the query sent on
        // opening carries them. A negative row count means that the caller does its own waiting.
        auto picker = std::make_unique<CWarehouseSelectGoodsForOutDlg>(&host);
        picker->forPurchaseOrder = goodsMode ? 1 : 0;
        picker->customerId = "3001";
        picker->customerName = "HD";
        picker->warehouseId = "21";
        picker->SetDialogSize(1200, 900);
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (rows < 0)
            return picker;
        // The grid may not exist yet on the first passes, so it is tested before its count. EXPECT
        // is used because ASSERT cannot return from a function with a result; after a timeout the
        // picker is still handed back.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return picker->GetMainListControl() && picker->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        return picker;
    }
    // Names come in display order, leaving out nameless columns and "seq", so comparing the result
    // with a list checks the order as well as the presence of columns.
    static std::vector<std::string> Columns(CMyListCtrl& grid)
    {
        std::vector<std::string> names;
        for (int i = 0; i < grid.GetColumnCount(); ++i)
            if (!grid.GetColumnName(i).IsEmpty() && grid.GetColumnName(i) != "seq")
                names.push_back(grid.GetColumnName(i).str());
        return names;
    }
    // The result is a row id, not a position, and 0 stands for no match. Callers that need a
    // position, as SetCurSel does, convert it with GetRowIndex.
    static int StockRow(CMyListCtrl& grid, const char* number, const char* batch)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
            if (record->GetValue("number") == number && record->GetValue("batch") == batch)
                return grid.GetRowId(pos);
        }
        return 0;
    }
    // The lower list, where picked rows gather. The result is null when the item is missing or its
    // window is not a grid.
    static CMyListCtrl* ChosenGrid(CWarehouseSelectGoodsForOutDlg& picker)
    {
        CControlItem* list = picker.FindItem("WAREHOUSE_SELECT_GOODS_STOCK_DEST_LIST");
        return list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Waiting after the cell is set lets the work it starts finish, so that a caller can read the
    // piece count that follows from the quantity.
    static void TypeQuantity(CMyListCtrl& grid, int rowId, const char* column, const char* text)
    {
        (void)grid.SetItemTextByName(rowId, column, text, 1);
        EXPECT_TRUE(WaitUntilDone());
    }
};

} // namespace

TEST_F(WmsStockPickerTest, ColumnsFollowThePackageAndWarehouseOptions)
{
    struct Case {
        bool packageBulk;
        const char* multiWarehouse;
        bool goodsMode;
        std::vector<std::string> columns;
    };
    // Against the first case's 11 columns, the second has 16: warehouse_name after batch, two
    // package and bulk columns before stock, and two before quantity. Goods mode has 9, without
    // stock and op_time.
    const Case cases[] = {
        {false,
         "single",
         false,
         {"number", "name", "spec", "batch", "stock", "quantity", "op_time", "unit", "piece", "weight",
          "volume"}},
        {true,
         "multi",
         false,
         {"number", "name", "spec", "batch", "warehouse_name", "package_stock", "bulk_stock", "stock",
          "package_quantity", "bulk_quantity", "quantity", "op_time", "unit", "piece", "weight", "volume"}},
        {false,
         "single",
         true,
         {"number", "name", "spec", "batch", "quantity", "unit", "piece", "weight", "volume"}},
    };
    for (const Case& c : cases) {
        // The options are set before the picker opens, and each case opens a new one, so no
        // columns carry over from the case before. Goods mode passes -1 because its list is not
        // the stock that kOffered counts.
        fees.options.packageBulk = c.packageBulk;
        fees.multiWarehouse = c.multiWarehouse;
        auto picker = OpenPicker(c.goodsMode, c.goodsMode ? -1 : kOffered);
        ASSERT_TRUE(picker);
        EXPECT_EQ(Columns(*picker->GetMainListControl()), c.columns) << c.packageBulk << c.multiWarehouse;
        picker->DestroyWindow();
    }
}

TEST_F(WmsStockPickerTest, TheQueryMannerIsSentAndRememberedForTheNextOpening)
{
    auto picker = OpenPicker(false, kOffered);
    ASSERT_TRUE(picker);
    // With nothing remembered, the manner falls back to "number"; the customer and warehouse are
    // those OpenPicker set.
    EXPECT_EQ(SentField("/api/queryWMSStock", "rz_query_type"), "select|number");
    EXPECT_EQ(SentField("/api/queryWMSStock", "customer_id"), "3001");
    EXPECT_EQ(SentField("/api/queryWMSStock", "warehouse_id"), "21");
    EXPECT_EQ(SentField("/api/queryWMSStock", "strict"), "1");
    CControlItem* manner = picker->FindItem("query_goods_type");
    ASSERT_NE(manner, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(manner->window);
    ASSERT_NE(box, nullptr);
    (void)box->SelectCode("batch", TRUE);
    // Choosing another manner must send a new query by itself; nothing else in the test asks for
    // one.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return SentField("/api/queryWMSStock", "rz_query_type") == "select|batch"; }, 5000));
    EXPECT_EQ(GetConfigValue("query_goods_type"), "batch");
    picker->DestroyWindow();
    // This picker is a new object that was never told the manner, so "batch" in its box has to
    // come from what the first one stored.
    auto again = OpenPicker(false, kOffered);
    EXPECT_EQ(again->FindItem("query_goods_type")->GetValue(), "batch");
}

TEST_F(WmsStockPickerTest, GoodsModeListsTheCustomersGoodsForAPurchase)
{
    auto picker = OpenPicker(true, -1);
    // The wait comes first, so that the check for no stock query is made after the picker has sent
    // its own request and not before it had a chance to ask.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryWMSGoods").empty(); }, 5000));
    EXPECT_EQ(SentField("/api/queryWMSGoods", "rz_query_type"), "select|batch");
    EXPECT_TRUE(fake.CallsTo("/api/queryWMSStock").empty());
    // Goods mode offers no choice of manner, yet the request above still carries one,
    // "select|batch".
    EXPECT_EQ(picker->FindItem("query_goods_type"), nullptr);
    EXPECT_EQ(picker->FindItem("notice")->displayname, "请挑选【物品】 到 【下面】的列表进入【采购订单】");
}

TEST_F(WmsStockPickerTest, AStockCutAtTheCapSaysSoOnce)
{
    // The reply is full every time, so loading can end only at the cap and never at a short reply.
    // Numbers run on from the offset: offset 200 gives G200 to G299, which keeps every row
    // distinct.
    fake.ServePath("/api/queryWMSStock", [](const CAPPParamItem& params) {
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        for (int i = 0; i < 100; ++i) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("number", "G" + std::to_string(offset + i));
            item->AddChild("batch", "B");
        }
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", "100");
        return reply.ToJson();
    });
    // Warnings are caught before the picker opens, since this one is raised while the stock loads.
    CatchWarning();
    auto picker = OpenPicker(false, CWarehouseSelectGoodsForOutDlg::kRowCap);
    ASSERT_TRUE(picker);
    (void)platform::test::PumpUntil([&] { return !warnings.empty(); }, 3000);
    // Comparing with a list of one text fails on a second warning as well as on a missing one.
    EXPECT_EQ(warnings, std::vector<std::string>{"库存已达7000行上限，其后的行未显示！"});
    // 70 replies of 100 rows make 7000; a 71st request would mean that loading went on past the
    // cap.
    EXPECT_EQ(fake.CallsTo("/api/queryWMSStock").size(), 70u);
}

TEST_F(WmsStockPickerTest, PickedStockIsMergedIntoTheOrdersLinesByGoodsAndBatch)
{
    RegisterWmsCreators();
    CRecordingTOrder order;
    ASSERT_TRUE(order.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The order already holds 10 of the goods that will be picked, at 5.2 and 0.012 each: weight
    // 52 and volume 0.12. The line has no f_key, so the merge has to work out its key from goods
    // and batch.
    CRZTable existing;
    for (const auto& [name, value] :
         {std::pair{"goods_code", "HD-DT150"}, std::pair{"batch", "B2612-01"}, std::pair{"quantity", "10"},
          std::pair{"piece", "10"}, std::pair{"weight", "52"}, std::pair{"volume", "0.12"}})
        existing.SetValue(name, value);
    auto* line = new CRZTable;
    line->CopyFrom(existing);
    ASSERT_NE(order.AddRecordToList(line, order.FindItem(order.m_mainListName), -1), 0);
    bool copyMode = false;
    int splitPiece = -1;
    // The action is queued first because PickStockGoodsForOut does not return until the picker is
    // closed; the lambda runs inside that call. What it sees is kept in copyMode and splitPiece
    // and checked afterwards.
    platform::test::PushModalAction([&](HWND box) {
        auto* picker = dynamic_cast<CWarehouseSelectGoodsForOutDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(picker, nullptr);
        copyMode = picker->m_copySelected != 0;
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return picker->GetMainListControl() &&
                       picker->GetMainListControl()->GetItemCount() == kOffered;
            },
            20000));
        CMyListCtrl& grid = *picker->GetMainListControl();
        const int row = StockRow(grid, "HD-DT150", "B2612-01");
        TypeQuantity(grid, row, "quantity", "24");
        // 24 fills two packages of twelve, but the piece cell counts pieces, so 24 is expected and
        // not 2.
        splitPiece = std::atoi(grid.GetItemTextByName(row, "piece").str().c_str());
        // The same stock row twice, and another goods once.
        (void)grid.SetCurSel(grid.GetRowIndex(row));
        // Command 1912 moves the current selection down to the chosen list. The selection stays on
        // the row after the first pick, so the second call takes the same row again.
        picker->OnCommandId(0, 1912);
        picker->OnCommandId(0, 1912);
        const int other = StockRow(grid, "HD-DT300", "B2612-01");
        TypeQuantity(grid, other, "quantity", "12");
        (void)grid.SetCurSel(grid.GetRowIndex(other));
        picker->OnCommandId(0, 1912);
        // In copy mode the stock list keeps all its rows. The chosen list has 3, as the two copies
        // of one row are not joined there; they are summed only on reaching the order.
        EXPECT_EQ(grid.GetItemCount(), kOffered);
        EXPECT_EQ(ChosenGrid(*picker)->GetItemCount(), 3);
        // Command 1911 accepts the picks and closes the picker, so it has to come last.
        picker->OnCommandId(0, 1911);
    });
    order.PickStockGoodsForOut(1);
    EXPECT_TRUE(copyMode);
    EXPECT_EQ(splitPiece, 24);
    CMyListCtrl* grid = order.Grid();
    // Three picked rows become two lines: both copies go into the line already there, and HD-DT300
    // gets a new one.
    ASSERT_EQ(grid->GetItemCount(), 2);
    const CRZTable* merged = grid->GetItemData(grid->GetRowId(0));
    // 10 already ordered plus 24 and 24 from the two copies.
    EXPECT_EQ(merged->GetValue("quantity"), "58");
    EXPECT_EQ(merged->GetValue("f_key"), "HD-DT150_B2612-01");
    const CRZTable* added = grid->GetItemData(grid->GetRowId(1));
    EXPECT_EQ(added->GetValue("goods_code"), "HD-DT300");
    // A new line gets the order's field names filled from the stock's: goods_name from name, and
    // package_name from package_unit.
    EXPECT_EQ(added->GetValue("goods_name"), added->GetValue("name"));
    EXPECT_EQ(added->GetValue("package_name"), platform::GbkToUtf8String("箱"));
    // The stock row's id, 7403, must not be taken for the id of an order line, so the new line has
    // none.
    EXPECT_EQ(added->GetValue("id"), "");
    // One recomputation covers the whole pick, although two lines changed.
    EXPECT_EQ(order.freightRuns, 1);
    EXPECT_EQ(SentField("/api/queryWMSStock", "customer_id"), "3001");
    order.DestroyWindow();
}

TEST_F(WmsStockPickerTest, CancellingThePickerLeavesTheOrderAsItWas)
{
    RegisterWmsCreators();
    CRecordingTOrder order;
    ASSERT_TRUE(order.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The answer is queued before the picker opens, for the same reason as the action in the merge
    // test. The order starts without lines, so a count of 0 shows that nothing was handed over.
    platform::test::PushModalAnswer(IDCANCEL);
    order.PickStockGoodsForOut(1);
    EXPECT_EQ(order.Grid()->GetItemCount(), 0);
    EXPECT_EQ(order.freightRuns, 0);
    order.DestroyWindow();
}
