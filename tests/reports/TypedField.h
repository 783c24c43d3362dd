#pragma once
// Typing into a field of a report page as the user does: the field's edit
// opens, takes the text key by key and ends with Enter.

#include "reports/ReportGrid.h"

#include <gtest/gtest.h>

// A point in lpszText is typed as the page's decimal separator.
inline void TypeIntoField(CReportGrid& grid, const CFieldPos& field, const char* lpszText)
{
    grid.GotoCell(field.nCol, field.nRow);
    grid.StartEdit();
    CWnd* pEdit = CWnd::GetFocus();
    ASSERT_NE(nullptr, pEdit);
    for (const char* p = lpszText; *p != '\0'; ++p)
        pEdit->SendMessage(WM_CHAR, static_cast<BYTE>(*p == '.' ? grid.m_cDecimal : *p));
    pEdit->SendMessage(WM_KEYDOWN, VK_RETURN);
    EXPECT_FALSE(grid.IsEditing());
}
