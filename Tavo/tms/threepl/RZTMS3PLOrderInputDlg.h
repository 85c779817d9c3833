#pragma once
// CRZTMS3PLOrderInputDlg (新建订单): one 3PL project order: project, supplier, carrier,
// business form and a part number with its quantities and carrier fees. A new order of the
// part-number forms is saved with one row per part number chosen in the part picker; the
// fields a business form does not use are switched off.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

class UITableDef;

class CRZTMS3PLOrderInputDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_3PL_ORDER";
    static constexpr const char* kSerialRows = "serial_list";

    explicit CRZTMS3PLOrderInputDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildForm();
    // The order's rows of fields; the serial's 添加 beside it on a new order.
    void AddOrderRows(CControlItem& form);
    // The field defined by the UI table (the package count by its own), placed at (x, y), its
    // marks, colour and look-up set; not yet in the form.
    CControlItem* MakeOrderField(const FormField& field, const UITableDef* table, int x, int y, int boxWidth);
    void EnableFieldsByOdType(CControlItem* odType);
    int CheckRequiredFields() override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnModify(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void SetRecordId(const char* id) override;

    // The part picker over the order's contract; the chosen rows replace the serial rows.
    void AddSerialRows();
    // The picker the part rows are chosen in, made for this order (tests stand one in).
    [[nodiscard]] virtual INT_PTR RunSerialPicker(class CRZTMS3PLSelectSerialDlg& picker);

  private:
    [[nodiscard]] bool Editing() const { return m_editNew != 0 || m_editModify != 0; }
    // The record of the part number chosen in the serial combo; null without one.
    [[nodiscard]] CRZTable* ChosenSerialRecord() const;
    void SetFormValue(const char* name, const CString& value);
};
