#pragma once
// CRZQuerySubDlg: the form of a saved query (a filter): its name, an 添加 button that picks
// fields of the template's table, and one condition row per picked field with its value boxes
// and an operator combo. 保存 is present but stores nothing yet.

#include "Tavo/framework/orders/MyOrderDlg.h"

class CRZQuerySubDlg : public CMyOrderDlg
{
  public:
    static constexpr const char* kForm = "RZ_QUERY_TEMP";
    static constexpr const char* kRows = "RZ_QUERY_TEMP_ITEM";
    static constexpr int kLineHeight = 38;

    explicit CRZQuerySubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // Templates are not stored yet: 保存 and F2 change nothing and send nothing.
    void SaveForm(int code, int id) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // One condition row for the field record (item_type, item_code, item_name as UTF-8) at y:
    // 0, or -1 when none is added (no rows item, a kind without a row, a field that has one).
    int AddConditionRow(const CAPPParamItem* field, int y, int captionWidth, int valueWidth, int height);
    // The rows of the picked fields appended below the others, the form grown to hold them.
    void AddConditionRows(const CAPPParamItem* fields);

    // The definition whose fields the conditions are on ("CHARGE_LIST").
    CString m_templateType;
    // The scrolling host told when the form grows; may be null.
    CWnd* m_host = nullptr;
    // Where the next condition row goes.
    int m_nextRowY = 0;

  private:
    void BuildForm();
    // The form's width as laid out.
    [[nodiscard]] int FormWidth();
};
