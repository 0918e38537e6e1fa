#ifndef KARN07_LEGACYSHEETS_INSTALL_H
#define KARN07_LEGACYSHEETS_INSTALL_H

// Hands the legacy sheet control to the libraries that wait for it: the
// fastener pictures and choice fields of the materials, the annex warning
// sheet of the annex library, and the labels, sheets and input sheet with
// which the message collector draws its sheet mode (core/message.h).
// Called once at program start.
void Install_Legacy_Sheets();
// Only the message collector's part (its tests).
void Install_Message_Sheets();

#endif
