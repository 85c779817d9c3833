#pragma once
// CRZContractItemDlg: the base of the contract item dialogs whose items carry an od_type: the
// type opens the box type, vehicle type, factory or part number it needs, and saving refuses
// an item that lacks its part number or vehicle type.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <span>

struct TmsContractKind;
struct UITableDef;
class CControlItem;
class CMyDialog;

// One field of an item form; rows hold up to four, a null name ends a row early.
struct ContractPartField {
    // Required: the red of a field a save refuses without; Marked: the red of a field the item's
    // type or route calls for.
    enum class Mark { None, Required, Marked };
    const char* name;
    const char* kind;
    bool pickOnly;
    Mark mark;
    bool wide; // two columns and a caption
    bool bareCaption = false; // the caption without its colon
};
using ContractPartRow = ContractPartField[4];

// The fields of the rows into the form, four columns of `column` pixels after captions of
// `captionWidth` from (left, top), a row every 36 pixels.
void AddContractPartFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                           std::span<const ContractPartRow> rows, int left, int top, int column,
                           int captionWidth);

class CRZContractItemDlg : public CRZBaseDlg
{
  public:
    // "零件基础信息" on the kind's item table and paths.
    CRZContractItemDlg(CWnd* owner, const TmsContractKind& kind);

    // The form, then a stored item read again and the vehicle types asked for.
    BOOL OnInitDialog() override;

    // The od_type checks, then the required items.
    int CheckRequiredFields() override;
    void OnModify(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    // box_type for "back_box" and "ocean", vehicle_type for "vehicle", factory and serial for
    // "ltll"; the other three closed.
    void EnableOdTypeFields(const CString& odType);

  protected:
    // The rows of the form in four columns from the item columns, then 修改, 保存 and 退出.
    virtual void BuildForm() = 0;
    void BuildPartForm(std::span<const ContractPartRow> rows, int defaultWidth, int captionWidth);

  private:
    const TmsContractKind& m_kind;
};
