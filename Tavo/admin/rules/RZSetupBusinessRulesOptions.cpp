// The business options of the business-rules form: the groups and the options the user's rights
// (or an offline login) show, each started from the session's current value, the rows of a reply
// shown in them, their change marks, and the changed ones written into a save request.

#include "Tavo/admin/DialogItems.h"
#include "Tavo/admin/rules/BusinessOptionTable.h"
#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"
#include "Tavo/admin/rules/UiVariantChoices.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// The checks run in order and the first that settles the matter returns, so an option shown by its
// empty rights or by an offline login never reaches the test of the company's business type.
bool OptionShown(const BusinessOption& option)
{
    if (*option.rights == '\0')
        return true;
    if (option.offline && SessionIsOffline())
        return true;
    if (!HoldsAnyRight(option.rights))
        return false;
    // The outbound waybill of a stock-out is offered to companies of the IWD business only.
    if (std::string(option.key) == "wms_out_to_shipping_order")
        return SessionOrDefaults().companyBusinessType == "IWD";
    return true;
}

// The option of that name directly in the section (a combo's entries are its own children).
CControlItem* FindSectionOption(const CControlItem* section, const char* key)
{
    for (CControlItem* child : section->GetChildren()) {
        if (child->name == key)
            return child;
    }
    return nullptr;
}

// None leaves the list empty, so such a combo gets no entry except the "定制" one, if the option
// asks for it.
void FillVariantList(VariantList list, CAPPParamItem* choices)
{
    switch (list) {
    case VariantList::Order:
        FillOrderUiChoices(choices);
        break;
    case VariantList::ShippingOrder:
        FillShippingOrderUiChoices(choices);
        break;
    case VariantList::Dispatch:
        FillDispatchUiChoices(choices);
        break;
    case VariantList::FleetDispatch:
        FillFleetDispatchUiChoices(choices);
        break;
    case VariantList::WmsOrder:
        FillWmsOrderUiChoices(choices);
        break;
    case VariantList::None:
        break;
    }
}

} // namespace

// Returns the top of the last line placed, not the y below it: with a row height of 30, three
// lines from y = 100 have their tops at 100, 130 and 160, and 160 is returned. A caller that goes
// on below has to add a row height itself.
int CRZSetupBusinessRulesSubDlg::LayoutOptions(int y)
{
    CControlItem* section = Section(kOptionsSection);
    int lastTop = y;
    for (const BusinessOption& option : BusinessOptions()) {
        // Title bars belong to the dialog itself and show whatever the user's rights are; the
        // options are children of the section, which is where ApplyOptions and CollectOptions look
        // for them.
        if (option.kind == OptionKind::Title) {
            CControlItem* bar = FindItem(option.key);
            if (bar == nullptr) {
                bar = NewTextItem(option.key, "title_bar", option.caption);
                bar->name_font_size = 11;
                bar->name_font_weight = 500;
                bar->text_color = kPaletteOrangeRedText;
                bar->grid_color = kPaletteGrey192GridLine;
                bar->line_color = kPaletteGrey200Line;
                bar->namealign = kAlignBottom | kAlignLeft;
                bar->fmt |= kFmtTransparent;
                AddItem(bar);
            }
            bar->name_rc.SetRect(kMargin, y, 1120, y + kRowHeight);
            bar->value_rc = bar->name_rc;
        } else {
            if (!OptionShown(option))
                continue;
            (void)PlaceOption(section, option, y);
        }
        lastTop = y;
        y += kRowHeight;
    }
    return lastTop;
}

CControlItem* CRZSetupBusinessRulesSubDlg::PlaceOption(CControlItem* section, const BusinessOption& option,
                                                       int y)
{
    // An option made once stays; a later list of the same key only places it anew.
    CControlItem* item = FindSectionOption(section, option.key);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = option.key;
        item->displayname = option.caption;
        item->db_type = option.dbType;
        item->type = option.kind == OptionKind::Edit ? "edit" : "combo";
        item->namealign = kAlignRight;
        // An fmt given in the table wins over the kind's usual one, for edits and combos alike.
        item->fmt = option.fmt != 0 ? option.fmt : option.kind == OptionKind::Edit ? 0x1000 : 0x1202;
        if (option.kind == OptionKind::Variant)
            item->length = 16;
        if (option.kind == OptionKind::Constant) {
            SetConstantLookup(item, option.constantType, 0);
            if (std::string(option.key) == "unit_of_volume") {
                item->namealign |= kAlignComboOptions;
                item->valuealign |= kAlignComboOptions;
            }
        }
        if (option.kind == OptionKind::Branch) {
            item->table_name = "DEPARTMENT";
            item->table_code_item_name = "id";
            item->table_descr_item_name = "name";
        }
        const std::string key(option.key);
        // Each case sets default_value, but only the last also sets value, so only those options
        // start out filled; the other two stay blank until a value is set, as ApplyOptions does.
        if (option.fixedZero) {
            item->default_value = "0";
        } else if (key == "billing_window") {
            // Shown from the first reload on.
            item->default_value = SessionOrDefaults().OptionText(option.key);
        } else {
            item->default_value = SessionOrDefaults().OptionText(option.key);
            item->value = item->default_value;
        }
        if (!section->AddChild(item)) {
            delete item;
            return nullptr;
        }
        // Comes after AddChild because a refused item is deleted, and inside this block so that
        // placing an existing option again does not list its choices twice.
        AddOptionChoices(item, option);
    }
    item->name_rc.SetRect(kMargin, y, 210, y + kRowHeight);
    // The box starts at 210, so the 210 added at the end cancels out and its width is kFormWidth -
    // 2 * kMargin - 639.
    item->value_rc.SetRect(210, y, kFormWidth - 2 * kMargin - 639 + 210, y + kRowHeight);
    return item;
}

