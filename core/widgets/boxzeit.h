#ifndef KARN07_WIDGETS_BOXZEIT_H
#define KARN07_WIDGETS_BOXZEIT_H

// Unattended runs: nobody is there to answer a box. While the environment
// variable KARN07_CLOSE_AFTER_MS holds a number of milliseconds (0 or
// more), every modal dialog and message box of the application ends itself
// that long after it was shown, with its cancelling answer: a message box
// through its escape button, else through its button of the reject or no
// role, else as rejected; any other dialog is rejected. A value that is no
// such number ends them at once (nobody is there to wait for). The variable
// is read at each showing, so a box shown after it was set or cleared
// follows it.

// Installs the watch on the application object (once; call after the
// QApplication exists).
void Install_Unattended_Boxes();

// The waiting time of the variable in ms, or -1 when it is not set; 0 (the
// box ends at once) for a value that is not a whole number of 0 or more,
// after the refusal line (Screen_Close_After_Setting).
int Unattended_Close_Ms();

#endif
