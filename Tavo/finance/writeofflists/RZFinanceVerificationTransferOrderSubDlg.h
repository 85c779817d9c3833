#pragma once
// CRZFinanceVerificationTransferOrderSubDlg: 中转核销, 外包核销 and 自营核销, the write-off list of
// transfer orders; the two latter tabs list only their kind. Beside the family's shape the
// transfer fees are typed into the grid (each edit re-adds the row's total) and saved in one
// request, and the current order prints as a transfer list.

#include "Tavo/finance/writeofflists/RZWriteOffListPage.h"

#include <memory>

struct DialogOpenArgs;

class CRZFinanceVerificationTransferOrderSubDlg : public CRZWriteOffListPage
{
  public:
    // The tabs of the outsourced and own-branch transfers.
    static constexpr UINT kOutsourcedTab = 195;
    static constexpr UINT kOwnBranchTab = 194;

    explicit CRZFinanceVerificationTransferOrderSubDlg(CWnd* pParentWnd = nullptr);
    // The opener may name the list ("ui_table") of its tab.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    int OnCommandId(int code, int id) override;
    void OnLayout() override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    // The fee save's marks go only on a successful reply to the path the save posted.
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // 打印 previews the list under the transfer list's print type.
    void PrintCurrentRecord(int code, int id) override;
    // Without a stored template: that print type's built-in layout, its list bound to this grid.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

  protected:
    CString ListCaption() const override;

  private:
    [[nodiscard]] UINT HostTab() const;
};
