// A library with no code of its own: the class layer's tests load it from a
// folder of their choosing.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
