// A product program that the installer starts but does not contain the logic
// of (reporter, uninstaller, repair tool, icon tool): it records its run and
// ends. PELLAR_PROGRAM_NAME names the program in the journal.
#include <windows.h>

#include "product/journal.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    AppendToJournal(PELLAR_PROGRAM_NAME);
    return 0;
}
