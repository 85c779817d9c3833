/*
 * Builds, searches, edits, copies and frees a tree of nodes that own their children through
 * unique_ptr lists. Lookups go through FirstNamed, a linear scan in which the first of several
 * equal names wins, and the edits are mostly built on those lookups. Display text, user data and
 * attributes live outside the node in a process-wide table under a lock, reached only when a bit
 * in the node's name word says there is an entry. Node memory comes from CParamArena, and another
 * bit in that word records which kind of storage to give back. Methods that take a raw node
 * pointer to store it take over its ownership.
 */
#include "src/params/ParamItem.h"

#include "src/params/ParamArena.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace
{

// The server sends "null" for absent values; the tree stores those as empty.
std::string_view NullAsEmpty(std::string_view text)
{
    // Only these two spellings count: "Null" stays as it is. A real text "null" is stored as empty
    // as well, so callers that must keep it assign the value directly.
    return text == "null" || text == "NULL" ? std::string_view() : text;
}

// Pages look up each of a record's columns by name, and many names that it does not have: most
// names are told apart by their length or first byte without a call to compare the rest.
CAPPParamItem* FirstNamed(const CAPPParamItem::ItemList& list, std::string_view name)
{
    // An empty name finds the first nameless item here. Callers that want an empty name to find
    // nothing have to test for it first, as FindChild does.
    if (name.empty()) {
        for (const auto& item : list) {
            if (item->name.empty())
                return item.get();
        }
        return nullptr;
    }
    const char first = name.front();
    for (const auto& item : list) {
        const std::string_view have = item->name;
        // The size test comes first: name is not empty here, so equal sizes mean that have.front()
        // exists.
        if (have.size() == name.size() && have.front() == first &&
            std::memcmp(have.data(), name.data(), name.size()) == 0)
            return item.get();
    }
    return nullptr;
}

// True when node's first child named key exists and holds value.
bool FirstChildHolds(const CAPPParamItem& node, std::string_view key, std::string_view value)
{
    // Only the first child of that name is looked at: with children id=1 and id=2, asking for id 2
    // gives false.
    const CAPPParamItem* child = FirstNamed(node.children, key);
    return child != nullptr && child->value == value;
}

// Works together with CopyFrom, which calls back here for each child and attribute, so the whole
// subtree is copied. The copy belongs to the caller.
std::unique_ptr<CAPPParamItem> DeepCopy(const CAPPParamItem& source)
{
    auto copy = std::make_unique<CAPPParamItem>();
    copy->CopyFrom(&source);
    return copy;
}

// How many nodes ahead the destructor asks for the memory of the nodes it will take apart:
// the nodes of a large reply are far more than the caches hold, and each one is a miss.
constexpr std::size_t kDestroyAhead = 8;

void PrefetchNode(const CAPPParamItem* node)
{
    // The destructor's list can hold empty pointers, and the second address is computed from this
    // one.
    if (node == nullptr)
        return;
    // A node spans up to two cache lines.
    const char* bytes = reinterpret_cast<const char*>(node);
    __builtin_prefetch(bytes, 1);
    // The last byte is asked for too. A 32-byte node that starts 40 bytes into a 64-byte line ends
    // in the next line; when it fits in one line, this asks for the same line again.
    __builtin_prefetch(bytes + sizeof(CAPPParamItem) - 1, 1);
}

// Removes the matching children with their subtrees and keeps the order of the rest. Removed nodes
// may be freed while the pass is still running, so whatever pred compares against must not live
// inside a node that it removes.
template <typename Pred> void EraseChildrenIf(CAPPParamItem::ItemList& list, Pred pred)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const std::unique_ptr<CAPPParamItem>& item) { return pred(*item); }),
               list.end());
}

} // namespace

// The arena rounds addresses up only to pointer alignment, so a node with a stricter member would
// be misplaced.
static_assert(alignof(CAPPParamItem) <= alignof(void*), "the arena aligns nodes for pointers");
// A field that few nodes need belongs in Rare, where it costs the other nodes nothing.
static_assert(sizeof(CAPPParamItem) == 32, "a reply's node is meant to stay this small");

// Made by MakeRare on first need and freed by the node's destructor. The node owns the attributes
// but not what userData points to: that pointer is never freed here, and a copied node shares it.
struct CAPPParamItem::Rare {
    std::string displayText;
    void* userData = nullptr;
    ItemList attributes;
};

