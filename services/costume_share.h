#pragma once

#include <string>

namespace engine {
class Runtime;
}

/// Shares the picture of a costume: the PNG beside its preview in the content store ("preview
/// path" + ".png"). The share sheet takes files, and the content store need not be a folder the
/// sheet can read (it sits inside the package on a phone, inside the page's data in a browser), so
/// the picture is first copied into the user data folder.
class CostumeShare {
public:
    static constexpr const char* kCopyName = "CostumePreview.png";

    /// Shares the costume whose preview is `previewPath` ("CostumePreview/executive"); a costume
    /// without a shareable picture shares nothing.
    static void ShareCostumeImage(engine::Runtime& runtime, const std::string& previewPath);
    /// Copies the content-store file `filePath` over "CostumePreview.png" of the user data folder
    /// and gives the copy's full path; empty when the file is not in the store or the copy fails.
    static std::string getDataPath(const std::string& filePath);
};
