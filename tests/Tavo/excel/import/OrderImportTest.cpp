// The order import: the order sheets' cell rules, the defaults and T-order checks of each row,
// rows folded by key with their goods lines, and the six kinds read from real .xls sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/OrderColumnRules.h"
#include "Tavo/excel/import/OrderImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace
{

// Row values are UTF-8 while the words in these tests are GBK, so test words pass through here
// before they go into a row.
std::string OrderU8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The fields of a node as "name=value;" in GBK, nested tables as "name[{...}]".
std::string OrderFields(const CAPPParamItem& node)
{
    // A field with children is printed as a table, one brace group for each line, by calling
    // itself; its own value is then not shown. Types are left out, so these tests do not notice a
    // changed type.
    std::string out;
    for (const auto& field : node.children) {
        if (!field->children.empty()) {
            out += field->name + "[";
            for (const auto& line : field->children)
                out += "{" + OrderFields(*line) + "}";
            out += "];";
        } else {
            out += field->name + "=" + platform::Utf8ToGbkString(field->value) + ";";
        }
    }
    return out;
}

// Most sample columns are plain text, hence the default kind. Kinds such as "int", "money" or
// "date" choose a stricter cell rule.
ImportColumn OrderColumn(const char* name, const char* caption, const char* kind = "string")
{
    ImportColumn column;
    column.name = name;
    column.caption = caption;
    column.kind = kind;
    return column;
}

// The department name becomes the origin station of rows without one. The two column lists decide
// which fields of a sheet row are copied into its goods lines: cargoColumns for t_order,
// eOrderGoodsColumns for wms_e_order.
ImportSessionData OrderSession()
{
    ImportSessionData session;
    session.departmentName = "杭州分部";
    session.cargoColumns = {
        {"goods_name", "string"}, {"goods_code", "string"}, {"piece", "int"}, {"weight", "float"}};
    session.eOrderGoodsColumns = {{"goods_name", "string"}, {"sku", "string"}, {"qty", "int"}};
    return session;
}

// The reader is built from the members above it, so it must stay declared last. The atomics also
// make the struct impossible to copy, so the reader stays tied to the members it was built with.
struct OrderSheet {
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    ImportSheetReader reader{columns, stop, progress, error};
};

// Writes the texts from the top left cell on, the first row being the headings. Empty texts are
// skipped, which leaves a cell that was never written rather than one with an empty string.
std::string WriteOrderSheet(const TempDir& dir, const std::vector<std::vector<std::u16string>>& rows)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
    // The name is fixed, so each call with the same directory replaces the file before it. A sheet
    // must be imported before the next one is written.
    const std::string path = dir.File("orders.xls");
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}

} // namespace

