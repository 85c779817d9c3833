#pragma once
// Saving and deleting the records of one dialog: the required fields, the save request of the
// record form (one record, or one per detail line), the delete request of the main list's
// checked or selected rows, their replies, and the offline waybill writes. The hooks it reaches
// stay the dialog's, so derived dialogs still override them.

#include <string>

class CAPPParamItem;
class CControlItem;
class CMyDialog;
class CRZTable;

class CDialogSaving
{
  public:
    explicit CDialogSaving(CMyDialog& dialog);
    CDialogSaving(const CDialogSaving&) = delete;
    CDialogSaving& operator=(const CDialogSaving&) = delete;

    int CheckRequiredFields();
    bool CheckAcceptDate(CControlItem* dateItem);
    void SaveForm(int code, int id);
    void OnSaveReply(CAPPParamItem* reply);
    void OnSaveItemsReply(CAPPParamItem* reply);
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row);
    void CancelForm(int code, int id);
    void CloseForm(int code, int id);
    void OnModify(int code, int id);
    void DeleteRecord(int code, int id);
    void DeleteOneRecord(CRZTable* record);
    void OnDeleteReply(CAPPParamItem* reply);
    void OnDeleteItemsReply(CAPPParamItem* reply);
    // A save of the record form is out: a second press of 保存 sends nothing until an answer
    // with the form's tag comes back (success, refusal, error or time-out alike).
    [[nodiscard]] bool FormSaveInFlight() const { return m_formSaveInFlight; }
    void OnSaveAnswered(const std::string& tag);

  private:
    // The record node of a collected form, renamed "item", with its address pinyin and the
    // stored times of day of its untouched date boxes; null (after telling the user) when the
    // form has no table node.
    CAPPParamItem* TakeRecordNode(const CControlItem& form, CAPPParamItem* collected);
    void SaveWaybillOffline(CAPPParamItem* request, bool insert, const char* api);
    // The item a save or delete reply with this tag is meant for, or null.
    CControlItem* FindReplyTarget(const std::string& tag) const;
    // A modify button (1938) at the top level or inside a top-level item.
    [[nodiscard]] bool HasModifyButton() const;
    void DeleteWaybillsOffline(CAPPParamItem* request);

    CMyDialog& m_dialog;
    bool m_formSaveInFlight = false;
};
