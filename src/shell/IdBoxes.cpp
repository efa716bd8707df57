/*
 * Writes the box id unchecked; Navigation acts only on 1 to 4.
 */
#include "shell/IdBoxes.h"

#include "shell/Navigation.h"

namespace game {

HOST_DEFINE_FIELDS(IdBoxes, Nav)
HOST_DEFINE_HANDLERS(IdBoxes, IdBoxe)

void IdBoxes::IdBoxe(int Id) {
    if (Nav) Nav->BoxId = Id;
}

}  // namespace game