TEST(OrderColumnRules, EachCellIsWrittenByTheRuleOfItsFieldTypeOrHeading)
{
    // The field name, the kind and the heading can each decide the rule: "remark" is plain text
    // under 备注 but is read as a receipt under 回单要求.
    struct Case {
        const char* name;
        const char* kind;
        const char* heading;
        const char* text; // GBK, as read and trimmed
        const char* fields;
    };
    // Unknown words differ by field: a state, settlement or receipt type is written empty, while
    // the weight unit 斤 writes nothing. An address gives a station from the text before 市, so 上海市…
    // yields 上海, but 市中心仓库 has nothing before it and stays whole. A line 北京<—>上海 is split into
    // both stations; a single name is taken as the destination.
    const Case cases[] = {
        {"state", "string", "状态", "在仓", "state=waiting;"},
        {"state", "string", "状态", "运输中", "state=;"},
        {"is_rebate_paid", "bool", "回扣", "已付", "is_rebate_paid=1;"},
        {"is_receipt_signed", "bool", "签收", "否", "is_receipt_signed=0;"},
        {"settlement_type", "string", "付款方式", "货到付款", "settlement_type=collect;"},
        {"settlement_type", "string", "付款方式", "现付欠付", "settlement_type=prepay_failed;"},
        {"settlement_type", "string", "付款方式", "刷卡", "settlement_type=;"},
        {"delivery_type", "string", "交货方式", "送货上门", "delivery_type=home_delivery;"},
        {"pickup_type", "string", "提货方式", "待定", "pickup_type=pending;"},
        {"unit_of_weight", "string", "重量单位", "ｋｇ", "unit_of_weight=kg;"},
        {"unit_of_volume", "string", "体积单位", "升", "unit_of_volume=dm3;"},
        {"unit_of_weight", "string", "重量单位", "斤", ""},
        {"receipt_type", "string", "回单", "回单打收条", "number_of_receipt=1;receipt_type=recede;"},
        {"receipt_type", "string", "回单", "回单 3 份", "number_of_receipt=3;receipt_type=receipt;"},
        {"receipt_type", "string", "回单", "3份回单", "receipt_type=;"},
        {"receipt_type", "string", "回单", "回单2张", "receipt_type=;"},
        {"piece_weight_volume", "string", "件重体", "2.5吨", "weight=2.5;unit_of_weight=吨;"},
        {"piece_weight_volume", "string", "件重体", "12件", "piece=12;unit_of_piece=件;"},
        {"piece_weight_volume", "string", "件重体", "8", "piece=8;unit_of_piece=;"},
        {"consignee_address", "string", "收货地址", "上海市浦东新区某路1号 13912345678 收货人",
         "dest_station_name=上海;consignee_phone= 13912345678 ;consignee_contact=收货人;"
         "consignee_address=上海市浦东新区某路1号;"},
        {"consignee_address", "string", "收货地址", "浦东新区某路88",
         "consignee_phone=88;consignee_address=浦东新区某路;"},
        {"consignee_address", "string", "收货地址", "市中心仓库", "consignee_address=市中心仓库;"},
        {"total_fee", "money", "运费", "1,234.50", "total_fee=1234.50;"},
        {"piece", "int", "件数", "35", "piece=35;"},
        {"accept_date", "date", "日期", "20240305", "accept_date=20240305;"},
        {"line", "string", "线路", "北京<—>上海", "dispatch_station_name=北京;dest_station_name=上海;"},
        {"line", "string", "线路", "上海", "dest_station_name=上海;"},
        {"goods", "string", "件数/单位", "20/箱", "piece=20;unit_of_piece=箱;package_name=箱;"},
        {"goods", "string", "重量/单位", "1.5公斤", "weight=1.5;unit_of_weight=公斤;"},
        {"remark", "string", "回单要求", "回单两份", "receipt_type=回单两份;receipt_type=receipt;"},
        {"remark", "string", "回单要求", "需签收条", "receipt_type=需签收条;receipt_type=receipt;"},
        {"remark", "string", "回单要求", "收条",
         "receipt_type=收条;number_of_receipt=1;receipt_type=recede;"},
        {"remark", "string", "回单要求", "回单三份",
         "receipt_type=回单三份;number_of_receipt=3;receipt_type=receipt;"},
        {"remark", "string", "回单要求", "签2份",
         "receipt_type=签2份;number_of_receipt=2;receipt_type=receipt;"},
        {"remark", "string", "备注", "易碎", "remark=易碎;"},
    };
    for (const Case& c : cases) {
        // A new row for each cell, since the first value of a field wins and would hide the result
        // of the next case.
        CAPPParamItem row;
        CString error;
        OrderCellContext context;
        // The context only points at the error text, so the CString has to live as long as the
        // context is used.
        context.error = &error;
        // The cell is handed over twice, as the GBK text the words are compared with and as the
        // same text in UTF-8.
        EXPECT_TRUE(ApplyOrderCell(OrderColumn(c.name, c.heading, c.kind), c.heading, c.text, OrderU8(c.text),
                                   row, 1, context))
            << c.text;
        EXPECT_EQ(OrderFields(row), c.fields) << c.name << " " << c.text;
        // A word that is not known is no error: it gives an empty field or none, and the import
        // goes on.
        EXPECT_TRUE(error.IsEmpty()) << c.text;
    }
}

