#pragma once
// 绑定公司, as the carrier list and the carrier editor both offer it: the company picked, then the
// stored carrier bound to it by the bind path of the page asking.

class CMyDialog;
class CRZTable;
class CString;

// The company the user picks (its "company_id", and "company_name" as the picker shows it);
// false when the picker is cancelled or hands no positive id.
[[nodiscard]] bool PickBindCompany(CMyDialog& owner, CRZTable& chosen);

// Sends the binding of the stored carrier to the company, the reply under tag.
void PostCarrierBind(CMyDialog& owner, const char* tag, const CString& carrierId, const CString& companyId);
