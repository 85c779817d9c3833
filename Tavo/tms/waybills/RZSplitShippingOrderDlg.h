#pragma once
// CRZSplitShippingOrderDlg: "拆单", the part of one waybill's remaining quantity that goes into a
// transfer order, by pieces, weight or volume. The dialog shows the waybill's stock, takes the
// driving quantity and computes the other two in proportion; the opener reads the four results
// (also left in the record under the item names) and checks them.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ItemColor.h"

class CRZSplitShippingOrderDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_SHIPPING_ORDER";

    explicit CRZSplitShippingOrderDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnItemChanged(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    void BuildForm();
    // The three split editors by the chosen type: enabled and filled with the whole stock for a
    // quantity type, disabled otherwise (their values stay).
    void RefreshSplitEditors(bool editable, const CRZTable* record);
    // The two quantities that follow the driving editor, in proportion to the stock shown: the
    // record's quantity times the typed share, rounded half up to whole pieces and to four
    // decimals of weight and volume, without needless zeros.
    void RecalcSplitQuantities();

    // The results after OK; a split of type "not" carries no quantities.
    CString m_splitType;
    CString m_splitPiece;
    CString m_splitWeight;
    CString m_splitVolume;

  private:
    [[nodiscard]] CString SplitType() const;
    CString m_loadedType;
    ItemColor m_normalCaption;
};