namespace
{

// The rare fields of the nodes that have them, by node. A node marks itself when it has an
// entry, so the others never take the lock.
class CRareFields
{
  public:
    // Entries are held as void*, so the caller names the type. The lock covers the table only, not
    // the fields of the entry returned.
    template <typename Rare> Rare* Find(const CAPPParamItem* node)
    {
        const std::lock_guard<std::mutex> hold(lock);
        const auto found = table.find(node);
        return found != table.end() ? static_cast<Rare*>(found->second) : nullptr;
    }
    void Add(const CAPPParamItem* node, void* rare)
    {
        const std::lock_guard<std::mutex> hold(lock);
        table.emplace(node, rare);
    }
    // Removes the entry and hands its ownership to the caller; null when there is none.
    void* Take(const CAPPParamItem* node)
    {
        const std::lock_guard<std::mutex> hold(lock);
        const auto found = table.find(node);
        if (found == table.end())
            return nullptr;
        void* rare = found->second;
        table.erase(found);
        return rare;
    }

  private:
    std::mutex lock;
    std::unordered_map<const CAPPParamItem*, void*> table;
};

CRareFields& RareFields()
{
    // Never destroyed, so nodes that are freed while the program exits still find a working table
    // and lock.
    static CRareFields* fields = new CRareFields;
    return *fields;
}

} // namespace

void* CAPPParamItem::operator new(std::size_t size)
{
    return CParamArena::AllocateTreeNode(size);
}

// A destroying delete: it gets the node still whole and has to run the destructor itself. That is
// what lets it read where the memory came from out of the node.
void CAPPParamItem::operator delete(CAPPParamItem* node, std::destroying_delete_t) noexcept
{
    // Read before the destructor runs, because name is gone afterwards.
    const bool carved = (node->name.word & CParamName::kFromArena) != 0;
    node->~CAPPParamItem();
    CParamArena::FreeTreeNode(node, carved);
}

// The form that a new expression uses when the constructor throws. There is no finished node to
// read the mark from then, so the arena is asked.
void CAPPParamItem::operator delete(void* node) noexcept
{
    CParamArena::FreeTreeNode(node, CParamArena::TakeCarvedMark(node));
}

CAPPParamItem::Rare* CAPPParamItem::FindRare() const
{
    return (name.word & CParamName::kHasRare) != 0 ? RareFields().Find<Rare>(this) : nullptr;
}

// Entries are keyed by the node's address, so a node has to stay where it is while it has one. The
// reference stays good when the table grows, since Rare is allocated on its own.
CAPPParamItem::Rare& CAPPParamItem::MakeRare()
{
    if (Rare* rare = FindRare())
        return *rare;
    auto made = std::make_unique<Rare>();
    // made keeps ownership until the entry is in the table and the bit is set. If Add throws, the
    // new Rare is freed and the node remains unmarked.
    RareFields().Add(this, made.get());
    name.word |= CParamName::kHasRare;
    return *made.release();
}

const std::string& CAPPParamItem::DisplayText() const
{
    // Shared by the nodes without an entry, so that reading a display text never creates one.
    // Attributes does the same with an empty list.
    static const std::string none;
    const Rare* rare = FindRare();
    return rare != nullptr ? rare->displayText : none;
}

void* CAPPParamItem::UserData() const
{
    const Rare* rare = FindRare();
    return rare != nullptr ? rare->userData : nullptr;
}

const CAPPParamItem::ItemList& CAPPParamItem::Attributes() const
{
    static const ItemList none;
    const Rare* rare = FindRare();
    return rare != nullptr ? rare->attributes : none;
}

