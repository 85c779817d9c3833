// The session object: construction, the user information of the login reply, the loaders
// from the local store and the lookups.

#include "Tavo/core/Session.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

CSession* theSession = nullptr;

CSession& SessionOrDefaults()
{
    // Shared by all callers without a login. Its options are reset on each such call, so a change
    // one caller made to them does not reach the next.
    static CSession empty;
    if (theSession == nullptr)
        empty.ResetOptions();
    return theSession != nullptr ? *theSession : empty;
}

namespace
{

// Text members of the user information, each read from its key.
struct UserInfoText {
    const char* key;
    CString CSession::*member;
};

// ApplyUserInfo fills the fields from this table and ForgetLogin empties them by it, so a field
// added here is covered by both.
const UserInfoText kUserInfoTexts[] = {
    {"account_type", &CSession::accountType},
    {"app_type", &CSession::appType},
    {"employee_name", &CSession::employeeName},
    {"job_number", &CSession::jobNumber},
    {"department_name", &CSession::departmentName},
    {"department_short_name", &CSession::departmentShortName},
    {"department_phone", &CSession::departmentPhone},
    {"department_fax", &CSession::departmentFax},
    {"department_title", &CSession::departmentTitle},
    {"department_type", &CSession::departmentType},
    {"department_address", &CSession::departmentAddress},
    {"d_business_type", &CSession::departmentBusinessType},
    {"department_id", &CSession::departmentId},
    {"fleet_id", &CSession::fleetId},
    {"fleet_name", &CSession::fleetName},
    {"eid", &CSession::employeeId},
    {"job", &CSession::jobTitle},
    {"name", &CSession::personName},
    {"mobile", &CSession::personMobile},
    {"phone", &CSession::userPhone},
    {"role", &CSession::roleName},
    {"role_type", &CSession::roleType},
    {"roleversion", &CSession::roleVersion},
    {"company_code", &CSession::companyCode},
    {"company_id", &CSession::companyId},
    {"c_business_type", &CSession::companyBusinessType},
    {"edition_type", &CSession::companyEdition},
    {"company_name", &CSession::companyName},
    {"company_address", &CSession::companyAddress},
    {"company_phone", &CSession::companyPhone},
    {"company_org_code", &CSession::companyOrgCode},
    {"company_shortname", &CSession::companyShortName},
    {"shipping_order_number_type", &CSession::shippingOrderNumberType},
    {"binding_custom", &CSession::bindingCustom},
    {"customer_name", &CSession::customerName},
    {"customer_contact", &CSession::customerContact},
    {"customer_phone", &CSession::customerPhone},
    {"customer_mobile", &CSession::customerMobile},
    {"customer_address", &CSession::customerAddress},
};

// Point sizes of the dialog font, its bold font and the two shared fonts per font size.
const int kFontPoints[3][4] = {{9, 11, 9, 10}, {11, 13, 10, 12}, {13, 14, 12, 14}};

// Both texts all digits (an empty text counts as 0) and of equal value.
bool SameNumber(const std::string& a, const std::string& b)
{
    // Compares by value, so "007" equals "7", and an empty id equals "0".
    return CompareDigitStrings(a, b) == 0;
}

CAPPParamItem* FindByNumericId(const CAPPParamItem* list, const CString& id)
{
    for (const auto& child : list->children) {
        if (SameNumber(child->GetChildValue("id"), id.str()))
            return child.get();
    }
    return nullptr;
}

// The value of member of the first child of group that has one.
std::string FirstMemberOfGroup(const CAPPParamItem* group, std::string_view member)
{
    if (!group)
        return {};
    // Children without the member are passed over, so asking for "code" and then for "descr" can
    // be answered by two different children.
    for (const auto& child : group->children) {
        if (const CAPPParamItem* node = child->FindChild(member))
            return node->value;
    }
    return {};
}

} // namespace

