#include "Tavo/framework/pickers/SelectTMSDispatchDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiBitmap.h"

namespace
{

constexpr const char* kDispatchSourceList = "FLEET_SOURCE_DISPATCH_LIST";
constexpr const char* kDispatchChosenList = "FLEET_DEST_DISPATCH_LIST";
// The add button's picture; every move button takes its size.
constexpr UINT kDispatchAddBitmap = 352;

// One list of dispatch orders; both show the layout of the dispatch table.
CControlItem* MakeDispatchList(const char* name, const char* caption, const CString& uiTable,
                               const CString& table, UINT fmt, COLORREF gridColor)
{
    return MakePickerList(name, caption, uiTable.str().c_str(), table.str().c_str(), fmt, gridColor);
}

} // namespace

CSelectTMSDispatchDlg::CSelectTMSDispatchDlg(CWnd* pParentWnd) : CSelectOrderDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "派车单选择";
    m_buttonMargin[3] = 50;
    m_fillColor = kPaletteGrey224Fill;
    m_tableName = "RZ_TMS_DISPATCH";
    m_apiPaths[kPathMainQuery] = "/api/v1/tms/dispatch/query";
    m_queryType = "operation";
}

BOOL CSelectTMSDispatchDlg::OnInitDialog()
{
    BuildUI();
    CSelectOrderDlg::OnInitDialog();
    if (CControlItem* department = FindItemIn(m_queryContainerName, "department_id")) {
        FillDepartmentCombo(department);
        department->ShowValue(DialogEnvironment().GetCurrentDepartmentId());
    }
    UpdateCaption();
    return TRUE;
}

void CSelectTMSDispatchDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int height = m_requestedHeight - m_buttonMargin[3] - m_captionHeight;
    int bw = 0;
    int bh = 0;
    CBitmap addPicture;
    if (addPicture.LoadBitmap(kDispatchAddBitmap)) {
        BITMAP info{};
        addPicture.GetBitmap(&info);
        bw = info.bmWidth;
        bh = info.bmHeight;
    }
    const int left = (height - 85) / 2;

    auto* record = new CControlItem;
    record->type = "table";
    record->name = "DISPATCH";
    record->db_type = "table";
    AddItem(record);
    auto* bar = new CControlItem;
    bar->type = "container";
    bar->name = m_queryContainerName;
    bar->db_type = "table";
    AddItem(bar);

    const int dateEnd = margin + AddDateRange(bar, "派车时间从:", 80, 120, margin, 10, 30, false);
    // Only users with more than one department get the department combo.
    const CControlItem* department = AddDepartmentCombo(dateEnd + 8, 10, 60, 160, 30, FALSE, FALSE);
    const int x = dateEnd + (department != nullptr ? 228 : 8);
    CControlItem* vehicle = bar->AddItem("vehicle_number", "车牌:", "", "string", "edit", 16);
    vehicle->name_rc.SetRect(x, 10, x + 40, 40);
    vehicle->value_rc.SetRect(x + 40, 10, x + 160, 40);
    AddQueryButtons(x + 168, 10, 30);

    CControlItem* source =
        MakeDispatchList(kDispatchSourceList, "待选派车单:", m_listUiTable, m_tableName,
                         kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtNumeric, m_itemFrameColor);
    source->name_rc.SetRect(margin, 35, margin, 55);
    source->value_rc.SetRect(margin, 55, width - margin, 55 + left);
    m_mainListName = kDispatchSourceList;
    AddItem(source);
    CreateItem(source);
    GetOrAddTableContainer(*source);
    AddLayoutButtons(source, true);
    AlignListColumns(source);

    const int y = 55 + left;
    PlaceMoveButtons(y, bw, bh);

    CControlItem* chosen = MakeDispatchList(kDispatchSourceList, "已选派车:", m_listUiTable, m_tableName,
                                            kFmtFramed | kFmtNumeric, m_itemFrameColor);
    chosen->name_rc.SetRect(margin, y + 10, margin, y + 30);
    chosen->value_rc.SetRect(margin, y + 30, width - margin, y + 30 + left);
    AddItem(chosen);
    // Made under the source list's name, so that it takes the same column layout.
    CreateItem(chosen);
    chosen->name = kDispatchChosenList;
    m_selectedListName = kDispatchChosenList;
    // Widths and layouts changed in the source list reach the chosen list too.
    source->linked_item = chosen;

    AddOkCancelButtons(true);
}

void CSelectTMSDispatchDlg::PlaceMoveButtons(int top, int pictureWidth, int pictureHeight)
{
    const int width = m_requestedWidth;
    const int margin = m_buttonMargin[0];
    const int bw = pictureWidth;
    const int x0 = margin + width / 2 - 2 * bw - bw / 2;
    const struct {
        int id;
        const char* name;
        int x;
        UINT normal, hover, disabled;
    } moves[] = {{kCmdAdd, "add", x0, 352, 353, 351},
                 {kCmdAddAll, "add_all", x0 + bw + bw / 4, 776, 771, 775},
                 {kCmdRemove, "remove", width / 2 + bw / 4, 349, 350, 348},
                 {kCmdRemoveAll, "remove_all", width / 2 + bw + bw / 2, 773, 774, 772}};
    for (const auto& move : moves) {
        CControlItem* button = AddButtonItem("button", "", move.id, move.x, top, bw, 30);
        button->name = move.name;
        button->button_image_cx = bw;
        button->button_image_cy = pictureHeight;
        // Pressed and focused buttons show the normal picture.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = static_cast<int>(pictures[slot]);
    }
}

int CSelectTMSDispatchDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    case kCmdOk:
        CDialog::OnOK();
        return 1;
    case kCmdView:
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}
