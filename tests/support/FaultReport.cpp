// Linked into every win test program with the hang report, the handler is
// installed before main.
#include "FaultReport.h"

#include "CallerWalk.h"
#include "GccExceptionTable.h"
#include "ThreadWindowsReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

// The language handlers of g++'s code: of C++ functions with try blocks or
// objects to destroy, and of C functions with cleanups.
extern "C" EXCEPTION_DISPOSITION __gxx_personality_seh0(PEXCEPTION_RECORD, void*, PCONTEXT, PDISPATCHER_CONTEXT);
extern "C" EXCEPTION_DISPOSITION __gcc_personality_seh0(PEXCEPTION_RECORD, void*, PCONTEXT, PDISPATCHER_CONTEXT);

namespace {

struct CFaultKind {
    DWORD dwCode;
    const char* pszName;
    bool bInAnyCode;  // also where the code of Wine's own libraries faults
};

// Only faults: exceptions raised on purpose and handled (a debugger's
// breakpoints, thread names and debug output, RPC and OLE errors) pass on
// untouched, and so do C++ throws that the program's code catches. A fault
// in the system's code counts where it would reach the program's code, as
// after a bad pointer handed to a system function: Wine's message dispatch
// swallows every fault of a window procedure or a timer's callback it calls
// back, and the test would go on without the rest of its callback.
const CFaultKind kFaultKinds[] = {
    {EXCEPTION_ACCESS_VIOLATION, "access violation", false},
    {EXCEPTION_IN_PAGE_ERROR, "page not read in", false},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "illegal instruction", false},
    {EXCEPTION_PRIV_INSTRUCTION, "privileged instruction", false},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "integer division by zero", false},
    {EXCEPTION_INT_OVERFLOW, "integer overflow", false},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "array bounds exceeded", false},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "misaligned data", false},
    {EXCEPTION_STACK_OVERFLOW, "stack overflow", true},
    {0xC0000374, "heap corruption", true},  // STATUS_HEAP_CORRUPTION
};

// Faults inside Wine's code that do no harm: Wine handles them itself
// further up (its message dispatch swallows them) and the program goes on
// as it would on Windows. Each is named by the function that faults, as
// its module's unwind table gives it: Wine's libraries carry no names of
// their internal functions. These are of Wine 8.0 as Debian 12 ships it; a
// fault of another Wine is reported until it is looked at and named here.
struct CHarmlessFault {
    const char* pszModule;
    DWORD dwFunction;  // where the faulting function begins in the module
};
const CHarmlessFault kHarmlessFaults[] = {
    // user32 reads past its array of window-menu entries while it refreshes
    // an MDI client's window menu, as an MDI child is destroyed or undocked
    // (the toolkit's frame tests).
    {"user32.dll", 0x3b5a0},
};
const void* s_harmlessFaultFunctions[std::size(kHarmlessFaults)];

// What g++'s runtime raises for a throw.
const DWORD kCxxThrow = 0x20474343;
const char kCxxThrowIntoTheSystem[] = "C++ exception thrown into the system's code";

// The test program's own code: its file (the program's libraries, the
// tests and the C++ runtime are linked in statically) and the C runtime's
// libraries it calls.
const char* const kOwnCodeModules[] = {nullptr, "msvcrt.dll", "ucrtbase.dll"};

struct CCodeRange {
    const char* pBegin = nullptr;
    const char* pEnd = nullptr;
};
CCodeRange s_ownCode[std::size(kOwnCodeModules)];

// The report thread prints what needs locks (the output's, the loader's,
// the test framework's), which the faulting thread may hold: after this
// long the faulting thread writes the fault's line alone and ends.
const DWORD kReportWaitMs = 5000;

DWORD s_dwTestThreadId = 0;
LONG s_lEnding = 0;
// Written once by the faulting thread, before the report thread starts;
// static, as a stack overflow leaves the faulting thread little stack.
char s_szFault[256];
const void* s_pFaultAddress = nullptr;
DWORD s_dwFaultThreadId = 0;
// The faulting thread's registers and stack, from which the report thread
// walks its callers: the faulting thread waits meanwhile, its stack
// untouched.
CONTEXT s_faultContext;
const void* s_pFaultStackLimit = nullptr;
const void* s_pFaultStackBase = nullptr;

const bool s_bInstalled = (CFaultReport::Install(), true);

// "Program.exe+0x1a2b" for an address inside a module, for addr2line.
void DescribeModuleOffset(const void* pAddress, char* pszOut, size_t nOut)
{
    HMODULE hModule = nullptr;
    char szPath[MAX_PATH] = "";
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(pAddress), &hModule) ||
        !::GetModuleFileNameA(hModule, szPath, MAX_PATH)) {
        std::snprintf(pszOut, nOut, "outside every module");
        return;
    }
    const char* pszName = std::strrchr(szPath, '\\');
    std::snprintf(pszOut, nOut, "%s+0x%llx", pszName ? pszName + 1 : szPath,
                  static_cast<unsigned long long>(static_cast<const char*>(pAddress) -
                                                  reinterpret_cast<const char*>(hModule)));
}

