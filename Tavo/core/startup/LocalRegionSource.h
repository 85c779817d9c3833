#pragma once
// The region picker's regions from the region table of the local store (filled by the start-up
// synchronisation): the provinces at the top, then the children of a region by its id.

#include "Tavo/framework/dialog/RegionSource.h"

class CLocalRegionSource : public CRegionSource
{
  public:
    [[nodiscard]] std::vector<RegionEntry> Children(const CString& parentCode) override;
};
