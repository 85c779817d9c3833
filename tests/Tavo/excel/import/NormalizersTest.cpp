// Users' words for payment, delivery, closing, receipts and units against the codes the service
// stores, including the words that must write nothing and the fields already present.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Tavo/excel/import/ImportNormalizers.h"
#include "src/params/ParamItem.h"

namespace
{

// The row's fields as "name=value(type);...".
std::string Fields(const CAPPParamItem& row)
{
    // Fields are joined in the order they were added and with their type, so a test notices a
    // changed order or type. An empty type gives "()", a counted receipt "(int)".
    std::string out;
    for (const auto& field : row.children)
        out += field->name + "=" + field->value + "(" + field->type + ");";
    return out;
}

// One word as read from a cell, and the whole row expected after it. An empty fields string means
// the word wrote nothing at all, not even an empty field.
struct WordCase {
    const char* text;
    std::string fields;
};

// Taking a std::function lets the same loop run plain normalizers and lambdas that fill in an
// extra field name or drop a result.
void Check(const char* what, const std::function<void(const CString&, CAPPParamItem&)>& normalize,
           std::initializer_list<WordCase> cases)
{
    for (const WordCase& c : cases) {
        // A new row for each word is needed because a field already present would keep a later
        // word from being written.
        CAPPParamItem row;
        normalize(CString(c.text), row);
        EXPECT_EQ(Fields(row), c.fields) << what << ": " << c.text;
    }
}

} // namespace

TEST(Normalizers, WordsBecomeCodes)
{
    // Words are matched whole: 现付欠付 has its own code instead of being taken for 现付, and 现付 with a
    // trailing space writes nothing, as the unknown 转账 does.
    Check("settlement", NormalizeSettlementType,
          {
              {"现付", "settlement_type=prepay();"},
              {"货到付款", "settlement_type=collect();"},
              {"回单付", "settlement_type=receipt_pay();"},
              {"欠付", "settlement_type=failed_fee();"},
              {"现付欠付", "settlement_type=prepay_failed();"},
              {"多笔付", "settlement_type=multi_pay();"},
              {"转账", ""},
              {"现付 ", ""},
          });
    Check("delivery", NormalizeDeliveryType,
          {
              {"送货上门", "delivery_type=home_delivery();"},
              {"自", "delivery_type=pickup();"},
              {"直送", "delivery_type=throuth();"},
              {"快递", "delivery_type=delivery();"},
          });
    // The returned flag is dropped because only the fields count here. 未结 writes an explicit 0,
    // which is different from leaving the field out.
    Check("closed", [](const CString& t, CAPPParamItem& r) { (void)NormalizeClosedFlag(t, r); },
          {
              {"结清", "is_closed=1();"},
              {"关闭", "is_closed=1();"},
              {"未结", "is_closed=0();"},
          });
    // Even 丢失 writes a code, waiting, where an unknown settlement word leaves the row untouched.
    Check("receipt state", NormalizeReceiptState,
          {
              {"已签收", "receipt_state=signed();"},
              {"发回", "receipt_state=sent();"},
              {"已发放", "receipt_state=returned();"},
              {"丢失", "receipt_state=waiting();"},
          });
    // The count must be digits closed by 份: 回单12份 gives 12 and the spaces in 签回单 2 份 are passed
    // over, but 3张 and a 份 without digits write neither kind nor count.
    Check("receipt type", NormalizeReceiptType,
          {
              {"回单", "receipt_type=receipt();"},
              {"签信封", "receipt_type=envelope();"},
              {"回单打收条", "receipt_type=recede();number_of_receipt=1(int);"},
              {"签回单 2 份", "receipt_type=receipt();number_of_receipt=2(int);"},
              {"回单12份", "receipt_type=receipt();number_of_receipt=12(int);"},
              {"回单3张", ""},
              {"回单份", ""},
              // "伿" ends in the lead byte of "回": a byte search would find a "回单" that is not there.
              {"\x81\xBB\xD8\xB5\xA5"
               "3份",
               ""},
          });
    // Full-width letters count like plain ones, so ｋｇ is kg. Case is not folded in general: KG is
    // known, the mixed Kg is not.
    Check("weight",
          [](const CString& t, CAPPParamItem& r) { (void)NormalizeWeightUnit(t, r, "weight_unit"); },
          {
              {"KG", "weight_unit=kg();"},
              {"ｋｇ", "weight_unit=kg();"},
              {"Kg", ""},
              {"Ｔ", "weight_unit=t();"},
              {"磅", "weight_unit=lb();"},
          });
    // Here too full-width letters and digits are accepted, while a capital M3 writes nothing. A
    // litre, 升, is stored as dm3.
    Check("volume",
          [](const CString& t, CAPPParamItem& r) { (void)NormalizeVolumeUnit(t, r, "volume_unit"); },
          {
              {"ｍ3", "volume_unit=m3();"},
              {"升", "volume_unit=dm3();"},
              {"ｃｍ３", "volume_unit=cm3();"},
              {"M3", ""},
          });
}

