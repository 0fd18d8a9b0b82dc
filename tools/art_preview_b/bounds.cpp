// bounds: rasterises SVG pictures with SDL2_image (as the game does) and prints, for each, its size,
// the box of its visible pixels and which canvas edges the drawing touches, to catch art cut off at
// the picture's border.
//   g++ -std=c++20 bounds.cpp $(pkg-config --cflags --libs sdl2 SDL2_image) -o bounds
//   ./bounds FILE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (SDL_Init(0) != 0) return 1;
    int bad = 0;
    for (int i = 1; i < argc; ++i) {
        SDL_Surface* raw = IMG_Load(argv[i]);
        if (!raw) {
            std::printf("%s: not rasterised (%s)\n", argv[i], IMG_GetError());
            ++bad;
            continue;
        }
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        const auto* px = static_cast<const Uint8*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (px[y * s->pitch + x * 4 + 3] > 24) {
                    if (x < x0) x0 = x;
                    if (y < y0) y0 = y;
                    if (x > x1) x1 = x;
                    if (y > y1) y1 = y;
                }
        std::string edges;
        if (x1 >= 0) {
            if (y0 == 0) edges += " top";
            if (y1 == s->h - 1) edges += " bottom";
            if (x0 == 0) edges += " left";
            if (x1 == s->w - 1) edges += " right";
        }
        std::printf("%-60s %4dx%-4d box %d,%d-%d,%d%s%s\n", argv[i], s->w, s->h, x0, y0, x1, y1,
                    edges.empty() ? "" : "  touches:", edges.c_str());
        SDL_FreeSurface(s);
    }
    SDL_Quit();
    return bad ? 1 : 0;
}
