/*
 * Keeps a route as a tree of a root, its stops, their cities and the waybills filed under each
 * city, and mirrors stops and cities in a tree control. Parents own their child nodes, while
 * waybill records are only borrowed. The root holds an index from record to city, so every change
 * to a city's list or to the tree's shape has to keep it in step. Children are also indexed by
 * name in their parent. Labels with waybill counts are refreshed separately through UpdateLabels.
 */
#include "Tavo/tms/transportorder/RouteNode.h"

#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Only the shown label is converted to GBK; the name itself stays in UTF-8 for lookups.
CString LabelOf(const CString& name)
{
    return platform::Utf8ToGbkString(name.str()).c_str();
}

} // namespace

RouteNode::RouteNode() = default;

// Reads the tree control from the parent, which therefore must not be null.
RouteNode::RouteNode(int kind, const CString& name, RouteNode* parent)
    : m_kind(kind), m_name(name), m_label(LabelOf(name)), m_tree(parent->m_tree), m_parent(parent)
{
}

RouteNode::~RouteNode() = default;

// Returns null when the topmost node is not a root, as in a detached subtree. Callers take that to
// mean there is no index to maintain.
RouteNode* RouteNode::Root()
{
    RouteNode* node = this;
    while (node->m_parent != nullptr)
        node = node->m_parent;
    return node->m_kind == kRoot ? node : nullptr;
}

// The parent link must be set before indexing, because IndexWaybills reaches the root through it.
// Showing comes last and relies on the parent's own item being present already.
RouteNode* RouteNode::AppendChild(std::unique_ptr<RouteNode> child)
{
    RouteNode* added = child.get();
    added->m_parent = this;
    added->m_tree = m_tree;
    m_byName[added->m_name.str()] = added;
    m_children.push_back(std::move(child));
    added->IndexWaybills(true);
    added->Show();
    return added;
}

RouteNode* RouteNode::AddStop(int kind, const CString& name)
{
    if (m_kind != kRoot || (kind != kDestStation && kind != kUnloadingPoint))
        return nullptr;
    // Names are shared by both kinds of stop: a name already held returns the existing node,
    // whichever kind was asked for.
    if (RouteNode* held = FindStop(name))
        return held;
    return AppendChild(std::unique_ptr<RouteNode>(new RouteNode(kind, name, this)));
}

RouteNode* RouteNode::AddCity(const CString& name)
{
    if (!IsStop())
        return nullptr;
    if (RouteNode* held = FindCity(name))
        return held;
    auto city = std::unique_ptr<RouteNode>(new RouteNode(kCity, name, this));
    // The new city inherits the stop's tick before it is appended, since ShowOne reads the state
    // when inserting the item.
    city->m_checked = m_checked;
    return AppendChild(std::move(city));
}

// Takes ownership in every case. A rejected city is destroyed on return; one whose name the stop
// already holds is merged, its waybills moving to the held city and the index being redirected
// before the emptied node goes.
RouteNode* RouteNode::AttachCity(std::unique_ptr<RouteNode> city)
{
    if (!IsStop() || city == nullptr || city->m_kind != kCity)
        return nullptr;
    if (RouteNode* held = FindCity(city->m_name)) {
        RouteNode* root = Root();
        for (CRZTable* record : city->m_waybills) {
            held->m_waybills.push_back(record);
            if (root != nullptr)
                root->m_filed[record] = held;
        }
        city->m_waybills.clear();
        return held;
    }
    return AppendChild(std::move(city));
}

// Expects a record that is not yet filed in this tree, because the index keeps one city per
// record. The count in the label changes only at the next UpdateLabels.
void RouteNode::AddWaybill(CRZTable* record)
{
    if (m_kind != kCity || record == nullptr)
        return;
    m_waybills.push_back(record);
    if (RouteNode* root = Root())
        root->m_filed[record] = this;
}

RouteNode* RouteNode::CityOf(const CRZTable* record) const
{
    const RouteNode* root = this;
    while (root->m_parent != nullptr)
        root = root->m_parent;
    if (root->m_kind != kRoot) {
        // A detached subtree has no index: it is searched.
        if (m_kind == kCity)
            return std::find(m_waybills.begin(), m_waybills.end(), record) != m_waybills.end()
                       ? const_cast<RouteNode*>(this)
                       : nullptr;
        for (const auto& child : m_children)
            if (RouteNode* city = child->CityOf(record))
                return city;
        return nullptr;
    }
    // The index covers the whole tree, so the hit is checked by walking up to this node. Asked at
    // stop A for a record filed under stop B, the walk passes the city, B and the root without
    // meeting A and gives null.
    const auto found = root->m_filed.find(record);
    if (found == root->m_filed.end())
        return nullptr;
    for (const RouteNode* up = found->second; up != nullptr; up = up->m_parent)
        if (up == this)
            return found->second;
    return nullptr;
}

