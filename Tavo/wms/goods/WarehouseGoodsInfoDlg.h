#pragma once
// CWarehouseGoodsInfoDlg: the goods editor (新增商品, 修改商品信息, 商品信息). One goods record of one
// customer: codes, names, category, the single item's and the package's physical data, the
// unit its stock is counted in, replenishment, expiry and the storage charge. While the user
// types it derives the package weight, both volumes and the package dimension text. It also
// supplies the default layout of the goods label.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

class CControlItem;
struct DialogOpenArgs;

class CWarehouseGoodsInfoDlg : public CRZBaseDlg
{
  public:
    explicit CWarehouseGoodsInfoDlg(CWnd* pParentWnd = nullptr);
    // The seam's creator: the mode flags, the record id and the preset customer.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnCopyNew(int code, int id) override;
    void OnModify(int code, int id) override;

    void BuildForm();
    void CalcItemVolume();
    void CalcPackageVolume();
    // The unit field that matches the stock meter turns required and fills "unit".
    void ApplyStockMeter();
    // The default goods label for the print-template designer; the caller owns the tree.
    static CControlItem* CreateGoodsLabelTemplate();

    // Set once the item volume was taken from the package; it then follows the package.
    int m_itemVolumeDerived = 0;

  private:
    [[nodiscard]] bool IsEditingMode() const { return m_editNew != 0 || m_editModify != 0; }
    [[nodiscard]] CString FormValue(const char* name) const;
    void SetFormValue(const char* name, const CString& value);
    void SetTitleByMode();
    void AddBottomButtons();
    void OnPackagePiecesTyped();
};
