// The editor's form: the department's designed layout (print type "s_order_ui") adapted to the
// editor, else the built-in layout, then one completion pass that binds both.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "src/text/StrUtil.h"

#include <string>
#include <utility>

namespace
{

// Forwards to the three-argument overload with 0 as the flags. Callers in this file set the format
// bits they need on fmt themselves, whereas AddGoodsList passes them in the call.
void SetConstantLookup(CControlItem* item, const char* type)
{
    SetConstantLookup(item, type, 0);
}

// Writes the three lookup strings together, so nothing of an earlier lookup stays in them.
// CompleteTerms passes three empty strings to take a transport_type that is not a combo off its
// table.
void SetLookup(CControlItem* item, const char* table, const char* key, const char* display)
{
    item->table_name = table;
    item->table_code_item_name = key;
    item->table_descr_item_name = display;
}

// The goods list of a form: the item named or aliased like it.
CControlItem* FindGoodsList(CControlItem* root)
{
    // Only direct children are looked at, and the first match wins. Without a goods list the
    // result is nullptr, and both callers then return with the rest of the form as it is.
    for (CControlItem* child : root->GetChildren()) {
        if (child->name == CRZTMSShippingOrderDlg::kGoodsList ||
            child->alias == CRZTMSShippingOrderDlg::kGoodsList)
            return child;
    }
    return nullptr;
}

// The unit's shown name for a goods column caption: "重量(吨)" and the like.
void AddUnitToCaption(CControlItem* column, const char* plain, const char* type, const CString& unit)
{
    // The description becomes GBK before it joins displayname. The unit is appended to whatever
    // caption is there, so this may run only once per column: a second call would turn "重量(吨)"
    // into "重量(吨)(吨)". An empty caption first gets the plain text.
    const CString text = ToGbk(WaybillSession().GetConstantDescr(type, unit));
    column->displayname =
        (column->displayname.IsEmpty() ? CString(plain) : column->displayname) + "(" + text + ")";
}

} // namespace

// Makes a loaded design usable as the editor's form: sizes the dialog around it, takes column
// types from the UI table and sets up the goods list. BuildForm runs it before CompleteForm, whose
// steps read the m_designRect set here.
void CRZTMSShippingOrderDlg::AdaptDesignedLayout(CControlItem* root)
{
    m_designRect = root->value_rc;
    root->name_font_size = 0;
    root->value_font_size = 0;
    const int width = m_designRect.Width();
    int height = m_designRect.Height() + m_captionHeight + 2 * m_buttonMargin[1];
    const int formHeight = m_designRect.Height();
    // Only the design's size counts from here on; an offset from the origin is dropped.
    // ShrinkTallForm reads the height and CompleteDatesAndLimits the width.
    m_designRect.SetRect(0, 0, width, formHeight);
    const int lowest = CControlItem::MaxBottom(root, 0);
    // Fields may reach below the design's own rectangle, so the dialog grows to fit the lowest
    // one. With a design 600 high, a caption of 30 and margins [1] = 10 and [3] = 60, height
    // starts at 650. A lowest edge of 580 needs 580 + 60 + 30 = 670, so height becomes 680, one
    // top margin more.
    if (lowest + m_buttonMargin[3] + 30 > height)
        height = lowest + m_buttonMargin[3] + 30 + m_buttonMargin[1];
    SetDialogSize(width, height);
    // The UI table decides length and database type wherever it has a column of the same name. A
    // field it does not know keeps what the design gave it, and without the table the whole step
    // is skipped.
    if (const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order")) {
        for (CControlItem* child : root->GetChildren()) {
            if (const CControlItem* column = table->FindColumn(child->name.str())) {
                child->length = column->length;
                child->db_type = column->db_type;
            }
        }
    }
    CControlItem* list = FindGoodsList(root);
    if (list == nullptr)
        return;
    list->table_name = kGoodsList;
    list->ui_table = kGoodsList;
    list->type = "list";
    list->db_type = "table";
    // AddGoodsList gives the built-in list the same alias and line colour, so later code meets a
    // similar list from either layout.
    list->alias = "l";
    list->displayname.Empty();
    list->fmt |= kFmtNumeric | kFmtReadOnly | kFmtFramed | kFmtNoSequence;
    list->line_color = kPaletteGrey210Line;
    GetOrAddTableContainer(*list);
    // With this option on, goods and package names are typed freely in an edit box. Otherwise they
    // become combos that look the name up in their own tables.
    const bool plain = WaybillSession().notMemoryGoodsNamePackage;
    for (CControlItem* column : list->GetChildren()) {
        column->fmt |= kFmtColumnNoSorting;
        const std::string name = column->name.str();
        if (name == "volume" || name == "weight") {
            column->db_type = "float";
            column->length = 12;
        } else if (name == "weight_price" || name == "volume_price") {
            column->db_type = "price";
            column->length = 12;
        } else if (name == "goods_remark") {
            column->db_type = "string";
            column->length = 255;
        } else if (name == "package_name" || name == "goods_name") {
            // Only package_name gets its type and length here. The length of goods_name is set to
            // 128 in CompleteGoodsColumns, which serves both layouts.
            if (name == "package_name") {
                column->db_type = "string";
                column->length = 64;
            }
            column->type = plain ? "edit" : "combo";
            if (!plain)
                SetLookup(column, name == "goods_name" ? "RZ_GOODS_NAME" : "RZ_PACKAGE_NAME", "id", "name");
        } else if (name == "pickup_warehouse" || name == "delivery_warehouse") {
            // Warehouse names stay lookup combos whatever the option for goods and package names
            // says.
            column->type = "combo";
            SetLookup(column, "RZ_WAREHOUSE_NAME", "id", "name");
        } else if (name == "cargo_nature") {
            column->name = "goods_nature";
        } else if (name == "unit_of_weight" || name == "unit_of_volume") {
            column->namealign |= kAlignComboOptions;
        } else if (name == "goods_nature") {
            SetConstantLookup(column, "goods_nature");
        }
    }
}

