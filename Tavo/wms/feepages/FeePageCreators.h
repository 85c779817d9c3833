#pragma once
// The warehouse fee page, the settlement stock refresh and the order fee link of this folder, registered with
// the dialog seam at start-up.

void RegisterFeePageCreators();
