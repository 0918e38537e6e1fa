#ifndef KARN07_FASTENERDIALOGS_VMSICHERUNG_H
#define KARN07_FASTENERDIALOGS_VMSICHERUNG_H

// The block of a member that the fastener dialogs edit: its fastener
// record, the arrangement of the fastener field and the user-defined
// fastener and washer fields. Cancel writes back the copy taken when the
// member was shown; the check results and the member's geometry are not
// part of it.

#include "model/karn07data.h"

void copy_vm_dialog_block(KARN07_STAB& ziel, const KARN07_STAB& quelle);

#endif