bool RouteNode::RemoveWaybill(const CRZTable* record)
{
    RouteNode* city = CityOf(record);
    if (city == nullptr)
        return false;
    auto& list = city->m_waybills;
    // CityOf has just found the record in this city, so the search is expected to hit; this relies
    // on list and index agreeing.
    list.erase(std::find(list.begin(), list.end(), record));
    if (RouteNode* root = Root())
        root->m_filed.erase(record);
    return true;
}

RouteNode* RouteNode::FindStop(const CString& name) const
{
    if (m_kind != kRoot)
        return nullptr;
    const auto found = m_byName.find(name.str());
    return found != m_byName.end() ? found->second : nullptr;
}

// A stop looks among its own cities. The root asks its stops in order, so when several hold the
// same city name the first one wins.
RouteNode* RouteNode::FindCity(const CString& name) const
{
    if (IsStop()) {
        const auto found = m_byName.find(name.str());
        return found != m_byName.end() ? found->second : nullptr;
    }
    if (m_kind != kRoot)
        return nullptr;
    for (const auto& stop : m_children)
        if (RouteNode* city = stop->FindCity(name))
            return city;
    return nullptr;
}

RouteNode* RouteNode::FindCityElsewhere(const RouteNode* stop, const CString& name) const
{
    if (m_kind != kRoot)
        return nullptr;
    for (const auto& other : m_children)
        if (other.get() != stop)
            if (RouteNode* city = other->FindCity(name))
                return city;
    return nullptr;
}

bool RouteNode::HoldsWaybill(const CRZTable* record) const
{
    return CityOf(record) != nullptr;
}

int RouteNode::CountWaybills() const
{
    int count = static_cast<int>(m_waybills.size());
    for (const auto& child : m_children)
        count += child->CountWaybills();
    return count;
}

// Adds or removes the index entries of this whole subtree. It needs the parent links intact and
// does nothing in a detached one.
void RouteNode::IndexWaybills(bool add)
{
    RouteNode* root = Root();
    if (root == nullptr)
        return;
    for (CRZTable* record : m_waybills) {
        if (add)
            root->m_filed[record] = this;
        else
            root->m_filed.erase(record);
    }
    for (const auto& child : m_children)
        child->IndexWaybills(add);
}

// Children go first because deleting a tree item also deletes the items below it, which would
// leave the children with dead handles. Handles are cleared even when the window is gone, so the
// nodes can be shown again later.
void RouteNode::DeleteItems()
{
    for (const auto& child : m_children)
        child->DeleteItems();
    if (m_item != nullptr && m_tree != nullptr && m_tree->GetSafeHwnd() != nullptr)
        m_tree->DeleteItem(m_item);
    m_item = nullptr;
}

std::unique_ptr<RouteNode> RouteNode::DetachChild(RouteNode* child)
{
    const auto found =
        std::find_if(m_children.begin(), m_children.end(),
                     [child](const std::unique_ptr<RouteNode>& held) { return held.get() == child; });
    if (found == m_children.end())
        return nullptr;
    std::unique_ptr<RouteNode> detached = std::move(*found);
    m_children.erase(found);
    // The name entry is removed only if it still points to this child; a sibling may have taken
    // the name over through Rename.
    if (const auto named = m_byName.find(detached->m_name.str());
        named != m_byName.end() && named->second == child)
        m_byName.erase(named);
    // Must run before the parent link is cut, as the root could not be reached afterwards. The
    // caller then owns a node without items that can be attached elsewhere.
    detached->IndexWaybills(false);
    detached->DeleteItems();
    detached->m_parent = nullptr;
    return detached;
}

// Empties the lists but keeps the nodes and their items. The index is cleared first because it is
// driven by those lists.
void RouteNode::ClearWaybills()
{
    IndexWaybills(false);
    m_waybills.clear();
    for (const auto& child : m_children)
        child->ClearWaybills();
}

void RouteNode::Clear()
{
    // Index entries and items are removed while the nodes still exist, since both steps walk the
    // children.
    IndexWaybills(false);
    DeleteItems();
    m_children.clear();
    m_byName.clear();
    m_waybills.clear();
    m_filed.clear();
}

void RouteNode::SetStationName(const CString& value)
{
    for (CRZTable* record : m_waybills)
        record->SetValue("dest_station_name", value);
    for (const auto& child : m_children)
        child->SetStationName(value);
}

