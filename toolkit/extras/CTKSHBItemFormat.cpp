#include "CTKSHBItemFormat.h"

// The name other programs know the format by: never translated.
const char CTKSHBItemFormat::kName[] = "Shortcut bar child window item";

CLIPFORMAT CTKSHBItemFormat::s_cfFormat = 0;

CLIPFORMAT CTKSHBItemFormat::Register()
{
    s_cfFormat = static_cast<CLIPFORMAT>(::RegisterClipboardFormatA(kName));
    return s_cfFormat;
}
