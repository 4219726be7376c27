// The program's error-tolerance switch.
#pragma once

// Set in the program's normal mode, where a failing step is skipped and its target keeps 0 or its previous value.
// A developer clears it to see errors stop at their cause; a few dialogs then also open tools that are normally
// out of reach.
inline bool ExeMode = true;
