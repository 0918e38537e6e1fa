#ifndef KARN07_PLATFORM_CUROB_H
#define KARN07_PLATFORM_CUROB_H

// The identities of the environment's current object (the component the
// program runs for). The desktop environment would supply them; here they
// come from environment variables (platform/README.md lists them).

// NUV_APPLICATION_NUMBER read whole: 0 when unset, and 0 after a refusal
// line on the error output when it is not a whole number from 0 to 1000000.
int CurOb_Application_Number();
// NUV_OBJECT_ID read whole: 0 when unset, and 0 after a refusal line when
// it is not a whole number of int.
int CurOb_Object_Id();
// The texts, null when the variable is not set.
const char* CurOb_Filername();       // NUV_FILERNAME
const char* CurOb_Basicname();       // NUV_BASICNAME
const char* CurOb_Suffixname();      // NUV_SUFFIXNAME
const char* CurOb_Programname();     // NUV_PROGRAMNAME
const char* CurOb_Programstring();   // NUV_PROGRAMSTRING
const char* CurOb_Versionstring();   // NUV_VERSIONSTRING

#endif