// Makes a party field and its history button agree with the session option. It finds the button by
// its command in the dialog's items, not in the form root, so the result does not depend on which
// layout made the field. A missing field is ignored.
void CRZTMSShippingOrderDlg::PlaceHistoryButton(CControlItem* field, int command)
{
    if (field == nullptr)
        return;
    CControlItem* existing = FindItemById(command);
    // History is switched off: the button is detached from the dialog before it is deleted, so no
    // pointer to it stays in the item list. The flag and the alternative rectangle are cleared
    // together, since one describes the other.
    if (WaybillSession().notShowConsignmentHistory) {
        if (existing != nullptr) {
            RemoveItem(existing);
            delete existing;
        }
        field->fmt &= ~kFmtAltValueRect;
        field->alt_value_rc.SetRectEmpty();
        return;
    }
    // A button that already carries this command stays where it is, and so does the field's
    // rectangle. Without this test, running the completion again would add a second button.
    if (existing != nullptr)
        return;
    field->fmt |= kFmtAltValueRect;
    field->alt_value_rc = field->value_rc;
    // The field gives up a tenth of its width plus 10 pixels: one 400 wide loses 400 / 10 + 10 =
    // 50. The button starts at the new right edge and is centred on the row, so in a row 30 high
    // it sits (30 - 22) / 2 = 4 below the top.
    field->alt_value_rc.right -= field->value_rc.Width() / 10 + 10;
    const int top = field->value_rc.top + (field->value_rc.Height() - 22) / 2;
    AddButtonItem("small_button", "发货历史", command, field->alt_value_rc.right, top, 72, 22);
}

