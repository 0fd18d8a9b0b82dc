// art_preview: renders SVG art through SDL2_image's own rasteriser (the one the game uses), so what
// it shows is what the game will show.
//
//   art_preview sheet  OUT.png CELL FILE_OR_FOLDER...   contact sheet, one cell per picture, numbered
//   art_preview scene  OUT.png SCENE.txt                 one composed picture from a scene description
//   art_preview check  FILE_OR_FOLDER...                 lists pictures the game's rasteriser cannot
//                                                        draw as meant (exit status 2 when any)
//   art_preview bounds FILE_OR_FOLDER...                 each picture's size, the box of its visible
//                                                        pixels and the canvas edges it touches, to
//                                                        catch art cut off at the picture's border
//   art_preview compare [--scale S] [--tolerance T] OLD NEW
//                                                        rasterises each picture of OLD and its namesake
//                                                        in NEW (files or folders) at S times their size
//                                                        and lists those whose pixels differ by more than
//                                                        T (0-255) in coverage or in colour weighted by
//                                                        coverage (exit status 2 when any);
//                                                        PNGs (screenshots) are compared as they are
//
// Contact sheet: every picture is fitted into a CELL x CELL square on a sky-blue background and
// numbered by its position; the numbers and file names are printed to standard output.
//
// Scene description, one instruction per line ('#' starts a comment):
//   canvas W H [RRGGBB]        the output size and background colour
//   image FILE CX CY W H       a picture with its centre at (CX, CY) and drawn W x H pixels;
//                              a negative W mirrors it; H 0 keeps the picture's own aspect ratio
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface MakeCanvas(int w, int h, Uint32 rgb) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return s;
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255));
    return s;
}

/// The picture's own size from the root element's width and height, as the game reads it.
bool NaturalSize(const std::string& file, float& w, float& h) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto start = text.find("<svg");
    if (start == std::string::npos) return false;
    const std::string head = text.substr(start, text.find('>', start) - start);
    auto attribute = [&](const char* name, float& out) {
        const std::string key = std::string(" ") + name + "=\"";
        const auto at = head.find(key);
        if (at == std::string::npos) return false;
        out = std::strtof(head.c_str() + at + key.size(), nullptr);
        return out > 0.0f;
    };
    return attribute("width", w) && attribute("height", h);
}

/// Rasterises like the game does: SDL_image keeps the document's proportions, so the picture is drawn
/// at the one scale that covers both sides asked for and then stretched to exactly w x h.
Surface Rasterise(const std::string& file, int w, int h) {
    float nw = 0, nh = 0;
    if (!NaturalSize(file, nw, nh)) return nullptr;
    const float scale = std::max(static_cast<float>(w) / nw, static_cast<float>(h) / nh);
    const int rw = std::max(1, static_cast<int>(std::ceil(nw * scale)));
    const int rh = std::max(1, static_cast<int>(std::ceil(nh * scale)));
    SDL_RWops* rw_ops = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw_ops) return nullptr;
    Surface raw(IMG_LoadSizedSVG_RW(rw_ops, rw, rh));
    SDL_RWclose(rw_ops);
    if (!raw) return raw;
    Surface rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || (rgba->w == w && rgba->h == h)) return rgba;
    Surface sized(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sized || SDL_SoftStretchLinear(rgba.get(), nullptr, sized.get(), nullptr) != 0) return nullptr;
    return sized;
}

/// Straight-alpha "over" blend of src onto dst at (x, y), mirrored horizontally when asked.
void Blend(SDL_Surface* dst, SDL_Surface* src, int x, int y, bool mirror) {
    for (int sy = 0; sy < src->h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* srow = static_cast<const Uint8*>(src->pixels) + sy * src->pitch;
        auto* drow = static_cast<Uint8*>(dst->pixels) + dy * dst->pitch;
        for (int sx = 0; sx < src->w; ++sx) {
            const int dx = x + (mirror ? src->w - 1 - sx : sx);
            if (dx < 0 || dx >= dst->w) continue;
            const Uint8* s = srow + sx * 4;
            Uint8* d = drow + dx * 4;
            const int a = s[3];
            for (int c = 0; c < 3; ++c) d[c] = static_cast<Uint8>((s[c] * a + d[c] * (255 - a)) / 255);
            d[3] = 255;
        }
    }
}

// A 3 x 5 digit font: enough to number the cells without a font file.
constexpr std::array<const char*, 10> kDigits = {"111101101101111", "010110010010111", "111001111100111",
                                                 "111001111001111", "101101111001001", "111100111001111",
                                                 "111100111101111", "111001010010010", "111101111101111",
                                                 "111101111001111"};

