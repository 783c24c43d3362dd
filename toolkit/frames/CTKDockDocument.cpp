/*
 * Supplies the run-time class data that RUNTIME_CLASS and IsKindOf use.
 */
#include "CTKDockDocument.h"

IMPLEMENT_DYNAMIC(CTKDockDocument, CDocument)