// Turns the consignor and consignee fields into address-book combos. The consignor's name is
// handled by itself because it depends on the account; the other seven follow the table. Fields
// the form does not have are skipped.
void CRZTMSShippingOrderDlg::CompleteAddressFields(CControlItem* root)
{
    struct Book {
        const char* name;
        const char* display;
        UINT flags;
        // Columns for the combo, separated by "|". The field's own column stands first in each
        // entry, followed by the other details of the same party.
        const char* columns;
    };
    const Book books[] = {
        {"consignee_name", "consignee_name", 0x10040000,
         "consignee_name|consignee_contact|consignee_phone|consignee_address"},
        {"consignor_contact", "consignor_contact", 0x40000,
         "consignor_contact|consignor_phone|consignor_name|consignor_address"},
        {"consignee_contact", "consignee_contact", 0x40040000,
         "consignee_contact|consignee_phone|consignee_name|consignee_address"},
        {"consignor_phone", "consignor_phone", 0x40040000,
         "consignor_phone|consignor_name|consignor_contact|consignor_address"},
        {"consignee_phone", "consignee_phone", 0x40040000,
         "consignee_phone|consignee_name|consignee_contact|consignee_address"},
        {"consignor_address", "consignor_address", 0x40000,
         "consignor_address|consignor_name|consignor_contact|consignor_phone"},
        {"consignee_address", "consignee_address", 0x40000,
         "consignee_address|consignee_name|consignee_contact|consignee_phone|customer_name"},
    };
    if (CControlItem* consignor = root->FindItemSz("consignor_name")) {
        // A customer account sees its consignor name as read-only text; other accounts pick the
        // name from a combo.
        if (IsCustomerAccount()) {
            consignor->type = "edit";
            consignor->fmt |= kFmtReadOnly;
            consignor->value_color = kPaletteRequiredCaption;
        } else {
            consignor->type = "combo";
            consignor->fmt |= kFmtComboUp;
            consignor->fmt2 |= kFmt2OrderCombo | kFmt2LookupCombo;
        }
        // The table name already on the field is passed back in, so only the key and display
        // columns change.
        SetLookup(consignor, consignor->table_name.GetString(), "id", "consignor_name");
        GetOrAddTableContainer(*consignor);
    }
    for (const Book& book : books) {
        CControlItem* item = root->FindItemSz(book.name);
        if (item == nullptr)
            continue;
        item->type = "combo";
        // The consignee name alone loses its type column, so that no filter taken over from the
        // design narrows this lookup.
        if (std::string(book.name) == "consignee_name")
            item->table_type_item_name.Empty();
        item->table_code_item_name = "id";
        item->table_descr_item_name = book.display;
        item->fmt |= book.flags;
        // For these combos default_value carries the column list, not a value to show. It replaces
        // the record value that LayoutContext::Place put there for the built-in form.
        item->default_value = book.columns;
        GetOrAddTableContainer(*item);
    }
}

// Gives the goods columns their final captions, types and lengths, whichever layout produced the
// list. It runs after the layout step, so what it sets here wins over what that step chose.
void CRZTMSShippingOrderDlg::CompleteGoodsColumns(CControlItem* root, bool exists)
{
    CControlItem* list = FindGoodsList(root);
    if (list == nullptr)
        return;
    CSession& session = WaybillSession();
    // A saved waybill keeps the unit it was entered with, even if the session's unit has changed
    // since. A new one, or a saved one with an empty unit, takes the session's. Volume follows the
    // same rule.
    const CString weightUnit = exists && !m_record.GetValue("unit_of_weight").IsEmpty()
                                   ? m_record.GetValue("unit_of_weight")
                                   : session.unitOfWeight;
    const CString volumeUnit = exists && !m_record.GetValue("unit_of_volume").IsEmpty()
                                   ? m_record.GetValue("unit_of_volume")
                                   : session.unitOfVolume;
    for (CControlItem* column : list->GetChildren()) {
        const std::string name = column->name.str();
        if (name == "weight" || name == "volume") {
            const bool weight = name == "weight";
            AddUnitToCaption(column, weight ? "重量" : "体积", weight ? "weight" : "volume",
                             weight ? weightUnit : volumeUnit);
            // Only volume is forced to an edit box; weight keeps the kind its layout gave it.
            if (!weight)
                column->type = "edit";
            column->fmt |= kFmtNumeric;
            column->db_type = "float";
            column->length = 12;
        } else if (name == "unit_of_piece") {
            column->length = 16;
            SetConstantLookup(column, "piece");
            column->fmt |= kFmtCoded;
        } else if (name == "piece") {
            // A caption from the layout is kept, such as "数量(件)" in the built-in list. The type is
            // not: pieces become whole numbers here, although AddGoodsList first declares the
            // column as float.
            if (column->displayname.IsEmpty())
                column->displayname = "件数";
            column->fmt |= kFmtNumeric;
            column->db_type = "int";
            column->length = 12;
        } else if (name == "freight" || name == "cost_of_goods" || name == "insurance" ||
                   name == "pickup_fee" || name == "delivery_fee" || name == "loading_fee" ||
                   name == "unloading_fee") {
            column->fmt |= kFmtNumeric;
        } else if (name == "price_type" && column->type == ControlKind::Combo) {
            // Clearing the select-first bit and allowing an empty entry lets a line stay without a
            // price type. Otherwise it would take the first one unasked. Columns that are not
            // combos are left alone.
            column->fmt = (column->fmt & ~kFmtComboSelectFirst) | kFmtReadOnly | kFmtComboEmptyEntry;
        } else if (name == "goods_name") {
            column->length = 128;
        }
    }
}

