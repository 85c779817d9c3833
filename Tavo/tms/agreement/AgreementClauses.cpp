/*
 * Fills the markers of a clause text from an order through one left-to-right scan.
 * ComposeAgreementClauses finds a marker in the table, and ClauseValue picks the value and its
 * blank filler by the marker's form. Values reach the output directly and are not scanned again.
 */
#include "Tavo/tms/agreement/AgreementClauses.h"

#include "src/numbers/FixedPoint.h"

#include <cstring>
#include <vector>

namespace
{

enum class ClauseForm { Amount, Text, Address, Stored };

struct ClauseMarker {
    const char8_t* marker;
    const char* field;
    ClauseForm form;
};

// No marker is the start of another, since each ends with its closing bracket, so the order of
// rows does not affect matching.
constexpr ClauseMarker kClauseMarkers[] = {
    {u8"【现付】", "prepay", ClauseForm::Amount},
    {u8"【回付】", "receipt_pay", ClauseForm::Amount},
    {u8"【到付】", "collect", ClauseForm::Amount},
    {u8"【预到时间】", "expect_arrived_time", ClauseForm::Text},
    {u8"【送货地址】", "consignee_address", ClauseForm::Address},
    {u8"【提货地址】", "consignor_address", ClauseForm::Address},
    {u8"【总件数】", "total_piece", ClauseForm::Stored},
    {u8"【总重量】", "total_weight", ClauseForm::Stored},
    {u8"【总体积】", "total_volume", ClauseForm::Stored},
    {u8"【运费】", "freight", ClauseForm::Amount},
    {u8"【操作员】", "op_name", ClauseForm::Stored},
};

const std::string kEightBlanks(8, ' ');
const std::string kAddressBlanks(32, ' ');
// An amount is read from at most this many characters of its field.
constexpr size_t kClauseAmountLimit = 24;

// TrimNumberZeros works in place on a C string, hence the writable, terminated copy. An amount
// trimmed to nothing becomes eight blanks, leaving room to write on paper.
std::string ClauseAmount(const std::string& value)
{
    const std::string cut = value.substr(0, kClauseAmountLimit);
    std::vector<char> buffer(cut.begin(), cut.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    const std::string trimmed = buffer.data();
    return trimmed.empty() ? kEightBlanks : trimmed;
}

std::string ClauseValue(const ClauseMarker& marker, const AgreementField& order,
                        const AgreementField& remembered)
{
    // Addresses come before the test for an order because a remembered address can serve without
    // one.
    if (marker.form == ClauseForm::Address) {
        std::string value = order ? order(marker.field) : std::string();
        if (value.empty() && remembered)
            value = remembered(marker.field);
        return value.empty() ? kAddressBlanks : value;
    }
    if (!order)
        return kEightBlanks;
    const std::string value = order(marker.field);
    switch (marker.form) {
    case ClauseForm::Amount:
        return ClauseAmount(value);
    case ClauseForm::Text:
        return value.empty() ? kEightBlanks : value;
    default:
        // A stored field goes in even when empty: an empty total_piece makes its marker vanish,
        // while an empty prepay leaves eight blanks.
        return value;
    }
}

} // namespace

std::string ComposeAgreementClauses(const std::string& clauses, const AgreementField& order,
                                    const AgreementField& rememberedAddress)
{
    std::string composed;
    composed.reserve(clauses.size());
    size_t at = 0;
    while (at < clauses.size()) {
        const ClauseMarker* found = nullptr;
        size_t length = 0;
        for (const ClauseMarker& marker : kClauseMarkers) {
            const char* text = reinterpret_cast<const char*>(marker.marker);
            length = std::strlen(text);
            // Near the end of the text compare sees fewer bytes than the marker has, so a cut-off
            // marker does not match and is copied as plain text.
            if (clauses.compare(at, length, text) == 0) {
                found = &marker;
                break;
            }
        }
        if (found == nullptr) {
            // Copying single bytes keeps multi-byte characters whole, as a marker begins with a
            // lead byte and cannot match inside another character.
            composed.push_back(clauses[at++]);
            continue;
        }
        composed += ClauseValue(*found, order, rememberedAddress);
        at += length;
    }
    return composed;
}
