#pragma once

#include "platform/base/CString.h"

class CAPPParamItem;

// The two readers of the local layout cache that the custom column captions need. The local
// store implements them; the registry sits below the store and only sees this interface.
class CUITableCache
{
  public:
    virtual ~CUITableCache() = default;
    // Saved system layouts of a company (code and user name may be empty); true when the
    // statement ran. One child "item" per row.
    virtual bool GetUITable(const CString& companyId, const CString& code, const CString& userName,
                            CAPPParamItem* result) = 0;
    // The columns of one saved layout; true when the statement ran.
    virtual bool GetUITableItems(const CString& layoutId, CAPPParamItem* result) = 0;
};
