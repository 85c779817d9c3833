// Every import kind reads a user's .xlsx as it reads the same sheet saved as .xls: one sample
// sheet per kind, written both ways, gives the same upload tree (or the same refusal), with the
// cases that decide the routines' words: fraction and percent folding rates, a missing plate,
// line regions grouped by code, a repeated front number, a q_type "1" row priced 0.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Tavo/excel/import/ContractItemImport.h"
#include "Tavo/excel/import/LineImport.h"
#include "Tavo/excel/import/TransferOrderImport.h"
#include "Tavo/excel/import/TransportOrderImport.h"
#include "Tavo/excel/import/VehicleImport.h"
#include "Tavo/excel/import/WmsRateImport.h"
#include "Tavo/excel/import/trade/ThreePLOrderImport.h"
#include "Tavo/excel/import/trade/WmsTradeOrderImport.h"
#include "src/json/Json.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace import_workbook_kinds_test
{

using import_sheet_fixture::Book;
using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;
using Rows = std::vector<std::vector<std::u16string>>;
using Constants = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// One sample sheet and what reading it must give. Headings and rows run in parallel: the n-th text
// of a row belongs to the n-th heading. A row may stop short, as the L02 line does without its
// freight.
struct KindCase {
    // A label for failure output only; the routine gets its table name inside the lambda. That is
    // why it can carry a remark such as "a plate missing".
    const char* kind;
    std::vector<SheetHeading> headings;
    // Lists looked up by the fourth string of a heading. Each pair is the stored code, then the
    // word users write: under "3pl_od_type" the word 零担 stands for "2".
    Constants constants;
    Rows rows;
    // The routine on the written sheet; whether it accepted it.
    std::function<bool(ImportSheet&, const std::string& path)> read;
    // Whether the routine should take the sheet. A refused sample has treeRows 0 and no fields,
    // and must leave an error text.
    bool accepted;
    // Top-level tree rows after blank rows, repeats and dropped rows are gone, so often fewer than
    // the sheet's rows: three line rows with codes L01, L02, L01 give 2.
    size_t treeRows;
    // Fields of the tree's rows the sample is about: (row, field, value in UTF-8).
    std::vector<std::tuple<size_t, const char*, std::string>> fields;
};

// The fields that make up a region, handed to ImportLines beside the sheet's own headings. The
// sample sheet has columns only for type, province and city.
const std::vector<ImportGoodsColumn> kRegionColumns = {{"type", "string"},           {"province", "string"},
                                                       {"city", "string"},           {"county", "string"},
                                                       {"dest_warehouse", "string"}, {"address", "string"}};
// Waybill fields for ImportTransportOrders. The sample sheet has no consignee_name column, so a
// column listed here need not occur in the sheet.
const std::vector<ImportGoodsColumn> kWaybillColumns = {
    {"number", "string"}, {"consignee_name", "string"}, {"piece", "int"}};

// Builds the samples afresh on each call. The lambdas capture nothing and get their sheet as an
// argument, which lets the same case run once on an .xls and once on an .xlsx fixture.
std::vector<KindCase> Kinds()
{
    return {
        {"3pl_order",
         {{u"订单号", "order_number", "string"},
          {u"折扣", "folding_ratio", "float"},
          {u"件数", "piece", "int"},
          {u"业务形态", "od_type", "string", "3pl_od_type"}},
         {{"3pl_od_type", {{"1", U8(u"整车")}, {"2", U8(u"零担")}}}},
         {{u"SD001", u"85%", u"12", u"零担"},
          {u""},
          {u"SD002", u"0.85", u"3", u"1"},
          {u"SD003", u"90", u"", u"整车"}},
         [](ImportSheet& s, const std::string& path) {
             // This routine takes no error argument. Of the four sheet rows the blank one is
             // skipped, leaving three. The folding rates 85%, 0.85 and 90 become 0.85, 0.85 and
             // 0.9, so a percent sign or a plain 90 both end as a fraction.
             return Import3PLOrders(s.reader, path.c_str(), "RZ_3PL_ORDER", s.tree);
         },
         true,
         3,
         {{0, "folding_ratio", "0.85"},
          {1, "folding_ratio", "0.85"},
          {2, "folding_ratio", "0.9"},
          {0, "od_type", "2"}}},
        {"wms_purchase_order",
         {{u"商品编码", "number", "string"},
          {u"客户订单号", "origin_number", "string"},
          {u"数量", "qty", "float"},
          {u"单位", "unit", "string", "unit"}},
         {{"unit", {{"box", U8(u"箱")}}}},
         {{u"G100", u"PO-1", u"十", u"箱"}, {u"G200", u"PO-1", u"3"}},
         [](ImportSheet& s, const std::string& path) {
             // Both rows carry PO-1 and still give two tree rows: this kind does not fold by
             // customer order number. The quantity 十 stays as written although its heading is
             // typed float, and the unit stays 箱 although the list offers the code "box".
             return ImportWmsPurchaseOrders(s.reader, path.c_str(), "WMS_PURCHASE_ORDER", CString(), s.tree,
                                            s.error);
         },
         true,
         2,
         {{0, "qty", U8(u"十")}, {0, "unit", U8(u"箱")}}},
        {"wms_sales_order",
         {{u"商品编码", "number", "string"},
          {u"客户订单号", "origin_number", "string"},
          {u"数量", "qty", "float"}},
         {},
         {{u"G100", u"", u"2"}, {u"G300", u"SO-9", u"1.5"}},
         [](ImportSheet& s, const std::string& path) {
             // The first row has no customer order number and is still accepted, so the row with
             // 1.5 stands at index 1.
             return ImportWmsSalesOrders(s.reader, path.c_str(), "WMS_SALES_ORDER", s.tree, s.error);
         },
         true,
         2,
         {{1, "qty", "1.5"}}},
        {"line",
         {{u"线路编码", "number", "string"},
          {u"线路名称", "name", "string"},
          {u"区域类型", "type", "string", "rg_type"},
          {u"省", "province", "string"},
          {u"市", "city", "string"},
          {u"运费", "freight", "money"}},
         {{"rg_type", {{"city", U8(u"城市")}, {"county", U8(u"区县")}}}},
         {{u"L01", u"杭甬线", u"城市", u"浙江", u"宁波", u"1,234.50"},
          {u"L02", u"杭沪线", u"城市", u"上海", u"上海"},
          {u"L01", u"另一个名字", u"区县", u"浙江", u"余姚"}},
         [](ImportSheet& s, const std::string& path) {
             // The second L01 row joins the first one's line, and its different name is ignored:
             // row 0 keeps 杭甬线 and L02 follows at index 1.
             return ImportLines(s.reader, path.c_str(), "RZ_LINE", kRegionColumns, s.tree, s.error);
         },
         true,
         2,
         {{0, "number", "L01"}, {0, "name", U8(u"杭甬线")}, {1, "number", "L02"}}},
        {"vehicle, a plate missing",
         {{u"车牌", "vehicle_number", "string"},
          {u"车型", "vehicle_type", "string"},
          {u"载重", "max_weight", "float"}},
         {},
         {{u"浙B00001", u"厢式货车", u"12"}, {u"", u"平板车", u"12"}, {u"浙B99999", u"厢式货车"}},
         [](ImportSheet& s, const std::string& path) {
             // One row without a plate refuses the whole sheet, including the good row before it,
             // so the tree must be empty rather than hold the rows read so far.
             return ImportVehicles(s.reader, path.c_str(), "RZ_VEHICLE", s.tree, s.error);
         },
         false,
         0,
         {}},
        {"vehicle",
         {{u"车牌", "vehicle_number", "string"},
          {u"车型", "vehicle_type", "string"},
          {u"载重", "max_weight", "float"},
          {u"监管", "is_bonded", "bool"}},
         {},
         {{u"浙B00001", u"厢式货车", u"12", u"是"}, {u"浙B00002", u"平板车", u"", u"否"}},
         [](ImportSheet& s, const std::string& path) {
             // The second vehicle has no weight and is accepted, which shows that an empty weight,
             // unlike an empty plate, does not refuse the sheet.
             return ImportVehicles(s.reader, path.c_str(), "RZ_VEHICLE", s.tree, s.error);
         },
         true,
         2,
         {{0, "vehicle_number", U8(u"浙B00001")}}},
        {"wms_front, a number repeated",
         {{u"编码", "front_number", "string"}, {u"名称", "name", "string"}},
         {},
         {{u"F01", u"萧山前置仓"}, {u"F02", u"滨江前置仓"}, {u"F01", u"重复的前置仓"}},
         [](ImportSheet& s, const std::string& path) {
             // A repeated number is no error here. The first F01 row stays with its name 萧山前置仓,
             // the third sheet row is left out, and F02 keeps index 1.
             return ImportWmsFronts(s.reader, path.c_str(), "WMS_FRONT", s.tree, s.error);
         },
         true,
         2,
         {{0, "name", U8(u"萧山前置仓")}, {1, "front_number", "F02"}}},
        {"wms_rate, q_type 1 priced 0",
         {{u"客户名称", "customer_name", "string"},
          {u"计价方式", "q_type", "string", "q_type"},
          {u"单价", "price", "money"},
          {u"费用名称", "fee_name", "string"}},
         {{"q_type", {{"1", U8(u"按件")}, {"2", U8(u"按重量")}}}},
         {{u"甲公司", u"按件", u"0.00", u"仓储费"},
          {u"乙公司", u"按重量", u"2", u"装卸费"},
          {u"丙公司", u"1", u"3.5", u"分拣费"}},
         [](ImportSheet& s, const std::string& path) {
             // 按件 is turned into "1", and a "1" row priced 0.00 is dropped without refusing the
             // sheet, so 乙公司 moves up to index 0. 丙公司 writes the code "1" itself and stays,
             // because its price is 3.5.
             return ImportWmsRates(s.reader, path.c_str(), "WMS_RATE", s.tree, s.error);
         },
         true,
         2,
         {{0, "customer_name", U8(u"乙公司")}, {1, "q_type", "1"}}},
        {"transport_order",
         {{u"运输单号", "number", "string"},
          {u"车牌", "vehicle_number", "string"},
          {u"发车时间", "dispatch_time", "datetime"},
          {u"运输状态", "transport_order_state", "string", "transport_order_state"},
          {u"运单号", "s_number", "string"},
          {u"件数", "piece", "int"}},
         {{"transport_order_state",
           {{"loading", U8(u"装车")}, {"on_way", U8(u"在途")}, {"arrived", U8(u"到达")}}}},
         {{u"T1", u"浙A12345", u"2026-12-01 08:00:00", u"在途", u"W1", u"3"},
          {u"T1", u"浙A12345", u"2026-12-01 08:00:00", u"在途", u"W2", u"4"}},
         [](ImportSheet& s, const std::string& path) {
             // Two sheet rows with the same number T1 but different waybills give one transport
             // order. The state word 在途 is stored as its code on_way.
             return ImportTransportOrders(s.reader, path.c_str(), "RZ_TRANSPORT_ORDER", kWaybillColumns,
                                          s.tree, s.error);
         },
         true,
         1,
         {{0, "transport_order_state", "on_way"}}},
        {"transfer_order",
         {{u"承运商", "carrier_name", "string"},
          {u"运单号", "s_number", "string"},
          {u"中转费", "transfer_fee", "money"},
          {u"备注", "remark", "string"}},
         {},
         {{u"顺达物流", u"W100", u"1,200.50", u"易碎"}, {u"顺达物流", u"W101", u"", u"先到"}},
         [](ImportSheet& s, const std::string& path) {
             // The sheet has no shipper columns, so the shipper fields of the tree can come only
             // from these defaults; the case checks shipper_name on the first row.
             const ShipperDefaults shipper = {{"shipper_name", U8(u"杭州总部")},
                                              {"shipper_phone", "0571-88880000"}};
             return ImportTransferOrders(s.reader, path.c_str(), "RZ_TRANSFER_ORDER", shipper, s.tree,
                                         s.error);
         },
         true,
         2,
         {{0, "shipper_name", U8(u"杭州总部")}}},
        {"tms_contract_item",
         {{u"业务类型", "b_t", "string"},
          {u"计费方式", "price_type", "string"},
          {u"车型", "vehicle_type", "string"},
          {u"单价", "price", "float"},
          {u"编号", "number", "string"},
          {u"折叠率", "folding_ratio", "float"}},
         {},
         {{u"l", u"weight", u"", u"12", u"C-001", u"30%"},
          {u"v", u"vehicle", u"9.6米", u"1500", u"", u"85.7"}},
         [](ImportSheet& s, const std::string& path) {
             // The routine needs somewhere to report rows it left out. The sample does not look at
             // it; the expected count of 2 shows that both rows were kept.
             ImportLeftOutRows leftOut;
             return ImportTmsContractItems(s.reader, path.c_str(), "items", s.tree, s.error, leftOut);
         },
         true,
         2,
         {}},
    };
}

// What one read left behind, copied out as plain text so that the .xls and .xlsx results can be
// compared and printed.
struct Outcome {
    bool accepted = false;
    std::string tree;
    std::string error;
    size_t rows = 0;
};

// Writes the sample in one format, imports it and returns the result. The holder owns the sheet;
// kept is a plain pointer into it for reading single fields later, valid only as long as the
// holder is neither reset nor destroyed.
Outcome ReadAs(const KindCase& kind, Book book, ImportSheet*& kept, std::unique_ptr<ImportSheet>& holder)
{
    // A new fixture for each read, so no tree rows or error text from one format can pass into the
    // other's result.
    holder = std::make_unique<ImportSheet>(kind.headings);
    // The format has to be chosen before Write is called below, since Write produces the file the
    // routine then opens.
    holder->book = book;
    holder->constants = kind.constants;
    Outcome out;
    out.accepted = kind.read(*holder, holder->Write(kind.rows));
    // As text, two trees compare in one step with names, values and order of rows. EXPECT is
    // needed here: an ASSERT macro returns without a value and does not compile in a function that
    // returns Outcome.
    EXPECT_TRUE(WriteJsonText(holder->tree, out.tree));
    out.error = holder->Error();
    // Counts direct children only; regions or waybills nested below a row do not add to it.
    out.rows = holder->tree.children.size();
    kept = holder.get();
    return out;
}

TEST(ImportWorkbookKinds, EachKindReadsTheXlsxAsTheXlsIntoOneUploadTree)
{
    // The vector returned by Kinds() lives until the loop ends, so the reference to each case
    // stays good through both reads.
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.kind);
        ImportSheet* xls = nullptr;
        ImportSheet* xlsx = nullptr;
        // Declared in the loop body so both sheets outlive the field checks below, which go
        // through the raw xlsx pointer.
        std::unique_ptr<ImportSheet> xlsHolder, xlsxHolder;
        const Outcome fromXls = ReadAs(kind, Book::Xls, xls, xlsHolder);
        const Outcome fromXlsx = ReadAs(kind, Book::Xlsx, xlsx, xlsxHolder);
        EXPECT_EQ(fromXls.accepted, kind.accepted) << fromXls.error;
        EXPECT_EQ(fromXlsx.accepted, kind.accepted) << fromXlsx.error;
        // Only the .xls count is compared with the sample. The .xlsx count follows from the tree
        // comparison on the next line.
        EXPECT_EQ(fromXls.rows, kind.treeRows) << fromXls.tree;
        EXPECT_EQ(fromXlsx.tree, fromXls.tree);
        // Also holds for refused sheets, where both formats must give the same message word for
        // word.
        EXPECT_EQ(fromXlsx.error, fromXls.error);
        // A refusal has to say something to the user; the exact wording is not fixed here, only
        // that it is not empty.
        if (!kind.accepted) {
            EXPECT_FALSE(fromXls.error.empty());
        }
        // The fields are read from the .xlsx tree alone, because the trees were already compared
        // above.
        for (const auto& [row, field, value] : kind.fields) {
            SCOPED_TRACE(field);
            // Guards the index used next. A failure leaves the whole test, so the kinds after this
            // one are not run.
            ASSERT_LT(row, xlsx->tree.children.size());
            EXPECT_EQ(xlsx->Field(row, field), value) << fromXlsx.tree;
        }
    }
}

} // namespace import_workbook_kinds_test