TEST(OrderColumnRules, BadDatesNumbersAndIntegersEndTheImportNamingColumnValueAndRow)
{
    struct Case {
        const char* name;
        const char* kind;
        const char* heading;
        const char* text;
        const char* message;
    };
    // A comma is allowed in money (1,234.50 above) but not in a weight. "inf" and "0x1A", which
    // the C library's strtod accepts, are refused as numbers. An integer may have no point, no
    // inner space and not 22 digits. 20241305 has the shape of a date but a month 13. Number
    // messages name value and row; date messages name only the column.
    const Case cases[] = {
        {"weight", "weight", "重量", "1,234", "重量格式不对,值为1,234,在第5行"},
        {"price", "price", "单价", "inf", "单价格式不对,值为inf,在第5行"},
        {"volume", "volume", "体积", "0x1A", "体积格式不对,值为0x1A,在第5行"},
        {"piece", "int", "件数", "3.0", "件数格式不对,值为3.0,在第5行"},
        {"piece", "int", "件数", "3 5", "件数格式不对,值为3 5,在第5行"},
        {"piece", "int", "件数", "1234567890123456789012", "件数格式不对,值为1234567890123456789012,在第5行"},
        {"accept_date", "date", "受理日期", "明天", "受理日期日期格式不对"},
        {"accept_date", "date", "受理日期", "20241305", "受理日期日期格式不对"},
    };
    for (const Case& c : cases) {
        CAPPParamItem row;
        CString error;
        OrderCellContext context;
        context.error = &error;
        // Sheet row 5 is the fourth data row.
        EXPECT_FALSE(ApplyOrderCell(OrderColumn(c.name, c.heading, c.kind), c.heading, c.text,
                                    OrderU8(c.text), row, 4, context))
            << c.text;
        // The message is compared byte for byte in GBK, the encoding of the expected text, so no
        // conversion is made.
        EXPECT_EQ(error.str(), c.message);
        // The refused value must not be left in the row, not even as an empty field.
        EXPECT_FALSE(row.FindChild(c.name)) << c.text;
    }
}

TEST(OrderColumnRules, TheFirstColumnOfAFieldWinsAndVouchersJoin)
{
    // One row is used for all four cells, as when a sheet has two columns for the same field.
    CAPPParamItem row;
    CString error;
    OrderCellContext context;
    context.error = &error;
    const ImportColumn settlement = OrderColumn("settlement_type", "付款方式");
    const ImportColumn voucher = OrderColumn("accounting_voucher", "凭证");
    EXPECT_TRUE(ApplyOrderCell(settlement, "付款方式", "月结", OrderU8("月结"), row, 1, context));
    // The second payment column finds monthly already stored and changes nothing, yet the call
    // succeeds. Line sheets do the opposite and let the right-hand column win.
    EXPECT_TRUE(ApplyOrderCell(settlement, "付款方式2", "到付", OrderU8("到付"), row, 1, context));
    EXPECT_TRUE(ApplyOrderCell(voucher, "凭证", "A", "A", row, 1, context));
    EXPECT_TRUE(ApplyOrderCell(voucher, "凭证2", "B", "B", row, 1, context));
    // Vouchers are the exception to the first column winning: the second is appended after two
    // spaces, giving "A  B".
    EXPECT_EQ(OrderFields(row), "settlement_type=monthly;accounting_voucher=A  B;");
}

