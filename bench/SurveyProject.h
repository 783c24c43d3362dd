#pragma once
// Functions in this file: the project the workspace timings and the memory
// benchmark are made of: the catalogue's first field airborne method with
// the sample survey file (source room, receiving room, background noise and
// decays, two positions each) dropped on each of four of its table groups,
// as the tree bar imports a dropped file.

#include "SelectedProjectImportHost.h"

#include "import/ImportDispatcher.h"
#include "model/ProjectDoc.h"
#include "newproject/MethodCatalogue.h"

#include <vector>

// The survey among the fixture writers' sample files, and the groups it is
// dropped on.
const char kSurveyFile[] = "Survey.vsf";
const int kSurveyGroups[] = {122, 123, 125, 124};

// The catalogue's first field airborne method, as File > New makes it.
inline CReportInfo FieldAirborneMethod()
{
    const CMethodCatalogue catalogue(3, std::vector<CReportInfo>());
    for (const CReportInfo& method : catalogue.GetMethods()) {
        if (method.m_bField && method.m_bAirborne && method.m_bISO && !method.m_bFacade)
            return method;
    }
    return CReportInfo();
}

// The survey at sSurveyPath dropped on each of the project's groups (each
// drop files that group's positions and recalculates); FALSE when the
// import had something to say.
inline BOOL ImportSurveyInto(CProjectDoc& project, const CString& sSurveyPath)
{
    CStringArray paths;
    paths.Add(sSurveyPath);
    int nMessages = 0;
    for (int nGroup : kSurveyGroups) {
        CSelectedProjectImportHost tree(project, nGroup);
        CImportDispatcher(tree).ImportFiles(paths);
        nMessages += tree.m_nMessages;
    }
    return nMessages == 0;
}
