/*
 * Builds the form of a saved query in code and extends it by one row per picked field. The add
 * command opens a field picker whose result tree goes to AddConditionRows; that has
 * AddConditionRow make the items of each row from a table of row shapes, and only then creates
 * windows, places the save button and resizes the form. m_nextRowY carries the vertical position
 * from one addition to the next, and the scrolling host is told by message after the form has
 * grown.
 */
#include "Tavo/framework/lists/RZQuerySubDlg.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kQueryLeft = 4;
constexpr int kQueryTop = 8;
constexpr int kQueryButtonWidth = 80;
constexpr int kQueryButtonHeight = 22;
constexpr int kQueryGap = 4;

// One item of a condition row as its kind asks.
struct QueryRowItem {
    const char* name;
    const char* control;
    const char* valueKind;
    bool caption;  // the field's label before it
    int widthKind; // 0 value width, 1 caption width, 2 caption width less the gap, 3 value width less the gap
    UINT fmt;
    int gapBefore;
    bool overlapsPrevious; // drawn in the place of the item before it
};

// The row layout for one item_type. Items are placed from left to right in list order, so an item
// that overlaps must directly follow the one whose place it takes.
struct QueryRowShape {
    const char* itemType;
    const char* operators; // the constant type of the operator combo
    std::initializer_list<QueryRowItem> items;
};

// In the "T" shape the int edit shares the place of the first datetime box; AddConditionRows hides
// it by its name "item_value" once the windows exist.
const QueryRowShape kQueryRowShapes[] = {
    {"S",
     "op_str",
     {{"item_value1", "edit", "string", true, 0, 0x1000, 0, false},
      {"op_type", "combo", "string", false, 1, 0x1200, 0, false}}},
    {"N",
     "op_no",
     {{"item_value1", "edit", "float", true, 0, 0x1000, 0, false},
      {"op_type", "combo", "string", false, 2, 0x1200, kQueryGap, false}}},
    {"C",
     "op_sta",
     {{"item_value1", "combo", "string", true, 0, 0x1200, 0, false},
      {"op_type", "combo", "string", false, 2, 0x1200, kQueryGap, false}}},
    {"T",
     "op_dt",
     {{"item_value1", "datetime", "datetime", true, 0, 0x1000, 0, false},
      {"item_value", "edit", "int", true, 0, 0x1000, 0, true},
      {"op_type", "combo", "string", false, 2, 0x1200, kQueryGap, false},
      {"item_value2", "datetime", "datetime", false, 3, 0x1000, kQueryGap, false}}},
    {"B",
     "op_bool",
     {{"item_value1", "edit", "bool", true, 0, 0x200, 0, false},
      {"op_type", "combo", "string", false, 1, 0x1200, 0, false}}},
};

const QueryRowShape* QueryRowShapeOf(const std::string& itemType)
{
    for (const QueryRowShape& shape : kQueryRowShapes)
        if (itemType == shape.itemType)
            return &shape;
    return nullptr;
}

} // namespace

CRZQuerySubDlg::CRZQuerySubDlg(CWnd* pParentWnd) : CMyOrderDlg(kScrollViewTemplateId, pParentWnd)
{
    m_tableName = kForm;
    m_apiPaths[kPathMainQuery] = "/api/queryQueryTemp";
    m_apiPaths[kPathInsert] = "/api/insertQueryTemp";
    m_apiPaths[kPathUpdate] = "/api/updateQueryTemp";
    m_buttonMargin[0] = kQueryLeft;
    m_buttonMargin[1] = kQueryTop;
    m_buttonMargin[3] = kQueryTop;
}

int CRZQuerySubDlg::FormWidth()
{
    if (m_requestedWidth > 0)
        return m_requestedWidth;
    CRect client;
    GetClientRect(&client);
    return client.Width();
}

BOOL CRZQuerySubDlg::OnInitDialog()
{
    // A record without an id is a new one; ShowRowInForm reads this flag to decide whether the old
    // values are cleared first.
    m_editNew = m_record.GetValue("id").IsEmpty() ? 1 : 0;
    BuildForm();
    CMyOrderDlg::OnInitDialog();
    return TRUE;
}

