/*
 * Gives the class's virtual destructor its single out-of-line definition.
 */
#include "velmore/APPPub.h"

CAPPPub::~CAPPPub() = default;
