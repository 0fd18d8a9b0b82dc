/*
 * Routes the notice's single button into the inherited backButtonPressed handler.
 */
#include "progression/note_popup.h"

void NotePopup::onButtonPressed() { backButtonPressed(); }
