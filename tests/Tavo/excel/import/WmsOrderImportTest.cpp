// The stock-in and stock-out order import on real .xls sheets: rows filed into orders by their
// key parts, planned lines at locations gathered under goods items, goods names derived, rows
// counted by piece derived and split, and the messages that stop or thin out a sheet.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSheetReader.h"
#include "Tavo/excel/import/WmsOrderImport.h"
#include "platform/base/CodePage.h"
#include "platform/workbook/BasicExcel.h"
#include "src/params/ParamItem.h"
#include "tests/support/TempDir.h"

namespace wms_order_import_test
{

using Sheet = std::vector<std::vector<std::u16string>>;

// Values in the item tree are compared as UTF-8, so each Chinese literal expected there goes
// through this conversion. Messages are GBK and take another way, through Import::Error and
// Import::Notice.
std::string U8(const char16_t* text)
{
    return platform::Utf16ToUtf8String(text);
}

// The sheet's headings and the fields they feed (the template).
struct Heading {
    // Run finds a cell's column by comparing this text, so captions have to be unique: a value
    // under a repeated caption would be written to both columns.
    const char16_t* caption;
    const char* field;
    const char* kind;
};

// The position in this array is the column in the sheet. The Import constructor builds the
// reader's columns from the same array, so a heading added here reaches both sides at once.
const Heading kHeadings[] = {
    {u"合同号", "contract_number", "string"}, {u"单据号", "note_number", "string"},
    {u"客户", "customer_name", "string"},     {u"仓库", "warehouse_name", "string"},
    {u"制单日期", "making_time", "string"},   {u"作业时间", "op_time", "string"},
    {u"车牌号", "vehicle_number", "string"},  {u"状态", "wms_order_state", "string"},
    {u"单据类型", "bill_type", "string"},     {u"商品编号", "number", "string"},
    {u"商品名称", "name", "string"},          {u"客户品名", "in_name", "string"},
    {u"数量", "quantity", "float"},           {u"计划数量", "p_quantity", "float"},
    {u"计量方式", "stock_meter", "string"},   {u"重量", "weight", "float"},
    {u"单件重量", "item_weight", "float"},    {u"库位", "warehouse_location_code", "string"},
    {u"拆分", "need_split", "string"},        {u"备注", "remark", "string"},
};

// One sheet row by heading; headings not named stay empty.
using Row = std::vector<std::pair<const char16_t*, std::u16string>>;

// Everything one import needs, built anew for each sheet. The reader is initialised from columns,
// stop, progress and error, so those members must stay declared above it. At that moment columns
// is still empty; the constructor body fills it before Run reads anything.
struct Import {
    TempDir dir;
    std::vector<ImportColumn> columns;
    std::atomic<bool> stop{false};
    std::atomic<int> progress{0};
    CString error;
    CAPPParamItem tree;
    ImportSessionData session;
    WmsOrderImportResult result;
    ImportSheetReader reader{columns, stop, progress, error};

    Import()
    {
        for (const Heading& h : kHeadings) {
            ImportColumn c;
            c.name = h.field;
            // Captions are handed over in GBK, although Run writes the same captions to the sheet
            // as UTF-16.
            c.caption = platform::Utf16ToGbkString(h.caption).c_str();
            c.kind = h.kind;
            columns.push_back(c);
        }
        // The only warehouses the import accepts here. A sheet ending with 三号库 is refused because
        // that name is not in this list.
        session.warehouseNames = {U8(u"一号库"), U8(u"二号库")};
        // The stock-in table's fields decide the order and the types of an order's first children:
        // making_time becomes the fourth child with type "datetime", although its heading says
        // "string". An order can hold more than this list, as vehicle_number shows in the first
        // test.
        session.wmsOrderInColumns = {{"contract_number", "string"},
                                     {"customer_name", "string"},
                                     {"warehouse_name", "string"},
                                     {"making_time", "datetime"}};
        session.wmsOrderOutColumns = {{"customer_name", "string"}, {"vehicle_number", "string"}};
        // Lines show this as unit_of_weight, since the template has no heading for a unit.
        session.optionWeightUnit = "kg";
    }

