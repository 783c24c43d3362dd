// CGRCtrl: printing passes through to the grid's print engine.
#include "CGRCtrl.h"

// Both device contexts and the cell range go on as given, and the engine's own result comes back
// unchanged.
int CGRCtrl::PrintInit(CDC* pDC, CDC* pUnused, int nStartCol, int nStartRow, int nEndCol, int nEndRow)
{
    return m_printEngine.PrintInit(pDC, pUnused, nStartCol, nStartRow, nEndCol, nEndRow);
}

int CGRCtrl::PrintPage(CDC* pDC, int nPage)
{
    return m_printEngine.PrintPage(pDC, nPage);
}

int CGRCtrl::SetPrintOption(int nOption, int nValue)
{
    return m_printEngine.SetPrintOption(nOption, nValue);
}

// The control's own engine, not a copy: what a caller changes through it also affects PrintInit
// and PrintPage.
GridPrintEngine* CGRCtrl::GetPrintEngine()
{
    return &m_printEngine;
}

double CGRCtrl::GetPrintScale() const
{
    return m_printEngine.GetScale();
}

double CGRCtrl::GetPrintFontScale() const
{
    return m_printEngine.GetFontScale();
}

int CGRCtrl::GetPrintLastCol() const
{
    return m_printEngine.GetPrintingLastCol();
}
