/*
 * Reads one 3PL order per sheet row through the shared reader, sends the two folding-ratio columns
 * through ThreePLFoldingRatio and drops rows that end up without a field.
 */
#include "Tavo/excel/import/trade/ThreePLOrderImport.h"

#include "src/params/ParamItem.h"

#include <cctype>

std::string ThreePLFoldingRatio(const std::string& text)
{
    size_t end = 0;
    // The cast keeps bytes above 127, such as those of Chinese text, within the range std::isdigit
    // accepts.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.'))
        ++end;
    const std::string run = text.substr(0, end);
    std::string whole = run.substr(0, run.find('.'));
    // Leading zeros go first, so "085" counts as "85" and "0.85" leaves an empty whole part.
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size()
                                                                     : whole.find_first_not_of('0'));
    // Below 2 the run is taken as a fraction already: "1.5" and ".5" come back unchanged.
    if (whole.empty() || whole == "1")
        return run;
    // The whole part over 100: the point moves two places left, the decimals after it are dropped.
    if (whole.size() < 3)
        whole.insert(0, 3 - whole.size(), '0');
    // The padding guarantees three digits, so the integer part cannot be empty: "5" becomes "005"
    // and gives "0.05", while "100" loses both zeros and gives "1".
    std::string integer = whole.substr(0, whole.size() - 2);
    std::string fraction = whole.substr(whole.size() - 2);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? integer : integer + "." + fraction;
}

bool Import3PLOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName, CAPPParamItem& tree)
{
    ImportReadOptions options;
    options.checkCells = true;
    // A constant column adds its code whatever came before; plain columns keep their first.
    options.duplicatesOnlyForPlainColumns = true;
    options.ruleColumns = [](const ImportColumn& column) {
        return column.name == "folding_ratio" || column.name == "r_folding_ratio";
    };
    // A later folding-ratio column replaces the earlier one.
    options.cellRule = [](const ImportColumn& column, const std::string&, const std::string&,
                          const std::string& value, CAPPParamItem& row, int) {
        const std::string ratio = ThreePLFoldingRatio(value);
        if (CAPPParamItem* field = row.FindChild(column.name.str()))
            field->value = ratio;
        else
            row.AddChild(column.name.str(), ratio, "");
        return true;
    };
    return reader.Read(path, tableName, tree, options, [](CAPPParamItem& row, int) {
        return row.children.empty() ? ImportRowVerdict::Drop : ImportRowVerdict::Keep;
    });
}
