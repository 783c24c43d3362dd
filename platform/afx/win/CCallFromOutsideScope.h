#pragma once
// Classes in this file: CCallFromOutsideScope, a call of another program
// (automation) being answered, for the life of the object: what the call
// meets is told to the user after it, where he is (CUserPresence).

#include "CUserPresence.h"

class CCallFromOutsideScope {
public:
    CCallFromOutsideScope() { CUserPresence::BeginCallFromOutside(); }
    ~CCallFromOutsideScope() { CUserPresence::EndCallFromOutside(); }
    CCallFromOutsideScope(const CCallFromOutsideScope&) = delete;
    CCallFromOutsideScope& operator=(const CCallFromOutsideScope&) = delete;
};
