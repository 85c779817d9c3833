#pragma once
// CFleetIncidentDlg: the editor of one fleet incident record (an accident, a violation): a
// table item of two cells a row laid out from the record's row, its hidden id and department,
// the drivers looked up for a new record, and the bottom buttons the row asks for. Each kind of
// incident is its row and a thin class of its own.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <initializer_list>
#include <memory>
#include <span>

// A row of an incident form at its own top (a multi-line field takes two rows): its fields at
// column 0 (left) or 1 (right), a field of span 2 across both; a field marked kAlignMultiLine has
// several lines, two rows high.
struct IncidentFormRow {
    int top;
    std::initializer_list<FormField> fields;
    // The first field's value as wide as a cell, its caption standing before it.
    bool valueFillsCell = false;
};

struct FleetIncidentRow {
    const char* caption;
    const char* table;
    const char* uiTable;
    const char* alias;
    const char* displayName;
    const char* queryPath;
    const char* insertPath;
    const char* updatePath;
    const char* invalidatePath;
    // The client width when none is asked for, the room beside the two cells and a caption's width.
    int defaultWidth;
    int sideRoom;
    int captionWidth;
    std::span<const IncidentFormRow> rows;
    // The combos that offer just 否 ("0") and 是 ("1").
    std::span<const char* const> yesNoFields;
    // The field a new record starts at the current time in.
    const char* startsNow;
    // 保存/退出 for a new record and 确定 alone for a verified one (else always 修改/保存/退出).
    bool buttonsByMode;
    // 修改 looks the drivers up again, and a driver picked fills the vehicle.
    bool driversOnModify;
};

class CFleetIncidentDlg : public CRZBaseDlg
{
  public:
    CFleetIncidentDlg(CWnd* pParentWnd, const FleetIncidentRow& row);

    BOOL OnInitDialog() override;
    // Two cells a row from the row's layout, then the bottom buttons of the mode.
    void BuildForm();
    void OnModify(int code, int id) override;
    void OnItemChanged(int code, int id) override;

    // The editor of the kind made for an opener: the open arguments applied and the record id
    // they name set.
    template <class Editor> static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args)
    {
        return Opened(std::make_unique<Editor>(args.owner), args);
    }

  private:
    static std::unique_ptr<CMyDialog> Opened(std::unique_ptr<CFleetIncidentDlg> editor,
                                             const DialogOpenArgs& args);

    const FleetIncidentRow& m_row;
};
