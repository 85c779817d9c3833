/*
 * Declares the call that makes the batch transfer dialog available by name.
 */
#pragma once

void RegisterBatchTransferCreators();