    // Writes the rows to a real .xls file and imports it. rows[0] lands under the headings, in row
    // 2 as Excel counts, so a message about row 3 means rows[1]. The return value only says
    // whether the import went through; a true result can still leave text in error or in the
    // reader's notice.
    bool Run(const std::vector<Row>& rows)
    {
        YExcel::BasicExcel book;
        book.New(1);
        YExcel::BasicExcelWorksheet* sheet = book.GetWorksheet(u"Sheet1");
        for (size_t c = 0; c < std::size(kHeadings); ++c)
            sheet->Cell(0, static_cast<int>(c))->SetWString(kHeadings[c].caption);
        // A heading that matches no caption is passed over without a failure, so a typing mistake
        // in a test leaves the cell empty. Empty values are not written either, which makes an
        // empty string and a missing heading the same sheet.
        for (size_t r = 0; r < rows.size(); ++r)
            for (const auto& [heading, value] : rows[r])
                for (size_t c = 0; c < std::size(kHeadings); ++c)
                    if (std::u16string(kHeadings[c].caption) == heading && !value.empty())
                        sheet->Cell(static_cast<int>(r) + 1, static_cast<int>(c))->SetWString(value);
        const std::string path = dir.File("orders.xls");
        // ASSERT_TRUE cannot be used here, because it returns without a value and Run returns
        // bool.
        EXPECT_TRUE(book.SaveAs(path.c_str()));
        WmsOrderImportRun run;
        run.path = path.c_str();
        run.tableName = "ui_table_wms_order_in_goods_list";
        run.session = &session;
        run.importTime = "2026-12-19 09:30:00";
        return ImportWmsOrders(reader, run, tree, error, result);
    }

