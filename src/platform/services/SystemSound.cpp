// The system sound by code: the desktop's event sounds, behind an interface that tests implement.
#include "platform/services/SystemSound.h"

#include <canberra.h>
#include <dlfcn.h>

namespace tilebloom::platform {
namespace {

// Without a sound card, ALSA's library prints its failed device search on standard error at
// every sound. libcanberra loads it only when it picks its ALSA driver; when it is loaded, give
// it a handler that stays quiet (the program reports no sound failure anyway). Looked up at run
// time so the program does not link ALSA itself.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsaIfLoaded() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set_handler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set_handler(&QuietAlsaError);
  }
  dlclose(alsa);
}

// libcanberra and the libraries it pulls in are loaded at the first sound, not at start-up:
// most runs play none, and the first frame should not wait for them.
struct Canberra {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_change_props) change_props = nullptr;
  decltype(&ca_context_open) open = nullptr;
  decltype(&ca_context_play) play = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;

  bool Load() {
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    create = reinterpret_cast<decltype(create)>(dlsym(library, "ca_context_create"));
    change_props = reinterpret_cast<decltype(change_props)>(dlsym(library, "ca_context_change_props"));
    open = reinterpret_cast<decltype(open)>(dlsym(library, "ca_context_open"));
    play = reinterpret_cast<decltype(play)>(dlsym(library, "ca_context_play"));
    destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "ca_context_destroy"));
    // The library stays loaded: its context lives until the program ends.
    return create != nullptr && change_props != nullptr && open != nullptr && play != nullptr && destroy != nullptr;
  }
};

class CanberraPlayer final : public SoundPlayer {
 public:
  ~CanberraPlayer() override {
    if (context_ != nullptr) canberra_.destroy(context_);
  }

  void Beep(std::uint32_t code) override {
    if (!Open()) return;
    canberra_.play(context_, 0, CA_PROP_EVENT_ID, SoundEventId(code), nullptr);
  }

 private:
  // The context comes at the first sound, not at start-up.
  bool Open() {
    if (context_ != nullptr) return true;
    if (failed_ || !canberra_.Load() || canberra_.create(&context_) != CA_SUCCESS) {
      failed_ = true;
      context_ = nullptr;
      return false;
    }
    canberra_.change_props(context_, CA_PROP_APPLICATION_NAME, "Tilebloom", CA_PROP_APPLICATION_ID, "tilebloom",
                           nullptr);
    // Opening loads the driver; a failure here shows again at play and is ignored there.
    canberra_.open(context_);
    QuietAlsaIfLoaded();
    return true;
  }

  Canberra canberra_;
  ca_context* context_ = nullptr;
  bool failed_ = false;
};

}  // namespace

const char* SoundEventId(std::uint32_t code) {
  switch (code) {
    case kSoundError:
      return "dialog-error";
    case kSoundQuestion:
      return "dialog-question";
    case kSoundWarning:
      return "dialog-warning";
    case kSoundInformation:
      return "dialog-information";
    default:
      return "bell";
  }
}

std::unique_ptr<SoundPlayer> MakeDesktopSoundPlayer() { return std::make_unique<CanberraPlayer>(); }

}  // namespace tilebloom::platform
