#pragma once
// Price bands of a quotation sheet: columns whose headings name a weight, volume or piece band
// (5吨以下, 5-10吨, 20吨以上), recognised by their words when the template does not map them,
// and each band cell turned into band price fields and a range record on the quotation row.
// Headings are handled as whole characters, never byte by byte.

#include <set>
#include <string>

#include "platform/base/CString.h"

class CAPPParamItem;

// True for the hundred band fields ("t_range1" ... "p_range20").
[[nodiscard]] bool IsQuotationBandField(const std::string& field);

// The band field that an unmapped heading names, or "" for none; `heading` comes back upper-cased
// (ASCII letters only) and `counter` (the row's count of unmapped headings) moves on as it
// counts. `known` holds the band columns the quotation table has.
[[nodiscard]] std::string ResolveQuotationBand(std::u16string& heading, int& counter,
                                               const std::set<std::string>& known);

// An old eight-band top column under a heading with "以上" stands for the top band: "t_range8"
// becomes "t_range20". Other fields come back as they are.
[[nodiscard]] std::string TopBandField(const std::string& field, const std::u16string& heading);

// Adds the band cell to the row: its range record under "RZ_QUOTATION_RANGE", its two price
// fields and the family's unit. False, with the message (GBK) in `error`, for a closed band whose
// heading gives no bounds; an open band without a bound is left out without a word.
[[nodiscard]] bool AddQuotationBandCell(const std::string& field, const std::u16string& heading,
                                        const std::string& price, CAPPParamItem& row, CString& error);
