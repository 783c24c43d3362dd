#pragma once
// Classes in this file: CDamagedFileException, an archive error of a whole
// file of this program, told by the file's name and what the file should
// have been ("... is damaged or is not a project file"), never by the name
// of the record that could not be read.
//
//     CDamagedFileException::Naming(sPath, IDS_DAMAGED_PROJECT_FILE, [&] { doc.Serialize(ar); });

#include "afx.h"

#include <functional>

class CDamagedFileException : public CArchiveException {
public:
    // nIdMessage is a text with "%1" for the file's path.
    CDamagedFileException(LPCTSTR lpszPath, UINT nIdMessage);

    CString GetErrorText() const override;

    // Runs read; an archive error in it (a damaged record, an end of file, a
    // record of a later version) is thrown again naming the file. With
    // nIdNewerMessage, a record of a schema this program cannot read is told
    // with that text: the file was written by a later version.
    static void Naming(LPCTSTR lpszPath, UINT nIdMessage, const std::function<void()>& read,
                       UINT nIdNewerMessage = 0);

    UINT m_nIdMessage;
};
