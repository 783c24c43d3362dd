#include "MeasurementPush.h"

#include "MainFrame.h"
#include "ProjectDocument.h"
#include "PushedTableRule.h"
#include "SettingsCorrections.h"
#include "VestolarApp.h"

#include "import/ImportDispatcher.h"
#include "model/ProjectDoc.h"

#include "CUserPresence.h"

// The file is read before anything else: a file that cannot be read
// changes nothing, and an edit the user types in stays open. Its error is
// told once the records, if any, are filed.
HRESULT CMeasurementPush::Run(const CString& sPath)
{
    CProjectDocument* pProject = TargetProject();
    if (pProject == nullptr)
        return E_FAIL;
    CMeasCtrlList records;
    CString sError;
    const HRESULT hr = ReadRecords(sPath, records, sError);
    if (!records.IsEmpty()) {
        if (!m_frame.LetsPushedMeasurementsIn())
            return RPC_E_SERVERCALL_RETRYLATER;
        FileRecords(*pProject, records);
    }
    if (!sError.IsEmpty())
        CUserPresence::TellWhenUserIsHere(sError, MB_OK | MB_ICONEXCLAMATION);
    return hr;
}

void CMeasurementPush::FileRecords(CProjectDocument& project, CMeasCtrlList& records)
{
    const CVestolarApp& app = GetVestolarApp();
    CImportDispatcher::FileControlRecords(
        project.GetProject(), records, app.m_nReverbImport, SettingsCorrections(app), &NBuildData::m_CorrSpectrum,
        [this](const NBuildData& measurement, int nChannel) { KeepNewest(measurement, nChannel); });
    m_frame.UpdateAllProjects(0);
    OpenNewestTable(project);
}

// The active project, or the last one when none is active.
CProjectDocument* CMeasurementPush::TargetProject()
{
    const CVestolarApp& app = GetVestolarApp();
    CDocTemplate* pTemplate = app.m_pMainTemplate;
    CProjectDocument* pTarget = nullptr;
    for (POSITION pos = pTemplate->GetFirstDocPosition(); pos != nullptr;) {
        pTarget = CProjectDocument::FromDocument(pTemplate->GetNextDoc(pos));
        if (pTarget->GetProject().m_nProjectNumber == app.m_nActiveProject)
            break;
    }
    return pTarget;
}

// The archive is opened for reading only: no empty file is left behind in
// place of a missing one. What cannot be read is the call's failure, and
// its text (sError) is for the user, by name, once he is in the program:
// no box comes inside the other program's call, nor over his work.
HRESULT CMeasurementPush::ReadRecords(const CString& sPath, CMeasCtrlList& records, CString& sError)
{
    try {
        CMeasArchiveFile::Read(sPath, FALSE, records);
        return S_OK;
    } catch (const CFileException& e) {
        sError = e.GetErrorText();
        return e.m_lOsError > 0 ? HRESULT_FROM_WIN32(static_cast<DWORD>(e.m_lOsError)) : E_FAIL;
    } catch (const CArchiveException& e) {
        sError = e.GetErrorText();
        return E_FAIL;
    }
}

// A later time makes a measurement the newest. At the same time a channel-2
// measurement takes over the channel, and its set-up only when its channel 2
// measured in the receiving room.
void CMeasurementPush::KeepNewest(const NBuildData& measurement, int nChannel)
{
    if (measurement.m_Time > m_newestTime) {
        m_newestTime = measurement.m_Time;
        m_newestSetup = measurement.m_MeasSetup;
        m_nNewestChannel = nChannel;
    } else if (nChannel == 2 && measurement.m_Time == m_newestTime) {
        m_nNewestChannel = 2;
        if (measurement.m_MeasSetup.GetDescription(2) == kRoleReceiving)
            m_newestSetup = measurement.m_MeasSetup;
    }
}

// As the open commands do, only the active project gets a window.
void CMeasurementPush::OpenNewestTable(CProjectDocument& project) const
{
    CProjectDoc& doc = project.GetProject();
    if (doc.m_nProjectNumber != GetVestolarApp().m_nActiveProject)
        return;
    const int nRole = m_newestSetup.GetDescription(m_nNewestChannel);
    for (int nTable : TablesOpenedByPush(nRole, m_newestSetup.GetMeasurementMode(), doc.m_ReportInfo))
        project.ShowView(nTable, TRUE, TRUE);
}