// Where a loaded module lies in memory, read once at the start: at a fault
// the loader's lock may be held.
CCodeRange ModuleRange(const char* pszModule)
{
    const auto* pBase = reinterpret_cast<const char*>(::GetModuleHandleA(pszModule));
    if (pBase == nullptr)
        return {};
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    return {pBase, pBase + pNt->OptionalHeader.SizeOfImage};
}

const CFaultKind* FaultKind(DWORD dwCode)
{
    for (const CFaultKind& kind : kFaultKinds) {
        if (kind.dwCode == dwCode)
            return &kind;
    }
    return nullptr;
}

bool IsOwnCode(const void* pAddress)
{
    const auto* p = static_cast<const char*>(pAddress);
    for (const CCodeRange& range : s_ownCode) {
        if (p >= range.pBegin && p < range.pEnd)
            return true;
    }
    return false;
}

// The current thread's information block: its stack and exception list.
const NT_TIB& ThreadInformation()
{
    return *reinterpret_cast<const NT_TIB*>(::NtCurrentTeb());
}

// The current thread's walk from the registers of a fault it took.
CCallerWalk WalkFromTheFault(const CONTEXT& context)
{
    return CCallerWalk(context, ThreadInformation().StackLimit, ThreadInformation().StackBase);
}

// Whether a frame catches a C++ throw of the type through its code: g++'s
// table says; a handler of another kind may.
bool FrameHandlesThrow(const CCallerWalk& frame, const CGccThrow& thrown)
{
    const auto pHandler = reinterpret_cast<const void*>(frame.Handler());
    if (pHandler == nullptr || pHandler == reinterpret_cast<const void*>(&__gcc_personality_seh0))
        return false;
    if (pHandler != reinterpret_cast<const void*>(&__gxx_personality_seh0))
        return true;
    return GccTableHandlesThrowAt(frame.HandlerData(), frame.FunctionStart(),
                                  reinterpret_cast<DWORD64>(frame.CodeAddress()), thrown);
}

// A C++ throw that no frame of the program's code catches before it
// reaches a frame of the system's that called the program's code back (a
// window procedure or a timer's callback from the message dispatch). A
// catch of another type lets it pass.
bool IsThrowIntoTheSystem(const EXCEPTION_RECORD& record, const CONTEXT& context)
{
    const CGccThrow thrown = GccThrowOf(record);
    CCallerWalk walk = WalkFromTheFault(context);
    bool bInOwnCode = false;
    while (walk.Next()) {
        if (IsOwnCode(walk.CodeAddress())) {
            bInOwnCode = true;
            if (FrameHandlesThrow(walk, thrown))
                return false;
        } else if (bInOwnCode) {
            return true;
        }
    }
    return false;
}

// Whether the faulting function, in the system's code, is one of the known
// harmless ones.
bool IsHarmlessFault(const CONTEXT& context)
{
    CCallerWalk walk = WalkFromTheFault(context);
    if (!walk.Next() || walk.FunctionStart() == 0)
        return false;
    const auto pFunction = reinterpret_cast<const void*>(walk.FunctionStart());
    return std::find(std::begin(s_harmlessFaultFunctions), std::end(s_harmlessFaultFunctions), pFunction) !=
           std::end(s_harmlessFaultFunctions);
}

// A fault in the system's code called by the program's (a bad pointer
// handed to it), which the system's code does not handle itself on the way
// back to the program's: by a handler in its unwind tables, or by one of
// Wine's own handlers, which its code built by g++ keeps in a list on the
// stack (the thread information block's exception list).
bool IsSystemFaultReachingOwnCode(const CONTEXT& context)
{
    const auto qwInnermostListed = reinterpret_cast<DWORD64>(ThreadInformation().ExceptionList);
    CCallerWalk walk = WalkFromTheFault(context);
    while (walk.Next()) {
        if (IsOwnCode(walk.CodeAddress()))
            return !(qwInnermostListed >= context.Rsp && qwInnermostListed < walk.StackPointer());
        if (walk.Handler() != nullptr)
            return false;
    }
    return false;
}

// What the report calls the exception, or null where it passes on.
const char* KindToReport(const EXCEPTION_RECORD& record, const CONTEXT& context)
{
    if (record.ExceptionCode == kCxxThrow)
        return IsThrowIntoTheSystem(record, context) ? kCxxThrowIntoTheSystem : nullptr;
    const CFaultKind* pKind = FaultKind(record.ExceptionCode);
    if (pKind == nullptr)
        return nullptr;
    if (pKind->bInAnyCode || IsOwnCode(record.ExceptionAddress) ||
        (!IsHarmlessFault(context) && IsSystemFaultReachingOwnCode(context)))
        return pKind->pszName;
    return nullptr;
}

