#pragma once

#include "platform/services/share_sheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

inline std::string ReadFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The share sheet of a test: attached while it lives, it keeps what each share handed over,
/// the file's bytes read at that moment, since a later share may replace the file.
class RecordingShareSheet : public ShareSheet {
public:
    struct Share {
        std::string path;
        std::string bytes;
        std::string title;
    };
    std::vector<Share> shared;

    RecordingShareSheet() { ShareSheet::SetCurrent(this); }
    ~RecordingShareSheet() override { ShareSheet::SetCurrent(nullptr); }
    RecordingShareSheet(const RecordingShareSheet&) = delete;
    RecordingShareSheet& operator=(const RecordingShareSheet&) = delete;

    std::string ShareFile(const std::string& filePath, const std::string& title) override {
        shared.push_back({filePath, ReadFileBytes(filePath), title});
        return {};
    }
};

} // namespace testsupport
