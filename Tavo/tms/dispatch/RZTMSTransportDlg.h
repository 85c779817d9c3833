#pragma once
// CRZTMSTransportDlg ("运输节点信息"): a transport node that dispatches T orders to a carrier or a
// vehicle. A header form of dispatch fields over a line list, one line per T order carried:
// lines come through the goods picker, a line's freight follows its price, a fee typed on the
// form is shared over the lines by the fee share types of the table, and the form shows the
// lines' totals.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <vector>

struct DialogOpenArgs;

class CRZTMSTransportDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT";
    static constexpr const char* kLines = "RZ_TRANSPORT_RELATE_ORDER";
    static constexpr const char* kShareHolder = "fee_share_type";
    static constexpr COLORREF kFormColor = RGB(199, 231, 233);

    explicit CRZTMSTransportDlg(CWnd* pParentWnd);
    ~CRZTMSTransportDlg() override;
    // The seam's creator: new mode, sizes, leg mode and the record fields of the opener.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListCellChanged(WPARAM listId, LPARAM lParam) override;
    void DeleteRecord(int code, int id) override;
    void OnModify(int code, int id) override;
    void OnSaveItems(CAPPParamItem* request) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void UpdateButtons() override;
    void UpdateCaption() override;

    // The line freight from the price, the line total, then the form's totals.
    void RecomputeLine(int rowId, int column);
    void CopyLineTotalsToForm();
    void ApplyFeeShareTypes();
    void ShareAllFees();
    void ShareFee(const char* feeName);
    void QueryFeeShareTypes();

    // Which leg a new transport serves: 15 main haul, pickup or delivery, 18 pickup by
    // container, 19 delivery by container.
    int m_legMode = 0;
    // The fees shared over the lines.
    CControlItem m_sharedFees;

  private:
    [[nodiscard]] bool Editable() const { return m_editNew || m_editModify; }
    [[nodiscard]] CControlItem* Lines() const;
    [[nodiscard]] CMyListCtrl* LineGrid() const;
    void BuildForm();
    void AddBottomButtons(int W, int H);
    void QueryFirstLine();
    void AddLine(std::unique_ptr<CRZTable> record);
    void WriteLineFee(int rowId, const char* fee, const CString& text, bool notify);
    // The fee columns of the T-order expense table that the line list shows, in the table's order.
    [[nodiscard]] std::vector<CString> ExpenseFeeColumns() const;

    // A share pass writes cells that come back as cell changes: they must not start another.
    bool m_sharing = false;
};
