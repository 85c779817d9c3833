// The waybill import: its cell rules, the completion of each row, regions, goods lines folded by
// waybill number and split at upload, and whole sheets read through the real workbook reader.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportRegionIndex.h"
#include "Tavo/excel/import/ImportSessionData.h"
#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/WaybillColumnRules.h"
#include "Tavo/excel/import/WaybillGoodsLines.h"
#include "Tavo/excel/import/WaybillImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace
{

// Narrow literals in these tests are taken as GBK, while the nodes hold UTF-8. Values are
// converted here on the way in and turned back to GBK before they are compared, so expectations
// can be written as plain literals.
std::string ToU8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// The fields of a node as "name=value;" in GBK, nested tables as "name[...]".
std::string WaybillFields(const CAPPParamItem& node)
{
    // Children are written in their stored order, so comparing the text pins order, duplicates and
    // unexpected extra fields as well as values. Types do not appear, and a table without lines
    // would print like a plain empty field.
    std::string out;
    for (const auto& field : node.children) {
        if (!field->children.empty()) {
            out += field->name + "[";
            for (const auto& line : field->children)
                out += "{" + WaybillFields(*line) + "}";
            out += "];";
        } else {
            out += field->name + "=" + platform::Utf8ToGbkString(field->value) + ";";
        }
    }
    return out;
}

ImportColumn WaybillColumn(const char* name, const char* caption, const char* kind = "string")
{
    ImportColumn column;
    column.name = name;
    column.caption = caption;
    column.kind = kind;
    return column;
}

ImportSessionData SampleSession()
{
    ImportSessionData session;
    session.departmentName = "杭州分部";
    // Each entry gives its own id, the id of its parent, full name, short name, the parent's short
    // name and a level from 1 for a province to 3 for a county. Provinces have the parent "0".
    // 浦东新区 hangs directly under 上海市 with no city between them.
    session.regions = {
        {"33", "0", "浙江省", "浙江", "", "1"},
        {"3301", "33", "杭州市", "杭州", "浙江", "2"},
        {"330106", "3301", "西湖区", "西湖", "杭州", "3"},
        {"32", "0", "江苏省", "江苏", "", "1"},
        {"3201", "32", "南京市", "南京", "江苏", "2"},
        {"320106", "3201", "鼓楼区", "鼓楼", "南京", "3"},
        {"31", "0", "上海市", "上海", "", "1"},
        {"310115", "31", "浦东新区", "浦东", "上海", "3"},
    };
    // A vehicle type is found by its first or its second text, and the third is what gets stored:
    // 平板车 gives "flat96" and 4.2m gives "van42". The names are UTF-8 here, unlike the region names
    // above, which stay GBK.
    session.vehicleTypes = {{ToU8("厢式货车"), "4.2m", "van42"}, {ToU8("平板车"), "9.6m", "flat96"}};
    session.goodsColumns = {{"goods_name", "string"}, {"package_name", "string"}, {"piece", "int"},
                            {"weight", "float"},      {"volume", "float"},        {"freight", "money"}};
    return session;
}

} // namespace