TEST(Normalizers, FieldsAlreadyWrittenStay)
{
    CAPPParamItem row;
    // 转账 writes nothing and so does not take the place of the field. 月结 is then the first word to
    // be stored, and 现付 finds it there and leaves it.
    NormalizeSettlementType("转账", row);
    NormalizeSettlementType("月结", row);
    NormalizeSettlementType("现付", row);
    EXPECT_EQ(Fields(row), "settlement_type=monthly();");
    // The second call runs only if the first returned true, so this says that two calls in a row
    // on one row cannot both report success.
    EXPECT_FALSE(NormalizeClosedFlag("结清", row) && NormalizeClosedFlag("结清", row));
    // A unit is set: the later word wins.
    EXPECT_TRUE(NormalizeWeightUnit("吨", row, "unit"));
    EXPECT_TRUE(NormalizeWeightUnit("kg", row, "unit"));
    // An unknown unit returns false and leaves the last good one, kg, in place.
    EXPECT_FALSE(NormalizeWeightUnit("斤", row, "unit"));
    EXPECT_EQ(row.GetChildValue("unit"), "kg");
    // A counted receipt adds its count even when one is there.
    CAPPParamItem counted;
    // The kind envelope is kept against the later 回单, but the 3 is still added, so kind and count
    // may come from different sources.
    counted.AddChild("receipt_type", "envelope", "");
    NormalizeReceiptType("回单3份", counted);
    EXPECT_EQ(Fields(counted), "receipt_type=envelope();number_of_receipt=3(int);");
}

TEST(Normalizers, ReceiptDescriptionsGiveKindAndCount)
{
    // The descriptions are UTF-8 (char8_t), unlike the byte strings given to the normalizers
    // above.
    struct Case {
        const char8_t* descr;
        std::string fields;
    };
    // 十份 gives 10, and 回单 12 份 3 gives 12 because the digits after 份 are ignored. 收条3张 gives 1, as
    // 张 does not close a count. The count is added before the kind, and the kind is typed
    // "string", unlike the empty type the word normalizer writes.
    const Case cases[] = {
        {u8"需回单两份", "receipt_type=receipt(string);"},
        {u8"回单十二份", "number_of_receipt=2(int);receipt_type=receipt(string);"},
        {u8"回单十份", "number_of_receipt=10(int);receipt_type=receipt(string);"},
        {u8"收条3张", "number_of_receipt=1(int);receipt_type=recede(string);"},
        {u8"信封", "number_of_receipt=1(int);receipt_type=envelope(string);"},
        {u8"回单 12 份 3", "number_of_receipt=12(int);receipt_type=receipt(string);"},
    };
    for (const Case& c : cases) {
        CAPPParamItem row;
        row.AddChild("receipt_descr", reinterpret_cast<const char*>(c.descr), "");
        ParseReceiptDescription(row);
        // The description stays in the row as its first field; kind and count are added behind it.
        EXPECT_EQ(Fields(row),
                  "receipt_descr=" + std::string(reinterpret_cast<const char*>(c.descr)) + "();" + c.fields)
            << reinterpret_cast<const char*>(c.descr);
    }
    // A kind that is already known stops the parsing: the two fields put in are still the only
    // ones afterwards.
    CAPPParamItem typed;
    typed.AddChild("receipt_type", "recede", "");
    typed.AddChild("receipt_descr", "x", "");
    ParseReceiptDescription(typed);
    EXPECT_EQ(typed.children.size(), 2u);
}
