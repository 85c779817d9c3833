#pragma once
// The session's permissions and departments as every subsystem asks about them, and the pick of
// the row that applies to the logged-in user from a list of per-user rows.

class CAPPParamItem;

// True when the session's permission list holds an entry whose "name" is the key.
[[nodiscard]] bool HasPermission(const char* key);
// That entry, or null.
[[nodiscard]] CAPPParamItem* FindPermission(const char* key);
// True when the session's department list holds an entry whose "id" is the text.
[[nodiscard]] bool IsSessionDepartment(const char* departmentId);
// The row for this user: its company and user name; else the company's row without a user;
// else the shared row (company "0", no user); null when none matches.
[[nodiscard]] CAPPParamItem* FindRowForUser(CAPPParamItem* rows);
// The first row whose "company_id" and "username" equal the texts exactly (UTF-8); null when
// none does.
[[nodiscard]] CAPPParamItem* FindAccountRow(CAPPParamItem* rows, const char* companyId, const char* userName);
