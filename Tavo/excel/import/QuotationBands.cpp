/*
 * Turns the headings and cells of price band columns into fields named like "t_range5" on a
 * quotation row. ResolveQuotationBand finds the family by the words in a heading and the band
 * number by counting headings, and TopBandField then moves an old top band to 20.
 * AddQuotationBandCell takes the field name apart again with QbParseField and reads the bounds
 * from the heading itself. Bands 1 and 20 are open and hold one bound; bands 2 to 19 are closed
 * and need two.
 */
#include "Tavo/excel/import/QuotationBands.h"

#include <initializer_list>

#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

struct BandFamily {
    const char* prefix;
    std::initializer_list<const char16_t*> words;
    const char* unit; // null: the family sets no unit
};

// The order decides: the first family with a word found anywhere in the heading wins. The Latin
// words are capitals, which fits headings upper-cased by ResolveQuotationBand.
const BandFamily kFamilies[] = {
    {"t", {u"吨", u"T"}, "t"}, {"kg", {u"公斤", u"KG"}, "kg"}, {"m3", {u"方", u"立方"}, "m3"},
    {"cm3", {u"升"}, "cm3"},   {"p", {u"件"}, nullptr},
};

bool QbHas(const std::u16string& text, const char16_t* word)
{
    return text.find(word) != std::u16string::npos;
}

const BandFamily* QbFamilyOfHeading(const std::u16string& heading)
{
    for (const BandFamily& family : kFamilies)
        for (const char16_t* word : family.words)
            if (QbHas(heading, word))
                return &family;
    return nullptr;
}

// The family and band number of a band field; null for any other field.
const BandFamily* QbParseField(const std::string& field, int& band)
{
    const size_t at = field.find("_range");
    // Something must follow "_range", so digits[0] below exists. For "t_range12" the prefix is "t"
    // and the digits are "12".
    if (at == std::string::npos || at + 6 >= field.size())
        return nullptr;
    const std::string prefix = field.substr(0, at);
    const std::string digits = field.substr(at + 6);
    // Two digits at most keeps std::stoi within range, and refusing a leading zero leaves one
    // spelling per band: "t_range01" is no band field.
    if (digits.size() > 2 || digits[0] == '0' || digits.find_first_not_of("0123456789") != std::string::npos)
        return nullptr;
    // The number is written before the last checks, so callers must test the returned pointer and
    // not the band.
    band = std::stoi(digits);
    if (band < 1 || band > 20)
        return nullptr;
    for (const BandFamily& family : kFamilies)
        if (prefix == family.prefix)
            return &family;
    return nullptr;
}

bool QbBoundChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

// The unbroken run of digits and points from the position: "5-10吨" read from 0 gives "5", and a
// heading that starts with a word gives "". The cast loses nothing, as only ASCII characters pass
// QbBoundChar.
std::string QbRun(const std::u16string& text, size_t from)
{
    std::string run;
    for (size_t i = from; i < text.size() && QbBoundChar(text[i]); ++i)
        run.push_back(static_cast<char>(text[i]));
    return run;
}

bool QbReadsAsBound(const std::string& bound)
{
    INT64 value = 0;
    // The digit test comes first, so an empty run or a lone point is refused without reaching the
    // parser.
    return bound.find_first_of("0123456789") != std::string::npos &&
           ParseFixedPointChecked(bound.c_str(), 4, value) && value >= 0;
}

CString QbBandError(const std::u16string& heading)
{
    return "报价区间不对【" + CString(platform::Utf16ToGbkString(heading).c_str()) + "】";
}

} // namespace

bool IsQuotationBandField(const std::string& field)
{
    int band = 0;
    return QbParseField(field, band) != nullptr;
}

std::string ResolveQuotationBand(std::u16string& heading, int& counter, const std::set<std::string>& known)
{
    for (char16_t& c : heading)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    const BandFamily* family = QbFamilyOfHeading(heading);
    int band = 0;
    // For the headings 5吨以下, 5-10吨, 10-20吨, 20吨以上 the bands are 1, 2, 3 and 20. The top band
    // leaves the counter alone, while a heading of no family still takes a number.
    if (QbHas(heading, u"以下")) {
        ++counter;
        band = 1;
    } else if (QbHas(heading, u"以上")) {
        band = 20;
    } else {
        band = ++counter;
    }
    if (family == nullptr || band > 20)
        return {};
    const std::string field = std::string(family->prefix) + "_range" + std::to_string(band);
    return known.count(field) != 0 ? field : std::string();
}

std::string TopBandField(const std::string& field, const std::u16string& heading)
{
    int band = 0;
    if (QbParseField(field, band) == nullptr || band != 8 || !QbHas(heading, u"以上"))
        return field;
    std::string renamed;
    // The band is known to be 8 and no family prefix holds that digit, so the one "8" replaced is
    // the band number.
    for (char c : field)
        renamed += c == '8' ? std::string("20") : std::string(1, c);
    return renamed;
}

bool AddQuotationBandCell(const std::string& field, const std::u16string& heading, const std::string& price,
                          CAPPParamItem& row, CString& error)
{
    int band = 0;
    const BandFamily* family = QbParseField(field, band);
    if (family == nullptr)
        return true;
    const bool open = band == 1 || band == 20;
    // The lower bound must open the heading. An open band keeps its single bound here whichever
    // side it limits: 20吨以上 gives begin "20", end "0" and "gt".
    std::string lower = QbRun(heading, 0);
    std::string upper;
    if (open) {
        if (!QbReadsAsBound(lower))
            return true;
        upper = "0";
    } else {
        size_t separator = std::u16string::npos;
        // The marks are tried in this order, not by their place in the heading, and one at the
        // very start does not count.
        for (const char16_t* mark : {u"-", u"－", u"~", u"～"}) {
            const size_t at = heading.find(mark);
            if (at != std::u16string::npos && at > 0) {
                separator = at;
                break;
            }
        }
        if (separator == std::u16string::npos) {
            error = QbBandError(heading);
            return false;
        }
        // Units and blanks after the mark are skipped, so 5吨-10吨 gives "5" and "10". With no digit
        // left the run is empty and the heading is refused.
        size_t from = separator;
        while (from < heading.size() && !QbBoundChar(heading[from]))
            ++from;
        upper = QbRun(heading, from);
        if (!QbReadsAsBound(lower) || !QbReadsAsBound(upper)) {
            error = QbBandError(heading);
            return false;
        }
    }
    // Every refusal lies above this point, so a refused cell leaves the row as it was.
    CAPPParamItem* ranges = row.FindChild("RZ_QUOTATION_RANGE");
    if (ranges == nullptr)
        ranges = row.AddChild("RZ_QUOTATION_RANGE", "", "");
    auto* record = new CAPPParamItem();
    record->name = "item";
    record->AddChild("range_name", field, "");
    record->AddChild("begin_range", lower, "");
    record->AddChild("end_range", upper, "");
    if (open) {
        record->AddChild("price", price, "");
        record->AddChild("range_op_type", band == 1 ? "lt" : "gt", "");
    } else {
        record->AddChild("range_op_type", "to", "");
        record->AddChild("price", price, "");
    }
    ranges->AppendChild(record);
    // The price is stored under the name without its family and under the full name: "t_range5"
    // gives "range5" and "t_range5".
    row.AddChild(field.substr(field.find('_') + 1), price, "");
    row.AddChild(field, price, "");
    // A unit already on the row stays, so the first band cell with a family unit settles it. Piece
    // bands add none.
    if (family->unit != nullptr && row.FindChild("value_unit") == nullptr)
        row.AddChild("value_unit", family->unit, "");
    return true;
}
