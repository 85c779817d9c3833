#pragma once
// The holder of the order-level fee functions; they are free functions and the class carries
// no data.

class CAPPPub
{
  public:
    CAPPPub() = default;
    virtual ~CAPPPub();
};
