#pragma once
// CRZTMSDrayageOrderGoodsListDlg "短驳单查询结果": the drayage goods lines behind one row of a
// per-line drayage statement (a driver or carrier, a department, the period), each fee with the
// part of it already written off. The service has no query of unpaid goods lines: asked for
// those, the list says so and asks nothing.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMSDrayageOrderGoodsListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "drayage_order_goods_list_table";
    static constexpr const char* kQueryPath = "/api/v1/queryRZDrayagePayable";
    static constexpr const char* kNoUnpaidPath = "没有未付短驳清单的查询，无法列出未付的短驳清单。";

    explicit CRZTMSDrayageOrderGoodsListDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildList();
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int /*code*/, int /*listId*/) override {}
    void QueryGoods();

    CString m_startDate;
    CString m_stopDate;
    bool m_unpaidFeesOnly = false;
};
