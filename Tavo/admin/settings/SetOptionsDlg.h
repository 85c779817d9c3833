#pragma once
// CSetOptionsDlg: "选项设置", which constants an entry form's combos offer and in which order, one
// constant type at a time, and which vehicle types belong to the user's branch. Constant types are
// kept on this machine (RZ_OPTIONS) and take effect in the session at once; the vehicle types are
// saved on the service.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <utility>
#include <vector>

class CAPPParamItem;
class CControlItem;
struct DialogOpenArgs;

class CSetOptionsDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT kTemplate = 437;
    static constexpr const char* kOptionName = "option_name";
    static constexpr const char* kLeft = "LIST_LEFT";
    static constexpr const char* kRight = "LIST_RIGHT";
    static constexpr const char* kVehicleType = "vehicle_type";

    // One entry of the option-type combo: the shown text (code page 936) and the constant type.
    using OptionType = std::pair<CString, CString>;

    explicit CSetOptionsDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The calling form's container; not owned.
    void SetOpenerForm(const CControlItem* form) { m_openerForm = form; }
    // The option types the form's constant lookups and vehicle-type field give, in form order.
    [[nodiscard]] static std::vector<OptionType> CollectOptionTypes(const CControlItem* form);

    BOOL OnInitDialog() override;
    void OnLayout() override {}
    void OnItemChanged(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void UpdateButtons() override;
    void SaveForm(int code, int id) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnQueryFinished(int code, const char* tag) override;
    void FormatRecord(CAPPParamItem* row) override;
    int PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params, int offset,
                    int rows) override;

    // The lists for the chosen type: the stored choice (or every constant) on the right, the
    // rest on the left; for vehicle types the branch's and the others', from the service.
    void LoadOptionLists();
    void SelectRow();
    void RemoveSelected();
    void MoveRowUp();
    void MoveRowDown();
    // The codes a list shows, top to bottom.
    [[nodiscard]] std::vector<CString> ShownCodes(const char* listName) const;

  private:
    void BuildForm();
    void MoveAcross(const char* from, const char* to);
    void ClearList(const char* listName);
    void AppendRow(const char* listName, const CAPPParamItem& row);
    // The selected type's code; empty before one is chosen.
    [[nodiscard]] CString ChosenType() const;
    void SaveConstantOptions(const CString& type);
    void SaveVehicleTypes();

    const CControlItem* m_openerForm = nullptr;
    // Tells the vehicle-type reply of the current choice from those of earlier ones.
    int m_vehicleGeneration = 0;
};
