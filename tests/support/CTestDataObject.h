#pragma once
// Classes in this file: CTestDataObject, a data source a test fills with the
// formats a drag or the clipboard would offer, all in global memory: a list
// of dropped files (CF_HDROP, a DROPFILES block as the shell builds it),
// text, or any bytes. Its IDataObject goes to a drop target's
// DragEnter/Drop, to a COleDataObject, or to OleSetClipboard; the test owns
// the object, so it must outlive every holder of that interface.
//
//     CTestDataObject files;
//     files.SetFiles({"C:\\data\\a.vsf", "C:\\data\\b.vsf"});
//     target.DragEnter(files.GetInterface(), MK_LBUTTON, pt, &effect);  // as OLE calls it
//
// or straight to a target's virtuals:
//
//     COleDataObject data;
//     data.Attach(files.GetInterface());
//     target.OnDragEnter(pWnd, &data, MK_LBUTTON, CPoint(10, 20));

#include "COleDataSource.h"

#include <vector>

class CTestDataObject : public COleDataSource {
public:
    // Data of the same format is replaced.
    void SetBytes(CLIPFORMAT cfFormat, const void* pData, size_t nSize);
    void SetText(const CString& sText);  // CF_TEXT, with its terminating zero
    void SetFiles(const std::vector<CString>& paths);
};
