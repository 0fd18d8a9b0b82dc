#include "platform/sdl/kept_gl_answer.h"

#include "platform/sdl/sdl_raster_disk_cache.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {
// What decides which display a window opens on and which GL driver draws it.
constexpr const char* kSettings[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER",
    "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME",
    "__EGL_VENDOR_LIBRARY_FILENAMES", "LD_LIBRARY_PATH",
};
constexpr char kHeading[] = "binwhirl gl renderer 1";
} // namespace

std::filesystem::path KeptGlAnswer::DefaultFile() {
    const std::filesystem::path folder = SdlRasterDiskCache::DefaultFolder();
    return folder.empty() ? folder : folder / "gl_renderer";
}

std::string KeptGlAnswer::Settings() {
    std::string line;
    for (const char* name : kSettings) {
        const char* value = std::getenv(name);
        line += name;
        line += '=';
        // A value cannot break the line it is kept on.
        for (const char* c = value ? value : ""; *c; ++c) line += (*c == '\n' || *c == '\r') ? ' ' : *c;
        line += ';';
    }
    return line;
}

std::optional<std::string> KeptGlAnswer::Read() const {
    if (file_.empty()) return std::nullopt;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return std::nullopt;
    std::string heading;
    std::string settings;
    std::string answer;
    if (!std::getline(in, heading) || heading != kHeading || !std::getline(in, settings) || settings != Settings() ||
        !std::getline(in, answer)) {
        return std::nullopt;
    }
    // An answer is one line: anything after it is not of this program's writing.
    std::string rest;
    if (std::getline(in, rest)) return std::nullopt;
    return answer;
}

void KeptGlAnswer::Store(const std::string& answer) const {
    if (file_.empty() || answer.find('\n') != std::string::npos) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Written beside and moved over, so that a start reading it meanwhile never reads half of it.
    std::filesystem::path partial = file_;
    partial += ".part" + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << kHeading << '\n' << Settings() << '\n' << answer << '\n';
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, ec);
            return;
        }
    }
    std::filesystem::rename(partial, file_, ec);
    if (ec) std::filesystem::remove(partial, ec);
}

} // namespace platform