// Makes sure the form has the fields the record needs even when the layout does not show them, so
// a sparse design still carries weights, units, state and totals.
void CRZTMSShippingOrderDlg::CompleteHiddenFields(CControlItem* root)
{
    CSession& session = WaybillSession();
    // Sets up one unit field. With fixed units a combo turns into read-only text and other kinds
    // keep theirs; with free units the field becomes a combo. In both cases it holds a code from
    // the constants and starts with the session's unit.
    const auto unitRule = [&](const char* name, const char* type, const CString& unit) {
        CControlItem* item = root->FindItemSz(name);
        if (item == nullptr)
            return;
        if (session.unitFixed) {
            if (item->type == ControlKind::Combo) {
                item->type = "edit";
                item->fmt |= kFmtReadOnly;
            }
        } else {
            item->type = "combo";
        }
        SetConstantLookup(item, type);
        item->fmt |= kFmtCoded;
        item->value = unit;
        if (std::string(name) == "unit_of_volume") {
            item->namealign |= kAlignComboOptions;
            item->valuealign |= kAlignComboOptions;
        }
    };
    FieldOrAdded(*root, "global_number", "string");
    FieldOrAdded(*root, "goods_name", "string");
    FieldOrAdded(*root, "package_name", "string");
    FieldOrAdded(*root, "weight", "float");
    FieldOrAdded(*root, "actual_weight", "float");
    FieldOrAdded(*root, "unit_of_weight", "string");
    // The field has to exist before the rule runs, because unitRule returns without doing anything
    // when the name is not found. The volume unit below needs the same order.
    unitRule("unit_of_weight", "weight", session.unitOfWeight);
    FieldOrAdded(*root, "volume", "float");
    FieldOrAdded(*root, "actual_volume", "float");
    FieldOrAdded(*root, "unit_of_volume", "string");
    unitRule("unit_of_volume", "volume", session.unitOfVolume);
    for (const char* text : {"op_name", "param1", "param2"}) {
        if (CControlItem* item = root->FindItemSz(text))
            item->db_type = "string";
    }
    FieldOrAdded(*root, "piece", "int");
    FieldOrAdded(*root, "is_invalid", "bool");
    // A field the layout shows keeps its kind; only one without a kind is set to "null".
    // batch_count is treated the same way.
    if (CControlItem* state = FieldOrAdded(*root, "shipping_order_state", "string");
        state && state->type.IsEmpty())
        state->type = "null";
    // The test comes first so that a total already on the form keeps its kind and children.
    // AddPaymentRows has by then given the built-in total its fee items, and adding them here as
    // well would double them.
    if (root->FindItemSz("total_fee") == nullptr) {
        CControlItem* total = FieldOrAdded(*root, "total_fee", "money");
        total->type = "null";
        AddShippingOrderFeeItems(total);
    }
    if (CControlItem* batch = FieldOrAdded(*root, "batch_count", "int"); batch && batch->type.IsEmpty())
        batch->type = "null";
    if (CControlItem* insurance = root->FindItemSz("need_insurance"))
        insurance->fmt |= kFmtCoded;
    else
        FieldOrAdded(*root, "need_insurance", "bool");
    FieldOrAdded(*root, "policy_bill_id", "int");
}

// Moves the heading from the form root to the dialog's own items. CompleteForm runs it before its
// last loop over the root's children, so that loop no longer meets the title.
void CRZTMSShippingOrderDlg::MoveTitleToDialog(CControlItem* root)
{
    const CString title = ToGbk(WaybillSession().departmentTitle);
    root->displayname.Empty();
    CControlItem* item = root->FindItemSz("title");
    if (item != nullptr) {
        // The item is detached from the root before the dialog takes it, so it never has two
        // parents. If the root has none, a title already in the dialog is used again, and only
        // when both lack one is a new item made.
        root->RemoveChild(item);
        AddItem(item);
    } else if ((item = FindItem("title")) == nullptr) {
        item = new CControlItem;
        item->name = "title";
        item->type = "text";
        AddItem(item);
    }
    item->tab_order = -1;
    // A title that came with text keeps it. An empty one is built from the department: a title
    // "ABC" gives "ABC运输委托单". The displayname is GBK, so value gets a UTF-8 copy.
    if (item->displayname.IsEmpty()) {
        item->displayname = title + "运输委托单";
        item->value = ToUtf8(item->displayname);
    }
}

