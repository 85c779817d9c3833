#pragma once
// CRZMESMBOMMgDlg: 生产物料清单管理, the production bill of materials of one goods item: the
// design manager's page over the production lines, with a tick box on every row, deleting only
// invalidated lines, and following the "mes_m_bom" event that its editor's saves publish.

#include "Tavo/pss/mes/RZMESEBomMgDlg.h"

class CRZMESMBOMMgDlg : public CRZMESEBomMgDlg
{
  public:
    static constexpr const char* kList = "ui_table_mes_mbom_mg";

    explicit CRZMESMBOMMgDlg(CWnd* pParentWnd = nullptr);
    // The seam's creator: the goods row's fields become goodsRecord.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

  protected:
    [[nodiscard]] std::unique_ptr<CRZMESEBomInfoDlg> MakeEditor() override;
};
