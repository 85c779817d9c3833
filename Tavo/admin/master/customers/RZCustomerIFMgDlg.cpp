#include "Tavo/admin/master/customers/RZCustomerIFMgDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// A check box in each row's sequence cell.
constexpr UINT kIfListFormat = kFmtListCheckBoxes;

} // namespace

CRZCustomerIFMgDlg::CRZCustomerIFMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "客户接口管理", "RZ_CUSTOMER_IF", kList, "/api/queryRZCustomerIF");
    m_buttonMargin[3] = 50;
    m_deleteInvalidOnly = false;
}

BOOL CRZCustomerIFMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    QueryInterfaces();
    return TRUE;
}

void CRZCustomerIFMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 800, 700);
    CControlItem* list = MakePickerList(kList, "客户接口列表:", "ui_table_rz_customer_if",
                                        m_tableName.GetString(), kIfListFormat, 0);
    list->name_rc.SetRect(20, 30, 120, 50);
    list->value_rc.SetRect(20, 50, width - 20, height - m_buttonMargin[3]);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    (void)AddButtonItem("small_button", "添加", kCmdAdd, 140, 24, 60, 22);
    AddEditButtons(true, false);
}

void CRZCustomerIFMgDlg::QueryInterfaces()
{
    CAPPParamItem params;
    params.AddChild("customer_id", m_record.GetValue("customer_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), 1);
}

int CRZCustomerIFMgDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        OnAdd(code, id);
        return 1;
    }
    if (id == kCmdUseDefault)
        return 1;
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZCustomerIFMgDlg::UpdateButtons()
{
}

void CRZCustomerIFMgDlg::OnAdd(int /*code*/, int /*id*/)
{
    DialogOpenArgs args = SizedOpenArgs(this, 460, 700);
    args.SetField("customer_id", m_record.GetValue("customer_id"));
    args.SetField("customer_name", m_record.GetValue("customer_name"));
    (void)OpenDialogModal("CRZCustomerIFDlg", args);
    QueryInterfaces();
}

void CRZCustomerIFMgDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CMyListCtrl* grid = GetMainListControl();
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 460, 700);
    args.SetField("id", row->GetValue("id"));
    args.SetField("customer_id", row->GetValue("customer_id"));
    args.SetField("if_type", row->GetValue("if_type"));
    (void)OpenDialogModal("CRZCustomerIFDlg", args);
    QueryInterfaces();
}