    std::string Error() const { return platform::GbkToUtf8String(error.str()); }
    std::string Notice() const { return platform::GbkToUtf8String(reader.Notice().str()); }
    // The index is not checked, so a test asserts the number of orders before it calls this.
    const CAPPParamItem& Order(size_t i) const { return *tree.children[i]; }
};

// A complete direct line of customer 甲 at 一号库.
Row Line(std::u16string contract, std::u16string goods, std::u16string quantity = u"2")
{
    // All the rows made here agree in customer, warehouse, date and bill type, so a test that
    // alters one of them with With shows the effect of that one part. Numbers are passed as text
    // because Run writes every cell as a string.
    return {{u"合同号", std::move(contract)},
            {u"客户", u"甲"},
            {u"仓库", u"一号库"},
            {u"制单日期", u"2026-03-01"},
            {u"商品编号", std::move(goods)},
            {u"商品名称", u"牛肉"},
            {u"数量", std::move(quantity)},
            {u"单据类型", u"D"}};
}

// Works on its own copy of the row, so calls can be nested and the row passed in by name stays as
// it was.
Row With(Row row, const char16_t* heading, std::u16string value)
{
    for (auto& [h, v] : row)
        if (std::u16string(h) == heading) {
            // Replacing the value matters when the new one is empty. If an empty 仓库 were added
            // behind the old pair, Run would skip it and 一号库 would still be in the cell.
            v = std::move(value);
            return row;
        }
    row.emplace_back(heading, std::move(value));
    return row;
}

// A missing list counts as 0, the same as an empty one. Where the difference matters, a test asks
// FindChild itself.
size_t Lines(const CAPPParamItem& order, const char* list)
{
    const CAPPParamItem* found = order.FindChild(list);
    return found != nullptr ? found->children.size() : 0;
}

// Seven rows give six orders: the first two share one, and each of the others stands alone. AB
// with customer C and A with customer BC both read ABC when joined, so the key has to keep its
// parts apart.
TEST(WmsOrderImport, RowsShareAnOrderOnlyWhenEveryKeyPartIsEqual)
{
    Import im;
    ASSERT_TRUE(im.Run({
        Line(u"C1", u"G1"), With(Line(u"C1", u"G2"), u"备注", u"轻放"), // same order: remark and goods differ
        With(Line(u"C1", u"G3"), u"车牌号", u"浙A12345"),               // another vehicle
        With(Line(u"C1", u"G4"), u"制单日期", u"2026-03-02"),           // another date
        With(With(Line(u"AB", u"G5"), u"客户", u"C"), u"仓库", u"二号库"),
        With(With(Line(u"A", u"G6"), u"客户", u"BC"), u"仓库", u"二号库"), // the same letters run together
        With(Line(u"", u"G7"), u"单据号", u"N9"),                          // the note number is the reference
    })) << im.Error();
    ASSERT_EQ(im.tree.children.size(), 6u);
    EXPECT_EQ(Lines(im.Order(0), "WMS_ORDER_GOODS_LIST"), 2u);
    EXPECT_EQ(im.Order(0).GetChildValue("contract_number"), "C1");
    EXPECT_EQ(im.Order(1).GetChildValue("vehicle_number"), U8(u"浙A12345"));
    EXPECT_EQ(im.Order(3).GetChildValue("customer_name"), "C");
    EXPECT_EQ(im.Order(4).GetChildValue("customer_name"), "BC");
    // The contract cell of this row is empty, and the order shows the note number in the
    // contract's field.
    EXPECT_EQ(im.Order(5).GetChildValue("contract_number"), "N9");
    // The order's fields come from its first row, in the table's order, with the table's types.
    const CAPPParamItem& first = im.Order(0);
    ASSERT_GE(first.children.size(), 4u);
    EXPECT_EQ(first.children[0]->name, "contract_number");
    EXPECT_EQ(first.children[3]->name, "making_time");
    EXPECT_EQ(first.children[3]->type, "datetime");
    // Lines carry every field of their row, with the defaults.
    const CAPPParamItem& line = *first.FindChild("WMS_ORDER_GOODS_LIST")->children[1];
    EXPECT_EQ(line.GetChildValue("remark"), U8(u"轻放"));
    EXPECT_EQ(line.GetChildValue("unit_of_weight"), "kg");
    EXPECT_EQ(line.GetChildValue("unit_of_volume"), "m^3");
    // Rows five and six name 二号库, so this would fail if the import kept the name from one of them.
    EXPECT_EQ(im.result.warehouseName, U8(u"一号库")); // the last row's
    EXPECT_EQ(im.result.customerName, U8(u"甲"));
}

// The three done rows have the same making date, so only the day of the operation time can part
// them: 8:00 and 17:30 on the 5th share an order, and the 6th gets its own. The fourth row is not
// done and makes the third order.
TEST(WmsOrderImport, DoneRowsOfOneDayShareAnOrderWhateverTheirHour)
{
    Import im;
    auto done = [](const char16_t* time) {
        return With(With(With(Line(u"C1", u"G1"), u"状态", u"done"), u"作业时间", time), u"制单日期",
                    u"2026-03-01");
    };
    ASSERT_TRUE(im.Run({done(u"2026-03-05 8:00"), done(u"2026-03-05 17:30"), done(u"2026-03-06 8:00"),
                        With(Line(u"C1", u"G1"), u"作业时间", u"2026-03-07 9:00")}))
        << im.Error();
    ASSERT_EQ(im.tree.children.size(), 3u);
    EXPECT_EQ(Lines(im.Order(0), "WMS_ORDER_GOODS_LIST"), 2u);
}

TEST(WmsOrderImport, PlannedLinesAtLocationsGatherUnderOneGoodsItem)
{
    Import im;
    im.session.wmsInOutType = "1"; // rows without a bill type are planned
    // Built without Line, because these rows must have neither a bill type nor a real quantity. A
    // null location leaves the location cell empty.
    auto planned = [](const char16_t* goods, const char16_t* location, const char16_t* quantity) {
        Row row = {{u"合同号", u"P1"},           {u"客户", u"甲"},     {u"仓库", u"一号库"},
                   {u"制单日期", u"2026-03-01"}, {u"商品编号", goods}, {u"商品名称", u"牛肉"},
                   {u"计划数量", quantity}};
        if (location != nullptr)
            row.emplace_back(u"库位", location);
        return row;
    };
    ASSERT_TRUE(im.Run({planned(u"G1", u"A-01", u"3"), planned(u"G1", u"B-02", u"5"),
                        planned(u"G2", u"A-01", u"1"), planned(u"G3", nullptr, u"4")}))
        << im.Error();
    ASSERT_EQ(im.tree.children.size(), 1u);
    const CAPPParamItem* items = im.Order(0).FindChild("WMS_ORDER_GOODS_ITEM");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 3u);
    const CAPPParamItem& g1 = *items->children[0];
    EXPECT_EQ(g1.GetChildValue("bill_type"), "A");
    // The two planned amounts, 3 at A-01 and 5 at B-02, add up to 8. The sheet's own quantity
    // column is empty, so both totals come from the planned one.
    EXPECT_EQ(g1.GetChildValue("quantity"), "8");
    EXPECT_EQ(g1.GetChildValue("p_quantity"), "8");
    ASSERT_EQ(Lines(g1, "WMS_ORDER_GOODS_LIST"), 2u);
    EXPECT_EQ(g1.FindChild("WMS_ORDER_GOODS_LIST")->children[1]->GetChildValue("quantity"), "5");
    // G2 lies at A-01 like the first G1 line but has its own item: the goods decide the item, not
    // the location.
    EXPECT_EQ(items->children[1]->GetChildValue("p_quantity"), "1");
    EXPECT_EQ(items->children[2]->FindChild("WMS_ORDER_GOODS_LIST"), nullptr); // a line without location
    // With planned goods the lines hang under their items, and the order itself has none directly.
    EXPECT_EQ(Lines(im.Order(0), "WMS_ORDER_GOODS_LIST"), 0u);
}