void CRZQuerySubDlg::BuildForm()
{
    const int w = FormWidth();
    const int h = kLineHeight;
    auto* form = new CControlItem;
    form->name = kForm;
    form->table_name = kForm;
    form->type = "table";
    form->db_type = "table";
    // The name box gets the width 2 * ((w - 8) / 2) - 160: 424 in a form 592 wide, where the value
    // box of a condition row gets 292 - 80 = 212.
    auto* name = new CControlItem;
    name->name = "query_name";
    // AddChild takes ownership only when it succeeds, so a refused item is freed here.
    if (!form->AddChild(name)) {
        delete name;
        name = nullptr;
    }
    (void)ApplyColumnDef(name, theTableContainer.FindUITable("ui_query_temp"), "edit", kQueryLeft, kQueryTop,
                         80, 2 * ((w - 8) / 2) - 160, h, true);
    AddItem(form);
    AddButtonItem("small_button", "添加", kCmdAdd, w - kQueryLeft - kQueryButtonWidth, kQueryTop + 2 * h,
                  kQueryButtonWidth, kQueryButtonHeight);

    auto* rows = new CControlItem;
    rows->name = kRows;
    rows->table_name = kRows;
    rows->type = "table";
    rows->db_type = "table";
    AddItem(rows);
    // The first condition row starts at 8 + 3 * 38 = 122, one line below the top of the add button
    // at 84.
    m_nextRowY = kQueryTop + 2 * h + h;
    AddButtonItem("small_button", "保存", kCmdSave, (w - kQueryButtonWidth) / 2, m_nextRowY + h,
                  kQueryButtonWidth, kQueryButtonHeight);
    m_requestedHeight = std::max(m_requestedHeight, m_nextRowY + h + kQueryTop + h);
    m_initialHeight = m_requestedHeight;
}

int CRZQuerySubDlg::OnCommandId(int code, int id)
{
    if (id != kCmdAdd)
        return CMyOrderDlg::OnCommandId(code, id);
    // The picker fills this local tree through resultTree, which works because the modal call ends
    // before the tree goes out of scope. A cancelled or empty pick leaves the form as it is.
    CAPPParamItem fields;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 600;
    args.height = 600;
    args.SetField("table_name", m_templateType);
    args.resultTree = &fields;
    if (OpenDialogModal("CSelectTableItemDlg", args) == IDOK && !fields.children.empty())
        AddConditionRows(&fields);
    return 1;
}

void CRZQuerySubDlg::SaveForm(int /*code*/, int /*id*/)
{
}

// Works in two passes: first all new rows go into the item tree, then windows are made for just
// these groups. Rows from earlier picks are not created again.
void CRZQuerySubDlg::AddConditionRows(const CAPPParamItem* fields)
{
    const int w = FormWidth();
    int y = m_nextRowY;
    std::vector<CControlItem*> added;
    CControlItem* rows = FindItem(kRows);
    for (const auto& field : fields->children) {
        // The child count before and after the call tells whether a group really joined the tree.
        // A missing rows item makes AddConditionRow return -1, so the dereference below is reached
        // only with rows set.
        const size_t before = rows != nullptr ? rows->GetChildren().size() : 0;
        if (AddConditionRow(field.get(), y, 80, (w - 8) / 2 - 80, kLineHeight) != 0)
            continue;
        if (rows->GetChildren().size() > before)
            added.push_back(rows->GetChildren().back());
        // Only an added row moves y on, so a skipped field leaves no gap: three picks with the
        // second one a duplicate, starting at 122, give rows at 122 and 160 and leave y at 198.
        y += kLineHeight;
    }
    if (added.empty())
        return;
    m_nextRowY = y;
    for (CControlItem* group : added)
        CreateItem(group);
    for (CControlItem* group : added)
        if (CControlItem* shadow = group->FindItemSz("item_value"))
            item_windows::Show(*shadow, FALSE);
    AddButtonItem("small_button", "保存", kCmdSave, (w - kQueryButtonWidth) / 2, y + kLineHeight,
                  kQueryButtonWidth, kQueryButtonHeight);
    // The height never falls below the requested one. With y at 198 the rows and the button need 8
    // + 38 + 198 + 38 = 282.
    const int height = std::max(m_requestedHeight, kQueryTop + kLineHeight + y + kLineHeight);
    SetDialogSize(w, height);
    RecalcLayout();
    if (GetSafeHwnd() != nullptr)
        MoveWindow(0, 0, w, height, TRUE);
    if (m_host != nullptr && m_host->GetSafeHwnd() != nullptr)
        m_host->SendMessage(WM_SCROLLVIEW_LAYOUT, 0, 0);
}

