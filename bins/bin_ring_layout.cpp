/*
 * Creates the four bins of a ring at the fixed slot positions, opens the two front ones and closes
 * the two hidden ones. The three-colour ring also links each bin to its neighbours and needs all
 * four bins for that. The four-colour ring sets no links and carries on past a bin that could not
 * be made.
 */
#include "bins/bin_ring_layout.h"

#include "bins/trash_can.h"
#include "bins/trash_can_prefab.h"
#include "core/const_vars.h"
#include "engine/core/runtime.h"

namespace {

TrashCan* MakeBin(engine::Runtime& runtime, const char* prefab, float slot) {
    engine::GameObject* object = runtime.Instantiate(prefab, {slot, ConstVars::yPos, 0.0f});
    return object ? object->GetComponent<TrashCan>() : nullptr;
}

void Hide(TrashCan* bin) {
    if (!bin) return;
    bin->ShowSlotLook(false);
    bin->setTrashCanSpriteClosed();
}

} // namespace

BinRing BuildThreeColourRing(engine::Runtime& runtime) {
    BinRing ring;
    auto& b = ring.bins;
    b[0] = MakeBin(runtime, kTrashCanPrefabs[0], ConstVars::klvl2Position1);
    b[1] = MakeBin(runtime, kTrashCanPrefabs[1], ConstVars::klvl2Position2);
    b[2] = MakeBin(runtime, kTrashCanPrefabs[2], ConstVars::klvl2Position3);
    b[3] = MakeBin(runtime, kTrashCanPrefabs[2], ConstVars::klvl2Position4);
    for (TrashCan* bin : b) {
        // The code below dereferences all four bins, so one missing bin returns the ring as it
        // stands, without looks or links.
        if (!bin) return ring;
    }
    b[0]->setTrashCanSpriteOpen();
    b[1]->setTrashCanSpriteOpen();
    Hide(b[2]);
    Hide(b[3]);
    // Each bin's trailing link is the bin before it in the ring, its header link the bin after it.
    const int trailing[4] = {2, 0, 3, 1};
    // Following header links from bin 0 gives 0, 1, 3, 2 and back to 0. The trailing table must
    // stay its exact inverse: header[1] is 3, so trailing[3] is 1.
    const int header[4] = {1, 3, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) {
        b[i]->trailingDumpster = b[static_cast<std::size_t>(trailing[i])];
        b[i]->headerDumpster = b[static_cast<std::size_t>(header[i])];
    }
    return ring;
}

BinRing BuildFourColourRing(engine::Runtime& runtime) {
    BinRing ring;
    const float slots[4] = {ConstVars::klvl2Position1, ConstVars::klvl2Position2, ConstVars::klvl2Position3,
                            ConstVars::klvl2Position4};
    for (std::size_t i = 0; i < 4; ++i) ring.bins[i] = MakeBin(runtime, kTrashCanPrefabs[i], slots[i]);
    if (ring.bins[0]) ring.bins[0]->setTrashCanSpriteOpen();
    if (ring.bins[1]) ring.bins[1]->setTrashCanSpriteOpen();
    Hide(ring.bins[2]);
    Hide(ring.bins[3]);
    return ring;
}