CSession::CSession()
    : rightsList(std::make_unique<CAPPParamItem>()), feeNameList(std::make_unique<CAPPParamItem>()),
      feeItemList(std::make_unique<CAPPParamItem>()), vehicleTypeList(std::make_unique<CAPPParamItem>()),
      regionList(std::make_unique<CAPPParamItem>()), departmentList(std::make_unique<CAPPParamItem>()),
      warehouseList(std::make_unique<CAPPParamItem>()), constantsTree(std::make_unique<CAPPParamItem>())
{
    ResetOptions();
}

CSession::~CSession()
{
    // The two maps hold plain owning pointers, so their lists are deleted by hand; the other lists
    // free themselves.
    ClearOrderFeeItems();
    ClearOrderRFees();
}

void CSession::RememberUnlockPassword(const CString& typed)
{
    // On failure the verifier is left empty, and IsLoginPassword then refuses every text instead
    // of comparing with an earlier password.
    if (!CLogisticsDB::MakePasswordVerifier(typed, unlockVerifier))
        unlockVerifier.clear();
}

bool CSession::IsLoginPassword(const CString& typed) const
{
    return !unlockVerifier.empty() &&
           CLogisticsDB::VerifyAccountPassword(CString(unlockVerifier.c_str()), typed);
}

bool CSession::ApplyUserInfo(const CAPPParamItem* info, time_t now)
{
    // The server sends the mask in network byte order.
    privilegeMask = PrivilegeMaskFromText(GetParamValue(info, "privileges"));
    for (const UserInfoText& text : kUserInfoTexts)
        this->*text.member = GetParamValue(info, text.key);
    // Has to follow the loop above, which sets both fields.
    if (departmentTitle.IsEmpty())
        departmentTitle = departmentName;

    bool clockChanged = false;
    const std::string utc = GetParamValue(info, "UTC");
    if (!utc.empty()) {
        serverTime = ParseUtcDateTime(utc.c_str(), static_cast<int>(utc.size()));
        loginLocalTime = now;
        // Up to one hour either way is tolerated: a difference of 3600 seconds gives no warning,
        // 3601 does. The result is true at each login that finds the clock off, and once more when
        // it is found right again. A reply without "UTC" leaves the warning as it was.
        const time_t difference = loginLocalTime - serverTime;
        if (difference > 3600 || difference < -3600) {
            clockWarning = true;
            clockChanged = true;
        } else if (clockWarning) {
            clockWarning = false;
            clockChanged = true;
        }
    }

    if (accountType == "admin") {
        if (departmentId.IsEmpty())
            departmentId = "0";
        if (companyId.IsEmpty())
            companyId = "0";
    } else if (accountType == "custom") {
        // Replaces the name read from "employee_name"; it must happen before the account row below
        // takes employeeName as its display name.
        employeeName = customerName;
    }
    theLogisticsDB.SetCompanyId(companyId);
    // A repeated login keeps the department the user is working in. Only when none is set, as
    // after ForgetLogin, does the login's own department take its place.
    if (workingDepartmentId.IsEmpty()) {
        workingDepartmentId = departmentId;
        ApplyDepartmentInfo();
    }
    theLogisticsDB.SetDepartmentId(workingDepartmentId);

    // The account row for the offline login keeps only a salted hash of the password.
    LocalAccount account;
    account.userName = userName;
    account.password = password;
    RememberUnlockPassword(password);
    account.displayName = employeeName;
    account.companyId = companyId;
    // The account row gets the department of the login, while the store above was given the
    // working department; the two can differ.
    account.departmentId = departmentId;
    account.companyCode = companyCode;
    account.companyName = companyName;
    account.departmentName = departmentName;
    account.departmentTitle = departmentTitle;
    (void)theLogisticsDB.SaveAccount(account);

    // A missing or unusable size need not be caught here, since SetFontSize turns anything outside
    // 0 to 2 into 0.
    SetFontSize(AtoiClamp(GetParamValue(info, "font_size").c_str()));
    return clockChanged;
}

