/*
 * Fills a tree with check boxes with what a print layout can take, and turns the ticked nodes into
 * copies for the caller. Opening the dialog attaches the tree control, then adds the tables chosen
 * by m_printType and the standard items, so m_printType must be set before DoModal. Nodes carry
 * plain pointers: table and standard items belong to m_sourceRoot, column items to the table
 * registry, and the tree frees neither. The search box moves a current match through the nodes in
 * tree order. OK walks the tree and leaves the copies in m_results for TakeResults.
 */
#include "Tavo/print/AddSubitemDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/TextMatch.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/print/AddSubitemStandardItems.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"

#include <cstring>
#include <initializer_list>

namespace
{

// Describes the dialog in code under IDD. The lookup at the start means that a second picker finds
// the template and registers nothing.
void RegisterPickerTemplate()
{
    if (FindDialogTemplate(CAddSubitemDlg::IDD) != nullptr)
        return;
    constexpr UINT kStatic = static_cast<UINT>(-1);
    // TVS_CHECKBOXES supplies the tick state that Collect reads with GetCheck. TVS_SHOWSELALWAYS
    // keeps the found node marked while the focus stays in the search box.
    constexpr DWORD kTreeStyle = TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS |
                                 TVS_FULLROWSELECT | TVS_CHECKBOXES | WS_BORDER | WS_TABSTOP;
    DialogTemplate t;
    t.id = CAddSubitemDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 220;
    t.cy = 300;
    t.caption = "添加子项";
    t.fontFace = "宋体";
    t.pointSize = 10;
    t.items = {
        {"STATIC", "查找:", kStatic, SS_LEFT, 0, 7, 10, 24, 8},
        {"EDIT", "", CAddSubitemDlg::kSearchId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 32, 7, 130, 14},
        {"BUTTON", "下一个", CAddSubitemDlg::kNextId, BS_PUSHBUTTON | WS_TABSTOP, 0, 166, 7, 47, 14},
        {"SysTreeView32", "", CAddSubitemDlg::kTreeId, kTreeStyle, 0, 7, 26, 206, 246},
        {"BUTTON", "确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 110, 279, 50, 14},
        {"BUTTON", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 163, 279, 50, 14}};
    RegisterDialogTemplate(t);
}

// Goods tables print as ruled lists; every other table as a block of fields.
constexpr const char* kListTables[] = {"RZ_SHIPPING_ORDER_GOODS_LIST",  "RZ_TRANSPORT_ORDER_RELATE_GOODS",
                                       "RZ_DRAYAGE_ORDER_RELATE_GOODS", "WMS_ORDER_IN_GOODS_LIST",
                                       "WMS_ORDER_OUT_GOODS_LIST",      "WMS_ORDER_GOODS_LIST",
                                       "RZ_T_ORDER_CARGO_LIST"};

// Expects the database table name, not the UI table name, and compares it exactly, case included.
// The answer becomes the item's kind, "list" or "table".
bool IsListTable(const std::string& tableName)
{
    for (const char* name : kListTables) {
        if (tableName == name)
            return true;
    }
    return false;
}

// Whole-string comparison, unlike Contains: "transfer_order" does not match "transfer_order_ui".
bool IsOneOf(const CString& text, std::initializer_list<const char*> values)
{
    for (const char* value : values) {
        if (text == value)
            return true;
    }
    return false;
}

// Finds the part anywhere in the text, so one entry covers a family of print types that share a
// piece of their name.
bool Contains(const CString& text, const char* part)
{
    return std::strstr(text.GetString(), part) != nullptr;
}

CString NodeText(const CString& caption, const CString& name)
{
    return caption.IsEmpty() ? name : caption;
}

} // namespace

// The Next button runs the public SearchNext directly, so a click and a call from code take the
// same path.
BEGIN_MESSAGE_MAP(CAddSubitemDlg, CDialog)
ON_EN_CHANGE(CAddSubitemDlg::kSearchId, OnSearchChanged)
ON_BN_CLICKED(CAddSubitemDlg::kNextId, SearchNext)
ON_NOTIFY(NM_RCLICK, CAddSubitemDlg::kTreeId, OnRightClick)
END_MESSAGE_MAP()

CAddSubitemDlg::CAddSubitemDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    RegisterPickerTemplate();
}

CAddSubitemDlg::~CAddSubitemDlg() = default;

void CAddSubitemDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // m_tree has no window before this exchange; until then BuildTree returns without adding a
    // node.
    DDX_Control(pDX, kTreeId, m_tree);
    DDX_Text(pDX, kSearchId, m_searchText);
}

