// SMS placeholders over a table of templates: each placeholder's value from the session, the
// waybill or the transport, converted to code page 936 where it comes from a record; an empty
// value taking its separator or phrase with it; the sequential replacement expanding a value
// that holds a later placeholder; and typed mobile numbers split into send entries.

#include "Tavo/media/sms/SmsPlaceholders.h"

#include "Tavo/core/Session.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Field lists become records, a template is expanded against them or a number list is split, and
// the outcome is compared with literals. Chinese values of records and of the session are u8
// literals passed through SmsU8, while templates and arguments are plain literals. The two agree
// on Chinese text only if the code under test converts the former and the execution character set
// is code page 936. SmsWith varies a base waybill by a field or two, and the fixture's Build makes
// the call against the session that SetUp filled.
const char* SmsU8(const char8_t* text)
{
    // char8_t is a type of its own with no implicit conversion to char; the cast leaves the UTF-8
    // bytes as they are.
    return reinterpret_cast<const char*>(text);
}

using SmsFields = std::vector<std::pair<const char*, const char8_t*>>;

// The caller owns the record and lends it to the code under test through get(), so it must outlive
// the call.
std::unique_ptr<CAPPParamItem> SmsRecord(const SmsFields& fields)
{
    auto record = std::make_unique<CAPPParamItem>();
    for (const auto& [name, value] : fields)
        record->AddChild(name, SmsU8(value));
    return record;
}

// GoogleTest constructs a new fixture for each test, so a test may change the session without
// touching the next one.
class SmsPlaceholdersTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The session holds the login's texts in UTF-8.
        session.departmentId = "7";
        session.departmentTitle = SmsU8(u8"天禾物流杭州分公司");
        session.companyName = SmsU8(u8"天禾物流");
        // Plain ASCII here, so the same bytes in UTF-8 and in code page 936; a later test swaps in
        // a Chinese code to tell the two apart.
        session.companyCode = "TH0571";
        session.companyAddress = SmsU8(u8"杭州市萧山区通惠路88号");
        // Differs on purpose from the phone of the branch entry below. The expected texts show
        // which source was used: 【部门电话】 gives the entry's 0571-88886666, and 【查货电话】 falls back to
        // this number.
        session.departmentPhone = "0571-82220000";
        // The decimals are an upper limit in the expected texts, where trailing zeros go: "12.500"
        // becomes 12.5t, "3.2500" becomes 3.25方 and a fee of "320.50" becomes 320.5元.
        session.weightDecimal = 3;
        session.volumeDecimal = 3;
        session.feeDecimal2 = 2;
        session.unitOfWeight = "t";
        session.unitOfVolume = SmsU8(u8"方");
        CAPPParamItem* entry = session.departmentList->AddObject("item");
        // The same id as session.departmentId, which ties this entry to the login's branch.
        entry->AddChild("id", "7");
        entry->AddChild("phone", "0571-88886666");
        entry->AddChild("mobile", "13588886666");
        // Records carry the code and the message shows the description: "monthly" comes out as 月结
        // and "pickup" as 自提.
        CAPPParamItem* settlement = session.constantsTree->AddArray("settlement_type");
        CAPPParamItem* monthly = settlement->AddObject("item");
        monthly->AddChild("code", "monthly");
        monthly->AddChild("descr", SmsU8(u8"月结"));
        CAPPParamItem* delivery = session.constantsTree->AddArray("delivery_type");
        CAPPParamItem* pickup = delivery->AddObject("item");
        pickup->AddChild("code", "pickup");
        pickup->AddChild("descr", SmsU8(u8"自提"));
    }
    // The arrival date goes in and comes out through the pointer. With a null pointer the date
    // starts empty and whatever the call puts into it is dropped.
    std::string Build(const char* receiver, const char* text, const CAPPParamItem* waybill,
                      const CAPPParamItem* transport, CString* arrival = nullptr)
    {
        // BuildSMSText replaces inside this string, so the template is copied into it first.
        CString result(text);
        CString date = arrival != nullptr ? *arrival : CString();
        BuildSMSText(session, receiver, result, waybill, transport, "宁波北仑", "请凭身份证提货", date);
        // Written back so that a test can see whether the call filled the date or kept it.
        if (arrival != nullptr)
            *arrival = date;
        return result.str();
    }
    CSession session;
};