CAPPParamItem::~CAPPParamItem()
{
    // Taken apart level by level: a deep tree read or built from outside input must not
    // reach the stack through nested destructors.
    ItemList doomed;
    // Moves the nodes out and leaves the list empty, so that the list's owner has nothing below it
    // to destroy.
    const auto takeList = [&doomed](ItemList& list) {
        for (auto& child : list)
            doomed.push_back(std::move(child));
        list.clear();
    };
    const auto takeChildren = [&takeList](CAPPParamItem& node) {
        takeList(node.children);
        if ((node.name.word & CParamName::kHasRare) != 0) {
            // The bit is cleared along with the entry. When the node's own destructor runs later,
            // it sees no bit and does not go to the table again.
            node.name.word &= ~CParamName::kHasRare;
            // Owns the entry from here on. Its attributes are moved to doomed first, so freeing it
            // does not descend into them.
            std::unique_ptr<Rare> rare(static_cast<Rare*>(RareFields().Take(&node)));
            if (rare)
                takeList(rare->attributes);
        }
    };
    takeChildren(*this);
    while (!doomed.empty()) {
        // Nodes are taken from the back. With 20 waiting, index 19 is taken now and index 12 is
        // fetched, which comes up seven steps later unless new children are pushed on top.
        if (doomed.size() > kDestroyAhead)
            PrefetchNode(doomed[doomed.size() - kDestroyAhead].get());
        std::unique_ptr<CAPPParamItem> node = std::move(doomed.back());
        doomed.pop_back();
        // The node has no children and no entry after this, so its deletion at the end of the loop
        // body runs this destructor with nothing to do and goes only one call deep.
        if (node)
            takeChildren(*node);
    }
}

// Name, type, id, flags, display text and user data stay. CopyFrom relies on this for the user
// data, which it sets before calling here.
void CAPPParamItem::Clear()
{
    children.clear();
    value.clear();
    ClearAttributes();
}

void CAPPParamItem::ClearAttributes()
{
    if (Rare* rare = FindRare())
        rare->attributes.clear();
}

void CAPPParamItem::SetDisplayText(std::string_view text)
{
    // An existing entry is updated even with an empty text, which is how a display text is
    // removed. Without an entry an empty text changes nothing, so plain nodes stay out of the
    // table.
    if (Rare* rare = FindRare())
        rare->displayText = text;
    else if (!text.empty())
        MakeRare().displayText = text;
}

void CAPPParamItem::SetUserData(void* data)
{
    if (Rare* rare = FindRare())
        rare->userData = data;
    else if (data != nullptr)
        MakeRare().userData = data;
}

// The returned child belongs to this node. The pointer survives later additions, because the list
// holds pointers to nodes and not the nodes themselves.
CAPPParamItem* CAPPParamItem::AddChild(std::string_view itemName, std::string_view itemValue,
                                       std::string_view itemType)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = itemName;
    node->value = NullAsEmpty(itemValue);
    node->type = itemType;
    children.push_back(std::move(node));
    return children.back().get();
}

CAPPParamItem* CAPPParamItem::AddArray(std::string_view itemName)
{
    return AddChild(itemName, {}, "array");
}

CAPPParamItem* CAPPParamItem::AddObject(std::string_view itemName)
{
    return AddChild(itemName, {}, "object");
}

// For "city", "Paris" and "eq" this adds an object named "item" with the children name=city,
// value=Paris and op=eq. With an empty op that child is left out, not added empty.
CAPPParamItem* CAPPParamItem::AddNameValueItem(std::string_view itemName, std::string_view itemValue,
                                               std::string_view op)
{
    CAPPParamItem* item = AddChild("item", {}, "object");
    item->AddChild("name", itemName, {});
    item->AddChild("value", itemValue, {});
    if (!op.empty())
        item->AddChild("op", op, {});
    return item;
}

// Unlike AddChild, this stores the value as given, so the text "null" stays. MergeValuesFrom uses
// it to carry values over unchanged.
CAPPParamItem* CAPPParamItem::AddChildWithDisplay(std::string_view itemName, std::string_view display,
                                                  std::string_view itemValue, std::string_view itemType)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = itemName;
    node->SetDisplayText(display);
    node->value = itemValue;
    node->type = itemType;
    children.push_back(std::move(node));
    return children.back().get();
}

void CAPPParamItem::InsertChildFront(std::string_view itemName, std::string_view itemValue,
                                     std::string_view itemType)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = itemName;
    node->value = itemValue;
    node->type = itemType;
    children.insert(children.begin(), std::move(node));
}

CAPPParamItem* CAPPParamItem::GetOrAddChild(std::string_view itemName)
{
    // An empty name is never looked up: each such call adds another nameless child.
    if (!itemName.empty()) {
        if (CAPPParamItem* child = FirstNamed(children, itemName))
            return child;
    }
    return AddChild(itemName, {}, {});
}

