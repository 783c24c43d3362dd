#pragma once
// Classes in this file: CArchiveException, a failure while reading or writing
// an archive, with the framework's cause numbers (files keep them).

#include "CException.h"

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none,
        genericException,
        readOnly,
        endOfFile,
        writeOnly,
        badIndex,
        badClass,
        badSchema
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

    CString GetErrorText() const override;

// Attributes
    int m_cause;
    CString m_strFileName;
};

// lpszArchiveName names the file, or the class for badClass, badSchema and a
// schema no version of the program wrote.
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

// Refuses a record whose schema the class cannot read, naming the class. A
// schema above the class's current one was written by a later version of the
// program (badSchema); one below the first the program ever wrote was written
// by none, so the record is damaged (badIndex).
[[noreturn]] void AfxThrowUnreadableSchema(UINT nSchema, UINT nCurrentSchema, LPCTSTR lpszClassName);
