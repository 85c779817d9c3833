#pragma once
// CRZPSSGoodsDlg: the goods editor of the purchase-sales-stock catalogue (新增商品, 修改商品信息,
// 商品信息). One goods record: supplier, codes and names, units, single-item and package weights
// and volumes, dimensions, prices, stock metering, alarms and safety stock. While the user
// types it derives the package weight and volume, and the stock meter decides which unit is
// required and which one the stock is counted in.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZPSSGoodsDlg : public CRZBaseDlg
{
  public:
    explicit CRZPSSGoodsDlg(CWnd* pParentWnd = nullptr);
    // The seam's creator: mode 1 new, 2 modify, 3 view; the record id for 2 and 3.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnModify(int code, int id) override;

    void BuildForm();
    // The unit field that matches the stock meter turns required and fills "unit".
    void UpdateStockUnit();

  private:
    [[nodiscard]] bool IsEditingMode() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] CString FormValue(const char* name) const;
    void SetFormValue(const char* name, const CString& value);
    // item x package_piece into the package field; a product past 64 bits warns and writes nothing.
    void DerivePackageValue(const char* itemField, const char* packageField);
    void AddBottomButtons();
};
