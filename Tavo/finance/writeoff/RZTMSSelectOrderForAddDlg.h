#pragma once
// CRZTMSSelectOrderForAddDlg: the picker with which a statement or a customer bill adds
// documents to its lines. Its mode (the opener's command) chooses the documents, the query bar,
// the columns and the wording; documents the statement already holds are never offered, and on
// OK the opener takes the chosen records, in the order they were chosen, as its own.

#include "Tavo/framework/pickers/SelectOrderDlg.h"

#include <memory>
#include <vector>

struct AddPickerMode;

class CRZTMSSelectOrderForAddDlg : public CSelectOrderDlg
{
  public:
    explicit CRZTMSSelectOrderForAddDlg(CWnd* pParentWnd);
    ~CRZTMSSelectOrderForAddDlg() override;

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;

    // The whole form of the mode; run once, first thing when the dialog starts.
    void BuildForm();
    // The chosen records, detached: from now on they are the caller's.
    [[nodiscard]] std::vector<std::unique_ptr<CRZTable>> TakeChosenRecords();

    // The mode's settings; null for a mode the picker does not know.
    [[nodiscard]] static const AddPickerMode* FindMode(int mode);

    // ---- set by the opener ----
    int m_mode = 0;
    CString m_presetStartDate;
    CString m_presetStopDate;
    CString m_partyName;
    CString m_destStationId;

    // ---- set by BuildForm ----
    CString m_partyFieldName;
    CString m_sourceListName;

  private:
    void AddQueryRow(const AddPickerMode& mode, int labelWidth, int rowHeight, int fieldWidth);
    void AddLists(const AddPickerMode& mode, int rowHeight);
    // The list's caption at the left of the band from top, as wide as its text.
    void PlaceListCaption(CControlItem& list, int top, int height);
    void SendLookups(const AddPickerMode& mode);
};
