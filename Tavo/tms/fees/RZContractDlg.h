#pragma once
// CRZContractDlg: the base of the contract header dialogs: the header form above the grid of
// the contract's items, which it reloads after the header was loaded or saved and after an
// import; the project cascade; the oil-price ranges of the contract; the item editor opened
// for a new item or a row.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <span>

struct TmsContractKind;
class UITableDef;

// What sets one master-data contract dialog apart: its header fields (each at its cell, a
// Required one shown by its value's colour, the project combos keeping their look-up rows for the
// cascade), their columns and caption width, the caption of the selected-only box and the right
// names of its buttons.
struct ContractFormShape {
    std::span<const FormField> fields;
    int columns;
    int captionWidth;
    const char* selectedOnlyCaption;
    const char* rightPrefix; // "<prefix>_new", "<prefix>_update", "<prefix>_invalid"
    bool invalidButton;
    bool deleteButton = true;      // 删除 of the grid's checked items
    bool refreshButton = false;    // 刷新 after 油价联动 above the grid
    const char* listCaption = ":"; // the item grid's caption
};

class CRZContractDlg : public CRZBaseDlg
{
  public:
    // The kind's caption, table, paths, item list, import and print type.
    CRZContractDlg(CWnd* owner, const TmsContractKind& kind);

    BOOL OnInitDialog() override;
    void OnImported() override;
    // Excel items join this contract; a contract not yet saved takes none.
    void ImportFromExcel(int code, int id) override;
    // 添加: a new item of this contract, once the contract is saved.
    void OnAdd(int code, int id) override;
    // Enter in the item grid: that item, to look at.
    void OnListActivate(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;

    // The contract's items into the item grid; nothing for a contract not yet saved.
    void ReloadItems();
    // Mode 1 a new item, 2 or 3 the item grid's current row; modal.
    void OpenItemDialog(int mode);
    // The oil-price ranges of this contract, modal.
    void OpenOilLink();

    // The path that lists the items of one contract.
    CString m_itemQueryPath;

  protected:
    [[nodiscard]] bool IsEditing() const { return m_editNew != 0 || m_editModify != 0; }
    // The header rows, the item grid with its buttons above it, then the bottom buttons.
    void BuildContractForm(const TmsContractKind& kind, const ContractFormShape& shape);
    // The header rows and the item grid with its buttons above it.
    void BuildContractHeaderAndItems(const TmsContractKind& kind, const ContractFormShape& shape);
    // The shape's header fields into the form from the top margin, each value valueWidth wide;
    // the y under their rows.
    int PlaceContractHeader(CControlItem& form, const UITableDef* table, const ContractFormShape& shape,
                            int left, int valueWidth);
    // The bottom buttons by right: 添加, 删除 and 作废 where the shape has them, 修改, 保存, then
    // 打印 and 退出 at the right end.
    void AddContractButtons(const ContractFormShape& shape);
    [[nodiscard]] bool IsSavedContract() const;
};
