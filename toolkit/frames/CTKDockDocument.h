#pragma once
// Classes in this file: CTKDockDocument, a document class of the docking
// toolkit with no content of its own.

#include "afxwin.h"

class CTKDockDocument : public CDocument {
    DECLARE_DYNAMIC(CTKDockDocument)
public:
    CTKDockDocument() = default;
};
