#pragma once
// The goods figures on a caller's arithmetic, for the storage-fee calculator.

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CFeeArith;

INT64 ItemVolumeExact(CFeeArith& arith, const CAPPParamItem* goods);
INT64 ItemWeightExact(CFeeArith& arith, const CAPPParamItem* goods);
INT64 FixedMul6Exact(CFeeArith& arith, INT64 a, INT64 b);