// The base that the cases vary. Some values are there to be treated as missing: the empty
// consignee_name makes 【客户】 fall back to the contact 李娜, and the zero volume and the zero collect
// remove their placeholders.
const SmsFields kSmsWaybill = {
    {"number", u8"HZ20261228001"},
    {"original_number", u8"KH-7788"},
    {"global_number", u8"G900123"},
    {"consignor_name", u8"杭州天禾电器有限公司"},
    {"consignor_contact", u8"王晓明"},
    {"consignee_name", u8""},
    {"consignee_contact", u8"李娜"},
    {"goods_name", u8"电热水壶"},
    {"dest_station_name", u8"宁波"},
    {"dispach_station_name", u8"杭州"},
    {"consignee_address", u8"宁波市北仑区明州路5号"},
    {"piece", u8"12"},
    {"weight", u8"12.500"},
    {"volume", u8"0.000"},
    {"collection_fee", u8"150"},
    {"collect", u8"0.00"},
    {"total_fee", u8"320.50"},
    {"settlement_type", u8"monthly"},
    {"delivery_type", u8"pickup"},
    {"remark", u8"轻放"},
    {"receipt_signer", u8"李娜"},
};

// The empty query_phone is deliberate: it sends 【查货电话】 to the session's department phone.
const SmsFields kSmsTransport = {
    {"carrier_number", u8"YD-5566"},
    {"working_time", u8"2026-12-28 18:00"},
    {"accept_date", u8"2026-12-28"},
    {"driver_phone", u8"13900001111"},
    {"driver_name", u8"赵强"},
    {"licence_plate", u8"浙A12345"},
    {"dest_station_phone", u8"0574-86660000"},
    {"query_phone", u8""},
    {"expect_arrived_time", u8"2026-12-30"},
};

// A waybill with the fields changed.
SmsFields SmsWith(SmsFields fields, const SmsFields& changes)
{
    // The list was taken by value, so the shared base stays unchanged. A change overwrites the
    // value where the field stands, and a name not found is appended.
    for (const auto& [name, value] : changes) {
        bool found = false;
        for (auto& field : fields) {
            // The names are char pointers; comparing them through std::string compares the text
            // and not the addresses.
            if (std::string(field.first) == name) {
                field.second = value;
                found = true;
            }
        }
        if (!found)
            fields.emplace_back(name, value);
    }
    return fields;
}

} // namespace

