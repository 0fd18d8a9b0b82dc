#pragma once

#include "catalogue/costume_model.h"
#include "engine/routines/routine.h"

#include <functional>
#include <string>
#include <vector>

/// The two ways a screen loads a catalogue document into its list of records. Both replace the
/// list and then call the completion callback once with true, also when the document is missing or
/// broken (the list is then empty), so that a screen shows an empty catalogue instead of failing.
class CatalogueLoader {
public:
    using Completion = std::function<void(bool)>;

    /// Direct read: the list is filled and the callback has run when this returns.
    static void readCostumeFile(const std::string& fileName, std::vector<CostumeModel>& costumeList,
                                const Completion& onCompletion);

    /// Fetch: a routine for the owner to start on its component (StartRoutine). The list is filled
    /// and the callback called on a later frame; the list must outlive the routine, which holds for
    /// a member of the component that runs it. An empty callback is allowed.
    static engine::Routine GetJsonDataAndroid(std::string fileName, std::vector<CostumeModel>* costumeList,
                                              Completion onCompletion);
};