TEST(OrderImport, RowsGetStationUnitAndSettlementDefaults)
{
    const ImportSessionData session = OrderSession();
    // The fields a row has after its cells were read, the business option's weight unit, and the
    // whole row expected, with the defaults behind the given fields in the order they are added.
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> given;
        std::string optionWeight;
        const char* expected;
    };
    // With no settlement given, receipt_pay is set and the total 120 is copied into the field
    // receipt_pay; without a total only the settlement type is added. A settlement that is present
    // but empty counts as given, so neither is written. A station or weight unit from the sheet is
    // kept, and the volume unit is still filled in.
    const Case cases[] = {
        {"nothing given",
         {{"number", "A1"}, {"total_fee", "120"}},
         "kg",
         "number=A1;total_fee=120;origin_station=杭州分部;unit_of_weight=kg;unit_of_volume=m3;"
         "settlement_type=receipt_pay;receipt_pay=120;"},
        // An unknown payment word leaves the field empty, and no default replaces it.
        {"empty settlement",
         {{"number", "A1"}, {"settlement_type", ""}, {"total_fee", "120"}},
         "kg",
         "number=A1;settlement_type=;total_fee=120;origin_station=杭州分部;unit_of_weight=kg;unit_of_volume="
         "m3;"},
        // The business option wins; the dialog's unit is used only without one.
        {"no option",
         {{"number", "A1"}},
         "",
         "number=A1;origin_station=杭州分部;unit_of_weight=t;unit_of_volume=m3;settlement_type=receipt_pay;"},
        {"sheet station and unit",
         {{"origin_station", "宁波"}, {"unit_of_weight", "g"}},
         "kg",
         "origin_station=宁波;unit_of_weight=g;unit_of_volume=m3;settlement_type=receipt_pay;"},
    };
    for (const Case& c : cases) {
        // A copy for each case, so the units set below do not change the session the other cases
        // start from.
        ImportSessionData own = session;
        own.optionWeightUnit = c.optionWeight;
        own.optionVolumeUnit = "m3";
        OrderImportRun run;
        run.kind = "rz_order";
        // The run holds only a pointer, so the session copy has to be alive when CompleteOrderRow
        // is called.
        run.session = &own;
        run.chosenWeightUnit = "t";
        // Differs from the option's m3 on purpose: with m3 expected in each case, this unit
        // showing up would mean the option had lost.
        run.chosenVolumeUnit = "dm3";
        CAPPParamItem row;
        for (const auto& [name, value] : c.given)
            row.AddChild(name, OrderU8(value), "");
        CString error;
        EXPECT_TRUE(CompleteOrderRow(row, run, error)) << c.what;
        EXPECT_EQ(OrderFields(row), c.expected) << c.what;
    }
}

TEST(OrderImport, TOrderRowsNeedNumberCustomerTypeAndForTradeAGoodsCode)
{
    const ImportSessionData session = OrderSession();
    struct Case {
        std::vector<std::pair<const char*, const char*>> given;
        const char* message; // empty: accepted
    };
    // The first three cases leave out one needed field each. A purchase order also needs a goods
    // code, and for the sales order the field "key" is enough to pass. A transport order is
    // accepted without one.
    const Case cases[] = {
        {{{"customer_name", "甲"}, {"order_type", "transport"}}, "缺少客户单号！"},
        {{{"customer_number", "C1"}, {"order_type", "transport"}}, "缺少客户名称！"},
        {{{"customer_number", "C1"}, {"customer_name", "甲"}}, "缺少订单类型！"},
        {{{"customer_number", "C1"}, {"customer_name", "甲"}, {"order_type", "purchase"}}, "缺少商品编码！"},
        {{{"customer_number", "C1"}, {"customer_name", "甲"}, {"order_type", "sales"}, {"key", "K9"}}, ""},
        {{{"customer_number", "C1"}, {"customer_name", "甲"}, {"order_type", "transport"}}, ""},
    };
    for (const Case& c : cases) {
        OrderImportRun run;
        run.kind = "t_order";
        run.session = &session;
        CAPPParamItem row;
        for (const auto& [name, value] : c.given)
            row.AddChild(name, OrderU8(value), "");
        CString error;
        // The expected result follows from the message: an empty message means the row must be
        // accepted, any other text that it must be refused.
        EXPECT_EQ(CompleteOrderRow(row, run, error), std::string(c.message).empty()) << c.message;
        // Also checks that an accepted row leaves the error empty.
        EXPECT_EQ(error.str(), c.message);
    }
}

