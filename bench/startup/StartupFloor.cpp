// The floor for start-up figures: about the least an SDL2 program does to show a window with one line
// of text, drawn the way Tilebloom draws (software window surface, no OpenGL).
// Usage: startup_floor FONT_FILE [SCALE]   (the font file is resolved beforehand, so no fontconfig
// here; SCALE, default 1, multiplies the window's size and the text's, as Tilebloom's device scale does)
// Built with STARTUP_FLOOR_FONTCONFIG (startup_floor_fontconfig) it takes a family in place of the
// file and lets fontconfig choose the file, as a program that honours the desktop's font settings must.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#ifdef STARTUP_FLOOR_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 303;
constexpr int kHeight = 309;
constexpr int kPixelEm = 11;  // 8 points at 96 dpi

// SDL's wake-up message can reach a window that is already gone while the program ends; the default
// handler would make that an exit status of 1 (Tilebloom ignores the same error).
XErrorHandler previous_handler = nullptr;
int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

#ifdef STARTUP_FLOOR_FONTCONFIG
// The face fontconfig chooses for a family, opened; null when it finds none.
TTF_Font* OpenFamily(const char* family, int pixel_em) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  TTF_Font* font = nullptr;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      font = TTF_OpenFont(reinterpret_cast<const char*>(path), pixel_em);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return font;
}
#else
TTF_Font* OpenFamily(const char* file, int pixel_em) { return TTF_OpenFont(file, pixel_em); }
#endif

void Draw(SDL_Window* window, SDL_Surface* text) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 128));
  SDL_Rect where{8, 8, 0, 0};
  SDL_BlitSurface(text, nullptr, surface, &where);
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
  if (argc < 2 || argc > 3 || scale < 1) {
    std::fputs("usage: startup_floor FONT_FILE [SCALE]\n", stderr);
    return 2;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  previous_handler = XSetErrorHandler(OnXError);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Startup floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale,
                                        kHeight * scale, 0);
  TTF_Font* font = OpenFamily(argv[1], kPixelEm * scale);
  if (window == nullptr || font == nullptr) {
    std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Tilebloom: one line of text", SDL_Color{0, 0, 0, 255});
  Draw(window, text);

  bool running = true;
  SDL_Event event;
  while (running && SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT) running = false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Draw(window, text);
  }
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
