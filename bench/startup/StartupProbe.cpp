// Starts a windowed program again and again and times it from outside, through the X server alone.
//
// Usage: startup_probe [--runs N] [--idle-seconds S] -- PROGRAM [ARGUMENTS...]
//
// What it measures, per run:
// - mapped: from just before fork+exec until the X server reports the program's top-level window
//   mapped (a MapNotify on the root window; the probe sleeps in select() until then, so it does not
//   load the server while the program starts).
// - first frame: from the same moment until the window's client area, read back with XGetImage,
//   equals the settled picture of a first calibration run (the picture that then stays unchanged for
//   a second). The X server applies each drawing request whole, so an equal read-back means the
//   complete first frame is on the screen. After the map the probe reads back every half millisecond,
//   through shared memory (see ClientReader), so the reading costs the server little at any scale.
// - peak resident memory: VmHWM from /proc/PID/status, read just before Escape is sent.
// - idle processor time: utime+stime from /proc/PID/stat, half a second after the first frame and
//   again S seconds later; the difference is what the program spends waiting for input.
// Each run ends with an Escape key press sent to the window; the program must exit with 0.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/select.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kFrameTimeout = 10s;
constexpr auto kPollInterval = 500us;
constexpr auto kSettleBeforeIdle = 500ms;
constexpr auto kCalibrationStill = 1s;

struct Options {
  int runs = 15;
  int idle_seconds = 5;
  std::vector<char*> command;
};

struct Figures {
  double mapped_ms = 0;
  double first_frame_ms = 0;
  long peak_resident_kb = 0;
  double idle_cpu_ms = 0;
};

[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
  std::exit(1);
}

// A window destroyed between a query and a read-back is normal here; errors are not fatal.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

Options ParseOptions(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      options.runs = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) {
      options.idle_seconds = std::atoi(argv[++i]);
    } else {
      Die(std::string("unknown option ") + argv[i]);
    }
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty() || options.runs < 1 || options.idle_seconds < 0) {
    Die("usage: startup_probe [--runs N] [--idle-seconds S] -- PROGRAM [ARGUMENTS...]");
  }
  options.command.push_back(nullptr);
  return options;
}

pid_t Launch(const Options& options) {
  const pid_t pid = fork();
  if (pid < 0) Die("fork failed");
  if (pid == 0) {
    execv(options.command[0], options.command.data());
    std::perror("startup_probe: exec");
    _exit(127);
  }
  return pid;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
  const Atom net_wm_pid = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data != nullptr) XFree(data);
  return pid;
}

// Waits, without polling, for process `pid` to map its top-level window: the probe listens on the
// root window for map notifications, so the X server is left alone until the window exists.
std::optional<Window> WaitForMappedWindow(Display* display, pid_t pid, Clock::time_point deadline) {
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
          WindowPid(display, event.xmap.window) == pid) {
        return event.xmap.window;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(ConnectionNumber(display), &readable);
    timeval timeout{static_cast<time_t>(std::max<long long>(left.count(), 0) / 1000000),
                    static_cast<suseconds_t>(std::max<long long>(left.count(), 0) % 1000000)};
    select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
  }
  return {};
}

// Drops notifications of earlier runs.
void DrainEvents(Display* display) {
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

// Reads a window's client area back, through shared memory where the server offers it. The
// server answers nobody else while it serves a read-back, so a slow one delays the very frame it
// waits for: a plain XGetImage of a 606x618 window keeps Xvfb busy for about 3 ms (0.8 ms at
// 303x309), a read into shared memory for about 0.3 ms. One segment serves every run, so neither
// side spends a run's time setting it up or faulting its pages in.
class ClientReader {
 public:
  explicit ClientReader(Display* display) : display_(display) {}
  ~ClientReader() { Release(); }
  ClientReader(const ClientReader&) = delete;
  ClientReader& operator=(const ClientReader&) = delete;

  // The client area's pixels, or nothing when the window cannot be read (gone, or not mapped).
  std::optional<std::string> Read(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) return {};
    if (Fits(attributes) || Attach(attributes)) {
      if (XShmGetImage(display_, window, image_, 0, 0, AllPlanes) == False) return {};
      return std::string(image_->data, static_cast<std::size_t>(image_->bytes_per_line) * image_->height);
    }
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::string pixels(image->data,
                       static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(image->height));
    XDestroyImage(image);
    return pixels;
  }

 private:
  bool Fits(const XWindowAttributes& attributes) const {
    return image_ != nullptr && attributes.width == image_->width && attributes.height == image_->height &&
           attributes.depth == image_->depth;
  }

  // A segment for windows of this size; false where the server has no shared memory.
  bool Attach(const XWindowAttributes& attributes) {
    Release();
    if (XShmQueryExtension(display_) == False) return false;
    image_ =
        XShmCreateImage(display_, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                        &segment_, static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height));
    if (image_ == nullptr) return false;
    const std::size_t size = static_cast<std::size_t>(image_->bytes_per_line) * image_->height;
    segment_.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    void* address = segment_.shmid >= 0 ? shmat(segment_.shmid, nullptr, 0) : nullptr;
    if (segment_.shmid >= 0) shmctl(segment_.shmid, IPC_RMID, nullptr);          // gone once both sides detach
    if (address == nullptr || reinterpret_cast<std::intptr_t>(address) == -1) {  // shmat fails with (void*)-1
      Release();
      return false;
    }
    segment_.shmaddr = image_->data = static_cast<char*>(address);
    std::memset(address, 0, size);
    if (XShmAttach(display_, &segment_) == False) {
      Release();
      return false;
    }
    XSync(display_, False);
    attached_ = true;
    return true;
  }

  void Release() {
    if (attached_) {
      XShmDetach(display_, &segment_);
      XSync(display_, False);
      attached_ = false;
    }
    if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
    segment_ = {};
    if (image_ != nullptr) {
      image_->data = nullptr;
      XDestroyImage(image_);
      image_ = nullptr;
    }
  }

  Display* display_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  bool attached_ = false;
};

long PeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// utime+stime in milliseconds: fields 14 and 15 of /proc/PID/stat, counted after the ")" that ends
// the command name, which may itself hold blanks.
double CpuMs(pid_t pid) {
  std::ifstream stat_file("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat_file)), std::istreambuf_iterator<char>());
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14) utime = std::stoull(field);
    if (number == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void SendEscape(Display* display, Window window) {
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XK_Escape);
  key.time = CurrentTime;
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
               reinterpret_cast<XEvent*>(&key));
  }
  XFlush(display);
}

// Sends Escape and waits for a clean exit; a program that lingers is killed and counted as a failure.
void EndRun(Display* display, Window window, pid_t pid) {
  SendEscape(display, window);
  const auto deadline = Clock::now() + 10s;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      Die("the program did not end within 10 s of Escape");
    }
    std::this_thread::sleep_for(1ms);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Die("the program did not exit with 0 after Escape");
}

void KillAndDie(pid_t pid, const std::string& message) {
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  Die(message);
}

// Runs the program once and keeps the client area once it has stayed the same for a second.
std::string Calibrate(Display* display, ClientReader& reader, const Options& options) {
  DrainEvents(display);
  const pid_t pid = Launch(options);
  const auto deadline = Clock::now() + kFrameTimeout + kCalibrationStill;
  const std::optional<Window> window = WaitForMappedWindow(display, pid, deadline);
  if (!window) KillAndDie(pid, "calibration: no window within 10 s");
  std::string last;
  auto last_change = Clock::now();
  while (true) {
    if (Clock::now() > deadline) KillAndDie(pid, "calibration: the window never settled");
    std::optional<std::string> pixels = reader.Read(*window);
    if (pixels && *pixels != last) {
      last = *pixels;
      last_change = Clock::now();
    } else if (pixels && Clock::now() - last_change >= kCalibrationStill) {
      break;
    }
    std::this_thread::sleep_for(20ms);
  }
  EndRun(display, *window, pid);
  return last;
}

Figures MeasureOnce(Display* display, ClientReader& reader, const Options& options, const std::string& settled) {
  Figures figures;
  DrainEvents(display);
  const auto start = Clock::now();
  const pid_t pid = Launch(options);
  const std::optional<Window> window = WaitForMappedWindow(display, pid, start + kFrameTimeout);
  if (!window) KillAndDie(pid, "no window within 10 s");
  figures.mapped_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  while (reader.Read(*window) != settled) {
    if (Clock::now() - start > kFrameTimeout) KillAndDie(pid, "no complete first frame within 10 s");
    std::this_thread::sleep_for(kPollInterval);
  }
  figures.first_frame_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();

  std::this_thread::sleep_for(kSettleBeforeIdle);
  const double cpu_before = CpuMs(pid);
  std::this_thread::sleep_for(std::chrono::seconds(options.idle_seconds));
  figures.idle_cpu_ms = CpuMs(pid) - cpu_before;
  figures.peak_resident_kb = PeakResidentKb(pid);
  EndRun(display, *window, pid);
  return figures;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) Die("cannot open the X display");
  XSetErrorHandler(IgnoreXError);
  // The pointer stays off every window, so nothing is drawn hovered.
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 0, 0);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  auto reader = std::make_unique<ClientReader>(display);
  const std::string settled = Calibrate(display, *reader, options);
  std::vector<double> mapped;
  std::vector<double> frames;
  std::vector<double> idle;
  std::vector<long> resident;
  for (int run = 1; run <= options.runs; ++run) {
    const Figures figures = MeasureOnce(display, *reader, options, settled);
    std::printf("  run %2d: mapped %6.1f ms, first frame %6.1f ms, peak resident %6.1f MB, idle CPU %3.0f ms in %d s\n",
                run, figures.mapped_ms, figures.first_frame_ms, static_cast<double>(figures.peak_resident_kb) / 1024.0,
                figures.idle_cpu_ms, options.idle_seconds);
    std::fflush(stdout);
    mapped.push_back(figures.mapped_ms);
    frames.push_back(figures.first_frame_ms);
    resident.push_back(figures.peak_resident_kb);
    idle.push_back(figures.idle_cpu_ms);
  }
  std::printf(
      "  median of %d: mapped %.1f ms, first frame %.1f ms (min %.1f, max %.1f), peak resident %.1f MB, "
      "idle CPU %.0f ms in %d s (max %.0f)\n",
      options.runs, Median(mapped), Median(frames), *std::min_element(frames.begin(), frames.end()),
      *std::max_element(frames.begin(), frames.end()), static_cast<double>(Median(resident)) / 1024.0, Median(idle),
      options.idle_seconds, *std::max_element(idle.begin(), idle.end()));
  reader.reset();  // detaches its segment while the display is still open
  XCloseDisplay(display);
  return 0;
}
