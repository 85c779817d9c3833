#pragma once

// The distribution pages and the distribution fee of a waybill at the dialog-factory seam.
void RegisterDistributionCreators();
