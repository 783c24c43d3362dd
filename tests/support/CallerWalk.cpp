#include "CallerWalk.h"

namespace {

// Far more than a test's deepest stack of calls into the system and back.
const int kMostFrames = 256;

}  // namespace

CCallerWalk::CCallerWalk(const CONTEXT& context, const void* pStackLimit, const void* pStackBase)
    : m_context(context), m_callerContext(context),
      m_qwStackLimit(reinterpret_cast<DWORD64>(pStackLimit)), m_qwStackBase(reinterpret_cast<DWORD64>(pStackBase))
{
}

bool CCallerWalk::Next()
{
    if (m_nFrames > 0)
        m_context = m_callerContext;
    if (m_nFrames == kMostFrames || m_context.Rip == 0 || !IsOnTheStack(m_context.Rsp))
        return false;
    ++m_nFrames;
    LookAtTheFrame();
    return true;
}

bool CCallerWalk::IsOnTheStack(DWORD64 qwAddress) const
{
    return qwAddress >= m_qwStackLimit && qwAddress + sizeof(DWORD64) <= m_qwStackBase;
}

// The frame's function by the unwind tables, and its caller's registers. A
// function without an entry there is a leaf: its return address is on top
// of the stack.
void CCallerWalk::LookAtTheFrame()
{
    const DWORD64 qwCode = m_nFrames == 1 ? m_context.Rip : m_context.Rip - 1;
    m_pCode = reinterpret_cast<const void*>(qwCode);
    m_pHandler = nullptr;
    m_pHandlerData = nullptr;
    m_callerContext = m_context;
    DWORD64 qwImageBase = 0;
    const PRUNTIME_FUNCTION pFunction = ::RtlLookupFunctionEntry(qwCode, &qwImageBase, nullptr);
    if (pFunction == nullptr) {
        m_qwFunctionStart = 0;
        m_callerContext.Rip = *reinterpret_cast<const DWORD64*>(m_context.Rsp);
        m_callerContext.Rsp += sizeof(DWORD64);
        return;
    }
    m_qwFunctionStart = qwImageBase + pFunction->BeginAddress;
    void* pHandlerData = nullptr;
    DWORD64 qwFrame = 0;
    m_pHandler = ::RtlVirtualUnwind(UNW_FLAG_EHANDLER, qwImageBase, m_context.Rip, pFunction, &m_callerContext,
                                    &pHandlerData, &qwFrame, nullptr);
    m_pHandlerData = pHandlerData;
}
