// A preloaded library that stamps the phases of a program's start-up, seen from outside the program.
//
// Loaded with LD_PRELOAD by trace-startup; nothing of it is in Tilebloom. It stands in front of the
// library calls that open each phase (video start, fonts, picture decoding, window, first present)
// and passes every call on unchanged. Times are milliseconds since STARTUP_TRACE_T0 (seconds since
// the epoch, the shell's $EPOCHREALTIME just before exec). Only calls made before the program first
// waits for input count: that wait is where start-up ends. At exit it prints, on standard error, one
// line per phase: "startup-trace NAME FIRST_START FIRST_END TOTAL_MS COUNT", and as "cpu-to-first-wait"
// the processor time used by then, which a loaded machine disturbs far less than the clock. With
// STARTUP_TRACE_TIMELINE=1 it also prints every traced call in order ("startup-call FUNCTION START
// END"), which shows the gaps between them.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

struct SDL_Window;
struct SDL_Surface;
struct SDL_RWops;
struct _TTF_Font;
struct _FcConfig;
struct _FcPattern;
union SDL_Event;

namespace {

double t0_ms = -1;
bool waiting = false;  // true once the program has first waited for input

double CpuMs() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) * 1000.0 + static_cast<double>(used.tv_nsec) / 1e6;
}

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - t0_ms;
}

struct Phase {
  const char* name;
  double first_start = -1;
  double first_end = -1;
  double total = 0;
  int count = 0;
};

enum Index {
  kLibraries,
  kVideo,
  kTtfInit,
  kFontMatch,
  kFontOpen,
  kText,
  kDecode,
  kWindow,
  kShow,
  kPresent,
  kDlopen,
  kFirstWait,
  kCpu,
  kOther,
  kCount
};
Phase phases[kCount] = {{"libraries-loaded"}, {"video-init"},     {"ttf-init"},          {"fontconfig"},  {"font-open"},
                        {"text-render"},      {"picture-decode"}, {"window-create"},     {"window-show"}, {"present"},
                        {"dlopen"},           {"first-wait"},     {"cpu-to-first-wait"}, {"other-calls"}};

struct Call {
  const char* function;
  double start, end;
};
constexpr int kMaxCalls = 512;
Call calls[kMaxCalls];
int call_count = 0;

void Record(Index index, const char* function, double start, double end) {
  if (waiting) return;
  if (call_count < kMaxCalls) calls[call_count++] = {function, start, end};
  Phase& phase = phases[index];
  if (phase.count++ == 0) {
    phase.first_start = start;
    phase.first_end = end;
  }
  phase.total += end - start;
}

__attribute__((constructor)) void Start() {
  const char* t0 = std::getenv("STARTUP_TRACE_T0");
  t0_ms = t0 != nullptr ? std::atof(t0) * 1000.0 : 0;
  const double now = NowMs();
  Record(kLibraries, "(constructors)", now, now);
}

__attribute__((destructor)) void Report() {
  const char* timeline = std::getenv("STARTUP_TRACE_TIMELINE");
  if (timeline != nullptr && std::strcmp(timeline, "1") == 0) {
    for (int i = 0; i < call_count; ++i) {
      std::fprintf(stderr, "startup-call %s %.2f %.2f\n", calls[i].function, calls[i].start, calls[i].end);
    }
  }
  for (const Phase& phase : phases) {
    if (phase.count == 0) continue;
    std::fprintf(stderr, "startup-trace %s %.2f %.2f %.2f %d\n", phase.name, phase.first_start, phase.first_end,
                 phase.total, phase.count);
  }
}

