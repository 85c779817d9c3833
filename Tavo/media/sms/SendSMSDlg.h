#pragma once
// CSendSMSDlg: "发送短信", the message type, the receiver and the template text. In order mode
// (command 1929 of order dialogs) the user picks an order message type and a receiver and sees
// the template; in customer mode one of the customer types, whose text may be edited and saved;
// in template mode the templates of each type and receiver are edited and saved.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSendSMSDlg : public CRZBaseDlg
{
  public:
    // The modes an opener asks for through the factory's mode.
    enum Mode { kOrderMode = 0, kCustomerMode = 1, kTemplateMode = 2 };
    // Template editing is open only to holders of this right.
    static constexpr const char* kTemplateRight = "rz_sms_temp_update";

    explicit CSendSMSDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnItemChanged(int code, int id) override;
    BOOL ValidateForm() override;

    bool m_templateMode = false;
    bool m_customerMode = false;
    // The choice when the dialog was confirmed (also left in the record as sms_type,
    // sms_receiver and sms_content for openers through the factory).
    CString m_chosenType;
    CString m_chosenReceiver;
    CString m_chosenContent;

  private:
    void BuildLayout();
    void AddModeButtons();
};
