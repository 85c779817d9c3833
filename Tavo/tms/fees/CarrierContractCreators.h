#pragma once
// The master-data carrier contract pages and dialogs, registered by class name.

void RegisterCarrierContractCreators();