void CRZTMSShippingOrderDlg::ShrinkTallForm(CControlItem* root)
{
    // 1: a form taller than its room gives up 20 px of its tracking and seal boxes.
    const int room = m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 2 * m_frameWidth;
    // Up to 4 pixels of excess are tolerated. With 650 of room a form 654 high stays as it is and
    // one of 655 is shortened. The cut is a single 20 pixels, however large the excess.
    if (room + 4 < m_designRect.Height()) {
        CControlItem* first = nullptr;
        for (const char* name : {"track_info", "consignor_sign", "consignee_sign"}) {
            if (CControlItem* item = root->FindItemSz(name)) {
                item->name_rc.bottom -= 20;
                item->value_rc.bottom -= 20;
                if (first == nullptr)
                    first = item;
            }
        }
        // The edge passed here is the bottom after the cut, taken from the first box found in the
        // order of the names above, not from the highest on the form. The -20 closes the gap the
        // cut has left.
        if (first != nullptr)
            root->ShiftRectsBelow(first->name_rc.bottom, -20);
    }
}

void CRZTMSShippingOrderDlg::CompleteKeysAndPricing(CControlItem* root)
{
    // 2, 3: the keys and links a save carries.
    FieldOrAdded(*root, "site_type", "string");
    // Only a department_id added here takes its value from the record; one the layout already has
    // is not touched.
    if (root->FindItemSz("department_id") == nullptr)
        FieldOrAdded(*root, "department_id", "id")->value = m_record.GetValue("department_id");
    FieldOrAdded(*root, "id", "id");
    AddDepartmentItem(root);
    FieldOrAdded(*root, "custom_classify", "string")->default_value = "temp";
    FieldOrAdded(*root, "origin_order_id", "id");
    FieldOrAdded(*root, "origin_order_type", "string");
    // Gives the code a square of 80 by 80. This replaces the rectangle from AddWaybillHeading,
    // which starts 10 pixels lower and is only 70 high.
    if (CControlItem* qr = root->FindItemSz("weixin_qr_code"))
        qr->value_rc.SetRect(12, 10, 92, 90);
    // 5: pricing of the whole waybill.
    if (root->FindItemSz("price_type") == nullptr) {
        CControlItem* priceType = FieldOrAdded(*root, "price_type", "string");
        SetConstantLookup(priceType, "price_type");
        priceType->fmt |= kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly;
    }
    FieldOrAdded(*root, "price", "float");
    if (root->FindItemSz("split_type") == nullptr) {
        CControlItem* split = FieldOrAdded(*root, "split_type", "string");
        SetConstantLookup(split, "split_type");
        split->fmt |= kFmtCoded;
    }
}

void CRZTMSShippingOrderDlg::CompleteDatesAndLimits(CControlItem* root)
{
    CSession& session = WaybillSession();
    // 6: dates.
    const int dateWidth = (m_designRect.Width() - 100) / 12 * 3 - 20;
    if (CControlItem* accept = root->FindItemSz("accept_date")) {
        if (session.acceptDateHasTime) {
            accept->type = "datetime";
            accept->value_rc.right = accept->value_rc.left + dateWidth;
        } else {
            accept->type = "date";
        }
        // The proposed date is shifted by the configured number of days. It replaces any default
        // the layout took from the record.
        accept->default_value = DateTimeAfterDays(DialogEnvironment().GetAcceptDateDelta());
    }
    if (CControlItem* expected = root->FindItemSz("expect_arrived_time")) {
        expected->type = session.preTimeHasTime ? "datetime" : "date";
        if (session.preTimeHasTime)
            expected->value_rc.right = expected->value_rc.left + dateWidth;
    }
    // 7: limits are the server's; never on the form.
    for (const char* limit : {"dispatch_limit", "receipt_limit", "payment_limit"}) {
        // The root must let go of the item before it is deleted, or its child list would keep a
        // dangling pointer.
        if (CControlItem* item = root->FindItemSz(limit)) {
            root->RemoveChild(item);
            delete item;
        }
    }
    FieldOrAdded(*root, "receipt_descr", "string")->db_type = "string";
    CControlItem* op = FieldOrAdded(*root, "op", "string");
    op->db_type = "string";
    op->default_value = session.userName;
    for (const char* paid : {"is_rebate_paid", "is_info_paid"}) {
        CControlItem* item = root->FindItemSz(paid);
        // Entries are added only to a combo that has none, so choices from the design survive.
        // There are three states: "0" is blank, "1" is paid and "2" is unpaid, so "0" must not be
        // read as unpaid.
        if (item != nullptr && item->type == ControlKind::Combo && item->GetChildCount() == 0) {
            item->AddItem("0", "", nullptr, nullptr, nullptr, 0);
            item->AddItem("1", "已付", nullptr, nullptr, nullptr, 0);
            item->AddItem("2", "未付", nullptr, nullptr, nullptr, 0);
        }
    }
}

