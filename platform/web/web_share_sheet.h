#pragma once

#include "platform/services/share_sheet.h"

namespace platform {

/// Sharing in a browser: the Web Share API with the picture as a file where the browser can share
/// files (a phone's own share sheet), else the picture downloaded. Either way the browser shows
/// what happened, so no note of ours is needed.
class WebShareSheet : public ShareSheet {
public:
    std::string ShareFile(const std::string& filePath, const std::string& title) override;
};

} // namespace platform