TEST(WaybillColumnRules, EachCellIsWrittenByTheRuleOfItsFieldOrHeading)
{
    // The expected text is the whole row after one cell, so an empty text means that the cell was
    // accepted and stored nothing.
    struct Case {
        ImportColumn column;
        const char* heading;
        const char* text;
        const char* fields;
    };
    // For the combined quantity, the unit picks the field: 12件 goes to pieces, 3.5方 to volume and
    // 2吨 to weight, while 箱 without a number stores nothing. The number ends at a second point, so
    // 1.2.3箱 becomes 1.2 with the unit .3箱. The rebate flag turns 0 into 0, 15 into 1, 未付 into 2
    // and an unknown word into 0. An unknown state still leaves a child with an empty value,
    // whereas an unknown vehicle type leaves none.
    const Case cases[] = {
        {WaybillColumn("freight", "运费", "money"), "运费", "1,250.50", "freight=1250.50;"},
        {WaybillColumn("sequence", "序号", "int"), "序号", "3", ""},
        {WaybillColumn("shipping_order_state", "状态"), "状态", "在途", "shipping_order_state=working;"},
        {WaybillColumn("state", "状态"), "状态", "其他", "state=;"},
        {WaybillColumn("is_rebate_paid", "回扣"), "回扣", "0", "is_rebate_paid=0;"},
        {WaybillColumn("is_rebate_paid", "回扣"), "回扣", "15", "is_rebate_paid=1;"},
        {WaybillColumn("is_rebate_paid", "回扣"), "回扣", "未付", "is_rebate_paid=2;"},
        {WaybillColumn("is_rebate_paid", "回扣"), "回扣", "其他", "is_rebate_paid=0;"},
        {WaybillColumn("is_receipt_signed", "签收"), "签收", "是", "is_receipt_signed=1;"},
        {WaybillColumn("settlement_type", "付款方式"), "付款方式", "到付", "settlement_type=collect;"},
        {WaybillColumn("piece_weight_volume", "数量"), "数量", "12件", "piece=12;unit_of_piece=件;"},
        {WaybillColumn("piece_weight_volume", "数量"), "数量", "3.5方", "volume=3.5;unit_of_volume=方;"},
        {WaybillColumn("piece_weight_volume", "数量"), "数量", "2吨", "weight=2;unit_of_weight=吨;"},
        {WaybillColumn("piece_weight_volume", "数量"), "数量", "箱", ""},
        {WaybillColumn("piece_weight_volume", "数量"), "数量", "1.2.3箱", "piece=1.2;unit_of_piece=.3箱;"},
        {WaybillColumn("goods_piece", "件数/单位"), "件数/单位", "10/箱",
         "piece=10;unit_of_piece=箱;package_name=箱;"},
        {WaybillColumn("line", "线路"), "线路", "上海<—>北京",
         "dispatch_station_name=上海;dest_station_name=北京;"},
        // Without the separator the whole cell is the destination; nothing of it is cut.
        {WaybillColumn("line", "线路"), "线路", "北京", "dest_station_name=北京;"},
        {WaybillColumn("vehicle_type", "车型"), "车型", "平板车", "vehicle_type=flat96;"},
        {WaybillColumn("vehicle_type", "车型"), "车型", "4.2m", "vehicle_type=van42;"},
        {WaybillColumn("vehicle_type", "车型"), "车型", "火车", ""},
        {WaybillColumn("is_bonded", "保税"), "保税", "保税库", "is_bonded=1;"},
        {WaybillColumn("consignee_contact", "收货人"), "收货人", "王 五", "consignee_contact=王五;"},
        {WaybillColumn("accept_date", "受理日期", "date"), "受理日期", "2024/3/5", "accept_date=2024/3/5;"},
    };
    const ImportSessionData session = SampleSession();
    for (const Case& c : cases) {
        CAPPParamItem row;
        CString error;
        WaybillCellContext context;
        // The context holds pointers, so the session and the error string must outlive it.
        context.vehicleTypes = &session.vehicleTypes;
        context.error = &error;
        // The cell text goes in twice, as GBK and as UTF-8, and both have to come from the same
        // text. A cell that stores nothing still returns true and leaves the error empty.
        EXPECT_TRUE(ApplyWaybillCell(c.column, c.heading, c.text, ToU8(c.text), row, 1, context)) << c.text;
        EXPECT_EQ(WaybillFields(row), c.fields) << c.column.name.str() << " " << c.text;
        EXPECT_TRUE(error.IsEmpty()) << c.text;
    }
}