BOOL CAddSubitemDlg::OnInitDialog()
{
    // The base call has to come first: it runs the data exchange that attaches m_tree, which
    // BuildTree needs.
    CDialog::OnInitDialog();
    BuildTree();
    return TRUE;
}

// Appends after the existing siblings, so tree order is insertion order. The node only borrows the
// item: its owner must outlive the tree, since Collect reads the pointer back on OK.
HTREEITEM CAddSubitemDlg::InsertNode(const CString& text, CControlItem* item, HTREEITEM parentNode)
{
    HTREEITEM node = m_tree.InsertItem(text, parentNode != nullptr ? parentNode : TVI_ROOT, TVI_LAST);
    if (node != nullptr)
        m_tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(item));
    return node;
}

// With no parentNode, a new item stands for the table and heads its own branch. With a parentNode,
// no table item is made and the columns join that branch directly. Either way the column nodes
// point at the registry's own items, not at copies, so nothing may change or delete them through
// the tree.
HTREEITEM CAddSubitemDlg::AddTableToTree(const char* uiTableName, HTREEITEM parentNode)
{
    const UITableDef* table = theTableContainer.FindUITable(uiTableName);
    if (table == nullptr)
        return nullptr;
    HTREEITEM tableNode = parentNode;
    if (parentNode == nullptr) {
        const CString caption(table->caption.c_str());
        auto* item = new CControlItem;
        item->name = table->table.c_str();
        item->displayname = caption;
        item->type = IsListTable(table->table) ? "list" : "table";
        item->db_type = "table";
        // m_sourceRoot owns the item once it accepts it. On a refusal the item is still ours to
        // delete, and the table is left out before any node refers to it.
        if (!m_sourceRoot.AddChild(item)) {
            delete item;
            return nullptr;
        }
        tableNode = InsertNode(NodeText(caption, CString(table->table.c_str())), item, nullptr);
    }
    for (CControlItem* column : table->columns) {
        // Credentials of outside systems are never printed.
        if (IsSecretColumn(column))
            continue;
        // Two levels are enough here: the column, then its parts. Parts go in without the secret
        // test, which looks at the column alone.
        HTREEITEM columnNode = InsertNode(NodeText(column->displayname, column->name), column, tableNode);
        for (CControlItem* part : column->GetChildren())
            InsertNode(NodeText(part->displayname, part->name), part, columnNode);
    }
    return tableNode;
}

