// The agreement's clauses filled from an order: the forms of the values, the fall-back
// addresses, the blanks, and one pass that never expands what it inserted.

#include "Tavo/tms/agreement/AgreementClauses.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

// A u8 literal is made of char8_t in C++20 and does not convert to std::string; its bytes are
// taken over unchanged.
std::string U8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

AgreementField FieldsOf(const std::map<std::string, std::string>& fields)
{
    // The map is captured by copy, so the lookup stays valid after the temporary it was made from
    // is gone. A name not in the map gives an empty string, the same as an empty field.
    return [fields](const char* name) {
        const auto found = fields.find(name);
        return found != fields.end() ? found->second : std::string();
    };
}

// Amounts lose needless zeros, so 001800.10 becomes 1800.1, while the weight 12.500 is copied as
// it stands. An amount of zero prints blanks just like a missing one, whereas a missing piece
// count leaves nothing at all.
TEST(AgreementClausesTest, EachMarkerTakesItsValueInItsForm)
{
    const struct {
        const char8_t* clauses;
        std::map<std::string, std::string> order;
        std::string composed;
    } cases[] = {
        {u8"现付【现付】元", {{"prepay", "1500.00"}}, U8(u8"现付1500元")},
        {u8"现付【现付】元", {{"prepay", "0.50"}}, U8(u8"现付0.5元")},
        {u8"现付【现付】元", {{"prepay", "0"}}, U8(u8"现付        元")},
        {u8"现付【现付】元", {}, U8(u8"现付        元")},
        {u8"运费【运费】", {{"freight", "001800.10"}}, U8(u8"运费1800.1")},
        {u8"重【总重量】吨", {{"total_weight", "12.500"}}, U8(u8"重12.500吨")},
        {u8"共【总件数】件", {}, U8(u8"共件")},
        {u8"于【预到时间】前", {}, U8(u8"于        前")},
        {u8"于【预到时间】前", {{"expect_arrived_time", "2026-12-18"}}, U8(u8"于2026-12-18前")},
        {u8"【到付】/【到付】", {{"collect", "70.00"}}, U8(u8"70/70")},
        {u8"【回付】【操作员】", {{"receipt_pay", "2"}, {"op_name", U8(u8"王芳")}}, U8(u8"2王芳")},
        // An amount is read from its first 24 characters only.
        {u8"【现付】", {{"prepay", std::string(24, '1') + "99"}}, std::string(24, '1')},
        // A half marker is text.
        {u8"【现付", {{"prepay", "1"}}, U8(u8"【现付")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeAgreementClauses(U8(c.clauses), FieldsOf(c.order), FieldsOf({})), c.composed)
            << U8(c.clauses);
}

TEST(AgreementClausesTest, AnInsertedValueThatReadsLikeAMarkerIsNotExpandedAgain)
{
    const AgreementField order =
        FieldsOf({{"consignee_address", U8(u8"仓库【运费】号")}, {"freight", "1800"}});
    // The 【运费】 that came in with the address stays as text, while the one in the clauses becomes
    // 1800. Replacing marker after marker over the whole text would give 仓库1800号 instead.
    EXPECT_EQ(ComposeAgreementClauses(U8(u8"送至【送货地址】，运费【运费】"), order, FieldsOf({})),
              U8(u8"送至仓库【运费】号，运费1800"));
}

TEST(AgreementClausesTest, AnEmptyAddressFallsBackToTheRememberedOneThenToBlanks)
{
    // Only the delivery address is remembered, so the pickup address has nothing to fall back on
    // and ends as 32 blanks in both compositions below.
    const AgreementField remembered = FieldsOf({{"consignee_address", U8(u8"宁波市鄞州区天童南路88号")}});
    const std::string clauses = U8(u8"送【送货地址】提【提货地址】");
    EXPECT_EQ(ComposeAgreementClauses(clauses, FieldsOf({}), remembered),
              U8(u8"送宁波市鄞州区天童南路88号提") + std::string(32, ' '));
    // The order's own address goes before the remembered one.
    EXPECT_EQ(ComposeAgreementClauses(clauses, FieldsOf({{"consignee_address", "A"}}), remembered),
              U8(u8"送A提") + std::string(32, ' '));
    // Without an order: eight blanks everywhere but the addresses.
    EXPECT_EQ(ComposeAgreementClauses(U8(u8"【总件数】|【送货地址】"), AgreementField(), remembered),
              std::string(8, ' ') + "|" + U8(u8"宁波市鄞州区天童南路88号"));
}

} // namespace
