#pragma once

// The account-set manager, opened by 帐套管理 of the statement and journal lists.
void RegisterAccountSetCreators();
