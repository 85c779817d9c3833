#pragma once
// CRZContractItemDlg: the base of the contract item dialogs whose items carry an od_type: the
// type opens the box type, vehicle type, factory or part number it needs, and saving refuses
// an item that lacks its part number or vehicle type.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <span>

struct TmsContractKind;
struct UITableDef;
class CControlItem;
class CMyDialog;

// What sets one contract item form apart: its fields at their cells (a Required one shown by its
// value's colour), the fields its item's type or route calls for, shown by their values' colour
// too, and those whose captions stand without a colon.
struct ContractPartForm {
    std::span<const FormField> leading = {}; // placed before the fields
    std::span<const FormField> fields;
    std::span<const char* const> marked;
    std::span<const char* const> bareCaptions = {};
};

// The form's fields into the form, four columns of `column` pixels after captions of
// `captionWidth` from (left, top), a row every 36 pixels.
void AddContractPartFields(CMyDialog& dialog, CControlItem& form, const UITableDef* table,
                           const ContractPartForm& part, int left, int top, int column, int captionWidth);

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
    void BuildPartForm(const ContractPartForm& part, int defaultWidth, int captionWidth);
    // A master-data item form: the od_type's rows (the type, its price type and what the type
    // calls for, then the part number and goods name two cells wide) above the form's own fields
    // from row 2.
    [[nodiscard]] static ContractPartForm OdTypePartForm(std::span<const FormField> fields);

  private:
    const TmsContractKind& m_kind;
};
