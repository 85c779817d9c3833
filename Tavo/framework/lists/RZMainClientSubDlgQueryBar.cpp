// The warehouse combo and the show-ticked-only box that page layouts put in their query bars.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/PaintDC.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

// A warehouse combo: codes and a list to choose from; a required choice offers "全部" first.
constexpr UINT kWarehouseComboFlags = kFmtFramed | kFmtReadOnly | kFmtCoded;
constexpr UINT kWarehouseRequiredFlag = 0x1;
constexpr int kShowSelectedMinWidth = 94;

} // namespace

int CRZMainClientSubDlg::AddWarehouseCombo(int x, int y, int captionWidth, int valueWidth, int height,
                                           BOOL required, BOOL /*unused*/)
{
    const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList();
    if (!warehouses || warehouses->children.size() <= 1 || m_queryContainerName.IsEmpty())
        return x;
    // The combo starts at the warehouse the user works in.
    const int width = FitSessionListComboWidth(valueWidth, warehouses);
    const CControlItem* combo =
        PlaceQueryCombo(FindItem(m_queryContainerName), "warehouse_id",
                        "仓库:", kWarehouseComboFlags | (required ? kWarehouseRequiredFlag : 0U),
                        DialogEnvironment().GetCurrentWarehouseId(), x, y, captionWidth, width, height);
    return combo ? x + captionWidth + width : x;
}

int CRZMainClientSubDlg::AddShowSelectedOnlyCheck(int x, int y)
{
    CControlItem* box = FindItem("show_select_only");
    if (!box) {
        box = new CControlItem;
        box->name = "show_select_only";
        box->db_type = "bool";
        box->type = "checkbox";
        box->displayname = "只显选中";
        box->fmt |= kFmtTransparent;
        AddItem(box, 0);
    }
    int width = kShowSelectedMinWidth;
    if (GetSafeHwnd()) {
        const int fontSize = SessionFontSize();
        const int points = fontSize == 1 ? 12 : fontSize == 2 ? 14 : 10;
        CClientDC dc(this);
        CFont font;
        if (font.CreateFont(-points * dc.GetDeviceCaps(LOGPIXELSY) / 72, 0, 0, 0, 600, FALSE, FALSE, FALSE,
                            GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH, "微软雅黑")) {
            CFont* old = dc.SelectObject(&font);
            const CSize text = dc.GetTextExtent(box->displayname);
            dc.SelectObject(old);
            width = std::max(kShowSelectedMinWidth, static_cast<int>(text.cx) + 24);
        }
    }
    // A check box is placed by its caption rectangle.
    box->name_rc = CRect(x, y, x + width, y + 24);
    return x + width;
}
