#pragma once
// The e-commerce order list's and form's creators on the dialog seam.

void RegisterEOrderCreators();
