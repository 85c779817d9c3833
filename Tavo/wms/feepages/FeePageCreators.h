#pragma once
// The warehouse fee page and the settlement stock refresh of this folder, registered with the dialog seam at start-up.

void RegisterFeePageCreators();
