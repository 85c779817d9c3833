#include "Tavo/admin/master/carriers/RZCarrierMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <iterator>

namespace
{

constexpr const char* const kValidityEntries[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const MasterBarField kCarrierBar[] = {
    {.name = "name", .caption = nullptr, .kind = "combo"},
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kValidityEntries},
};

const MasterListButton kCarrierButtons[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_carrier_new", .sizedBy = "新建"},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "rz_carrier_invalid",
     .sizedBy = "作废",
     .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_carrier_delete", .sizedBy = "删除"},
    {.id = kCmdBindDevice, .caption = "绑定公司", .right = "rz_carrier_bind", .roomBefore = 8},
    {.id = kCmdUnbindDevice, .caption = "解绑公司", .right = "rz_carrier_unbind"},
    {.id = CRZCarrierMgSubDlg::kInterfaceSettings, .caption = "接口配置", .right = "carrier_if_set"},
};

bool IsBound(const CRZTable& row)
{
    return IsPositiveIntString(row.GetValue("bind_company_id").str());
}

} // namespace

CRZCarrierMgSubDlg::CRZCarrierMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_CARRIER";
    m_mainListName = kList;
    m_importUITable = kUITable;
    m_stateField = "carrier_state";
    m_profileSection = "/pub/carrier_mg";
    m_importKind = "rz_carrier";
    m_apiPaths[kPathMainQuery] = "/api/queryRZCarrier";
    m_apiPaths[kPathInsert] = "/api/insertRZCarrier";
    m_apiPaths[kPathImport] = "/api/insertRZCarrier";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZCarrier";
    m_apiPaths[kPathDelete] = "/api/deleteRZCarrier";
    m_apiPaths[kPathBind] = "/api/bindRZCarrier";
    m_apiPaths[kPathUnbind] = "/api/unbindRZCarrier";
}

BOOL CRZCarrierMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_carrier", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZCarrierMgSubDlg::OnLayout()
{
    MasterListShape shape{kList, kUITable, "承运商列表：", kCarrierBar, std::size(kCarrierBar), nullptr, 0};
    shape.minCaption = 80;
    AddToolButtons(LayoutMasterList(*this, shape));
    CRZMainClientSubDlg::OnLayout();
}

void CRZCarrierMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlaceMasterButtons(*this, list->name_rc.right + 10, list->name_rc.top + 3, kCarrierButtons,
                             std::size(kCarrierButtons));
}

void CRZCarrierMgSubDlg::UpdateButtons()
{
    EnableItemById(kCmdNew, TRUE);
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    enable(kCmdInvalidate, row != nullptr && row->GetValue("is_invalid") == "0");
    enable(kCmdDelete, row != nullptr && row->GetValue("is_invalid") == "1");
    enable(kCmdBindDevice, row != nullptr && !IsBound(*row));
    enable(kCmdUnbindDevice, row != nullptr && IsBound(*row));
    enable(kInterfaceSettings, row != nullptr);
}

void CRZCarrierMgSubDlg::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    const bool bound = std::atoll(record->GetValue("bind_company_id").GetString()) != 0;
    for (int index = 0; index < grid->GetColumnCount(); ++index)
        if (const ColumnInfo* column = grid->GetColumn(index); column != nullptr && column->Name() == "name")
            grid->SetItemImage(rowId, index, bound ? kBoundImage : -1);
}

int CRZCarrierMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdBindDevice:
        BindCurrent();
        return 1;
    case kCmdUnbindDevice:
        UnbindCurrent();
        return 1;
    case kInterfaceSettings:
        OpenInterfaceSettings();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZCarrierMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenCarrierDlg(1);
}

void CRZCarrierMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenCarrierDlg(3);
}

void CRZCarrierMgSubDlg::OpenCarrierDlg(int mode)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(780, 600);
    args.width = size.cx;
    args.height = size.cy;
    if (mode == 1) {
        args.newRecord = true;
    } else if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
        args.SetField("id", row->GetValue("id"));
    }
    (void)OpenDialogModal("CRZCarrierInfoDlg", args);
}

void CRZCarrierMgSubDlg::BindCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    // Copied before the dialog: a reply may refill the list while it is open.
    const CString carrierId = row->GetValue("id");
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 300;
    CRZTable chosen;
    if (OpenDialogModal("CRZCarrierBindCompanyDlg", args, &chosen) != IDOK)
        return;
    const CString companyId = chosen.GetValue("company_id");
    if (!IsPositiveIntString(companyId.str()) || !IsPositiveIntString(carrierId.str()))
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("bind_company_id", companyId.str());
    item->AddChild("id", carrierId.str());
    (void)PostSave(m_apiPaths[kPathBind], kList, &params, 0);
}

void CRZCarrierMgSubDlg::UnbindCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()) || !IsBound(*row))
        return;
    CAPPParamItem params;
    params.AddChild("items", "")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)PostSave(m_apiPaths[kPathUnbind], kList, &params, 0);
}

void CRZCarrierMgSubDlg::OpenInterfaceSettings()
{
    const CMyListCtrl* grid = GetMainListControl();
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 460;
    args.height = 600;
    // Carrier mode.
    args.mode = 1;
    args.SetField("carrier_id", row->GetValue("id"));
    args.SetField("carrier_name", row->GetValue("name"));
    (void)OpenDialogModal("CRZCustomerIFDlg", args);
}
