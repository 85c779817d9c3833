/*
 * Cuts GBK cell texts into their parts and appends them to a row as UTF-8 fields: a quantity is
 * cut by SplitQuantity and written by AddQuantity, while SplitLine does both steps for a station
 * pair.
 */
#include "Tavo/excel/import/ImportTextSplits.h"

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

// Characters are appended to `number`, so the caller passes it in empty.
bool SplitQuantity(const std::string& text, bool everyPoint, std::string& number, std::string& unit)
{
    bool point = false;
    size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || (everyPoint && c == '/'))
            continue;
        if (c >= '0' && c <= '9') {
            number.push_back(c);
        } else if (c == '.' && (everyPoint || !point)) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    // The unit starts at the first character that cannot belong to the number: "12.5吨" gives 12.5
    // and 吨, "10/箱" with `everyPoint` gives 10 and 箱. It is empty when the number fills the cell.
    unit = text.substr(i);
    return !number.empty();
}

void AddQuantity(CAPPParamItem& row, const char* field, const char* type, const char* unitField,
                 const std::string& number, const std::string& unit)
{
    row.AddChild(field, number, type);
    row.AddChild(unitField, platform::GbkToUtf8String(unit), "string");
}

void SplitLine(const std::string& textGbk, CAPPParamItem& row)
{
    const CString text(textGbk);
    const int at = text.Find("<—>");
    const std::string dispatch = at < 0 ? std::string() : text.Left(at).str();
    const std::string dest =
        at < 0 ? textGbk : text.Mid(at + static_cast<int>(std::string("<—>").size())).str();
    if (at >= 0)
        row.AddChild("dispatch_station_name", platform::GbkToUtf8String(dispatch), "string");
    row.AddChild("dest_station_name", platform::GbkToUtf8String(dest), "string");
}
