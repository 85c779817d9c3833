#pragma once
// CRZTMSDrayageV1MgSubDlg (派车明细, 送货明细, 提货明细 or 短驳明细 by the company's kind of drayage): the
// drayage list's row for the goods lines of the per-goods model, queried by waybill number.
// Lines are invalidated, departed and arrived by their runs, emptied, refused, verified and given
// their unloading time, and the list prints.

#include "Tavo/tms/drayage/DrayageListPage.h"

class CRZTMSDrayageV1MgSubDlg : public CRZTMSDrayageListPage
{
  public:
    static constexpr const char* kList = "v1_drayage_order_mg_table";
    static constexpr const char* kUiTable = "ui_table_drayage_order_relate_goods";

    explicit CRZTMSDrayageV1MgSubDlg(CWnd* pParentWnd = nullptr);
    // The printed list: title, the list as shown (or the print columns) and the bottom bar.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // The printed list's columns, in units of a 31st of the width between the margins.
    void AddPrintColumns(CControlItem* list, int pageWidth);

    // 作废: the ticked lines (else the current one) on the road or loaded, after a question.
    void InvalidateLines();
    // 修改卸货时间: one unloading time, asked for, for the chosen lines.
    void SetUnloadTime();
};