// Which neighbour leaves with an empty value depends on the placeholder. In 【到站】/【发站】 an empty
// destination takes the slash after it and leaves 杭州, but an empty dispatch station leaves 宁波/.
// With zero pieces the comma before 【件数】 goes and the 、 after it stays, giving 电热水壶、12.5t. An
// expected text therefore has to be worked out for its own template. The remark case also fixes an
// order: 【备注】 must be replaced before 【司机电话】, or the placeholder inside the remark would remain.
TEST_F(SmsPlaceholdersTest, EachPlaceholderTakesItsValueOrGoesWithItsSeparator)
{
    // withTransport false passes a null transport, which is not the same as a record with empty
    // fields.
    struct Case {
        const char* what;
        const char* receiver;
        const char* text;
        SmsFields waybill;
        bool withTransport;
        const char* expected;
    } const cases[] = {
        {"the company and the branch", "consignee", "【公司名称】【部门】(【公司代码】)，地址【公司地址】",
         kSmsWaybill, true, "天禾物流天禾物流杭州分公司(TH0571)，地址杭州市萧山区通惠路88号"},
        {"the consignor side", "consignor", "【客户】/【联系人】", kSmsWaybill, true,
         "杭州天禾电器有限公司/王晓明"},
        {"the consignee side falls back to the contact", "consignee", "【客户】/【联系人】", kSmsWaybill,
         true, "李娜/李娜"},
        {"the branch entry's phone and mobile", "consignee", "电话：【部门电话】 手机：【部门手机】",
         kSmsWaybill, true, "电话：0571-88886666 手机：13588886666"},
        {"the numbers", "consignee",
         "单号【托运单号】/【单号】，客户单号【客户单号】，查货单号为【查货单号】，运单号为【承运商单号】",
         kSmsWaybill, true,
         "单号HZ20261228001/HZ20261228001，客户单号KH-7788，查货单号为G900123，运单号为YD-5566"},
        {"without a number both sentences go, the global number stays", "consignee",
         "您的货物已发出，单号为【单号】，查货单号为【查货单号】。", SmsWith(kSmsWaybill, {{"number", u8""}}),
         true, "您的货物已发出G900123。"},
        {"an empty destination takes its slash", "consignee", "【到站】/【发站】",
         SmsWith(kSmsWaybill, {{"dest_station_name", u8""}}), true, "杭州"},
        {"an empty dispatch station", "consignee", "【到站】/【发站】",
         SmsWith(kSmsWaybill, {{"dispach_station_name", u8""}}), true, "宁波/"},
        {"an empty address in the middle", "consignee", "送至【送货地址】/【到站】",
         SmsWith(kSmsWaybill, {{"consignee_address", u8""}}), true, "送至宁波"},
        {"pieces, weight, volume", "consignee", "【货物】，【件数】，【重量】，【体积】", kSmsWaybill, true,
         "电热水壶，12件，12.5t"},
        {"no pieces takes the comma", "consignee", "【货物】，【件数】、【重量】",
         SmsWith(kSmsWaybill, {{"piece", u8"0"}}), true, "电热水壶、12.5t"},
        {"a volume in its unit", "consignee", "体积【体积】", SmsWith(kSmsWaybill, {{"volume", u8"3.2500"}}),
         true, "体积3.25方"},
        {"the fees", "consignee", "请付【代收款】，【到付】，【费用合计】", kSmsWaybill, true,
         "请付代收款150元，总运费320.5元"},
        {"no collection", "consignee", "请付【代收款】、【费用合计】",
         SmsWith(kSmsWaybill, {{"collection_fee", u8"0.00"}}), true, "请付、总运费320.5元"},
        {"constants by their description", "consignee", "结算：【结算方式】，【送货方式】", kSmsWaybill, true,
         "结算：月结，自提"},
        {"pickup at the destination", "consignee", "请到【自提】", kSmsWaybill, true, "请到宁波自提"},
        {"delivered, not picked up", "consignee", "已发出，【自提】。",
         SmsWith(kSmsWaybill, {{"delivery_type", u8"door"}}), true, "已发出。"},
        {"a signer's name is not inserted", "consignee", "已签收，【签收人】。", kSmsWaybill, true,
         "已签收。"},
        {"the driver and the vehicle", "consignee",
         "司机【司机姓名】，司机电话为【司机电话】，车牌号为【车牌号码】，配送站电话【到站电话】",
         kSmsWaybill, true, "司机赵强，司机电话为13900001111，车牌号为浙A12345，配送站电话0574-86660000"},
        {"without a transport its phrases go", "consignee",
         "货已装车，司机电话为【司机电话】，车牌号为【车牌号码】，配送站电话【到站电话】，【发车时间】。",
         kSmsWaybill, false, "货已装车。"},
        {"the query phone falls back to the branch", "consignee", "查询请拨【查货电话】", kSmsWaybill, true,
         "查询请拨0571-82220000"},
        {"the arrival from the transport", "consignee", "货已发出，预计于【到达日期】到达【到达地点】。",
         kSmsWaybill, true, "货已发出，预计于2026-12-30到达宁波北仑。"},
        {"no arrival date without a transport", "consignee", "货已发出，预计于【到达日期】到达。",
         kSmsWaybill, false, "货已发出。"},
        {"the description as given", "consignee", "【描述】", kSmsWaybill, true, "请凭身份证提货"},
        {"a remark holding a later placeholder is expanded", "consignee", "备注：【备注】",
         SmsWith(kSmsWaybill, {{"remark", u8"请联系【司机电话】"}}), true, "备注：请联系13900001111"},
        {"an empty remark takes its comma", "consignee", "货物【货物】，【备注】",
         SmsWith(kSmsWaybill, {{"remark", u8""}}), true, "货物电热水壶"},
    };
    // One transport serves all the cases, while the waybill is built anew for each from its own
    // field list.
    const auto transport = SmsRecord(kSmsTransport);
    for (const Case& c : cases) {
        // Adds the case's name to a failure message, since all the cases fail at the same line.
        SCOPED_TRACE(c.what);
        const auto waybill = SmsRecord(c.waybill);
        EXPECT_EQ(Build(c.receiver, c.text, waybill.get(), c.withTransport ? transport.get() : nullptr),
                  c.expected);
    }
}

TEST_F(SmsPlaceholdersTest, WithoutAWaybillItsPlaceholdersAreEmptyAndTheGoodsAreGoods)
{
    // 【货物】 falls back to the word 货物 itself, 【到站】 vanishes, and the number and the pieces take
    // their commas and the caption 单号为 along, so only the full stop is left after 已到.
    EXPECT_EQ(Build("consignee", "您的【货物】已到【到站】，单号为【单号】，【件数】。", nullptr, nullptr),
              "您的货物已到。");
}