void FillRect(SDL_Surface* s, int x, int y, int w, int h, Uint32 rgb) {
    SDL_Rect r{x, y, w, h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255));
}

void DrawNumber(SDL_Surface* s, int x, int y, int number, int px) {
    const std::string text = std::to_string(number);
    FillRect(s, x - px, y - px, static_cast<int>(text.size()) * 4 * px + px, 7 * px, 0x1F2A44);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* glyph = kDigits[static_cast<std::size_t>(text[i] - '0')];
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (glyph[gy * 3 + gx] == '1')
                    FillRect(s, x + static_cast<int>(i) * 4 * px + gx * px, y + gy * px, px, px, 0xFFFFFF);
    }
}

std::vector<std::string> Gather(int argc, char** argv, int first) {
    std::vector<std::string> files;
    for (int arg = first; arg < argc; ++arg) {
        const fs::path p(argv[arg]);
        if (fs::is_directory(p)) {
            std::vector<std::string> inside;
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file() && e.path().extension() == ".svg") inside.push_back(e.path().string());
            std::sort(inside.begin(), inside.end(), [](const std::string& a, const std::string& b) {
                // Natural order, so green_10 comes after green_9.
                std::size_t i = 0, j = 0;
                while (i < a.size() && j < b.size()) {
                    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
                        const long x = std::strtol(a.c_str() + i, nullptr, 10), y = std::strtol(b.c_str() + j, nullptr, 10);
                        if (x != y) return x < y;
                        while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) ++i;
                        while (j < b.size() && std::isdigit(static_cast<unsigned char>(b[j]))) ++j;
                    } else {
                        if (a[i] != b[j]) return a[i] < b[j];
                        ++i, ++j;
                    }
                }
                return a.size() - i < b.size() - j;
            });
            files.insert(files.end(), inside.begin(), inside.end());
        } else {
            files.push_back(p.string());
        }
    }
    return files;
}

int Sheet(const std::string& out, int cell, const std::vector<std::string>& files) {
    if (files.empty()) {
        std::fprintf(stderr, "no SVG files given\n");
        return 1;
    }
    const int count = static_cast<int>(files.size());
    const int cols = std::min(count, std::max(1, 1600 / (cell + 8)));
    const int rows = (count + cols - 1) / cols;
    const int pad = 8;
    Surface sheet = MakeCanvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad, 0x8FD3F4);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        float w = 0, h = 0;
        const int cx = pad + (i % cols) * (cell + pad), cy = pad + (i / cols) * (cell + pad);
        FillRect(sheet.get(), cx, cy, cell, cell, 0x9ED9F6);
        if (!NaturalSize(files[i], w, h)) {
            std::printf("%3d  %-48s  NO width/height on the root element\n", i, files[i].c_str());
            ++failures;
            continue;
        }
        const float fit = std::min(cell / w, cell / h);
        const int dw = std::max(1, static_cast<int>(w * fit)), dh = std::max(1, static_cast<int>(h * fit));
        Surface pic = Rasterise(files[i], dw, dh);
        if (!pic) {
            std::printf("%3d  %-48s  NOT rasterised: %s\n", i, files[i].c_str(), IMG_GetError());
            ++failures;
            continue;
        }
        Blend(sheet.get(), pic.get(), cx + (cell - pic->w) / 2, cy + (cell - pic->h) / 2, false);
        DrawNumber(sheet.get(), cx + 4, cy + 4, i, 3);
        std::printf("%3d  %-48s  %gx%g\n", i, files[i].c_str(), w, h);
    }
    if (IMG_SavePNG(sheet.get(), out.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    return failures == 0 ? 0 : 2;
}

int Scene(const std::string& out, const std::string& sceneFile) {
    std::ifstream in(sceneFile);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", sceneFile.c_str());
        return 1;
    }
    const fs::path base = fs::path(sceneFile).parent_path();
    Surface canvas;
    std::string line;
    int lineNo = 0, failures = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string op;
        if (!(words >> op)) continue;
        if (op == "canvas") {
            int w = 0, h = 0;
            std::string colour = "8FD3F4";
            words >> w >> h >> colour;
            canvas = MakeCanvas(w, h, static_cast<Uint32>(std::strtoul(colour.c_str(), nullptr, 16)));
        } else if (op == "image" && canvas) {
            std::string file;
            float cx = 0, cy = 0, w = 0, h = 0;
            if (!(words >> file >> cx >> cy >> w >> h)) {
                std::fprintf(stderr, "%s:%d: image FILE CX CY W H\n", sceneFile.c_str(), lineNo);
                ++failures;
                continue;
            }
            const std::string path = fs::path(file).is_absolute() ? file : (base / file).string();
            float nw = 0, nh = 0;
            if (!NaturalSize(path, nw, nh)) {
                std::fprintf(stderr, "%s:%d: no size in %s\n", sceneFile.c_str(), lineNo, path.c_str());
                ++failures;
                continue;
            }
            const bool mirror = w < 0;
            w = std::abs(w);
            if (h <= 0) h = w * nh / nw;
            Surface pic = Rasterise(path, static_cast<int>(w), static_cast<int>(h));
            if (!pic) {
                std::fprintf(stderr, "%s:%d: not rasterised %s\n", sceneFile.c_str(), lineNo, path.c_str());
                ++failures;
                continue;
            }
            Blend(canvas.get(), pic.get(), static_cast<int>(cx - w / 2), static_cast<int>(cy - h / 2), mirror);
        } else {
            std::fprintf(stderr, "%s:%d: unknown or early instruction '%s'\n", sceneFile.c_str(), lineNo, op.c_str());
            ++failures;
        }
    }
    if (!canvas || IMG_SavePNG(canvas.get(), out.c_str()) != 0) {
        std::fprintf(stderr, "nothing written to %s\n", out.c_str());
        return 1;
    }
    return failures == 0 ? 0 : 2;
}

