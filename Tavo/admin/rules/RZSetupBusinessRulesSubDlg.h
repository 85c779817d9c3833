#pragma once
// CRZSetupBusinessRulesSubDlg: the form of 业务规则, 1160 px wide. For the branch the user works in
// it shows the document number rules and the business options, sends only what changed, and
// hands every option set it loads or saves to the session, so the rest of the program follows at
// once. Below them, two settings of this machine (the alarm sound and its interval) and the log
// level of the running program.

#include "Tavo/framework/dialog/MyDialog.h"

struct BusinessOption;

class CRZSetupBusinessRulesSubDlg : public CMyDialog
{
  public:
    static constexpr int kFormWidth = 1160;
    static constexpr int kMargin = 10;
    static constexpr int kRowHeight = 40;
    static constexpr const char* kRulesSection = "ORDER_NUMBER";
    static constexpr const char* kOptionsSection = "RZ_PARAMS_SETTING";
    static constexpr const char* kQueryTag = "tag_multi_table";
    static constexpr const char* kBranchTag = "wms_to_dep";

    explicit CRZSetupBusinessRulesSubDlg(CWnd* pParentWnd = nullptr);
    ~CRZSetupBusinessRulesSubDlg() override;

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // Reset both sections and ask for the rules of the current branch (also on a branch switch).
    void OnQuery(int code, int id) override;
    void OnQueryData(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    void SaveForm(int code, int id) override;

    // A reply of the rules query or save: options into the session and the form, then the rules.
    void ApplyRules(CAPPParamItem* reply);

    // One rule row of the section: found or made by the table's name, then its fields placed.
    // Returns the row's bottom (lower than y + height where its check boxes take a next line).
    int AddNumberRuleRow(CControlItem* section, const char* table, const char* caption, int x, int y,
                         int labelWidth, int valueWidth, int height);

    // A rule's numbering cycle as a group found or made in parent under groupName: the combo
    // "number_type" (按年循环, 按月循环, 按天循环) and the current sequence "seq", in one row at
    // (x, y); the group.
    static CControlItem* AddNumberTypeCombo(CControlItem* parent, const char* groupName, int x, int y,
                                            int labelWidth, int valueWidth, int height);
    // The fourteen number formats as buttons named by their preset code, found or made in
    // parent, one under the other from (x, y); the y below the last.
    static int AddNumberPresetButtons(CControlItem* parent, int x, int y, int width, int height);

    // The save request as it would go out now; false (with a warning, the field put back) when a
    // rule's number field holds no number.
    [[nodiscard]] bool BuildSaveRequest(CAPPParamItem& request);
    // The branch whose rules the form shows.
    [[nodiscard]] const CString& ShownBranch() const { return m_shownBranch; }

  protected:
    // The wheel anywhere over the form scrolls its host; a click on the form takes the focus
    // from a drop-down, so the next wheel turns reach the form and not the box.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

  private:
    // The rule rows the user's rights show, from y on; the y below them.
    int LayoutNumberRules(int y);
    // The section of that name, made once in the sections' type.
    CControlItem* Section(const char* name);
    // The option groups and options, from y on; the top of the last row.
    int LayoutOptions(int y);
    CControlItem* PlaceOption(CControlItem* section, const BusinessOption& option, int y);
    void AddOptionChoices(CControlItem* item, const BusinessOption& option);
    void LayoutLocalRow(int top);

    void ApplyNumberRules(CAPPParamItem* rules);
    void ApplyOptions(CAPPParamItem* rows);
    void CollectNumberRules(CAPPParamItem* target);
    void CollectOptions(CAPPParamItem* target);
    // False when a changed number field of a rule holds no number: warned, put back, unmarked.
    bool CheckRuleNumbers();

    // The marks of the rule fields and the option items.
    void MarkRuleField(CControlItem* item);
    void MarkOption(CControlItem* item);
    // A ticked 公司单号 leaves only itself usable in its row.
    void LockRuleRow(CControlItem* useCompany);

    // Requests carry the branch they were sent for; a reply for another one is dropped.
    int m_rulesSeq = 0;
    CString m_queryBranch;
    CString m_saveBranch;
    CString m_shownBranch;
};

// True when the user holds any of the rights in "a|b": the rule rows and options the form shows.
[[nodiscard]] bool HoldsAnyRight(const char* rights);
