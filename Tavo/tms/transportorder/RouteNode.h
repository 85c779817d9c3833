#pragma once
// RouteNode: one node of a less-than-truckload order's route: under an unseen root the truck's
// stops (the destination station and the unloading points), under each stop the destination
// cities of the waybills unloaded there, and in each city the loaded-waybill records that go to
// it. The root owns every node; the records belong to the page's record container and are only
// borrowed. The root keeps an index of the cities holding each record, so that finding and
// removing a record does not walk the tree.

#include "platform/base/CString.h"
#include "platform/controls/TreeCtrl.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CRZTable;

class RouteNode
{
  public:
    enum Kind { kRoot = 1, kDestStation = 2, kUnloadingPoint = 3, kCity = 4 };
    static constexpr int kStopImage = 14;
    static constexpr int kCityImage = 15;

    // A root; the tree control may be set later (display operations do nothing without it).
    RouteNode();
    ~RouteNode();
    RouteNode(const RouteNode&) = delete;
    RouteNode& operator=(const RouteNode&) = delete;

    // On the root only, kind 2 or 3: a new checked stop, appended and shown; null otherwise.
    RouteNode* AddStop(int kind, const CString& name);
    // On a stop only: its city of that name, or a new one with the stop's check state.
    RouteNode* AddCity(const CString& name);
    // On a stop only: takes a detached city; when the stop has a city of that name, that city
    // takes the waybills (after its own) and the node goes. The city that holds them now.
    RouteNode* AttachCity(std::unique_ptr<RouteNode> city);
    // On a city only.
    void AddWaybill(CRZTable* record);
    // From the city below this node that holds it; true when found.
    bool RemoveWaybill(const CRZTable* record);

    [[nodiscard]] RouteNode* FindStop(const CString& name) const;
    // On a stop: its city; on the root: the first city of that name under any stop.
    [[nodiscard]] RouteNode* FindCity(const CString& name) const;
    [[nodiscard]] RouteNode* FindCityElsewhere(const RouteNode* stop, const CString& name) const;
    [[nodiscard]] bool HoldsWaybill(const CRZTable* record) const;
    // The city below this node (or this city) that holds the record; null when none.
    [[nodiscard]] RouteNode* CityOf(const CRZTable* record) const;
    [[nodiscard]] int CountWaybills() const;
    [[nodiscard]] int CountChildren() const { return static_cast<int>(m_children.size()); }

    // Unlinks a child (its tree items go); the caller holds it from here on.
    std::unique_ptr<RouteNode> DetachChild(RouteNode* child);
    // Empties the waybill lists of the subtree.
    void ClearWaybills();
    // Deletes the subtree's tree items and nodes and empties the node's list.
    void Clear();
    // `dest_station_name` := value in every waybill of the subtree.
    void SetStationName(const CString& value);
    void SetChildrenChecked(int state);
    void PropagateCheckUp(int state);
    void SetChecked(int state);
    // Rewrites the item texts of the subtree from its waybill counts, in one pass.
    void UpdateLabels();
    // Renames the node (name in UTF-8) and refreshes its label.
    void Rename(const CString& name);
    // Shows the node (and its subtree) in the tree control, unless it is shown already.
    void Show();

    [[nodiscard]] int Kind() const { return m_kind; }
    [[nodiscard]] bool IsStop() const { return m_kind == kDestStation || m_kind == kUnloadingPoint; }
    void SetKind(int kind) { m_kind = kind; }
    [[nodiscard]] const CString& Name() const { return m_name; }
    // The name in the display code page.
    [[nodiscard]] const CString& Label() const { return m_label; }
    [[nodiscard]] int Checked() const { return m_checked; }
    [[nodiscard]] RouteNode* Parent() const { return m_parent; }
    [[nodiscard]] HTREEITEM Item() const { return m_item; }
    [[nodiscard]] const std::vector<std::unique_ptr<RouteNode>>& Children() const { return m_children; }
    [[nodiscard]] const std::vector<CRZTable*>& Waybills() const { return m_waybills; }
    void SetTree(CTreeCtrl* tree) { m_tree = tree; }
    [[nodiscard]] CTreeCtrl* Tree() const { return m_tree; }
    // The node a tree item stands for, under this root; null for none.
    [[nodiscard]] RouteNode* NodeOfItem(HTREEITEM item) const;

  private:
    RouteNode(int kind, const CString& name, RouteNode* parent);
    [[nodiscard]] RouteNode* Root();
    RouteNode* AppendChild(std::unique_ptr<RouteNode> child);
    void IndexWaybills(bool add);
    void DeleteItems();
    int LabelPass();
    void ShowOne();

    int m_kind = kRoot;
    int m_checked = 1;
    CString m_name;
    CString m_label;
    CTreeCtrl* m_tree = nullptr;
    HTREEITEM m_item = nullptr;
    RouteNode* m_parent = nullptr;
    std::vector<std::unique_ptr<RouteNode>> m_children;
    // Children by name: stops under the root, cities under a stop.
    std::unordered_map<std::string, RouteNode*> m_byName;
    std::vector<CRZTable*> m_waybills;
    // On the root: the city filing each record.
    std::unordered_map<const CRZTable*, RouteNode*> m_filed;
};
