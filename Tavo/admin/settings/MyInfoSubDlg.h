#pragma once
// CMyInfoSubDlg: "我的信息", the logged-in user's own record in two columns, open for editing from
// the start; 保存 writes it and takes the font size into the session, 修改密码 opens the password
// dialog for the user's own account.

#include "Tavo/framework/dialog/MyDialog.h"

class CMyInfoSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kForm = "USER_INFO";

    explicit CMyInfoSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void UpdateButtons() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    int OnCommandId(int code, int id) override;
    // The record keeps its sex code: the box shows the word for it and saves the code.
    void FormatRecord(CAPPParamItem* row) override;

    // The font size a saved value stands for: 0, 1 or 2; anything else (a stored "3", a word)
    // is the small size, as at login.
    [[nodiscard]] static int ClampFontSize(const CString& value);

  private:
    void BuildRows(CControlItem* form, int valueWidth);
    void OpenPasswordDialog();
};
