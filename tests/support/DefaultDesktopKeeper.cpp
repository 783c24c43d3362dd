// Keeps Wine's desktop program of the default desktop running while the win
// suite runs. Every test program starts on the default desktop before it
// moves to a virtual desktop of its own, and the first one to ask for the
// default desktop's window would start that program, which keeps the
// standard output of whoever started it until the last process leaves the
// desktop: a short test program's output then stayed open for as long as
// other test programs ran beside it. Started apart from ctest, with its
// output going nowhere, this program starts it once for the whole run and
// says so by making the file it is given; the suite's end stops it.

#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || ::GetDesktopWindow() == nullptr)
        return 1;
    std::FILE* pReady = std::fopen(argv[1], "w");
    if (pReady == nullptr)
        return 1;
    std::fclose(pReady);
    ::Sleep(INFINITE);
    return 0;
}