/// What SDL2_image's rasteriser ignores or gets wrong, and what the engine needs to size a picture.
std::vector<std::string> Problems(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> found;
    for (const char* bad : {"<text", "<style", "class=", "<filter", "filter=", "<mask", "mask=", "<clipPath",
                            "clip-path=", "<image", "<use", "<pattern", "<symbol", "<foreignObject"}) {
        if (text.find(bad) != std::string::npos) found.push_back(std::string("uses ") + bad);
    }
    // Gradients measured against the shape's box need percentages to come out as drawn.
    for (std::size_t at = text.find("Gradient"); at != std::string::npos; at = text.find("Gradient", at + 1)) {
        const std::string tag = text.substr(at, text.find('>', at) - at);
        if (tag.find("userSpaceOnUse") == std::string::npos && tag.find("x1=") != std::string::npos &&
            tag.find('%') == std::string::npos) {
            found.push_back("gradient in box units without percentages");
            break;
        }
    }
    float w = 0, h = 0;
    if (!NaturalSize(file, w, h)) found.push_back("no width and height on the root element");
    const auto start = text.find("<svg");
    if (start == std::string::npos || text.substr(start, text.find('>', start) - start).find("viewBox") == std::string::npos)
        found.push_back("no viewBox");
    return found;
}

int Check(const std::vector<std::string>& files) {
    int bad = 0;
    for (const auto& f : files) {
        const auto problems = Problems(f);
        for (const auto& p : problems) std::printf("%s: %s\n", f.c_str(), p.c_str());
        if (!problems.empty()) ++bad;
    }
    std::printf("%zu pictures checked, %d with problems\n", files.size(), bad);
    return bad == 0 ? 0 : 2;
}


bool IsPng(const fs::path& file) { return file.extension() == ".png"; }

