/*
 * Keeps a masked text as one row of positions, literals and input alike, and edits it by way of a
 * stream of input characters. GetInputData reads the stream out and SetInputData deals it back to
 * the input positions; DeleteRange and InsertAt change the stream in between, so characters cross
 * the literals without special handling. A position is empty when it holds m_chPrompt; no other
 * flag records it. SetAt writes a single position and moves nothing.
 */
#include "CTKMaskedText.h"

#include <algorithm>

void CTKMaskedText::SetMask(const std::vector<CMaskData>& positions)
{
    m_mask = positions;
    for (CMaskData& position : m_mask) {
        if (position.IsInputPosition())
            position.m_chValue = m_chPrompt;
    }
}

void CTKMaskedText::SetPromptChar(char chPrompt)
{
    for (CMaskData& position : m_mask) {
        if (position.IsInputPosition() && position.m_chValue == m_chPrompt)
            position.m_chValue = chPrompt;
    }
    // The prompt changes last, because the loop recognises empty positions by the old one.
    m_chPrompt = chPrompt;
}

CString CTKMaskedText::GetDisplayText() const
{
    CString sText;
    for (const CMaskData& position : m_mask)
        sText += position.m_chValue;
    return sText;
}

CString CTKMaskedText::GetInputData() const
{
    CString sText;
    for (const CMaskData& position : m_mask) {
        if (position.IsInputPosition())
            sText += position.m_chValue;
    }
    return sText;
}

BOOL CTKMaskedText::IsInputEmpty() const
{
    // Without a mask there is no position to object, so the input counts as empty.
    return std::all_of(m_mask.begin(), m_mask.end(), [this](const CMaskData& position) {
        return !position.IsInputPosition() || position.m_chValue == m_chPrompt;
    });
}

BOOL CTKMaskedText::IsInputPosition(int nPos) const
{
    // Without a mask even a negative nPos gives TRUE, so callers that go on to index m_mask test
    // HasMask first.
    if (!HasMask())
        return TRUE;
    return nPos >= 0 && nPos < GetLength() && m_mask[static_cast<size_t>(nPos)].IsInputPosition();
}

CString CTKMaskedText::WithoutLiterals(LPCTSTR lpszText) const
{
    const CString sText(lpszText != nullptr ? lpszText : "");
    CString sLeft;
    int i = 0;
    while (i < sText.GetLength()) {
        CString sRun;
        // The index into the text serves as the mask index too, so a literal run is dropped only
        // at its own place. With "(" at 0 and ")" at 4, "(123)45" and "12345" both leave "12345".
        for (int j = i; j < GetLength() && !m_mask[static_cast<size_t>(j)].IsInputPosition(); ++j)
            sRun += m_mask[static_cast<size_t>(j)].m_chValue;
        if (!sRun.IsEmpty() && sText.Mid(i, sRun.GetLength()) == sRun) {
            i += sRun.GetLength();
            continue;
        }
        sLeft += sText[i];
        ++i;
    }
    return sLeft;
}

// The prompt fits every input position: it marks the position empty.
BOOL CTKMaskedText::AcceptsAt(const CMaskData& position, char c) const
{
    return c == m_chPrompt || position.Accepts(c);
}

// A prompt is stored as it is, so that a letter prompt of a case-converting
// position still reads as empty.
void CTKMaskedText::Store(CMaskData& position, char c) const
{
    position.m_chValue = c == m_chPrompt ? c : position.Stored(c);
}

