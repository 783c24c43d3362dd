#pragma once
// AfxHeldFileWait: how a save on a thread with windows waits for a file
// another program holds for a moment (CAtomicFile waits through it once
// AfxWinInit ran). The thread's windows go on painting and answer what
// other programs and the system send them, and calls of other programs are
// told at once to retry later (AfxCallsFromOutside); what the user types or clicks
// meanwhile, and what is posted to the thread, stays queued until the
// command that waits has ended, so that no second command starts within it.

// Waits nMilliseconds so, in the program's modal state
// (CModalState::kHeldFileWait).
void AfxWaitForHeldFile(int nMilliseconds);
// Waits nMilliseconds the same way within the modal state the caller holds,
// with no trace for the next box (the user's input stays queued for the
// windows it was given to).
void AfxWaitHandlingWhatIsSent(int nMilliseconds);
// Once the thread waited so, takes out of its queue what the user typed or
// clicked up to now: a box shown after the wait (the save failed) answers
// only what the user gives it once he can see it.
void AfxDropInputOfHeldFileWaits();
