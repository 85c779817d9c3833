#pragma once
// The notes of an offered update, shown before the new program is started: the offer's text as
// plain, read-only text that scrolls when long (no markup is interpreted and nothing is
// fetched), with "确定" to update and "取消" to stay on this version.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "platform/controls/Edit.h"

class CUpdateInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT IDD = 1304;
    static constexpr UINT kNotesId = 1001;

    explicit CUpdateInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // Enter alone does not start the update.
    void OnOK() override {}
    void UpdateButtons() override {}

    CString m_notes; // the offer's "descr", shown as it stands
    CEdit m_notesView;
    int m_sideMargin = 2;
    int m_buttonBarHeight = 50;
};