TEST(WmsOrderImport, GoodsNamesComeFromTheCustomersNameAndLongNamesAreShortened)
{
    // The first seven names are short and only show how the name is chosen: 牛 wins when 羊 is there
    // too, and a name without a known word, or no name, gives 牛肉. The others turn on the 64-byte
    // limit in GBK, where a Chinese character takes two bytes. Thirty characters and "/abc" make
    // exactly 64. In the last case "/" and 31 characters make 63, and one more would make 65.
    struct Case {
        const char16_t* inName;
        const char16_t* name;
        const char16_t* inNameAfter; // null: unchanged
    } cases[] = {
        {u"新西兰羊排", u"羊肉", nullptr},
        {u"凤爪 1kg", u"鸡肉", nullptr},
        {u"牛羊混合", u"牛肉", nullptr},
        {u"冻虾仁", u"牛肉", nullptr},
        {u"鲜猪蹄", u"猪肉", nullptr},
        {u"带鱼段", u"鱼肉", nullptr},
        {u"", u"牛肉", nullptr},
        // 64 bytes exactly, with a "/": kept
        {u"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十/abc", u"牛肉", nullptr},
        {u"澳洲冷冻去骨牛腩肉块一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", u"牛肉",
         u"冷冻去骨牛肉"},
        {u"冷冻带骨牛排骨一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三", u"牛肉",
         u"冷冻带骨牛肉"},
        {u"羊肉卷/一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五", u"羊肉",
         u"羊肉卷"},
        // no keyword, "/" first: cut at 64 bytes, after a whole character
        {u"/一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五", u"牛肉",
         u"/一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"},
    };
    for (const Case& c : cases) {
        CAPPParamItem row;
        // For the empty case the field is left out altogether, and GetChildValue is then expected
        // to read as an empty string.
        if (*c.inName != 0)
            row.AddChild("in_name", U8(c.inName), "string");
        NormaliseGoodsName(row);
        EXPECT_EQ(row.GetChildValue("name"), U8(c.name)) << U8(c.inName);
        EXPECT_EQ(row.GetChildValue("in_name"), U8(c.inNameAfter != nullptr ? c.inNameAfter : c.inName))
            << U8(c.inName);
        EXPECT_LE(platform::Utf8ToGbkString(row.GetChildValue("in_name")).size(), 64u);
    }
}

// The import succeeds although error is filled, so a caller has to look at droppedRows or the text
// as well as the result. Both rows with quantity 0 are dropped, the text left is that of the later
// one, and G1 and G4 still share one order.
TEST(WmsOrderImport, RowsWithTheirQuantityWrongAreLeftOutWithTheLastMessage)
{
    Import im;
    ASSERT_TRUE(
        im.Run({Line(u"C1", u"G1"),
                With(With(Line(u"C1", u"G2", u"0"), u"状态", u"done"), u"作业时间", u"2026-03-01 8:00"),
                Line(u"C1", u"G3", u"0"), Line(u"C1", u"G4")}));
    EXPECT_EQ(im.result.droppedRows, 2);
    EXPECT_EQ(im.Error(), U8(u"货品入库数量有误，请修改正确后再导入！"));
    ASSERT_EQ(im.tree.children.size(), 1u);
    EXPECT_EQ(Lines(im.Order(0), "WMS_ORDER_GOODS_LIST"), 2u);
}

