#include "Tavo/tms/waybillbooking/RZSetCarrierDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <cstring>

namespace
{

constexpr const char* kCarrierTable = "RZ_SHIPPING_ORDER";
constexpr int kCarrierMargin = 10;
constexpr int kCarrierRow = 38;

struct CarrierField {
    const char* name;
    const char* kind;
    bool editable;
};

constexpr CarrierField kCarrierFields[] = {
    {"number", "edit", false},         {"consignor_name", "edit", false}, {"consignee_name", "edit", false},
    {"goods_name", "edit", false},     {"c_carrier_name", "combo", true}, {"c_carrier_phone", "edit", true},
    {"c_carrier_address", "edit", true},
};

} // namespace

CRZSetCarrierDlg::CRZSetCarrierDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "承运商信息";
    m_tableName = kCarrierTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathUpdate] = "/api/setRZSOrderCarrier";
    m_buttonMargin[0] = kCarrierMargin;
    m_buttonMargin[1] = kCarrierMargin;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZSetCarrierDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZSetCarrierDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    if (args.mode == 1)
        dialog->m_editModify = 1;
    return dialog;
}

void CRZSetCarrierDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int valueWidth = m_requestedWidth - 2 * left - 160;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    auto* form = new CControlItem;
    form->name = kCarrierTable;
    form->table_name = kCarrierTable;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);
    (void)form->AddItem("id", "", "", "id", "", 0);
    int y = m_buttonMargin[1];
    for (const CarrierField& field : kCarrierFields) {
        auto* item = new CControlItem;
        item->name = field.name;
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        (void)ApplyColumnDef(item, table, field.kind, left, y, 120, valueWidth, kCarrierRow - 6, true);
        // The waybill's facts stay as they are even while the carrier is edited.
        if (!field.editable)
            item->fmt |= kFmtReadOnly;
        if (std::strcmp(field.kind, "combo") == 0)
            (void)GetOrAddTableContainer(*item);
        y += kCarrierRow;
    }
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

BOOL CRZSetCarrierDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    return TRUE;
}

void CRZSetCarrierDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag)
        QueryCarriers("c_carrier_name");
}
