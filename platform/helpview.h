#ifndef KARN07_PLATFORM_HELPVIEW_H
#define KARN07_PLATFORM_HELPVIEW_H

// The environment's help viewer. Init_Helpview names the folder and the
// help file of the program; Helpview opens the page of a key where the help
// is installed and otherwise says that no help is installed.

constexpr int HELPVIEW_PATH_MAX = 288;

// Returns 1 when the folder and file name fit, else 0 (the viewer then has
// no help file).
int Init_Helpview(const char* folder, const char* help_file);
// The help file in use; empty before Init_Helpview or after a refusal.
const char* Helpview_File();
// 1 when the help file is installed (a regular file), else 0.
int Helpview_Installed();
// Opens the help at the key: 1 when a help file is installed, else 0 after
// the message that no help is installed.
int Helpview(const char* key);

#endif
