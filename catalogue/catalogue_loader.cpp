/*
 * Gets a document's text from ContentDocument, turns it into records with CostumeDocument::Parse
 * and hands them to the caller's list, either within the call or from a routine.
 */
#include "catalogue/catalogue_loader.h"

#include "catalogue/content_document.h"
#include "catalogue/costume_document.h"

#include <optional>
#include <utility>

void CatalogueLoader::readCostumeFile(const std::string& fileName, std::vector<CostumeModel>& costumeList,
                                      const Completion& onCompletion) {
    const std::optional<std::string> text = ContentDocument::Read(fileName);
    costumeList = text ? CostumeDocument::Parse(*text, fileName) : std::vector<CostumeModel>{};
    if (onCompletion) onCompletion(true);
}

engine::Routine CatalogueLoader::GetJsonDataAndroid(std::string fileName, std::vector<CostumeModel>* costumeList,
                                                    Completion onCompletion) {
    // The callback keeps its own copy of the name and the completion, since it runs after this
    // call has returned; the list is held only by pointer.
    return ContentDocument::Fetch(fileName, [fileName, costumeList, onCompletion = std::move(onCompletion)](
                                                std::optional<std::string> text) {
        std::vector<CostumeModel> records = text ? CostumeDocument::Parse(*text, fileName) : std::vector<CostumeModel>{};
        if (costumeList) *costumeList = std::move(records);
        if (onCompletion) onCompletion(true);
    });
}
