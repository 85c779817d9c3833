#pragma once
// CRZWMSItemClassifyMgDlg: 货品分类管理, the flat list of goods categories: listed, added through
// the category editor and deleted.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSItemClassifyMgDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "item_classify_list";
    static constexpr int kAddCommand = 1912;
    static constexpr int kDeleteCommand = 1903;
    static constexpr int kRefreshCommand = 1978;

    explicit CRZWMSItemClassifyMgDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void UpdateButtons() override;

    void BuildForm();
    void QueryCategories();
};
