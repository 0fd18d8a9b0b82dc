#include "platform/sdl/starting_gl_answer.h"

#include "platform/sdl/sdl_render_backend.h"

#include <system_error>

namespace platform {

namespace {
// Read as a GL_RENDERER string, it names a driver that draws on the CPU (see IsSoftwareGl).
constexpr char kPresumedSoftwareGl[] = "software rasterizer presumed: no GPU device";
} // namespace

bool HasGpuDevice(const std::filesystem::path& devices) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code ec;
    // Mesa's drivers open a DRM node under dri/; NVIDIA's own opens nvidia0, nvidiactl ...; WSL's
    // GPU is dxg. An existing dri/ counts even empty: a node may come with a driver late.
    if (std::filesystem::exists(devices / "dri", ec) || std::filesystem::exists(devices / "dxg", ec)) return true;
    for (auto it = std::filesystem::directory_iterator(devices, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->path().filename().string().rfind("nvidia", 0) == 0) return true;
    }
    // A folder that cannot be read tells nothing: a GPU may be there.
    return static_cast<bool>(ec);
#else
    // Elsewhere a GPU is reached without device nodes this could look for.
    static_cast<void>(devices);
    return true;
#endif
}

std::optional<std::string> StartingGlAnswer(const std::optional<std::string>& kept, const std::filesystem::path& devices) {
    if (kept) {
        // What the probe answered on this display before outweighs any guess from the devices.
        if (IsSoftwareGl(*kept)) return kept;
        return std::nullopt;
    }
    if (!HasGpuDevice(devices)) return std::string(kPresumedSoftwareGl);
    return std::nullopt;
}

} // namespace platform