// The result mixes encodings: the company code keeps its UTF-8 bytes, the goods name arrives
// converted, and the arrival place passes through in the encoding of the plain literal.
TEST_F(SmsPlaceholdersTest, TheCompanyCodeAndTheArgumentsGoInAsGivenWhileRecordTextsAreConverted)
{
    // Bytes of a text in UTF-8: only record and session texts are converted.
    session.companyCode = SmsU8(u8"杭01");
    const auto waybill = SmsRecord({{"goods_name", u8"杭州茶叶"}});
    const std::string result =
        Build("consignee", "【公司代码】|【货物】|【到达地点】", waybill.get(), nullptr);
    EXPECT_EQ(result, std::string(SmsU8(u8"杭01")) + "|杭州茶叶|宁波北仑");
}

TEST_F(SmsPlaceholdersTest, AnEmptyBranchMobileGoesWithItsCaption)
{
    // The front child is the one entry SetUp added, so the branch is still found and just its
    // mobile is empty.
    session.departmentList->children.front()->SetChildValue("mobile", "");
    const auto waybill = SmsRecord(kSmsWaybill);
    // The caption 手机： goes with the number, but the space before it stays at the end. In the
    // second template 咨询 is ordinary text and not the caption, so it is kept.
    EXPECT_EQ(Build("consignee", "电话：【部门电话】 手机：【部门手机】", waybill.get(), nullptr),
              "电话：0571-88886666 ");
    EXPECT_EQ(Build("consignee", "咨询【部门手机】", waybill.get(), nullptr), "咨询");
}

TEST_F(SmsPlaceholdersTest, AnEmptyArrivalDateIsFilledFromTheTransportAndAGivenOneKept)
{
    const auto transport = SmsRecord(kSmsTransport);
    CString arrival;
    // The empty date is taken from expect_arrived_time and also stored in the caller's string.
    EXPECT_EQ(Build("consignee", "【到达日期】", nullptr, transport.get(), &arrival), "2026-12-30");
    EXPECT_EQ(arrival, "2026-12-30");
    arrival = "2027-01-02";
    // A date already given wins over the transport's 2026-12-30, in the text and in the caller's
    // string.
    EXPECT_EQ(Build("consignee", "【到达日期】", nullptr, transport.get(), &arrival), "2027-01-02");
    EXPECT_EQ(arrival, "2027-01-02");
}

// Digits are collected across other characters: 138-0000-1111 gives one number. A separator drops
// a run that is still short, so 1380000111 before a comma is lost, and twelve digits in a row give
// nothing at all. The case with 乗 needs the scan to step over whole two-byte characters; read byte
// by byte, its second byte would act as a separator and drop the 138000 before it.
TEST(SmsRecipientsTest, ElevenDigitRunsBecomeEntriesAndSeparatorsDropShorterRuns)
{
    struct Case {
        const char* what;
        const char8_t* numbers;
        std::vector<std::string> mobiles;
    } const cases[] = {
        {"two by a full-width comma", u8"13800001111，13900002222", {"13800001111", "13900002222"}},
        {"ten digits, then a full comma", u8"1380000111，13900002222", {"13900002222"}},
        {"twelve digits", u8"138000011112", {}},
        {"hyphens between digit groups", u8"138-0000-1111", {"13800001111"}},
        {"ASCII separators",
         u8"13800001111;13900002222,13700003333/13600004444\\13500005555",
         {"13800001111", "13900002222", "13700003333", "13600004444", "13500005555"}},
        {"a short run before a semicolon of two bytes", u8"12345；13800001111", {"13800001111"}},
        {"names between numbers", u8"王晓明13800001111李娜13900002222", {"13800001111", "13900002222"}},
        {"a character whose second byte reads as a backslash", u8"138000乗01111", {"13800001111"}},
        {"nothing", u8"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new parent for each case, so its children are the entries of this call alone.
        CAPPParamItem parent;
        const int added = AddSmsRecipients(&parent, SmsU8(c.numbers), "您的货物已到");
        // Both counts are asserted before the loop, which indexes the children by the expected
        // size.
        ASSERT_EQ(added, static_cast<int>(c.mobiles.size()));
        ASSERT_EQ(parent.children.size(), c.mobiles.size());
        for (size_t n = 0; n < c.mobiles.size(); ++n) {
            EXPECT_EQ(parent.children[n]->name, "sms");
            EXPECT_EQ(parent.children[n]->GetChildValue("mobile"), c.mobiles[n]);
            EXPECT_EQ(parent.children[n]->GetChildValue("content"), "您的货物已到");
        }
    }
}