void CSession::ForgetLogin()
{
    for (const UserInfoText& text : kUserInfoTexts)
        (this->*text.member).Empty();
    // Must be emptied, or the next ApplyUserInfo would keep the previous user's working
    // department.
    workingDepartmentId.Empty();
    departmentMobile.Empty();
    departmentContact.Empty();
    currentWarehouseId.Empty();
    currentWarehouseName.Empty();
    bdsServiceState.Empty();
    lbsServiceState.Empty();
    unlockVerifier.clear();
    isProject = false;
    privilegeMask = 0;
    syncFinishedMark = false;
    onlineMark = true;
    loggedInMark = false;
    offlineMark = false;
    newWaybillMark = false;
    loginLocalTime = 0;
    serverTime = 0;
    clockWarning = false;
    hostList.clear();
    departmentPrivilegeMap.clear();
    // Each list is replaced by a new empty tree, so the pointers are never null afterwards, but
    // any node pointer taken from the old lists is dead.
    for (auto* list : {&rightsList, &feeNameList, &feeItemList, &vehicleTypeList, &regionList,
                       &departmentList, &warehouseList, &constantsTree})
        *list = std::make_unique<CAPPParamItem>();
    wmsCustomerList.reset();
    ClearOrderFeeItems();
    ClearOrderRFees();
    ResetOptions();
    SetFontSize(0);
}

void CSession::SetFontSize(int setting)
{
    // The result is an index into kFontPoints, so it must stay within 0 to 2. A setting of 5
    // becomes 0 and gives the points 9, 11, 9 and 10.
    fontSize = setting < 0 || setting > 2 ? 0 : setting;
    const int* points = kFontPoints[fontSize];
    dialogFontPoints = points[0];
    dialogBoldFontPoints = points[1];
    sharedFontPoints = points[2];
    sharedLargeFontPoints = points[3];
    // Grids already open take the new row height at once, new ones when they are built.
    CMyListCtrl::SetFontSizeSetting(fontSize);
}

void CSession::LoadRegions()
{
    CAPPParamItem rows;
    (void)theLogisticsDB.QueryRegions(CString(), CString(), FALSE, &rows);
    // An empty or failed query keeps the regions already loaded. Otherwise the nodes are moved
    // from rows into regionList, not copied.
    if (rows.children.empty())
        return;
    regionList->Clear();
    while (CAPPParamItem* row = rows.PopFirstChild())
        regionList->AppendChild(row);
}

void CSession::LoadLocalOptions()
{
    CAPPParamItem rows;
    theLogisticsDB.GetParamsSettings(companyId, workingDepartmentId, &rows);
    // The rows come from the local store, so mirror is false and they are not written back.
    // Without rows the options keep their present values.
    if (!rows.children.empty())
        LoadOptions(&rows, false);
}

void CSession::ClearHosts()
{
    hostList.clear();
}

void CSession::AddHost(const CString& hostType, const CString& url, const CString& md5)
{
    hostList.push_back({hostType, url, md5});
}

void CSession::ClearOrderFeeItems()
{
    // The lists are deleted before the map forgets them; pointers obtained from FindOrderFeeItems
    // are invalid from here on.
    for (auto& entry : orderFeeItemMap)
        delete entry.second;
    orderFeeItemMap.clear();
}

void CSession::ClearOrderRFees()
{
    for (auto& entry : orderRFeeMap)
        delete entry.second;
    orderRFeeMap.clear();
}

CAPPParamItem* CSession::FindConstantGroup(const char* type) const
{
    // Takes no lock itself. The lookups below hold sessionLock over both this call and the reading
    // of the group.
    return constantsTree->GetChild(type);
}

CString CSession::GetConstantDescr(const char* type, const CString& code)
{
    CLockGuard guard(sessionLock);
    const CAPPParamItem* group = FindConstantGroup(type);
    if (!group)
        return {};
    for (const auto& item : group->children) {
        const CAPPParamItem* node = item->FindChild("code");
        // Codes are compared as text, so "01" does not match "1". The description is returned as
        // the tree holds it, without the GBK conversion that DefaultPieceDescr makes.
        if (node && node->value == code.str())
            return CString(item->GetChildValue("descr"));
    }
    return {};
}

