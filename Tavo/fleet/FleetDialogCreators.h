#pragma once
// Registers the fleet's small lookups with the dialog seam under the names their openers use:
// the shipping history of the dispatch editor, the maintenance page's materials tab, the
// special-equipment page with its editor, and the equipment of a waybill.

void RegisterFleetDialogCreators();
