#pragma once
// Classes in this file: CImportMessage, the texts of a file the import
// cannot read: the file's path, what is wrong with it, and the kinds of
// file the import reads.

#include "afx.h"

class CImportMessage {
public:
    // Damaged, or no measurement file of a kind the import reads.
    static CString NotAMeasurementFile(const CString& sPath);
    // As above, with the reader's error code on the second line.
    static CString NotAMeasurementFile(const CString& sPath, int nErrorCode);
    // A building-acoustics file measured on channel 2 alone: the import reads
    // channel 1 of such a file.
    static CString NoChannel1Measurement(const CString& sPath);
    // A file whose extension the import does not know.
    static CString UnknownExtension(const CString& sPath);
    // A step of the converter that failed (nIdText) on the file sPath.
    static CString ConverterFailed(UINT nIdText, const CString& sPath);

private:
    static CString NamingTheFile(UINT nIdText, const CString& sPath);
    static CString WithTheFormatsRead(const CString& sText);
};