TEST(WaybillColumnRules, LaterColumnsReplaceJoinOrYieldByField)
{
    CAPPParamItem row;
    CString error;
    WaybillCellContext context;
    context.error = &error;
    // The row is captured by reference, so the calls build up one row, as the columns of one sheet
    // row would. The order of the calls therefore decides the result.
    const auto cell = [&](const ImportColumn& column, const char* text) {
        EXPECT_TRUE(ApplyWaybillCell(column, column.caption.str(), text, ToU8(text), row, 1, context));
    };
    cell(WaybillColumn("consignee_phone", "电话"), "13900000001");
    cell(WaybillColumn("consignee_phone", "电话2"), "13900000002");
    cell(WaybillColumn("state", "状态"), "在途");
    cell(WaybillColumn("state", "状态2"), "到货");
    cell(WaybillColumn("accounting_voucher", "凭证"), "A1");
    cell(WaybillColumn("accounting_voucher", "凭证2"), "B2");
    // Three ways to meet a field that is already filled: the second phone replaces the first, the
    // second state leaves "working" in place, and the second voucher is appended after two spaces.
    EXPECT_EQ(WaybillFields(row), "consignee_phone=13900000002;state=working;accounting_voucher=A1  B2;");
}

TEST(WaybillColumnRules, BadDatesAndCheckedCellsEndTheImportWithTheirMessage)
{
    const ImportSessionData session = SampleSession();
    CString error;
    WaybillCellContext context;
    context.error = &error;
    CAPPParamItem row;
    EXPECT_FALSE(ApplyWaybillCell(WaybillColumn("accept_date", "受理日期", "date"), "受理日期", "明天",
                                  ToU8("明天"), row, 1, context));
    // The message is the heading 受理日期 followed by 日期格式不对, which is why 日期 appears twice in a row.
    EXPECT_EQ(error, "受理日期日期格式不对");

    // With "1" in `uc` the sheet asks for the cell check.
    CAPPParamItem checked;
    checked.AddChild("uc", "1");
    // The context still points at this string, so it is emptied to make sure that the next message
    // comes from the next call.
    error.Empty();
    // The row index counts from zero, so index 6 is reported as 第7行. The same cell passes below in
    // a row that has no "uc" child.
    EXPECT_FALSE(ApplyWaybillCell(WaybillColumn("weight", "重量", "weight"), "重量", "abc", "abc", checked, 6,
                                  context));
    EXPECT_EQ(error, "【重量】字段的值有误!值为：abc,在第7行");
    CAPPParamItem unchecked;
    EXPECT_TRUE(ApplyWaybillCell(WaybillColumn("weight", "重量", "weight"), "重量", "abc", "abc", unchecked,
                                 6, context));
}

