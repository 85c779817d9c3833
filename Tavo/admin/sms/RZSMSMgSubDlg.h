#pragma once
// CRZSMSMgSubDlg: 短信记录, the text messages sent through the service by send date and mobile
// number, with the company's SMS templates: edited in the SMS dialog, or reset to the defaults.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

class CRZSMSMgSubDlg : public CRZMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_sms_table";
    static constexpr const char* kUITable = "ui_table_sms";

    explicit CRZSMSMgSubDlg(CWnd* pParentWnd = nullptr);

    // 模板管理: the template editor, modal; the list is not asked again afterwards.
    void ManageImportTemplates(int code, int id) override;
};
