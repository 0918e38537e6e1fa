#ifndef KARN07_MATERIALS_BENUTZERLISTE_H
#define KARN07_MATERIALS_BENUTZERLISTE_H

#include "core/memfacade.h"
#include "platform/propsheet.h"
#include "platform/screen.h"

// The user grades of steel and aluminium sit in a block of the memory facade
// that grows by a fixed step. Makes room for one more record; false when the
// block cannot grow (the list stays as it was).
template <typename T>
bool Grow_User_Grade_List(T*& liste, int anzahl, int& kapazitaet, int schritt, const char* tag)
{
    if (anzahl < kapazitaet)
        return true;
    const int neu = anzahl + schritt;
    void* block = Mem_Realloc(__FILE__, __LINE__, tag, liste, neu * static_cast<int>(sizeof(T)));
    if (!block)
        return false;
    liste = static_cast<T*>(block);
    kapazitaet = neu;
    return true;
}

// The grade lists of the older input pages: the text of every code, in
// black, into a string list of the environment's property sheets; the
// position (from 0) of the last code equal to the key, 0 when none is.
// Without codes nothing is added.
inline int Fill_Grade_List(int list, const int* codes, int anzahl, int key, const char* (*text)(int))
{
    if (!codes || anzahl < 1)
        return 0;
    int position = 0;
    for (int i = 0; i < anzahl; ++i) {
        Fill_Stringlist_of_PS(list, text(codes[i]), BLACK_CI);
        if (codes[i] == key)
            position = i;
    }
    return position;
}

#endif
