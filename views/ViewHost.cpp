/*
 * Cross-casts the running application to its host interface; a failed cast throws.
 */
#include "ViewHost.h"

CViewHost& CViewHost::Get()
{
    return dynamic_cast<CViewHost&>(*AfxGetApp());
}