// The first branch that matches decides, and the substring tests stand among the exact ones, so
// moving a branch can change what a type gets. An empty or unknown type reaches the last branch
// and is offered the general order tables.
void CAddSubitemDlg::AddTablesForType()
{
    const CString& type = m_printType;
    const auto add = [this](const char* name) { (void)AddTableToTree(name, nullptr); };
    // Either right is enough when two are given; with neither, the whole group is left out. Tables
    // added through plain add are offered without a check here.
    const auto addWithRight = [&](std::initializer_list<const char*> names, const char* right,
                                  const char* otherRight = nullptr) {
        if (!HasPermission(right) && (otherRight == nullptr || !HasPermission(otherRight)))
            return;
        for (const char* name : names)
            add(name);
    };
    if (Contains(type, "wms_in_order") || Contains(type, "wms_out_order") ||
        IsOneOf(type, {"wms_delivery_order", "wms_pick_bill", "wms_sort_bill", "wms_goods_label",
                       "wms_customer_label", "wms_shipping_order", "wms_receiving_order",
                       "wms_location_label", "wms_pallet_label", "wms_tracing_code", "wmns_transfer"})) {
        addWithRight({"ui_table_wms_order"}, "wms_order_in_mg", "wms_order_out_mg");
        addWithRight({"ui_table_wms_order_in_goods_list"}, "wms_order_in_mg");
        addWithRight({"ui_table_wms_transfer"}, "wms_transfer_mg");
        addWithRight({"ui_table_wms_order_out_goods_list", "ui_table_wms_order_delivry_goods_list"},
                     "wms_order_out_mg");
        // Each call makes its own item, so a user holding both wms_order_out_mg and wms_sorting_mg
        // sees ui_table_wms_order_out_goods_list twice.
        addWithRight(
            {"ui_wms_sorting", "ui_table_wms_order_out_goods_list", "ui_table_wms_order_in_goods_list"},
            "wms_sorting_mg");
        add("ui_table_wms_goods");
        add("ui_table_wms_goods_stock");
    } else if (IsOneOf(type, {"wms_sorting", "wms_sorting_out", "wms_sorting_in"})) {
        addWithRight(
            {"ui_wms_sorting", "ui_table_wms_order_out_goods_list", "ui_table_wms_order_in_goods_list"},
            "wms_sorting_mg");
        add("ui_table_wms_goods");
        add("ui_table_wms_goods_stock");
    } else if (IsOneOf(type, {"pss_receiving_order", "pss_p_order", "pss_s_order", "pss_delivery_order"})) {
        addWithRight({"ui_pss_p_order", "ui_pss_p_order_goods_list"}, "pss_p_order_mg");
        addWithRight({"ui_pss_s_order", "ui_pss_s_order_goods_list"}, "pss_s_order_mg");
        add("ui_pss_goods");
        add("ui_pss_goods_stock");
    } else if (type == "tms_dispatch") {
        add("ui_table_rz_tms_dispatch");
        add("ui_table_rz_tms_dispatch_relate_goods");
        // The receipt's columns hang under the order's node, so a ticked receipt column becomes a
        // child of the order's copy if the order is ticked too. If the registry lacks the order
        // table, the receipt is skipped as well.
        if (HTREEITEM orderNode = AddTableToTree("ui_table_rz_shipping_order", nullptr))
            (void)AddTableToTree("ui_table_rz_shipping_order_receipt", orderNode);
        add("ui_table_rz_order");
    } else if (Contains(type, "container_transport_bill") || Contains(type, "container_packing_bill")) {
        // Container bills offer the standard items only.
    } else if (IsOneOf(type, {"dispatch_ui", "dispatch_print"})) {
        add("ui_table_fleet_dispatch");
    } else if (type == "SF") {
        // The express waybill offers the standard items only.
    } else if (IsOneOf(type, {"journal", "journal_list"})) {
        add("ui_table_rz_journal");
    } else if (IsOneOf(type, {"t_order", "t_order_receipt", "t_order_envelope", "t_order_label",
                              "t_order_statement"})) {
        add("ui_table_rz_t_order");
        add("ui_table_rz_t_order_cargo_list");
    } else if (type == "transport") {
        add("ui_table_transport");
        add("ui_table_transport_relate_order");
    } else {
        add("ui_table_rz_shipping_order");
        add("ui_table_rz_order");
        add("ui_table_rz_shipping_order_goods_list");
        if (IsOneOf(type, {"transfer_order_ui", "transfer_order_statement", "transfer_order"})) {
            add("ui_table_rz_transfer_order");
            add("ui_table_rz_shipping_order");
        }
        if (IsOneOf(type, {"pickup_bill", "drayage_order_statement", "v1_drayage_statement", "pickup_ui",
                           "delivery_ui", "delivery_bill"})) {
            add("ui_table_rz_drayage_order");
            add("ui_table_drayage_order_relate_goods");
        }
        if (type == "distribution_statement")
            add("ui_table_rz_distribution_fee");
        for (const char* name :
             {"ui_table_rz_transport_order", "uk_table_rz_transport_order_relate_goods",
              "ui_table_rz_shipping_order_statement", "ui_table_rz_transfer_order_statement",
              "ui_table_rz_transport_order_statement"})
            add(name);
        if (type == "drayage_order_statement")
            add("ui_table_rz_drayage_order_statement");
        else if (type == "v1_drayage_statement")
            add("ui_table_rz_drayage_statement");
    }
}

// Only fills m_sourceRoot; the nodes come from the loop in BuildTree. Each row of the constant
// table gets its own item, because fonts and colours are set per item.
void CAddSubitemDlg::AddStandardItems()
{
    for (const StandardPrintItem& entry : kStandardPrintItems) {
        auto* item = new CControlItem;
        item->name = entry.name;
        item->displayname = entry.caption;
        item->type = entry.type;
        item->db_type = entry.dbType;
        if (item->name == "f_key_info") {
            item->text_color = kPaletteGrey80Text;
            item->value_color = kPaletteGrey80ValueText;
            item->name_font_size = 10;
            item->name_font_weight = 600;
        }
        // Names repeat by design; only the name index could refuse one, and it is off here.
        if (!m_sourceRoot.AddChild(item))
            delete item;
    }
}

// Tables go into m_sourceRoot before the standard items, and the final loop follows that order. A
// table thus has two nodes that carry the same item, one above its columns and one bare; ticking
// both gives two copies.
void CAddSubitemDlg::BuildTree()
{
    if (m_tree.GetSafeHwnd() == nullptr)
        return;
    AddTablesForType();
    AddStandardItems();
    // Every source item once more at the top level: the tables bare, then the standard items.
    for (CControlItem* item : m_sourceRoot.GetChildren())
        InsertNode(NodeText(item->displayname, item->name), item, nullptr);
}