void RouteNode::SetChecked(int state)
{
    m_checked = state;
    if (m_item != nullptr && m_tree != nullptr && m_tree->GetSafeHwnd() != nullptr)
        m_tree->SetCheck(m_item, state != 0 ? TRUE : FALSE);
}

void RouteNode::SetChildrenChecked(int state)
{
    for (const auto& child : m_children) {
        child->SetChecked(state);
        child->SetChildrenChecked(state);
    }
}

// Call it after this node's own state is set. Unticking leaves a parent ticked while any of its
// children is: with two ticked cities, unticking one keeps the stop ticked, and unticking the
// second clears it. The root has no item, so only its state is stored.
void RouteNode::PropagateCheckUp(int state)
{
    for (RouteNode* up = m_parent; up != nullptr; up = up->m_parent) {
        if (state == 0 &&
            std::any_of(up->m_children.begin(), up->m_children.end(),
                        [](const std::unique_ptr<RouteNode>& child) { return child->m_checked != 0; }))
            continue;
        if (up->m_kind == kRoot)
            up->m_checked = state;
        else
            up->SetChecked(state);
    }
}

// Returns the subtree's total so each parent can add it up: a destination stop X with cities of 2
// and 3 waybills shows "目的网点(X)(5)". The item is rewritten only when its text differs.
int RouteNode::LabelPass()
{
    int count = static_cast<int>(m_waybills.size());
    for (const auto& child : m_children)
        count += child->LabelPass();
    if (m_item != nullptr && m_tree != nullptr && m_tree->GetSafeHwnd() != nullptr) {
        CString text;
        if (m_kind == kDestStation)
            text = CString("目的网点(") + m_label + ")";
        else if (m_kind == kUnloadingPoint)
            text = CString("卸货点(") + m_label + ")";
        else
            text = m_label;
        char counted[24];
        std::snprintf(counted, sizeof(counted), "(%d)", count);
        text += counted;
        if (m_tree->GetItemText(m_item) != text)
            m_tree->SetItemText(m_item, text);
    }
    return count;
}

void RouteNode::UpdateLabels()
{
    (void)LabelPass();
}

void RouteNode::Rename(const CString& name)
{
    // The parent's name index is moved along, or lookups would still find the node under its old
    // name.
    if (m_parent != nullptr) {
        auto& names = m_parent->m_byName;
        if (const auto held = names.find(m_name.str()); held != names.end() && held->second == this)
            names.erase(held);
        names[name.str()] = this;
    }
    m_name = name;
    m_label = LabelOf(name);
    UpdateLabels();
}

// Skips a node already shown and one whose parent has no item yet, which is why Show works from
// the top down. Stops hang from the control's root, as the root node has no item.
void RouteNode::ShowOne()
{
    if (m_kind == kRoot || m_item != nullptr || m_tree == nullptr || m_tree->GetSafeHwnd() == nullptr)
        return;
    const HTREEITEM parent = m_parent != nullptr && m_parent->m_kind != kRoot ? m_parent->m_item : TVI_ROOT;
    if (parent == nullptr)
        return;
    const int image = IsStop() ? kStopImage : kCityImage;
    m_item = m_tree->InsertItem(m_label, image, image, parent, TVI_LAST);
    if (m_item == nullptr)
        return;
    // The item carries a raw pointer to this node, so the item has to be deleted before the node
    // is freed, as Clear and DetachChild do.
    m_tree->SetItemData(m_item, reinterpret_cast<DWORD_PTR>(this));
    m_tree->SetCheck(m_item, m_checked != 0 ? TRUE : FALSE);
    // Expanding comes after the insertion, since an item without children cannot be expanded.
    if (parent != TVI_ROOT)
        m_tree->Expand(parent, TVE_EXPAND);
    if (IsStop())
        m_tree->SelectItem(m_item);
}

void RouteNode::Show()
{
    ShowOne();
    for (const auto& child : m_children)
        child->Show();
}

RouteNode* RouteNode::NodeOfItem(HTREEITEM item) const
{
    if (item == nullptr || m_tree == nullptr || m_tree->GetSafeHwnd() == nullptr)
        return nullptr;
    auto* node = reinterpret_cast<RouteNode*>(m_tree->GetItemData(item));
    // Only a node of this tree that still stands for the item is trusted.
    for (const auto& stop : m_children) {
        // Addresses are compared before the node is read, so a stale pointer from the control is
        // never dereferenced. The search goes two levels down, which covers stops and cities when
        // called on the root.
        if (stop.get() == node && node->m_item == item)
            return node;
        for (const auto& city : stop->m_children)
            if (city.get() == node && node->m_item == item)
                return node;
    }
    return nullptr;
}