void CRZTMSShippingOrderDlg::CompleteTerms(CControlItem* root, bool exists)
{
    // 10-15: the terms of the waybill, picked from their constants.
    if (CControlItem* settlement = root->FindItemSz("settlement_type")) {
        settlement->type = "combo";
        SetConstantLookup(settlement, "settlement_type");
        // The mask removes select-first before the other bits are set, and the default is cleared
        // below. No settlement type is therefore proposed, neither the first entry nor one from
        // the layout. The receipt type gets the same treatment.
        settlement->fmt =
            (settlement->fmt & ~kFmtComboSelectFirst) | kFmtReadOnly | kFmtComboEmptyEntry | kFmtCoded;
        settlement->default_value.Empty();
        settlement->value_color = kPaletteRequiredCaption;
    }
    if (CControlItem* item = root->FindItemSz("is_info_fee_paid")) {
        item->fmt = (item->fmt & ~kFmtComboSelectFirst) | kFmtComboEmptyEntry | kFmtCoded;
        item->default_value.Empty();
    }
    if (CControlItem* project = root->FindItemSz("project_name");
        project && project->type == ControlKind::Combo)
        project->fmt = (project->fmt & ~kFmtComboSelectFirst) | kFmtComboEmptyEntry;
    if (CControlItem* receipt = root->FindItemSz("receipt_type")) {
        receipt->type = "combo";
        SetConstantLookup(receipt, "receipt_type");
        receipt->default_value.Empty();
        receipt->fmt =
            (receipt->fmt & ~kFmtComboSelectFirst) | kFmtReadOnly | kFmtComboEmptyEntry | kFmtCoded;
    }
    // Only an invoice field without a default may start blank; a default set by the design is
    // respected.
    if (CControlItem* invoice = root->FindItemSz("need_invoice"); invoice && invoice->default_value.IsEmpty())
        invoice->fmt = (invoice->fmt & ~kFmtComboSelectFirst) | kFmtComboEmptyEntry;
    if (CControlItem* rate = root->FindItemSz("tax_rate"))
        SetConstantLookup(rate, "tax_rate");
    if (CControlItem* invoice = root->FindItemSz("make_invoice"); invoice && invoice->default_value.IsEmpty())
        invoice->default_value = "1";
    if (CControlItem* transport = root->FindItemSz("transport_type")) {
        transport->default_value.Empty();
        if (transport->type == ControlKind::Combo) {
            SetConstantLookup(transport, "transport_type");
            transport->fmt =
                (transport->fmt & ~kFmtComboSelectFirst) | kFmtReadOnly | kFmtComboEmptyEntry | kFmtCoded;
        } else {
            // A transport type that is not a combo loses its whole lookup, filter included. Its
            // fmt is assigned and not merged, so every flag from the design goes except the frame.
            SetLookup(transport, "", "", "");
            transport->table_type_item_name.Empty();
            transport->table_type_item_value.Empty();
            transport->fmt = kFmtFramed;
        }
    }
    if (CControlItem* delivery = root->FindItemSz("delivery_type")) {
        delivery->db_type = "string";
        SetConstantLookup(delivery, "delivery_type");
        delivery->value_color = kPaletteRequiredCaption;
        const CString state = m_record.GetValue("shipping_order_state");
        // At the destination site the delivery type is locked once the goods have arrived or are
        // being delivered. A saved record with site_type "dest" and state "arrived" gets a
        // read-only field; in any other state a combo stays open for choice.
        if (exists && m_record.GetValue("site_type") == "dest" &&
            (state == "delivery" || state == "arrived")) {
            delivery->type = "edit";
            delivery->fmt |= kFmtReadOnly;
        } else if (delivery->type == ControlKind::Combo) {
            delivery->default_value.Empty();
            delivery->fmt = (delivery->fmt & ~kFmtComboSelectFirst) | kFmtReadOnly | kFmtComboEmptyEntry;
        }
        // Set for both outcomes, because the locked field holds a code just as the combo does.
        delivery->fmt |= kFmtCoded;
    }
    FieldOrAdded(*root, "is_closed", "bool");
    FieldOrAdded(*root, "is_rebate_closed", "bool");
}