// Pre-order walk: first child, then next sibling, then the next sibling of the nearest ancestor
// that has one. For a table T with columns A and B followed by a table U, the order is T, A, B, U.
// Null means that the last node has been passed.
HTREEITEM CAddSubitemDlg::NextInTreeOrder(HTREEITEM node) const
{
    if (HTREEITEM child = m_tree.GetChildItem(node))
        return child;
    for (HTREEITEM at = node; at != nullptr; at = m_tree.GetParentItem(at)) {
        if (HTREEITEM next = m_tree.GetNextSiblingItem(at))
            return next;
    }
    return nullptr;
}

// The start node itself is tested too, so a caller that wants the next match must pass a node
// after the current one. An empty text accepts the start node at once.
HTREEITEM CAddSubitemDlg::FindFrom(HTREEITEM start, const CString& text) const
{
    for (HTREEITEM node = start; node != nullptr; node = NextInTreeOrder(node)) {
        if (text.IsEmpty() || GbkContains(m_tree.GetItemText(node), text))
            return node;
    }
    return nullptr;
}

// Without a match, m_currentMatch becomes null, which also turns SearchNext off, but the tree
// keeps its old selection. An empty text selects the first node.
void CAddSubitemDlg::Search(const CString& text)
{
    m_searchText = text;
    m_currentMatch = FindFrom(m_tree.GetRootItem(), text);
    if (m_currentMatch != nullptr) {
        m_tree.SelectItem(m_currentMatch);
        m_tree.EnsureVisible(m_currentMatch);
    }
}

// Needs a match from Search to start from. When nothing further is found, the match and the
// selection stay where they are.
void CAddSubitemDlg::SearchNext()
{
    if (m_currentMatch == nullptr)
        return;
    HTREEITEM found = nullptr;
    // A search begun at the first child does not stop at the end of that branch, because
    // NextInTreeOrder climbs out of it and goes on to the later nodes.
    if (HTREEITEM child = m_tree.GetChildItem(m_currentMatch))
        found = FindFrom(child, m_searchText);
    if (found == nullptr) {
        if (HTREEITEM next = m_tree.GetNextSiblingItem(m_currentMatch))
            found = FindFrom(next, m_searchText);
        else if (HTREEITEM parent = m_tree.GetParentItem(m_currentMatch))
            found = FindFrom(parent, m_searchText);
    }
    if (found == nullptr)
        return;
    m_currentMatch = found;
    m_tree.SelectItem(found);
    m_tree.EnsureVisible(found);
}

void CAddSubitemDlg::OnSearchChanged()
{
    // Reads the control itself, since m_searchText is not refreshed by typing; Search then stores
    // the text for SearchNext.
    CString text;
    GetDlgItemText(kSearchId, text);
    Search(text);
}

void CAddSubitemDlg::OnRightClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
}

// Copies ticked nodes depth first. A ticked node below a ticked parent becomes a child of the
// parent's copy; below an unticked one it becomes a result of its own. So a table ticked with one
// column gives one result holding a child, while two columns ticked under an unticked table give
// two results.
void CAddSubitemDlg::Collect(HTREEITEM node, CControlItem* parentCopy)
{
    CControlItem* copy = nullptr;
    auto* carried = reinterpret_cast<CControlItem*>(m_tree.GetItemData(node));
    if (m_tree.GetCheck(node) && carried != nullptr) {
        auto made = std::make_unique<CControlItem>();
        made->CopyFrom(carried);
        copy = made.get();
        if (parentCopy != nullptr) {
            // The copy is released only after the parent has accepted it. If refused, made frees
            // it at the end of the block, so copy must be null, or the recursion below would add
            // children to a freed item.
            if (!parentCopy->AddChild(made.get()))
                copy = nullptr;
            else
                (void)made.release();
        } else {
            // Moving the pointer into the vector leaves the item where it is, so copy stays valid
            // for the recursion even when the vector grows.
            m_results.push_back(std::move(made));
        }
    }
    // Children are visited even if this node is unticked, since ticks on parent and child are
    // independent here.
    for (HTREEITEM child = m_tree.GetChildItem(node); child != nullptr;
         child = m_tree.GetNextSiblingItem(child))
        Collect(child, copy);
}

// The tree must be read before the dialog closes, as its window is gone once DoModal returns.
// Clearing first keeps results of an earlier run out of this one.
void CAddSubitemDlg::OnOK()
{
    UpdateData(TRUE);
    m_results.clear();
    for (HTREEITEM node = m_tree.GetRootItem(); node != nullptr; node = m_tree.GetNextSiblingItem(node))
        Collect(node, nullptr);
    CDialog::OnOK();
}