void CAPPParamItem::AppendToNamedChild(std::string_view itemName, CAPPParamItem* node)
{
    CAPPParamItem* holder = FirstNamed(children, itemName);
    // The holder is made before node is looked at, so a null node still leaves an empty child of
    // that name behind.
    if (holder == nullptr) {
        children.push_back(std::make_unique<CAPPParamItem>());
        holder = children.back().get();
        holder->name = itemName;
    }
    holder->AppendChild(node);
}

// Takes ownership: node must come from new and must not be in another list, or it would be deleted
// twice. Null is ignored.
void CAPPParamItem::AppendChild(CAPPParamItem* node)
{
    if (node != nullptr)
        children.emplace_back(node);
}

bool CAPPParamItem::InsertChild(CAPPParamItem* node)
{
    // The result is true for a null node too, although nothing is added then.
    AppendChild(node);
    return true;
}

void CAPPParamItem::PrependChild(CAPPParamItem* node)
{
    if (node != nullptr)
        children.emplace(children.begin(), node);
}

void CAPPParamItem::AppendCopy(const CAPPParamItem* node)
{
    if (node != nullptr)
        children.push_back(DeepCopy(*node));
}

void CAPPParamItem::AppendCopiesOf(const CAPPParamItem* other)
{
    if (other == nullptr)
        return;
    // Copy first: other may be this node itself.
    ItemList copies;
    copies.reserve(other->children.size());
    for (const auto& child : other->children)
        copies.push_back(DeepCopy(*child));
    for (auto& copy : copies)
        children.push_back(std::move(copy));
}

// On false the caller still owns node; on true this node does.
bool CAPPParamItem::AddChildUniqueId(CAPPParamItem* node)
{
    if (node == nullptr)
        return false;
    const CAPPParamItem* idChild = FirstNamed(node->children, "id");
    // node's id field is set even when the node is then refused. Without an "id" child it becomes
    // 0, so of two such nodes the second is refused.
    node->id = idChild != nullptr ? AtoiClamp(idChild->value.c_str()) : 0;
    for (const auto& child : children) {
        if (child->id == node->id)
            return false;
    }
    children.emplace_back(node);
    return true;
}

CAPPParamItem* CAPPParamItem::AddAttribute(std::string_view itemName, std::string_view itemValue)
{
    auto node = std::make_unique<CAPPParamItem>();
    node->name = itemName;
    node->value = itemValue;
    ItemList& list = MakeRare().attributes;
    // The attribute's value is stored as given, without turning "null" into empty.
    list.push_back(std::move(node));
    return list.back().get();
}

void CAPPParamItem::AppendAttribute(CAPPParamItem* node)
{
    if (node != nullptr)
        MakeRare().attributes.emplace_back(node);
}

CAPPParamItem* CAPPParamItem::FindChild(std::string_view itemName) const
{
    return itemName.empty() ? nullptr : FirstNamed(children, itemName);
}

CAPPParamItem* CAPPParamItem::GetChild(const char* itemName) const
{
    return itemName == nullptr ? nullptr : FindChild(itemName);
}

CAPPParamItem* CAPPParamItem::FindAttribute(std::string_view itemName) const
{
    return itemName.empty() ? nullptr : FirstNamed(Attributes(), itemName);
}

// Looks exactly two levels down, child by child in order. Unlike FindChild it accepts an empty
// name, which finds the first nameless grandchild.
CAPPParamItem* CAPPParamItem::FindGrandchild(std::string_view itemName) const
{
    for (const auto& child : children) {
        if (CAPPParamItem* grandchild = FirstNamed(child->children, itemName))
            return grandchild;
    }
    return nullptr;
}

CAPPParamItem* CAPPParamItem::FindChildByValue(std::string_view itemValue) const
{
    if (itemValue.empty())
        return nullptr;
    for (const auto& child : children) {
        if (child->value == itemValue)
            return child.get();
    }
    return nullptr;
}

CAPPParamItem* CAPPParamItem::FindChildByDisplay(const char* text) const
{
    if (text == nullptr)
        return nullptr;
    const std::string_view wanted(text);
    for (const auto& child : children) {
        // A child without a display text reads as empty, so an empty text finds the first such
        // child.
        if (child->DisplayText() == wanted)
            return child.get();
    }
    return nullptr;
}

