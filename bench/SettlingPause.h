#pragma once
// The pause before each timed input of the interaction timings, the same
// for the program and for the bare reference beside it: the previous
// step's repaints, timers and deferred work have reached the screen by
// then even on a loaded machine (at a load of 40 a pause of 60 ms let the
// last repaint run into the next timed step), as a user's next key comes
// only after a while.

#include <windows.h>

const DWORD kSettlingPauseMs = 250;
