#pragma once
// AfxCallsFromOutside: the answer a wait gives to calls of other programs.
// Such a call reaches the thread (a single-threaded apartment) as a message
// posted to COM's own window of the thread, and the caller is held until it
// is handled. A wait that handles only what is sent and painted (a save's
// wait for a held file, the analyser link's) hands them over here: the
// message filter answers each at once (retry later, in the modal state),
// where the caller was held for the whole wait. Nothing else of the queue
// is taken.

// Handles the calls of other programs queued for the thread.
void AfxAnswerCallsFromOutside();
