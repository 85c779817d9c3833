#pragma once
// The embedded warehouse order form's creator on the dialog seam: nothing in the program opens
// it; a host (or a test) reaches it by class name.

void RegisterEmbeddedOrderCreators();
