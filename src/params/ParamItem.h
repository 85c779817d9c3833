#pragma once
// The parameter tree: every request, reply and local-store result travels as a tree of
// these nodes. Values are byte strings stored as given; no code page is converted here.

#include "src/params/ParamArena.h"
#include "src/params/ParamItemList.h"
#include "src/params/ParamText.h"

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

class CAPPParamItem
{
  public:
    using ItemList = CParamItemList;

    // Written out rather than defaulted: a defaulted one makes make_unique zero the whole node
    // before the members are set, a second write of every node of a large reply.
    CAPPParamItem() noexcept
    {
        if (CParamArena::TakeCarvedMark(this))
            name.word |= CParamName::kFromArena;
    }
    ~CAPPParamItem();
    CAPPParamItem(const CAPPParamItem&) = delete;
    CAPPParamItem& operator=(const CAPPParamItem&) = delete;

    // Nodes made while a CParamArena is open on the thread come from its blocks.
    static void* operator new(std::size_t size);
    // A node carved from arena, which must be the innermost scope on this thread (a reader's
    // way: its scope's open block is at hand, so most nodes cost a few instructions).
    [[nodiscard]] static std::unique_ptr<CAPPParamItem> MakeIn(CParamArena& arena)
    {
        return std::unique_ptr<CAPPParamItem>(::new (arena.CarveStorageHere(sizeof(CAPPParamItem)))
                                                  CAPPParamItem(Carved{}));
    }
    static void operator delete(CAPPParamItem* node, std::destroying_delete_t) noexcept;
    // For a new-expression whose constructor throws (the storage is then still marked as carved).
    static void operator delete(void* node) noexcept;

    // Construction and clearing.
    void Clear();
    void ClearAttributes();

    // Building. Node arguments are taken over by the tree (a null node is ignored).
    CAPPParamItem* AddChild(std::string_view name, std::string_view value, std::string_view type = {});
    CAPPParamItem* AddArray(std::string_view name);
    CAPPParamItem* AddObject(std::string_view name);
    CAPPParamItem* AddNameValueItem(std::string_view name, std::string_view value, std::string_view op);
    CAPPParamItem* AddChildWithDisplay(std::string_view name, std::string_view display,
                                       std::string_view value, std::string_view type);
    void InsertChildFront(std::string_view name, std::string_view value, std::string_view type);
    CAPPParamItem* GetOrAddChild(std::string_view name);
    void AppendToNamedChild(std::string_view name, CAPPParamItem* node);
    void AppendChild(CAPPParamItem* node);
    bool InsertChild(CAPPParamItem* node);
    void PrependChild(CAPPParamItem* node);
    void AppendCopy(const CAPPParamItem* node);
    void AppendCopiesOf(const CAPPParamItem* other);
    // Appends node unless a child already carries the same numeric id; false leaves the node
    // with the caller.
    [[nodiscard]] bool AddChildUniqueId(CAPPParamItem* node);
    CAPPParamItem* AddAttribute(std::string_view name, std::string_view value);
    void AppendAttribute(CAPPParamItem* node);

    // Finding and reading: whole-text, case-sensitive, first match in list order.
    [[nodiscard]] CAPPParamItem* FindChild(std::string_view name) const;
    [[nodiscard]] CAPPParamItem* GetChild(const char* name) const;
    [[nodiscard]] CAPPParamItem* FindAttribute(std::string_view name) const;
    [[nodiscard]] CAPPParamItem* FindGrandchild(std::string_view name) const;
    [[nodiscard]] CAPPParamItem* FindChildByValue(std::string_view value) const;
    [[nodiscard]] CAPPParamItem* FindChildByDisplay(const char* text) const;
    [[nodiscard]] CAPPParamItem* FindChildById(std::string_view id) const;
    [[nodiscard]] CAPPParamItem* FindChildByCode(const char* code) const;
    [[nodiscard]] CAPPParamItem* FindChildWhere(std::string_view key, std::string_view value) const;
    [[nodiscard]] CAPPParamItem* FindChildWhereStr(std::string_view key, const char* value) const;
    [[nodiscard]] CAPPParamItem* FindChildWhere2(std::string_view key1, std::string_view value1,
                                                 std::string_view key2, std::string_view value2) const;
    [[nodiscard]] bool ContainsChild(const CAPPParamItem* node) const;
    [[nodiscard]] bool HasId() const;
    [[nodiscard]] std::string GetChildValue(std::string_view name) const;
    [[nodiscard]] std::string GetAttributeValue(std::string_view name) const;
    [[nodiscard]] std::string GetGrandchildValue(std::string_view name1, std::string_view name2) const;

    // Setting. The "null" rule applies where the value is not stored exactly as passed.
    void SetValue(std::string_view newValue);
    CAPPParamItem* SetChildValue(std::string_view name, std::string_view newValue);
    CAPPParamItem* SetChildValueType(std::string_view name, std::string_view newValue,
                                     std::string_view newType);
    void SetChildValueRaw(std::string_view name, std::string_view newValue, std::string_view newType);
    void SetAttribute(std::string_view name, std::string_view newValue);
    void SetMemberById(const char* idValue, const char* key, const char* newValue);
    void TrimChildValue(std::string_view name, char c);
    void ClearChildValues();

    // Removing and detaching. Detached nodes belong to the caller.
    void RemoveChildren(const char* name);
    void RemoveChildren(std::string_view name);
    bool RemoveChildWhere(std::string_view key, std::string_view value);
    void RemoveChildrenByCode(const char* code);
    void RemoveChildrenById(std::string_view idValue);
    void DetachChild(const CAPPParamItem* node);
    void DetachAllChildren();
    [[nodiscard]] CAPPParamItem* PopFirstChild();
    [[nodiscard]] CAPPParamItem* DetachGrandchild(std::string_view name);
    void RenameChild(std::string_view oldName, std::string_view newName);

    // Copying and merging.
    CAPPParamItem* CopyFrom(const CAPPParamItem* source);
    void MergeFrom(const CAPPParamItem* other, bool overwrite);
    void MergeValuesFrom(const CAPPParamItem* other);
    void UpdateChildrenById(const CAPPParamItem* other);

    // JSON text of the node (written in JsonWriter.cpp).
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] std::string ToJsonPlain() const;

    // Fields few nodes carry. They live in a part made when one is first set,
    // kept beside the tree, found by the node's address, so the nodes of a large reply stay small.
    [[nodiscard]] const std::string& DisplayText() const;
    void SetDisplayText(std::string_view text);
    // A word the tree keeps and copies but never reads.
    [[nodiscard]] void* UserData() const;
    void SetUserData(void* data);
    // Attribute nodes (name and value), as read from XML attributes.
    [[nodiscard]] const ItemList& Attributes() const;

    int id = -1;
    unsigned int flags = 0;
    CParamName type;
    CParamName name;
    CParamText value;
    ItemList children;

  private:
    struct Carved {
    };
    explicit CAPPParamItem(Carved) noexcept { name.word |= CParamName::kFromArena; }
    struct Rare;
    [[nodiscard]] Rare* FindRare() const;
    Rare& MakeRare();
};

// The value of node's child name, or the empty text.
[[nodiscard]] std::string GetParamValue(const CAPPParamItem* node, const char* name);
