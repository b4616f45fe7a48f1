#include "Dalvesk.h"

// Command-line arguments are ignored: the list always comes from the program's folder.
int main()
{
    return RunDalvesk(ProgramFolder());
}
