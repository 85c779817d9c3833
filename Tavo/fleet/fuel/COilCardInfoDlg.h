#pragma once
// COilCardInfoDlg: the card editor "油卡信息": a new card (mode 1), a returned or disabled card
// registered again (12), and a stored card shown and, after 修改, saved (5), or shown for editing
// without its holder (6). A daughter card names its master card, whose oil company it takes.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class COilCardInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr int kNewCard = 1;
    static constexpr int kViewCard = 5;
    static constexpr int kModifyCard = 6;
    static constexpr int kRegisterAgain = 12;

    explicit COilCardInfoDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    // Registering again clears the holder and dates the card today, by the current user.
    void OnQueryFinished(int code, const char* tag) override;
    void OnModify(int code, int id) override;
    void OnItemChanged(int code, int id) override;

    void BuildForm();
    // A daughter card needs its master card; any other kind shows the stored one, locked.
    void ApplyCardType();
    void QueryMasterCards();

    int m_mode = kNewCard;
};
