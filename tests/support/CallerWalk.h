#pragma once
// Classes in this file: CCallerWalk, the frames of a thread's stack walked
// from its registers by the unwind tables of the code's modules, for the
// fault report of a win test program: where a fault or a C++ throw came
// from, and which frame's handler would see it next.

#include <windows.h>

class CCallerWalk {
public:
    // From the registers of a thread whose stack lies between pStackLimit
    // and pStackBase (its thread information block's bounds).
    CCallerWalk(const CONTEXT& context, const void* pStackLimit, const void* pStackBase);

    // Steps to the next frame: the first call to the frame of the registers
    // themselves, each further one to the caller. False at the stack's end.
    bool Next();

    // An address inside the frame's function: the fault's own, or the
    // caller's call instruction.
    const void* CodeAddress() const { return m_pCode; }
    // The language handler of the frame's function, with its data, where
    // the code address lies in the function's body; else null.
    PEXCEPTION_ROUTINE Handler() const { return m_pHandler; }
    const void* HandlerData() const { return m_pHandlerData; }
    // Where the frame's function begins.
    DWORD64 FunctionStart() const { return m_qwFunctionStart; }
    // The frame's stack pointer: the frames of its callees lie below.
    DWORD64 StackPointer() const { return m_context.Rsp; }

private:
    bool IsOnTheStack(DWORD64 qwAddress) const;
    void LookAtTheFrame();

    CONTEXT m_context;
    CONTEXT m_callerContext;
    DWORD64 m_qwStackLimit;
    DWORD64 m_qwStackBase;
    int m_nFrames = 0;
    const void* m_pCode = nullptr;
    PEXCEPTION_ROUTINE m_pHandler = nullptr;
    const void* m_pHandlerData = nullptr;
    DWORD64 m_qwFunctionStart = 0;
};
