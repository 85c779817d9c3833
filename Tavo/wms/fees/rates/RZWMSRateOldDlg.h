#pragma once
// CRZWMSRateOldDlg: the rate form "合同明细" of one warehouse rate, in the contract-detail style:
// the fee kind is chosen directly, without a document type, validity dates, billing cycle or
// type boxes. It loads a saved rate by id and saves through the framework.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSRateOldDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "WMS_RATE";
    static constexpr const char* kUITable = "ui_table_wms_rate";
    // The pop-up menu of the "..." button beside the goods number.
    static constexpr UINT kGoodsMenu = 498;
    static constexpr UINT kPickGoods = 33214;
    static constexpr UINT kClearGoods = 33215;

    explicit CRZWMSRateOldDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The menu of the "..." button under it.
    void OnAdd(int code, int id) override;
    void OnItemModified(int code, int id) override;
    // q_type renames the range prices, f_type chooses the charging methods, a warehouse asks
    // for its zones; in every mode.
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The form in four columns of caption and field, as the rate's columns define them.
    void BuildLayout();
    // The width of a value field for a dialog of that width and left margin.
    [[nodiscard]] static int CellValueWidth(int width, int margin);

  protected:
    // The goods number from the goods-number picker of the rate's customer.
    void PickGoodsNumber();
    void RenameRangePrices(const CString& qType, bool alsoFiveAndSix);
    // The charging-method and detail-format lists of a storage rate or of any other rate.
    void ApplyFeeKind(bool storage, bool clear);
    [[nodiscard]] CControlItem* Field(const char* name) const;
};
