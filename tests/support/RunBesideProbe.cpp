// The program that the test of `make run`'s wrapper (tools/run-under-wine-test.sh)
// runs twice beside itself, in place of Vestolar: a window, and notes of its
// life under the path the environment names (RUN_BESIDE_PROBE_NOTES, a
// folder and a name, handed down as a user's environment is):
//   <name>.up     once its window shows;
//   <name>.ended  when it ended by itself, after <name>.stop appeared, with
//                 whether its window was still there ("window kept").
// A program that something else ended writes no .ended note.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void WriteNote(const std::string& sPath, const char* pszText)
{
    if (std::FILE* pFile = std::fopen(sPath.c_str(), "wb")) {
        std::fputs(pszText, pFile);
        std::fclose(pFile);
    }
}

}  // namespace

int main()
{
    const char* pszNotes = std::getenv("RUN_BESIDE_PROBE_NOTES");
    if (pszNotes == nullptr) {
        std::fprintf(stderr, "RunBesideProbe: RUN_BESIDE_PROBE_NOTES names no notes\n");
        return 2;
    }
    const std::string sNotes = pszNotes;
    HWND hWnd = ::CreateWindowA("STATIC", pszNotes, WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, 400,
                                300, nullptr, nullptr, nullptr, nullptr);
    if (hWnd == nullptr)
        return 1;
    ::UpdateWindow(hWnd);
    WriteNote(sNotes + ".up", "up\n");
    ::SetTimer(hWnd, 1, 100, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && ::GetFileAttributesA((sNotes + ".stop").c_str()) != INVALID_FILE_ATTRIBUTES) {
            WriteNote(sNotes + ".ended", ::IsWindowVisible(hWnd) ? "window kept\n" : "window gone\n");
            ::DestroyWindow(hWnd);
            return 0;
        }
        ::DispatchMessageA(&msg);
    }
    WriteNote(sNotes + ".ended", "its window was closed\n");
    return 0;
}
