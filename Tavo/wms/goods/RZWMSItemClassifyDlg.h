#pragma once
// CRZWMSItemClassifyDlg: 新建货品分类, one new goods category: its code (at most 4 bytes of text,
// two Chinese characters) and its name (32).

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSItemClassifyDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSItemClassifyDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // A typed text longer than its field's byte limit is cut back to the last whole character.
    void OnItemModified(int code, int id) override;
    void BuildForm();
};
