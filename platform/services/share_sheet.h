#pragma once

#include <string>

/// The phone's share sheet: hands one picture file to whatever the player chooses to share it with,
/// and returns at once; the player finishes the share outside the game. Until a real sheet is
/// attached the game talks to one that shares nothing, so a share button never fails.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// `filePath` is a file of the user data folder (a screenshot, the copy of a costume picture);
    /// `title` may be empty. Gives the name the picture was kept under where the platform has no
    /// sheet of its own to show (a desktop saves it), for a note to the player; else empty.
    virtual std::string ShareFile(const std::string& filePath, const std::string& title) = 0;

    /// The sheet of the running game; never null.
    static ShareSheet& Current();
    /// Attaches a sheet (null goes back to the one that shares nothing). The caller keeps it alive.
    static void SetCurrent(ShareSheet* sheet);
};

/// Shares nothing; the button still answers with its sound.
class NoShareSheet : public ShareSheet {
public:
    std::string ShareFile(const std::string& /*filePath*/, const std::string& /*title*/) override { return {}; }
};
