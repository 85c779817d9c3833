// One grid cell copied into a request under its column's name.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/Encoding.h"

#include <string>

namespace
{

// The column definition's flag for values kept in capitals.

// ASCII letters in capitals; the two bytes of a GBK character stay as they are, since their
// second byte may look like a small letter.
void UpperCaseOutsideGbkPairs(std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x81 && byte <= 0xFE && i + 1 < text.size()) {
            ++i;
            continue;
        }
        if (byte >= 'a' && byte <= 'z')
            text[i] = static_cast<char>(byte - 'a' + 'A');
    }
}

} // namespace

void CRZBaseDlg::AddCellParam(CMyListCtrl* grid, int rowId, const char* column, CAPPParamItem* params)
{
    if (!grid || !column || !params)
        return;
    const ColumnInfo* info = grid->FindColumnByName(column);
    if (!info) {
        params->SetChildValue(column, "");
        return;
    }
    CString text = grid->GetItemTextByName(rowId, column);
    text.Trim();
    std::string value = text.str();
    if (info->m_item && (static_cast<unsigned>(info->m_item->fmt) & kFmtUpperCase))
        UpperCaseOutsideGbkPairs(value);
    params->SetChildValue(column, GbkToUtf8String(value));
}
