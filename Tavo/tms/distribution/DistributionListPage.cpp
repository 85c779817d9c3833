// The distribution centre's fee lists: the query bar, the grid and its caption row, and the
// columns open for fee entry.

#include "Tavo/tms/distribution/DistributionListPage.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/distribution/DistributionPageParts.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

namespace
{

constexpr int kDistributionPageX = 10;
// Top 8 and row height 32 repeat the bar constants in DistributionPageParts.cpp, which places the
// query fields; change one side alone and the branch combo and the query buttons leave the line of
// those fields.
constexpr int kDistributionPageY = 8;
constexpr int kDistributionRowHeight = 32;
// The grid starts one caption height below y = 53 (8 + 45), which leaves the band between for the
// caption and the buttons.
constexpr int kDistributionListY = kDistributionPageY + 45 + kListCaptionHeight;
constexpr int kDistributionCaptionWidth = 120;

} // namespace

// The page holds the variant by reference and reads it again in OnLayout and SetupEditableColumns,
// so the variant must outlive the page.
CRZTMSDistributionListPage::CRZTMSDistributionListPage(CWnd* pParentWnd,
                                                       const DistributionListVariant& variant)
    : CRZTMSMainClientSubDlg(pParentWnd, variant.def), m_variant(variant)
{
    m_queryType = variant.queryType;
}

void CRZTMSDistributionListPage::OnLayout()
{
    const ListPageDef& def = m_variant.def;
    DistributionBarWidths widths{};
    int x = PlaceDistributionQueryFields(*this, "受理日期从", 0, widths);
    const int h = kDistributionRowHeight;
    const int y = kDistributionPageY;
    // x moves on only when a combo comes back; otherwise the query buttons follow the state field
    // directly.
    if (def.combos.branch) {
        if (CControlItem* department =
                AddDepartmentCombo(x, y, widths.caption - 20, widths.value, h, FALSE, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, y, h);

    CControlItem* list =
        PlaceListItem(def.mainList, def.uiTable, m_tableName, def.caption,
                      kFmtOwnColumns | kFmtListCheckBoxes, kDistributionPageX, kDistributionListY);
    list->name_rc.SetRect(kDistributionPageX, kDistributionListY - kListCaptionHeight,
                          kDistributionPageX + kDistributionCaptionWidth, kDistributionListY);
    AddLayoutButtons(list, true);
    (void)PlaceDistributionTools(*this, *list, def.tools);
    AddExcelButtons(list, def.excel.kind, kDistributionListY - kListCaptionHeight, 0, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDistributionListPage::SetupEditableColumns(CControlItem* list)
{
    // The base goes first, so the retyping below has the last word; a column not named in
    // editedColumns keeps the type the base left it.
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren())
        for (const char* edited : m_variant.editedColumns)
            if (column->name == edited)
                column->type = "edit";
}
