// The transport editor: configuration, start-up requests, replies by tag, commands, modes and
// the caption.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <ctime>

namespace
{

constexpr int kShareSettingsCommand = 1568;

// The leg mode of a record's leg kind; 0 for a kind that names none.
int LegModeOf(const CString& kind)
{
    if (kind == "m" || kind == "p" || kind == "d")
        return 15;
    if (kind == "pbox")
        return 18;
    return kind == "dbox" ? 19 : 0;
}

CString NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

} // namespace

CRZTMSTransportDlg::CRZTMSTransportDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "运输节点信息";
    m_tableName = kTable;
    m_mainListName = "transport_relate_order";
    m_printType = "transport";
    m_stateField = "t_s";
    m_apiPaths[0] = "/api/v1/transport/query";
    m_apiPaths[2] = "/api/v1/transport/insert";
    m_apiPaths[4] = "/api/v1/transport/update";
    m_apiPaths[5] = "/api/v1/transport/invalid";
    m_apiPaths[9] = "/api/v1/transport/order/delete";
    m_buttonMargin[3] = 50;
    m_backgroundColor = RGB(230, 233, 237);
    m_itemFrameColor = RGB(153, 153, 153);
    m_frameColor = RGB(230, 233, 237);
    (void)m_sharedFees.AddItem("r_freight", "运费", "", "money", "edit", 16);
    m_record.SetValue("t_t", "m");
}

CRZTMSTransportDlg::~CRZTMSTransportDlg()
{
    // The grid's rows point at the line records; they go first.
    if (CMyListCtrl* grid = LineGrid())
        grid->DeleteAllItems();
}

std::unique_ptr<CMyDialog> CRZTMSTransportDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZTMSTransportDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    editor->m_legMode = args.mode;
    return editor;
}

CControlItem* CRZTMSTransportDlg::Lines() const
{
    return FindItemIn("", kLines);
}

CMyListCtrl* CRZTMSTransportDlg::LineGrid() const
{
    return ListGridOf(Lines());
}

BOOL CRZTMSTransportDlg::OnInitDialog()
{
    if (m_editNew)
        m_record.SetValue("making_time", NowText());
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    m_itemFrameColor = RGB(153, 153, 153);
    if (CMyListCtrl* grid = LineGrid())
        grid->SetColumnTotal(0, "合计");
    if (m_editNew) {
        QuerySuppliers("supplier");
        QueryDrivers("driver", "driver_name");
        QueryVehicles("vehicle_number", "", "", "");
        QueryVehicleTypes("vehicle_type", FALSE);
    } else {
        EnableItemByName(kTable, FALSE);
        ReloadRecord("goods|order|fee");
    }
    UpdateButtons();
    UpdateCaption();
    CenterWindow();
    QueryFeeShareTypes();
    if (m_editNew && IsPositiveIntString(m_record.GetValue("order_id").str()))
        QueryFirstLine();
    return TRUE;
}

void CRZTMSTransportDlg::QueryFeeShareTypes()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("table_name", kTable);
    (void)SendQuery("/api/queryFeeShareType", kShareHolder, &params, 0, 50, kFlagQuiet);
}

void CRZTMSTransportDlg::QueryFirstLine()
{
    CAPPParamItem params;
    const CString leg = m_record.GetValue("t_t");
    if (leg == "m")
        params.AddChild("stock", "m_state");
    else if (leg == "p")
        params.AddChild("stock", m_legMode == 18 ? "pbox_state" : "p_state");
    else if (leg == "d")
        params.AddChild("stock", m_legMode == 19 ? "dbox_state" : "d_state");
    params.AddChild("tos", "w|d");
    params.AddChild("id", m_record.GetValue("order_id").str());
    params.AddChild("rz_query_type", "fee");
    (void)SendQuery("/api/queryRZTOrder", kLines, &params, 0, 1, kFlagQuiet);
}

void CRZTMSTransportDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr)
        return;
    const std::string name = tag;
    if (name == kLines) {
        if (m_editNew)
            CopyLineTotalsToForm();
    } else if (name == kTable) {
        UpdateCaption();
        if (const int leg = LegModeOf(m_record.GetValue("t_t")); leg != 0)
            m_legMode = leg;
    } else if (name == kShareHolder && Editable()) {
        ApplyFeeShareTypes();
        ShareAllFees();
    }
}

int CRZTMSTransportDlg::OnCommandId(int code, int id)
{
    if (id == kShareSettingsCommand) {
        DialogOpenArgs args;
        args.owner = this;
        args.width = 500;
        args.height = 600;
        args.SetField("table_name", kTable);
        std::string fees;
        for (const CControlItem* fee : m_sharedFees.GetChildren())
            fees += (fees.empty() ? "" : ",") + fee->name.str();
        args.SetField("fee_fields", fees.c_str());
        (void)OpenDialogModal("CSetFeeSharedTypeDlg", args);
        // Whatever was decided there, the editor reads the share types again.
        QueryFeeShareTypes();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZTMSTransportDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    ApplyFeeShareTypes();
    QueryVehicleTypes("vehicle_type", FALSE);
    UpdateButtons();
}

void CRZTMSTransportDlg::OnItemModified(int code, int id)
{
    if (!Editable())
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "r_freight" && item->parent != nullptr && item->parent->name == kTable)
        ShareFee("r_freight");
    CRZBaseDlg::OnItemModified(code, id);
    // 添加 waits for a supplier.
    if (item != nullptr && item->name == "supplier")
        UpdateButtons();
}

void CRZTMSTransportDlg::OnItemChanged(int code, int id)
{
    // Outside new and modify mode a pick changes nothing but the buttons.
    if (Editable())
        CRZBaseDlg::OnItemChanged(code, id);
    UpdateButtons();
}

void CRZTMSTransportDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0)
        UpdateCaption();
}

void CRZTMSTransportDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CControlItem* supplier = FindItemIn(kTable, "supplier");
    EnableItemById(1912, supplier != nullptr && !supplier->GetValue().IsEmpty() ? TRUE : FALSE);
}

void CRZTMSTransportDlg::UpdateCaption()
{
    CString caption = "运输节点信息";
    if (const CString number = m_record.GetValue("t_number"); !number.IsEmpty())
        caption += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    m_captionText = caption;
    CRZBaseDlg::UpdateCaption();
}
