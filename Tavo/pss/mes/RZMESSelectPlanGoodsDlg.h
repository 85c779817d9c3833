#pragma once
// CRZMESSelectPlanGoodsDlg: "选择生产商品", where a new production plan starts: the goods item to
// produce, chosen from the warehouse goods page by page, and the quantity to produce. OK takes
// them into the picker's record (number, name, quantity) for the plan list, which opens the
// plan editor with them; without a goods row or with a quantity that is not above zero, OK says
// so and the picker stays open.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZMESSelectPlanGoodsDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "mes_plan_goods_list";
    static constexpr const char* kQuantity = "quantity";
    static constexpr const char* kNoGoods = "请选择要生产的商品！";
    static constexpr const char* kBadQuantity = "生产数量须为大于0的数字，请重新输入！";

    explicit CRZMESSelectPlanGoodsDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    // The goods of the warehouse, as the other goods pickers ask for them.
    void AddQueryType(CAPPParamItem* params) override;
    // Enter or a double click on a goods row moves on to the quantity.
    void OnListActivate(int code, int listId) override;
    // OK (1911) takes the goods and the quantity, or says what is missing.
    int OnCommandId(int code, int id) override;

    // The current goods row and the typed quantity into the record; false, with the warning
    // shown, when either is missing or wrong.
    bool TakeChoice();
    // A quantity to produce as the plan carries it ("4", "2.5"); empty when the text is not a
    // number above zero with at most six decimals (within 64 bits at six decimals).
    [[nodiscard]] static CString PlanQuantityText(const CString& typed);

  private:
    void BuildForm();
};
