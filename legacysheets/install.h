#ifndef KARN07_LEGACYSHEETS_INSTALL_H
#define KARN07_LEGACYSHEETS_INSTALL_H

// Hands the legacy sheet control to the libraries that wait for it: the
// fastener pictures and choice fields of the materials, and the annex
// warning sheet of the annex library. Called once at program start.
void Install_Legacy_Sheets();

#endif
