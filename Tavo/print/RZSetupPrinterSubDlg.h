#pragma once
// CRZSetupPrinterSubDlg: the form of the page 打印设置. For this department on this machine it
// binds each print type the user may print (or, with several templates per type, each template)
// to a printer and to a horizontal and a vertical offset in centimetres. A binding lives in three
// local stores (the setup row, the local printer row and the type's printer setting), written
// together, and on the service.

#include "Tavo/framework/orders/MyOrderDlg.h"

#include <string>
#include <vector>

class CRZSetupPrinterSubDlg : public CMyOrderDlg
{
  public:
    static constexpr const char* kTemplateList = "ui_table_print_temp_list";

    explicit CRZSetupPrinterSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZSetupPrinterSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    int CollectQueryParams(CAPPParamItem* params) override;
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    void FormatRecord(CAPPParamItem* row) override;
    // The template list edits printer and offsets in place and leaves out the layout's text.
    void SetupEditableColumns(CControlItem* list) override;
    // A printer picked in a group loads its offsets.
    void OnItemChanged(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void SaveForm(int code, int id) override;
    // The template list renames the current template; the form enters edit mode.
    void OnModify(int code, int id) override;

    // The printer names the enumeration found (ANSI code page), each once, in its order.
    void LoadPrinterList();
    // The combo gets every listed printer; the one of the type's printer setting is selected
    // with notification, so its offsets load.
    void FillPrinterCombo(CControlItem* combo, const CString& type);
    // One framed group of a print type: printer, horizontal and vertical offset.
    CControlItem* AddPrintTypeGroup(const char* type, const char* caption, int x, int y, int rowHeight);
    // Adds the binding to the request and writes it to the three local stores; false when a
    // store refused it. A binding without type or printer is skipped (true).
    [[nodiscard]] bool AddPrinterBinding(CAPPParamItem* items, const CAPPParamItem& binding);

    [[nodiscard]] const std::vector<std::string>& GetPrinterList() const { return m_printers; }
    [[nodiscard]] bool IsTemplateList() const { return m_multiTemplate; }

  private:
    void LayoutPrintTypeGroups();
    void LayoutTemplateList();
    // The offsets of the group's printer for the template id from the setup rows ("0" when none).
    void LoadGroupOffsets(CControlItem* group, const CString& printer, const CString& templateId);
    // The group's first printer and offsets before the printer setting's pre-selection.
    void LoadInitialBinding(CControlItem* group);
    // The bindings of the form or of the grid's rows, each as one request node.
    void CollectBindings(CAPPParamItem* bindings);
    // False (with the field's warning) when an offset is no decimal within -20..20 cm.
    [[nodiscard]] bool CheckOffsets(const CAPPParamItem& bindings);
    void AfterLocalSave();

    std::vector<std::string> m_printers;
    bool m_multiTemplate = false;
};
