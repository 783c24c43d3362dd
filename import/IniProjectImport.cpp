// CIniProjectImport: INI records carry the outside program's own corrections
// and get none of the settings, and are filed without the duplicate check.
// A protocol number counts only when above 0; an absent one leaves its field
// as it was.

#include "IniProjectImport.h"

#include "ImportMessage.h"
#include "InstrumentPath.h"
#include "ReadKelFile.h"

#include "model/ProjectDoc.h"
#include "CPrivateProfileReadScope.h"
#include "MeasValue.h"
#include "res/resource.h"

namespace {

// Adds behind what the list already holds, so ChooseTables can build one list in several steps.
void AppendAll(CArray<int, int>& aTables, std::initializer_list<int> aAdd)
{
    for (int nTable : aAdd)
        aTables.Add(nTable);
}

// The return code is dropped because the reader writes straight into dField. ReadNumberText needs
// that code, since it has to know whether there is a number to format.
void ReadNumber(const char* szKey, double& dField, const CString& sPath)
{
    CReadKelFile::ReadProtocolNumber(szKey, dField, sPath);
}

} // namespace

// After a drop of many files the user must know which one to look at: the
// message names the file.
void CIniProjectImport::ShowInvalidFormat(const CString& sPath)
{
    m_host.ShowImportText(CImportMessage::NotAMeasurementFile(ShownPath(sPath)));
}

// The file the user chose: the one read, unless it stands for another.
CString CIniProjectImport::ShownPath(const CString& sPath) const
{
    return m_sShownPath.IsEmpty() ? sPath : m_sShownPath;
}

// The records reach the project only after the whole table has been read, so a table that fails
// files none of its own records. Without a selected project it returns -1 silently.
int CIniProjectImport::ImportIniProjectTable(int nTable, CString sPath)
{
    CProjectDoc* pDoc = m_host.GetSelectedProject();
    if (pDoc == nullptr)
        return -1;
    CList<NBuildData, NBuildData&> records;
    // The order matters: the table is read only once the file has passed as an INI project. Both
    // failures give the same message.
    if (!CReadKelFile::IsIniProjectFile(sPath) ||
        CReadKelFile::ReadIniTable(records, nTable, pDoc->m_ReportInfo, sPath) != 0) {
        ShowInvalidFormat(sPath);
        return -1;
    }
    for (POSITION pos = records.GetHeadPosition(); pos != nullptr;)
        pDoc->AddMeasurement(records.GetNext(pos), FALSE);
    return 0;
}

// The first kind flag that is set decides, and the tables are later filed in the order of the
// list. An airborne lab project with neither ceiling, corner nor intensity gets 122, 123, 125,
// 124, 130; an impact project with lab, reduction and corner gets 123, 125, 124, 130, 129, 132,
// 126. A project with none of the kind flags leaves the list empty.
void CIniProjectImport::ChooseTables(const CReportInfo& info, CArray<int, int>& aTables)
{
    if (info.m_bAirborne) {
        AppendAll(aTables, {122, 123, 125, 124});
        if (info.m_bLab && !info.m_bCeiling)
            aTables.Add(130);
        if (info.m_bCorner)
            AppendAll(aTables, {128, 129, 132, 126});
        if (info.m_bIntensity)
            aTables.Add(129);
    } else if (info.m_bImpact) {
        AppendAll(aTables, {123, 125, 124});
        if (info.m_bLab && info.m_bReduction)
            aTables.Add(130);
        if (info.m_bCorner)
            AppendAll(aTables, {129, 132, 126});
    } else if (info.m_bReverberation || info.m_bTotalLossFactor) {
        aTables.Add(124);
    } else if (info.m_bAbsorption) {
        AppendAll(aTables, {124, 126});
    } else if (info.m_bImpactAirborne) {
        AppendAll(aTables, {122, 123, 128, 129, 125, 124});
    }
}

// A number shown as text in the report head, with one decimal, its half
// rounded up as every number the program shows.
CString CIniProjectImport::OneDecimalText(double dValue)
{
    CString sText;
    // RoundValue has to come first: Format rounds the stored binary value, and 0.15 is stored
    // slightly below 0.15, so Format alone would print 0.1.
    sText.Format("%3.1f", RoundValue(dValue, 1));
    return sText;
}

// Reads into a local value, so its starting 0.0 never shows up in the report as "0.0": the text is
// replaced only when the reader returns 0.
void CIniProjectImport::ReadNumberText(const char* szKey, CString& sField, const CString& sPath)
{
    double dValue = 0.0;
    if (CReadKelFile::ReadProtocolNumber(szKey, dValue, sPath) == 0)
        sField = OneDecimalText(dValue);
}

