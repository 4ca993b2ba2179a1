// The accounts that administer the machine, and only they: SYSTEM and the Administrators group. What
// they own, and what only they may write, no other user can have changed.
#pragma once

#include <windows.h>

// Whether `sid` is SYSTEM or the Administrators; false for null or an invalid SID.
bool IsAdministration(PSID sid);
