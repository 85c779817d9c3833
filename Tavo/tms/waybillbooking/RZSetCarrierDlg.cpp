/*
 * Shows one waybill's fixed facts and lets its carrier be changed. MakeForOpener creates the
 * dialog and turns editing on for mode 1; OnInitDialog then builds the form, runs the base set-up
 * and reads the record. The reply comes back through OnQueryFinished, which asks for the carriers
 * to offer in the name field. The table name ties these steps together, as it names both the form
 * and the reply that is waited for.
 */
#include "Tavo/tms/waybillbooking/RZSetCarrierDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <cstring>

namespace
{

constexpr const char* kCarrierTable = "RZ_SHIPPING_ORDER";
constexpr int kCarrierMargin = 10;
constexpr int kCarrierRow = 38;

// The waybill's facts stay as they are even while the carrier is edited.
constexpr FormField kCarrierFields[] = {
    {.name = "number", .fmt = kFmtReadOnly},
    {.name = "consignor_name", .fmt = kFmtReadOnly},
    {.name = "consignee_name", .fmt = kFmtReadOnly},
    {.name = "goods_name", .fmt = kFmtReadOnly},
    {.name = "c_carrier_name", .kind = "combo"},
    {.name = "c_carrier_phone"},
    {.name = "c_carrier_address"},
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
    auto dialog = MakeWithOpenArgs<CRZSetCarrierDlg>(args);
    if (args.mode == 1)
        dialog->m_editModify = 1;
    return dialog;
}

void CRZSetCarrierDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    // A requested width of 600 gives 600 - 20 - 160 = 420 for the values; with the 120 captions
    // the column ends at 10 + 120 + 420 = 550.
    const int valueWidth = m_requestedWidth - 2 * left - 160;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    CControlItem* form = NewFormItem(kCarrierTable, "container");
    AddItem(form);
    (void)form->AddItem("id", "", "", "id", "", 0);
    const FormGrid grid{.left = left,
                        .top = m_buttonMargin[1],
                        .captionWidth = 120,
                        .valueWidth = valueWidth,
                        .rowHeight = kCarrierRow,
                        .fieldHeight = kCarrierRow - 6};
    (void)PlaceFormColumn(*this, *form, table, grid, kCarrierFields, 0);
    // Only c_carrier_name is a combo here; it gets its table container now, before QueryCarriers
    // is called for it.
    for (const FormField& field : kCarrierFields)
        if (std::strcmp(field.kind, "combo") == 0)
            if (CControlItem* combo = form->FindItemSz(field.name))
                (void)GetOrAddTableContainer(*combo);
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
    // A failed read, or a reply under another tag, asks for no carriers; the null test must come
    // before the comparison.
    if (code == 0 && tag != nullptr && m_tableName == tag)
        QueryCarriers("c_carrier_name");
}
