#include "services/share_sheet.h"

#include "engine/core/log.h"

namespace {

class LogOnlyShareSheet : public ShareSheet {
public:
    void ShareImage(const std::string& contentPath, const std::string& /*title*/) override {
        engine::Log::Info("no share sheet on this device: " + contentPath + " not shared");
    }
};

LogOnlyShareSheet logOnly;
ShareSheet* current = &logOnly;

} // namespace

ShareSheet& ShareSheet::Current() { return *current; }

void ShareSheet::SetCurrent(ShareSheet* sheet) { current = sheet ? sheet : &logOnly; }
