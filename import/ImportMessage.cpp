/*
 * Builds the import messages from resource strings, with the file's path put into the first line.
 * Messages about a file or extension that cannot be read also end with the list of formats, after
 * a blank line.
 */
#include "ImportMessage.h"

#include "res/resource.h"

CString CImportMessage::NotAMeasurementFile(const CString& sPath)
{
    return WithTheFormatsRead(NamingTheFile(IDS_NOT_A_MEASUREMENT_FILE, sPath));
}

CString CImportMessage::NotAMeasurementFile(const CString& sPath, int nErrorCode)
{
    CString sCode;
    sCode.LoadString(IDS_ERROR_CODE);
    CString sLine;
    // The casts are needed because Format takes variable arguments. The code goes on the second
    // line, ahead of the formats.
    sLine.Format("%s\n%s %d", static_cast<LPCTSTR>(NamingTheFile(IDS_NOT_A_MEASUREMENT_FILE, sPath)),
                 static_cast<LPCTSTR>(sCode), nErrorCode);
    return WithTheFormatsRead(sLine);
}

CString CImportMessage::NoChannel1Measurement(const CString& sPath)
{
    return NamingTheFile(IDS_NO_CHANNEL1_MEASUREMENT, sPath);
}

CString CImportMessage::UnknownExtension(const CString& sPath)
{
    return WithTheFormatsRead(NamingTheFile(IDS_UNKNOWN_IMPORT_EXTENSION, sPath));
}

// The string nIdText names gives the reason, on a line of its own below the file.
CString CImportMessage::ConverterFailed(UINT nIdText, const CString& sPath)
{
    CString sText;
    sText.LoadString(nIdText);
    return NamingTheFile(IDS_CONVERTER_FAILED, sPath) + "\n" + sText;
}

CString CImportMessage::NamingTheFile(UINT nIdText, const CString& sPath)
{
    CString sText;
    // The path takes the place of %1 in the string.
    AfxFormatString1(sText, nIdText, sPath);
    return sText;
}

CString CImportMessage::WithTheFormatsRead(const CString& sText)
{
    CString sFormats;
    sFormats.LoadString(IDS_IMPORTED_FORMATS);
    return sText + "\n\n" + sFormats;
}
