#pragma once

#include <string>

/// The device's way of handing a picture to other apps. Screens call the current one; the platform
/// attaches its own, and without one a share is only written to the log.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    /// `contentPath` names a picture in the content store ("CostumePreview/ninja.png").
    virtual void ShareImage(const std::string& contentPath, const std::string& title) = 0;

    static ShareSheet& Current();
    /// Null puts the log-only sheet back.
    static void SetCurrent(ShareSheet* sheet);
};