TEST(WaybillImport, RowsAreCompletedWithDatesStationsRegionsAndSettlement)
{
    const ImportSessionData session = SampleSession();
    const CImportRegionIndex regions(session.regions);
    // The table below keeps a pointer into this string, so it must stay alive and unchanged until
    // the loop has ended.
    const std::string today = GetDateAfterDays(0);
    // Just the listed fields are compared, so a case says nothing about what else the completion
    // adds. Many rows carry the consignee 甲 because a row with no cells is refused for its missing
    // destination, as the end of the test shows.
    struct Case {
        std::vector<std::pair<const char*, const char*>> cells;
        std::vector<std::pair<const char*, const char*>> expected; // fields that must hold these values
    };
    // The year is taken from 2024-03-05 but not from the form with slashes, nor from a date filled
    // in as today. Fees add up when no total is given: 100 + 20 = 120. Prepay 30 with collect 20
    // gives 50 and "multi_pay", while monthly 80 alone gives "monthly". A given total of 200
    // settled by "collect" is copied to that field. A region can be found from below: the county
    // 西湖区 alone brings its city and province, and a province already given as 浙江 stays as written.
    const Case cases[] = {
        {{{"accept_date", "2024-03-05"}, {"consignee_name", "甲"}}, {{"year_mark", "2024"}}},
        {{{"accept_date", "2024/03/05"}, {"consignee_name", "甲"}}, {{"year_mark", ""}}},
        {{{"consignee_name", "甲"}}, {{"accept_date", today.c_str()}, {"year_mark", ""}}},
        {{{"consignor_contact", "张三"}, {"consignee_name", "甲"}}, {{"consignor_name", "张三"}}},
        {{{"consignee_name", "甲"}}, {{"origin_station", "杭州分部"}}},
        {{{"freight", "100"}, {"delivery_fee", "20"}, {"consignee_name", "甲"}},
         {{"total_fee", "120"}, {"settlement_type", "receipt_pay"}}},
        {{{"prepay", "30"}, {"collect", "20"}, {"consignee_name", "甲"}},
         {{"total_fee", "50"}, {"settlement_type", "multi_pay"}}},
        {{{"monthly", "80"}, {"consignee_name", "甲"}},
         {{"total_fee", "80"}, {"settlement_type", "monthly"}}},
        {{{"total_fee", "200"}, {"settlement_type", "collect"}, {"consignee_name", "甲"}},
         {{"collect", "200"}}},
        {{{"consignee_name", "甲"}},
         {{"total_fee", "0"}, {"settlement_type", "receipt_pay"}, {"receipt_pay", "0"}}},
        {{{"consignee_address", "浙江省杭州市西湖区文三路"}},
         {{"consignee_province", "浙江省"},
          {"consignee_city", "杭州市"},
          {"consignee_county", "西湖区"},
          {"dest_station", "杭州市"}}},
        {{{"dest_station", "杭州"}, {"consignee_name", "甲"}},
         {{"consignee_province", "浙江省"}, {"consignee_city", "杭州市"}}},
        {{{"dest_station", "西湖区"}, {"consignee_name", "甲"}},
         {{"consignee_province", "浙江省"}, {"consignee_city", "杭州市"}, {"consignee_county", "西湖区"}}},
        {{{"consignee_province", "浙江"}, {"consignee_address", "杭州市西湖区文三路"}},
         {{"consignee_province", "浙江"}, {"consignee_city", "杭州市"}, {"consignee_county", "西湖区"}}},
        // An address no province matches names no city or county of another province.
        {{{"consignee_address", "某某路1号"}}, {{"consignee_city", ""}, {"dest_station_name", "某某路"}}},
        // The destination name is cut on a character boundary.
        {{{"consignee_address", "A某某路"}}, {{"dest_station_name", "A某某"}}},
        {{{"number_of_receipt", "2"}, {"consignee_name", "甲"}}, {{"receipt_type", "receipt"}}},
    };
    for (const Case& c : cases) {
        CAPPParamItem row;
        for (const auto& [name, value] : c.cells)
            row.AddChild(name, ToU8(value), "");
        CString error;
        ASSERT_TRUE(CompleteWaybillRow(row, session, regions, error)) << WaybillFields(row) << error.str();
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(platform::Utf8ToGbkString(row.GetChildValue(name)), value)
                << name << " in " << WaybillFields(row);
    }
    CAPPParamItem lost;
    CString error;
    EXPECT_FALSE(CompleteWaybillRow(lost, session, regions, error));
    EXPECT_EQ(error, "【到站】不能为空，请确认标题栏是否正确后在导入！");
}

TEST(WaybillImport, RegionIndexLooksOnlyAtEntriesThatCanMatch)
{
    // A large list: the counties of a thousand cities elsewhere cost nothing.
    ImportSessionData session = SampleSession();
    // The added counties have parent ids that belong to no entry, so they can never be part of the
    // right answer and just make the list long.
    for (int i = 0; i < 1000; ++i)
        session.regions.push_back(
            {"c" + std::to_string(i), "x" + std::to_string(i), "某县" + std::to_string(i), "", "某", "3"});
    const CImportRegionIndex regions(session.regions);
    CAPPParamItem row;
    row.AddChild("consignee_address", ToU8("江苏省南京市鼓楼区"), "");
    // The prefix names the group of fields: the address is read from "consignee_address" and the
    // result is written to fields such as "consignee_county".
    regions.ResolveRegion("consignee", row);
    EXPECT_EQ(platform::Utf8ToGbkString(row.GetChildValue("consignee_county")), "鼓楼区");
    // The list has 8 + 1000 = 1008 entries, so a plain scan would go far beyond 40. The bound
    // guards the cost of the lookup, not its result.
    EXPECT_LT(regions.Visited(), 40);
}

