#pragma once
// Classes in this file: CTKChildFrameState, one MDI child frame of a stored
// window layout: its placement, the document it shows and the classes of
// document, frame and view. Applied, it opens the document again through
// the matching document template and gives the new frame its place back.

#include "afxwin.h"

#include "CTKStateObArray.h"

#include <memory>

class CTKChildFrameState : public CObject {
    DECLARE_SERIAL(CTKChildFrameState)
public:
    CTKChildFrameState();
    CTKChildFrameState(const CTKChildFrameState&) = delete;
    CTKChildFrameState& operator=(const CTKChildFrameState&) = delete;

    void Reset();
    // FALSE without a frame, view or document; the placement read stays.
    virtual BOOL ComputeProperties(CMDIChildWnd* pFrame);
    // FALSE when no template matches or the document cannot be opened.
    virtual BOOL ApplyProperties();
    virtual BOOL ComputeSplitterPanes(CFrameWnd* pFrame);
    virtual BOOL ApplySplitterPanes(CFrameWnd* pFrame);
    virtual void StoreToArchive(CArchive& ar);
    virtual void LoadFromArchive(CArchive& ar);
    void Serialize(CArchive& ar) override;

    // The view of a frame: its first pane when that is a view, else its
    // active view.
    static CView* FindView(CFrameWnd* pFrame);

    WINDOWPLACEMENT m_windowPlacement = {};
    CString m_sPathName;  // empty for an untitled document
    CString m_sDocClassName;
    CString m_sFrameClassName;
    CString m_sViewClassName;
    BOOL m_bIncludeSplitterPanes = TRUE;
    std::unique_ptr<CTKStateObArray> m_pSplitterPaneStates;
    int m_nVersion = -1;  // schema of the last load

private:
    CDocTemplate* FindTemplate() const;
    CFrameWnd* OpenFrame(CDocTemplate* pTemplate) const;
};
