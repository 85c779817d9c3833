#pragma once

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "src/numbers/MoneyText.h"

#include "src/params/ParamItem.h"
#include "src/system/Lock.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// UTF-8 text from a u8 literal (narrow literals are GBK in this program).
inline CString U8(const char8_t* text)
{
    return CString(reinterpret_cast<const char*>(text));
}

// The dialog, session and store as the item model sees them, with data a test fills in; over
// the context of the layer under test (the framework's serves the windows too). Installed for
// the fake's lifetime.
template <class Context> class CFakeItemServicesOn : public Context
{
  public:
    CFakeItemServicesOn() : m_previous(InstallControlItemContext(this)) {}
    ~CFakeItemServicesOn() override
    {
        if (&ControlItemContext() == this)
            (void)InstallControlItemContext(m_previous);
    }
    CFakeItemServicesOn(const CFakeItemServicesOn&) = delete;
    CFakeItemServicesOn& operator=(const CFakeItemServicesOn&) = delete;

    int TakeNextControlId(CMyDialog&) override { return nextId++; }
    void ChangeModifiedCount(CMyDialog&, int delta) override
    {
        const int before = ownerCount;
        ownerCount += delta;
        if (ownerCount < 0)
            ownerCount = 0;
        if ((before == 0) != (ownerCount == 0))
            ++code38Posts;
    }
    void InvalidateOwnerRect(CMyDialog&, const CRect& rect) override { invalidated.push_back(rect); }
    CWnd* GetOwnerWindow(CMyDialog&) override { return ownerWindow; }
    HFONT GetDialogFont(CMyDialog&, BOOL label) override { return label ? labelFont : controlFont; }
    CString PadFeeDecimals(CMyDialog&, const CString& text) override
    {
        return CString(MoneyText(text.str(), kTwoDecimalMoney));
    }
    int GetOwnerPageSize(CMyDialog&) override { return ownerPageSize; }
    bool OwnerPagesList(CMyDialog&, const CString& listName) override { return listName == ownerPagedList; }
    bool UseHandwriting() override { return useHandwriting; }
    CString FormatPrice(const CString& text) override
    {
        return text == "0" || text.IsEmpty() ? CString() : text + "|price";
    }
    CLock& GetConstantsLock() override { return constantsLock; }
    const CAPPParamItem* FindConstantGroup(const char* constantType) override
    {
        return constants.FindChild(constantType);
    }
    const CAPPParamItem* GetVehicleTypes() override { return &vehicleTypes; }
    CAPPParamItem* QueryLocalCustomersById(const CString& customerId) override
    {
        auto* rows = new CAPPParamItem;
        for (const auto& [id, customerName] : customers) {
            if (id == customerId.str())
                AddCustomer(*rows, id, customerName);
        }
        return rows;
    }
    CAPPParamItem* QueryLocalCustomersByName(const CString& nameText) override
    {
        auto* rows = new CAPPParamItem;
        for (const auto& [id, customerName] : customers) {
            if (customerName.find(nameText.str()) != std::string::npos)
                AddCustomer(*rows, id, customerName);
        }
        return rows;
    }

    // A constants row of a group: code member "code", text member "descr" (UTF-8).
    void AddConstant(const char* group, const char* code, const CString& descr)
    {
        CAPPParamItem* rows = constants.GetOrAddChild(group);
        CAPPParamItem* row = rows->AddObject("row");
        row->AddChild("code", code);
        row->AddChild("descr", descr.str());
    }
    void AddVehicleType(const char* code, const CString& typeName, const CString& model)
    {
        CAPPParamItem* row = vehicleTypes.AddObject("row");
        row->AddChild("vehicle_type", code);
        row->AddChild("name", typeName.str());
        row->AddChild("spec", model.str());
    }

    bool useHandwriting = false;
    CWnd* ownerWindow = nullptr;
    HFONT labelFont = nullptr;
    HFONT controlFont = nullptr;
    int nextId = 2500;
    int ownerPageSize = 0;
    CString ownerPagedList; // the one list the owner pages
    int ownerCount = 0;
    int code38Posts = 0;
    std::vector<CRect> invalidated;
    CLock constantsLock;
    CAPPParamItem constants;
    CAPPParamItem vehicleTypes;
    std::map<std::string, std::string> customers; // id -> name (UTF-8), kept in name order by test

  private:
    CControlItemContext* m_previous = nullptr;

    static void AddCustomer(CAPPParamItem& rows, const std::string& id, const std::string& name)
    {
        CAPPParamItem* row = rows.AddObject("row");
        row->AddChild("id", id);
        row->AddChild("name", name);
    }
};

using CFakeItemServices = CFakeItemServicesOn<CControlItemContext>;

// "name=value:type" of every node, children in braces, for whole-tree comparisons.
inline std::string DescribeParams(const CAPPParamItem& node)
{
    std::string out;
    for (const auto& child : node.children) {
        if (!out.empty())
            out += ' ';
        out += child->name + "=" + child->value + ":" + child->type;
        if (!child->children.empty())
            out += "{" + DescribeParams(*child) + "}";
    }
    return out;
}

// Stands for the dialog that owns a form; the item model only passes its address on.
inline CMyDialog* FakeOwner()
{
    // Aligned as a dialog would be, so that binding a reference to it is sound.
    alignas(std::max_align_t) static unsigned char storage[64];
    return reinterpret_cast<CMyDialog*>(storage);
}