// Compares the text of the "id" child, not the id field, and does so exactly: "07" does not find
// "7". An empty idValue finds a child whose "id" is present but empty.
CAPPParamItem* CAPPParamItem::FindChildById(std::string_view idValue) const
{
    for (const auto& child : children) {
        if (FirstChildHolds(*child, "id", idValue))
            return child.get();
    }
    return nullptr;
}

CAPPParamItem* CAPPParamItem::FindChildByCode(const char* code) const
{
    if (code == nullptr)
        return nullptr;
    const std::string_view wanted(code);
    for (const auto& child : children) {
        if (FirstChildHolds(*child, "code", wanted))
            return child.get();
    }
    return nullptr;
}

CAPPParamItem* CAPPParamItem::FindChildWhere(std::string_view key, std::string_view itemValue) const
{
    if (key.empty() || itemValue.empty())
        return nullptr;
    for (const auto& child : children) {
        if (FirstChildHolds(*child, key, itemValue))
            return child.get();
    }
    return nullptr;
}

// Differs from FindChildWhere for an empty value: there it finds nothing, here it finds a child
// whose member is present but empty.
CAPPParamItem* CAPPParamItem::FindChildWhereStr(std::string_view key, const char* itemValue) const
{
    if (key.empty() || itemValue == nullptr)
        return nullptr;
    const std::string_view wanted(itemValue);
    for (const auto& child : children) {
        if (FirstChildHolds(*child, key, wanted))
            return child.get();
    }
    return nullptr;
}

// Both members must exist in the same child. Empty values can match, but an empty key cannot,
// since FindChild returns null for it.
CAPPParamItem* CAPPParamItem::FindChildWhere2(std::string_view key1, std::string_view value1,
                                              std::string_view key2, std::string_view value2) const
{
    for (const auto& child : children) {
        const CAPPParamItem* first = child->FindChild(key1);
        const CAPPParamItem* second = child->FindChild(key2);
        if (first != nullptr && second != nullptr && first->value == value1 && second->value == value2)
            return child.get();
    }
    return nullptr;
}

bool CAPPParamItem::ContainsChild(const CAPPParamItem* node) const
{
    if (node == nullptr)
        return false;
    // Compares addresses of direct children only and never reads through node.
    return std::any_of(children.begin(), children.end(),
                       [node](const auto& child) { return child.get() == node; });
}

// Asks about the "id" child; the numeric id field plays no part. An "id" that is present but empty
// counts as none.
bool CAPPParamItem::HasId() const
{
    const CAPPParamItem* idChild = FirstNamed(children, "id");
    return idChild != nullptr && !idChild->value.empty();
}

std::string CAPPParamItem::GetChildValue(std::string_view itemName) const
{
    const CAPPParamItem* child = FindChild(itemName);
    // A missing child and an empty value give the same result; use FindChild where the difference
    // matters.
    return child != nullptr ? child->value.str() : std::string();
}

std::string GetParamValue(const CAPPParamItem* node, const char* name)
{
    if (node == nullptr)
        return {};
    const CAPPParamItem* child = node->GetChild(name);
    return child != nullptr ? child->value.str() : std::string();
}

std::string CAPPParamItem::GetAttributeValue(std::string_view itemName) const
{
    const CAPPParamItem* attribute = FindAttribute(itemName);
    return attribute != nullptr ? attribute->value.str() : std::string();
}

std::string CAPPParamItem::GetGrandchildValue(std::string_view name1, std::string_view name2) const
{
    const CAPPParamItem* child = FindChild(name1);
    const CAPPParamItem* grandchild = child != nullptr ? child->FindChild(name2) : nullptr;
    return grandchild != nullptr ? grandchild->value.str() : std::string();
}

void CAPPParamItem::SetValue(std::string_view newValue)
{
    value = NullAsEmpty(newValue);
}

CAPPParamItem* CAPPParamItem::SetChildValue(std::string_view itemName, std::string_view newValue)
{
    if (itemName.empty())
        return nullptr;
    CAPPParamItem* child = FirstNamed(children, itemName);
    if (child == nullptr)
        return AddChild(itemName, newValue, {});
    // The child keeps its type; SetChildValueType is the one that changes both.
    child->SetValue(newValue);
    return child;
}

