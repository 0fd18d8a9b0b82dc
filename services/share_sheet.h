#pragma once

#include <string>

/// The phone's share sheet: hands one picture of the content store (a costume preview, a
/// screenshot) to whatever the player chooses to share it with. Until a real sheet is attached the
/// game talks to one that shares nothing, so a share button never fails.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// `picturePath` is the resource path of the picture ("CostumePreview/executive"); `title`
    /// may be empty.
    virtual void SharePicture(const std::string& picturePath, const std::string& title) = 0;

    /// The sheet of the running game; never null.
    static ShareSheet& Current();
    /// Attaches a sheet (null goes back to the one that shares nothing). The caller keeps it alive.
    static void SetCurrent(ShareSheet* sheet);
};

/// Shares nothing; the button still answers with its sound.
class NoShareSheet : public ShareSheet {
public:
    void SharePicture(const std::string& /*picturePath*/, const std::string& /*title*/) override {}
};
