/*
 * Plans new numbers and identities for projects, puts them in force together, and can take them
 * back. The TakeFreeNumber methods only fill the plan; the projects stay as they are until
 * CarryOut. The plan is keyed by the projects' addresses, so they must outlive it.
 */
#include "ProjectNumbering.h"

#include "model/ProjectDoc.h"

#include <algorithm>
#include <utility>

CProjectNumbering::CProjectNumbering(CSortedKeys<int> numbersInUse, std::function<bool(int nNumber)> isFileThere)
    : m_numbersInUse(std::move(numbersInUse)), m_isFileThere(std::move(isFileThere)),
      m_nLastNumber(CProjectDoc::GetProjectCounter())
{
}

void CProjectNumbering::TakeFreeNumber(CProjectDoc& project)
{
    // With the counter at 7, number 8 in use and a file under 9, the project gets 10.
    do
        ++m_nLastNumber;
    while (m_numbersInUse.Contains(m_nLastNumber) || m_isFileThere(m_nLastNumber));
    m_numbersInUse.Insert(m_nLastNumber);
    Planned& planned = m_planned[&project];
    planned.m_nNumber = m_nLastNumber;
    // A second call for the same project changes its number but keeps the identity already
    // planned, such as a copy's new one.
    if (planned.m_sIdentity.IsEmpty())
        planned.m_sIdentity = project.m_sIdentity;
}

// One identity is never in two files.
void CProjectNumbering::TakeFreeNumberAsCopy(CProjectDoc& project)
{
    TakeFreeNumber(project);
    m_planned[&project].m_sIdentity = CProjectDoc::NewIdentity();
}

int CProjectNumbering::NumberOf(const CProjectDoc& project) const
{
    const auto it = m_planned.find(&project);
    return it != m_planned.end() ? it->second.m_nNumber : project.m_nProjectNumber;
}

void CProjectNumbering::CarryOut(int& rnActiveProject)
{
    m_nCounterBefore = CProjectDoc::GetProjectCounter();
    m_nActiveBefore = rnActiveProject;
    // The active project is looked up before the swap, while the projects still hold the numbers
    // that rnActiveProject refers to.
    const auto itActive = std::find_if(m_planned.begin(), m_planned.end(), [&](const auto& entry) {
        return entry.first->m_nProjectNumber == rnActiveProject;
    });
    if (itActive != m_planned.end())
        rnActiveProject = itActive->second.m_nNumber;
    SwapPlannedAndHeld();
    // The larger value wins, so the counter never moves back.
    CProjectDoc::SetProjectCounter(std::max(m_nCounterBefore, m_nLastNumber));
    m_bCarriedOut = true;
}

void CProjectNumbering::Withdraw(int& rnActiveProject)
{
    // Without this test, a Withdraw with nothing carried out would put the plan in force.
    if (!m_bCarriedOut)
        return;
    SwapPlannedAndHeld();
    CProjectDoc::SetProjectCounter(m_nCounterBefore);
    rnActiveProject = m_nActiveBefore;
    m_bCarriedOut = false;
}

// Carried out, the plan keeps what the projects held before.
void CProjectNumbering::SwapPlannedAndHeld()
{
    // Swapping twice restores everything: held 4 and planned 10 become 10 and 4, then 4 and 10
    // again.
    for (auto& entry : m_planned) {
        std::swap(entry.first->m_nProjectNumber, entry.second.m_nNumber);
        std::swap(entry.first->m_sIdentity, entry.second.m_sIdentity);
    }
}