void CRZTMSShippingOrderDlg::CompleteSigners(CControlItem* root)
{
    CSession& session = WaybillSession();
    // 17-19: who signs and who entered it.
    if (IsCustomerAccount()) {
        if (CControlItem* siger = root->FindItemSz("consignor_siger"))
            siger->default_value = siger->value = session.customerContact;
        // Only a new waybill takes the customer's own name, contact and phone. An existing one
        // keeps the consignor it was saved with, while the signer above is filled in either case.
        if (m_editNew) {
            if (CControlItem* name = root->FindItemSz("consignor_name"))
                name->default_value = name->value = session.customerName;
            if (CControlItem* contact = root->FindItemSz("consignor_contact"))
                contact->default_value = session.customerContact;
            if (CControlItem* phone = root->FindItemSz("consignor_phone"))
                phone->default_value = session.customerPhone;
        }
    } else {
        if (CControlItem* siger = root->FindItemSz("carrier_siger"))
            siger->default_value = siger->value =
                session.employeeName.IsEmpty() ? ToUtf8(session.userName) : session.employeeName;
        FieldOrAdded(*root, "op_name", "string")->default_value = session.employeeName;
    }
    FieldOrAdded(*root, "global_number", "string");
}

void CRZTMSShippingOrderDlg::CompleteLookups(CControlItem* root)
{
    CSession& session = WaybillSession();
    // 21-24: stations, sites and people from their lookups.
    for (const auto& [name, table] :
         {std::pair{"origin_station", "RZ_ORIGIN_STATION"}, std::pair{"via_station", "RZ_VIA_STATION"}}) {
        if (CControlItem* item = root->FindItemSz(name); item && item->type == ControlKind::Combo) {
            SetLookup(item, table, "id", "name");
            item->default_value = m_record.GetValue(name);
        }
    }
    CControlItem* dest = root->FindItemSz("dest_station");
    // A form may carry the destination as a name or as an id. The id field is tried only when the
    // name field is missing, and it is marked as coded because it holds a key.
    if (dest == nullptr && (dest = root->FindItemSz("dest_station_id")) != nullptr)
        dest->fmt |= kFmtCoded;
    if (dest != nullptr) {
        SetLookup(dest, "RZ_DEST_STATION", "id", "name");
        dest->type = "combo";
        // The record is read under the name of the field actually found, so dest_station_id gets
        // the id and dest_station the name.
        dest->default_value = m_record.GetValue(dest->name);
    }
    if (CControlItem* site = root->FindItemSz("dest_site_name")) {
        SetLookup(site, "DEPARTMENT", "id", "name");
        // Restricts the department lookup to rows whose department_type is "site". The default is
        // what the configuration stores for this user, not a value of the waybill.
        site->table_type_item_name = "department_type";
        site->table_type_item_value = "site";
        site->default_value = theLogisticsDB.GetUserConfig(session.userName, "dest_site_name");
    }
    if (session.sOrderWithProvinceCityCounty) {
        for (const char* region :
             {"consignor_province", "consignor_city", "consignor_county", "consignee_province"})
            if (CControlItem* item = root->FindItemSz(region))
                item->default_value = m_record.GetValue(region);
    }
    if (CControlItem* salesman = root->FindItemSz("salesman");
        salesman && salesman->type == ControlKind::Combo) {
        SetLookup(salesman, salesman->table_name.GetString(), "id", "name");
        salesman->default_value = theLogisticsDB.GetUserConfig(session.userName, "salesman");
    }
    if (CControlItem* payee = root->FindItemSz("payee")) {
        payee->type = "combo";
        SetLookup(payee, payee->table_name.GetString(), "id", "name");
    }
}