// Only builds items and sets their places; creating the windows is left to the caller. The row is
// a group named after the field's code, which is what the duplicate check looks for.
int CRZQuerySubDlg::AddConditionRow(const CAPPParamItem* field, int y, int captionWidth, int valueWidth,
                                    int height)
{
    CControlItem* rows = FindItem(kRows);
    if (rows == nullptr)
        return -1;
    const QueryRowShape* shape = QueryRowShapeOf(field->GetChildValue("item_type"));
    if (shape == nullptr)
        return -1;
    CString label = CString(field->GetChildValue("item_name"));
    // The picker delivers UTF-8 and the captions are GBK, so the name is converted before it
    // becomes a label.
    Utf8ToGbk(label);
    label += ":";

    // A field has one row: a second one would carry the same names.
    const CString code(field->GetChildValue("item_code"));
    if (code.IsEmpty() || rows->FindItemSz(code) != nullptr)
        return -1;
    auto* group = new CControlItem;
    group->name = code;
    group->type = "group";
    group->db_type = "table";
    if (!rows->AddChild(group)) {
        delete group;
        return -1;
    }
    const UITableDef* table = theTableContainer.FindUITable("ui_query_temp_item");
    int x = m_buttonMargin[0];
    int previousX = x;
    for (const QueryRowItem& part : shape->items) {
        auto* item = new CControlItem;
        item->name = part.name;
        if (!group->AddChild(item)) {
            delete item;
            continue;
        }
        const int width = part.widthKind == 0   ? valueWidth
                          : part.widthKind == 1 ? captionWidth
                          : part.widthKind == 2 ? captionWidth - kQueryGap
                                                : valueWidth - kQueryGap;
        // An overlapping item reuses previousX and leaves x alone. In the "T" shape the int edit
        // therefore lands on the datetime box, and the operator combo still follows that box with
        // its gap of 4.
        const int at = part.overlapsPrevious ? previousX : x + part.gapBefore;
        const int next = ApplyColumnDef(item, table, part.control, at, y, part.caption ? captionWidth : 0,
                                        width, height, false);
        item->db_type = part.valueKind;
        item->displayname = part.caption ? label : CString();
        item->fmt |= part.fmt;
        // The operator combo draws its choices from the constant type of the row's kind: "op_str"
        // for "S", "op_no" for "N".
        if (item->name == "op_type") {
            item->table_type_item_name = "type";
            item->table_type_item_value = shape->operators;
        }
        if (!part.overlapsPrevious) {
            previousX = at;
            x = next;
        }
    }
    return 0;
}

// Fills the query form, skips the rows container and fills other items directly, then passes
// nested children of the row to the items of the same name.
void CRZQuerySubDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr)
        return;
    if (form->name == kForm) {
        FormatRecord(row);
        if (m_editNew != 0) {
            m_record.ClearValues();
            item_windows::ClearAll(*form);
        } else {
            // The id is taken out of an existing record's row before loading, so the load does not
            // bring one in.
            row->RemoveChildren("id");
        }
        m_record.LoadFromItem(row);
        // ToItem hands over a new tree; the unique_ptr frees it after the form has taken its
        // values.
        const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
        form->SetValuesFromParams(shown.get());
    } else if (form->name != kRows) {
        item_windows::ClearAll(*form);
        form->SetValuesFromParams(row);
    }
    for (const auto& child : row->children)
        if (!child->children.empty())
            if (CControlItem* item = FindItem(CString(child->name)))
                FillItemFromReply(child.get(), item, 0, 0);
}