TEST(WaybillGoodsLines, RowsOfOneNumberFoldIntoTheFirstAndSplitAtUpload)
{
    const ImportSessionData session = SampleSession();
    CAPPParamItem waybill;
    waybill.AddChild("number", "A100");
    waybill.AddChild("goods_name", ToU8("布料"));
    waybill.AddChild("piece", "2", "int");
    waybill.AddChild("weight", "1.5", "float");
    waybill.AddChild("total_fee", "100");
    waybill.AddChild("pickup_fee", "10");
    waybill.AddChild("settlement_type", "monthly");
    // The waybill is passed as both target and row, which files its own goods as the first line.
    // The function must therefore cope with both arguments being one object. The freight becomes
    // total minus pickup fee, 100 - 10 = 90.
    AddWaybillGoodsLine(waybill, waybill, session);
    EXPECT_EQ(waybill.GetChildValue("freight"), "90");
    const char* later[][3] = {{"纸箱", "3", "2.25"}, {"布料", "1", "0"}};
    for (const auto& goods : later) {
        CAPPParamItem row;
        row.AddChild("number", "A100");
        row.AddChild("goods_name", ToU8(goods[0]));
        row.AddChild("piece", goods[1], "int");
        row.AddChild("weight", goods[2], "float");
        row.AddChild("total_fee", "30");
        AddWaybillGoodsLine(waybill, row, session);
    }
    // A name already present is not joined again, so the second 布料 adds nothing to the text,
    // although it still gets a goods line of its own. The sums are 2 + 3 + 1 = 6 pieces, 1.5 +
    // 2.25 + 0 = 3.75 in weight and 100 + 30 + 30 = 160 in fees. Since the settlement is
    // "monthly", the full 160 goes to that field and "prepay" is set to 0.
    EXPECT_EQ(platform::Utf8ToGbkString(waybill.GetChildValue("goods_name")), "布料/纸箱");
    EXPECT_EQ(waybill.GetChildValue("piece"), "6");
    EXPECT_EQ(waybill.GetChildValue("weight"), "3.75000000");
    EXPECT_EQ(waybill.GetChildValue("total_fee"), "160");
    EXPECT_EQ(waybill.GetChildValue("monthly"), "160");
    EXPECT_EQ(waybill.GetChildValue("prepay"), "0");
    ASSERT_NE(waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST"), nullptr);
    EXPECT_EQ(waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST")->children.size(), 3u);

    CAPPParamItem listed;
    listed.AddChild("goods_name", ToU8("苹果，梨"));
    listed.AddChild("piece", "3, 4");
    listed.AddChild("total_fee", "70");
    // Names are split at the full-width comma and pieces at the ASCII one, with the space after it
    // removed. The total of 70 goes to the first line as freight and the second line gets none, so
    // the lines still add up to 70. The listed fields themselves stay unchanged.
    SplitWaybillGoods(listed);
    EXPECT_EQ(WaybillFields(listed),
              "goods_name=苹果，梨;piece=3, 4;total_fee=70;"
              "RZ_SHIPPING_ORDER_GOODS_LIST[{goods_name=苹果;piece=3;freight=70;}{goods_name=梨;piece=4;}];");
}

namespace
{

// Members are initialised in the order they are declared, so the reader comes last, after
// everything it is given. The tests fill the columns once the reader exists, so it has to work on
// this very vector and not on an earlier state of it.
struct SheetRun {
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    ImportSheetReader reader{columns, stop, progress, error};
};

// The first row given is the heading row. Empty texts write no cell, so a row of empty texts is
// truly empty in the workbook and counts as such when it is read.
std::string WriteWaybillSheet(const TempDir& dir, const std::vector<std::vector<std::u16string>>& rows)
{
    YExcel::BasicExcel book;
    book.New(1);
    YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                sheet->Cell(static_cast<int>(r), static_cast<int>(c))->SetWString(rows[r][c]);
    // The name is fixed, so a second call with the same directory writes over the first workbook.
    // Import one sheet before writing the next.
    const std::string path = dir.File("waybills.xls");
    EXPECT_TRUE(book.SaveAs(path.c_str()));
    return path;
}

} // namespace

TEST(WaybillImport, ASheetGivesOneWaybillPerNumberAndAbortsLeaveNothing)
{
    TempDir dir;
    const ImportSessionData session = SampleSession();
    const CImportRegionIndex regions(session.regions);
    SheetRun run;
    run.columns = {WaybillColumn("number", "托运单号"), WaybillColumn("goods_name", "货物名称"),
                   WaybillColumn("consignee_name", "收货单位"), WaybillColumn("piece", "件数", "int")};
    WaybillImportRun waybills;
    waybills.tableName = "ui_table_rz_shipping_order_import";
    waybills.session = &session;
    waybills.regions = &regions;

    std::string path = WriteWaybillSheet(dir, {{u"托运单号", u"货物名称", u"收货单位", u"件数"},
                                               {u"A100", u"布料", u"甲", u"2"},
                                               {u"A100", u"纸箱", u"甲", u"3"},
                                               {u"A100", u"布料", u"甲", u"1"},
                                               {u"", u"钢材", u"乙", u"4"}});
    // The run keeps a bare pointer into the path string, so it is set again whenever the string is
    // assigned, as further down for the second sheet.
    waybills.path = path.c_str();
    ASSERT_TRUE(ImportWaybills(run.reader, waybills, run.tree, run.error)) << run.error.str();
    // The three A100 rows fold into one waybill with 2 + 3 + 1 = 6 pieces, and the row without a
    // number becomes a waybill of its own.
    ASSERT_EQ(run.tree.children.size(), 2u);
    EXPECT_EQ(run.tree.children[0]->GetChildValue("number"), "A100");
    EXPECT_EQ(platform::Utf8ToGbkString(run.tree.children[0]->GetChildValue("goods_name")), "布料/纸箱");
    EXPECT_EQ(run.tree.children[0]->GetChildValue("piece"), "6");
    EXPECT_EQ(run.tree.children[0]->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST")->children.size(), 3u);
    EXPECT_EQ(run.tree.children[1]->GetChildValue("number"), "");

    // Overwrite mode: every row names its waybill; one without stops everything.
    waybills.overwrite = true;
    path = WriteWaybillSheet(dir, {{u"托运单号", u"货物名称"}, {u"A100", u"布料"}, {u"", u"钢材"}});
    waybills.path = path.c_str();
    // The tree still holds the two waybills of the first import and the new sheet starts with a
    // good row, so the empty tree below shows that old and new results are both dropped on
    // failure.
    EXPECT_FALSE(ImportWaybills(run.reader, waybills, run.tree, run.error));
    EXPECT_EQ(run.error, "【运单单号】不能为空！");
    EXPECT_TRUE(run.tree.children.empty());
}

TEST(WaybillImport, ElevenEmptyRowsEndReadingAndSayWhereWhenRowsFollow)
{
    TempDir dir;
    const ImportSessionData session = SampleSession();
    const CImportRegionIndex regions(session.regions);
    SheetRun run;
    run.columns = {WaybillColumn("number", "托运单号"), WaybillColumn("consignee_name", "收货单位")};
    WaybillImportRun waybills;
    waybills.tableName = "t";
    waybills.session = &session;
    waybills.regions = &regions;
    // The heading is row 1 and B1 row 2. With ten empty rows B2 lies in row 13 and is read; with
    // eleven, row 13 is the eleventh empty one and ends reading. The second pass reuses the same
    // tree and expects a single waybill, so an import must start by clearing earlier results.
    for (const int empty : {10, 11}) {
        std::vector<std::vector<std::u16string>> rows = {{u"托运单号", u"收货单位"}, {u"B1", u"甲"}};
        for (int i = 0; i < empty; ++i)
            rows.push_back({u"", u""});
        rows.push_back({u"B2", u"乙"});
        const std::string path = WriteWaybillSheet(dir, rows);
        waybills.path = path.c_str();
        ASSERT_TRUE(ImportWaybills(run.reader, waybills, run.tree, run.error));
        EXPECT_EQ(run.tree.children.size(), empty == 10 ? 2u : 1u);
        EXPECT_EQ(run.reader.Notice(),
                  empty == 10 ? CString()
                              : CString("读取在Excel表格第13行结束（连续11行为空），其后的数据没有导入！"));
    }
}
