#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/SessionInfo.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>

// The money and price columns that layouts take from the session's fee names.

namespace
{

// Fee codes become column names, which travel into layouts and queries: only plain names of
// letters, digits and underscores up to 64 characters are taken.
bool IsFeeColumnName(const CString& code)
{
    const std::string& text = code.str();
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The code as the log may show it: at most 64 characters, control characters as '?'.
std::string LoggableCode(const CString& code)
{
    std::string text = code.str().substr(0, 64);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; },
        '?');
    return text;
}

} // namespace

void CTableContainer::AddFeeNameColumns(UITableDef* uiTable, std::span<const char* const> feeTypes,
                                        const char* reservedCode)
{
    // Remembered so that names arriving after this load add their columns too.
    m_feeNameLayouts[uiTable->name] = FeeNameLayout{feeTypes, reservedCode};
    const CAPPParamItem* feeNames = m_pSession != nullptr ? m_pSession->GetFeeNames() : nullptr;
    if (feeNames == nullptr)
        return;
    for (const auto& feeName : feeNames->children) {
        const std::string type = GetParamValue(feeName.get(), "fee_type");
        if (std::none_of(feeTypes.begin(), feeTypes.end(),
                         [&](const char* wanted) { return type == wanted; }))
            continue;
        const CString code(GetParamValue(feeName.get(), "fee_code"));
        if (!IsFeeColumnName(code) || (reservedCode != nullptr && code == reservedCode)) {
            theLog.Write(kLogWarning,
                         "%s,%d\nfee column of %s skipped, its code is not a column name: \"%s\"",
                         "TableContainer", __LINE__, uiTable->name.c_str(), LoggableCode(code).c_str());
            continue;
        }
        CString caption(GetParamValue(feeName.get(), "fee_name"));
        Utf8ToGbk(caption);
        uiTable->AddColumn(code, caption, "money", 80);
        uiTable->AddColumn(code + "_price", caption + "单价", "price", 80);
    }
}

void CTableContainer::AddArrivedFeeNameColumns()
{
    CLockGuard guard(m_lock);
    for (const auto& [name, layout] : m_feeNameLayouts) {
        UITableDef* uiTable = FindUITable(name);
        if (uiTable == nullptr)
            continue;
        const size_t before = uiTable->columns.size();
        AddFeeNameColumns(uiTable, layout.feeTypes, layout.reservedCode);
        if (layout.reservedCode != nullptr && uiTable->columns.size() != before)
            uiTable->MoveColumnToEnd(layout.reservedCode);
    }
}