CString CSession::GetConstantCode(const char* type, const CString& descr)
{
    CLockGuard guard(sessionLock);
    const CAPPParamItem* group = FindConstantGroup(type);
    if (!group)
        return {};
    for (const auto& item : group->children) {
        const CAPPParamItem* node = item->FindChild("descr");
        // descr is compared with the tree's own text, so it must be passed in that encoding and
        // not as converted GBK.
        if (node && node->value == descr.str())
            return CString(item->GetChildValue("code"));
    }
    return {};
}

CString CSession::DefaultPieceCode()
{
    CLockGuard guard(sessionLock);
    return CString(FirstMemberOfGroup(FindConstantGroup("piece"), "code"));
}

CString CSession::DefaultPieceDescr()
{
    CLockGuard guard(sessionLock);
    CString descr(FirstMemberOfGroup(FindConstantGroup("piece"), "descr"));
    // The tree holds UTF-8; the conversion works on this copy and leaves the tree unchanged.
    Utf8ToGbk(descr);
    return descr;
}

CString CSession::DefaultVolumeDescr()
{
    CLockGuard guard(sessionLock);
    CString descr(FirstMemberOfGroup(FindConstantGroup("volume"), "descr"));
    Utf8ToGbk(descr);
    return descr;
}

CAPPParamItem* CSession::FindDepartmentNode(const CString& id) const
{
    return FindByNumericId(departmentList.get(), id);
}

bool CSession::FindDepartment(const CString& id) const
{
    return FindDepartmentNode(id) != nullptr;
}

CString CSession::GetDepartmentIds() const
{
    CString ids;
    for (const auto& child : departmentList->children) {
        // The separator goes in front of every id but the first, giving "12|15|20"; an empty list
        // gives an empty text.
        if (!ids.IsEmpty())
            ids += "|";
        ids += CString(child->GetChildValue("id"));
    }
    return ids;
}

bool CSession::HasDepartmentPrivilege(const CString& id, DepartmentPrivilegeMask mask) const
{
    // The id is looked up as exact text here, unlike the numeric match of FindDepartmentNode: "07"
    // does not find "7". One shared bit is enough, so rights of 6 satisfy a mask of 3 but not a
    // mask of 1, and a mask of 0 is never satisfied.
    const auto found = departmentPrivilegeMap.find(id.str());
    return found != departmentPrivilegeMap.end() && (found->second & mask) != 0;
}

CAPPParamItem* CSession::FindWarehouse(const CString& id) const
{
    return FindByNumericId(warehouseList.get(), id);
}

CAPPParamItem* CSession::FindWarehouseByName(const CString& name) const
{
    return warehouseList->FindChildWhereStr("name", name.GetString());
}

const SessionHost* CSession::FindHost(const CString& hostType) const
{
    // AddHost does not check for duplicates, so the first host of a type wins. The returned
    // pointer leads into hostList and must not be kept across AddHost or ClearHosts.
    for (const SessionHost& host : hostList) {
        if (host.hostType == hostType)
            return &host;
    }
    return nullptr;
}

CAPPParamItem* CSession::FindOrderFeeItems(const CString& orderName) const
{
    // The list stays the session's property, so the caller must not delete it; an unknown order
    // name gives null.
    const auto found = orderFeeItemMap.find(orderName.str());
    return found == orderFeeItemMap.end() ? nullptr : found->second;
}

CAPPParamItem* CSession::FindOrderRFees(const CString& orderName) const
{
    const auto found = orderRFeeMap.find(orderName.str());
    return found == orderRFeeMap.end() ? nullptr : found->second;
}

COLORREF CSession::InvertColor(COLORREF color)
{
    // Each channel is mirrored on its own: RGB(255, 128, 0) becomes RGB(0, 127, 255), and a second
    // call restores the first colour. A middle grey hardly changes, as 128 becomes 127.
    return RGB(255 - GetRValue(color), 255 - GetGValue(color), 255 - GetBValue(color));
}
