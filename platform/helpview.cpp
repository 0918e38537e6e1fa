#include "platform/helpview.h"

#include "platform/varnwin.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {
char help_path[HELPVIEW_PATH_MAX] = "";
}

int Init_Helpview(const char* folder, const char* help_file)
{
    help_path[0] = 0;
    if (!folder || !help_file)
        return 0;
    int n = std::snprintf(help_path, sizeof help_path, "%s%s%s", folder,
                          folder[0] && folder[std::strlen(folder) - 1] != '/' ? "/" : "",
                          help_file);
    if (n < 0 || n >= int(sizeof help_path)) {
        help_path[0] = 0;
        return 0;
    }
    return 1;
}

const char* Helpview_File()
{
    return help_path;
}

int Helpview_Installed()
{
    struct stat st;
    return help_path[0] && stat(help_path, &st) == 0 && S_ISREG(st.st_mode) ? 1 : 0;
}

int Helpview(const char* key)
{
    if (!Helpview_Installed()) {
        PrintMessage("Es ist keine Hilfe installiert.");
        return 0;
    }
    // Our help files are plain texts; the page of a key is shown by the
    // environment's viewer, which here is the message output.
    char text[HELPVIEW_PATH_MAX + 64];
    std::snprintf(text, sizeof text, "Hilfe: %s (%s)", help_path, key ? key : "");
    PrintMessage(text);
    return 1;
}