// Adds entries for the kinds Combo and Variant only; edits, constants and branches leave without
// any.
void CRZSetupBusinessRulesSubDlg::AddOptionChoices(CControlItem* item, const BusinessOption& option)
{
    if (option.kind == OptionKind::Combo) {
        const std::string key(option.key);
        // Only the text differs: without the right rz_s_order_mg, code "1" of these two options
        // reads 同步到订单, but the value stored and sent is still "1".
        const bool expenseSync =
            key == "advanced_fee_to_shipping_order" || key == "warehouse_in_fee_to_shipping_order";
        for (const OptionChoice& choice : option.choices) {
            const char* text = choice.text;
            // Without waybills the expenses go to the orders.
            if (expenseSync && std::string(choice.code) == "1" && !HasPermission("rz_s_order_mg"))
                text = "同步到订单";
            (void)item->AddItem(choice.code, text, nullptr, nullptr, nullptr, 0);
        }
        return;
    }
    if (option.kind != OptionKind::Variant)
        return;
    CAPPParamItem choices;
    FillVariantList(option.variants, &choices);
    while (CAPPParamItem* node = choices.PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> entry(node);
        // The text is converted to GBK like the other captions of the form, while the name goes in
        // unchanged, because it is the code that gets stored.
        const std::string text = platform::Utf8ToGbkString(entry->GetChildValue("descr"));
        (void)item->AddItem(entry->GetChildValue("name").c_str(), text.c_str(), nullptr, nullptr, nullptr, 0);
    }
    if (option.custom)
        (void)item->AddItem("custom", "定制", nullptr, nullptr, nullptr, 0);
}

// rows must not be null and is emptied in any case: even without a section each row is taken out
// and freed. Names without an option in the section are passed over, and of two rows with one name
// the later value stays.
void CRZSetupBusinessRulesSubDlg::ApplyOptions(CAPPParamItem* rows)
{
    CControlItem* section = FindItem(kOptionsSection);
    while (CAPPParamItem* node = rows->PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> row(node);
        const std::string name = row->GetChildValue("name");
        if (section == nullptr || name.empty())
            continue;
        if (CControlItem* option = FindSectionOption(section, name.c_str()))
            option->SetValue(CString(row->GetChildValue("value").c_str()));
    }
}

void CRZSetupBusinessRulesSubDlg::MarkOption(CControlItem* item)
{
    const CString live = item->GetValue();
    if (item->name == "billing_window") {
        // atoi gives 0 for an empty text or one that does not start with a number, so only a real
        // negative such as "-3" is turned back. The old value is then shown again and the mark
        // cleared, so nothing of it is saved.
        if (std::atoi(live.GetString()) < 0) {
            item->ShowValue(item->value);
            item->SetModified(FALSE);
            ShowWarning("输入天数不能小于0");
            return;
        }
        item->SetModified(std::atoi(live.GetString()) != std::atoi(item->value.GetString()) ? TRUE : FALSE);
        return;
    }
    // Compared as numbers, so "07" against a stored "7" is no change; options of the other types
    // are compared as text.
    if (item->db_type == ValueKind::Int) {
        item->SetModified(std::atoll(live.GetString()) != std::atoll(item->value.GetString()) ? TRUE : FALSE);
        return;
    }
    item->SetModified(live != item->value ? TRUE : FALSE);
}

// Sends only options marked as changed, each as one row of type, name and value; for
// billing_window set to 15 these are "config", "billing_window" and "15". The marks stay set, so a
// second call without a reset would send the same rows again.
void CRZSetupBusinessRulesSubDlg::CollectOptions(CAPPParamItem* target)
{
    const CControlItem* section = FindItem(kOptionsSection);
    if (section == nullptr)
        return;
    for (const CControlItem* option : section->GetChildren()) {
        if (option->modified != 1)
            continue;
        // An untyped "item" is an element, so the rows travel as a list however many there are.
        CAPPParamItem* row = target->AddChild("item", "");
        row->AddChild("type", "config");
        row->AddChild("name", option->name.str());
        row->AddChild("value", option->GetValue().str());
    }
}
