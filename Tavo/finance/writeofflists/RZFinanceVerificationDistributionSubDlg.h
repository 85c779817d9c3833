#pragma once
// CRZFinanceVerificationDistributionSubDlg: the write-off list of distribution fees in its three
// variants: 分流收核销 (the centre's side, dcs mode), 分流支核销 (the other side) and 到付核销 of
// the distribution centre (collect mode: the collections only). The variant chooses the query
// words, the bar, the columns and the buttons. 删除 takes only fees neither verified nor closed.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

#include <memory>
#include <vector>

struct DialogOpenArgs;

class CRZFinanceVerificationDistributionSubDlg : public CRZWriteOffListPage
{
  public:
    // The grid of the collection variant.
    static constexpr const char* kCollectListName = "ui_table_rz_dcenter_verification_mg";

    explicit CRZFinanceVerificationDistributionSubDlg(CWnd* pParentWnd = nullptr);
    // The tab area hands over "direction" ("1": the centre's side); the distribution centre
    // hands over mode 1 with its dcs flag for the collection variant.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;

    // The row menu of the current fee as shown, before it is drawn; false without a row.
    bool MakeDistributionVerifyMenu(CMenu& menu);
    // The rows 删除 would take: the checked ones, else the current one, neither verified nor
    // closed and saved.
    [[nodiscard]] std::vector<const CRZTable*> DeletableRows() const;

    [[nodiscard]] bool CollectMode() const { return dc_embedded != 0; }

  protected:
    bool MakeRowMenu(CMenu& menu) override;
    bool WantsBarItem(const QueryFieldDef& field) const override;
    bool WantsTool(const ToolButtonDef& tool) const override;

  private:
    void DeleteFees();
};
