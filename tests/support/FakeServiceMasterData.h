#pragma once
// The stand-in's master data (FakeServiceMasterData.cpp): customers, their interface records and
// clean-up requests.

// Back to the sample books: each fake service starts from them.
void ResetMasterDataBooks();
