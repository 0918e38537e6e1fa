#include "platform/nuvwerkzeug.h"

#include "platform/varnwin.h"

int ShowNUVProcessWindow(int process, int mode)
{
    (void)mode;
    return CheckNUVProcess(process, nullptr) ? 0 : 1;
}
