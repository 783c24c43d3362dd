#pragma once
// Classes in this file: CViewHost, what the project windows ask of the
// application that shows them: its settings, the measurements copied
// between tables, the folder the program runs from, the open workspace's
// title and path, the project a window's document holds, whether the tree
// bar holds the commands, and the commands that reach past one window
// (close all, multiple print, the main menu's correction toggles and check
// marks). The application implements it; a window finds it through the
// running application.

#include "afxwin.h"

#include "NBuildData.h"

class CAppSettings;
class CProjectDoc;

class CViewHost {
public:
    // The running application's host.
    static CViewHost& Get();

    virtual CAppSettings& Settings() = 0;
    virtual CList<NBuildData, NBuildData&>& MeasurementCopyBuffer() = 0;
    virtual CString ProgramFolder() = 0;
    virtual CString WorkspaceTitle() const = 0;
    virtual CString WorkspacePath() const = 0;
    // The project of a project window's document; null for another document.
    virtual CProjectDoc* ProjectOf(CDocument* pDocument) = 0;
    // While the tree bar is active its commands go to the bar.
    virtual bool TreeBarActive() const = 0;

    virtual void CloseAllWindows() = 0;
    virtual void PrintMultiple() = 0;
    virtual void ToggleCorrection(UINT nID) = 0;
    virtual void CheckMainMenuCommand(UINT nID, bool bChecked) = 0;

protected:
    ~CViewHost() = default;
};