void FirstWait() {
  const double now = NowMs();
  Record(kFirstWait, "wait", now, now);
  Record(kCpu, "cpu", 0, CpuMs());
  waiting = true;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// NOLINTBEGIN(bugprone-macro-parentheses): `params` is a parameter list, in its own parentheses already
// Times one call of the real function `name` and records it under `index`.
#define TRACED(index, name, Result, params, args)     \
  extern "C" Result name params {                     \
    static auto real = Next<Result(*) params>(#name); \
    const double start = NowMs();                     \
    Result value = real args;                         \
    Record(index, #name, start, NowMs());             \
    return value;                                     \
  }

#define TRACED_VOID(index, name, params, args)      \
  extern "C" void name params {                     \
    static auto real = Next<void(*) params>(#name); \
    const double start = NowMs();                   \
    real args;                                      \
    Record(index, #name, start, NowMs());           \
  }
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace

TRACED(kVideo, SDL_Init, int, (unsigned flags), (flags))
TRACED(kVideo, SDL_InitSubSystem, int, (unsigned flags), (flags))
TRACED(kTtfInit, TTF_Init, int, (), ())
TRACED(kFontMatch, FcConfigSubstitute, int, (_FcConfig * config, _FcPattern* pattern, int kind),
       (config, pattern, kind))
TRACED(kFontMatch, FcFontMatch, _FcPattern*, (_FcConfig * config, _FcPattern* pattern, int* outcome),
       (config, pattern, outcome))
TRACED(kFontOpen, TTF_OpenFont, _TTF_Font*, (const char* file, int size), (file, size))
TRACED(kText, TTF_RenderUTF8_Blended, SDL_Surface*, (_TTF_Font * font, const char* text, unsigned colour),
       (font, text, colour))
TRACED(kDecode, SDL_LoadBMP_RW, SDL_Surface*, (SDL_RWops * source, int free_source), (source, free_source))
TRACED(kDecode, IMG_LoadBMP_RW, SDL_Surface*, (SDL_RWops * source), (source))
TRACED(kDecode, IMG_LoadGIF_RW, SDL_Surface*, (SDL_RWops * source), (source))
TRACED(kDecode, IMG_LoadICO_RW, SDL_Surface*, (SDL_RWops * source), (source))
TRACED(kDecode, IMG_LoadCUR_RW, SDL_Surface*, (SDL_RWops * source), (source))
TRACED(kWindow, SDL_CreateWindow, SDL_Window*, (const char* title, int x, int y, int w, int h, unsigned flags),
       (title, x, y, w, h, flags))
TRACED(kPresent, SDL_UpdateWindowSurface, int, (SDL_Window * window), (window))
TRACED_VOID(kOther, FcDefaultSubstitute, (_FcPattern * pattern), (pattern))
TRACED(kOther, SDL_GetDisplayUsableBounds, int, (int display, void* rect), (display, rect))
TRACED(kOther, SDL_GetDisplayBounds, int, (int display, void* rect), (display, rect))
TRACED(kOther, SDL_GetDisplayDPI, int, (int display, float* d, float* h, float* v), (display, d, h, v))
TRACED(kOther, SDL_CreateColorCursor, void*, (SDL_Surface * surface, int x, int y), (surface, x, y))
TRACED(kOther, SDL_CreateSystemCursor, void*, (int id), (id))
TRACED(kOther, TTF_SizeUTF8, int, (_TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h))
TRACED(kOther, SDL_GetWindowSurface, SDL_Surface*, (SDL_Window * window), (window))
TRACED(kOther, SDL_PollEvent, int, (SDL_Event * event), (event))
TRACED(kOther, SDL_ConvertSurfaceFormat, SDL_Surface*, (SDL_Surface * surface, unsigned format, unsigned flags),
       (surface, format, flags))
TRACED_VOID(kOther, SDL_RaiseWindow, (SDL_Window * window), (window))
TRACED(kOther, SDL_SetWindowInputFocus, int, (SDL_Window * window), (window))
TRACED_VOID(kOther, SDL_SetCursor, (void* cursor), (cursor))
TRACED(kOther, SDL_GetWindowWMInfo, int, (SDL_Window * window, void* info), (window, info))
TRACED(kDlopen, dlopen, void*, (const char* file, int mode), (file, mode))

TRACED_VOID(kShow, SDL_ShowWindow, (SDL_Window * window), (window))

// The first wait for input ends start-up; later calls are not recorded.
// NOLINTNEXTLINE(readability-identifier-naming): it stands in for the library function of that name
extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static auto real = Next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
  if (!waiting) FirstWait();
  return real(event, timeout);
}

// NOLINTNEXTLINE(readability-identifier-naming): it stands in for the library function of that name
extern "C" int SDL_WaitEvent(SDL_Event* event) {
  static auto real = Next<int (*)(SDL_Event*)>("SDL_WaitEvent");
  if (!waiting) FirstWait();
  return real(event);
}
