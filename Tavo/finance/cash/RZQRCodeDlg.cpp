/*
 * Shows one QR cell, named url, in a form built in code, and requests its link each time the
 * dialog is initialised. The form is added first, then the base initialises, and the query goes
 * out last, under the same kTable name as the form.
 */
#include "Tavo/finance/cash/RZQRCodeDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kQRCodeMargin = 50;

} // namespace

CRZQRCodeDlg::CRZQRCodeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "发货人扫码关注";
    m_tableName = kTable;
    m_buttonMargin[0] = kQRCodeMargin;
    m_buttonMargin[1] = kQRCodeMargin;
}

BOOL CRZQRCodeDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    QueryLink();
    return TRUE;
}

// Safe to call twice: once the form exists, only the layout size is set again.
void CRZQRCodeDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "table";
    form->db_type = "table";
    form->table_name = "RZ_CUSTOMER";
    form->alias = "s";
    form->fmt |= kFmtUnscaled;
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    form->SetFontSpec("微软雅黑", 9, 400, TRUE, FALSE);
    form->SetFontSpec("微软雅黑", 9, 400, FALSE, FALSE);
    form->name_rc.SetRect(0, 0, width, height);

    auto* url = new CControlItem;
    url->name = "url";
    url->type = "qr_code";
    url->db_type = "string";
    url->fmt |= kFmtUnscaled;
    // The square's side comes from the width alone: a width of 400 gives 400 - 2 * 50 = 300, so
    // the symbol runs from 50 to 350 both ways.
    const int side = width - 2 * kQRCodeMargin;
    url->value_rc.SetRect(kQRCodeMargin, kQRCodeMargin, kQRCodeMargin + side, kQRCodeMargin + side);
    // A refused child still belongs to this method, hence the delete.
    if (!form->AddChild(url))
        delete url;
    AddItem(form);
}

void CRZQRCodeDlg::QueryLink()
{
    // Asked afresh on every opening: a link may change on the service's side.
    CAPPParamItem params;
    // The record must hold customer_name before the dialog is initialised, since the query is sent
    // from there.
    params.AddChild("customer_name", m_record.GetValue("customer_name").str());
    SendQuery(kQueryPath, kTable, &params, 0, 1, 1);
}

void CRZQRCodeDlg::OnQueryFinished(int /*code*/, const char* /*tag*/)
{
}
