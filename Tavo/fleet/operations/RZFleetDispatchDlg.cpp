#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PolicyOpening.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <string>

namespace
{

} // namespace

CRZFleetDispatchDlg::CRZFleetDispatchDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_orderType = "dispatch";
    m_printType = "dispatch_print";
    m_captionText = "新建派车单";
    m_stateField = "dispatch_state";
    m_apiPaths[kPathMainQuery] = "/api/queryDispatch";
    m_apiPaths[kPathInsert] = "/api/insertDispatch";
    m_apiPaths[kPathUpdate] = "/api/updateDispatch";
    m_apiPaths[kPathInvalidate] = "/api/invalidDispatch";
    m_buttonMargin[0] = 20;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 50;
    m_backgroundColor = kPaletteCanvas;
    m_textColor = kPaletteValueText;
    PlaceStampsInRow(20, 8);
    m_pictureUrl = PolicyHelpUrl();
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
}

BOOL CRZFleetDispatchDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_record.SetValue("title", DefaultTitle());
    if (m_editNew) {
        const CString department = SessionOrDefaults().departmentName;
        m_record.SetValue("origin_station", department);
        m_record.SetValue("supplier", department);
        m_record.SetValue("dispatch_time", FormatDateTimeOffset(0).c_str());
    }
    CControlItem* form = BuildForm();
    AddItem(form);
    if (!m_editNew)
        AddRecordNavButtons();
    m_backgroundColor = kPaletteFleetDispatchFormBack;
    for (const char* name :
         {"total_fee", "receipt_limit", "dispatch_limit", "payment_limit", "number", "global_number"}) {
        if (CControlItem* amount = form->FindItemSz(name))
            amount->text_color = kPaletteAmountText;
    }
    if (CControlItem* goods = form->FindItemSz(kGoodsList)) {
        if (CControlItem* total = goods->FindItemSz("total_fee"))
            total->text_color = kPaletteAmountText;
    }
    BuildButtonBar();
    CRZBaseDlg::OnInitDialog();
    EnableCarrierFields(FALSE);
    if (m_editNew) {
        item_windows::Enable(*form, TRUE);
    } else if (IsSavedRecordId(m_record.GetValue("id").str())) {
        // An existing order is shown read-only until 修改.
        item_windows::Enable(*form, FALSE);
        m_verifiedStampOn = 1;
        m_reconciledStampOn = 1;
        m_closedStampOn = 1;
        ReloadRecord("fee|goods");
    }
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}
