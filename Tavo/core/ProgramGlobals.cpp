// The application core's process-wide objects, each at its place in the program's one order
// of construction (see src/system/GlobalOrder.h).

#include "Tavo/core/TavoApp.h"
#include "Tavo/core/WindowSearch.h"
#include "src/system/GlobalOrder.h"

// The one application object: no application name, the program folder still empty.
CTavoApp theApp TAVO_GLOBAL_ORDER(App);
TAVO_GLOBAL_MARK(App);

WindowSearch theWindowSearch TAVO_GLOBAL_ORDER(WindowSearch);
TAVO_GLOBAL_MARK(WindowSearch);