TEST(OrderImport, TheSixKindsFoldRowsByTheirKeyWithGoodsLines)
{
    TempDir dir;
    const ImportSessionData session = OrderSession();
    // Columns and sheet rows run in parallel, and the first sheet row holds the captions by which
    // the columns are found.
    struct Case {
        const char* kind;
        std::vector<ImportColumn> columns;
        std::vector<std::vector<std::u16string>> sheet;
        // One text for each record expected, in the order in which the keys first occur in the
        // sheet.
        std::vector<std::string> records; // the fields that tell the records apart
        // Rows dropped because their key was already there: five R1 rows give 4. Kinds that keep
        // such rows as goods lines report 0.
        int repeated;
    };
    // For rz_order and rz_order_fee the first row of a key wins: F1 keeps 1200, and the later 5 is
    // neither added nor stored. With goods lines, orders A, A, B, A give two records, and A has
    // the lines s1, s2, s4 in sheet order. A row with an empty order number becomes a record of
    // its own. Consignee rows are not folded and get an empty number.
    const Case cases[] = {
        {"rz_order",
         {OrderColumn("number", "单号"), OrderColumn("goods_name", "货物")},
         {{u"单号", u"货物"}, {u"R1", u"布"}, {u"R1", u"纸"}, {u"R1", u"钢"}, {u"R1", u"木"}, {u"R1", u"铁"}},
         {"number=R1;goods_name=布;"},
         4},
        {"rz_order_fee",
         {OrderColumn("number", "单号"), OrderColumn("total_fee", "金额", "money")},
         {{u"单号", u"金额"}, {u"F1", u"1,200"}, {u"F2", u"30"}, {u"F1", u"5"}},
         {"number=F1;total_fee=1200;", "number=F2;total_fee=30;"},
         1},
        {"consignee_name",
         {OrderColumn("consignee_name", "收货人")},
         {{u"收货人"}, {u"张三"}, {u"李四"}},
         {"consignee_name=张三;number=;", "consignee_name=李四;number=;"},
         0},
        {"wms_e_order",
         {OrderColumn("order_number", "订单号"), OrderColumn("sku", "SKU"),
          OrderColumn("qty", "数量", "int")},
         {{u"订单号", u"SKU", u"数量"},
          {u"A", u"s1", u"1"},
          {u"A", u"s2", u"2"},
          {u"B", u"s3", u"3"},
          {u"A", u"s4", u"4"},
          {u"", u"s5", u"5"}},
         {"order_number=A;sku=s1;qty=1;WMS_E_ORDER_GOODS_LIST[{sku=s1;qty=1;order_id=;}{sku=s2;qty=2;order_"
          "id=;}{sku=s4;qty=4;order_id=;}];",
          "order_number=B;sku=s3;qty=3;WMS_E_ORDER_GOODS_LIST[{sku=s3;qty=3;order_id=;}];",
          "sku=s5;qty=5;order_number=;WMS_E_ORDER_GOODS_LIST[{sku=s5;qty=5;order_id=;}];"},
         0},
        {"t_order",
         {OrderColumn("customer_number", "客户单号"), OrderColumn("customer_name", "客户"),
          OrderColumn("order_type", "类型"), OrderColumn("goods_name", "货物"),
          OrderColumn("piece", "件数", "int")},
         {{u"客户单号", u"客户", u"类型", u"货物", u"件数"},
          {u"C1", u"甲", u"transport", u"布", u"2"},
          {u"C1", u"甲", u"transport", u"纸", u"3"}},
         {"customer_number=C1;customer_name=甲;order_type=transport;goods_name=布;piece=2;RZ_T_ORDER_CARGO_"
          "LIST[{goods_name=布;piece=2;order_id=;}{goods_name=纸;piece=3;order_id=;}];"},
         0},
    };
    for (const Case& c : cases) {
        OrderSheet sheet;
        // Set after the reader was built; the reader works on this member and so sees the columns
        // of the case.
        sheet.columns = c.columns;
        const std::string path = WriteOrderSheet(dir, c.sheet);
        OrderImportRun run;
        run.path = path.c_str();
        run.tableName = "ui_table_import";
        run.kind = c.kind;
        run.session = &session;
        // Starts at a value no count can have, so a routine that did not set it would fail the
        // comparison below.
        int repeated = -1;
        // An ASSERT, because the record checks further down index into the tree. The error text is
        // printed with the kind.
        ASSERT_TRUE(ImportOrders(sheet.reader, run, sheet.tree, sheet.error, repeated))
            << c.kind << sheet.error.str();
        EXPECT_EQ(repeated, c.repeated) << c.kind;
        // Must hold before the loop, which uses one index for both the expected records and the
        // tree's children.
        ASSERT_EQ(sheet.tree.children.size(), c.records.size()) << c.kind;
        for (size_t i = 0; i < c.records.size(); ++i) {
            // The sheet's own fields and the lines; the defaults are shown above.
            CAPPParamItem own;
            // Builds a reduced copy of the record, so that stations, units and settlement defaults
            // do not have to be repeated in each expected text.
            for (const auto& field : sheet.tree.children[i]->children) {
                const bool fromSheet =
                    std::any_of(c.columns.begin(), c.columns.end(),
                                [&](const ImportColumn& column) { return column.name.str() == field->name; });
                // The key field is kept even when the sheet has no such column, which is how the
                // empty number of consignee_name shows up. Fields with children are kept because
                // they are the goods lines, and their children are copied along.
                if (fromSheet || field->name == OrderKeyField(c.kind) || !field->children.empty())
                    own.AddChild(field->name, field->value, "")->AppendCopiesOf(field.get());
            }
            EXPECT_EQ(OrderFields(own), c.records[i]) << c.kind;
        }
    }
}

