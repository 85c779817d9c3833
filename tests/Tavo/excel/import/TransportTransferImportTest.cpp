// Transport and transfer orders read from real sheets: rows of one transport-order number filed
// as waybill lines of one order, the plate, time and state checks, the shipper filled in, the
// carrier and numbers required, and eleven empty rows ending reading wherever they lie.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "Tavo/excel/import/TransferOrderImport.h"
#include "Tavo/excel/import/TransportOrderImport.h"
#include "platform/system/SysTime.h"
#include "tests/Tavo/excel/import/ImportSheetFixture.h"

namespace transport_transfer_import_test
{

using import_sheet_fixture::ImportSheet;
using import_sheet_fixture::SheetHeading;
using import_sheet_fixture::U8;

// A time `days` from now in the given format; the checks accept 3600 days either way.
std::u16string TtTime(int days, const char* format = "%Y-%m-%d %H:%M:%S")
{
    // Times are relative to now, so the tests do not age. Negative days go back: -1 and -2 stay
    // inside the 3600-day window, while -3700 is 3700 * 86400 = 319,680,000 seconds ago, 100 days
    // outside it. The cast comes before the multiplication, so the product is formed in time_t and
    // not in int.
    const std::time_t when = GetWallClockTime() + static_cast<std::time_t>(days) * 86400;
    std::tm local{};
    localtime_r(&when, &local);
    // Both formats used here give 19 characters plus the terminator. A longer format may need a
    // larger array, because strftime leaves the contents unspecified when the text does not fit.
    char text[40];
    std::strftime(text, sizeof text, format, &local);
    return platform::Utf8ToUtf16String(text);
}

// "number" is also the field of the order's own number, yet the waybill lines must come out with
// "s_number" and without a "number" child. The kind "int" given to "piece" has to reappear as the
// type of that child.
const std::vector<ImportGoodsColumn> kWaybillColumns = {
    {"number", "string"}, {"consignee_name", "string"}, {"piece", "int"}};

// Test rows are positional and follow this order, so moving a heading shifts the cells of every
// transport test. A row may stop early, which leaves its remaining columns empty. The fourth text
// of the state heading is the key under which TransportSheet files the state words.
std::vector<SheetHeading> TransportHeadings()
{
    return {{u"运输单号", "number", "string"},
            {u"车牌", "vehicle_number", "string"},
            {u"发车时间", "dispatch_time", "datetime"},
            {u"运输状态", "transport_order_state", "string", "transport_order_state"},
            {u"到货时间", "arrived_time", "datetime"},
            {u"运单号", "s_number", "string"},
            {u"收货单位", "consignee_name", "string"},
            {u"件数", "piece", "int"},
            {u"挂车", "is_trailer", "bool"}};
}

struct TransportSheet : ImportSheet {
    TransportSheet() : ImportSheet(TransportHeadings())
    {
        // Pairs of stored code and sheet word: 在途 is stored as "on_way", and the code "arrived"
        // written in a cell is accepted too. The message for a missing state lists the words in
        // this order.
        constants["transport_order_state"] = {
            {"loading", U8(u"装车")}, {"on_way", U8(u"在途")}, {"arrived", U8(u"到达")}};
    }
    bool Read(const std::vector<std::vector<std::u16string>>& rows)
    {
        // The string returned by Write is a temporary that lives until the end of this full
        // expression, so the path stays valid during the import but not after it.
        return ImportTransportOrders(reader, Write(rows).c_str(), "RZ_TRANSPORT_ORDER", kWaybillColumns, tree,
                                     error);
    }
};

TEST(TransportOrderImport, RowsOfOneNumberBecomeOneOrderWithAWaybillLineEach)
{
    TransportSheet sheet;
    const std::u16string out = TtTime(-1);
    // T1 stands in rows one, two and four with an unnumbered row between them, so gathering by
    // number must not depend on neighbouring rows. Two orders result: T1 with W1, W2 and W3 in
    // sheet order, and a separate one for W9.
    ASSERT_TRUE(sheet.Read({{u"T1", u"浙A12345", out, u"在途", u"", u"W1", u"甲公司", u"3", u"挂车"},
                            {u"T1", u"浙A12345", out, u"在途", u"", u"W2", u"乙公司", u"4"},
                            {u"", u"浙B00001", out, u"装车", u"", u"W9", u"丙公司"},
                            {u"T1", u"浙A12345", out, u"在途", u"", u"W3", u"丁公司", u"5"}}))
        << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    const CAPPParamItem& order = *sheet.tree.children[0];
    EXPECT_EQ(order.GetChildValue("number"), "T1");
    EXPECT_EQ(order.GetChildValue("transport_order_state"), "on_way");
    EXPECT_EQ(order.GetChildValue("is_trailer"), "1");
    const CAPPParamItem* lines = order.FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->type, "table");
    ASSERT_EQ(lines->children.size(), 3u);
    const char* numbers[] = {"W1", "W2", "W3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines->children[i]->GetChildValue("s_number"), numbers[i]);
        EXPECT_EQ(lines->children[i]->FindChild("number"), nullptr);
    }
    EXPECT_EQ(lines->children[1]->GetChildValue("consignee_name"), U8(u"乙公司"));
    EXPECT_EQ(lines->children[1]->FindChild("piece")->type, "int");
    // A row without a transport-order number is an order of its own with an empty number.
    const CAPPParamItem& own = *sheet.tree.children[1];
    ASSERT_NE(own.FindChild("number"), nullptr);
    EXPECT_EQ(own.GetChildValue("number"), "");
    EXPECT_EQ(own.FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS")->children.size(), 1u);
}

// The cases follow the checks from plate to dispatch time, state and arrival. Three spaces count
// as an empty plate. An arrival time is demanded once the state is 到达; the rows in 在途 do without
// one.
TEST(TransportOrderImport, EachCheckStopsTheImportWithItsMessage)
{
    // Two days back is a valid dispatch time, so a case using it fails for the defect it is meant
    // to show and not for its time.
    const std::u16string out = TtTime(-2);
    const struct {
        std::vector<std::u16string> row;
        const char16_t* message;
    } cases[] = {
        {{u"T1", u"   ", out, u"在途"}, u"【车牌】不能为空，请把为空的填写后再导入！"},
        {{u"T1", u"浙A1", u"", u"在途"}, u"【发车时间】不能为空，请把为空的填写后再导入！"},
        {{u"T1", u"浙A1", u"昨天", u"在途"}, u"【发车时间】格式有误，请修改正确后再导入！"},
        {{u"T1", u"浙A1", TtTime(-3700), u"在途"}, u"【发车时间】格式有误，请修改正确后再导入！"},
        {{u"T1", u"浙A1", out, u""},
         u"【运输状态】不能为空，请把为空的填写后再导入,状态有：装车，在途，到达！"},
        // A word the constants do not know adds no state.
        {{u"T1", u"浙A1", out, u"已到"},
         u"【运输状态】不能为空，请把为空的填写后再导入,状态有：装车，在途，到达！"},
        {{u"T1", u"浙A1", out, u"到达"}, u"【到货时间】不能为空，请把为空的填写后再导入！"},
        {{u"T1", u"浙A1", out, u"到达", u"2026-13-40"}, u"【到货时间】格式有误，请修改正确后再导入！"},
    };
    for (const auto& c : cases) {
        TransportSheet sheet;
        // A good order first: nothing of the sheet is kept when a later row fails.
        EXPECT_FALSE(sheet.Read({{u"T0", u"浙A0", out, u"在途", u"", u"W0"}, c.row})) << U8(c.message);
        EXPECT_EQ(sheet.Error(), U8(c.message));
        EXPECT_TRUE(sheet.tree.children.empty());
    }
}

TEST(TransportOrderImport, AnArrivalWithSlashesPassesAndIsKeptAsWritten)
{
    TransportSheet sheet;
    // The slashes must survive into the stored field: the time is checked but not rewritten. The
    // state is given here as its code instead of its word.
    const std::u16string arrived = TtTime(0, "%Y/%m/%d %H:%M:%S");
    ASSERT_TRUE(sheet.Read({{u"T1", u"浙A1", TtTime(-1), u"arrived", arrived, u"W1"}})) << sheet.Error();
    EXPECT_EQ(sheet.Field(0, "arrived_time"), U8(arrived));
    EXPECT_EQ(sheet.Field(0, "transport_order_state"), "arrived");
}

TEST(TransportOrderImport, ElevenEmptyRowsEndReadingWhereverTheyLieAndSaySo)
{
    TransportSheet sheet;
    // Built once, so the ten copies are identical and share the number T1. They therefore end up
    // as ten waybill lines of one order, not as ten orders.
    const std::vector<std::u16string> good = {u"T1", u"浙A1", TtTime(-1), u"在途", u"", u"W1"};
    std::vector<std::vector<std::u16string>> rows;
    // Ten empty rows spread between filled ones, then the eleventh, then a row that is lost.
    for (int i = 0; i < 10; ++i) {
        rows.push_back(good);
        rows.push_back({u""});
    }
    rows.push_back({u""});
    rows.push_back({u"T2", u"浙A2", TtTime(-1), u"在途", u"", u"W2"});
    ASSERT_TRUE(sheet.Read(rows)) << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 1u);
    EXPECT_EQ(sheet.tree.children[0]->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS")->children.size(), 10u);
    // The heading is sheet row 1, the ten pairs fill rows 2 to 21, and the eleventh empty row is
    // row 22. Empty rows are counted in total here, not in succession. Reading still succeeds, and
    // the lost T2 row shows up in the notice alone.
    EXPECT_EQ(sheet.Notice(), U8(u"读取在Excel表格第22行结束（已有11行为空），其后的数据没有导入！"));
}

std::vector<SheetHeading> TransferHeadings()
{
    return {{u"承运商", "carrier_name", "string"},
            {u"客户单号", "customer_number", "string"},
            {u"运单号", "s_number", "string"},
            {u"付款方式", "settlement_type", "string"},
            {u"重量单位", "unit_of_weight", "string"},
            {u"送货方式", "delivery_type", "string"},
            {u"中转费", "transfer_fee", "money"},
            {u"发货人电话", "shipper_phone", "string"},
            {u"备注", "remark", "string"},
            {u"备注二", "remark", "string"}};
}

struct TransferSheet : ImportSheet {
    // Field names with the values used where a row has none of its own. Read passes them on to the
    // import, so a change has to be made before Read is called.
    ShipperDefaults shipper = {{"shipper_name", U8(u"杭州总部")},
                               {"shipper_contact", U8(u"王经理")},
                               {"shipper_phone", "0571-88880000"},
                               {"shipper_address", ""}};
    TransferSheet() : ImportSheet(TransferHeadings()) {}
    bool Read(const std::vector<std::vector<std::u16string>>& rows,
              const std::vector<std::u16string>& captions = {})
    {
        return ImportTransferOrders(reader, Write(rows, captions).c_str(), "RZ_TRANSFER_ORDER", shipper, tree,
                                    error);
    }
};

// The first row has a waybill number and no customer number, the second the reverse, and either
// one is enough. The money cell 1,200.50 loses its thousands separator.
TEST(TransferOrderImport, WordsBecomeCodesAndTheShipperIsFilledIn)
{
    TransferSheet sheet;
    ASSERT_TRUE(
        sheet.Read({{u"顺达物流", u"", u"W100", u"月结", u"公斤", u"直送", u"1,200.50", u"", u"", u"易碎"},
                    {u"顺达物流", u"KH-7", u"", u"", u"", u"", u"", u"13800001111", u"先到", u"后到"}}))
        << sheet.Error();
    ASSERT_EQ(sheet.tree.children.size(), 2u);
    EXPECT_EQ(sheet.Field(0, "settlement_type"), "monthly");
    EXPECT_EQ(sheet.Field(0, "unit_of_weight"), "kg");
    // The code is compared exactly as spelled here, so a respelling on one side alone breaks the
    // match.
    EXPECT_EQ(sheet.Field(0, "delivery_type"), "throuth");
    EXPECT_EQ(sheet.Field(0, "transfer_fee"), "1200.50");
    EXPECT_EQ(sheet.Field(0, "shipper_phone"), "0571-88880000");
    EXPECT_EQ(sheet.Field(0, "shipper_name"), U8(u"杭州总部"));
    EXPECT_EQ(sheet.Field(0, "remark"), U8(u"易碎"));
    // A row's own shipper phone stays; the first non-empty of two columns of one field wins.
    EXPECT_EQ(sheet.Field(1, "shipper_phone"), "13800001111");
    EXPECT_EQ(sheet.Field(1, "remark"), U8(u"先到"));
    // Field returns a single value and cannot reveal a second child of the same name, so the
    // children are counted directly.
    int remarks = 0;
    for (const auto& field : sheet.tree.children[1]->children)
        remarks += field->name == "remark" ? 1 : 0;
    EXPECT_EQ(remarks, 1);
}

TEST(TransferOrderImport, ACarrierAndACustomerOrWaybillNumberAreRequired)
{
    const struct {
        std::vector<std::u16string> row;
        const char16_t* message;
    } cases[] = {
        {{u"", u"KH-1"}, u"缺少承运商，请修改正确后再导入！"},
        {{u"顺达物流"}, u"缺少客户单号或运单单号，请修改正确后再导入！"},
        {{u"顺达物流", u"", u"", u"", u"", u"", u"12元"}, u"【中转费】字段的值有误!值为：12元"},
    };
    for (const auto& c : cases) {
        TransferSheet sheet;
        EXPECT_FALSE(sheet.Read({{u"顺达物流", u"KH-0"}, c.row}));
        // rfind with position 0 is a prefix test: the error has to begin with the message but may
        // go on after it.
        EXPECT_EQ(sheet.Error().rfind(U8(c.message), 0), 0u) << sheet.Error();
        EXPECT_TRUE(sheet.tree.children.empty());
    }
}

TEST(TransferOrderImport, FourEmptyHeadingsEndTheHeader)
{
    TransferSheet sheet;
    // Headings four to seven empty: the seventh ends the header, so the eighth is never read.
    ASSERT_TRUE(sheet.Read({{u"顺达物流", u"KH-1", u"", u"", u"", u"", u"", u"13800001111"}},
                           {u"承运商", u"客户单号", u"运单号", u"", u"", u"", u"", u"发货人电话"}))
        << sheet.Error();
    // The eighth cell holds 13800001111, which would have replaced the default had its column been
    // read.
    EXPECT_EQ(sheet.Field(0, "shipper_phone"), "0571-88880000");
}

} // namespace transport_transfer_import_test