// 100 by 25 is 4 whole pieces and stays one line. 100 by 30 is 3 pieces of 30 with 10 left, so
// that row becomes a line of 90 and a line with a single piece of 10. Two rows therefore give
// three lines in one order.
TEST(WmsOrderImport, PieceCountedLinesGetTheirQuantityOrAreSplitWithTheirShareOfTheWeight)
{
    Import im;
    ASSERT_TRUE(im.Run({
        With(With(With(Line(u"C1", u"G1", u""), u"计量方式", u"piece"), u"重量", u"100"), u"单件重量", u"25"),
        With(With(With(Line(u"C1", u"G2", u""), u"计量方式", u"piece"), u"重量", u"100"), u"单件重量", u"30"),
    })) << im.Error();
    ASSERT_EQ(im.tree.children.size(), 1u);
    const CAPPParamItem* lines = im.Order(0).FindChild("WMS_ORDER_GOODS_LIST");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 3u);
    EXPECT_EQ(lines->children[0]->GetChildValue("quantity"), "4");
    EXPECT_EQ(lines->children[1]->GetChildValue("quantity"), "3");
    EXPECT_EQ(lines->children[1]->GetChildValue("weight"), "90");
    EXPECT_EQ(lines->children[2]->GetChildValue("quantity"), "1");
    EXPECT_EQ(lines->children[2]->GetChildValue("weight"), "10");
    EXPECT_EQ(lines->children[2]->GetChildValue("item_weight"), "10");
}

// A bad row anywhere refuses the whole sheet, so the tree must be empty even where a good row
// comes first. A customer of one space counts as empty.
TEST(WmsOrderImport, SheetsThatCannotBeImportedStopWithTheirMessageAndNothingRead)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        // Null where the text is not compared in full; the message then has to contain the
        // offending word 两箱.
        const char16_t* message;
    } cases[] = {
        {"no customer",
         {Line(u"C1", u"G1"), With(Line(u"C1", u"G2"), u"客户", u" ")},
         u"【客户名称】不能为空，请把为空的填写后再导入！"},
        {"no warehouse", {With(Line(u"C1", u"G1"), u"仓库", u"")}, u"缺少仓库信息！"},
        {"the last warehouse is unknown",
         {Line(u"C1", u"G1"), With(Line(u"C2", u"G1"), u"仓库", u"三号库")},
         u"仓库不存在！"},
        {"a split that cannot be made",
         {Line(u"C1", u"G1"), With(With(Line(u"C1", u"G2"), u"拆分", u"1"), u"计量方式", u"box")},
         u"Excel表格第3行需要按件拆分，但没有按件计量的单件重量或体积，请修改正确后再导入！"},
        {"a number beyond the arithmetic",
         {Line(u"C1", u"G1", u"99999999999999999")},
         u"Excel表格第2行的数值超出范围，请修改正确后再导入！"},
        {"a word for a number", {Line(u"C1", u"G1"), Line(u"C1", u"G1", u"两箱")}, nullptr},
    };
    for (const Case& c : cases) {
        // A new Import for each case keeps the error text and the tree of one case out of the
        // next.
        Import im;
        EXPECT_FALSE(im.Run(c.rows)) << c.what;
        EXPECT_TRUE(im.tree.children.empty()) << c.what;
        if (c.message != nullptr)
            EXPECT_EQ(im.Error(), U8(c.message)) << c.what;
        else
            EXPECT_NE(im.Error().find(U8(u"两箱")), std::string::npos) << im.Error();
    }
}

// Short and complete rows alternate through sheet rows 2 to 21, so the short rows are counted over
// the whole sheet and need not follow each other. Ten are tolerated; the eleventh, in row 22, ends
// the reading.
TEST(WmsOrderImport, TheEleventhShortRowEndsReadingAndSaysWhere)
{
    Import im;
    std::vector<Row> rows;
    const Row shortRow = {{u"客户", u"甲"}, {u"仓库", u"一号库"}};
    for (int i = 0; i < 10; ++i) {
        rows.push_back(shortRow);
        rows.push_back(Line(u"C1", u"G1"));
    }
    rows.push_back(shortRow);           // the eleventh: sheet row 22
    rows.push_back(Line(u"C2", u"G1")); // never read
    ASSERT_TRUE(im.Run(rows)) << im.Error();
    ASSERT_EQ(im.tree.children.size(), 1u);
    // The ten complete rows are identical and still give ten lines, so equal rows are not merged.
    // The row for C2 would have made a second order.
    EXPECT_EQ(Lines(im.Order(0), "WMS_ORDER_GOODS_LIST"), 10u);
    // The early end is told through the notice, while Run still returns true and keeps what was
    // read before.
    EXPECT_EQ(im.Notice(), U8(u"读取在Excel表格第22行结束（内容不全的行超过10行），其后的数据没有导入！"));
}

} // namespace wms_order_import_test