// The numbers the project kind asks for besides its tables.
void CIniProjectImport::ReadKindNumbers(CReportInfo& info, const CString& sPath)
{
    if (info.m_bAirborne) {
        ReadNumberText("Volume Send", info.m_sSourceRoomVolume, sPath);
        if (info.m_bReduction || info.m_bLab)
            ReadNumber("Size", info.m_dArea, sPath);
        // A second way to need the area: a field project that is standard and uses the average
        // loudspeaker. Both conditions read the same key, so a project that meets both gets the
        // same value twice.
        if (info.m_bField && info.m_bStandard && info.m_bAverageLoudspeaker)
            ReadNumber("Size", info.m_dArea, sPath);
    } else if (info.m_bImpact) {
        if (info.m_bLab)
            ReadNumberText("Curing", info.m_sCuringTime, sPath);
    } else if (info.m_bReverberation || info.m_bTotalLossFactor) {
        // the reverberation table alone
    } else if (info.m_bAbsorption) {
        ReadNumber("Size", info.m_dArea, sPath);
        ReadNumber("Temperature", info.m_dTemperature2, sPath);
        ReadNumber("Humidity", info.m_dHumidity2, sPath);
        // This case also needs the climate in the first pair of fields and as text. The copy must
        // follow the two reads above. It takes whatever the second pair now holds, so a value
        // missing from the file is carried over from the descriptor.
        if (info.m_bAlpha_S && info.m_nYear == 1993) {
            info.m_dTemperature1 = info.m_dTemperature2;
            info.m_dHumidity1 = info.m_dHumidity2;
            info.m_sHumidity = OneDecimalText(info.m_dHumidity2);
        }
    }
}

void CIniProjectImport::ReadRoomAndClimate(CReportInfo& info, const CString& sPath)
{
    ReadNumber("Volume Receive", info.m_dVolume, sPath);
    CReadKelFile::ReadReceiveRoomDescription(info.m_sConditionReceive, info.m_sTypeReceive, info.m_sLocationReceive,
                                             sPath);
    CReadKelFile::ReadSendRoomDescription(info.m_sConditionSend, info.m_sTypeSend, info.m_sLocationSend, sPath);
    // Absorption is kept out of the lab case because ReadKindNumbers has already read its climate.
    // An ASTM project reads it here whatever its kind, and so overwrites what was copied there.
    if ((info.m_bLab && !info.m_bAbsorption) || info.m_bASTM) {
        ReadNumber("Temperature", info.m_dTemperature1, sPath);
        ReadNumberText("Humidity", info.m_sHumidity, sPath);
    }
    if (info.m_bLab && !info.m_bAbsorption)
        ReadNumberText("Mass per Unit", info.m_sMassPerUnit, sPath);
}

void CIniProjectImport::ReadReportTexts(CReportInfo& info, const CString& sPath)
{
    CString sComment;
    sComment.LoadString(IDS_COMMENT);
    info.m_sDescription = CReadKelFile::ReadIniTextLines("Test Specimen", sPath);
    // The object text, an empty line, the heading from the string resource with a colon, then the
    // comment on a new line. The heading is written even if the comment is empty.
    info.m_sObject = CReadKelFile::ReadIniTextLines("Object", sPath) + "\n\n" + sComment + ":\n" +
                     CReadKelFile::ReadIniTextLines("Comment", sPath);
    // The client is appended to the text already in the descriptor, while the other fields here
    // are overwritten.
    info.m_sClient += CReadKelFile::ReadIniTextLines("Client", sPath);
    info.m_sReportNo = CReadKelFile::ReadIniText("Job Number", sPath);
    info.m_sTestDate = CReadKelFile::ReadIniText("Date", sPath);
}

int CIniProjectImport::ImportIniProject(CString sPath, const CString& sShownPath)
{
    // Must be set before the first table is read, because ShowInvalidFormat takes the name for its
    // message from it.
    m_sShownPath = sShownPath;
    CProjectDoc* pDoc = m_host.GetSelectedProject();
    if (pDoc == nullptr)
        return -1;
    // The object needs its name: an unnamed temporary would be destroyed at the end of this
    // statement, while this one lasts through all the reads below.
    const CPrivateProfileReadScope scope(sPath);
    CArray<int, int> aTables;
    ChooseTables(pDoc->m_ReportInfo, aTables);
    // The first table that fails ends the import before the protocol data are read, so the
    // descriptor and the project's name stay as they were.
    for (int i = 0; i < aTables.GetSize(); ++i) {
        if (ImportIniProjectTable(aTables[i], sPath) != 0)
            return -1;
    }
    // A reference, not a copy: the steps below write directly into the project's descriptor.
    CReportInfo& info = pDoc->m_ReportInfo;
    ReadKindNumbers(info, sPath);
    ReadRoomAndClimate(info, sPath);
    CReadKelFile reader(&m_host);
    reader.ReadNoiseText(info.m_sNoiseType, sPath);
    CString sFilter;
    reader.ReadFilterText(sFilter, sPath);
    m_host.SetFilterText(sFilter);
    ReadReportTexts(info, sPath);
    m_host.NameProject(*pDoc, CInstrumentPath::FileName(ShownPath(sPath)));
    return 0;
}
