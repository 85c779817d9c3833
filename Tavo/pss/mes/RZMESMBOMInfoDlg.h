#pragma once
// CRZMESMBOMInfoDlg: 生产物料清单信息, one production bill-of-materials line as a form: the parent
// goods, the component searched by its code while the user types, its usage, process step and
// the substitute mark as a plain choice.

#include "Tavo/pss/mes/RZMESEBomInfoDlg.h"

class CRZMESMBOMInfoDlg : public CRZMESEBomInfoDlg
{
  public:
    static constexpr const char* kTable = "MES_M_BOM";

    explicit CRZMESMBOMInfoDlg(CWnd* pParentWnd = nullptr);
};