CAPPParamItem* CAPPParamItem::SetChildValueType(std::string_view itemName, std::string_view newValue,
                                                std::string_view newType)
{
    if (itemName.empty())
        return nullptr;
    CAPPParamItem* child = FirstNamed(children, itemName);
    if (child == nullptr)
        return AddChild(itemName, newValue, newType);
    child->SetValue(newValue);
    child->type = newType;
    return child;
}

// An existing child takes the value as given, "null" included, and keeps its type. newType counts
// only when the child is made here, and AddChild then stores "null" as empty.
void CAPPParamItem::SetChildValueRaw(std::string_view itemName, std::string_view newValue,
                                     std::string_view newType)
{
    if (CAPPParamItem* child = FirstNamed(children, itemName))
        child->value = newValue;
    else
        AddChild(itemName, newValue, newType);
}

void CAPPParamItem::SetAttribute(std::string_view itemName, std::string_view newValue)
{
    if (CAPPParamItem* attribute = FindAttribute(itemName))
        attribute->value = newValue;
    else
        AddAttribute(itemName, newValue);
}

void CAPPParamItem::SetMemberById(const char* idValue, const char* key, const char* newValue)
{
    if (idValue == nullptr || key == nullptr)
        return;
    for (const auto& child : children) {
        if (!FirstChildHolds(*child, "id", idValue))
            continue;
        // If the child with this id lacks the member, the search goes on to later children with
        // the same id. A missing member is never added.
        if (CAPPParamItem* member = FirstNamed(child->children, key)) {
            member->value = newValue != nullptr ? newValue : "";
            return;
        }
    }
}

void CAPPParamItem::TrimChildValue(std::string_view itemName, char c)
{
    CAPPParamItem* child = FindChild(itemName);
    if (child != nullptr && !child->value.empty()) {
        std::string trimmed = child->value;
        TrimChar(trimmed, c);
        child->value = trimmed;
    }
}

void CAPPParamItem::ClearChildValues()
{
    for (const auto& child : children)
        child->value.clear();
}

void CAPPParamItem::RemoveChildren(const char* itemName)
{
    if (itemName != nullptr)
        RemoveChildren(std::string_view(itemName));
}

void CAPPParamItem::RemoveChildren(std::string_view itemName)
{
    EraseChildrenIf(children, [itemName](const CAPPParamItem& child) { return child.name == itemName; });
}

bool CAPPParamItem::RemoveChildWhere(std::string_view key, std::string_view itemValue)
{
    if (key.empty())
        return false;
    for (auto it = children.begin(); it != children.end(); ++it) {
        const CAPPParamItem* member = FirstNamed((*it)->children, key);
        if (member != nullptr && member->value == itemValue) {
            // Only the first match goes. The erase makes the iterator unusable, so the loop has to
            // end here.
            children.erase(it);
            return true;
        }
    }
    return false;
}

void CAPPParamItem::RemoveChildrenByCode(const char* code)
{
    if (code == nullptr)
        return;
    const std::string_view wanted(code);
    EraseChildrenIf(children,
                    [wanted](const CAPPParamItem& child) { return FirstChildHolds(child, "code", wanted); });
}

void CAPPParamItem::RemoveChildrenById(std::string_view idValue)
{
    if (idValue.empty())
        return;
    // An own copy, because idValue may point into the text of a child that is freed while later
    // children are still being compared.
    const std::string wanted(idValue);
    EraseChildrenIf(children, [&wanted](const CAPPParamItem& child) {
        const CAPPParamItem* idChild = FirstNamed(child.children, "id");
        return idChild != nullptr && CompareDigitStrings(idChild->value, wanted) == 0;
    });
}

void CAPPParamItem::DetachChild(const CAPPParamItem* node)
{
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (it->get() == node) {
            (void)it->release();
            children.erase(it);
            return;
        }
    }
}

// Empties the list without deleting a node, so each child must already have another owner or get
// one.
void CAPPParamItem::DetachAllChildren()
{
    for (auto& child : children)
        (void)child.release();
    children.clear();
}

CAPPParamItem* CAPPParamItem::PopFirstChild()
{
    if (children.empty())
        return nullptr;
    CAPPParamItem* first = children.front().release();
    children.erase(children.begin());
    return first;
}

