#pragma once

class GarbageItem;

/// What the power-ups do to one piece in play. A blasted piece is hidden at once and judges
/// nothing from then on: it scores at no bin and ends no game at the floor, while it waits to be
/// removed.
namespace GarbageBlasts {

/// The bomb's blast on the piece: the burst just below it, the camera's shake, and "+" and the
/// points over it on the heads-up display.
void PlayPowerUpExplosion(GarbageItem& garbage, int bonus);

/// The chain blast on the piece; the blast removes it when it has played. False when the piece has
/// no blast to play, in which case it is removed at once.
bool ExplodeCurrentGarbage(GarbageItem& garbage);

/// The piece has a chain blast playing on it already.
bool IsExploding(const GarbageItem& garbage);

} // namespace GarbageBlasts