TEST(OrderImport, AFailedCellOrTOrderCheckLeavesNothingToSend)
{
    TempDir dir;
    const ImportSessionData session = OrderSession();
    struct Case {
        const char* kind;
        std::vector<ImportColumn> columns;
        std::vector<std::vector<std::u16string>> sheet;
        const char* message;
    };
    // In both sheets the first data row is good and the second fails: C2 is a purchase without a
    // goods code, and 12kg is no number. The captions are sheet row 1, so R2 is reported as row 3.
    const Case cases[] = {
        {"t_order",
         {OrderColumn("customer_number", "客户单号"), OrderColumn("customer_name", "客户"),
          OrderColumn("order_type", "类型")},
         {{u"客户单号", u"客户", u"类型"}, {u"C1", u"甲", u"transport"}, {u"C2", u"乙", u"purchase"}},
         "缺少商品编码！"},
        {"rz_order",
         {OrderColumn("number", "单号"), OrderColumn("weight", "重量", "weight")},
         {{u"单号", u"重量"}, {u"R1", u"12"}, {u"R2", u"12kg"}},
         "重量格式不对,值为12kg,在第3行"},
    };
    for (const Case& c : cases) {
        OrderSheet sheet;
        sheet.columns = c.columns;
        const std::string path = WriteOrderSheet(dir, c.sheet);
        OrderImportRun run;
        run.path = path.c_str();
        run.tableName = "ui_table_import";
        run.kind = c.kind;
        run.session = &session;
        // Set to -1 so that the check for 0 below shows the routine resets the count itself, even
        // when it fails.
        int repeated = -1;
        EXPECT_FALSE(ImportOrders(sheet.reader, run, sheet.tree, sheet.error, repeated)) << c.kind;
        EXPECT_EQ(sheet.error.str(), c.message);
        // The good first row must be gone too; otherwise a refused sheet could still be sent in
        // part.
        EXPECT_TRUE(sheet.tree.children.empty()) << c.kind;
        EXPECT_EQ(repeated, 0) << c.kind;
    }
}
