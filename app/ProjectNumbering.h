#pragma once
// Classes in this file: CProjectNumbering, the project numbers and
// identities a save plans for the projects it writes under a free number,
// given to the projects only when the save writes its files, and taken
// back when it wrote nothing.

#include "SortedKeys.h"

#include "afx.h"

#include <functional>
#include <map>

class CProjectDoc;

class CProjectNumbering {
public:
    // Free numbers come after the project counter, never one of
    // numbersInUse nor one whose file isFileThere.
    CProjectNumbering(CSortedKeys<int> numbersInUse, std::function<bool(int nNumber)> isFileThere);

    // The project goes under the next free number; as a copy of its own, it
    // takes a new identity too.
    void TakeFreeNumber(CProjectDoc& project);
    void TakeFreeNumberAsCopy(CProjectDoc& project);
    // The project's number as planned.
    int NumberOf(const CProjectDoc& project) const;

    // The projects take their planned numbers and identities, the counter
    // the last number given, and the active project follows its number.
    void CarryOut(int& rnActiveProject);
    // Everything as it was before CarryOut.
    void Withdraw(int& rnActiveProject);

private:
    struct Planned {
        int m_nNumber = 0;
        CString m_sIdentity;
    };

    void SwapPlannedAndHeld();

    CSortedKeys<int> m_numbersInUse;
    std::function<bool(int nNumber)> m_isFileThere;
    int m_nLastNumber;
    std::map<CProjectDoc*, Planned, std::less<>> m_planned;
    bool m_bCarriedOut = false;
    int m_nCounterBefore = 0;
    int m_nActiveBefore = -1;
};
