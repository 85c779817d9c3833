#pragma once
// CRZTMSSplitShippingOrderDlg: "拆单信息", the partial load of one waybill on the loading
// workbench. The user picks how the waybill is split (pieces, weight or volume) and the
// quantity to load; the other two follow in proportion. OK checks the quantities against the
// waybill and leaves the split part in the dialog's record and the remainder in the caller's
// row record, or clears the reference to that row when the whole waybill was taken.

#include "Tavo/framework/forms/RZBaseDlg.h"

struct SplitForm;

class CRZTMSSplitShippingOrderDlg : public CRZBaseDlg
{
  public:
    explicit CRZTMSSplitShippingOrderDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Copies the row into the dialog's record and keeps the row itself as the source record.
    void SetParentRecord(const CRZTable& record) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;

    // The waybill fields (read-only) and the split items.
    void BuildForm();
    // The waybill's facts, shown only; the split method; the quantities to split, each beside its total.
    void AddSplitWaybillFacts(const SplitForm& split);
    void AddSplitMethod(const SplitForm& split);
    void AddSplitQuantities(const SplitForm& split);
    // methodChosen: the split edits and OK follow the chosen method; otherwise no method is
    // chosen. With a record the edits show its quantities and their totals.
    void FillSplitItems(bool methodChosen, CRZTable* record);

    // The caller's row: the remainder after OK; null once the whole waybill was taken.
    [[nodiscard]] CRZTable* GetSourceRecord() const { return m_source; }
    void SetSourceRecord(CRZTable* record) { m_source = record; }

  private:
    // The two quantities that follow the chosen method's edit in proportion to the waybill's
    // totals (whole pieces, four decimals of weight and volume); the typed edit stays as typed.
    void FollowChosenQuantity(const CRZTable& record);

    CRZTable* m_source = nullptr;
};
