/*
 * Builds a record from two picture paths, moving both strings in.
 */
#include "catalogue/costume_model.h"

#include <utility>

CostumeModel::CostumeModel(std::string fr1, std::string fr2) : frame1(std::move(fr1)), frame2(std::move(fr2)) {}
