#pragma once
// Classes in this file: CTKParkedCursorSystem, the real system for the skins
// with the cursor where a test puts it: parked off every window until then,
// never the display's one pointer, which other test programs move and which
// rests wherever the last of them left it. While it lives it stands in for
// the real system.

#include "toolkit/skins/CTKSystem.h"

class CTKParkedCursorSystem : public CTKSystem {
public:
    CTKParkedCursorSystem();
    ~CTKParkedCursorSystem() override;
    CTKParkedCursorSystem(const CTKParkedCursorSystem&) = delete;
    CTKParkedCursorSystem& operator=(const CTKParkedCursorSystem&) = delete;

    POINT GetCursorPos() const override;

    // Where the skins see the cursor, in screen coordinates.
    POINT m_ptCursor = {-10000, -10000};

private:
    const CTKSystem* m_pPrevious;
};