/// Rasterises at the picture's own size times scale, as RGBA; null when it cannot. A PNG (a
/// screenshot of the game) is read as it is.
Surface RasteriseScaled(const std::string& file, float scale) {
    if (IsPng(file)) {
        Surface png(IMG_Load(file.c_str()));
        if (!png) return png;
        return Surface(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    float w = 0, h = 0;
    if (!NaturalSize(file, w, h)) return nullptr;
    const int rw = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int rh = std::max(1, static_cast<int>(std::lround(h * scale)));
    SDL_RWops* ops = SDL_RWFromFile(file.c_str(), "rb");
    if (!ops) return nullptr;
    Surface raw(IMG_LoadSizedSVG_RW(ops, rw, rh));
    SDL_RWclose(ops);
    if (!raw) return raw;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

int Bounds(const std::vector<std::string>& files) {
    int bad = 0;
    for (const auto& f : files) {
        Surface s = RasteriseScaled(f, 1.0f);
        if (!s) {
            std::printf("%s: not rasterised (%s)\n", f.c_str(), IMG_GetError());
            ++bad;
            continue;
        }
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        const auto* px = static_cast<const Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (px[y * s->pitch + x * 4 + 3] > 24) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        std::string edges;
        if (x1 >= 0) {
            if (y0 == 0) edges += " top";
            if (y1 == s->h - 1) edges += " bottom";
            if (x0 == 0) edges += " left";
            if (x1 == s->w - 1) edges += " right";
        }
        std::printf("%-60s %4dx%-4d box %d,%d-%d,%d%s%s\n", f.c_str(), s->w, s->h, x0, y0, x1, y1,
                    edges.empty() ? "" : "  touches:", edges.c_str());
    }
    return bad ? 1 : 0;
}

/// The pairs to compare: one file against one file, or every SVG (and PNG) under the old folder
/// against the file at the same place under the new one.
std::vector<std::pair<std::string, std::string>> Pairs(const std::string& oldPath, const std::string& newPath) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!fs::is_directory(oldPath)) {
        pairs.emplace_back(oldPath, newPath);
        return pairs;
    }
    for (const auto& e : fs::recursive_directory_iterator(oldPath))
        if (e.is_regular_file() && (e.path().extension() == ".svg" || IsPng(e.path())))
            pairs.emplace_back(e.path().string(), (fs::path(newPath) / fs::relative(e.path(), oldPath)).string());
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

int Compare(const std::string& oldPath, const std::string& newPath, float scale, int tolerance) {
    int differing = 0, same = 0;
    for (const auto& [a, b] : Pairs(oldPath, newPath)) {
        if (!fs::exists(b)) {
            std::printf("%s: no %s\n", a.c_str(), b.c_str());
            ++differing;
            continue;
        }
        Surface sa = RasteriseScaled(a, scale), sb = RasteriseScaled(b, scale);
        if (!sa || !sb) {
            std::printf("%s: not rasterised\n", !sa ? a.c_str() : b.c_str());
            ++differing;
            continue;
        }
        if (sa->w != sb->w || sa->h != sb->h) {
            std::printf("%s: %dx%d against %dx%d\n", a.c_str(), sa->w, sa->h, sb->w, sb->h);
            ++differing;
            continue;
        }
        int worst = 0;
        long pixels = 0;
        for (int y = 0; y < sa->h; ++y) {
            const auto* ra = static_cast<const Uint8*>(sa->pixels) + y * sa->pitch;
            const auto* rb = static_cast<const Uint8*>(sb->pixels) + y * sb->pitch;
            for (int x = 0; x < sa->w; ++x) {
                // Colour weighted by coverage: what a fully transparent pixel holds is never seen.
                const Uint8* pa = ra + x * 4;
                const Uint8* pb = rb + x * 4;
                int d = std::abs(pa[3] - pb[3]);
                for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(pa[c] * pa[3] - pb[c] * pb[3]) / 255);
                if (d > 0) ++pixels;
                worst = std::max(worst, d);
            }
        }
        if (worst > tolerance) {
            std::printf("%s: %ld pixels differ, by up to %d\n", a.c_str(), pixels, worst);
            ++differing;
        } else {
            ++same;
        }
    }
    std::printf("%d pictures the same, %d different\n", same, differing);
    return differing == 0 ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    int rc = 1;
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sheet" && argc >= 5) {
        rc = Sheet(argv[2], std::max(16, std::atoi(argv[3])), Gather(argc, argv, 4));
    } else if (mode == "check" && argc >= 3) {
        rc = Check(Gather(argc, argv, 2));
    } else if (mode == "scene" && argc == 4) {
        rc = Scene(argv[2], argv[3]);
    } else if (mode == "bounds" && argc >= 3) {
        rc = Bounds(Gather(argc, argv, 2));
    } else if (mode == "compare") {
        float scale = 1.0f;
        int tolerance = 0, at = 2;
        for (; at + 1 < argc && argv[at][0] == '-' && argv[at][1] == '-'; at += 2) {
            if (std::string(argv[at]) == "--scale") scale = std::max(0.05f, std::strtof(argv[at + 1], nullptr));
            if (std::string(argv[at]) == "--tolerance") tolerance = std::atoi(argv[at + 1]);
        }
        if (argc - at == 2) rc = Compare(argv[at], argv[at + 1], scale, tolerance);
        else std::fprintf(stderr, "usage: %s compare [--scale S] [--tolerance T] OLD NEW\n", argv[0]);
    } else {
        std::fprintf(stderr, "usage: %s sheet OUT.png CELL FILE_OR_FOLDER...\n       %s scene OUT.png SCENE.txt\n"
                     "       %s check FILE_OR_FOLDER...\n       %s bounds FILE_OR_FOLDER...\n"
                     "       %s compare [--scale S] [--tolerance T] OLD NEW\n",
                     argv[0], argv[0], argv[0], argv[0], argv[0]);
    }
    IMG_Quit();
    SDL_Quit();
    return rc;
}
