#ifndef KARN07_PLATFORM_RENDER_ULXVIEW_H
#define KARN07_PLATFORM_RENDER_ULXVIEW_H

// The environment's preview and print of an output-list document, done by
// our viewer (platform/render/ulxrender.h): the document is read and laid out at
// once, so that the caller may rewrite or delete the file afterwards.
//
// Both need a Qt application. With a QApplication whose event loop runs
// (the main program), the preview window stays open beside the program and
// the call returns at once; without any application object the call makes
// one for itself and returns when the window is closed. A document that
// cannot be read gives a German message on the environment's message output
// (PrintMessage). The callers examine no result.

// Shows the document for the component in a print preview from which it
// can be printed or saved as PDF. Returns 1 when the preview was opened,
// 0 for a missing name, a document that cannot be read or no widget
// application.
int Quick_ULX_View(const char* component_id, const char* document);

// Prints the document on the printer chosen in the print dialog. Returns 1
// when it was printed, 0 when the user cancelled the dialog, the name is
// missing, the document cannot be read or printing failed.
int Quick_ULX_Print(const char* component_id, const char* document);

#endif
