// The zero-freight flag (see the header); 0 at start.

#include "Tavo/framework/print/ZeroFreightPrint.h"

BYTE theZeroFreightPrint = 0;
