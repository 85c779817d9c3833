#pragma once
// The lighter second-level sheet (the region picker's, the home page's).

#include "Tavo/framework/forms/RZSheet.h"

class CRZSubSheet : public CRZSheet
{
  public:
    explicit CRZSubSheet(CWnd* pParentWnd);

    virtual void ReservedHook1() {}
    virtual void ReservedHook2() {}
};
