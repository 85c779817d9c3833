#pragma once
// COilCardOpDlg: one operation on a fuel card (hand out, loss and its undoing, return and its
// undoing, take back, recharge): the card shown read-only, the operation's few values asked for
// and posted to its own path. Balances are the service's; the dialog computes none.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;
struct FormGrid;
struct OilCardOperation;

class COilCardOpDlg : public CRZBaseDlg
{
  public:
    explicit COilCardOpDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // The operation's item, checked, to its path; nothing for a card without a stored id.
    void SaveForm(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    // A plate chosen in the hand-out brings its driver as the holder.
    void OnItemChanged(int code, int id) override;
    // 保存 while something was entered; 退出 always.
    void UpdateButtons() override;

    void BuildForm();

    int m_kind = 0;

  private:
    // The card's fields, then what the operation enters: each at its cell of the grid.
    void PlaceOperationFields(CControlItem& form, const UITableDef* table, const FormGrid& grid);
    void SetTodayDate();
    const OilCardOperation* m_operation = nullptr;
};
