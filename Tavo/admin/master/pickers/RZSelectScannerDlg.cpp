#include "Tavo/admin/master/pickers/RZSelectScannerDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

constexpr int kScannerCaption = 90;
constexpr int kScannerRowHeight = 32;

} // namespace

CRZSelectScannerDlg::CRZSelectScannerDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择扫码枪";
    m_apiPaths[kPathMainQuery] = "/api/queryScanner";
    m_pagingMode = 0;
    m_buttonMargin[3] = 40;
}

BOOL CRZSelectScannerDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    const int margin = m_buttonMargin[0];
    const int comboWidth = 2 * margin + 250 >= width ? 160 : std::min(width - 2 * margin - 90, 180);
    const int top = m_buttonMargin[1] + 20;
    if (FindItem(kCombo) == nullptr) {
        CControlItem* combo = NewTextItem(kCombo, "combo", "扫码枪ID:");
        combo->fmt |= kFmtReadOnly;
        // Each entry is a row's scanner_name, shown and chosen alike.
        combo->table_code_item_name = kCombo;
        combo->table_descr_item_name = kCombo;
        combo->name_rc.SetRect(margin, top, margin + kScannerCaption, top + kScannerRowHeight);
        combo->value_rc.SetRect(margin + kScannerCaption, top, margin + kScannerCaption + comboWidth,
                                top + kScannerRowHeight);
        AddItem(combo);
        GetOrAddTableContainer(*combo);
    }
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    (void)SendQuery(m_apiPaths[kPathMainQuery], kCombo, &params, 0, 50, kFlagQuiet);
    return TRUE;
}

BOOL CRZSelectScannerDlg::ValidateForm()
{
    const CControlItem* combo = FindItem(kCombo);
    m_record.SetValue("scanner_name", combo != nullptr ? combo->GetValue() : CString());
    return TRUE;
}