CAPPParamItem* CAPPParamItem::DetachGrandchild(std::string_view itemName)
{
    for (const auto& child : children) {
        if (CAPPParamItem* grandchild = FirstNamed(child->children, itemName)) {
            child->DetachChild(grandchild);
            return grandchild;
        }
    }
    return nullptr;
}

// The first child of that name moves to the end: renaming a to x in a, b, c gives b, c, x. If
// another child is already called x, lookups by name go on finding that one, as it comes first.
void CAPPParamItem::RenameChild(std::string_view oldName, std::string_view newName)
{
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->name == oldName) {
            std::unique_ptr<CAPPParamItem> node = std::move(*it);
            children.erase(it);
            node->name = newName;
            children.push_back(std::move(node));
            return;
        }
    }
}

CAPPParamItem* CAPPParamItem::CopyFrom(const CAPPParamItem* source)
{
    if (source == nullptr || source == this)
        return this;
    // Copy before clearing: the source may live inside this node's own subtree.
    ItemList newChildren;
    ItemList newAttributes;
    newChildren.reserve(source->children.size());
    for (const auto& child : source->children)
        newChildren.push_back(DeepCopy(*child));
    for (const auto& attribute : source->Attributes())
        newAttributes.push_back(DeepCopy(*attribute));
    // These are copied for the same reason as the children: once Clear runs, source may no longer
    // exist, and nothing below that call reads it.
    const CParamName newName = source->name;
    CParamText newValue = source->value;
    const CParamName newType = source->type;
    std::string newDisplay = source->DisplayText();
    id = source->id;
    flags = source->flags;
    SetUserData(source->UserData());
    Clear();
    name = newName;
    value = std::move(newValue);
    type = newType;
    SetDisplayText(newDisplay);
    children = std::move(newChildren);
    // Asked for only when there are attributes, so that copying a plain node does not create an
    // entry. Old attributes are already gone through Clear.
    if (!newAttributes.empty())
        MakeRare().attributes = std::move(newAttributes);
    return this;
}

// Nameless children are always appended. For a name present on both sides, overwrite replaces the
// whole child with its subtree; otherwise only an empty value is filled in. Children appended here
// are found by later ones: merging a=1 and a=2 into an empty node leaves one child, a=2 with
// overwrite and a=1 without.
void CAPPParamItem::MergeFrom(const CAPPParamItem* other, bool overwrite)
{
    if (other == nullptr || other == this)
        return;
    for (const auto& source : other->children) {
        CAPPParamItem* own = source->name.empty() ? nullptr : FirstNamed(children, source->name);
        if (own == nullptr)
            children.push_back(DeepCopy(*source));
        else if (overwrite)
            own->CopyFrom(source.get());
        else if (own->value.empty())
            own->value = source->value;
    }
}

// Works on one level: children and attributes below the merged nodes are not carried over. An
// existing child takes only the value, while a new one also gets display text and type.
void CAPPParamItem::MergeValuesFrom(const CAPPParamItem* other)
{
    if (other == nullptr || other == this)
        return;
    for (const auto& source : other->children) {
        CAPPParamItem* own = source->name.empty() ? nullptr : FirstNamed(children, source->name);
        if (own == nullptr) {
            own = AddChildWithDisplay(source->name, source->DisplayText(), source->value, source->type);
        } else {
            own->value = source->value;
        }
        // Clears the top bit and leaves the other flags, for new and existing children alike.
        own->flags &= ~0x80000000u;
    }
}

// Changes values that are already there and adds nothing. A record with id=7, qty=3, note=x
// applied to a child with id=7, qty=1 sets qty to 3 and drops note. Records without an "id", or
// whose id is not found here, are skipped.
void CAPPParamItem::UpdateChildrenById(const CAPPParamItem* other)
{
    if (other == nullptr || other == this)
        return;
    for (const auto& record : other->children) {
        const CAPPParamItem* recordId = FirstNamed(record->children, "id");
        if (recordId == nullptr)
            continue;
        CAPPParamItem* target = FindChildById(recordId->value);
        if (target == nullptr)
            continue;
        for (const auto& member : record->children) {
            if (member->name.empty())
                continue;
            if (CAPPParamItem* field = FirstNamed(target->children, member->name))
                field->value = member->value;
        }
    }
}
