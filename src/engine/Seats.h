#pragma once
// Who plays which piece and character.

// The human takes the piece and character of the settings; players 1..3 take
// the ones after the player before them.
void GiveOutPiecesAndCharacters();
