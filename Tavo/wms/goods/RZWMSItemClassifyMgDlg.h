#pragma once
// CRZWMSItemClassifyMgDlg: 货品分类管理, the flat list of goods categories: listed, added through
// the category editor and deleted.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSItemClassifyMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "item_classify_list";

    explicit CRZWMSItemClassifyMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void UpdateButtons() override;

    void BuildForm();
    void QueryCategories();
};
