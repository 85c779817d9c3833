#pragma once
// CHandOverDlg: "交账单", the waybill money hand-over sheet. A clerk gathers his waybills not yet
// handed over (the freight paid at shipment and the rebates), saves the sheet as a draft, hands
// it over (交账), may take it back (取消交账) while it waits, and the receiver closes it (结账).
// New: the sheet selects its waybills itself. Existing: the opener sets the sheet's id.
// Only the rows the sheet's own relation query loaded send their relation "id"; every post goes
// out once, and one of unknown outcome is read again before anything more is sent.

#include "Tavo/finance/waybillmoney/HandOverRules.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <vector>

class CHandOverDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_HAND_OVER";
    static constexpr const char* kGrid = "RZ_HAND_OVER_RELATE_SHIPPING_ORDER";
    static constexpr const char* kGridLayout = "ui_table_hand_over_relate_shipping_order";
    static constexpr const char* kPrintType = "print_hand_over";
    static constexpr const char* kWaybillPath = "/api/queryRZSOrder";
    static constexpr const char* kSheetWaybillPath = "/api/queryRZHandOverShippingOrder";

    explicit CHandOverDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The sheet's fields in their three rows from top; the x after the period, where 查询 goes.
    int PlaceSheetFields(CControlItem& form, int side, int top);
    // 只选现付 and the waybill grid under the fields.
    void PlaceWaybillGrid(int side, int top);
    void BuildButtonBar();
    void BuildListColumns(CControlItem* list) override;
    void OnQuery(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void SaveForm(int code, int id) override;
    // The relation item of one grid record into item: "id" only for a row of the sheet's own
    // relation query, "shipping_order_id" for every row (a fresh row's own id is its waybill's).
    void MakeRelateItem(const CRZTable& record, CAPPParamItem& item) const;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void RecalcAmount();
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // A post of the sheet is on its way, or one of unknown outcome waits to be read again.
    [[nodiscard]] bool IsBusy() const { return m_postInFlight || m_rereadPending || m_insertUnknown; }
    // The grid stopped at the row cap: the sheet shows its totals but is not saved so.
    [[nodiscard]] bool IsCapped() const { return m_capped; }
    // The grid's rows came from the sheet's own relation query.
    [[nodiscard]] bool RowsAreSaved() const { return m_rowsSaved; }

  private:
    [[nodiscard]] bool HasSheetId() const;
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    void QuerySheetWaybills();
    // What the sheet's state, its users and its input allow; the commands keep to it as the
    // buttons do.
    [[nodiscard]] HandOverSheetButtons SheetButtons();
    // 交账, 取消交账, 结账: the sheet's department and id to the path, when allowed.
    void PostSheetAction(const char* api, bool allowed);
    void RemoveCurrentRow();
    void ShowTotal(const char* field, INT64 amount);
    // The grid's records in the sheet's order.
    [[nodiscard]] std::vector<CRZTable*> GridRecords();

    bool m_rowsSaved = false;
    bool m_rowsRemoved = false;
    bool m_capped = false;
    bool m_postInFlight = false;
    bool m_insertInFlight = false;
    // The last reply said what became of the post: done, or refused with the service's reason.
    bool m_replyKnown = false;
    // An update or action of unknown outcome: the sheet is read again before anything is sent.
    bool m_rereadPending = false;
    // An insert of unknown outcome: this dialog sends no second one.
    bool m_insertUnknown = false;
};

// What the sheet says when an insert's outcome is not known.
inline constexpr const char* kHandOverInsertUnknownText =
    "保存结果未知：交账单可能已经保存，请关闭后在交账记录中查询，不要重复保存！";
// What it says when its waybills stop at the row cap.
inline constexpr const char* kHandOverCappedText =
    "运单超过4000条，只列出了前4000条：请缩短起止日期后再交账！";