// Each input position takes the next character of the stream that it
// accepts; those it refuses are skipped, and a position left without
// characters shows the prompt.
BOOL CTKMaskedText::SetInputData(LPCTSTR lpszText, int nStart, BOOL bKeepPrompts)
{
    // nStart counts input characters, not mask positions. Prompts in this kept part stay whatever
    // bKeepPrompts says, since they hold places: input "1__" with nStart 2 and text "5" gives the
    // stream "1_5".
    CString sStream = GetInputData().Left(std::max(nStart, 0));
    for (LPCTSTR p = lpszText != nullptr ? lpszText : ""; *p != '\0'; ++p) {
        if (bKeepPrompts || *p != m_chPrompt)
            sStream += *p;
    }
    BOOL bNothingSkipped = TRUE;
    int nNext = 0;
    for (CMaskData& position : m_mask) {
        if (!position.IsInputPosition())
            continue;
        while (nNext < sStream.GetLength() && !AcceptsAt(position, sStream[nNext])) {
            bNothingSkipped = FALSE;
            ++nNext;
        }
        Store(position, nNext < sStream.GetLength() ? sStream[nNext++] : m_chPrompt);
    }
    // Characters left over behind the last input position do not count as skipped; InsertAt relies
    // on this to let the last one fall off.
    return bNothingSkipped;
}

int CTKMaskedText::DeleteRange(int nStart, int nEnd)
{
    CString sRest;
    int nDeleted = 0;
    for (int i = 0; i < GetLength(); ++i) {
        const CMaskData& position = m_mask[static_cast<size_t>(i)];
        if (!position.IsInputPosition())
            continue;
        if (i >= nStart && i < nEnd)
            ++nDeleted;
        else
            sRest += position.m_chValue;
    }
    // The kept prompts preserve gaps in the rest: deleting the 2 of "12_4" deals out "1_4" and a
    // final prompt. A character that no remaining position accepts is lost.
    if (nDeleted > 0)
        SetInputData(sRest, 0, TRUE);
    return nDeleted;
}

// The characters behind the new one move on by one input position; the
// last one falls off the end.
int CTKMaskedText::InsertAt(int nPos, char c)
{
    const int nTarget = NextInputPosition(nPos);
    if (nTarget >= GetLength())
        return -1;
    int nBefore = 0;
    for (int i = 0; i < nTarget; ++i)
        nBefore += m_mask[static_cast<size_t>(i)].IsInputPosition() ? 1 : 0;
    // SetInputData writes while it checks, so the old positions are kept to undo an insertion that
    // pushes a character onto a position refusing it.
    const std::vector<CMaskData> old = m_mask;
    const CString sInput = GetInputData();
    if (!SetInputData(sInput.Left(nBefore) + c + sInput.Mid(nBefore), 0, TRUE)) {
        m_mask = old;
        return -1;
    }
    return nTarget;
}

int CTKMaskedText::SetAt(int nPos, char c)
{
    if (!HasMask() || !IsInputPosition(nPos))
        return -1;
    CMaskData& position = m_mask[static_cast<size_t>(nPos)];
    if (!AcceptsAt(position, c))
        return -1;
    Store(position, c);
    return nPos;
}

int CTKMaskedText::NextInputPosition(int nPos) const
{
    for (int i = std::max(nPos, 0); i < GetLength(); ++i) {
        if (m_mask[static_cast<size_t>(i)].IsInputPosition())
            return i;
    }
    return GetLength();
}

int CTKMaskedText::PrevInputPosition(int nPos) const
{
    if (HasMask() && IsInputPosition(nPos))
        return nPos;
    // Returning i + 1 puts the caret behind the input: with input at 0 to 2 and literals at 3 and
    // 4, position 4 gives 3.
    for (int i = std::min(nPos, GetLength()) - 1; i >= 0; --i) {
        if (m_mask[static_cast<size_t>(i)].IsInputPosition())
            return i + 1;
    }
    return NextInputPosition(nPos);
}

int CTKMaskedText::NextEmptyPosition(int nPos) const
{
    for (int i = std::max(nPos, 0); i < GetLength(); ++i) {
        const CMaskData& position = m_mask[static_cast<size_t>(i)];
        if (position.IsInputPosition() && position.m_chValue == m_chPrompt)
            return i;
    }
    return GetLength();
}