// The callers of the faulting code, a line each as "Program.exe+0x1a2b"
// for addr2line, walked from the fault's registers by the unwind tables.
void PrintCallers()
{
    constexpr int kMostCallers = 24;
    CCallerWalk walk(s_faultContext, s_pFaultStackLimit, s_pFaultStackBase);
    walk.Next();  // the fault's own place, said already
    for (int n = 0; n < kMostCallers && walk.Next(); ++n) {
        char szWhere[MAX_PATH + 32];
        DescribeModuleOffset(walk.CodeAddress(), szWhere, sizeof(szWhere));
        std::printf("   called from %s\n", szWhere);
    }
}

} // namespace

void CFaultReport::Install()
{
    s_dwTestThreadId = ::GetCurrentThreadId();
    for (size_t i = 0; i < std::size(kOwnCodeModules); ++i)
        s_ownCode[i] = ModuleRange(kOwnCodeModules[i]);
    for (size_t i = 0; i < std::size(kHarmlessFaults); ++i) {
        if (const auto* pBase = reinterpret_cast<const char*>(::GetModuleHandleA(kHarmlessFaults[i].pszModule)))
            s_harmlessFaultFunctions[i] = pBase + kHarmlessFaults[i].dwFunction;
    }
    ::AddVectoredExceptionHandler(TRUE, &OnException);
}

// Called before any handler of the faulting code or of the system (the
// message dispatch's among them) sees the fault. The report is printed on
// a thread of its own, which has stack enough after a stack overflow.
LONG CALLBACK CFaultReport::OnException(EXCEPTION_POINTERS* pPointers)
{
    const EXCEPTION_RECORD& record = *pPointers->ExceptionRecord;
    const char* pszKind = KindToReport(record, *pPointers->ContextRecord);
    if (pszKind == nullptr)
        return EXCEPTION_CONTINUE_SEARCH;
    if (::InterlockedExchange(&s_lEnding, 1) != 0) {
        // Another thread faulted first (or the report itself did): the
        // program is about to end.
        ::Sleep(INFINITE);
    }
    DescribeFault(record, pszKind);
    s_faultContext = *pPointers->ContextRecord;
    s_pFaultStackLimit = ThreadInformation().StackLimit;
    s_pFaultStackBase = ThreadInformation().StackBase;
    HANDLE hReport = ::CreateThread(nullptr, 0, &PrintReport, nullptr, 0, nullptr);
    if (hReport == nullptr || ::WaitForSingleObject(hReport, kReportWaitMs) != WAIT_OBJECT_0) {
        DWORD dwWritten = 0;
        ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), s_szFault, static_cast<DWORD>(std::strlen(s_szFault)),
                    &dwWritten, nullptr);
    }
    ::TerminateProcess(::GetCurrentProcess(), record.ExceptionCode);
    return EXCEPTION_CONTINUE_SEARCH;
}

// Kind, code and address; for an access violation, the access and the
// address it went to. The program ends with the fault's code as its status,
// which fails it (tools/test-verdict.sh), also after gtest's summary; the
// verdict names the report's line among its reasons.
void CFaultReport::DescribeFault(const EXCEPTION_RECORD& record, const char* pszName)
{
    s_pFaultAddress = record.ExceptionAddress;
    s_dwFaultThreadId = ::GetCurrentThreadId();
    char szAccess[64] = "";
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2) {
        const char* pszAccess = record.ExceptionInformation[0] == 0 ? "reading" :
                                record.ExceptionInformation[0] == 8 ? "executing" : "writing";
        std::snprintf(szAccess, sizeof(szAccess), ", %s %p", pszAccess,
                      reinterpret_cast<void*>(record.ExceptionInformation[1]));
    }
    std::snprintf(s_szFault, sizeof(s_szFault), "\n== A fault ended the test program: %s (code 0x%08lx) at %p%s\n",
                  pszName, record.ExceptionCode, record.ExceptionAddress, szAccess);
}

DWORD WINAPI CFaultReport::PrintReport(LPVOID)
{
    std::fflush(stdout);
    char szWhere[MAX_PATH + 32];
    DescribeModuleOffset(s_pFaultAddress, szWhere, sizeof(szWhere));
    const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info();
    std::printf("%s   in %s, on %s, in test %s%s%s\n", s_szFault, szWhere,
                s_dwFaultThreadId == s_dwTestThreadId ? "the tests' thread" : "a thread of its own",
                pTest ? pTest->test_suite_name() : "(none: between tests)", pTest ? "." : "",
                pTest ? pTest->name() : "");
    PrintCallers();
    PrintThreadWindows(s_dwTestThreadId);
    std::fflush(stdout);
    return 0;
}