void CRZTMSShippingOrderDlg::CompleteRemarkButtons(CControlItem* root)
{
    // 27-30: remarks, order numbers, special requests and the prepay payment type.
    if (CControlItem* remark = root->FindItemSz("remark")) {
        // An edit box from the design is kept; any other kind becomes a combo.
        if (remark->type != ControlKind::Edit)
            remark->type = "combo";
        remark->table_descr_item_name = "remark";
    }
    if (CControlItem* numbers = root->FindItemSz("order_numbers")) {
        numbers->fmt |= kFmtAltValueRect;
        if (FindItemById(kCmdOrderNumbers) == nullptr) {
            numbers->alt_value_rc = numbers->value_rc;
            // The 74 pixels hold a gap of 2, the button of 70 and 2 to spare. A field ending at
            // 500 now ends at 426, with the button from 428 to 498. The "..." button below uses 44
            // in the same way: 2 + 40 + 2.
            numbers->alt_value_rc.right -= 74;
            AddButtonItem("small_button", "更新单号", kCmdOrderNumbers, numbers->alt_value_rc.right + 2,
                          numbers->value_rc.top + (numbers->value_rc.Height() - 22) / 2, 70, 22);
        }
    }
    if (CControlItem* request = root->FindItemSz("spec_request")) {
        request->type = "combo";
        request->table_descr_item_name = "remark";
        request->fmt |= kFmtAltValueRect;
        if (FindItemById(kCmdSpecialRequirements) == nullptr) {
            request->alt_value_rc = request->value_rc;
            request->alt_value_rc.right -= 44;
            CControlItem* more =
                AddButtonItem("small_button", "...", kCmdSpecialRequirements, request->alt_value_rc.right + 2,
                              request->value_rc.top + (request->value_rc.Height() - 22) / 2, 40, 22);
            more->namealign = kAlignTop;
        }
    }
    if (CControlItem* prepay = root->FindItemSz("prepay_payment_type")) {
        // Entries from the design are removed first, so they cannot mix with the constants. The
        // constants are listed under "payment_type", not under the field's own name.
        prepay->DeleteChildren();
        prepay->type = "combo";
        SetConstantLookup(prepay, "payment_type");
        prepay->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
        prepay->namealign = kAlignCenter;
        prepay->valuealign = kAlignCenter;
    }
}

void CRZTMSShippingOrderDlg::AddBottomBar(CControlItem* root)
{
    // 37: the bottom bar behind the record buttons.
    const int barY = m_requestedHeight + (m_buttonMargin[3] - 30) / 2 - m_buttonMargin[3] - m_captionHeight;
    CControlItem* bar = root->FindItemSz("bottom_bar");
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = "bottom_bar";
        bar->name_rc.SetRect(2, barY - 8, m_requestedWidth - 2, barY + 38);
        root->AddChild(bar);
    }
    bar->type = "bar";
    bar->bk_color = kPaletteGrey219Back;
}

// Brings either layout to the same final state. The order matters: the form is shortened first,
// because later steps place buttons from the field rectangles, and the loop over the children
// comes last so that it also reaches fields added on the way.
void CRZTMSShippingOrderDlg::CompleteForm(CControlItem* root, bool exists)
{
    ShrinkTallForm(root);
    CompleteKeysAndPricing(root);
    CompleteDatesAndLimits(root);
    CompleteTerms(root, exists);
    CompleteSigners(root);
    CompleteLookups(root);
    // 25, 26: the address-book combos and their history buttons.
    CompleteAddressFields(root);
    PlaceHistoryButton(root->FindItemSz("consignor_name"), 1987);
    PlaceHistoryButton(root->FindItemSz("consignee_name"), 1423);
    CompleteRemarkButtons(root);
    CompleteGoodsColumns(root, exists);
    if (CControlItem* insurance = root->FindItemSz("is_self_insurance"))
        insurance->default_value = insurance->value = "1";
    if (CControlItem* lot = root->FindItemSz("lot_number")) {
        lot->db_type = "string";
        lot->fmt &= ~kFmtReadOnly;
        lot->length = 32;
    }
    MoveTitleToDialog(root);
    CompleteHiddenFields(root);
    if (CControlItem* pickup = root->FindItemSz("need_pickup"))
        pickup->value_color = kPaletteRequiredCaption;
    // Runs after CompleteHiddenFields, so a total added there becomes read-only as well.
    if (CControlItem* total = root->FindItemSz("total_fee"))
        total->fmt |= kFmtReadOnly;
    AddBottomBar(root);
    for (CControlItem* child : root->GetChildren()) {
        if ((child->valuealign & kAlignRequired) != 0)
            child->value_color = kPaletteRequiredCaption;
        child->fmt2 &= ~kFmt2OrderFormField;
    }
}

CControlItem* CRZTMSShippingOrderDlg::BuildForm()
{
    // A waybill counts as saved only if its id is a positive whole number; an empty id or "0"
    // means a new one. The result decides which units and which delivery rule apply.
    const bool exists = IsPositiveIntString(m_record.GetValue("id").str());
    CControlItem* root = LoadPrintTemplate("s_order_ui");
    // A template without fields is as good as none: it is deleted, and the built-in layout takes
    // its place.
    if (root != nullptr && root->GetChildCount() == 0) {
        delete root;
        root = nullptr;
    }
    m_designRect.SetRectEmpty();
    if (root == nullptr) {
        root = BuildLayout(FALSE, FALSE);
    } else {
        AdaptDesignedLayout(root);
        root->name = kTable;
    }
    CompleteForm(root, exists);
    return root;
}
