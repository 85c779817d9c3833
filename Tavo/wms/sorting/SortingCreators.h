#pragma once
// The sorting order's form and list with the dialog seam.

void RegisterSortingCreators();
